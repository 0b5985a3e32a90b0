#include "pilot/look_faults.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/sight.h"

namespace vorby {
namespace {

constexpr float kLeastTargetPixels = 60;
constexpr float kLeastContrast = 4.5f;
/// A background whose brightness spreads wider than this, as a share of the darkest to the lightest, is busy.
constexpr float kBusySpread = 0.25f;
/// Pixels this dark make a black bar, when a whole edge of the window is of them.
constexpr int kBlackest = 6;
constexpr int kSamplesAcross = 24;

/// Relative luminance, as reading guidelines define it.
float Luminance(Colour colour) {
  const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

/// Turns stage units into the picture's pixels, counted from its top left.
struct PixelMap {
  Rect stage;
  int height;
  Vec2 Pixel(Vec2 point) const {
    const Vec2 pixel = PointIn(stage, Over(point - kStage.min, kStage.size()));
    return {pixel.x, static_cast<float>(height) - pixel.y};
  }
};

bool IsBlack(Colour colour) { return std::max({colour.r, colour.g, colour.b}) * 255 < kBlackest; }

/// An edge of the window that is black for a tenth of its length or more: the world stops short of it there.
void FindBlackBars(const Image& frame, std::vector<LookFault>& faults) {
  constexpr float kMostBlack = 0.1f;
  const auto blackShare = [&](int x0, int y0, int dx, int dy, int count) {
    int black = 0;
    for (int i = 0; i < count; ++i) black += IsBlack(frame.At(x0 + i * dx, y0 + i * dy)) ? 1 : 0;
    return static_cast<float>(black) / static_cast<float>(count);
  };
  const std::pair<const char*, float> sides[] = {{"left", blackShare(0, 0, 0, 1, frame.height)},
                                                 {"right", blackShare(frame.width - 1, 0, 0, 1, frame.height)},
                                                 {"top", blackShare(0, 0, 1, 0, frame.width)},
                                                 {"bottom", blackShare(0, frame.height - 1, 1, 0, frame.width)}};
  std::vector<std::string> black;
  for (const auto& [side, share] : sides) {
    if (share >= kMostBlack) black.push_back(fmt::format("{} {:.0f}%", side, share * 100));
  }
  if (!black.empty()) faults.push_back({"black-bar", "the window's edges are black: " + Join(black, ", ")});
}

Rect OnScreen(Ref<Node> node, Rect world) {
  const float depth = node->position().z;
  return {OnStage(node, {world.min, depth}), OnStage(node, {world.max, depth})};
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float share = std::clamp(
      Dot(Vec3(point - a, 0), Vec3(along, 0)) / std::max(Dot(Vec3(along, 0), Vec3(along, 0)), 1e-9f), 0.f, 1.f);
  return Length(Vec3(point - (a + along * share), 0));
}

bool Inside(Vec2 point, const std::vector<Vec2>& outline) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i], b = outline[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

/// The widest round fingertip that fits inside an outline on the stage, found on a grid: a thin wedge of a pie is
/// as hard to hit as its narrowest part, however long it is.
float WidestFingertip(const std::vector<Vec2>& outline, Rect area) {
  constexpr int kSteps = 64;
  float widest = 0;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const Vec2 point = PointIn(area, Vec2{i, j} / static_cast<float>(kSteps));
      if (!Inside(point, outline)) continue;
      float nearest = std::numeric_limits<float>::max();
      for (size_t k = 0, l = outline.size() - 1; k < outline.size(); l = k++)
        nearest = std::min(nearest, DistanceToSegment(point, outline[k], outline[l]));
      widest = std::max(widest, 2 * nearest);
    }
  }
  return widest;
}

/// The narrower side of a box or circle; for any other outline, the widest fingertip that fits inside it.
float TargetWidth(const Ref<Collider>& collider, Rect area) {
  const auto polygon = collider.As<PolygonCollider2D>();
  if (!polygon || polygon->points.size() < 3) return std::min(area.size().x, area.size().y);
  std::vector<Vec2> outline;
  for (const Vec2 point : polygon->points) outline.push_back(OnStage(collider, collider->ToWorld({point, 0})));
  return WidestFingertip(outline, area);
}

/// Sizes are measured as at 1280 by 720, where the stage is 720 pixels high, whatever the window's size.
void FindSmallTargets(std::vector<LookFault>& faults) {
  constexpr float kUsualPixelsPerUnit = 720 / kStage.size().y;
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (!collider->enabled() || !AnswersAFinger(*collider)) continue;
    const Rect area = OnScreen(collider, collider->bounds());
    const float side = TargetWidth(collider, area) * kUsualPixelsPerUnit;
    if (side >= kLeastTargetPixels - 0.5f || Pick(area.centre()) != collider) continue;
    faults.push_back({"small-target", fmt::format("{} is {:.0f} px across at 1280x720", collider->path(), side)});
  }
}

