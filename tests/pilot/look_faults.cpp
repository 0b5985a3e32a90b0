#include "pilot/look_faults.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/walk.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/dropdown.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/tooltips.h"
#include "pilot/label_faults.h"
#include "pilot/sight.h"
#include "texts/units.h"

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

/// Less than this beyond an edge, in units, is a rounding of the layout.
constexpr float kSliver = 0.1f;

/// Smaller than anything a finger can tap, so that a key's own "0" is no badge.
constexpr float kWidestBadge = 1.5f;

float OverlapArea(const Rect& a, const Rect& b) {
  const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return x > 0 && y > 0 ? x * y : 0;
}

float AreaOf(const Rect& rect) { return std::max(rect.size().x, 0.f) * std::max(rect.size().y, 0.f); }

/// The smallest rectangle around both.
Rect Joined(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Shrunk(const Rect& rect, float by) { return {rect.min + Vec2{by, by}, rect.max - Vec2{by, by}}; }

/// A share of the stage above which a thing is a board, a field or scenery rather than a card or a key.
constexpr float kLargestCardShare = 1 / 6.f;
bool IsCardSized(const Rect& area) { return AreaOf(area) <= AreaOf(kStage) * kLargestCardShare; }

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

/// A trigger that the pointer passes through, such as a marker that a runner's road meets, is in no finger's reach.
bool PassesThePointer(const HintObstacle& obstacle) {
  const Ref<Collider> collider = obstacle.what.As<Collider>();
  return collider && !collider->pickable;
}

/// `characters`: a box of advice over a character counts too. `passing`: what is moving under it, as a balloon let go
/// rises past it, which a child does not look for there.
void FindCoveringHints(std::vector<LookFault>& faults, bool characters = true,
                       const std::function<bool(const Node*)>& passing = {}) {
  std::vector<Ref<Panel>> showing;
  const auto look = [&](const Ref<GennericTutorial>& tutorial, const Ref<Panel>& box) {
    showing.push_back(box);
    const Rect area = OnScreen(box, box->bounds());
    std::vector<HintObstacle> obstacles = HintObstacles(tutorial, box);
    // A box that moves out of the way cannot run from every character that walks about, but a child looks for them.
    // A part's picture may not fill its rectangle, so a corner's touch is left alone.
    constexpr float kLeastCharacterOverlap = 0.1f;
    for (const Ref<kit::Character>& character :
         characters ? FindAll<kit::Character>() : std::vector<Ref<kit::Character>>{}) {
      for (const Ref<Sprite>& part : character->GetAllInChildren<Sprite>()) {
        const Rect where = OnScreen(part, part->bounds());
        if (part->live() && part->layer() < Layer::Menu && OverlapArea(area, where) >= kLeastCharacterOverlap)
          obstacles.push_back({character, where});
      }
    }
    std::vector<const Node*> reported;
    for (const HintObstacle& obstacle : obstacles) {
      if (!area.Overlaps(obstacle.area) || PassesThePointer(obstacle) || (passing && passing(obstacle.what.get())) ||
          std::find(reported.begin(), reported.end(), obstacle.what.get()) != reported.end())
        continue;
      reported.push_back(obstacle.what.get());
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

/// Where each text's letters lie, in the frame's pixels. Where lines of a list are set close, the ring read round one
/// line runs into the next line's letters, which are words and not a busy background.
std::vector<Rect> WordsInPixels(const PixelMap& map, const std::vector<SeenText>& texts) {
  std::vector<Rect> words;
  for (const SeenText& seen : texts) {
    words.push_back({map.Pixel({seen.area.min.x, seen.area.max.y}), map.Pixel({seen.area.max.x, seen.area.min.y})});
  }
  return words;
}

/// How see-through it is drawn, with all that holds it.
float ShownOpacity(const Node& node) {
  float opacity = node.opacity();
  for (Ref<Object> holder = node.parent(); holder; holder = holder->parent()) opacity *= holder->opacity();
  return opacity;
}

/// Whether a label has grown fainter or clearer since the earlier glance: it is on its way in or out, as a number that
/// comes into the open sky, or a gem that swells and fades as it bursts.
bool IsFading(const Glance& earlier, const Label& label) {
  constexpr float kLeastFade = 0.01f;
  const auto before = earlier.opacities.find(&label);
  return before != earlier.opacities.end() && std::abs(before->second - ShownOpacity(label)) > kLeastFade;
}

/// Text with an outline, or on a card, is left alone, and so is text fading in or out. Elsewhere the background is
/// read in a ring just around the label's letters.
void FindLowContrast(const Pilot& pilot, const PixelMap& map, const Image& frame, const Glance& earlier,
                     std::vector<LookFault>& faults) {
  constexpr float kLettersThemselves = 1.2f, kClearOfLetters = 3;
  const std::vector<Rect> grounds = Grounds();
  const std::vector<SeenText> texts = pilot.Texts();
  const std::vector<Rect> words = WordsInPixels(map, texts);
  for (size_t index = 0; index < texts.size(); ++index) {
    const SeenText& seen = texts[index];
    if (seen.label->outlineWidth > 0 || IsFading(earlier, *seen.label)) continue;
    if (std::any_of(grounds.begin(), grounds.end(), [&](const Rect& ground) { return Within(seen.area, ground); }))
      continue;
    const float ink = Luminance(seen.label->colour);
    const Vec2 from = map.Pixel({seen.area.min.x, seen.area.max.y}) - Vec2{kClearOfLetters, kClearOfLetters};
    const Vec2 to = map.Pixel({seen.area.max.x, seen.area.min.y}) + Vec2{kClearOfLetters, kClearOfLetters};
    float darkest = 1, lightest = 0, worst = 21;
    const auto sample = [&](float x, float y) {
      const int column = static_cast<int>(x), row = static_cast<int>(y);
      if (column < 0 || row < 0 || column >= frame.width || row >= frame.height) return;
      for (size_t other = 0; other < words.size(); ++other) {
        if (other != index && words[other].Contains({x, y})) return;
      }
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

/// A count of nothing, as a counter or a badge writes it: "0", "x0", or a tally towards a goal, "0/12".
bool CountsNothing(const std::string& text) {
  const bool noneOfAGoal =
      text.starts_with("0/") && text.size() > 2 && text.find_first_not_of("0123456789", 2) == std::string::npos;
  return text == "0" || text == "x0" || text == "×0" || noneOfAGoal;
}

/// The pills that lie over the game, leaving out those of menus and pages over it, and trays that hold keys; and the
/// small badges, such as those that count what a key has left, that show a 0.
void FindCrowdedHud(std::vector<LookFault>& faults) {
  constexpr size_t kMostPills = 4;
  constexpr float kTallestPill = 2.5f;
  const auto overGame = [](const Ref<Panel>& panel) {
    return panel->enabled() && panel->layer() < Layer::Menu && panel->opacity() > 0;
  };
  std::vector<std::string> pills;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if ((panel->name() != "Pill" && panel->tag() != "Pill") || !overGame(panel) || panel->size.y > kTallestPill)
      continue;
    pills.push_back(panel->name() == "Pill" && panel->parent() ? panel->parent()->path() : panel->path());
    // A tally at nothing is noise, the score's included: a game that has just begun shows its gems alone.
    for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
      if (label->live() && CountsNothing(label->text))
        faults.push_back({"counts-zero", fmt::format("{} counts nothing, and shows it", label->path())});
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
      faults.push_back({"counts-zero", fmt::format("{} is a badge that counts nothing, and shows it", label->path())});
  }
}

/// Something drawn just now, where it shows on the stage.
struct Drawn {
  Ref<Renderer> renderer;
  Rect area;
  decltype(FrontKey({}, 0)) front;
};

constexpr float kLeastVisibleAlpha = 0.05f;

/// All that shows over the game, below the menus and pages, from back to front; or, `onPages`, all that shows on them.
std::vector<Drawn> DrawnThings(bool onPages = false) {
  std::vector<Drawn> drawn;
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    auto* renderer = dynamic_cast<Renderer*>(&component);
    if (!renderer || renderer->colour.a * appearance.tint.a < kLeastVisibleAlpha) return;
    if (onPages != (appearance.layer >= Layer::Menu) || appearance.layer <= Layer::Backdrop) return;
    if (renderer->HiddenByMask()) return;
    Rect world = renderer->bounds();
    if (appearance.clip) {
      if (!appearance.clip->Contains(world.centre())) return;
      // A picture seen through a window shows only inside it, however far its own rectangle reaches.
      world = Intersection(world, *appearance.clip);
    }
    const Rect area = OnScreen(renderer, world);
    if (!area.Overlaps(Screen())) return;
    drawn.push_back({renderer, area, FrontKey(appearance, renderer->position().z)});
  });
  std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.front < b.front; });
  return drawn;
}

/// Where the words, cards and keys lay a few frames before: what has moved since is on its way across the edge.
bool HasCrossed(const Glance& earlier, const Node* node, const Rect& now) {
  const auto before = earlier.places.find(node);
  return before != earlier.places.end() && IsCrossingTheEdge(before->second, now, Screen());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool CarriesANumber(const std::string& text) { return std::any_of(text.begin(), text.end(), IsDigit); }

/// A space of any width, or a line's end.
bool IsBlank(const std::string& character) {
  return character == " " || character == "\n" || character == "\u00A0" || character == "\u202F";
}

/// Where a label's letters lie on the stage, which may be much less than its box.
Rect InkArea(const SeenText& seen) {
  const Ref<Label>& label = seen.label;
  const int count = CharacterCount(seen.text);
  std::optional<Rect> ink;
  for (int i = 0; i < count; ++i) {
    const Rect local = label->CharacterBounds(i);
    // A space shows no ink: at the end of a line that breaks there, its box runs on past the last letter.
    if (AreaOf(local) <= 0 || IsBlank(Substring(seen.text, i, 1))) continue;
    const Vec2 a = OnStage(label, label->ToWorld({local.min, 0})), b = OnStage(label, label->ToWorld({local.max, 0}));
    const Rect part{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    ink = ink ? Joined(*ink, part) : part;
  }
  return ink.value_or(seen.area);
}

/// What a label is written on: a card, key or picture of its own object, or of one holding it, or beside it there,
/// such as a rock with its weight on it, drawn behind the words; what is drawn over them, as a field's caret, is not.
/// Empty for words that stand on the scene itself.
struct Carrier {
  Ref<Renderer> ground;
  Rect area;
  /// The object where it was found, whose other words are written on it too.
  Ref<Object> holder;
};

Carrier CarrierOf(const SeenText& seen, const std::vector<Drawn>& drawn) {
  constexpr int kHoldersLookedAt = 2;
  constexpr float kPlainEnough = 0.85f;
  const Vec2 middle = seen.area.centre();
  const auto words =
      std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& thing) { return thing.renderer == seen.label; });
  Ref<Object> holder = seen.label->object();
  for (int level = 0; holder && level <= kHoldersLookedAt; ++level, holder = holder->parent()) {
    Carrier best;
    for (const Drawn& thing : drawn) {
      const Ref<Object> owner = thing.renderer->object();
      if (owner != holder && owner->parent() != holder) continue;
      if (thing.renderer.As<Label>() || !thing.area.Contains(middle) || !IsCardSized(thing.area)) continue;
      if (words != drawn.end() && words->front < thing.front) continue;
      // A see-through card, or a glow, is no ground to write on.
      if (thing.renderer->colour.a * thing.renderer->opacity() < kPlainEnough) continue;
      if (!best.ground || AreaOf(thing.area) < AreaOf(best.area)) best = {thing.renderer, thing.area, holder};
    }
    if (best.ground) return best;
  }
  return {};
}

/// A card that sways or bobs where it hangs, as one on a vine does, and reaches the screen's edge: at the far end of
/// its sway the edge cuts more of it than now, so it is judged against the edge itself.
bool CutBySway(const Carrier& carrier, const Rect& screen) {
  return kit::MovesInPlace(*carrier.ground) && carrier.area.Overlaps(screen) && !Within(carrier.area, screen);
}

/// A strip far longer than it is high, such as a ruler laid along the ground, runs on past the screen as the ground
/// does: the edge that cuts it across its length cuts no card.
bool IsAStripCutAcross(const Rect& area, const Rect& inside) {
  constexpr float kStripAspect = 8;
  const Vec2 size = area.size();
  const bool wide = size.x >= kStripAspect * size.y, tall = size.y >= kStripAspect * size.x;
  const bool acrossX = area.min.x < inside.min.x || area.max.x > inside.max.x;
  const bool acrossY = area.min.y < inside.min.y || area.max.y > inside.max.y;
  return (wide && acrossX && !acrossY) || (tall && acrossY && !acrossX);
}

/// Whether the panel that holds `card` takes every tap over the game at `point`, as a page of the game's own opened
/// over it does, so that the game waits under it.
bool TakesTheTapsOverTheGame(const Ref<Renderer>& card, Vec2 point) {
  constexpr float kMostOfTheScreen = 0.5f;
  const Ref<Collider> front = Pick(point);
  const Ref<Object> panel = card->object()->parent();
  if (!front || !panel || front->object() != panel) return false;
  return AreaOf(OnScreen(front, front->bounds())) >= kMostOfTheScreen * AreaOf(Screen());
}

/// Words of the game that a question laid over it hides for the most part, as a card with its keys pops up over a yard
/// while the yard waits for the answer: a child reads the card, not what lies behind it. The card lies in the bar's
/// layer, or in the game's on a page that takes the taps over it; the keys lie on the card, or on it from the panel
/// that holds both, as a keypad beside a word problem. A card without keys, such as a notice, leaves the game going
/// on under it, and a box of advice is judged as a hint that covers.
bool IsUnderAQuestionOverTheGame(const SeenText& seen, const std::vector<Drawn>& drawn) {
  constexpr float kPlainEnough = 0.85f, kMostlyHidden = 0.5f;
  if (seen.label->layer() >= Layer::Hud) return false;
  const Rect ink = InkArea(seen);
  return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& thing) {
    const Ref<Renderer>& card = thing.renderer;
    if (!card.As<Panel>() || card->colour.a * card->opacity() < kPlainEnough) return false;
    if (card->layer() < Layer::Hud && !TakesTheTapsOverTheGame(card, ink.centre())) return false;
    if (seen.label->IsInside(card->object()) || card->IsInside(seen.label->object())) return false;
    if (card->GetInParents<GennericTutorial>() || card->GetInParents<KeepsClear>()) return false;
    if (OverlapArea(ink, thing.area) < kMostlyHidden * AreaOf(ink)) return false;
    const Ref<Object> panel = card->object()->parent();
    const std::vector<Ref<GenericMenus>> keys = (panel ? panel : card->object())->GetAllInChildren<GenericMenus>();
    return std::any_of(keys.begin(), keys.end(), [&](const Ref<GenericMenus>& key) {
      return key->active() && thing.area.Contains(OnStage(key, key->position()));
    });
  });
}

