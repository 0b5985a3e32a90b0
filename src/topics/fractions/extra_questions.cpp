/*
 * Turns a row of the sheet into a question, with its text, picture and answer. A row with no first
 * wrong answer is typed in, and the others offer options. ExtraFault runs the same parsing and
 * drawing as MakeExtra but reports what fails, so a row should pass it before MakeExtra is called.
 */
#include "topics/fractions/extra_questions.h"

#include <map>
#include <set>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/fractions/extra_pictures.h"

namespace vorby::topics::fractions {
namespace {

using Extra = ExtraTopicQuestionAdditions;

const std::set<std::string> kAskedInLine2 = {"fract54S06", "fract54S08", "frac63S03", "frac63S04", "frac5Sp2S03"};

const std::map<std::string, std::string> kFixedSecondLines = {
    {"frac5Sp2S03", "Express the answer to the calculation in the simplest terms."},
    {"frac63S09", "What fraction of a tank of fuel is left in the tank?"},
};

// An "@" in a cell stands for a comma. The form with a space before it is replaced first, so "3 @
// 4" becomes "3, 4" and not "3 , 4".
std::string Shown(const std::string& cell) { return StackFractions(Replace(Replace(Trim(cell), " @", ","), "@", ",")); }

/// What follows the first line break is the sum to work on, and is shown large.
void WriteLines(const Extra& extra, Question& question) {
  constexpr std::string_view kBreak = "<br>";
  const std::string& cell = kAskedInLine2.contains(extra.topic_key) ? extra.questionline2 : extra.questionline1;
  const size_t cut = cell.find(kBreak);
  // With no break, `cut` is npos and substr takes the whole cell.
  question.text = Shown(cell.substr(0, cut));
  if (cut != std::string::npos) question.secondLine = Shown(cell.substr(cut + kBreak.size()));
  // Comes last, so a fixed line replaces whatever followed a break in the cell.
  if (const auto fixed = kFixedSecondLines.find(extra.topic_key); fixed != kFixedSecondLines.end()) {
    question.secondLine = fixed->second;
  }
}

/// The child types a whole number, the digits after a decimal point, or a numerator; the rest is shown.
std::optional<NumberEntry> TypedAnswer(const Extra& extra) {
  static const Pattern kAnswer(R"(^(?<whole>\d+\.)?(?<typed>\d+)(?<denominator>/\d+)?$)");
  const auto parts = kAnswer.Find(Replace(extra.correct_answer, " ", ""));
  if (!parts) return std::nullopt;
  // Puts "#" where the typed digits go: "0.45" gives "0.#" with 45 typed, and "3/4" gives "#/4"
  // with 3 typed.
  const std::string form = parts->Group("whole") + "#" + parts->Group("denominator");
  if (extra.units == "£") return Typed(parts->Group("typed"), extra.units + form);
  // A percent sign sits close to the number and other units after a space, as in "# cm". With no
  // units, Trim removes the space left over.
  return Typed(parts->Group("typed"), Trim(form + (extra.units == "%" ? "" : " ") + extra.units));
}

Choice Options(const Extra& extra, RandomSource& random) {
  // Right and wrong options all go through Shown, so their style doesn't give the answer away.
  std::vector<std::string> wrong{Shown(extra.incorrect_answer_1), Shown(extra.incorrect_answer_2)};
  if (!extra.incorrect_answer_2.empty()) wrong.push_back(Shown(extra.incorrect_answer_3));
  return OneOf(Shown(extra.correct_answer), wrong, random);
}

}  // namespace

Question MakeExtra(const Extra& extra, Asking& asking) {
  Question question{.picture = ExtraPicture(extra).value_or(Figure{}), .readAloud = false};
  WriteLines(extra, question);
  if (extra.incorrect_answer_1.empty()) {
    // An answer that doesn't fit the pattern makes value() throw, which is the case ExtraFault
    // reports as one that can't be typed.
    question.answer = TypedAnswer(extra).value();
  } else {
    question.answer = Options(extra, asking.random);
  }
  return question;
}

std::string ExtraFault(const Extra& extra) {
  if (extra.incorrect_answer_1.empty() && !TypedAnswer(extra)) return "its answer cannot be typed";
  const std::optional<Figure> picture = ExtraPicture(extra);
  return picture && !*picture ? "its picture cannot be drawn" : "";
}

}  // namespace vorby::topics::fractions
