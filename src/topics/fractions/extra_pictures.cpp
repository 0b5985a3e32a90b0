/*
 * Draws the picture that goes with a written-out question. ExtraPicture looks up the row's topic
 * key in kPictures, and the function found there picks the cells that describe the picture and
 * hands them to a shared drawing routine. Shapes go through Named, part-whole models through Model
 * and place-value charts through Chart. Named and Chart check the cells and answer with an empty
 * figure when they can't be drawn.
 */
#include "topics/fractions/extra_pictures.h"

#include <map>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/fraction_shapes.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/number_line.h"
#include "topics/common/pictures/place_value.h"
#include "topics/common/question.h"

namespace vorby::topics::fractions {
namespace {

using Extra = ExtraTopicQuestionAdditions;

// The pattern in Named lets through any number of two digits, so this is what keeps 99 parts from
// being drawn.
constexpr int kMostParts = 12;

/// From 0 to 1 in that many steps, with an arrow at one of the marks.
Figure LineToOne(int mark, int steps) {
  constexpr float kLengthBesideKeypad = 12;
  // The marks are there to be counted, and one with a label, even a blank one, is drawn boldly.
  std::vector<std::string> labels(steps + 1, " ");
  labels.front() = "0";
  labels.back() = "1";
  return pictures::NumberLine(
      {.labels = labels, .pointers = {{.place = static_cast<float>(mark)}}, .length = kLengthBesideKeypad});
}

/// "Bar-3/4", "Circle-1/2", "Unequal-1/3" or "Line-2/5".
Figure Named(const std::string& name) {
  // Static, so the pattern is built once and not for each question.
  static const Pattern kName(R"(^(Bar|Circle|Unequal|Line)-(\d\d?)/(\d\d?)$)");
  // Spaces are dropped first, so "Bar - 3 / 4" reads like "Bar-3/4".
  const auto match = kName.Find(Replace(name, " ", ""));
  if (!match) return {};
  const std::string& shape = match->groups[1];
  // Reading the results without a test is sound because the pattern has matched one or two digits
  // in each group.
  const int shaded = *ParseInt(match->groups[2]), parts = *ParseInt(match->groups[3]);
  // Nothing shaded is allowed, as in "Bar-0/4", and so is the whole, but 5/4 has no picture.
  if (parts < 2 || parts > kMostParts || shaded > parts) return {};
  if (shape == "Line") return LineToOne(shaded, parts);
  if (shape == "Unequal") return pictures::UnequalBar(shaded, parts, pictures::kOrange);
  // Chooses between two functions and then calls the chosen one, so both must take the same
  // arguments.
  return (shape == "Bar" ? pictures::FractionBar : pictures::FractionCircle)(shaded, parts, pictures::kOrange);
}

Figure NamedByImageType(const Extra& extra) { return Named(extra.image_type); }

// The topics that use this show their text from `questionline1`, which leaves the second line free
// to name the shape.
Figure NamedByLine2(const Extra& extra) { return Named(extra.questionline2); }

// Takes the parts by value because it rewrites each one before drawing. The order given is the
// order passed on to the model.
Figure Model(const std::string& whole, std::vector<std::string> parts) {
  for (std::string& part : parts) part = StackFractions(part);
  return pictures::PartWhole(StackFractions(whole), parts);
}

Figure TwoParts(const Extra& extra) {
  return Model(extra.value_for_images, {extra.value_for_images_2, extra.value_for_images_3});
}

// The same three cells as in TwoParts, with the third one passed on ahead of the second.
Figure TwoPartsSwapped(const Extra& extra) {
  return Model(extra.value_for_images, {extra.value_for_images_3, extra.value_for_images_2});
}

Figure ThreeParts(const Extra& extra) {
  return Model(extra.value_for_images, {extra.value_for_images_2, extra.value_for_images_3, extra.value_for_images_4});
}

/// One cell for each column from the ones down, each holding a digit.
Figure Chart(const std::vector<std::string>& cells) {
  std::vector<int> digits;
  for (const std::string& cell : cells) {
    // An unreadable cell becomes -1, so one range test turns away blanks, words and numbers such
    // as 12. One bad cell leaves the whole chart empty.
    digits.push_back(ParseInt(cell).value_or(-1));
    if (digits.back() < 0 || digits.back() > 9) return {};
  }
  return pictures::DecimalGrid(digits);
}

Figure TenthsChart(const Extra& extra) { return Chart({extra.value_for_images, extra.value_for_images_2}); }

Figure HundredthsChart(const Extra& extra) {
  return Chart({extra.value_for_images, extra.value_for_images_2, extra.value_for_images_3});
}

// The row gives no ones, so a 0 is put in front: cells 4, 0 and 7 chart 0.407. In the other two
// charts the first cell is the ones.
Figure ThousandthsChart(const Extra& extra) {
  return Chart({"0", extra.value_for_images, extra.value_for_images_2, extra.value_for_images_3});
}

// Builds a name so that Named does the checking: 7 becomes "Line-7/10", 10 points at the end, and
// 11 gives no picture.
Figure TenthsLine(const Extra& extra) { return Named("Line-" + extra.value_for_images + "/10"); }

// The squares to shade are the answer itself, from 0 to 100 with both ends allowed. An answer that
// isn't a number becomes -1 and falls outside.
Figure ShadedHundredths(const Extra& extra) {
  const int shaded = ParseInt(extra.correct_answer).value_or(-1);
  return shaded >= 0 && shaded <= 100 ? pictures::HundredSquare(shaded) : Figure{};
}

// Topics may share a function. A topic that isn't listed here has no picture, whatever its cells
// hold.
const std::map<std::string, Figure (*)(const Extra&)> kPictures = {
    {"frac12S01", NamedByImageType},   {"frac12S05", NamedByImageType},   {"frac21S02", NamedByImageType},
    {"frac21S03", NamedByImageType},   {"frac21S05", NamedByImageType},   {"frac21S07", NamedByImageType},
    {"frac21S10", NamedByImageType},   {"frac21S13", NamedByImageType},   {"frac3Sp3S03", NamedByImageType},
    {"frac3Sp3S08", NamedByLine2},     {"frac63S02", NamedByLine2},       {"frac21S01", TwoParts},
    {"fracY41S03a", TwoParts},         {"frac5Sp3S12", TwoParts},         {"frac3Sp3S04", TwoPartsSwapped},
    {"frac4Sp03S03", TwoPartsSwapped}, {"fracY41S04", ThreeParts},        {"frac4Sp04S03", TenthsChart},
    {"frac4Sp04S09", HundredthsChart}, {"frac5Sp3S07", ThousandthsChart}, {"frac4Sp04S04", TenthsLine},
    {"frac6Sp4S03", ShadedHundredths},
};

}  // namespace

// ExtraFault relies on the difference between nothing and an empty figure: it reports the second
// alone. MakeExtra shows no picture for either.
std::optional<Figure> ExtraPicture(const Extra& extra) {
  const auto found = kPictures.find(extra.topic_key);
  if (found == kPictures.end()) return std::nullopt;
  return found->second(extra);
}

}  // namespace vorby::topics::fractions