/// Words that fill the card or key they are written on from edge to edge, leaving it no margin.
void FindFilledCards(const std::vector<SeenText>& texts, const std::vector<Drawn>& drawn,
                     std::vector<LookFault>& faults) {
  // The words on a key or a card keep this much of it, in ems, on either side.
  constexpr float kLeastMargin = 0.25f;
  for (const SeenText& seen : texts) {
    if (seen.label->layer() >= Layer::Menu) continue;
    const Carrier carrier = CarrierOf(seen, drawn);
    if (!carrier.ground.As<Panel>()) continue;
    const float margin = kLeastMargin * EmOnStage(seen.label);
    const Rect ink = InkArea(seen);
    if (ink.min.x < carrier.area.min.x + margin || ink.max.x > carrier.area.max.x - margin) {
      faults.push_back({"cut-off", fmt::format("\"{}\" fills what it is written on edge to edge ({})",
                                               Replace(Substring(seen.text, 0, 30), "\n", " "), seen.label->path())});
    }
  }
}

/// Words, cards that hold words, and keys that the screen's edge or their own box cuts.
void FindCutOff(const std::vector<SeenText>& texts, const std::vector<Drawn>& drawn, const Glance& earlier,
                std::vector<LookFault>& faults) {
  const Rect screen = Screen(), inside = Shrunk(screen, -kSliver);
  const auto cutByEdge = [&](const Rect& area) { return !Within(area, inside); };
  std::vector<const Renderer*> reported;
  for (const SeenText& seen : texts) {
    if (seen.label->layer() >= Layer::Menu) continue;
    const Carrier carrier = CarrierOf(seen, drawn);
    if (!carrier.ground) continue;
    const std::string quoted = Replace(Substring(seen.text, 0, 30), "\n", " ");
    const bool swayedOut = CutBySway(carrier, screen);
    if ((swayedOut || (cutByEdge(carrier.area) && !IsAStripCutAcross(carrier.area, inside) &&
                       !HasCrossed(earlier, carrier.ground.get(), carrier.area))) &&
        std::find(reported.begin(), reported.end(), carrier.ground.get()) == reported.end()) {
      reported.push_back(carrier.ground.get());
      faults.push_back({"cut-off", fmt::format("the screen's edge cuts what \"{}\" is written on ({})", quoted,
                                               carrier.ground->path())});
    }
  }
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (!collider->enabled() || !AnswersAFinger(*collider) || collider->layer() >= Layer::Menu) continue;
    // A key, or one fixed to the screen; a piece of a world that scrolls comes into sight later, and a card with words
    // is judged by what they are written on.
    const bool key = collider->Get<GenericMenus>() || collider->layer() >= Layer::Hud;
    if (!key) continue;
    // What shows of it, which may be less than where it takes a finger.
    std::optional<Rect> area;
    for (const Ref<Renderer>& look : collider->object()->GetAllInChildren<Renderer>()) {
      if (!look->live()) continue;
      const Rect part = OnScreen(look, look->bounds());
      area = area ? Joined(*area, part) : part;
    }
    if (!area || !IsCardSized(*area) || !area->Overlaps(screen) || !cutByEdge(*area)) continue;
    const Rect reach = OnScreen(collider, collider->bounds());
    const Rect shown{{std::max(reach.min.x, screen.min.x), std::max(reach.min.y, screen.min.y)},
                     {std::min(reach.max.x, screen.max.x), std::min(reach.max.y, screen.max.y)}};
    const Ref<Collider> front = Pick(shown.centre());
    if (!front || !(front == collider || front->IsInside(collider->object()))) continue;
    if (HasCrossed(earlier, collider.get(), reach)) continue;
    faults.push_back({"cut-off", fmt::format("the screen's edge cuts {}", collider->path())});
  }
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Quote(const SeenText& seen) { return Replace(Substring(seen.text, 0, 30), "\n", " "); }

