#include "framework/kit/panels.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "texts/units.h"

namespace vorby::kit {
namespace {

constexpr float kCardLip = 0.2f;
constexpr float kCounterHeight = 1.6f;
constexpr float kUnlitGemOpacity = 0.3f;

float CornerFor(Vec2 size) { return std::min(0.9f, std::min(size.x, size.y) * 0.28f); }

/// A panel on an existing object, in front of those that it already has.
Ref<Panel> Paint(Ref<Node> object, Vec2 size, Colour colour, float radius) {
  const auto panel = object->Add<Panel>();
  panel->size = size;
  panel->colour = colour;
  panel->radius = radius;
  return panel;
}

Ref<Label> Write(Ref<Node> object, std::string text, float fontSize, Vec2 box, Colour colour) {
  const auto label = object->Add<Label>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->box = box;
  label->colour = colour;
  return label;
}

/// Whether a count reads nothing: "0", a number of things such as "x0", a tally towards a goal such as "0/12", or a
/// named count such as "Level: 0".
bool CountsNothing(std::string_view text) {
  for (std::string_view times : {"x", "×"}) {
    if (text.substr(0, times.size()) == times) text.remove_prefix(times.size());
  }
  if (text == "0") return true;
  if (text.starts_with("0/") && text.size() > 2 && text.find_first_not_of("0123456789", 2) == std::string_view::npos)
    return true;
  // A bare zero with its unit after it, "0 m", is as empty as "0".
  if (text.starts_with("0 ") && text.find_first_of("0123456789", 1) == std::string_view::npos &&
      text.find_first_not_of(' ', 1) != std::string_view::npos)
    return true;
  const size_t number = text.find_first_of("0123456789");
  return number != std::string_view::npos && number > 0 && text.substr(number) == "0" &&
         (text[number - 1] == ' ' || text[number - 1] == ':');
}

/// Hides a counter's pill whenever it counts nothing: a tally at 0 is noise, and the game says in other ways when
/// something has run out.
class HiddenAtZero : public Component {
 public:
  Ref<Label> count;

  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    const bool hide = CountsNothing(count->text);
    if (hide == !hidden_.empty()) return;
    if (hide) {
      for (const Ref<Renderer>& part : GetAllInChildren<Renderer>()) {
        if (!part->enabled()) continue;
        hidden_.push_back(part);
        part->SetEnabled(false);
      }
      return;
    }
    for (const Ref<Renderer>& part : hidden_) {
      if (part) part->SetEnabled(true);
    }
    hidden_.clear();
  }

 private:
  /// What it hid, and gives back.
  std::vector<Ref<Renderer>> hidden_;
};

}  // namespace

Ref<Panel> Card(Ref<Node> parent, Vec3 centre, Vec2 size, Colour colour) {
  const Ref<Panel> face = Paint(NewObject(parent, "Card", centre), size, colour, CornerFor(size));
  face->lip = kCardLip;
  face->lipColour = LipOf(colour);
  return face;
}

Ref<Label> Sign(Ref<Node> parent, Vec3 centre, Vec2 size, std::string text, float fontSize, Colour colour) {
  const Ref<Panel> card = Card(parent, centre, size, colour);
  card->SetName("Sign");
  const Vec2 margin{std::min(1.f, size.x * 0.1f), std::min(0.5f, size.y * 0.08f)};
  return Write(card, std::move(text), fontSize, size - margin, TextColourOn(colour));
}

Ref<Panel> Pill(Ref<Node> parent, Vec3 centre, Vec2 size) {
  const Ref<Panel> pill =
      Paint(NewObject(parent, "Pill", centre), size, kInk.WithAlpha(0.86f), std::min(size.y / 2, 0.9f));
  // Tagged, so that it is still known for a pill once its caller has named it.
  pill->SetTag("Pill");
  // One in the top bar's row stays in that row when a taller screen moves the bar up.
  if (pill->position().y > kTopBarFoot) KeepToEdges(pill, {0, 1});
  return pill;
}

namespace {

Ref<Label> Count(Ref<Panel> ground, Picture picture, std::string text, const char* name, Colour ink) {
  constexpr float kPictureRoom = 1.2f;
  const float width = ground->size.x;
  AddSprite(ground, picture, {-width / 2 + 1, 0}, 1);
  const Vec2 box{width - kPictureRoom - 0.7f, kCounterHeight};
  const auto label =
      AddLabel(ground, std::move(text), {kPictureRoom / 2, 0}, {.colour = ink, .box = box, .name = name});
  label->wrap = false;
  ground->Add<HiddenAtZero>()->count = label;
  return label;
}

}  // namespace

