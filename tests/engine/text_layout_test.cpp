#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/hooks.h"
#include "engine/text/distance_field.h"
#include "engine/text/fonts.h"
#include "engine/text/layout.h"

namespace vorby::text {
namespace {

constexpr float kClose = 0.01f;
// The tests that measure set their text at size 10, where an em is one unit.

TEST(TextLayout, TagsAreObeyedAndAnythingElseIsPrinted) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b><color=#FF000080>b</color><size=150%>c</size><br>d", "abc\nd"},
      {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
      {"2 <<u>3</u>", "2 <3"},
      {"<color=mauve>a<size=huge><frac=3><b", "<color=mauve>a<size=huge><frac=3><b"},
      {"2<frac=3/4> + <frac=1/12>", "2 3/4 + 1/12"},
      {"5<sprite=stock/coin>", "5"},
      {"a\xFF", "a\uFFFD"},
  };
  for (const auto& [tagged, plain] : cases) EXPECT_EQ(LayOut(tagged, {}).text.Plain(), plain);
  EXPECT_EQ(LayOut("<b>a", {.tags = false}).text.Plain(), "<b>a");
}

TEST(TextLayout, SumsAreShownWithATimesAndAMinusSign) {
  const std::pair<const char*, const char*> cases[] = {
      {"9 x 11 = ?", "9 × 11 = ?"},
      {"2 x 3 x 4", "2 × 3 × 4"},
      {"<frac=1/5> x 3 and 4 x <frac=1/2>", "1/5 × 3 and 4 × 1/2"},
      {"(12 - 5) x ? = □ - 3", "(12 − 5) × ? = □ − 3"},
      {"Keep the fires at -18°.\n-5 and (-2)", "Keep the fires at −18°.\n−5 and (−2)"},
      {"3 x -2 and (-2,-3)", "3 × −2 and (−2,−3)"},
      // Words, ranges and names keep their letters and hyphens.
      {"twenty-one, the x-axis, digits 1-4, Box x 2, 3 x y, -a, Max - 3",
       "twenty-one, the x-axis, digits 1-4, Box x 2, "
       "3 x y, -a, Max - 3"},
      {"<size=-2>5</size>", "5"},
  };
  for (const auto& [written, shown] : cases) EXPECT_EQ(LayOut(written, {}).text.Plain(), shown);
  // A typed or given name is shown as it was typed.
  EXPECT_EQ(LayOut("3 x 4 - 1", {.tags = false}).text.Plain(), "3 x 4 - 1");
}

TEST(TextLayout, ClosingATagRestoresOnlyWhatItChanged) {
  const auto characters = LayOut("<color=#FF0000><color=#00FF00><u>a</color>b</u></color>c", {}).text.characters;
  EXPECT_EQ(characters[0].style.colour, Hex(0x00FF00));
  EXPECT_EQ(characters[1].style.colour, Hex(0xFF0000));
  EXPECT_TRUE(characters[1].style.underlined);
  EXPECT_FALSE(characters[2].style.colour || characters[2].style.underlined);
}

TEST(TextLayout, CapitalsSitInTheMiddle) {
  constexpr int kPixels = 200;
  const PlacedGlyph glyph = LayOut("H", {.fontSize = 10, .box = {6, 3}}).glyphs.at(0);
  const Raster ink = Rasterise(glyph.face, glyph.index, kPixels);
  EXPECT_NEAR(glyph.pen.y + (ink.top - ink.height / 2.f) / kPixels, 0, kClose);
  EXPECT_NEAR(glyph.pen.x + (ink.left + ink.width / 2.f) / kPixels, 0, kClose);
}

TEST(TextLayout, AlignsOnTheOriginOrInTheBox) {
  EXPECT_NEAR(LayOut("Play", {.fontSize = 10, .align = Align::Left}).bounds.min.x, 0, kClose);
  const Rect corner =
      LayOut("Play", {.fontSize = 10, .box = {8, 4}, .align = Align::Right, .upright = Upright::Top}).bounds;
  EXPECT_NEAR(Distance(corner.max, Vec2(4, 2)), 0, kClose);
  EXPECT_NEAR(LayOut("1\t2", {.fontSize = 10, .align = Align::Left, .tabWidth = 3}).boxes[2].min.x, 3, kClose);
}

TEST(TextLayout, WrapsBetweenWordsAndShrinksBeforeCuttingOne) {
  const Layout wrapped = LayOut("three little pigs", {.fontSize = 10, .box = {3, 9}});
  EXPECT_EQ(wrapped.lineCount, 3);
  EXPECT_EQ(wrapped.fontSize, 10);

  const Layout shrunk = LayOut("multiplication", {.fontSize = 10, .box = {5, 9}});
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.bounds.size().x, 5, 0.05);
  EXPECT_FALSE(shrunk.overflows);