/// Words over what carries another number (a card, a key, a rock with its weight), or over a character; and two
/// such pictures over each other. Words over words are found with the other faults of text.
/// `characters`: words over a character count too.
/// The outline of what a renderer draws, on the stage, turned as it is turned.
std::vector<Vec2> OutlineOnStage(const Ref<Renderer>& look) {
  std::vector<Vec2> outline;
  const float depth = look->position().z;
  for (const Vec2 corner : CornersOf(look->localBounds())) {
    const Vec3 world = look->ToWorld({corner, 0});
    outline.push_back(OnStage(look, {world.xy(), depth}));
  }
  return outline;
}

float AreaInside(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Turn(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

/// The area that two convex outlines share: the first cut down, edge by edge, to what lies inside the second.
float SharedArea(std::vector<Vec2> kept, const std::vector<Vec2>& cutter) {
  const float side = AreaInside(cutter) < 0 ? -1 : 1;
  for (size_t i = 0; i < cutter.size() && !kept.empty(); ++i) {
    const Vec2 a = cutter[i], b = cutter[(i + 1) % cutter.size()];
    const auto inside = [&](Vec2 p) { return side * Turn(b - a, p - a) >= 0; };
    std::vector<Vec2> next;
    for (size_t j = 0; j < kept.size(); ++j) {
      const Vec2 p = kept[j], q = kept[(j + 1) % kept.size()];
      if (inside(p)) next.push_back(p);
      if (inside(p) != inside(q)) {
        const float t = Turn(b - a, p - a) / (Turn(b - a, p - a) - Turn(b - a, q - a));
        next.push_back(p + (q - p) * t);
      }
    }
    kept = std::move(next);
  }
  return kept.size() < 3 ? 0 : std::abs(AreaInside(kept));
}

/// Whether something has moved on the screen between two glances: less than this, in units, is a thing at rest.
bool HasMoved(const Rect& before, const Rect& after) {
  constexpr float kLeastMove = 0.02f;
  return Length(Vec3(after.min - before.min, 0)) > kLeastMove || Length(Vec3(after.max - before.max, 0)) > kLeastMove;
}

void FindOverlaps(const std::vector<SeenText>& texts, const std::vector<Drawn>& drawn, std::vector<LookFault>& faults) {
  // Less than this share of the smaller of the two is two edges touching.
  constexpr float kLeastShare = 0.12f;
  struct Written {
    const SeenText* seen;
    Carrier carrier;
  };
  std::vector<Written> written;
  for (const SeenText& seen : texts) {
    if (seen.label->layer() < Layer::Menu && seen.label->layer() > Layer::Backdrop)
      written.push_back({&seen, CarrierOf(seen, drawn)});
  }
  const auto related = [](const Ref<Node>& a, const Ref<Node>& b) { return a->IsInside(b) || b->IsInside(a); };
  // The bar lays out its own pills and what floats beside them, such as the change in score.
  const Ref<TopBar> bar = FindFirst<TopBar>();
  const auto bars = [&](const Ref<Node>& a, const Ref<Node>& b) { return bar && a->IsInside(bar) && b->IsInside(bar); };
  std::vector<std::pair<const Renderer*, const Renderer*>> reported;
  for (const Written& words : written) {
    for (const Written& other : written) {
      if (&words == &other || !other.carrier.ground || !CarriesANumber(other.seen->text)) continue;
      const Ref<Renderer> ground = other.carrier.ground;
      if (words.carrier.ground == ground || related(words.seen->label, ground) || bars(words.seen->label, ground))
        continue;
      if (words.seen->label->IsInside(other.carrier.holder)) continue;
      if (IsCarried(words.seen->label) || IsCarried(other.seen->label)) continue;
      // A badge is meant to ride on the corner of a tab or a key.
      const auto badge = [](const Carrier& carrier) {
        return carrier.ground && std::max(carrier.area.size().x, carrier.area.size().y) < kWidestBadge;
      };
      if (badge(other.carrier) || badge(words.carrier)) continue;
      // Cards laid on a larger card, or words laid on one, are its parts.
      if (words.carrier.ground && Within(words.carrier.area, other.carrier.area)) continue;
      if (words.carrier.ground && Within(other.carrier.area, words.carrier.area)) continue;
      const Rect mine = words.carrier.ground ? words.carrier.area : InkArea(*words.seen);
      float share = OverlapArea(mine, other.carrier.area) / std::min(AreaOf(mine), AreaOf(other.carrier.area));
      // Plates turned as they lean on one another, each with its number kept upright, touch only at their edges
      // though their upright bounds overlap: what they share is judged by their outlines as turned.
      if (words.carrier.ground && share > 0) {
        const std::vector<Vec2> one = OutlineOnStage(words.carrier.ground), two = OutlineOnStage(ground);
        const float areas = std::min(std::abs(AreaInside(one)), std::abs(AreaInside(two)));
        if (areas > 0) share = std::min(share, SharedArea(one, two) / areas);
      }
      // Two labels of numbers that touch read as one pile: which belongs to what is anybody's guess.
      // Cells of a grid or a row touch by design, edge to edge.
      const Rect& theirs = other.carrier.area;
      const auto near = [](float a, float b) { return std::abs(a - b) < kSliver; };
      const bool inLine = (near(mine.min.y, theirs.min.y) && near(mine.max.y, theirs.max.y)) ||
                          (near(mine.min.x, theirs.min.x) && near(mine.max.x, theirs.max.x));
      // A corner touching a corner is no pile; one label on top of another, or beside it, is.
      const auto spanShare = [](float aMin, float aMax, float bMin, float bMax) {
        return (std::min(aMax, bMax) - std::max(aMin, bMin)) / std::min(aMax - aMin, bMax - bMin);
      };
      constexpr float kSideBySide = 0.3f;
      const bool alongside = spanShare(mine.min.x, mine.max.x, theirs.min.x, theirs.max.x) > kSideBySide ||
                             spanShare(mine.min.y, mine.max.y, theirs.min.y, theirs.max.y) > kSideBySide;
      const bool piled = words.carrier.ground.As<Panel>() && ground.As<Panel>() && CarriesANumber(words.seen->text) &&
                         !inLine && alongside && Shrunk(mine, -kSliver / 2).Overlaps(Shrunk(theirs, -kSliver / 2));
      if (share < kLeastShare && !piled) continue;
      const Renderer* pair[] = {words.carrier.ground ? words.carrier.ground.get() : words.seen->label.get(),
                                ground.get()};
      if (std::find(reported.begin(), reported.end(), std::pair(pair[1], pair[0])) != reported.end()) continue;
      reported.emplace_back(pair[0], pair[1]);
      faults.push_back({"overlap", fmt::format("\"{}\" lies over what carries \"{}\" ({})", Quote(*words.seen),
                                               Quote(*other.seen), ground->path())});
    }
  }
}

/// Words at rest over a character. Words on their way since the earlier glance, as the number on a fruit thrown up
/// past Yunna, pass in front of whom they cross.
void FindWordsOverCharacters(const Pilot& pilot, const Glance& earlier, std::vector<LookFault>& faults) {
  // Less than this share of the words' ink is an edge touching.
  constexpr float kLeastShare = 0.12f;
  const InkPlaces now = InkOfTexts(pilot);
  std::vector<SeenText> texts = pilot.Texts();
  std::erase_if(texts, [&](const SeenText& seen) {
    const auto before = earlier.ink.find(seen.label.get());
    return IsBehindAPage(seen) || seen.label->layer() >= Layer::Hud || seen.label->layer() <= Layer::Backdrop ||
           (before != earlier.ink.end() && HasMoved(before->second, now.at(seen.label.get())));
  });
  for (const Ref<kit::Character>& character : FindAll<kit::Character>()) {
    for (const SeenText& words : texts) {
      if (words.label->IsInside(character)) continue;
      const Rect ink = InkArea(words);
      for (const Ref<Sprite>& part : character->GetAllInChildren<Sprite>()) {
        if (!part->live() || OverlapArea(ink, OnScreen(part, part->bounds())) < kLeastShare * AreaOf(ink)) continue;
        faults.push_back({"overlap", fmt::format("\"{}\" lies over {}", Quote(words), character->path())});
        break;
      }
    }
  }
}

/// A tutorial's hand at rest over words, such as those on the key it points at, or over much of a key or a piece,
/// which it should touch from outside. `passing`: a piece on its way under it, as a drifting floe, which moves on.
void FindHandsOverWords(const std::vector<SeenText>& texts, std::vector<LookFault>& faults,
                        const std::function<bool(const Node*)>& passing = {}) {
  // Less than this share of the words' ink under the palm is the edge of a letter by the fingertip's side; less than
  // the other of a key is its edge, or a corner of the square that a round piece takes a finger in.
  constexpr float kLeastShareOfWords = 0.15f, kLeastShareOfKey = 0.3f;
  for (const Ref<GennericTutorial>& tutorial : FindAll<GennericTutorial>()) {
    for (const auto& [hand, palm] : RestingHands(tutorial)) {
      // A hand that pushes a stick's knob lies on the stick's pad, between its arrows, as a child's thumb does.
      const Ref<Node> knob = StickPushedBy(hand);
      for (const SeenText& seen : texts) {
        if (seen.label->IsInside(tutorial) || seen.label->layer() >= Layer::Menu) continue;
        const Rect ink = InkArea(seen);
        if (OverlapArea(ink, palm) <= kLeastShareOfWords * AreaOf(ink)) continue;
        faults.push_back({"hint-covers", fmt::format("the hand {} covers \"{}\"", hand->path(), Quote(seen))});
      }
      for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (!collider->enabled() || !collider->pickable || !AnswersAFinger(*collider) ||
            collider->layer() >= Layer::Menu || collider->IsInside(tutorial) ||
            (knob && knob->IsInside(collider->object())) || (passing && passing(collider.get())))
          continue;
        // What shows of it where it takes a finger: a point on a grid is its dot, not the square about it.
        const Rect reach = OnScreen(collider, collider->bounds());
        std::optional<Rect> shown;
        for (const Ref<Renderer>& look : collider->object()->GetAllInChildren<Renderer>()) {
          if (!look->live() || look->colour.a * look->opacity() < kLeastVisibleAlpha) continue;
          const Rect part = OnScreen(look, look->bounds());
          if (part.Overlaps(reach)) shown = Intersection(shown ? Joined(*shown, part) : part, reach);
        }
        if (!shown || !IsCardSized(*shown) ||
            OverlapArea(*shown, palm) <= kLeastShareOfKey * std::min(AreaOf(*shown), AreaOf(palm)))
          continue;
        faults.push_back({"hint-covers", fmt::format("the hand {} covers {}", hand->path(), collider->path())});
      }
    }
  }
}

/// The pills over the game: the dark strips of score, clock and counters.
std::vector<Ref<Panel>> Pills() {
  constexpr float kTallestPill = 2.5f;
  std::vector<Ref<Panel>> pills;
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if ((panel->name() == "Pill" || panel->tag() == "Pill") && panel->enabled() && panel->layer() < Layer::Menu &&
        panel->opacity() > 0 && panel->size.y <= kTallestPill)
      pills.push_back(panel);
  }
  return pills;
}

