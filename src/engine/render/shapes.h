// Shapes computed at run time: drawings, lines, trails, meshes and lit solids.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace vorby {

struct Vertex {
  Vec3 position;
  Colour colour;
  Vec2 uv;  ///< (0, 0) is the picture's bottom left
};

/// Triangles, drawn in the order given.
class Mesh : public Renderer {
 public:
  std::vector<Vertex> vertices;
  std::vector<int> triangles;  ///< three vertex indices each
  Picture picture;

  /// Fills a simple outline, convex or not and running either way, with one vertex a corner, each of `colour`. The
  /// picture covers the smallest square that is centred on the outline and holds it, and shows only inside it.
  void Fill(const std::vector<Vec2>& corners, Colour colour = kWhite);

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
  bool flat() const override { return false; }
};

/// The corner indices, three by three, of triangles that fill a simple polygon, convex or not.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

struct Stroke {
  Colour colour = kClear;
  float width = 0;
  float dash = 0;  ///< the length of a dash and of a gap; 0 for a whole line
};

/// A smooth-edged vector picture in local units, painted call by call: for maths pictures and for land.
/// Angles run anticlockwise from the x axis.
class Drawing : public Renderer {
 public:
  void Clear();
  void Line(Vec2 from, Vec2 to, Stroke stroke);
  void Polyline(const std::vector<Vec2>& points, Stroke stroke);
  void Arrow(Vec2 from, Vec2 to, Stroke stroke);
  void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, Stroke stroke);
  void Polygon(const std::vector<Vec2>& corners, Colour fill, Stroke outline = {});
  void Box(Rect area, Colour fill, Stroke outline = {}, float radius = 0);
  void Circle(Vec2 centre, float radius, Colour fill, Stroke outline = {});
  void Ellipse(Vec2 centre, Vec2 radii, Colour fill, Stroke outline = {});
  void Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Colour fill, Stroke outline = {});

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;

 private:
  struct Shape;
  void Add(Shape shape);

  std::vector<std::shared_ptr<const Shape>> shapes_;
  Rect bounds_;
};

Ref<Drawing> AddDrawing(Ref<Node> parent, Vec3 position = {});

/// Colours and alphas at shares of a length, from 0 at its start to 1 at its end, each list in order of share.
/// Between two keys it blends; before the first and after the last it keeps that key. An empty list gives white or 1.
struct Gradient {
  struct ColourKey {
    float share;
    Colour colour;
  };
  struct AlphaKey {
    float share, alpha;
  };
  std::vector<ColourKey> colours;
  std::vector<AlphaKey> alphas;

  Colour At(float share) const;
};

/// A round-ended line through points that may change every frame.
class Line : public Renderer {
 public:
  std::vector<Vec3> points;
  bool inWorld = true;  ///< else the points are local
  bool loop = false;
  float width = 0.15f;
  std::optional<float> endWidth;
  std::optional<Colour> endColour;
  /// When set, it colours the line along its length in place of `endColour`, multiplied by `colour`.
  std::optional<Gradient> gradient;

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
  bool flat() const override { return false; }

 private:
  virtual Colour EndColour() const;
};

/// A line that follows its object and fades.
class Trail : public Line {
 public:
  float seconds = 0.5f;
  bool emitting = true;

  void Clear();
  void LateUpdate() override;

 private:
  Colour EndColour() const override;

  std::vector<float> ages_;
};

/// A simple convex solid, lit from the upper left and centred on its object.
class Solid : public Renderer {
 public:
  enum class Form { Box, Sphere, Cylinder, Cone };
  Form form = Form::Box;
  Vec3 size{1, 1, 1};

  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
  bool flat() const override { return false; }
};

}  // namespace vorby
