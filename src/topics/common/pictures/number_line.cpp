/*
 * Draws a horizontal line with evenly spaced marks and whatever pointers, jump and cross it is
 * given. Places counted in marks are turned into x positions by one function inside the draw
 * function, and everything on the line goes through it, so fractions of a mark work throughout.
 * The description lists the same parts in words.
 */
#include "topics/common/pictures/number_line.h"

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr float kCharacterWidth = 0.42f;
constexpr float kLineY = -0.5f, kCrossSize = 0.9f;
constexpr Stroke kHighlight{Hex(0xE5484D), 0.14f};

// Takes x positions, not places. The arc is half an ellipse that rises by 1 however long the jump
// is, and it runs leftwards when `to` is less than `from`.
void DrawJump(Ref<Node> parent, Ref<Drawing> drawing, float from, float to, const std::string& label) {
  constexpr int kSteps = 20;
  constexpr float kFoot = kLineY + 0.35f, kRise = 1;
  std::vector<Vec2> arc;
  for (int i = 0; i <= kSteps; ++i) {
    const Vec2 round = Direction(180.f * i / kSteps);
    arc.push_back({Lerp(from, to, (1 - round.x) / 2), kFoot + kRise * round.y});
  }
  drawing->Polyline(arc, kHighlight);
  // The arrow spans the last three of the twenty segments, so its head follows the end of the
  // curve.
  drawing->Arrow(arc[kSteps - 3], arc.back(), kHighlight);
  Write(parent, label, {(from + to) / 2, kFoot + kRise + 0.55f}, 7);
}

}  // namespace

Figure NumberLine(const NumberLineParts& parts) {
  const auto draw = [=](Ref<Node> parent) {
    // The marks divide the length into one interval fewer than there are labels, so at least two
    // labels are needed. With 11 labels and a length of 17, place 0 is at -8.5, place 5 at 0 and
    // place 2.5 at -4.25.
    const auto x = [&](float place) { return parts.length * (place / (parts.labels.size() - 1) - 0.5f); };
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Line({-parts.length / 2, kLineY}, {parts.length / 2, kLineY}, kOutline);
    for (size_t mark = 0; mark < parts.labels.size(); ++mark) {
      const std::string& label = parts.labels[mark];
      const float half = label.empty() ? 0.2f : 0.32f;
      drawing->Line({x(mark), kLineY - half}, {x(mark), kLineY + half}, label.empty() ? kThinLine : kOutline);
      if (!label.empty()) Write(parent, label, {x(mark), kLineY - 1}, 7);
    }
    for (const NumberLineParts::Pointer& pointer : parts.pointers) {
      drawing->Arrow({x(pointer.place), kLineY + 1.4f}, {x(pointer.place), kLineY + 0.35f}, kHighlight);
      Write(parent, pointer.label, {x(pointer.place), kLineY + 1.9f}, 7);
    }
    if (parts.jump) DrawJump(parent, drawing, x(parts.jump->from), x(parts.jump->to), parts.jump->label);
    // Drawn last, so that the cross lies over the line and its marks. Place 0 is a valid cross,
    // since only an empty optional means none.
    if (parts.crossed) AddSprite(parent, "art/ui/wrong-mark", {x(*parts.crossed), kLineY}, kCrossSize);
  };
  std::string description = "number line " + Join(parts.labels, "|");
  for (const auto& pointer : parts.pointers) description += fmt::format(" {} at mark {}", pointer.label, pointer.place);
  if (parts.jump) description += fmt::format(" jump from mark {} to {}", parts.jump->from, parts.jump->to);
  if (parts.crossed) description += fmt::format(" cross at mark {}", *parts.crossed);
  // The labels at the ends overhang the line by half their width.
  const int endLabel = std::max(CharacterCount(parts.labels.front()), CharacterCount(parts.labels.back()));
  // Half a label at each end adds up to one whole label. The least allowance of 2 holds for up to
  // four characters; six take 2.52.
  return {description, {parts.length + std::max(2.f, kCharacterWidth * endLabel), 4.2}, draw};
}

}  // namespace vorby::topics::pictures