/// A pill's own things: the strip, its words and icons, or the key it is the face of.
Ref<Object> PillHolder(const Ref<Panel>& pill) {
  if (const Ref<GenericMenus> key = pill->GetInParents<GenericMenus>()) return key->object();
  // The top bar holds several pills, each with its own things.
  const bool named = pill->name() == "Pill" && pill->parent() && !pill->parent()->Get<TopBar>();
  return named ? pill->parent() : pill->object();
}

bool IsTheBarsChangeInScore(const Renderer& renderer) {
  const Ref<Object> parent = renderer.object()->parent();
  return renderer.object()->name() == "Increment" && parent && parent->Get<TopBar>();
}

/// Anything of the game's, or another key or pill, drawn over a pill; and a character or a card under one, which the
/// bar cuts.
void FindCoveredBars(const std::vector<Drawn>& drawn, std::vector<LookFault>& faults) {
  // Less than this, in square units, is an edge touching it.
  constexpr float kLeastOverlap = 0.1f;
  for (const Ref<Panel>& pill : Pills()) {
    const Ref<Object> holder = PillHolder(pill);
    const Rect strip = OnScreen(pill, pill->bounds());
    const auto own =
        std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& thing) { return thing.renderer == pill; });
    if (own == drawn.end()) continue;
    std::vector<Ref<Object>> reported;
    for (auto thing = drawn.begin(); thing != drawn.end(); ++thing) {
      const Ref<Renderer>& renderer = thing->renderer;
      if (renderer->IsInside(holder) || holder->IsInside(renderer->object())) continue;
      // A box of advice over a pill is for the look at boxes.
      if (renderer->GetInParents<KeepsClear>() || renderer->GetInParents<GennericTutorial>()) continue;
      // The change in score that the bar pops up on its score pill's corner swells and fades within a second, over
      // the pill's end and its neighbour's rim, as a burst does.
      if (IsTheBarsChangeInScore(*renderer)) continue;
      if (OverlapArea(thing->area, strip) < kLeastOverlap) continue;
      // What the bar lays on a pill, such as the gems beside the score, is its content.
      if (renderer->layer() >= Layer::Hud && Within(thing->area, Shrunk(strip, -kSliver))) continue;
      const Ref<kit::Character> character = renderer->GetInParents<kit::Character>();
      const bool inFront = thing > own;
      const Ref<Collider> collider = renderer->GetInParents<Collider>();
      // A piece whose collider is off cannot be touched yet, such as a rock still falling in behind the bar.
      const bool gamePiece = character || (collider && collider->enabled() && AnswersAFinger(*collider));
      // On the bar itself, a key or another pill that runs into a pill crowds it, whichever is drawn first.
      if (!inFront && !gamePiece && renderer->layer() < Layer::Hud) continue;
      const Ref<GenericMenus> key = renderer->GetInParents<GenericMenus>();
      const Ref<Object> what = character ? character->object() : key ? key->object() : renderer->object();
      if (std::any_of(reported.begin(), reported.end(),
                      [&](const Ref<Object>& earlier) { return what->IsInside(earlier); }))
        continue;
      reported.push_back(what);
      faults.push_back({"bar-covered", fmt::format("{} lies {} the pill {}", what->path(), inFront ? "over" : "under",
                                                   holder->path())});
    }
  }
}

