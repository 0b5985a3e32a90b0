#include "engine/text/clusters.h"

#include "engine/text/number_runs.h"

#include <fribidi.h>
#include <utf8proc.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace vorby::text {
namespace {

/// Lines, pictures and fractions are all centred on the middle of the capitals.
constexpr float kMiddle = kCapHeight / 2;
constexpr float kArabicLineHeight = 1.5f;

constexpr float kScriptSize = 0.64f;
constexpr float kSuperscriptRise = 0.38f;
constexpr float kSubscriptDrop = 0.14f;

constexpr float kPictureSize = 1.1f;
constexpr float kPictureMargin = 0.05f;

/// A fraction's figures are as large as the figures of the text round it, so that it reads as easily as the sentence it
/// stands in; stacked, it takes the room of about two lines of figures.
constexpr float kFractionHeight = 1.96f;
constexpr float kBarThickness = 0.075f;
constexpr float kBarToFigures = 0.13f;
constexpr float kBarOverhang = 0.07f;
constexpr float kFractionMargin = 0.07f;
constexpr float kFractionGapWidth = 0.03f;

constexpr char32_t kFirstRightToLeft = U'\u0590';

Cluster::Kind KindOf(char32_t code) {
  if (code == U'\n') return Cluster::Kind::LineEnd;
  if (code == U'\t') return Cluster::Kind::Tab;
  return code <= U' ' ? Cluster::Kind::Space : Cluster::Kind::Ink;
}

bool IsControl(char32_t code) { return code < U' '; }

bool IsLetter(char32_t code) {
  const utf8proc_category_t category = utf8proc_category(code);
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

/// Accents and joiners, which belong to the letter before them.
bool IsAttached(char32_t code) {
  const utf8proc_category_t category = utf8proc_category(code);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_CF;
}

struct Direction {
  int level = 0;
  bool inRightToLeftParagraph = false;
};

void AppendParagraphDirections(const std::vector<FriBidiChar>& codes, std::vector<Direction>& directions) {
  const auto count = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiLevel> levels(count);
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(codes.data(), count, &base, nullptr, nullptr, nullptr, levels.data())) levels.assign(count, 0);
  for (const FriBidiLevel level : levels) directions.push_back({level, base == FRIBIDI_PAR_RTL});
}

std::vector<Direction> DirectionsOf(const std::vector<Character>& characters, const std::vector<bool>& inNumber) {
  const bool mixed = std::any_of(characters.begin(), characters.end(), [](const Character& character) {
    return character.code >= kFirstRightToLeft && FRIBIDI_IS_RTL(fribidi_get_bidi_type(character.code));
  });
  if (!mixed) return std::vector<Direction>(characters.size());

  // A number, with its sign, unit and the signs of the sum that it is in, counts as figures throughout, so that it
  // stays whole and reads from left to right. Left to the rules of direction, a sentence that runs from right to left
  // would set its signs as neutrals on the far side: "18−°" for "−18°".
  std::vector<Direction> directions;
  std::vector<FriBidiChar> paragraph;
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& character = characters[i];
    paragraph.push_back(inNumber[i] ? U'0' : character.code);
    if (character.code == U'\n' || &character == &characters.back()) {
      AppendParagraphDirections(paragraph, directions);
      paragraph.clear();
    }
  }
  return directions;
}

std::vector<Face> FacesOf(const std::vector<Character>& characters) {
  std::vector<Face> faces;
  faces.reserve(characters.size());
  for (const Character& character : characters) {
    const bool follows = !faces.empty() && IsAttached(character.code) && HasCharacter(faces.back(), character.code);
    const bool drawn = character.role != Role::Picture;
    faces.push_back(follows ? faces.back() : FaceFor(drawn ? character.code : U' ', character.style.bold));
  }
  return faces;
}

/// The size of a character's em, and how far its baseline is raised.
struct Setting {
  float size, rise;
  bool operator==(const Setting&) const = default;
};

Setting SettingOf(const Character& character) {
  const float size = character.style.size;
  if (character.role == Role::Numerator) return {size, size * (kMiddle + kBarToFigures)};
  if (character.role == Role::Denominator) return {size, size * (kMiddle - kBarToFigures - kCapHeight)};
  if (character.style.script > 0) return {size * kScriptSize, size * kSuperscriptRise};
  if (character.style.script < 0) return {size * kScriptSize, size * -kSubscriptDrop};
  return {size, 0};
}

