/*
 * Makes small controls, two of which keep themselves up to date: Tick and EmptyNotice look up the
 * current state in every LateUpdate, so a caller hands over a function or a listing once and need
 * not report changes. Badge and Lock act only when called.
 */
#include "hub/widgets.h"

#include "framework/kit/buttons.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

/// Shows its tick while a setting is on.
class Tick : public Component {
 public:
  Ref<Sprite> mark;
  std::function<bool()> isOn;

  // isOn must be set before the first update, since calling an empty std::function throws.
  void LateUpdate() override { mark->SetActive(isOn()); }
};

/// Keeps its label true to how a list's request has fared.
class EmptyNotice : public Component {
 public:
  EmptyNotice(Listing listing, std::string whenEmpty) : listing_(listing), whenEmpty_(std::move(whenEmpty)) {}

  void LateUpdate() override { Get<Label>()->text = AppText(EmptyText(listing_, whenEmpty_)); }

 private:
  Listing listing_;
  std::string whenEmpty_;
};

}  // namespace

Ref<Label> Badge(Ref<Node> parent, Vec3 centre, std::string text) {
  const Ref<Panel> disc = AddOval(parent, centre, {1.15, 1.15}, kit::kStopText);
  disc->SetName("Badge");
  disc->borderWidth = 0.08f;
  disc->borderColour = kWhite;
  const auto label = disc->Add<Label>();
  label->text = std::move(text);
  label->fontSize = 6;
  label->colour = kWhite;
  return label;
}

void Lock(Ref<GenericMenus> button, const std::string& reason) {
  if (!reason.empty()) {
    button->DisableButton(AppText(reason));
  } else if (!button->canPress()) {
    // Reached only when the button cannot be pressed now, so calls may be repeated without
    // enabling it anew.
    button->EnableButton();
  }
}

Ref<GenericMenus> TickButton(Ref<Node> parent, Vec3 centre, Vec2 size, std::string text, std::function<bool()> isOn) {
  constexpr float kBoxRoom = 1.4f;
  const Ref<GenericMenus> button =
      kit::Button(parent, centre, AppText(text), {.size = size, .colour = kit::kCalm, .fontSize = 6, .name = text});
  // Keeps the words clear of the tick box. At a width of 6.4 the label is 4.8 wide and runs from
  // -1.8 to 3, while the box runs from -2.85 to -1.95.
  button->label->box.x = size.x - kBoxRoom - 0.2f;
  button->label->SetLocalPosition({kBoxRoom / 2 - 0.1f, 0});
  const Ref<Panel> box = AddPanel(button->face, {0.8f - size.x / 2, 0}, {0.9, 0.9}, kWhite, 0.22f);
  box->borderWidth = 0.08f;
  box->borderColour = kit::kSpaceLight;
  const auto tick = box->Add<Tick>();
  tick->mark = AddSprite(box, "art/ui/tick", {}, 0.75f);
  tick->mark->colour = kit::kGoText;
  tick->isOn = std::move(isOn);
  return button;
}

// The label's present text is kept as the words for an empty list, so it must be set before this
// call. Updating at once spares the label from showing them before the first LateUpdate.
void FollowListing(Ref<Label> label, Listing listing) { label->Add<EmptyNotice>(listing, label->text)->LateUpdate(); }

}  // namespace vorby::hub
