#include "engine/text/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vorby::text {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps rounding from wrapping a text in a box made to its own measure. In ems, as are the next.
constexpr float kTolerance = 0.001f;
/// The blank above the first line and below the last, which may stick out of the box.
constexpr float kSpareHeight = 0.2f;
constexpr float kStrokeThickness = 0.06f;
constexpr float kUnderlineRise = -0.15f;
constexpr float kStrikeRise = 0.3f;
constexpr int kShrinkingSteps = 7;
/// One line may be this much smaller than the wrapped lines, and no smaller than a child reads comfortably, with a
/// little to spare for a scaled button.
constexpr float kOneLineShare = 0.85f, kLeastOneLineFont = 5.6f;
constexpr std::u32string_view kSentenceEnds = U".:?!؟";

/// A range of clusters. Lengths are in ems, and `width` leaves out the spaces from `inkEnd` on.
struct Line {
  int first = 0, inkEnd = 0, end = 0;
  float width = 0, ascent = 0, descent = 0;
  float baseline = 0;  ///< below the top of the text
};

/// The lines of a text at one font size.
struct Block {
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size;  ///< in ems
  bool cutsAWord = false;

  float em() const { return fontSize * kUnitsPerFontSize; }

  void Append(Line line, float lineSpacing) {
    line.baseline = line.ascent;
    if (!lines.empty()) line.baseline = lines.back().baseline + (lines.back().descent + line.ascent) * lineSpacing;
    size = {std::max(size.x, line.width), line.baseline + line.descent};
    lines.push_back(line);
  }
};

/// `x` is how far along its line the cluster starts.
float AdvanceOf(const Cluster& cluster, float x, float tabWidth) {
  if (cluster.kind != Cluster::Kind::Tab || tabWidth <= 0) return cluster.width;
  return (std::floor((x + kTolerance) / tabWidth) + 1) * tabWidth - x;
}

/// As many clusters from the `first` on as fit in `room`.
Line FillLine(const std::vector<Cluster>& clusters, int first, float room, float tabWidth) {
  Line line{first, first, first};
  std::optional<Line> atLastBreak;
  float x = 0;
  for (int i = first; i < std::ssize(clusters); ++i) {
    const Cluster& cluster = clusters[i];
    x += AdvanceOf(cluster, x, tabWidth);
    if (cluster.kind == Cluster::Kind::Ink) {
      if (x > room + kTolerance && line.inkEnd > first) return atLastBreak.value_or(line);
      line.inkEnd = i + 1;
      line.width = x;
    }
    line.end = i + 1;
    line.ascent = std::max(line.ascent, cluster.ascent);
    line.descent = std::max(line.descent, cluster.descent);
    if (cluster.kind == Cluster::Kind::LineEnd) break;
    if (cluster.mayBreakAfter && line.inkEnd > first) atLastBreak = line;
  }
  return line;
}

/// The lines from the `first` cluster to the next line end.
std::vector<Line> FillParagraph(const std::vector<Cluster>& clusters, int first, float room, float tabWidth) {
  std::vector<Line> lines;
  do {
    first = lines.emplace_back(FillLine(clusters, first, room, tabWidth)).end;
  } while (first < std::ssize(clusters) && clusters[first - 1].kind != Cluster::Kind::LineEnd);
  return lines;
}

float WidthOf(const std::vector<Line>& lines) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

bool CutsAWord(const std::vector<Cluster>& clusters, const std::vector<Line>& paragraph) {
  return std::any_of(paragraph.begin(), paragraph.end() - 1,
                     [&](const Line& line) { return !clusters[line.end - 1].mayBreakAfter; });
}

/// The longest that a line may be, in ems.
float RoomFor(const Block& block, const LayoutOptions& options) {
  return options.wrap && options.box.x > 0 ? options.box.x / block.em() : kUnlimited;
}

Block BreakLines(const std::vector<Cluster>& clusters, float fontSize, const LayoutOptions& options) {
  Block block{.fontSize = fontSize};
  for (int next = 0; next < std::ssize(clusters); next = block.lines.back().end) {
    const std::vector<Line> paragraph = FillParagraph(clusters, next, RoomFor(block, options), options.tabWidth);
    block.cutsAWord |= CutsAWord(clusters, paragraph);
    for (const Line& line : paragraph) block.Append(line, options.lineSpacing);
  }
  return block;
}

bool Fits(const Block& block, Vec2 box) {
  const bool narrowEnough = box.x <= 0 || (block.size.x - kTolerance) * block.em() <= box.x;
  const bool lowEnough = box.y <= 0 || (block.size.y - kSpareHeight) * block.em() <= box.y;
  return narrowEnough && lowEnough && !block.cutsAWord;
}

