/*
 * Makes figures from a picture resource or from other figures, and draws them scaled into a given
 * area. A figure carries its size and a function that draws it, so InLine can work out a combined
 * size without creating objects. DrawFigure later calls that function on a scaled holder.
 */
#include "topics/common/figure.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "texts/units.h"

namespace vorby::topics {
namespace {

constexpr float kMostEnlargement = 1.3f;

/// Lays figures out one after the other, rightwards or downwards.
Figure InLine(std::vector<Figure> figures, float gap, Vec2 direction) {
  // An empty figure has no function to call, and would also add a gap of its own.
  std::erase_if(figures, [](const Figure& figure) { return !figure; });
  if (figures.empty()) return {};
  const bool across = direction.x != 0;
  // Starting at minus one gap cancels the one added for the first figure: widths of 4 and 6 with a
  // gap of 1 give -1 + 5 + 7 = 11.
  float length = -gap, breadth = 0;
  std::vector<std::string> descriptions;
  for (const Figure& figure : figures) {
    length += gap + (across ? figure.size.x : figure.size.y);
    breadth = std::max(breadth, across ? figure.size.y : figure.size.x);
    descriptions.push_back(figure.description);
  }
  // Holds copies of the figures, as it runs after this function has returned.
  const auto draw = [=](Ref<Node> parent) {
    float start = -length / 2;
    for (const Figure& figure : figures) {
      const float own = across ? figure.size.x : figure.size.y;
      // For that length of 11, the parts are centred at -3.5 and 2.5. Downwards the direction is
      // negative, which puts the first figure at the top.
      figure.draw(NewObject(parent, "Part", direction * (start + own / 2)));
      start += own + gap;
    }
  };
  return {Join(descriptions, "; "), across ? Vec2{length, breadth} : Vec2{breadth, length}, draw};
}

}  // namespace

Figure PictureFigure(const std::string& resource, float height) {
  const Picture picture(resource);
  return {
      resource, {height * picture.aspect(), height}, [=](Ref<Node> parent) { AddSprite(parent, picture, {}, height); }};
}

Figure SideBySide(const std::vector<Figure>& figures, float gap) { return InLine(figures, gap, {1, 0}); }

Figure Stacked(const std::vector<Figure>& figures, float gap) { return InLine(figures, gap, {0, -1}); }

float ScaleToFit(const Figure& figure, Vec2 space) {
  // The smallest ratio keeps the shape and stays inside the space. A 4 by 4 figure in 15 by 7
  // could grow 1.75 times but stops at 1.3.
  return std::min({space.x / figure.size.x, space.y / figure.size.y, kMostEnlargement});
}

Ref<Object> DrawFigure(Ref<Node> parent, const Figure& figure, Rect area) {
  const Ref<Object> holder = NewObject(parent, "Figure", area.centre());
  holder->SetLocalScale(ScaleToFit(figure, area.size()));
  // Must come before the loop, which changes the labels that this call has created.
  figure.draw(holder);
  // A picture's numbers read as the question's do, in the pupil's marks.
  for (const Ref<Label>& label : holder->GetAllInChildren<Label>()) {
    label->text = NumberMarks(label->text);
    label->thousandsMark = ThousandsMark();
    label->decimalMark = DecimalMark();
  }
  return holder;
}

}  // namespace vorby::topics
