#include "framework/widgets/tooltips.h"

#include <algorithm>

#include "engine/input/input.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby {
namespace {

using Presets = TextBoxInfo::Presets;

constexpr float kLeastSecondsShown = 1;
constexpr float kMostSecondsShown = 6;
constexpr float kIconRoom = 1.3f;
constexpr float kListenRoom = 1.7f;
constexpr Vec2 kMargin{0.9, 0.8};

struct Look {
  Colour edge;
  const char* icon;
};

Look LookOf(Presets preset) {
  constexpr Look kLooks[] = {{Hex(0x673C8C), "stock/speech-balloon"},
                             {Hex(0xE63732), "stock/warning"},
                             {Hex(0xFF5119), "stock/light-bulb"},
                             {Hex(0x999999), "stock/red-question-mark"}};
  return kLooks[static_cast<int>(preset) - 1];
}

/// Widens the label's box up to `kWidestBox`, and then shrinks its words down to the smallest that a child reads,
/// until they take `lines` lines or fewer. Words that cannot are left at their size rather than cut off.
void FitLines(Ref<Label> label, int lines) {
  constexpr float kWidestBox = 20, kWiden = 1, kLeastReadable = kLeastReadableTip, kShrink = 0.25f;
  const float fontSize = label->fontSize, height = label->box.y;
  label->box.y = std::max(height, fontSize / 10 * 1.3f * lines);
  // Nor do they shrink below it to fit the box: the box widens instead.
  label->minFontSize = std::max(label->minFontSize, std::min(kLeastReadable, fontSize));
  while (label->lineCount() > lines && label->box.x < kWidestBox) label->box.x += kWiden;
  while (label->lineCount() > lines && label->fontSize > kLeastReadable) label->fontSize -= kShrink;
  if (label->lineCount() <= lines && !label->overflows()) return;
  label->fontSize = fontSize;
  label->box.y = std::max(label->box.y, height);
}

void KeepOnStage(Ref<Node> box, Vec2 size) {
  const Vec2 reach = size / 2 + Vec2{0.2, 0.2};
  const Vec3 at = box->position();
  box->SetPosition({std::clamp(at.x, reach.x, std::max(reach.x, kStage.max.x - reach.x)),
                    std::clamp(at.y, reach.y, std::max(reach.y, kStage.max.y - reach.y)), at.z});
}

/// Takes the tap tooltip away again.
class GenericToolTips : public Component {
  void Update() override {
    shownFor_ += DeltaTime(Clock::Real);
    if (shownFor_ > kMostSecondsShown || (shownFor_ > kLeastSecondsShown && input::PointerReleased())) Destroy(this);
  }

  float shownFor_ = 0;
};

}  // namespace

Ref<Object> ToolTip(Ref<Node> parent, const TextBoxInfo& info) {
  if (info.text.empty()) log::Error("There was no message, showing error");
  const Look look = LookOf(info.text.empty() ? Presets::Error : info.presetColours);
  const Ref<Panel> box = AddPanel(parent, info.pos, {}, kWhite, 0.5f);
  box->SetName("TextBox");
  box->borderWidth = 0.12f;
  box->borderColour = look.edge;

  const float listenRoom = info.useTTS ? kListenRoom : 0;
  const Ref<Label> label = AddLabel(box, info.text.empty() ? "Error" : info.text, {(kIconRoom - listenRoom) / 2, 0},
                                    {.size = info.maxFontSize, .box = info.maxBoxSize});
  if (info.mostLines > 0) FitLines(label, info.mostLines);
  box->size = label->localBounds().size() + kMargin + Vec2{kIconRoom + listenRoom, 0};
  box->size.y = std::max(box->size.y, info.useTTS ? 2.f : 1.6f);
  AddSprite(box, look.icon, {-box->size.x / 2 + 0.9f, 0}, 1);
  if (info.useTTS) kit::ListenButton(box, {box->size.x / 2 - 1.05f, 0}, label);
  if (info.keepOnStage) KeepOnStage(box, box->size);
  return box->object();
}

namespace {

/// Brings the box's edges, icon and buttons in or out with its words, which were `wordsBefore` wide.
void FitToTheWords(Ref<Panel> box, Ref<Label> label, float wordsBefore) {
  const Vec2 words = label->localBounds().size();
  const float change = words.x - wordsBefore;
  box->size = {box->size.x + change, std::max(box->size.y, words.y + kMargin.y)};
  // The icon keeps to the left edge and the listen button to the right one; the words stay where they are.
  for (const Ref<Object>& child : box->children()) {
    if (child == label->object()) continue;
    const Vec3 at = child->localPosition();
    child->SetLocalPosition(at + Vec3{at.x < 0 ? -change / 2 : change / 2, 0, 0});
  }
}

}  // namespace

bool RewrapToolTip(Ref<Panel> box, float width, int mostLines) {
  const Ref<Label> label = box->GetInChildren<Label>();  // the words come first, before the listen button's
  if (!label) return false;
  const float before = label->box.x, wordsBefore = label->localBounds().size().x;
  label->box.x = width;
  if (label->lineCount() > mostLines || label->overflows()) {
    label->box.x = before;
    return false;
  }
  FitToTheWords(box, label, wordsBefore);
  return true;
}

void ResizeToolTipWords(Ref<Panel> box, float fontSize) {
  const Ref<Label> label = box->GetInChildren<Label>();
  if (!label) return;
  const float wordsBefore = label->localBounds().size().x;
  label->minFontSize = std::min(label->minFontSize, fontSize);
  label->fontSize = fontSize;
  FitToTheWords(box, label, wordsBefore);
}

void SpawnToolTip(std::string text, Presets preset) {
  RemoveToolTip();
  const Vec2 aboveFinger = input::PointerPosition() + Vec2{0, 1.8};
  const Ref<Object> box = ToolTip({}, {.text = std::move(text), .pos = aboveFinger, .presetColours = preset});
  box->SetName(kTapToolTipName);
  box->SetLayer(Layer::Top);
  box->Add<GenericToolTips>();
  box->Add<kit::PopsUp>();
}

void RemoveToolTip() { DestroyNow(Find(kTapToolTipName)); }

}  // namespace vorby