Rect BoxOf(Setting setting, float left, float right) {
  return {{left, setting.rise + (kMiddle - kLineHeight / 2) * setting.size},
          {right, setting.rise + (kMiddle + kLineHeight / 2) * setting.size}};
}

/// Each of its `Add` functions takes the characters from the `first` on, and returns the first that it has left.
class Builder {
 public:
  Builder(const std::vector<Character>& characters, float letterSpacing)
      : characters_(characters),
        count_(static_cast<int>(characters.size())),
        inNumber_(NumberRuns(characters)),
        directions_(DirectionsOf(characters, inNumber_)),
        faces_(FacesOf(characters)),
        letterSpacing_(letterSpacing) {}

  ClusteredText Build() {
    text_.boxes.resize(count_);
    for (int next = 0; next < count_;) next = AddNext(next);
    return std::move(text_);
  }

 private:
  int AddNext(int first) {
    const Character& character = characters_[first];
    if (character.role == Role::Picture) return AddPicture(first);
    if (character.role == Role::FractionGap) return AddBlank(first, Cluster::Kind::Ink, kFractionGapWidth);
    if (character.role == Role::Numerator) return AddFraction(first);
    if (IsControl(character.code)) return AddBlank(first, KindOf(character.code), 0);
    return AddRun(first);
  }

  Cluster& NewCluster(int first, int end, float lineHeight) {
    const float size = characters_[first].style.size;
    const int glyphCount = static_cast<int>(text_.glyphs.size());
    return text_.clusters.emplace_back(Cluster{.firstCharacter = first,
                                               .endCharacter = end,
                                               .firstGlyph = glyphCount,
                                               .endGlyph = glyphCount,
                                               .ascent = (lineHeight / 2 + kMiddle) * size,
                                               .descent = (lineHeight / 2 - kMiddle) * size,
                                               .level = directions_[first].level,
                                               .inRightToLeftParagraph = directions_[first].inRightToLeftParagraph});
  }

  int AddBlank(int first, Cluster::Kind kind, float width) {
    Cluster& cluster = NewCluster(first, first + 1, kLineHeight);
    cluster.kind = kind;
    cluster.width = width * characters_[first].style.size;
    cluster.mayBreakAfter = kind != Cluster::Kind::Ink;
    text_.boxes[first] = BoxOf(SettingOf(characters_[first]), 0, cluster.width);
    return first + 1;
  }

  int AddPicture(int first) {
    const float size = characters_[first].style.size;
    Cluster& cluster = NewCluster(first, first + 1, kLineHeight);
    cluster.width = (kPictureSize + 2 * kPictureMargin) * size;
    cluster.mayBreakAfter = first + 1 < count_ && characters_[first + 1].role == Role::Picture;
    text_.boxes[first] = Rect::Around({cluster.width / 2, kMiddle * size}, Vec2(kPictureSize, kPictureSize) * size);
    return first + 1;
  }

  /// Whether a character can be shaped in one go with the `first`.
  bool Continues(int first, int next) const {
    const Character& character = characters_[next];
    return character.role == characters_[first].role && !IsControl(character.code) && faces_[next] == faces_[first] &&
           directions_[next].level == directions_[first].level && SettingOf(character) == SettingOf(characters_[first]);
  }

  int AddRun(int first) {
    std::u32string run(1, characters_[first].code);
    int end = first + 1;
    while (end < count_ && Continues(first, end)) run += characters_[end++].code;

    const bool rightToLeft = directions_[first].level % 2 == 1;
    std::vector<ShapedGlyph> glyphs = Shape(run, faces_[first], rightToLeft);
    if (rightToLeft) {
      std::stable_sort(glyphs.begin(), glyphs.end(), [](auto& a, auto& b) { return a.character < b.character; });
    }
    for (auto from = glyphs.begin(); from != glyphs.end();) {
      const auto to =
          std::find_if(from, glyphs.end(), [from](auto& glyph) { return glyph.character != from->character; });
      AddLetter(first + from->character, to == glyphs.end() ? end : first + to->character, {&*from, size_t(to - from)});
      from = to;
    }
    return end;
  }

