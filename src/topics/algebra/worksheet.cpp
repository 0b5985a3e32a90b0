/*
 * Builds a clipboard with a sheet of paper on which a pencil draws one of five designs, each made
 * of four strokes. AddWorksheet creates the object and calls Build, which makes the drawings and
 * the pencil that the other methods use. With animations allowed, DrawDesign brings the sheet in
 * and passes a growing share of each stroke to DrawStroke, whose end point the pencil follows.
 * Finish sets the completed picture outright; the animated and the still way both end in it.
 */
#include "topics/algebra/worksheet.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/palette.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::algebra {
namespace {

using Path = std::vector<Vec2>;
using Design = std::array<Path, 4>;

// The designs' points are measured from the sheet's centre and have to stay within half of
// kPaperSize, 2.2 across and 2.7 up or down. The widest reaches 1.7 and the tallest 2.2.
constexpr Vec2 kPaperCentre{0, 2.9}, kPaperSize{4.4, 5.4}, kPaperDrop{0, 1.2};
constexpr float kPencilSize = 2.6f;
/// From her tip, at the picture's lower left, to its middle.
constexpr Vec2 kPencilFromTip{1.1, 1.1}, kPencilRest{0.1, -2.35};
constexpr float kPaperSeconds = 0.3f, kStrokeSeconds = 0.5f;
constexpr Colour kBoard = Hex(0xC98A4B), kBoardShade = Hex(0x9E6532), kClip = Hex(0x8E93B5);
constexpr std::array kStrokeColours{Hex(0x5A3FB5), Hex(0xE5484D), Hex(0x1F8FCB), Hex(0x1FA672)};

/// A kite, a boat, a house, a robot and a rocket.
const Design kDesigns[] = {
    {{{{0, 2}, {1.2, 0.9}, {0, -0.8}, {-1.2, 0.9}, {0, 2}},
      {{0, 2}, {0, -0.8}},
      {{-1.2, 0.9}, {1.2, 0.9}},
      {{0, -0.8}, {-0.5, -1.2}, {-0.1, -1.5}, {-0.9, -2}}}},
    {{{{-1.5, -0.4}, {1.5, -0.4}, {1, -1.2}, {-1, -1.2}, {-1.5, -0.4}},
      {{0, -0.4}, {0, 2}, {1.3, 0}, {0, 0}},
      {{-0.3, 1.5}, {-1.2, 0}, {-0.3, 0}, {-0.3, 1.5}},
      {{-1.7, -1.7}, {-1.1, -1.5}, {-0.5, -1.7}, {0.1, -1.5}, {0.7, -1.7}}}},
    {{{{-1.3, 0.5}, {-1.3, -1.5}, {1.3, -1.5}, {1.3, 0.5}},
      {{-1.6, 0.5}, {0, 2}, {1.6, 0.5}, {-1.6, 0.5}},
      {{0.2, 0.1}, {0.9, 0.1}, {0.9, -0.6}, {0.2, -0.6}, {0.2, 0.1}},
      {{-0.9, -1.5}, {-0.9, -0.2}, {-0.2, -0.2}, {-0.2, -1.5}}}},
    {{{{0, 2.1}, {0, 1.3}, {1.4, 1.3}, {1.4, -1.2}, {-1.4, -1.2}, {-1.4, 1.3}, {0, 1.3}},
      {{-0.9, 0.3}, {-0.6, 0.7}, {-0.3, 0.3}},
      {{0.3, 0.3}, {0.6, 0.7}, {0.9, 0.3}},
      {{-0.8, -0.3}, {-0.5, -0.7}, {0.5, -0.7}, {0.8, -0.3}}}},
    {{{{0, 2.2}, {0.7, 1}, {0.7, -1}, {-0.7, -1}, {-0.7, 1}, {0, 2.2}},
      {{-0.45, -1.2}, {-0.3, -1.8}, {-0.15, -1.4}, {0, -2.1}, {0.15, -1.4}, {0.3, -1.8}, {0.45, -1.2}},
      {{0, 1.1}, {0.35, 0.7}, {0, 0.3}, {-0.35, 0.7}, {0, 1.1}},
      {{-0.7, 0}, {-1.5, -1.3}, {-0.7, -1}, {0.7, -1}, {1.5, -1.3}, {0.7, 0}}}},
};

/// The first `share` of a path, counted in its segments.
Path StartOf(const Path& path, float share) {
  // Returning here for a full share also keeps path[whole + 1] below from reading past the last
  // point.
  if (share >= 1) return path;
  // Five points make four segments, so a share of 0.6 reaches 2.4: the first three points are
  // kept, and a last one is added 0.4 of the way from the third to the fourth.
  const float reached = share * (path.size() - 1);
  const int whole = static_cast<int>(reached);
  Path start(path.begin(), path.begin() + whole + 1);
  start.push_back(Lerp(path[whole], path[whole + 1], reached - whole));
  return start;
}

class Worksheet : public Component {
 public:
  explicit Worksheet(int design) : design_(design) {}

