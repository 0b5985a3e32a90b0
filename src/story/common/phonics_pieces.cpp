#include "story/common/phonics_pieces.h"

#include "framework/kit/backdrops.h"

namespace vorby::story {

void PaperedRoom(Ref<Node> room, Colour wall, float floor, Rect span) {
  constexpr float kPitch = 4, kPanelHeight = 2.6f;
  const float width = span.size().x + 0.2f;  // a little over, so that no seam shows
  const Colour wood = wall.Darker(0.35f);
  const float middle = span.centre().x, panelsY = floor + kPanelHeight / 2;
  // The stripes keep the stage's pitch, counted out from its left edge.
  const float firstStripe = kPitch / 2 - kPitch * std::ceil((kStage.min.x - span.min.x) / kPitch);
  AddPanel(room, span.centre(), {width, span.size().y}, wall.Darker(0.25f))->bottomColour = wall;
  for (float x = firstStripe; x < span.max.x; x += kPitch) {
    AddPanel(room, {x, span.centre().y}, {kPitch / 2, span.size().y}, kWhite.WithAlpha(0.05f));
  }
  AddPanel(room, {middle, panelsY}, {width, kPanelHeight}, wood);
  for (float x = firstStripe; x < span.max.x; x += kPitch) {
    AddPanel(room, {x, panelsY + 0.05f}, {kPitch - 0.8f, kPanelHeight - 1.1f}, wood.Lighter(0.08f), 0.25f);
  }
  AddPanel(room, {middle, floor + kPanelHeight}, {width, 0.3}, wall.Lighter(0.15f));
  kit::PlankFloor(room, {{middle - width / 2, span.min.y}, {middle + width / 2, floor}}, Hex(0x8A6070));
  AddPanel(room, {middle, floor}, {width, 0.4}, wall.Darker(0.55f));
}

void Lamp(Ref<Node> parent, Picture picture, Vec2 foot, float height, Colour light) {
  const Ref<Sprite> pool = kit::Glow(parent, foot + Vec2{0, height * 0.6f}, height * 3, light.WithAlpha(0.4f));
  kit::KeepMoving(pool, kit::Motion::Twinkle);
  kit::Prop(parent, picture, foot, height);
}

std::vector<kit::HelpPage> PhonicsTheory() {
  return {{"Words are made of <b>sounds</b>. Say each sound, then push them together to make the word.",
           kit::PictureRow({"c", "a", "t", "art/ui/next", "stock/cat"})},
          {"Some words sound nearly the same. Listen for the sound that is different, and find its letter.",
           kit::PictureRow({"stock/cat", "<u>c</u>at", "stock/top-hat", "<u>h</u>at"})},
          {"Two letters can work together to make <b>one sound</b>.",
           kit::PictureRow({"stock/ship", "<u>sh</u>ip", "stock/crescent-moon", "m<u>oo</u>n"})}};
}

}  // namespace vorby::story