/// Where a collider's own shape lies within a rectangle of the stage, sampled on a grid: a square unit for each point
/// that a finger there would touch it at.
struct ShapeSample {
  Rect area;
  std::vector<bool> touched;
  float cell = 0;  ///< square units a point stands for
};

ShapeSample SampleShape(const Ref<Collider>& collider, const Rect& area) {
  constexpr int kSteps = 16;
  ShapeSample sample{area, {}, AreaOf(area) / (kSteps * kSteps)};
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j)
      sample.touched.push_back(Touches(collider, PointIn(area, Vec2{i + 0.5f, j + 0.5f} / static_cast<float>(kSteps))));
  }
  return sample;
}

float ShapeArea(const ShapeSample& sample) {
  return static_cast<float>(std::count(sample.touched.begin(), sample.touched.end(), true)) * sample.cell;
}

/// Two pieces that a finger uses (a card, a cover, a tile, a shape to shoot), or a piece and a key, over each other,
/// whichever is drawn in front: where they meet, one of the two cannot be reached, and the one behind is half hidden.
/// Each is judged by its own shape where it shows, so that the slices of a pie, or the hands of a clock, which only
/// meet at a point, are no pile. A key laid on a board that takes taps is the board's part, and a card laid square on
/// another is a pile. One of them on its way past the other, as lobsters swim past each other, is no pile either.
void FindPiecesOverPieces(const std::vector<Drawn>& drawn, const Glance& earlier, std::vector<LookFault>& faults) {
  // Less than this share of the smaller of the two is two edges touching.
  constexpr float kLeastShare = 0.12f, kLeastSolidAlpha = 0.5f;
  struct Reachable {
    Ref<Collider> collider;
    Rect shown;
    bool key;
  };
  std::vector<Reachable> reachable;
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (!collider->enabled() || !collider->pickable || !AnswersAFinger(*collider) || collider->layer() >= Layer::Menu)
      continue;
    if (collider->GetInParents<GennericTutorial>() || collider->GetInParents<KeepsClear>()) continue;
    // What shows of it, as it is drawn: a row of a list scrolled out of its window shows nothing there, and a faint
    // shadow or glow about it is not the piece itself.
    std::optional<Rect> shown;
    for (const Drawn& thing : drawn) {
      if (!thing.renderer->IsInside(collider->object()) ||
          thing.renderer->colour.a * thing.renderer->opacity() < kLeastSolidAlpha)
        continue;
      shown = shown ? Joined(*shown, thing.area) : thing.area;
    }
    // Where it shows and takes a finger: a tree whose crown is tapped is not reached at its trunk.
    if (!shown || !shown->Overlaps(OnScreen(collider, collider->bounds()))) continue;
    shown = Intersection(*shown, OnScreen(collider, collider->bounds()));
    if (!IsCardSized(*shown) || !shown->Overlaps(Screen())) continue;
    const auto before = earlier.places.find(collider.get());
    if (before != earlier.places.end() && HasMoved(before->second, OnScreen(collider, collider->bounds()))) continue;
    reachable.push_back({collider, *shown, static_cast<bool>(collider->Get<GenericMenus>())});
  }
  for (auto one = reachable.begin(); one != reachable.end(); ++one) {
    for (auto other = std::next(one); other != reachable.end(); ++other) {
      const Ref<Object> a = one->collider->object(), b = other->collider->object();
      if (a->IsInside(b) || b->IsInside(a) || !one->shown.Overlaps(other->shown)) continue;
      if (Within(one->shown, other->shown) || Within(other->shown, one->shown)) continue;
      const Rect meeting = Intersection(one->shown, other->shown);
      const ShapeSample first = SampleShape(one->collider, meeting), second = SampleShape(other->collider, meeting);
      int both = 0;
      for (size_t i = 0; i < first.touched.size(); ++i) both += first.touched[i] && second.touched[i] ? 1 : 0;
      const float smaller = std::min(ShapeArea(SampleShape(one->collider, one->shown)),
                                     ShapeArea(SampleShape(other->collider, other->shown)));
      if (smaller <= 0 || static_cast<float>(both) * first.cell < kLeastShare * smaller) continue;
      const auto name = [](const Reachable& thing) { return (thing.key ? "the key " : "") + thing.collider->path(); };
      // A piece is named before a key.
      const bool keyFirst = one->key && !other->key;
      faults.push_back({"overlap", fmt::format("{} and {} lie over each other", name(keyFirst ? *other : *one),
                                               name(keyFirst ? *one : *other))});
    }
  }
}