Ref<Label> Counter(Ref<Node> parent, Vec3 centre, float width, Picture picture, std::string text, const char* name) {
  return Count(Pill(parent, centre, {width, kCounterHeight}), picture, std::move(text), name, kWhite);
}

Ref<Label> BoardCounter(Ref<Node> parent, Vec3 centre, float width, Picture picture, std::string text, const char* name,
                        Colour colour) {
  return Count(Card(parent, centre, {width, kCounterHeight}, colour), picture, std::move(text), name,
               TextColourOn(colour));
}

Ref<Label> Heading(Ref<Node> parent, std::string text) {
  return AddLabel(parent, std::move(text), {16, 16.7},
                  {.size = 11, .colour = kWhite, .box = {20, 1.8}, .name = "Heading"});
}

Ref<Label> AnswerBox(Ref<Node> parent, Vec3 centre, Vec2 size, float fontSize) {
  // Inside the yellow edge, a little over a quarter of an em of white on either side, at the size the digits are
  // written at before they shrink.
  constexpr float kSideRoomInEms = 0.3f, kFontSizeOfOneUnit = 10;
  const Ref<Panel> box = Paint(NewObject(parent, "AnswerBox", centre), size, kWhite, CornerFor(size));
  box->borderWidth = 0.18f;
  box->borderColour = kAttention;
  const float font = fontSize > 0 ? fontSize : std::min(13.f, size.y * 6);
  const float side = std::max(0.3f, box->borderWidth + kSideRoomInEms * font / kFontSizeOfOneUnit);
  const Ref<Label> label = Write(box, "", font, size - Vec2{2 * side, 0.2}, kInk);
  label->wrap = false;
  label->groupsDigits = true;
  label->thousandsMark = ThousandsMark();
  label->decimalMark = DecimalMark();
  return label;
}

Ref<Object> Overlay(Ref<Node> parent, std::string name, Layer layer, float dimming) {
  const Ref<Object> overlay = NewObject(parent, std::move(name));
  overlay->SetLayer(layer);
  overlay->SetPosition({0, 0, 0});
  // Out to the edges of the widest screen, so that nothing kept to an edge can be touched through it.
  const Ref<Panel> shade =
      AddPanel(overlay, kFullestScreen.centre(), kFullestScreen.size(), kSpaceDark.WithAlpha(dimming));
  shade->SetName("Shade");
  AddBox(shade, shade->size);
  return overlay;
}

Dialog Popup(Ref<Node> parent, std::string name, std::string title, Vec2 size, Layer layer) {
  Dialog dialog{.root = Overlay(parent, std::move(name), layer)};
  dialog.card = Card(dialog.root, kStageCentre, size)->object();
  dialog.title = AddLabel(dialog.card, std::move(title), {0, size.y / 2 - 1.4f},
                          {.size = 12, .box = {size.x - 4.6f, 2}, .name = "Title"});
  dialog.card->Add<PopsUp>();
  return dialog;
}

void PopsUp::OnEnable() {
  SetLocalScale(0.85f);
  StartRoutine(ScaleTo(this, 1, 0.2f, Ease::Back, Clock::Real));
}

void ProgressBar::SetShare(float share) {
  share_ = Clamp01(share);
  fill->SetEnabled(share_ > 0);
  fill->size = {std::max(track->size.x * share_, track->size.y), track->size.y};
  fill->SetLocalPosition({(fill->size.x - track->size.x) / 2, 0});
}

Ref<ProgressBar> Bar(Ref<Node> parent, Vec3 centre, Vec2 size, Colour colour, Colour track) {
  const auto bar = NewObject(parent, "Bar", centre)->Add<ProgressBar>();
  bar->track = Paint(bar, size, track, size.y / 2);
  bar->fill = AddPanel(bar, {}, size, colour, size.y / 2);
  bar->SetShare(0);
  return bar;
}

void GemRow::Light(int count) {
  for (int i = 0; i < childCount(); ++i) {
    const Ref<Object> gem = Child(i);
    gem->SetGrey(i >= count);
    gem->SetOpacity(i < count ? 1 : kUnlitGemOpacity);
    const bool newlyLit = lit_ >= 0 && i >= lit_ && i < count;
    if (newlyLit && active()) StartRoutine(PopIn(gem, 0.4f, Clock::Real));
    if (!newlyLit) gem->SetLocalScale(1);
  }
  lit_ = count;
}

Ref<GemRow> Gems(Ref<Node> parent, Vec3 centre, float height, int lit) {
  const auto row = NewObject(parent, "GemHolder", centre)->Add<GemRow>();
  for (int place : {-1, 0, 1}) AddSprite(row, "stock/gem-stone", {place * height * 1.05f, 0}, height);
  row->Light(lit);
  return row;
}

}  // namespace vorby::kit