bool Shows(const Ref<Node>& node) { return node && node->active(); }

/// A tutorial's boxes are its panels that no other panel of it holds.
std::vector<Ref<Panel>> ShownBoxes(const Ref<GennericTutorial>& tutorial) {
  std::vector<Ref<Panel>> boxes;
  for (const Ref<Panel>& box : tutorial->GetAllInChildren<Panel>()) {
    if (!Shows(box) || !box->enabled()) continue;
    const Ref<Object> above = box->parent();
    if (above && above->GetInParents<Panel>() && above->GetInParents<Panel>()->IsInside(tutorial)) continue;
    boxes.push_back(box);
  }
  return boxes;
}

void FindCoveringHints(std::vector<LookFault>& faults) {
  std::vector<Ref<Panel>> showing;
  const auto look = [&](const Ref<GennericTutorial>& tutorial, const Ref<Panel>& box) {
    showing.push_back(box);
    const Rect area = OnScreen(box, box->bounds());
    for (const HintObstacle& obstacle : HintObstacles(tutorial, box)) {
      if (area.Overlaps(obstacle.area))
        faults.push_back({"hint-covers", fmt::format("{} covers {}", box->path(), obstacle.what->path())});
    }
  };
  for (const Ref<GennericTutorial>& tutorial : FindAll<GennericTutorial>()) {
    for (const Ref<Panel>& box : ShownBoxes(tutorial)) look(tutorial, box);
  }
  // Boxes of advice or notices outside any tutorial, such as the one that says nothing can be heard.
  for (const Ref<KeepsClear>& clear : FindAll<KeepsClear>()) {
    const Ref<Panel> box = clear->Get<Panel>();
    if (box && Shows(box) && box->enabled() && !clear->GetInParents<GennericTutorial>()) look({}, box);
  }
  if (showing.size() > 1) {
    std::vector<std::string> paths;
    for (const Ref<Panel>& box : showing) paths.push_back(box->path());
    faults.push_back({"hint-covers", "more than one tutorial box shows: " + Join(paths, ", ")});
  }
}

/// Cards, pills and button faces, which give the text on them a plain ground. A pill lets a little of the picture
/// behind it through, too little to matter.
std::vector<Rect> Grounds() {
  constexpr float kPlainEnough = 0.85f;
  std::vector<Rect> grounds;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if (panel->enabled() && panel->colour.a >= kPlainEnough && panel->layer() > Layer::Backdrop)
      grounds.push_back(OnScreen(panel, panel->bounds()));
  }
  return grounds;
}

bool Within(Rect inner, Rect outer) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// Text with an outline, or on a card, is left alone. Elsewhere the background is read in a ring just around the
/// label's letters.
void FindLowContrast(const Pilot& pilot, const PixelMap& map, const Image& frame, std::vector<LookFault>& faults) {
  constexpr float kLettersThemselves = 1.2f, kClearOfLetters = 3;
  const std::vector<Rect> grounds = Grounds();
  for (const SeenText& seen : pilot.Texts()) {
    if (seen.label->outlineWidth > 0) continue;
    if (std::any_of(grounds.begin(), grounds.end(), [&](const Rect& ground) { return Within(seen.area, ground); }))
      continue;
    const float ink = Luminance(seen.label->colour);
    const Vec2 from = map.Pixel({seen.area.min.x, seen.area.max.y}) - Vec2{kClearOfLetters, kClearOfLetters};
    const Vec2 to = map.Pixel({seen.area.max.x, seen.area.min.y}) + Vec2{kClearOfLetters, kClearOfLetters};
    float darkest = 1, lightest = 0, worst = 21;
    const auto sample = [&](float x, float y) {
      const int column = static_cast<int>(x), row = static_cast<int>(y);
      if (column < 0 || row < 0 || column >= frame.width || row >= frame.height) return;
      const float behind = Luminance(frame.At(column, row));
      if (Contrast(behind, ink) < kLettersThemselves) return;
      darkest = std::min(darkest, behind);
      lightest = std::max(lightest, behind);
      worst = std::min(worst, Contrast(behind, ink));
    };
    for (int i = 0; i < kSamplesAcross; ++i) {
      const float share = (i + 0.5f) / kSamplesAcross;
      sample(Lerp(from.x, to.x, share), from.y);
      sample(Lerp(from.x, to.x, share), to.y);
      sample(from.x, Lerp(from.y, to.y, share));
      sample(to.x, Lerp(from.y, to.y, share));
    }
    if (lightest - darkest > kBusySpread && worst < kLeastContrast) {
      faults.push_back(
          {"low-contrast", fmt::format("\"{}\" falls to {:.1f}:1 on a busy background ({})",
                                       Replace(seen.text.substr(0, 30), "\n", " "), worst, seen.label->path())});
    }
  }
}

