#include "topics/measurement/questions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "topics/measurement/cells.h"
#include "topics/measurement/expressions.h"
#include "topics/measurement/picture_kinds.h"

namespace vorby::topics::measurement {
namespace {

constexpr int kMostDraws = 100;
constexpr int kWrongOptions = 3;
constexpr int kMostMultiples = 10;
constexpr int kHoursOnADial = 12;

double NumberOf(const std::string& text) { return ParseReal(text).value_or(0); }

/// The same for "2.5" and "2.50".
std::string Meaning(const std::string& text) { return ParseReal(text) ? FloatText(NumberOf(text)) : text; }

bool ShowsAlone(const Row& row, std::string_view kind) {
  return row[kQuestionImageB].empty() && EqualIgnoringCase(row[kQuestionImageA], kind);
}

/// A row's two values as they are shown; empty where it has none.
struct Values {
  std::string num1, num2;
};

Values DrawValues(const Row& row, const Expression* expression, RandomSource& random) {
  Values values;
  values.num1 = DrawCell(ValueCell(row[kQuestionImageValueA]).number, random);
  values.num2 = DrawCell(ValueCell(row[kQuestionImageValueB]).number, random);
  if (expression && expression->multipleOf > 0)
    values.num1 = std::to_string(expression->multipleOf * random.Between(1, kMostMultiples));
  return values;
}

/// The usual slips in a conversion, as multiples of the value converted: not converting, a place too few or too many.
/// They take the place of ranges.
struct Slips {
  std::string_view expression;
  std::array<int, kWrongOptions> inPractice, elsewhere = inPractice;
};
constexpr Slips kSlips[] = {
    {"ImageValue*1000", {1, 100, 10000}},
    {"ImageValue*100", {1, 10, 1000}},
    {"ImageValue*60", {100, 10, 6}, {100, 1000, 6}},
};

bool HasSlips(const Row& row) {
  return std::any_of(std::begin(kSlips), std::end(kSlips),
                     [&](const Slips& slips) { return slips.expression == row[kOptions1]; });
}

std::string DrawWrongOption(const Row& row, int slot, const Values& values, Asking& asking) {
  const std::string& cell = row[kOptions2 + slot];
  const std::optional<Range> range = Range::Parse(cell);
  const std::string drawn = DrawCell(cell, asking.random);
  if (!range || range->decimal || !Contains(cell, "/")) return drawn;
  for (const Slips& slips : kSlips) {
    if (slips.expression != row[kOptions1]) continue;
    return FloatText(NumberOf(values.num1) *
                     (asking.mode == Mode::Practice ? slips.inPractice : slips.elsewhere)[slot]);
  }
  // A wrong number of miles is another number of kilometres converted, so that it has the look of the right one.
  if (row[kOptions1] == "ImageValue*0.62") return FloatText(FindExpression(row[kOptions1])->answer(NumberOf(drawn), 0));
  return drawn;
}

int OnADial(int hour) { return hour % kHoursOnADial == 0 ? kHoursOnADial : hour % kHoursOnADial; }

std::string RightOption(const Row& row, const Values& values, RandomSource& random) {
  if (ShowsAlone(row, "DigClock")) return std::to_string(OnADial(RoundHalfAway(NumberOf(values.num1))));
  const Expression* expression = FindExpression(row[kOptions1]);
  if (!expression) return DrawCell(row[kOptions1], random);
  return FloatText(expression->answer(NumberOf(values.num1), NumberOf(values.num2)));
}

/// The options without their unit, the right one first. One that will not differ from the others is left out.
std::vector<std::string> DrawOptions(const Row& row, const Values& values, Asking& asking) {
  std::vector<std::string> options{RightOption(row, values, asking.random)};
  std::set<std::string> taken{"", Meaning(options[0])};
  for (int slot = 0; slot < kWrongOptions; ++slot) {
    std::string wrong;
    for (int draw = 0; draw < kMostDraws; ++draw) {
      wrong = DrawWrongOption(row, slot, values, asking);
      const bool echoesValue = asking.mode != Mode::Practice && (wrong == values.num1 || wrong == values.num2);
      if (!echoesValue && !taken.contains(Meaning(wrong))) break;
    }
    if (taken.insert(Meaning(wrong)).second) options.push_back(wrong);
  }
  return options;
}

std::string UnitOfOptions(const Row& row) {
  if (ShowsAlone(row, "DigClock")) return " o'clock";
  if (ShowsAlone(row, "Cuboid")) return "cm³";
  if (ShowsAlone(row, "Rectangle")) return Contains(Lower(row[kQuestion]), "perimeter") ? "cm" : "cm²";
  if (Contains(row[kOptions1], "<") || Contains(row[kOptions1], ">")) return "";
  return ValueCell(row[kQuestionImageValueA]).unit;
}

Figure QuestionPicture(const Row& row, const Values& values) {
  if (row[kQuestionImageA].empty()) return {};
  const double a = NumberOf(values.num1), b = NumberOf(values.num2);
  const std::string unitA = ValueCell(row[kQuestionImageValueA]).unit,
                    unitB = ValueCell(row[kQuestionImageValueB]).unit;
  if (row[kQuestionImageB].empty()) return PictureOf(row[kQuestionImageA], {.value = a, .second = b, .unit = unitA});
  return PairOf(row[kQuestionImageA], {.value = a, .unit = unitA, .place = Place::Paired}, row[kQuestionImageB],
                {.value = b, .unit = unitB, .place = Place::Paired});
}

/// A round right answer, the first, is not left the one round number: a wrong one gives way to its round neighbour,
/// 10 or 100 away, as 130cm among 120cm, 123cm and 67cm.
void KeepRoundnessAmong(std::vector<std::string>& drawn) {
  const std::optional<double> right = ParseReal(drawn[0]);
  if (!right || *right <= 0 || *right != std::round(*right)) return;
  const auto multiple = [](const std::string& text, int base) {
    const std::optional<double> value = ParseReal(text);
    return value && *value > 0 && std::fmod(*value, base) == 0;
  };
  std::set<std::string> taken;
  for (const std::string& text : drawn) taken.insert(Meaning(text));
  for (const int base : {100, 10}) {
    if (!multiple(drawn[0], base)) continue;
    if (std::any_of(drawn.begin() + 1, drawn.end(), [&](const std::string& text) { return multiple(text, base); })) {
      return;
    }
    // The first wrong one, so that a look-alike can still take the last; one as long as the right one if it can.
    for (const bool sameLength : {true, false}) {
      for (const double neighbour : {*right + base, *right - base}) {
        const std::string text = FloatText(neighbour);
        if (neighbour <= 0 || taken.contains(text) || (sameLength && text.size() != drawn[0].size())) continue;
        drawn[1] = text;
        return;
      }
    }
  }
}

/// Every number option as short as its value, so that none is longer than the others for its noughts: 7.5 and 2.6
/// beside 6.5, not 7.50 and 2.60, as a range's draw is written in the question.
void AsShortAsTheirValues(std::vector<std::string>& drawn) {
  for (std::string& text : drawn) text = Meaning(text);
}

Choice Answers(const Row& row, const Values& values, Asking& asking) {
  const std::string unit = UnitOfOptions(row);
  std::vector<Option> options;
  std::vector<std::string> drawn = DrawOptions(row, values, asking);
  // Pictured options are told apart by their pictures, and may be compared, where a neighbour could be a second right
  // one.
  // Slips already differ from the answer in size as a child's do; a look-alike would be no child's slip.
  if (drawn.size() > 2 && row[kAnswerImage].empty()) KeepRoundnessAmong(drawn);
  if (drawn.size() > 2 && row[kAnswerImage].empty() && !HasSlips(row)) {
    const std::vector<std::string> wrong = WithALookAlike(drawn[0], {drawn.begin() + 1, drawn.end()});
    std::copy(wrong.begin(), wrong.end(), drawn.begin() + 1);
  }
  AsShortAsTheirValues(drawn);
  for (const std::string& text : drawn) {
    // As a teacher writes them: 12,000m, but 1000m.
    Option option{.text = GroupedDigits(text) + unit, .right = options.empty()};
    if (!row[kAnswerImage].empty())
      option.picture = PictureOf(row[kAnswerImage], {.value = NumberOf(text), .unit = unit, .place = Place::OnButton});
    options.push_back(std::move(option));
  }
  Choice choice = Shuffled(std::move(options), asking.random);
  // Buttons that name the two pictures stand in the pictures' order.
  if (choice.options.size() == 2 && choice.options[0].text == "B") std::swap(choice.options[0], choice.options[1]);
  return choice;
}

std::string ValuesFault(const Row& row) {
  const Expression* expression = FindExpression(row[kOptions1]);
  const std::string a = ValueCell(row[kQuestionImageValueA]).number, b = ValueCell(row[kQuestionImageValueB]).number;
  const std::string& text = row[kQuestion];
  const bool needsA = expression ? expression->multipleOf == 0 : Contains(text, "$");
  const bool needsB = Contains(text, "^") || Contains(text, "*") || Contains(row[kOptions1], "ImageValue2");
  if ((needsA || !a.empty()) && !Range::Parse(a)) return "its first value is no number or range";
  if ((needsB || !b.empty()) && !Range::Parse(b)) return "its second value is no number or range";
  return "";
}

std::string PicturesFault(const Row& row) {
  const std::string a = ValueCell(row[kQuestionImageValueA]).number, b = ValueCell(row[kQuestionImageValueB]).number;
  std::vector<std::pair<std::string, std::string>> shown{{row[kQuestionImageA], a}, {row[kQuestionImageB], b}};
  for (int column = kOptions1; column <= kOptions4; ++column) {
    if (!row[column].empty()) shown.emplace_back(row[kAnswerImage], FindExpression(row[column]) ? a : row[column]);
  }
  for (const auto& [kind, cell] : shown) {
    const std::string fault = kind.empty() ? "" : PictureFault(kind, cell);
    if (!fault.empty()) return fault;
  }
  return "";
}

}  // namespace

Question NewQuestion(const Row& row, Asking& asking) {
  const Values values = DrawValues(row, FindExpression(row[kOptions1]), asking.random);
  const std::string text =
      Replace(Replace(Replace(row[kQuestion], "$", values.num1), "^", values.num2), "*", values.num2);
  return {.text = text, .picture = QuestionPicture(row, values), .answer = Answers(row, values, asking)};
}

Question NewExtraQuestion(const ExtraTopicQuestionAdditions& extra, Asking& asking) {
  const auto withUnits = [&](const std::string& option) {
    if (option.empty()) return option;
    return Contains(extra.units, "£") ? extra.units + option : option + extra.units;
  };
  Question question{.text = extra.questionline1};
  if (!extra.value_for_images.empty()) question.picture = PictureFigure(Replace(extra.value_for_images, " ", ""));
  question.answer = OneOf(
      withUnits(extra.correct_answer),
      {withUnits(extra.incorrect_answer_1), withUnits(extra.incorrect_answer_2), withUnits(extra.incorrect_answer_3)},
      asking.random);
  return question;
}

std::string FaultOf(const Row& row) {
  if (row.extra) return row.extra->incorrect_answer_1.empty() ? "it has no wrong answer" : "";
  if (row[kQuestion].empty()) return "it has no question";
  if (row[kOptions1].empty() || row[kOptions2].empty()) return "it needs a right option and a wrong one";
  if (Contains(row[kOptions1], "ImageValue") && !FindExpression(row[kOptions1]))
    return "there is no answer expression " + row[kOptions1];
  const std::string fault = ValuesFault(row);
  return fault.empty() ? PicturesFault(row) : fault;
}

}  // namespace vorby::topics::measurement