/// At the largest allowed size that fits, or else at the smallest.
Block FitAtLargest(const std::vector<Cluster>& clusters, const LayoutOptions& options) {
  Block full = BreakLines(clusters, options.fontSize, options);
  if (Fits(full, options.box) || options.minFontSize >= options.fontSize) return full;
  Block best = BreakLines(clusters, options.minFontSize, options);
  if (!Fits(best, options.box)) return best;
  float tooLarge = options.fontSize;
  for (int step = 0; step < kShrinkingSteps; ++step) {
    Block trial = BreakLines(clusters, (best.fontSize + tooLarge) / 2, options);
    if (Fits(trial, options.box)) {
      best = std::move(trial);
    } else {
      tooLarge = trial.fontSize;
    }
  }
  return best;
}

/// As `FitAtLargest`, or on fewer lines where `oneLineFirst` asks and that costs little size.
Block FitLines(const std::vector<Cluster>& clusters, const LayoutOptions& options) {
  Block wrapped = FitAtLargest(clusters, options);
  if (!options.oneLineFirst || !options.wrap || wrapped.lines.size() < 2) return wrapped;
  LayoutOptions unwrapped = options;
  unwrapped.wrap = false;
  unwrapped.minFontSize = std::max({options.minFontSize, kLeastOneLineFont, wrapped.fontSize * kOneLineShare});
  if (unwrapped.minFontSize > options.fontSize) return wrapped;
  Block single = FitAtLargest(clusters, unwrapped);
  const bool better = single.lines.size() < wrapped.lines.size() && Fits(single, options.box);
  return better ? single : wrapped;
}

/// Evens out the lines of centred text, so that no word is left alone on the last.
class Balancer {
 public:
  Balancer(const std::vector<Character>& characters, const std::vector<Cluster>& clusters, const LayoutOptions& options)
      : characters_(characters), clusters_(clusters), options_(options) {}

  /// The block stays as it is when it would grow too tall, as it can when a fraction moves to another line.
  void Balance(Block& block) const {
    Block even{.fontSize = block.fontSize};
    for (int next = 0; next < std::ssize(clusters_); next = even.lines.back().end) {
      for (const Line& line : EvenParagraph(next, RoomFor(block, options_))) even.Append(line, options_.lineSpacing);
    }
    if (Fits(even, options_.box)) block = std::move(even);
  }

 private:
  /// As narrow as it can be in as many lines, unless it falls into whole sentences on the way.
  std::vector<Line> EvenParagraph(int first, float room) const {
    std::vector<Line> lines = FillParagraph(clusters_, first, room, options_.tabWidth);
    while (!std::all_of(lines.begin(), lines.end() - 1, [&](const Line& line) { return EndsASentence(line); })) {
      const float width = WidthOf(lines);
      std::vector<Line> trial = FillParagraph(clusters_, first, width - 2 * kTolerance, options_.tabWidth);
      if (trial.size() != lines.size() || WidthOf(trial) >= width || CutsAWord(clusters_, trial)) break;
      lines = std::move(trial);
    }
    return lines;
  }

  bool EndsASentence(const Line& line) const {
    const char32_t last = characters_[clusters_[line.inkEnd - 1].firstCharacter].code;
    return kSentenceEnds.find(last) != std::u32string_view::npos;
  }

  const std::vector<Character>& characters_;
  const std::vector<Cluster>& clusters_;
  const LayoutOptions& options_;
};

/// A line's clusters from left to right: each run that is nested more deeply than its surroundings is turned round.
std::vector<int> VisualOrder(const std::vector<Cluster>& clusters, const Line& line) {
  std::vector<int> order(line.end - line.first);
  std::iota(order.begin(), order.end(), line.first);
  const auto levelOf = [&](int i) { return i < line.inkEnd ? clusters[i].level : clusters[i].inRightToLeftParagraph; };
  int deepest = 0;
  for (const int i : order) deepest = std::max(deepest, levelOf(i));
  for (int level = deepest; level > 0; --level) {
    const auto nested = [&](int i) { return levelOf(i) >= level; };
    for (auto from = order.begin(); from != order.end();) {
      from = std::find_if(from, order.end(), nested);
      const auto to = std::find_if_not(from, order.end(), nested);
      std::reverse(from, to);
      from = to;
    }
  }
  return order;
}

/// Where something starts along an axis when `share` of the room that it leaves lies before it. The room is centred on
/// 0.
float AlignedStart(float length, float room, float share) { return (room - length) * share - room / 2; }

constexpr float ShareOf(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }
constexpr float ShareOf(Upright upright) { return upright == Upright::Top ? 0 : upright == Upright::Middle ? 0.5f : 1; }

/// Moves clusters to their places on the lines of a block.
class Placer {
 public:
  Placer(const ClusteredText& text, const Block& block, const LayoutOptions& options, Layout& layout)
      : text_(text), block_(block), options_(options), layout_(layout), em_(block.em()) {}

