/*
 * Draws fractions as bars and circles cut into parts, with the first `shaded` parts filled. Both
 * bars share `CutBar` and differ only in the function that moves each cut from its even place,
 * while the circle turns cuts into angles.
 */
#include "topics/common/pictures/fraction_shapes.h"

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr Vec2 kMargin{0.2, 0.2};

/// `cutAt` gives the place of each cut, from 0 to 1, for its even place.
Figure CutBar(const char* name, int shaded, int parts, Colour fill, float (*cutAt)(float)) {
  constexpr Vec2 kSize{7.2, 2.6};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    // The bar is centred on the origin, so `cutAt` must keep 0 at 0 and 1 at 1 for the parts to
    // fill it exactly.
    const auto x = [&](int cut) { return kSize.x * (cutAt(1.f * cut / parts) - 0.5f); };
    for (int i = 0; i < parts; ++i) {
      drawing->Box({{x(i), -kSize.y / 2}, {x(i + 1), kSize.y / 2}}, i < shaded ? fill : kBlank, kOutline);
    }
  };
  return {fmt::format("{} {} of {} shaded", name, shaded, parts), kSize + kMargin, draw};
}

}  // namespace

Figure FractionBar(int shaded, int parts, Colour fill) {
  return CutBar("bar", shaded, parts, fill, [](float even) { return even; });
}

Figure UnequalBar(int shaded, int parts, Colour fill) {
  // Squaring crowds the cuts to the left: four parts are cut at 1/16, 4/16 and 9/16, so their
  // widths are as 1 to 3 to 5 to 7.
  return CutBar("unequal bar", shaded, parts, fill, [](float even) { return even * even; });
}

Figure FractionCircle(int shaded, int parts, Colour fill) {
  constexpr float kRadius = 2.3f, kTop = 90;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    // Angles fall from the top, so parts run clockwise. Three of four shaded is the sector from
    // -180 to 90.
    const auto angle = [&](int cut) { return kTop - 360.f * cut / parts; };
    drawing->Circle({}, kRadius, kBlank);
    if (shaded > 0) drawing->Sector({}, kRadius, angle(shaded), kTop, fill);
    for (int cut = 0; cut < parts; ++cut) drawing->Line({}, kRadius * Direction(angle(cut)), kOutline);
    drawing->Circle({}, kRadius, kClear, kOutline);
  };
  return {fmt::format("circle {} of {} shaded", shaded, parts), 2 * Vec2{kRadius, kRadius} + kMargin, draw};
}

}  // namespace vorby::topics::pictures
