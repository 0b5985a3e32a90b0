/*
 * Checks number texts, rounding, parsing, colours, string helpers and patterns, mostly as tables
 * of input and expected result. The functions are called directly, with no runtime. The log is
 * read just for the pattern that does not compile.
 */
#include <gmock/gmock.h>

#include "engine/core/checksum.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"

namespace vorby {
namespace {

using testing::ElementsAre;

TEST(Numbers, FloatsPrintToSevenDigitsWithNoExponent) {
  // The seventh digit is rounded and zeros fill the rest: 123456789 becomes 123456800. Seven
  // digits also hide the error of 0.1f + 0.2f, and minus zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {0.1f + 0.2f, "0.3"}, {100, "100"},         {-0.0, "0"},        {1 / 3.f, "0.3333333"},   {-2.5, "-2.5"},
      {1e-5f, "0.00001"},   {1000000, "1000000"}, {9.99999999, "10"}, {123456789, "123456800"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(Numbers, HalvesRoundAsTheyWouldOnPaper) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfEven(0.345f, 2), 0.34);
  // Negative places round to the left of the point: -2 means hundreds, and 1250 is halfway, so it
  // goes away from zero to 1300.
  EXPECT_EQ(RoundHalfAway(1250, -2), 1300);
  // Stored, 1.005f lies just below 1.005 and 2.675 just below its half, yet both round up as their
  // written digits would.
  EXPECT_EQ(FixedText(1.005f, 2), "1.01");
  EXPECT_EQ(FixedText(2.675, 2), "2.68");
  // What rounds to nothing must not keep its minus sign.
  EXPECT_EQ(FixedText(-0.001, 2), "0.00");
}

TEST(Numbers, GroupsThousandsAndMinutes) {
  EXPECT_EQ(WithCommas(1234567), "1,234,567");
  EXPECT_EQ(WithCommas(-123456), "-123,456");
  EXPECT_EQ(TimeParse(65), "1:05");
}

TEST(Numbers, GroupsLongNumbersInATextAsATeacherWritesThem) {
  // Numbers of four digits stay whole, which spares years. Digits after the point are not grouped,
  // and a number that already has commas is left as it is.
  const std::pair<const char*, const char*> kCases[] = {{"12000", "12,000"},
                                                        {"1200", "1200"},
                                                        {"-123456", "-123,456"},
                                                        {"12345 + 6789", "12,345 + 6789"},
                                                        {"3.14159", "3.14159"},
                                                        {"10000.25", "10,000.25"},
                                                        {"12,345", "12,345"},
                                                        {"year 2026", "year 2026"},
                                                        {"1234567 km", "1,234,567 km"},
                                                        {"", ""}};
  for (const auto& [text, shown] : kCases) EXPECT_EQ(GroupedDigits(text), shown) << text;
  // Where the thousands are parted by a space and the decimals by a comma.
  EXPECT_EQ(GroupedDigits("12345,25 + 3,14159 + 1\u00A0234", "\u00A0", ","), "12\u00A0345,25 + 3,14159 + 1\u00A0234");
}

TEST(Numbers, ParsesOnlyAWholeNumberText) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseReal("-.5"), -0.5);
  // Spaces around the number and one sign are accepted. The last text has the right form but is
  // too large for an int.
  for (const char* bad : {"", "1.5", "12a", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  // The C library's strtod would take "nan" and "0x10", so passing its result straight on would
  // fail here.
  for (const char* bad : {"", ".", "1,5", "1.2.3", "1-2", "nan", "0x10", "1e999"}) EXPECT_FALSE(ParseReal(bad)) << bad;
}

TEST(Numbers, HueSaturationAndValueGiveTheColoursOfTheWheel) {
  const struct {
    float hue, saturation, value;
    Colour expected;
  } kCases[] = {{0, 1, 1, {1, 0, 0}},
                {0.2f, 1, 1, {0.8f, 1, 0}},
                {0.4f, 1, 1, {0, 1, 0.4f}},
                {2.0f / 3, 1, 1, {0, 0, 1}},
                {1, 1, 1, {1, 0, 0}},
                {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
                {0.3f, 0, 0.25f, {0.25f, 0.25f, 0.25f}}};
  for (const auto& c : kCases) {
    const Colour got = Colour::FromHsv(c.hue, c.saturation, c.value);
    EXPECT_NEAR(Distance({got.r, got.g, got.b}, {c.expected.r, c.expected.g, c.expected.b}), 0, 1e-5) << c.hue;
    EXPECT_EQ(got.a, 1);
  }
}

TEST(Strings, CountAndCutInCharacters) {
  EXPECT_EQ(CharacterCount("Việt×"), 5);
  // Start and length count characters, not the two bytes that each of these letters takes.
  EXPECT_EQ(Substring("привет", 1, 3), "рив");
  EXPECT_EQ(Substring("ab", 5), "");
  EXPECT_EQ(WithoutLastCharacter("3÷"), "3");
  EXPECT_EQ(WithoutLastCharacter(""), "");
  // The stray byte is not valid UTF-8 and must pass through unchanged.
  EXPECT_EQ(Upper("привет é\xff"), "ПРИВЕТ É\xff");
  EXPECT_EQ(Trim("\u00a0 a b\r\n"), "a b");
  EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  // Text just put in is not searched again, or this would never end.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, Base64AndChecksumMatchTheirStandards) {
  EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  const std::string bytes("\0\xff\x80\x01", 4);
  EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  // One wrong character voids the whole text, with no partial result.
  EXPECT_EQ(FromBase64("Zm9v!mE="), "");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(Pattern, FindsReplacesAndSplits) {
  const Pattern fraction(R"((?<top>\d+)/(?<bottom>\d+))");
  EXPECT_EQ(fraction.Find("add 3/4")->Group("bottom"), "4");
  // Groups go by name or number and "$$" is one dollar. There is no group 9, so "$9" stays as
  // written, as does the lone dollar at the end.
  EXPECT_EQ(fraction.Replace("1/2 or 3/4", "${top} over $2, $$ $9 $"), "1 over 2, $ $9 $ or 3 over 4, $ $9 $");
  // Case is ignored beyond ASCII as well. The second word has no digit before it, so it stays.
  EXPECT_EQ(Pattern(R"((?<=\d)см\b)", Pattern::IgnoreCase).Replace("5СМ см", "!"), "5! см");
  // Four matches: empty before é, the x, empty before b, and empty at the end. After an empty
  // match the search must step over the whole é, not one of its two bytes.
  EXPECT_EQ(Pattern("x*").Replace("éxb", "-"), "-é--b-");
  EXPECT_THAT(Pattern(R"(\r\n|\n)").Split("a\r\n\nb"), ElementsAre("a", "", "b"));
  EXPECT_TRUE(Pattern("^" + Pattern::Escape("(1+2)*$3\\") + "$").Matches("(1+2)*$3\\"));
}

TEST(Pattern, ABadExpressionIsReportedAndMatchesNothing) {
  log::TakeErrors();
  // The text comes back unchanged, and building and using the pattern log one error between them.
  EXPECT_EQ(Pattern("(").Replace("(", "x"), "(");
  EXPECT_EQ(log::TakeErrors().size(), 1);
}

}  // namespace
}  // namespace vorby