  void AddLetter(int first, int end, std::span<const ShapedGlyph> glyphs) {
    const Face face = faces_[first];
    const Setting setting = SettingOf(characters_[first]);
    Cluster& cluster = NewCluster(first, end, face == Face::Arabic ? kArabicLineHeight : kLineHeight);
    cluster.kind = KindOf(characters_[first].code);
    // A sum or a range is never broken between lines, whose order a reader could not tell: in a sentence that runs
    // from right to left its end would stand at the start of the first line.
    cluster.mayBreakAfter = (cluster.kind == Cluster::Kind::Space && !InsideANumber(first)) || IsHyphenInWord(first);

    // Arabic letters are joined up, so they cannot be spaced out.
    const float margin = face == Face::Arabic ? 0 : letterSpacing_ * setting.size / 2;
    float pen = margin;
    for (const ShapedGlyph& glyph : glyphs) {
      const Vec2 place = Vec2(pen, setting.rise) + glyph.offset * setting.size;
      if (cluster.kind == Cluster::Kind::Ink) text_.glyphs.push_back({face, glyph.index, place, setting.size, first});
      pen += glyph.advance * setting.size;
    }
    cluster.endGlyph = static_cast<int>(text_.glyphs.size());
    cluster.width = pen + margin;
    std::fill(text_.boxes.begin() + first, text_.boxes.begin() + end, BoxOf(setting, 0, cluster.width));
  }

  bool InsideANumber(int at) const {
    return inNumber_[at] && at > 0 && at + 1 < count_ && inNumber_[at - 1] && inNumber_[at + 1];
  }

  bool IsHyphenInWord(int at) const {
    return characters_[at].code == U'-' && at > 0 && at + 1 < count_ && IsLetter(characters_[at - 1].code) &&
           IsLetter(characters_[at + 1].code);
  }

  /// Shapes the figures above or below a bar and takes their clusters back out, to become part of the fraction's.
  std::vector<Cluster> TakeFigures(int first) {
    const size_t before = text_.clusters.size();
    for (int next = first; next < count_ && characters_[next].role == characters_[first].role;) next = AddRun(next);
    std::vector<Cluster> figures(text_.clusters.begin() + before, text_.clusters.end());
    text_.clusters.resize(before);
    return figures;
  }

  static float WidthOf(const std::vector<Cluster>& figures) {
    float width = 0;
    for (const Cluster& figure : figures) width += figure.width;
    return width;
  }

  void CentreFigures(const std::vector<Cluster>& figures, float centre) {
    Vec2 pen{centre - WidthOf(figures) / 2, 0};
    for (const Cluster& figure : figures) {
      for (int i = figure.firstGlyph; i < figure.endGlyph; ++i) text_.glyphs[i].pen += pen;
      for (int i = figure.firstCharacter; i < figure.endCharacter; ++i) {
        text_.boxes[i] = {text_.boxes[i].min + pen, text_.boxes[i].max + pen};
      }
      pen.x += figure.width;
    }
  }

  int AddFraction(int first) {
    const std::vector<Cluster> numerator = TakeFigures(first);
    const int bar = numerator.back().endCharacter;
    const std::vector<Cluster> denominator = TakeFigures(bar + 1);

    const float size = characters_[first].style.size;
    const float barWidth = std::max(WidthOf(numerator), WidthOf(denominator)) + 2 * kBarOverhang * size;
    Cluster& cluster = NewCluster(first, denominator.back().endCharacter, kFractionHeight);
    cluster.firstGlyph = numerator.front().firstGlyph;
    cluster.width = barWidth + 2 * kFractionMargin * size;
    CentreFigures(numerator, cluster.width / 2);
    CentreFigures(denominator, cluster.width / 2);
    text_.boxes[bar] = Rect::Around({cluster.width / 2, kMiddle * size}, {barWidth, kBarThickness * size});
    return cluster.endCharacter;
  }

  const std::vector<Character>& characters_;
  int count_;
  std::vector<bool> inNumber_;
  std::vector<Direction> directions_;
  std::vector<Face> faces_;
  float letterSpacing_;
  ClusteredText text_;
};

}  // namespace

ClusteredText MakeClusters(const std::vector<Character>& characters, float letterSpacing) {
  return Builder(characters, letterSpacing).Build();
}

}  // namespace vorby::text