  void Build() {
    // A sheet on a wooden clipboard, with its clip, which the pencil herself draws on.
    const Ref<Panel> board = AddPanel(this, {0, -0.15f}, kPaperSize + Vec2{0.7, 0.9}, kBoard, 0.45f);
    board->lip = 0.2f;
    board->lipColour = kBoardShade;
    AddPanel(this, {}, kPaperSize, kit::kPaper, 0.25f);
    AddPanel(this, {0, kPaperSize.y / 2 + 0.05f}, {1.8, 0.6}, kClip, 0.25f);
    for (Ref<Drawing>& stroke : strokes_) stroke = AddDrawing(this);
    pencil_ = AddSprite(this, "art/algebra/pencil", kPencilRest + kPencilFromTip, kPencilSize);
    if (AnimationsAllowed()) {
      StartRoutine(DrawDesign());
    } else {
      Finish();
    }
  }

 private:
  /// Being hidden, as it is behind the start page, ends the drawing early.
  void OnEnable() override {
    // Until Build has made the pencil there is nothing to finish, and Finish would use an empty
    // reference.
    if (pencil_) Finish();
  }

  void Finish() {
    SetLocalPosition(kPaperCentre);
    for (size_t stroke = 0; stroke < strokes_.size(); ++stroke) DrawStroke(stroke, 1);
    pencil_->SetLocalPosition(kPencilRest + kPencilFromTip);
  }

  /// Returns where the stroke has got to.
  Vec2 DrawStroke(size_t stroke, float share) {
    const Path path = StartOf(kDesigns[design_][stroke], share);
    // Each call draws the stroke again from its first point, so the shorter one from the call
    // before has to go.
    strokes_[stroke]->Clear();
    strokes_[stroke]->Polyline(path, {kStrokeColours[stroke], 0.16f});
    return path.back();
  }

  Routine DrawDesign() {
    // The sheet starts at a height of 4.1 and settles at 2.9 before the first stroke. With four
    // strokes the whole takes 0.3 + 4 * 0.5 = 2.3 seconds.
    SetLocalPosition(kPaperCentre + kPaperDrop);
    co_await MoveTo(this, kPaperCentre, kPaperSeconds, Ease::Out);
    for (size_t stroke = 0; stroke < strokes_.size(); ++stroke) {
      const auto draw = [this, stroke](float share) {
        pencil_->SetLocalPosition(DrawStroke(stroke, share) + kPencilFromTip);
      };
      co_await Tween(kStrokeSeconds, draw);
    }
    // Takes the pencil from the end of the last stroke back to her resting place.
    Finish();
  }

  int design_;
  std::array<Ref<Drawing>, std::tuple_size_v<Design>> strokes_;
  Ref<Sprite> pencil_;
};

}  // namespace

void AddWorksheet(Ref<Node> parent, int design) {
  NewObject(parent, "Worksheet", kPaperCentre)->Add<Worksheet>(design)->Build();
}

}  // namespace vorby::topics::algebra
