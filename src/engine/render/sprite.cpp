/*
 * Places pictures and panels in local units and hands them to the canvas. `Sprite::localBounds`
 * fits the picture and sets it about its pivot, `pictureArea` turns that round for flips, and
 * `Sprite::Draw` sends the result on whole, as nine slices or as scrolled pieces. The pieces are
 * cut as shares of the area, so a flipped area mirrors them without further work.
 */
#include "engine/render/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/geometry.h"

namespace vorby {
namespace {

/// Draws the corners at their own size and stretches the rest between them.
void DrawNineSlices(Canvas& canvas, const Sprite& sprite, PictureQuad quad) {
  const Rect area = quad.area;
  const Vec2 size = Absolute(area.size());
  // At most half of either side, so that opposite corners never overlap in a small area.
  const float corner = std::min({sprite.sliceCorner, size.x / 2, size.y / 2});
  if (corner <= 0) return;
  const Vec2 ofArea = Over({corner, corner}, size);
  // The cut is square in the picture: with an aspect of 2, a third of the height is a sixth of the
  // width.
  const Vec2 ofPicture{std::min(sprite.sliceShare / sprite.picture.aspect(), 0.5f), sprite.sliceShare};
  const auto cut = [](Vec2 share, int column, int row) {
    const Vec2 cuts[] = {{0, 0}, share, Vec2{1, 1} - share, {1, 1}};
    return Vec2{cuts[column].x, cuts[row].y};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      quad.area = {PointIn(area, cut(ofArea, column, row)), PointIn(area, cut(ofArea, column + 1, row + 1))};
      quad.part = {cut(ofPicture, column, row), cut(ofPicture, column + 1, row + 1)};
      // The size that the whole picture would have at the corners' scale.
      quad.wholeSize = Over({corner, corner}, ofPicture);
      canvas.DrawPicture(sprite.picture, quad);
    }
  }
}

/// Shows the picture moved by `scroll` within its area, in up to four pieces.
void DrawScrolled(Canvas& canvas, const Picture& picture, PictureQuad quad, Vec2 scroll) {
  struct Piece {
    float from, to, part;  ///< shares of the area, and where in the picture the piece begins
  };
  const auto pieces = [](float shift) {
    // A shift of 0.25 shows the picture from 0.25 on across the first 0.75 of the area, then its
    // first quarter in the rest.
    std::vector<Piece> list{{0, 1 - shift, shift}};
    if (shift > 0) list.push_back({1 - shift, 1, 0});
    return list;
  };
  const Rect area = quad.area;
  quad.wholeSize = Absolute(area.size());
  for (const Piece& across : pieces(Wrap(scroll.x, 1))) {
    for (const Piece& up : pieces(Wrap(scroll.y, 1))) {
      quad.area = {PointIn(area, {across.from, up.from}), PointIn(area, {across.to, up.to})};
      quad.part.min = {across.part, up.part};
      quad.part.max = quad.part.min + Vec2{across.to - across.from, up.to - up.from};
      canvas.DrawPicture(picture, quad);
    }
  }
}

}  // namespace

Rect Renderer::bounds() const {
  Extent extent;
  // All four corners count: two opposite ones of a square turned by 45 degrees would span no width
  // or no height.
  for (const Vec2 corner : CornersOf(localBounds())) extent.Add(ToWorld(corner).xy());
  return extent.rect();
}

// Tests the mask's bounding rectangle, not its shape; without a mask the answer is false.
bool Renderer::HiddenByMask() const { return mask && mask->bounds().Contains(bounds().centre()) == outsideMask; }

Rect Sprite::localBounds() const {
  Vec2 shown = size;
  if (picture && !stretch && sliceCorner <= 0) {
    const float aspect = picture.aspect();
    shown = size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
  }
  // Flipping mirrors the pivot too, so the same point of the picture stays on the origin. With a
  // width of 4, a pivot of 0.25 and `flipX`, the bounds run from -3 to 1.
  const Vec2 origin = Times(shown, {flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y});
  return {-origin, shown - origin};
}

void Sprite::Draw(Canvas& canvas) const {
  if (!picture || dissolve >= 1) return;
  const PictureQuad quad{
      .area = pictureArea(), .colour = colour, .dissolve = dissolve, .flash = flash, .negative = negative};
  if (sliceCorner > 0) {
    DrawNineSlices(canvas, *this, quad);
  } else if (scroll != Vec2{}) {
    DrawScrolled(canvas, picture, quad, scroll);
  } else {
    canvas.DrawPicture(picture, quad);
  }
}

Rect Sprite::pictureArea() const {
  Rect area = localBounds();
  if (flipX) std::swap(area.min.x, area.max.x);
  if (flipY) std::swap(area.min.y, area.max.y);
  return area;
}

Rect Panel::localBounds() const { return Rect::Around({}, Absolute(size)); }

void Panel::Draw(Canvas& canvas) const {
  // Drawn first, so that the panel covers all but the strip that sticks out below.
  if (lip > 0) canvas.DrawBox({Rect::Around({0, -lip}, size), lipColour, lipColour, radius, oval});
  canvas.DrawBox(
      {localBounds(), colour, bottomColour.value_or(colour), radius, oval, borderWidth, borderColour, softness});
}

Ref<Sprite> AddSprite(Ref<Node> parent, Picture picture, Vec3 position, float height) {
  const std::string& path = picture.name();
  Ref<Sprite> sprite =
      NewObject(parent, path.empty() ? "Sprite" : path.substr(path.rfind('/') + 1), position)->Add<Sprite>();
  sprite->size = {height * picture.aspect(), height};
  // Moved last, since `path` refers to the picture's name and `aspect()` is read from it above.
  sprite->picture = std::move(picture);
  return sprite;
}

Ref<Panel> AddPanel(Ref<Node> parent, Vec3 position, Vec2 size, Colour colour, float radius) {
  Ref<Panel> panel = NewObject(parent, "Panel", position)->Add<Panel>();
  panel->size = size;
  panel->colour = colour;
  panel->radius = radius;
  return panel;
}

Ref<Panel> AddOval(Ref<Node> parent, Vec3 position, Vec2 size, Colour colour) {
  Ref<Panel> oval = AddPanel(parent, position, size, colour);
  oval->SetName("Oval");
  oval->oval = true;
  return oval;
}

}  // namespace vorby