  const Layout cut = LayOut("multiplication", {.fontSize = 10, .box = {2, 9}});
  EXPECT_EQ(cut.fontSize, 5);
  EXPECT_LE(cut.bounds.size().x, 2);
  EXPECT_TRUE(cut.overflows);
}

TEST(TextLayout, OneLineFirstKeepsALineWhereItCostsLittleSize) {
  const float width = LayOut("play again", {.fontSize = 10}).bounds.size().x;
  const struct {
    const char* text;
    float share;  // of the width that the words take on one line at size 10
    int lines;
  } cases[] = {{"play again", 0.9f, 1}, {"play again", 0.6f, 2}, {"play\nagain", 0.9f, 2}};
  for (const auto& [text, share, lines] : cases) {
    const LayoutOptions options{.fontSize = 10, .box = {width * share, 9}};
    EXPECT_EQ(LayOut(text, options).lineCount, 2) << text << " " << share;
    LayoutOptions first = options;
    first.oneLineFirst = true;
    const Layout laid = LayOut(text, first);
    EXPECT_EQ(laid.lineCount, lines) << text << " " << share;
    EXPECT_FALSE(laid.overflows) << text << " " << share;
  }
}

TEST(TextLayout, CentredParagraphsBreakIntoEvenLines) {
  const struct {
    const char* text;
    Align align;
    const char* broken;
  } cases[] = {
      {"one two three four five six", Align::Centre, "one two three\nfour five six"},
      {"one two three four five six", Align::Left, "one two three four five\nsix"},
      {"one two three four five\none two three four five six", Align::Centre,
       "one two three four five\none two three\nfour five six"},
      {"one two three four. Go on", Align::Centre, "one two three four.\nGo on"},
      {"multiplicationtables of ten", Align::Centre, "multiplicationtables\nof ten"},
  };
  for (const auto& [text, align, broken] : cases) {
    const LayoutOptions options{.fontSize = 10, .box = {11.5, 9}, .align = align};
    EXPECT_NEAR(Distance(LayOut(text, options).boxes.back().min, LayOut(broken, options).boxes.back().min), 0, kClose)
        << text;
  }
}

TEST(TextLayout, AFractionIsStackedAboutItsBar) {
  const Layout layout = LayOut("<frac=3/100>", {});
  const Rect bar = layout.strokes.at(0).area;
  EXPECT_NEAR(Length(bar.centre()), 0, kClose);
  EXPECT_NEAR(layout.boxes[0].centre().x, 0, kClose);
  EXPECT_NEAR(layout.boxes[0].centre().y, -layout.boxes[3].centre().y, kClose);
  EXPECT_LT(bar.min.x, layout.boxes[2].min.x);
  EXPECT_GT(bar.max.x, layout.boxes[4].max.x);
}

TEST(TextLayout, AFractionsFiguresAreAsLargeAsTheSentencesAndItsLineMakesRoomForThem) {
  const Layout layout = LayOut("Is 12 > <frac=3/4>?<br><frac=1/2> of 8", {.fontSize = 10});
  for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NEAR(glyph.size, layout.glyphs.front().size, kClose);
  // Figures a capital high (an em is a unit here): "3" clear above "4", and the next line's "1" clear below the "4".
  const float three = layout.boxes[8].centre().y, four = layout.boxes[10].centre().y, one = layout.boxes[13].centre().y;
  EXPECT_GT(three - four, kCapHeight);
  EXPECT_GT(four - one, kCapHeight);
}

TEST(TextLayout, ArabicRunsLeftwardsAndItsNumbersRightwards) {
  const std::vector<Rect> boxes = LayOut("عدد 12", {}).boxes;
  EXPECT_GT(boxes[0].min.x, boxes[2].min.x);
  EXPECT_GT(boxes[2].min.x, boxes[5].min.x);
  EXPECT_GT(boxes[5].min.x, boxes[4].min.x);
}

