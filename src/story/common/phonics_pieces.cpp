/*
 * Builds the shared look of the phonics rooms and their three theory pages. PaperedRoom works out
 * its stripes, bands and colours from the span it is given, then adds paper, panels, rails and
 * floor to the room. Lamp puts a twinkling glow behind a prop that itself gets no motion here.
 */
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
  // The paper is laid in bands side by side, plain and striped a shade lighter, from the wooden panels up, so that
  // each of its pixels is drawn once.
  constexpr float kStripeLight = 0.05f;
  const float paperFoot = floor + kPanelHeight, paperHeight = span.max.y - paperFoot;
  // The paper shades as if one gradient ran over the whole span, from wall at the bottom to top at
  // the upper edge. If the span is 20 high and the paper starts 5 above its bottom, foot lies a
  // quarter of the way to top.
  const Colour top = wall.Darker(0.25f), foot = Lerp(wall, top, (paperFoot - span.min.y) / span.size().y);
  const float left = middle - width / 2, right = middle + width / 2;
  // Each band is 2 wide, centred on its x, and the loop ends once a band's left edge reaches the
  // right side. Even bands are the light stripes; the remainder for -1 is -1, so negative bands
  // alternate too.
  for (int band = -2; firstStripe + (band - 0.5f) * kPitch / 2 < right; ++band) {
    const float x = firstStripe + band * kPitch / 2;
    const float from = std::max(left, x - kPitch / 4), to = std::min(right, x + kPitch / 4);
    // Clipping to the paper's sides leaves nothing of a band that lies wholly outside, which would
    // otherwise give a panel of zero or negative width.
    if (to <= from) continue;
    const float light = band % 2 == 0 ? kStripeLight : 0;
    AddPanel(room, {(from + to) / 2, paperFoot + paperHeight / 2}, {to - from, paperHeight}, top.Lighter(light))
        ->bottomColour = foot.Lighter(light);
  }
  AddPanel(room, {middle, panelsY}, {width, kPanelHeight}, wood);
  for (float x = firstStripe; x < span.max.x; x += kPitch) {
    AddPanel(room, {x, panelsY + 0.05f}, {kPitch - 0.8f, kPanelHeight - 1.1f}, wood.Lighter(0.08f), 0.25f);
  }
  // This rail straddles the join between paper and panels, as the darker one below does for panels
  // and floor.
  AddPanel(room, {middle, floor + kPanelHeight}, {width, 0.3}, wall.Lighter(0.15f));
  kit::PlankFloor(room, {{middle - width / 2, span.min.y}, {middle + width / 2, floor}}, Hex(0x8A6070));
  AddPanel(room, {middle, floor}, {width, 0.4}, wall.Darker(0.55f));
}

Ref<kit::SceneryMotion> Lamp(Ref<Node> parent, Picture picture, Vec2 foot, float height, Colour light) {
  const Ref<Sprite> pool = kit::Glow(parent, foot + Vec2{0, height * 0.6f}, height * 3, light.WithAlpha(0.4f));
  const Ref<kit::SceneryMotion> flicker = kit::KeepMoving(pool, kit::Motion::Twinkle);
  kit::Prop(parent, picture, foot, height);
  return flicker;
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