/// A count of nothing, as a counter or a badge writes it.
bool CountsNothing(const std::string& text) { return text == "0" || text == "x0" || text == "×0"; }

/// The pills that lie over the game, leaving out those of menus and pages over it, and trays that hold keys; and the
/// small badges, such as those that count what a key has left, that show a 0.
void FindCrowdedHud(std::vector<LookFault>& faults) {
  constexpr size_t kMostPills = 4;
  constexpr float kTallestPill = 2.5f;
  // Smaller than anything a finger can tap, so that a key's own "0" is no badge.
  constexpr float kWidestBadge = 1.5f;
  const auto overGame = [](const Ref<Panel>& panel) {
    return panel->enabled() && panel->layer() < Layer::Menu && panel->opacity() > 0;
  };
  std::vector<std::string> pills;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if ((panel->name() != "Pill" && panel->tag() != "Pill") || !overGame(panel) || panel->size.y > kTallestPill)
      continue;
    pills.push_back(panel->name() == "Pill" && panel->parent() ? panel->parent()->path() : panel->path());
    // A tally at nothing is noise; the score, which every game starts at 0, is not a tally.
    for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
      if (label->live() && CountsNothing(label->text) && label->name() != "Score")
        faults.push_back({"crowded-hud", fmt::format("{} counts nothing, and shows it", label->path())});
    }
  }
  if (pills.size() > kMostPills)
    faults.push_back({"crowded-hud", fmt::format("{} pills show: {}", pills.size(), Join(pills, ", "))});
  for (const Ref<Label>& label : FindAll<Label>()) {
    if (!label->live() || !CountsNothing(label->text)) continue;
    // The ground of a badge is the label's own object, the one that holds it, or one beside it.
    std::vector<Ref<Panel>> grounds;
    if (const Ref<Panel> own = label->Get<Panel>()) grounds.push_back(own);
    if (const Ref<Object> holder = label->parent()) {
      if (const Ref<Panel> held = holder->Get<Panel>()) grounds.push_back(held);
      for (int i = 0; i < holder->childCount(); ++i) {
        if (const Ref<Panel> beside = holder->Child(i)->Get<Panel>()) grounds.push_back(beside);
      }
    }
    const Vec2 middle = OnScreen(label, label->bounds()).centre();
    const bool onABadge = std::any_of(grounds.begin(), grounds.end(), [&](const Ref<Panel>& ground) {
      const Rect area = OnScreen(ground, ground->bounds());
      return overGame(ground) && ground->tag() != "Pill" && area.Contains(middle) &&
             std::max(area.size().x, area.size().y) < kWidestBadge;
    });
    // A badge rides on a key or a tab, off its middle; a digit in the middle of a thing, or on a picture, is its
    // value.
    Ref<Collider> carrier;
    for (Ref<Object> above = label->parent(); above && !carrier; above = above->parent()) {
      const Ref<Collider> collider = above->Get<Collider>();
      if (collider && collider->enabled() && AnswersAFinger(*collider)) carrier = collider;
    }
    if (onABadge && carrier &&
        !OnScreen(label, label->bounds()).Contains(OnScreen(carrier, carrier->bounds()).centre()))
      faults.push_back({"crowded-hud", fmt::format("{} is a badge that counts nothing, and shows it", label->path())});
  }
}

}  // namespace

std::vector<LookFault> LookFaults(const Pilot& pilot, const Image& frame) {
  const PixelMap map{Letterbox(frame.width, frame.height), frame.height};
  std::vector<LookFault> faults;
  FindSmallTargets(faults);
  FindCoveringHints(faults);
  FindBlackBars(frame, faults);
  FindLowContrast(pilot, map, frame, faults);
  FindCrowdedHud(faults);
  return faults;
}

}  // namespace vorby