/// "Level: 0", "Rank 0", "Potions: 0": a counter at nothing that says so, where it should show nothing.
bool IsACountOfNothing(std::string text) {
  text = Trim(text);
  if (text.size() < 3 || text.back() != '0') return false;
  std::string name = Trim(text.substr(0, text.size() - 1));
  if (name.empty() || name.size() > 24) return false;
  if (name.back() == ':') name.pop_back();
  const bool hasLetter =
      std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
  const bool sum = name.find_first_of("=+?×÷/<>0123456789,.") != std::string::npos;
  return hasLetter && !sum && text[text.size() - 2] != '0' && std::count(name.begin(), name.end(), ' ') < 3;
}

void FindCountsOfNothing(const std::vector<SeenText>& texts, std::vector<LookFault>& faults) {
  for (const SeenText& seen : texts) {
    if (IsACountOfNothing(seen.text))
      faults.push_back(
          {"counts-zero", fmt::format("\"{}\" counts nothing, and shows it ({})", Quote(seen), seen.label->path())});
  }
}

/// A "0" that a label of its own writes beside its word, as a row of details does ("Rank" and then "0"): the word is
/// the nearest text that ends just before it on its line. The "0" of a keypad is a key, and a "0" in a box of its own
/// (a carried digit, a cell) is a value, not a count.
/// A unit of measure, which is written after its number: a figure after it, as on a display that reads "4 l 500 ml",
/// is no count of it.
bool IsAUnit(const std::string& word) {
  constexpr std::string_view kUnits[] = {"mm", "cm", "m", "km", "g", "kg", "ml", "l"};
  return std::any_of(std::begin(kUnits), std::end(kUnits),
                     [&](std::string_view unit) { return Trim(word) == UnitSymbol(unit); });
}