/// Where each character of a text starts, in bytes.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

TEST(TextLayout, InArabicANumberOrASumReadsFromLeftToRight) {
  // Each sentence, and the run in it that reads from left to right while the words around it run from right to left.
  const struct {
    std::string_view text, run;
  } kCases[] = {
      {"أبقِ كل نار قريبة من −18°.", "−18°"},
      {"عدد -3 هنا", "-3"},
      {"يعطي -1، وهو", "-1"},
      {"من +4 إلى", "+4"},
      {"بين ±2 فقط", "±2"},
      {"من 3–5 أيام", "3–5"},
      {"النقطة (−2, 1) على الشبكة", "(−2, 1)"},
      {"من (-2,-2) إلى", "(-2,-2)"},
      {"عند النقاط (-2,\u00A01), (-1,\u00A00) الآن", "(-1,\u00A00)"},
      {"أكمل □ + □ = 15 الآن", "□ + □ = 15"},
      {"حل x − 17 = 17 الآن", "x − 17 = 17"},
      {"إذا كان 17 = x − 3 فما", "17 = x − 3"},
      {"الثمن £2.50 فقط", "£2.50"},
      {"كم يبلغ £5.00 + £4.00 ؟", "£5.00 + £4.00"},
      {"خصم 6% اليوم", "6%"},
      {"الساعة 7:00 صباحًا", "7:00"},
      {"بنسبة 2:3 بينهما", "2:3"},
      {"العدد 0,7 عشري", "0,7"},
      {"الكسر 3/4 هنا", "3/4"},
      {"سكان 2,150,786 نسمة", "2,150,786"},
      {"الحرارة −5 °C الآن", "−5 °C"},
      {"السؤال 1 / 10 هنا", "1 / 10"},
  };
  for (const auto& [text, run] : kCases) {
    const std::vector<Rect> boxes = LayOut(std::string(text), {}).boxes;
    const size_t at = text.find(run);
    ASSERT_NE(at, std::string_view::npos) << text;
    const std::vector<size_t> starts = CharacterStarts(text);
    const auto characterAt = [&](size_t byte) {
      return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    };
    const int first = characterAt(at), end = characterAt(at + run.size());
    for (int i = first + 1, previous = first; i < end; ++i) {
      if (text[starts[i]] == ' ') continue;
      EXPECT_LT(boxes[previous].max.x, boxes[i].max.x) << text << ", character " << i;
      previous = i;
    }
    // The word before the run lies to its right, and what follows it to its left.
    EXPECT_GT(boxes[first - 2].min.x, boxes[end - 1].max.x - kClose) << text;
    const int after = end + (end + 1 < std::ssize(starts) && text[starts[end]] == ' ' ? 1 : 0);
    EXPECT_LT(boxes[after].max.x, boxes[first].min.x + kClose) << text;
  }
  // A list still runs from right to left, and a unit written against a number lies to its left.
  const std::vector<Rect> list = LayOut("الأعداد 5، 6", {}).boxes;
  EXPECT_LT(list[11].max.x, list[8].min.x);
  // So does a number after a colon, which joins two numbers only with a space either side or none.
  const std::vector<Rect> heading = LayOut("الجولة 1: 5 أسئلة", {}).boxes;
  EXPECT_LT(heading[10].max.x, heading[7].min.x);
  const std::vector<Rect> weight = LayOut("-2كغ", {}).boxes;
  EXPECT_LT(weight[2].max.x, weight[0].min.x + kClose);
  EXPECT_LT(weight[0].max.x, weight[1].max.x);
  // Set apart by a space that does not break, the minus stays with its number and the unit keeps the space's width
  // from it.
  const std::vector<Rect> spaced = LayOut("-2\u00A0كغ", {}).boxes;
  EXPECT_LT(spaced[0].max.x, spaced[1].max.x);
  EXPECT_LT(spaced[3].max.x, spaced[0].min.x - 0.15f);
  EXPECT_NEAR(spaced[2].max.x, spaced[0].min.x, kClose);
}

