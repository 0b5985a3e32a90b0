// The two things that most of the game is drawn with: pictures and rounded panels.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby {

class Canvas;
class Sprite;

/// A component that draws. Its fields can be changed at any time; disable it to hide it.
class Renderer : public Component {
 public:
  Colour colour;
  /// When set, only what lies inside (or outside) that sprite's shape is shown. The mask itself may be disabled.
  Ref<Sprite> mask;
  bool outsideMask = false;
  /// Adds light instead of covering: for glows.
  bool additive = false;

  virtual Rect localBounds() const = 0;
  /// The upright rectangle around it in the world.
  Rect bounds() const;
  /// Whether its mask hides its middle, as a hole's edge hides an egg that waits down in it.
  bool HiddenByMask() const;
  virtual void Draw(Canvas& canvas) const = 0;
  /// Whether all that it draws lies at a local z of 0, so that its bounds tell when it is out of sight.
  virtual bool flat() const { return true; }

 protected:
  Renderer() : Component(Kind::Renderer) {}
};

class Sprite : public Renderer {
 public:
  Picture picture;
  /// In local units. The picture is fitted inside, keeping its shape, unless `stretch` is set.
  Vec2 size{1, 1};
  bool stretch = false;
  /// The point of the picture that lies on the object's origin: (0, 0) is bottom left, (1, 1) top right.
  Vec2 pivot{0.5, 0.5};
  bool flipX = false, flipY = false;
  /// Above 0, a nine-slice picture: its corners stay this many units square and take `sliceShare` of its height.
  float sliceCorner = 0;
  float sliceShare = 1.f / 3;
  /// From 0 (shown) to 1 (gone).
  float dissolve = 0;
  /// Painted over the picture's shape by its alpha: a flash or a silhouette.
  Colour flash = kClear;
  /// From 0 (as painted) to 1 (every colour turned to its negative), under the flash.
  float negative = 0;
  /// How far the picture has slid across its own area, in shares of its width and height: what leaves at one side
  /// comes back at the other, as on a scrolling background. (0.25, 0) shows its left quarter at the right. Not for
  /// nine-slice pictures.
  Vec2 scroll;

  /// The local points of the picture's bottom left and top right, which flipping exchanges.
  Rect pictureArea() const;
  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
};

/// A rounded rectangle or an oval centred on its object, crisp at any size.
class Panel : public Renderer {
 public:
  Vec2 size{1, 1};
  float radius = 0;
  bool oval = false;
  /// When set, the colour fades to this one at the bottom.
  std::optional<Colour> bottomColour;
  /// Drawn inside the edge.
  float borderWidth = 0;
  Colour borderColour = kBlack;
  /// The height of an edge that shows below it, as under a card.
  float lip = 0;
  Colour lipColour;
  /// Units over which the edge fades out inwards: a shadow or a glow.
  float softness = 0;

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
};

/// Each makes a new object at a local position. A sprite's object is named after its picture: "crocodile".
Ref<Sprite> AddSprite(Ref<Node> parent, Picture picture, Vec3 position, float height);
Ref<Panel> AddPanel(Ref<Node> parent, Vec3 position, Vec2 size, Colour colour, float radius = 0);
Ref<Panel> AddOval(Ref<Node> parent, Vec3 position, Vec2 size, Colour colour);

}  // namespace vorby