void FindCountsOfNothingBesideTheirWord(const std::vector<SeenText>& texts, std::vector<LookFault>& faults) {
  constexpr float kWidestGapInHeights = 3, kWidestOwnBox = 3;
  for (const SeenText& count : texts) {
    const Ref<Collider> under = count.label->GetInParents<Collider>();
    const bool aKey =
        count.label->GetInParents<GenericMenus>() || (under && under->enabled() && AnswersAFinger(*under));
    // The box is the object that holds the label, or a panel beside it there.
    bool inItsOwnBox = false;
    if (const Ref<Object> holder = count.label->parent()) {
      std::vector<Ref<Panel>> boxes;
      if (const Ref<Panel> own = holder->Get<Panel>()) boxes.push_back(own);
      for (int i = 0; i < holder->childCount(); ++i) {
        if (const Ref<Panel> beside = holder->Child(i)->Get<Panel>()) boxes.push_back(beside);
      }
      inItsOwnBox = std::any_of(boxes.begin(), boxes.end(), [&](const Ref<Panel>& box) {
        const Rect area = OnScreen(box, box->bounds());
        return area.size().x < kWidestOwnBox && area.Contains(count.area.centre());
      });
    }
    if (!CountsNothing(Trim(count.text)) || aKey || inItsOwnBox) continue;
    const float height = count.area.size().y;
    const SeenText* word = nullptr;
    float nearest = kWidestGapInHeights * height;
    for (const SeenText& other : texts) {
      const bool onItsLine = std::abs(other.area.centre().y - count.area.centre().y) < height / 2;
      const float gap = count.area.min.x - other.area.max.x;
      if (&other == &count || !onItsLine || other.area.centre().x >= count.area.min.x || gap >= nearest) continue;
      nearest = gap;
      word = &other;
    }
    if (word && !IsAUnit(word->text) && IsACountOfNothing(word->text + " 0"))
      faults.push_back({"counts-zero",
                        fmt::format("\"{} 0\" counts nothing, and shows it ({})", Quote(*word), count.label->path())});
  }
}

/// Mid-play, something to do: a key, card or piece that shows and that a finger can reach, or the question.
void FindNothingToDo(const std::vector<SeenText>& texts, std::vector<LookFault>& faults) {
  const Ref<GenericSettings> game = GenericSettings::Current();
  if (!game || !game->playing()) return;
  const Ref<TopBar> bar = FindFirst<TopBar>();
  const auto aside = [&](const Ref<Node>& node) {
    return (bar && node->IsInside(bar)) || node->GetInParents<GennericTutorial>() || node->GetInParents<KeepsClear>();
  };
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (!collider->enabled() || !AnswersAFinger(*collider) || collider->layer() >= Layer::Menu || aside(collider))
      continue;
    const Rect area = OnScreen(collider, collider->bounds());
    if (!area.Overlaps(Screen())) continue;
    const std::vector<Ref<Renderer>> looks = collider->object()->GetAllInChildren<Renderer>();
    if (std::none_of(looks.begin(), looks.end(), [](const Ref<Renderer>& look) { return look->live(); })) continue;
    const Ref<Collider> front = Pick(area.centre());
    if (front && (front == collider || front->IsInside(collider->object()) || collider->IsInside(front->object())))
      return;
  }
  for (const SeenText& seen : texts) {
    if (seen.label->layer() >= Layer::Menu || aside(seen.label)) continue;
    if (Contains(Lowered(seen.label->path()), "question") || Trim(seen.text).ends_with("?")) return;
  }
  faults.push_back({"nothing-to-do", "mid-play, nothing shows that a finger can use, and no question"});
}

/// On a help page, a part of its picture that reaches past the page's paper, or lies over the page's heading, its
/// words or its keys: the picture keeps to the room above the words.
void FindHelpPictureFaults(const std::vector<SeenText>& texts, std::vector<LookFault>& faults) {
  // Less than this, in square units, is an edge touching.
  constexpr float kLeastOverlap = 0.05f;
  for (const char* pageName : {"GameplayHelp", "TheoryHelp"}) {
    const Ref<Object> page = Find(pageName);
    Ref<Object> picture;
    for (int i = 0; page && i < page->childCount() && !picture; ++i) picture = page->Child(i)->FindChild("Picture");
    const Ref<Panel> paper = picture ? picture->parent()->Get<Panel>() : Ref<Panel>();
    if (!paper) continue;
    const Rect onPaper = Shrunk(OnScreen(paper, paper->bounds()), kSliver);
    std::vector<std::pair<Ref<Node>, Rect>> own;
    for (const SeenText& seen : texts) {
      if (seen.label->IsInside(paper->object()) && !seen.label->IsInside(picture))
        own.emplace_back(seen.label, InkArea(seen));
    }
    for (const Ref<Collider>& key : paper->object()->GetAllInChildren<Collider>()) {
      if (key->enabled() && !key->IsInside(picture)) own.emplace_back(key, OnScreen(key, key->bounds()));
    }
    for (const Drawn& drawn : DrawnThings(/*onPages=*/true)) {
      const Ref<Renderer>& part = drawn.renderer;
      if (!part->IsInside(picture) || part->opacity() < kLeastVisibleAlpha) continue;
      const Ref<Label> words = part.As<Label>();
      Rect area = drawn.area;
      // Words are judged by their letters, as far as a window they are seen through shows them.
      if (words) area = Intersection(InkArea({words, words->plainText(), area}), area);
      if (!Within(area, onPaper)) {
        faults.push_back({"cut-off", fmt::format("{} of the help picture reaches past its page", part->path())});
        continue;
      }
      for (const auto& [thing, where] : own) {
        if (OverlapArea(area, where) < kLeastOverlap) continue;
        faults.push_back({"overlap", fmt::format("{} of the help picture lies over {}", part->path(), thing->path())});
        break;
      }
    }
  }
}