TEST(TextLayout, ASumOrARangeIsNeverBrokenBetweenLinesThoughTheWordsRoundItAre) {
  // Each text in a box narrower than the whole, and its sum: the words break round the sum, which keeps to one line,
  // and a sum too wide for the box shrinks rather than break.
  const struct {
    std::string_view text, run;
    float width;
    int lines;
  } kCases[] = {
      {"أكمل □ + □ = 15 الآن من فضلك", "□ + □ = 15", 9, 2}, {"حل x − 17 = 17 الآن", "x − 17 = 17", 6, 3},
      {"كم يبلغ £5.00 + £4.00 ؟", "£5.00 + £4.00", 6, 3},   {"Work out 345 + 678 = ? now", "345 + 678 = ?", 8, 3},
      {"345 + 678 = 1023", "345 + 678 = 1023", 6, 1},
  };
  for (const auto& [text, run, width, lines] : kCases) {
    const Layout laid = LayOut(std::string(text), {.fontSize = 10, .box = {width, 20}});
    EXPECT_EQ(laid.lineCount, lines) << text;
    const std::vector<size_t> starts = CharacterStarts(text);
    const auto characterAt = [&](size_t byte) {
      return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    };
    const int first = characterAt(text.find(run)), end = characterAt(text.find(run) + run.size());
    for (int i = first + 1; i < end; ++i) {
      EXPECT_NEAR(laid.boxes[i].min.y, laid.boxes[first].min.y, kClose) << text << ", character " << i;
    }
  }
  // Numbers that are not one sum still break between them.
  EXPECT_EQ(LayOut("12 apples, 5 pears", {.fontSize = 10, .box = {5, 20}}).lineCount, 2);
}

TEST(TextLayout, EveryLanguageAndMathsSignHasItsGlyphs) {
  for (const PlacedGlyph& glyph : LayOut("Жё ệữ ğİş ñß مرحبا × ÷ □ ≤ ° ² ½ π → − ✓ £ €", {}).glyphs) {
    EXPECT_NE(glyph.index, 0u) << "character " << glyph.character;
  }
}

TEST(TextLayout, AFaceLetGoOfBetweenScenesShapesAndDrawsAsBefore) {
  Runtime run;
  const std::u32string word = U"مرحبا";
  const auto shapeAndDraw = [&word] {
    std::vector<std::pair<uint32_t, float>> shaped;
    for (const ShapedGlyph& glyph : Shape(word, Face::Arabic, true)) shaped.emplace_back(glyph.index, glyph.advance);
    return std::pair(shaped, Rasterise(Face::Arabic, shaped.at(0).first, 32).pixels);
  };
  const auto before = shapeAndDraw();
  // Scenes that show no Arabic: the face is closed and the shaped word forgotten.
  for (int scene = 0; scene < 4; ++scene) RunHooks(Phase::SceneChange);
  EXPECT_EQ(shapeAndDraw(), before);
  EXPECT_TRUE(HasCharacter(Face::Arabic, U'م'));
}

TEST(TextLayout, ADistanceFieldIsInsideWhereTheGlyphIsInked) {
  constexpr int kPixels = 48, kSpread = 6;
  const PlacedGlyph glyph = LayOut("ç", {}).glyphs.at(0);
  const Raster ink = Rasterise(glyph.face, glyph.index, kPixels);
  const Raster field = DistanceField(glyph.face, glyph.index, kPixels, kSpread);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const int cover = ink.pixels[y * ink.width + x];
      const int distance = field.pixels[(y + field.top - ink.top) * field.width + x + ink.left - field.left];
      if (cover == 0 || cover == 255) EXPECT_EQ(distance > 127, cover == 255) << x << ", " << y;
    }
  }
  EXPECT_EQ(field.pixels.front(), 0);
}

TEST(TextLayout, ADistanceFieldFallsEvenlyAwayFromAStraightEdge) {
  constexpr int kPixels = 64, kSpread = 12;
  const PlacedGlyph glyph = LayOut("I", {}).glyphs.at(0);
  const Raster field = DistanceField(glyph.face, glyph.index, kPixels, kSpread);
  const uint8_t* middle = field.pixels.data() + field.height / 2 * field.width;
  // Along the middle line, from the margin's edge across the bar's left side to its middle.
  const int first = std::find_if(middle, middle + field.width, [](uint8_t value) { return value > 0; }) - middle;
  const int peak = std::max_element(middle, middle + field.width) - middle;
  ASSERT_GT(peak - first, kSpread);
  for (int x = first; x < peak; ++x) EXPECT_NEAR(middle[x + 1] - middle[x], 127.5f / kSpread, 1.5f) << x;
}

}  // namespace
}  // namespace vorby::text
