/*
 * Edits one line or a wrapped message at a caret, from real keys, a paste or keys drawn on the
 * stage. Which field has the focus, and whether real keys are in use, is shared by all fields
 * through the run-wide Typing. Changes by the pupil pass through Edit, then MoveCaret, then Show,
 * which redraws the text, border and caret. Show uses the label, hint, box and caret unchecked, so
 * TextBox makes all four before it first sets the text.
 */
#include "framework/widgets/text_field.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "framework/kit/keypads.h"
#include "framework/kit/palette.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr float kPadding = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr Vec2 kCaretSize{0.09, 1};
constexpr float kDigitKeyPitch = 2.3f;

struct Typing {
  Ref<TextField> field;
  /// Whether the pupil has been using a real keyboard, and so needs no keys on the screen.
  bool onRealKeys = false;
};

/// Where the text goes, in the field's own units.
Rect TextArea(const TextFieldOptions& options) {
  // A default field of 12 by 1.8 gets an area from -5.5 to 5.5 across; `endRoom` comes off the
  // right side alone.
  const Vec2 reach = options.size / 2 - Vec2{kPadding, options.wraps ? kPadding / 2 : 0};
  return {-reach, reach - Vec2{options.endRoom, 0}};
}

/// Without what cannot stand in the field, such as the line breaks of a pasted text.
std::string Acceptable(std::string_view typed, bool digitsOnly) {
  std::string kept = Replace(typed, "’", "'");
  // The bytes are compared as unsigned: as signed ones, those of accented letters could be
  // negative, fall below the space and be dropped.
  std::erase_if(kept, [digitsOnly](unsigned char c) { return digitsOnly ? c < '0' || c > '9' : c < ' ' || c == 0x7F; });
  return kept;
}

}  // namespace

// Does not call `onChange`, so a handler can set the text without calling itself again.
void TextField::SetText(std::string_view text) {
  text_ = Substring(text, 0, options.maxLength);
  MoveCaret(CharacterCount(text_));
}

void TextField::SetSecret(bool secret) {
  options.secret = secret;
  Show();
}

bool TextField::focused() const { return RunWide<Typing>().field == this; }

void TextField::Focus() {
  Typing& typing = RunWide<Typing>();
  // The old field has to blur while it is still the focused one, since Blur does nothing
  // otherwise, and before the keyboard is raised, since Blur hides it.
  if (typing.field && !focused()) typing.field->Blur();
  typing.field = this;
  focusFrame_ = FrameCount();
  device::ShowKeyboard();
  if (!typing.onRealKeys) ShowKeys();
  MoveCaret(CharacterCount(text_));
  if (onFocus) onFocus();
}

void TextField::Blur() {
  if (!focused()) return;
  RunWide<Typing>().field = nullptr;
  device::HideKeyboard();
  HideKeys();
  if (box && label) Show();
}

void TextField::Insert(std::string_view typed) {
  const int room = std::max(0, options.maxLength - CharacterCount(text_));
  // Unfit characters go before the cut, so they use up no room: with "12", a limit of 4 and digits
  // only, "a345" adds "34".
  const std::string added = Substring(Acceptable(typed, options.digitsOnly), 0, room);
  if (added.empty()) return;
  Edit(Substring(text_, 0, caretPlace_) + added + Substring(text_, caretPlace_), caretPlace_ + CharacterCount(added));
}

void TextField::Backspace() {
  if (caretPlace_ > 0) Edit(Substring(text_, 0, caretPlace_ - 1) + Substring(text_, caretPlace_), caretPlace_ - 1);
}

void TextField::Submit() {
  // A handler replaces the blur, so the field keeps the focus unless the handler moves it.
  if (onSubmit) return onSubmit();
  Blur();
}

void TextField::OnPress() {
  // A second tap asks for the keys back.
  if (focused()) RunWide<Typing>().onRealKeys = false;
  Focus();
}

void TextField::Update() {
  // The key or the press that brought the focus here is not meant for this field too.
  if (!focused() || FrameCount() == focusFrame_) return;
  caret->SetEnabled(std::fmod(Now(Clock::Real) - blinkStart_, 2 * kBlinkSeconds) < kBlinkSeconds);
  if (PressedElsewhere()) return Blur();
  ReadKeys();
}

void TextField::ReadKeys() {
  // Paste is tested first, so that the "v" of the shortcut is not also typed.
  if (input::KeyHeld("ctrl") && input::KeyPressed("v")) {
    Insert(device::Clipboard());
  } else if (!input::TypedText().empty()) {
    RunWide<Typing>().onRealKeys = true;
    HideKeys();
    Insert(input::TypedText());
  }
  if (input::KeyPressed("backspace")) Backspace();
  if (input::KeyPressed("left")) MoveCaret(caretPlace_ - 1);
  if (input::KeyPressed("right")) MoveCaret(caretPlace_ + 1);
  if (input::KeyPressed("tab") && next) next->Focus();
  if (input::KeyPressed("return")) Submit();
}