/// Where a list that the child has opened hangs over the form, until a choice closes it, as a page does, and where
/// the note that a tap on a closed key brings up lies, until the next tap: what lies under it, wholly or in part, is
/// hidden, and its own words lie over nothing but it.
std::vector<std::pair<Ref<Object>, Rect>> OpenLists() {
  std::vector<std::pair<Ref<Object>, Rect>> lists;
  for (const Ref<GenericDropdown>& dropdown : FindAll<GenericDropdown>()) {
    const Ref<Panel> list = dropdown->isOpen() ? dropdown->panel->Get<Panel>() : Ref<Panel>();
    if (list) lists.emplace_back(dropdown->panel, OnScreen(list, list->bounds()));
  }
  const Ref<Object> note = Find(kTapToolTipName);
  if (const Ref<Panel> box = note ? note->Get<Panel>() : Ref<Panel>(); box && box->live())
    lists.emplace_back(note, OnScreen(box, box->bounds()));
  return lists;
}

bool IsUnderAnOpenList(const SeenText& seen, const std::vector<std::pair<Ref<Object>, Rect>>& lists) {
  return std::any_of(lists.begin(), lists.end(), [&](const auto& list) {
    return !seen.label->IsInside(list.first) && list.second.Overlaps(seen.area);
  });
}

bool IsOnAnOpenList(const SeenText& seen, const std::vector<std::pair<Ref<Object>, Rect>>& lists) {
  return std::any_of(lists.begin(), lists.end(), [&](const auto& list) { return seen.label->IsInside(list.first); });
}

/// Whether `what` has moved between the two glances: it is passing by, as a seed thrown up past a box of advice.
bool Passing(const Glance& earlier, const Glance& now, const Node* what) {
  const auto before = earlier.places.find(what), after = now.places.find(what);
  return before != earlier.places.end() && after != now.places.end() && HasMoved(before->second, after->second);
}

}  // namespace

std::vector<LookFault> PlayFaults(const Pilot& pilot, const Glance& earlier) {
  std::vector<LookFault> faults;
  // The bar's menu of help, dropped down, lies over the game as a page does: the game is judged once it is put away.
  if (Find("TopBar/dropdown")) return faults;
  const Glance now = TakeGlance(pilot);
  const auto passing = [&](const Node* what) { return Passing(earlier, now, what); };
  FindCoveringHints(faults, /*characters=*/false, passing);
  std::vector<SeenText> texts = pilot.Texts();
  std::erase_if(texts, IsBehindAPage);
  FindHandsOverWords(texts, faults, passing);
  // Words on their way, as a score that rises from where it was won, a card that turns over or a gem that fades as it
  // bursts, pass by what they cross; words that have come to rest are judged, unless a list opened over them hides
  // them.
  const std::vector<std::pair<Ref<Object>, Rect>> lists = OpenLists();
  std::erase_if(texts, [&](const SeenText& seen) {
    if (IsUnderAnOpenList(seen, lists) || IsFading(earlier, *seen.label)) return true;
    const auto before = earlier.ink.find(seen.label.get());
    return before == earlier.ink.end() || HasMoved(before->second, now.ink.at(seen.label.get()));
  });
  const std::vector<Drawn> drawn = DrawnThings();
  std::erase_if(texts, [&](const SeenText& seen) { return IsUnderAQuestionOverTheGame(seen, drawn); });
  std::vector<SeenText> piled = texts;
  std::erase_if(piled, [&](const SeenText& seen) { return IsOnAnOpenList(seen, lists); });
  for (TextFault& fault : OverlappingTexts(piled)) faults.push_back({"overlap", std::move(fault.what)});
  FindFilledCards(texts, drawn, faults);
  FindOverlaps(piled, drawn, faults);
  return faults;
}

std::vector<std::string> PlayFaultsNow(Pilot& pilot) {
  constexpr int kFramesToSeeMotion = 4;
  const Glance earlier = TakeGlance(pilot);
  pilot.Step(kFramesToSeeMotion);
  std::vector<std::string> found;
  for (const LookFault& fault : PlayFaults(pilot, earlier))
    found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
  return found;
}

Glance TakeGlance(const Pilot& pilot) {
  Glance glance;
  glance.ink = InkOfTexts(pilot);
  // Of every label, also of one too faint yet to be read.
  for (const Ref<Label>& label : FindAll<Label>()) glance.opacities[label.get()] = ShownOpacity(*label);
  for (const Drawn& thing : DrawnThings()) glance.places[thing.renderer.get()] = thing.area;
  for (const Ref<Collider>& collider : FindAll<Collider>())
    glance.places[collider.get()] = OnScreen(collider, collider->bounds());
  // A piece that moves by its weight or along its way, such as a rocket, is where its object stands.
  for (const Ref<BodyBase>& body : FindAll<BodyBase>()) {
    const Vec2 at = OnStage(body, body->position());
    glance.places[body.get()] = {at, at};
  }
  return glance;
}

std::vector<LookFault> LookFaults(const Pilot& pilot, const Image& frame, const Glance& earlier) {
  const PixelMap map{Letterbox(frame.width, frame.height), frame.height};
  std::vector<LookFault> faults;
  FindSmallTargets(faults);
  const Glance now = TakeGlance(pilot);
  FindCoveringHints(faults, /*characters=*/true, [&](const Node* what) { return Passing(earlier, now, what); });
  FindBlackBars(frame, faults);
  FindLowContrast(pilot, map, frame, earlier, faults);
  FindCrowdedHud(faults);
  for (const TextFault& fault : TextFaults(pilot, earlier.ink)) {
    constexpr const char* kKinds[] = {"cut-off", "overlap", "small-text"};
    faults.push_back({kKinds[fault.kind], fault.what});
  }
  std::vector<SeenText> texts = pilot.Texts();
  std::erase_if(texts, IsBehindAPage);
  const std::vector<Drawn> drawn = DrawnThings();
  FindCutOff(texts, drawn, earlier, faults);
  FindFilledCards(texts, drawn, faults);
  FindOverlaps(texts, drawn, faults);
  FindWordsOverCharacters(pilot, earlier, faults);
  FindCoveredBars(drawn, faults);
  FindHandsOverWords(texts, faults);
  FindPiecesOverPieces(drawn, earlier, faults);
  FindCountsOfNothing(texts, faults);
  FindCountsOfNothingBesideTheirWord(texts, faults);
  FindNothingToDo(texts, faults);
  FindHelpPictureFaults(texts, faults);
  return faults;
}

}  // namespace vorby
