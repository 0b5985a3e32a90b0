#include "framework/widgets/generic_menus.h"

#include "engine/audio/audio.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/widgets/tooltips.h"

namespace vorby {
namespace {

constexpr float kHoverScale = 1.03f;
constexpr float kPressedScaleWithoutLip = 0.94f;
constexpr float kDisabledOpacity = 0.75f;
constexpr Colour kDisabledTint = Hex(0xEBEBEB);
constexpr float kRingWidth = 0.16f;

}  // namespace

Ref<GenericMenus> GenericMenus::OnTap(std::function<void()> action) {
  action_ = std::move(action);
  return this;
}

void GenericMenus::DisableButton(std::string reason) {
  reason_ = std::move(reason);
  SetPressable(false);
}

void GenericMenus::EnableButton() {
  SetActive(true);
  SetPressable(true);
}

void GenericMenus::SetPressable(bool pressable) {
  canPress_ = pressable;
  if (pressable) reason_.clear();
  SetGrey(!pressable);
  const float opacity = pressable ? 1 : kDisabledOpacity;
  if (lip) {
    // A faded panel would show the lip through all but its top edge.
    panel->SetTint(pressable ? kWhite : kDisabledTint);
    label->SetOpacity(opacity);
    if (icon) icon->SetOpacity(opacity);
  } else if (face) {
    face->SetOpacity(opacity);
  }
  ShowState();
}

void GenericMenus::SetColour(Colour colour) {
  if (panel) panel->colour = colour;
  if (lip) lip->colour = kit::LipOf(colour);
  if (label) label->colour = kit::TextColourOn(colour);
}

void GenericMenus::SetText(std::string text) { label->text = std::move(text); }

void GenericMenus::SetToggled(bool toggled) {
  currentToggle_ = toggled;
  if (!panel) return;
  panel->borderWidth = toggled ? kRingWidth : 0;
  panel->borderColour = kit::kSpaceLight;
}

bool GenericMenus::Reachable() const {
  const Ref<Collider> own = Get<Collider>();
  if (!own || !active()) return false;
  const Ref<Collider> front = Pick(OnStage(own, {own->bounds().centre(), position().z}));
  return front && front->IsInside(own);
}

void GenericMenus::Click() {
  // A copy, because the action may give the button another.
  if (const std::function<void()> action = action_) return action();
  if (function.empty()) return;
  Ref<Node> receiver = scriptContainer;
  if (!receiver) receiver = FindWithTag("Player");
  if (!receiver) receiver = this;
  receiver->Send(function, values);
}

namespace {
/// The frame in which Escape last worked a button.
struct EscapeUsed {
  int64_t frame = -1;
};
}  // namespace

void GenericMenus::Update() {
  // The press that brought it up, such as Escape on the pause page's play button, is not meant for it too.
  if (!canPress_ || FrameCount() == shownFrame_) return;
  const auto pressed = [](const std::string& key) { return !key.empty() && input::KeyPressed(key); };
  const std::string& key = pressed(hotkey) ? hotkey : otherHotkey;
  // Whether anything covers it is asked only of a key that was pressed: every button asking in every frame would cast
  // rays through a screen where nothing moves.
  if (!pressed(key) || !Reachable()) return;
  // One Escape closes one page, not also the one that it uncovers. Other keys may work several buttons, such as the
  // Backspace of two keypads.
  if (key == "escape") {
    int64_t& used = RunWide<EscapeUsed>().frame;
    if (used == FrameCount()) return;
    used = FrameCount();
  }
  PlayClick();
  Click();
}

void GenericMenus::OnEnable() { shownFrame_ = FrameCount(); }

void GenericMenus::OnDisable() {
  hovered_ = held_ = false;
  ShowState();
}

void GenericMenus::OnPointerEnter() {
  hovered_ = true;
  ShowState();
}

void GenericMenus::OnPointerExit() {
  hovered_ = false;
  ShowState();
}

void GenericMenus::OnPress() {
  if (!canPress_) return;
  held_ = hovered_ = true;
  ShowState();
  PlayClick();
  if (canHoldDownButton) repeating_ = StartRoutine(RepeatWhileHeld());
  if (actsOnPress) Click();
}

void GenericMenus::OnRelease() {
  const bool wasHeld = held_;
  OnPressCancelled();
  if (wasHeld && onRelease) onRelease();
}

void GenericMenus::OnPressCancelled() {
  repeating_.Stop();
  held_ = false;
  ShowState();
}

void GenericMenus::OnTap() {
  if (!canPress_ && !reason_.empty()) SpawnToolTip(reason_);
  if (canPress_ && !actsOnPress) Click();
}

Routine GenericMenus::RepeatWhileHeld() {
  co_await RealSeconds(holdDownDelay);
  while (canPress_) {
    Click();
    co_await RealSeconds(waitDelay);
  }
}

void GenericMenus::ShowState() {
  if (!face) return;
  const bool lit = hovered_ && canPress_, down = lit && held_;
  face->SetLocalPosition({0, down ? -sink : 0});
  face->SetLocalScale(down ? (sink > 0 ? 1 : kPressedScaleWithoutLip) : lit ? kHoverScale : 1);
}

void GenericMenus::PlayClick() {
  if (!clicked.empty()) PlayOneShot(clicked);
}

void Generic3DButton::Click() {
  if (methodName.empty()) return GenericMenus::Click();
  (scriptContainer ? scriptContainer : Ref<Node>(this))->SendToClass(className, methodName, parameter);
}

}  // namespace vorby