void TextField::Edit(std::string text, int caretPlace) {
  // The text is stored before the caret moves, because MoveCaret clamps to the length of the new
  // text.
  text_ = std::move(text);
  MoveCaret(caretPlace);
  if (onChange) onChange();
}

void TextField::MoveCaret(int place) {
  caretPlace_ = std::clamp(place, 0, CharacterCount(text_));
  blinkStart_ = Now(Clock::Real);
  Show();
}

void TextField::ShowKeys() {
  if (keys_ || device::HasScreenKeyboard() || input::PressedByMouse()) return;
  // A default field with its middle at y = 7 has its foot at 6.1, below 7.1, so the keys go to the
  // top of the stage.
  const bool fieldIsLow = OnStage(this, position()).y - options.size.y / 2 < kKeysHeight;
  const Vec2 size{kStage.size().x, options.digitsOnly ? kDigitKeyPitch + kPadding : kKeysHeight};
  const Vec2 centre{kStageCentre.x, fieldIsLow ? kStage.max.y - size.y / 2 : size.y / 2};
  keys_ = AddPanel({}, centre, size, kit::kInk)->object();
  keys_->SetName("ScreenKeys");
  keys_->SetLayer(Layer::Top);
  // Makes the gaps between the keys count as part of them, so that a near miss does not blur the
  // field.
  AddBox(keys_, size);

  const Ref<Keypad> keypad = options.digitsOnly ? kit::NumberKeypad(keys_, {}, {.pitch = kDigitKeyPitch, .row = true})
                                                : kit::FullKeyboard(keys_, {});
  keypad->onKey = [self = Ref(this)](const std::string& character) { self->Insert(character); };
  keypad->onDelete = Call(this, &TextField::Backspace);
  keypad->onSubmit = Call(this, &TextField::Submit);
  // The field reads the real keyboard itself.
  keypad->SetEnabled(false);
  // The two buttons have hotkeys of their own; left set, a real Backspace or Enter could act here
  // as well as in ReadKeys.
  keypad->deleteKey->hotkey.clear();
  keypad->submitKey->hotkey.clear();
}

void TextField::HideKeys() {
  if (keys_) keys_->SetActive(false);
  Destroy(std::exchange(keys_, {}));
}

bool TextField::PressedElsewhere() const {
  if (!input::PointerPressed()) return false;
  const Ref<Object> pressed = HoveredObject();
  return !pressed || !(pressed->IsInside(object()) || (keys_ && pressed->IsInside(keys_)));
}

void TextField::Show() {
  // One star for each character keeps `caretPlace_` a valid index into the label's characters.
  label->text = options.secret ? std::string(CharacterCount(text_), '*') : text_;
  hint->SetEnabled(text_.empty());
  box->borderColour = focused() ? kit::kAttention : kit::kLilac;
  caret->SetEnabled(focused());

  const Rect area = TextArea(options);
  Vec2 place = options.wraps ? Vec2{-area.size().x / 2, (area.size().y - kCaretSize.y) / 2} : Vec2{};
  if (caretPlace_ > 0) {
    const Rect last = label->CharacterBounds(caretPlace_ - 1);
    place = {last.max.x, options.wraps ? last.centre().y : 0};
  }
  caret->SetLocalPosition(place);
  // The caret is the label's child, so both slide together. In an area 11 wide, a caret 13 along
  // moves the label 2 further left, from -5.5 to -7.5, and the caret lands on the right edge at
  // 5.5.
  if (!options.wraps) label->SetLocalPosition({area.min.x - std::max(0.f, place.x - area.size().x), 0});
}

Ref<TextField> kit::TextBox(Ref<Node> parent, Vec3 centre, const TextFieldOptions& options) {
  const auto field = NewObject(parent, options.name, centre)->Add<TextField>();
  field->options = options;
  AddBox(field, options.size);
  field->box = AddPanel(field, {}, options.size, kWhite, 0.5f);
  field->box->borderWidth = 0.15f;

  const Rect area = TextArea(options);
  const Ref<Object> window = NewObject(field, "Window");
  // A caret's width more on each side keeps the caret from being cut off at either end of the
  // text.
  window->SetClip(Rect::Around(area.centre(), area.size() + Vec2{2 * kCaretSize.x, 0}));
  LabelStyle style{.box = area.size(), .align = Align::Left, .upright = options.wraps ? Upright::Top : Upright::Middle};
  field->label = AddLabel(window, "", area.centre(), style);
  field->label->tags = false;
  if (!options.wraps) field->label->box = {};
  field->caret = AddPanel(field->label, {}, kCaretSize, kInk);

  style.colour = kSoftText;
  style.bold = false;
  // An Arabic placeholder starts at the right, where Arabic is read from; what is typed is a name, and starts left.
  if (TextReader::getLang() == kArabic) style.align = Align::Right;
  field->hint = AddLabel(field, options.placeholder, area.centre() + Vec2{kCaretSize.x, 0}, style);
  field->SetText("");
  return field;
}

}  // namespace vorby