  void PlaceLines() {
    const Vec2 size = block_.size * em_;
    const float top = -AlignedStart(size.y, options_.box.y, ShareOf(options_.upright));
    float left = AlignedStart(0, options_.box.x, ShareOf(options_.align));
    for (const Line& line : block_.lines) {
      const float start = AlignedStart(line.width * em_, options_.box.x, ShareOf(AlignOf(line)));
      left = &line == &block_.lines.front() ? start : std::min(left, start);
      PlaceLine(line, {start, top - line.baseline * em_});
    }
    layout_.bounds = {{left, top - size.y}, {left + size.x, top}};
  }

 private:
  /// A paragraph that runs from right to left has its straight edge on the right.
  Align AlignOf(const Line& line) const {
    const bool mirrored = options_.box.x > 0 && block_.lines.size() > 1 && IsRightToLeft(line);
    return mirrored && options_.align == Align::Left ? Align::Right : options_.align;
  }

  bool IsRightToLeft(const Line& line) const { return text_.clusters[line.first].inRightToLeftParagraph; }

  void PlaceLine(const Line& line, Vec2 pen) {
    std::vector<float> advances;
    float length = 0;
    for (int i = line.first; i < line.end; ++i) {
      length += advances.emplace_back(AdvanceOf(text_.clusters[i], length, options_.tabWidth));
    }
    // The spaces at a line's end hang outside it.
    if (IsRightToLeft(line)) pen.x -= (length - line.width) * em_;
    for (const int i : VisualOrder(text_.clusters, line)) {
      const float advance = advances[i - line.first] * em_;
      PlaceCluster(text_.clusters[i], pen);
      if (i < line.inkEnd || &line == &block_.lines.back()) Decorate(text_.clusters[i].firstCharacter, pen, advance);
      pen.x += advance;
    }
  }

  void PlaceCluster(const Cluster& cluster, Vec2 pen) {
    for (int i = cluster.firstGlyph; i < cluster.endGlyph; ++i) {
      PlacedGlyph& glyph = layout_.glyphs.emplace_back(text_.glyphs[i]);
      glyph.pen = pen + glyph.pen * em_;
      glyph.size *= em_;
    }
    for (int i = cluster.firstCharacter; i < cluster.endCharacter; ++i) {
      layout_.boxes[i] = {pen + text_.boxes[i].min * em_, pen + text_.boxes[i].max * em_};
      if (layout_.text.characters[i].role == Role::FractionBar) layout_.strokes.push_back({layout_.boxes[i], i});
    }
  }

  void Decorate(int character, Vec2 pen, float width) {
    const Style& style = layout_.text.characters[character].style;
    if (style.underlined) AddStroke(character, pen, width, kUnderlineRise);
    if (style.struck) AddStroke(character, pen, width, kStrikeRise);
  }

  /// One that carries on from the last in the same colour joins it, so that no seam shows.
  void AddStroke(int character, Vec2 pen, float width, float rise) {
    const Style& style = layout_.text.characters[character].style;
    const float size = style.size * em_;
    const Rect area = Rect::Around(pen + Vec2(width / 2, rise * size), {width, kStrokeThickness * size});
    if (!layout_.strokes.empty()) {
      Stroke& last = layout_.strokes.back();
      const Style& lastStyle = layout_.text.characters[last.character].style;
      const bool touches = Distance(Vec2(last.area.max.x, last.area.min.y), area.min) < kTolerance * em_;
      if (touches && lastStyle.colour == style.colour && lastStyle.alpha == style.alpha) {
        last.area.max.x = area.max.x;
        return;
      }
    }
    layout_.strokes.push_back({area, character});
  }

  const ClusteredText& text_;
  const Block& block_;
  const LayoutOptions& options_;
  Layout& layout_;
  float em_;
};

}  // namespace

Layout LayOut(std::string_view text, const LayoutOptions& options) {
  Layout layout{.text = options.tags ? ReadMarkup(text, options.bold, options.fontSize)
                                     : ReadLiterally(text, options.bold)};
  const ClusteredText clustered = MakeClusters(layout.text.characters, options.letterSpacing);
  Block block = FitLines(clustered.clusters, options);
  if (options.align == Align::Centre && block.lines.size() > 1 && Fits(block, options.box)) {
    Balancer(layout.text.characters, clustered.clusters, options).Balance(block);
  }
  layout.lineCount = static_cast<int>(block.lines.size());
  layout.fontSize = block.fontSize;
  layout.overflows = !Fits(block, options.box);
  layout.boxes.resize(clustered.boxes.size());
  layout.glyphs.reserve(clustered.glyphs.size());
  Placer(clustered, block, options, layout).PlaceLines();
  return layout;
}

}  // namespace vorby::text
