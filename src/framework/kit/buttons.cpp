/*
 * Puts buttons together from panels, an icon, a label and a collider. Button creates the object
 * and leaves its looks to Dress, which adds the parts, measures the words to find the width, and
 * only then sizes the panels and the collider. IconButton is a Button without words, and
 * BackButton and ListenButton build on it. PictureButton goes through MakeTappable instead and
 * sets no label or panels.
 */
#include "framework/kit/buttons.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/text/label.h"

namespace vorby::kit {
namespace {

constexpr float kLipHeight = 0.2f;
constexpr float kSidePadding = 0.7f;
constexpr float kLeastSideRoom = 0.45f;
/// 22 px high in a window 720 high.
constexpr float kLeastReadable = 5.5f;
constexpr float kIconGap = 0.3f;
constexpr float kIconShare = 0.56f;
constexpr float kLargestIconBesideWords = 1.3f;
constexpr Vec2 kBackButtonPlace{1.5, 16.7};

Ref<Sprite> AddIcon(Ref<Node> face, const ButtonStyle& style, float height) {
  const Ref<Sprite> icon = AddSprite(face, style.icon, {}, height);
  icon->size = {height, height};
  const std::string& name = style.icon.name();
  // These keep the colours of their picture; any other icon from "art/ui/" is tinted to match the
  // words.
  const bool ownColours = name.ends_with("coin") || name.ends_with("-mark") || name.ends_with("hand");
  if (name.starts_with("art/ui/") && !ownColours) icon->colour = TextColourOn(style.colour);
  return icon;
}

// The gap counts only when there are words to part from the icon. The label must exist before this
// is called with an icon.
float IconRoom(const GenericMenus& button) {
  return button.icon ? button.icon->size.x + (button.label->text.empty() ? 0 : kIconGap) : 0;
}

/// Sets the icon just before the words, the two together in the middle of the face.
void CentreIcon(GenericMenus& button) {
  if (!button.icon) return;
  const float contentWidth = IconRoom(button) + button.label->localBounds().size().x;
  // With an icon 1 wide, a gap of 0.3 and words 3 wide, the content is 4.3 wide and the icon's
  // centre lies at (1 - 4.3) / 2 = -1.65.
  button.icon->SetLocalPosition({(button.icon->size.x - contentWidth) / 2, 0});
}

/// Sets icon and words side by side in the middle of the face, and returns the face's width.
float LayOutFace(GenericMenus& button, const ButtonStyle& style, float faceHeight) {
  const float iconRoom = IconRoom(button);
  const float wordsWidth = button.label->localBounds().size().x;
  const float width =
      style.size.x > 0 ? style.size.x : std::max(style.size.y, wordsWidth + iconRoom + 2 * kSidePadding);
  // A long word on a narrow key, as some languages have, shrinks to keep some of the face on either side, unless
  // that would take it below the size that a child reads at 1280 by 720.
  const float words = std::max(width - iconRoom, 0.1f);
  // On a key 4 wide without an icon this leaves 4 - 0.8 = 3.2 for the words. The floor of 0.1
  // keeps the box positive when an icon takes up the width.
  button.label->box = {std::max(words - std::min(2 * kLeastSideRoom, width * 0.2f), 0.1f), faceHeight};
  // Measured as drawn: a key on a card drawn smaller is read smaller.
  const float scale = button.label->worldScale().y;
  if (button.label->smallestShownFontSize() * scale < std::min(kLeastReadable, button.label->fontSize * scale)) {
    // The second try halves the margin: the same key now gives its words 3.6. Words whose style is
    // small from the start do not come here unless they have shrunk.
    button.label->box = {std::max(words - std::min(kSidePadding, width * 0.1f), 0.1f), faceHeight};
  }
  button.label->SetLocalPosition({iconRoom / 2, 0});
  // Comes after the box is settled, because shrunken words are narrower and the icon has to move
  // in with them.
  CentreIcon(button);
  return width;
}

}  // namespace

void Dress(Ref<GenericMenus> button, std::string text, const ButtonStyle& style) {
  // At the default height of 1.8, face and lip are both 1.6 high. One sits 0.1 above the middle
  // and the other 0.1 below, so 0.2 of the lip shows under the face.
  const float faceHeight = style.size.y - kLipHeight;
  button->lip = AddPanel(button, {0, -kLipHeight / 2}, {}, {}, style.radius);
  // "Rest" carries the offset, so the face's own position is zero when it is not pressed.
  button->face = NewObject(NewObject(button, "Rest", {0, kLipHeight / 2}), "Face");
  button->sink = kLipHeight * 0.8f;
  button->panel = AddPanel(button->face, {}, {}, {}, style.radius);
  if (style.icon) {
    const float height = style.size.y * kIconShare;
    button->icon = AddIcon(button->face, style, text.empty() ? height : std::min(height, kLargestIconBesideWords));
  }
  button->label = AddLabel(button->face, std::move(text), {}, {.size = style.fontSize});
  button->label->oneLineFirst = true;
  const float width = LayOutFace(*button, style, faceHeight);
  button->lip->size = button->panel->size = {width, faceHeight};
  button->SetColour(style.colour);
  // The collider may be larger than the drawn button, so that a small one can still be hit.
  AddBox(button, {std::max(width, kLeastTarget), std::max(style.size.y, kLeastTarget)});
}

// Each button needs a label, so those from PictureButton do not belong in the row. Icons are
// centred again because the words change width.
void OneWordSize(const std::vector<Ref<GenericMenus>>& row) {
  float smallest = std::numeric_limits<float>::infinity();
  for (const auto& button : row) smallest = std::min(smallest, button->label->shownFontSize());
  for (const auto& button : row) {
    button->label->fontSize = smallest;
    CentreIcon(*button);
  }
}

Ref<GenericMenus> Button(Ref<Node> parent, Vec3 position, std::string text, const ButtonStyle& style) {
  const auto button = NewObject(parent, style.name.empty() ? text : style.name, position)->Add<GenericMenus>();
  Dress(button, std::move(text), style);
  return button;
}

Ref<GenericMenus> IconButton(Ref<Node> parent, Vec3 position, std::string name, std::string_view icon, Colour colour,
                             float size) {
  const Picture picture = fmt::format("art/ui/{}", icon);
  return Button(parent, position, "", {.size = {size, size}, .colour = colour, .icon = picture, .name = name});
}

Ref<GenericMenus> PictureButton(Ref<Node> parent, Vec3 position, Picture picture, float height) {
  const Ref<Object> object = NewObject(parent, "", position);
  const Ref<Sprite> sprite = AddSprite(object, picture, {}, height);
  // The object takes its name from the sprite, which does not exist until the object is there to
  // hold it.
  object->SetName(sprite->name());
  const Ref<GenericMenus> button = MakeTappable(object, sprite->localBounds().size());
  button->face = sprite->object();
  button->icon = sprite;
  return button;
}

Ref<GenericMenus> MakeTappable(Ref<Node> node, Vec2 size, Vec2 centre) {
  AddBox(node, {std::max(size.x, kLeastTarget), std::max(size.y, kLeastTarget)}, centre);
  return node->Add<GenericMenus>();
}

Ref<GenericMenus> BackButton(Ref<Node> parent) {
  const Ref<GenericMenus> button = IconButton(parent, kBackButtonPlace, "Back", "back");
  button->hotkey = "escape";
  return button;
}

Ref<GenericSpeechHandler> ListenButton(Ref<Node> parent, Vec3 position, Ref<Label> label) {
  // Drawn at the least target size, so the visible key and its collider are equally large.
  const Ref<GenericMenus> button = IconButton(parent, position, "Listen", "speaker", kCalm, kLeastTarget);
  const auto speaker = button->Add<GenericSpeechHandler>();
  speaker->label = label;
  button->clicked.clear();
  button->OnTap(speaker, &GenericSpeechHandler::ReadMessage);
  return speaker;
}

}  // namespace vorby::kit
