#include "pilot/label_faults.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"

namespace vorby {
namespace {

/// Sizes are judged in a window 720 pixels high.
constexpr float kPixelsPerUnit = 40;
constexpr int kLeastPixels = 22;
/// Less than this short of the least is a rounding of the layout.
constexpr float kRounding = 0.05f;
constexpr float kFontSizeOfOneUnit = 10;
/// A label's bounds hold this much blank space, in ems, beside its letters and above and below them.
constexpr Vec2 kBlankMargin{0.05, 0.2};
constexpr int kLongestQuote = 40;

}  // namespace

namespace {

float EmOnStage(Ref<Label> label, float fontSize) {
  const Vec3 em{0, fontSize / kFontSizeOfOneUnit};
  return Distance(OnStage(label, label->ToWorld(em)), OnStage(label, label->position()));
}

}  // namespace

float EmOnStage(Ref<Label> label) { return EmOnStage(label, label->shownFontSize()); }

namespace {

Rect InkOf(const SeenText& seen) {
  const Vec2 margin = kBlankMargin * EmOnStage(seen.label);
  return {seen.area.min + margin, seen.area.max - margin};
}

}  // namespace

bool IsBehindAPage(const SeenText& seen) {
  // Looked for where the text is on the screen: a label reaching past the edge has its middle beyond it.
  const Rect screen = Screen();
  const Vec2 middle = seen.area.centre();
  const Ref<Collider> front =
      Pick({std::clamp(middle.x, screen.min.x, screen.max.x), std::clamp(middle.y, screen.min.y, screen.max.y)});
  if (!front || front->layer() < Layer::Menu || front->layer() < seen.label->layer()) return false;
  if (front->layer() > seen.label->layer()) return true;
  // A page of the same layer opened over another, as a panel of progress over a profile, hides the one under it with
  // its shade.
  Ref<Object> page = front->object();
  while (page && !page->FindChild("Shade")) page = page->parent();
  return page && !seen.label->IsInside(page);
}

namespace {

std::string Quoted(const SeenText& seen) {
  return fmt::format("\"{}\"", Replace(Substring(seen.text, 0, kLongestQuote), "\n", " "));
}

float ShareOn(const Rect& ink, const Rect& screen) {
  const Vec2 size = ink.size();
  if (size.x <= 0 || size.y <= 0) return 0;
  const float wide = std::min(ink.max.x, screen.max.x) - std::max(ink.min.x, screen.min.x);
  const float high = std::min(ink.max.y, screen.max.y) - std::max(ink.min.y, screen.min.y);
  return wide <= 0 || high <= 0 ? 0 : wide * high / (size.x * size.y);
}

}  // namespace

InkPlaces InkOfTexts(const Pilot& pilot) {
  InkPlaces places;
  for (const SeenText& seen : pilot.Texts()) places[seen.label.get()] = InkOf(seen);
  return places;
}

bool IsCrossingTheEdge(const Rect& earlier, const Rect& now, const Rect& screen) {
  // Less than a hundredth more or less is only a wobble in place.
  constexpr float kLeastChange = 0.01f;
  return std::abs(ShareOn(now, screen) - ShareOn(earlier, screen)) > kLeastChange;
}

namespace {

/// The same text twice in one place, a shade's breadth apart, is a shadow; two labels of one length laid over each
/// other, as two sides of a shape can be, are a pile.
bool IsAShadow(const SeenText& one, const Rect& ink, const SeenText& other, const Rect& otherInk) {
  constexpr float kShadeOfALine = 0.25f;
  const Vec2 apart = ink.centre() - otherInk.centre();
  const float shade = kShadeOfALine * std::min(ink.size().y, otherInk.size().y);
  return one.text == other.text && std::abs(apart.x) < shade && std::abs(apart.y) < shade;
}

}  // namespace

std::vector<TextFault> TextFaults(const Pilot& pilot, const InkPlaces& earlier) {
  std::vector<SeenText> texts = pilot.Texts();
  std::erase_if(texts, IsBehindAPage);
  std::vector<TextFault> faults;
  for (auto seen = texts.begin(); seen != texts.end(); ++seen) {
    const auto report = [&](TextFault::Kind kind, const std::string& fault) {
      faults.push_back({kind, fmt::format("{} {} ({})", Quoted(*seen), fault, seen->label->path())});
    };
    const Rect ink = InkOf(*seen);
    // Measured on the smallest letters, such as a fraction's figures, which stand smaller than the label's size.
    const float pixels = EmOnStage(seen->label, seen->label->smallestShownFontSize()) * kPixelsPerUnit;
    if (seen->label->overflows()) report(TextFault::Cut, "overflows its box");
    const auto before = earlier.find(seen->label.get());
    const bool crossing = before != earlier.end() && IsCrossingTheEdge(before->second, ink, Screen());
    if ((!Screen().Contains(ink.min) || !Screen().Contains(ink.max)) && !crossing)
      report(TextFault::Cut, "lies partly off the screen");
    if (pixels < kLeastPixels - kRounding) report(TextFault::Small, fmt::format("is only {:.1f} px", pixels));
  }
  std::vector<TextFault> piled = OverlappingTexts(texts);
  faults.insert(faults.end(), piled.begin(), piled.end());
  return faults;
}

bool IsCarried(const Ref<Node>& node) { return node && node->GetInParents<Joint>(); }

std::vector<TextFault> OverlappingTexts(const std::vector<SeenText>& texts) {
  // Letters that a list's window hides, as it scrolls a row out of sight, lie over nothing.
  const auto shown = [](const SeenText& seen) {
    const Rect ink = InkOf(seen);
    return seen.window ? Intersection(ink, *seen.window) : ink;
  };
  std::vector<TextFault> faults;
  for (auto seen = texts.begin(); seen != texts.end(); ++seen) {
    const Rect ink = shown(*seen);
    for (auto behind = texts.begin(); behind != seen; ++behind) {
      const Rect other = shown(*behind);
      const auto showsAtAll = [](const Rect& rect) { return rect.size().x > 0 && rect.size().y > 0; };
      if (IsCarried(seen->label) || IsCarried(behind->label)) continue;
      if (showsAtAll(ink) && showsAtAll(other) && ink.Overlaps(other) && !IsAShadow(*seen, ink, *behind, other)) {
        faults.push_back({TextFault::Overlap,
                          fmt::format("{} overlaps {} ({})", Quoted(*seen), Quoted(*behind), seen->label->path())});
      }
    }
  }
  return faults;
}

std::vector<std::string> LabelFaults(const Pilot& pilot, const InkPlaces& earlier) {
  std::vector<std::string> sentences;
  for (TextFault& fault : TextFaults(pilot, earlier)) sentences.push_back(std::move(fault.what));
  return sentences;
}

}  // namespace vorby
