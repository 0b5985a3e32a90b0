/*
 * Works out place-value questions from what the child is shown and checks that the game takes
 * those answers. Solve looks for telling phrases in a fixed order: pictures go to SolvePicture,
 * boxes to SolveComparison, and what no phrase claims ends in SolveChoice. Because the first match
 * wins, moving a phrase can send a question to the wrong helper. The helpers read numbers out of
 * the words, labels, options and the picture's description, never from the stored right answer.
 * The later tests build single questions or extra rows and look at the speech, the typing limit,
 * the feedback and the faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "texts/number_words.h"
#include "topics/common/contact_sheet.h"
#include "topics/common/feedback_pager.h"
#include "topics/common/player.h"
#include "topics/common/question_bank.h"
#include "topics/common/subject_checks.h"
#include "topics/place_value/extras.h"

namespace vorby::topics::place_value {
namespace {

// Weighs the counts in a picture and also divides numbers to reach a digit. Counted takes a name
// that is missing here as ones, while Solve looks names up with at(), which throws.
const std::map<std::string, int> kPlaces{{"ones", 1},
                                         {"tens", 10},
                                         {"hundreds", 100},
                                         {"thousands", 1000},
                                         {"ten thousands", 10'000},
                                         {"hundred thousands", 100'000},
                                         {"millions", 1'000'000}};

// Throws when the text holds no number, so a misread question fails loudly instead of counting as
// 0.
double First(const std::string& text) { return NumbersIn(text).at(0); }

/// Sums of products and quotients, in which a blank counts as 0.
double ValueOf(const std::string& sum) {
  double total = 0;
  // The letter x becomes a spaced times sign first, so that both ways of writing a product are
  // read alike.
  for (const std::string& term : Split(Replace(sum, "x", " × "), "+")) {
    const std::vector<double> numbers = NumbersIn(term);
    // A lone number counts as itself and two are multiplied or divided. A term without numbers
    // adds nothing, which is how the blank comes to be 0.
    if (numbers.size() == 1) total += numbers[0];
    if (numbers.size() == 2) total += Contains(term, "÷") ? numbers[0] / numbers[1] : numbers[0] * numbers[1];
  }
  return total;
}

// With the blank worth 0, its own side falls short by just the missing number. For 40 plus a blank
// = 47 the sides are 40 and 47, so the blank is 7. The absolute value lets the blank stand on
// either side.
double BlankIn(const std::string& equation) {
  const std::vector<std::string> sides = Split(equation, "=");
  return std::abs(ValueOf(sides.at(0)) - ValueOf(sides.at(1)));
}

/// What counters, blocks or things add up to.
double Counted(const std::string& picture) {
  double total = 0;
  for (const std::string& part : Split(picture, "; ")) {
    // The place is what follows the first space, so "3 tens; 4 ones" is 3 × 10 + 4 × 1 = 34.
    // Without a space, find gives npos and adding 1 wraps to 0, so the whole part is looked up, is
    // not a place, and its numbers count as ones.
    const auto place = kPlaces.find(part.substr(part.find(' ') + 1));
    for (const double count : NumbersIn(part)) total += count * (place == kPlaces.end() ? 1 : place->second);
  }
  return total;
}

double GapIn(const std::vector<std::string>& terms) {
  // Where there is no "?", the gap is the length of the list, and the result is the term that
  // would come next: 2, 4, 6 gives 8.
  const int gap = static_cast<int>(std::find(terms.begin(), terms.end(), "?") - terms.begin());
  // Picks two neighbouring terms that are both known: those after a gap in the first two
  // positions, otherwise the first two. In 10, ?, 30, 40 the gap is 1 and the known pair starts at
  // 2, so the answer is 30 + (1 - 2) × 10 = 20. A gap in the second position therefore needs four
  // terms.
  const int known = gap < 2 ? gap + 1 : 0;
  return First(terms[known]) + (gap - known) * (First(terms[known + 1]) - First(terms[known]));
}

// The caller has already seen "number line" in the description, but the whole pattern must match,
// as the result is used without a test.
double PointedAt(const std::string& line) {
  const auto match = Pattern(R"(number line (.*) \? at mark (.*))").Find(line);
  const std::vector<std::string> marks = Split(match->groups[1], "|");
  // An empty first or last label is passed over, since the step is measured between two labelled
  // marks. With the labels "|10|||40|" the first is mark 1 and the last mark 4, so a step is 30 /
  // 3 = 10 and mark 2 stands for 20.
  const int first = marks.front().empty(), last = static_cast<int>(marks.size()) - 1 - marks.back().empty();
  const double step = (First(marks[last]) - First(marks[first])) / (last - first);
  return std::round(First(marks[first]) + (First(match->groups[2]) - first) * step);
}

Solution SolvePicture(const Shown& shown) {
  if (Contains(shown.picture, "number line")) return PointedAt(shown.picture);
  // What follows the words is an equation with a blank in it.
  if (Contains(shown.picture, "part-whole")) return BlankIn(Split(shown.picture, "part-whole").back());
  if (Contains(shown.picture, "track")) return GapIn(shown.labels);
  // The digits are the second and fourth labels, so 4 and 7 make 47.
  if (Contains(shown.picture, "Tens Ones")) return 10 * First(shown.labels[1]) + First(shown.labels[3]);
  if (!Contains(shown.text, "Which picture")) return Counted(shown.picture);
  // The two pictures share one description with a divider between them. Each side is counted by
  // itself, and the sign of the difference chooses the answer.
  const auto sides = Split(shown.picture, "; divider; ");
  const double lead = Counted(sides.at(0)) - Counted(sides.at(1));
  return lead > 0 ? "A" : lead < 0 ? "B" : "They are the same";
}

Solution SolveComparison(const Shown& shown) {
  // The box may stand in either line, so both are joined before the split. "30 + 4 □ 43" gives 34
  // - 43 = -9, hence "<".
  const std::vector<std::string> sides = Split(shown.text + shown.secondLine, "□");
  const double lead = ValueOf(sides[0]) - ValueOf(sides[1]);
  if (Contains(shown.text, "words")) return lead > 0 ? "is greater than" : lead < 0 ? "is less than" : "is equal to";
  return lead > 0 ? ">" : lead < 0 ? "<" : "=";
}

int FromWords(const std::string& words) {
  // Spaces, commas and hyphens are dropped from both sides of the comparison, so their use need
  // not agree. Capitals are dropped too, but an "and" still has to match.
  const auto letters = [](const std::string& text) { return Pattern("[^a-z]").Replace(text, ""); };
  // "four thousand and twelve" splits into "four" and "twelve", which become 1000 × 4 + 12 = 4012.
  const std::vector<std::string> groups = Pattern("thousand(?:,? ?(?:and )?)").Split(words);
  int number = 0;
  for (const std::string& group : groups) {
    // Runs down from 999 until the words agree. A group that is empty or matches nothing ends at
    // 0.
    int value = 999;
    while (value > 0 && letters(Utilities::ToWords(value)) != letters(group)) --value;
    number = 1000 * number + value;
  }
  return number;
}

Solution SolveChoice(const Shown& shown) {
  const auto says = [&](const char* words) { return Contains(shown.text, words); };
  // The options are joined with a separator so that the digits of neighbours do not run together.
  const std::vector<double> asked = NumbersIn(shown.text), offered = NumbersIn(Join(shown.options, "; "));
  // The extremes are returned as numbers, whereas the checks below pick out the options
  // themselves.
  if (says("greatest number") || says("biggest")) return *std::max_element(offered.begin(), offered.end());
  if (says("smallest number")) return *std::min_element(offered.begin(), offered.end());
  return OptionsWhere(shown, [&](const std::string& option) {
    if (says("in words")) return FromWords(option) == asked.at(0);
    // Both ends are left out: a number equal to either bound is not between them.
    if (says("between")) return First(option) > asked.at(0) && First(option) < asked.at(1);
    const std::vector<double> list = NumbersIn(option);
    // Reading the list backwards turns the same test into one for falling order. Equal neighbours
    // pass in both directions.
    return says("smallest to") ? std::is_sorted(list.begin(), list.end()) : std::is_sorted(list.rbegin(), list.rend());
  });
}

Solution Solve(const Shown& shown) {
  const auto says = [&](const char* words) { return Contains(shown.text + " " + shown.secondLine, words); };
  // These numbers come from the first line alone, though the phrases are looked for in both lines.
  const std::vector<double> n = NumbersIn(shown.text);
  // Comes before the picture test, so the number in the text decides even where something is
  // drawn.
  if (says("odd or even")) return std::fmod(n[0], 2) == 1 ? "Odd" : "Even";
  if (!shown.picture.empty()) return SolvePicture(shown);
  if (says("□")) return SolveComparison(shown);
  if (says("=")) return BlankIn(shown.secondLine.empty() ? shown.text : shown.secondLine);
  if (says("next number")) return GapIn(Split(shown.secondLine, "; "));
  // The change is named before the starting number: 10 more than 345 is n[1] + n[0] = 355.
  // Counting back, below, has them the other way round.
  if (says("more than")) return n[1] + n[0];
  if (says("less than") || says("difference")) return n[1] - n[0];
  if (says("count back")) return n[0] - n[1];
  if (says("Amy gets")) return n[0] + n[2];
  // Halves go up: 350 to the nearest 100 is floor(3.5 + 0.5) × 100 = 400.
  if (says("Round")) return std::floor(n[0] / n[1] + 0.5) * n[1];
  if (says("in digits")) return FromWords(shown.secondLine);
  if (const auto place = Pattern("How many (.*) make").Find(shown.text)) return n[0] / kPlaces.at(place->groups[1]);
  if (const auto place = Pattern("in the (.*) place").Find(shown.text)) {
    // Whole-number division drops the lower digits and % 10 the higher ones: for hundreds, 5382
    // becomes 53 and then 3.
    return static_cast<int>(First(shown.secondLine)) / kPlaces.at(place->groups[1]) % 10;
  }
  if (says("value of")) {
    // Moves left from the ones until the digit is met: for the 7 in 4762 the place reaches 100 and
    // the value is 700. The digit has to occur in the number, and of two equal digits the
    // right-hand one is taken.
    int place = 1;
    while (static_cast<int>(n[1]) / place % 10 != n[0]) place *= 10;
    return n[0] * place;
  }
  return SolveChoice(shown);
}

TEST(PlaceValue, EveryQuestionCanBeAnswered) { ExpectEveryQuestionAnswerable("place-value", Solve, 12); }
TEST(PlaceValue, PlaysInEveryMode) { ExpectPlaysInEveryMode("place-value", Solve); }

TEST(PlaceValue, NeitherTheVoiceNorTheBoxGivesTheAnswerAway) {
  Pilot pilot;
  const Question digit = QuestionsFor("place-value", "num8", Mode::Practice, 1).at(0);
  // The spoken text stops at the question, while the recorded text also holds the second line.
  EXPECT_EQ(digit.spoken, digit.text);
  EXPECT_EQ(RecordedText(digit), digit.text + ": " + digit.secondLine);

  prefs::SetString("topics", "num1A1S02");
  pilot.Open(SubjectNamed("place-value").scene);
  pilot.Tap("Play");
  const Ref<QuestionView> view = WaitForQuestion(pilot);
  std::string given;
  // Catches what the box really held at Submit. The same handler stays on the view for the second
  // question below.
  view->onAnswer = [&](const Answer& answer) { given = answer.given; };
  pilot.Type("12345678");
  pilot.Tap("Submit");
  EXPECT_EQ(given, "123456") << "an answer of one digit leaves room for five more";

  // Five more than the answer as the sheet writes it, its comma counted: 4,000 leaves room for ten digits.
  Asking asking;
  const NumberEntry thousands = std::get<NumberEntry>(
      NewExtraQuestion({.topic_key = "num5A1S05", .questionline2 = "four thousand", .correct_answer = "4,000"}, asking)
          .answer);
  view->Show({.text = "Write this number in digits.", .answer = thousands}, TextType::Numeracy);
  pilot.Step();
  pilot.Type("123456789012");
  pilot.Tap("Submit");
  EXPECT_EQ(given, "1234567890");
}

TEST(PlaceValue, AMissedNumberLineShowsTheChildsAnswerBesideTheRightOne) {
  Pilot pilot;
  const Subject& subject = *FindSubject("place-value");
  const std::vector<Row> rows = QuestionBank::Of(subject).rows(Mode::Practice);
  const auto row = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.key == "num2"; });
  Asking asking;
  const Question question = Ask(subject, *row, asking);
  // The wrong answer is one more than the right one. If 7 is right, the description must end in "7
  // at mark 7 cross at mark 8".
  const int right = std::stoi(RightAnswer(question));
  const std::string given = std::to_string(right + 1);
  EXPECT_TRUE(question.helpPictureFor(given).description.ends_with(
      fmt::format("{0} at mark {0} cross at mark {1}", right, given)));

  ContactSheet shots(pilot, "number-line");
  FeedbackPager::Open({{question, {.given = given}}});
  pilot.Step();
  shots.Add("feedback");
}

TEST(PlaceValue, AShortNumberStandsInTheOnesColumnAndIsTypedWithoutCommas) {
  Asking asking;
  const Question question =
      NewExtraQuestion({.topic_key = "num5A1S03", .correct_answer = "4,005", .value_for_images = "4005"}, asking);
  // Adding the columns up again shows where each digit stands: a 5 among the tens would make 4050.
  EXPECT_EQ(Counted(question.picture.description), 4005);
  EXPECT_EQ(RightAnswer(question), "4005");
}

TEST(PlaceValue, AnExtraRowThatItsKeyCannotShowIsAFault) {
  const ExtraTopicQuestionAdditions kRows[] = {
      {.topic_key = "num5A1S02", .correct_answer = "12345", .value_for_images = "12345"},
      {.topic_key = "num4A1S02", .correct_answer = "5", .value_for_images = "PW?|2|3"},
      {.topic_key = "num1Sp3S06", .correct_answer = "5", .value_for_images_2 = "5", .value_for_images_3 = "5"},
      {.topic_key = "num1A1S07", .correct_answer = "five"},
      {.topic_key = "unknown", .correct_answer = "5"},
  };
  // An empty string means no fault, so each row has to give a message. The key is printed to show
  // which one got through.
  for (const auto& row : kRows) EXPECT_NE(ExtraFault(row), "") << row.topic_key;
}

}  // namespace
}  // namespace vorby::topics::place_value
