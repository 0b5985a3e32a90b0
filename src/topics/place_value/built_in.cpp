/*
 * Makes place value questions in code: a topic's key is looked up in one table, and the function
 * found there draws random numbers, words the question, adds a picture if it has one and gathers
 * the options. Wording, picture and right answer all come from the same drawn numbers, so a change
 * to a range has to suit the picture and the span of wrong answers too. The same table tells which
 * keys are made here, so a new entry is found without further listing.
 */
#include "topics/place_value/built_in.h"

#include <algorithm>
#include <map>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/number_line.h"
#include "topics/common/pictures/place_value.h"
#include "topics/common/span.h"

namespace vorby::topics::place_value {
namespace {

using std::to_string;

constexpr int kWrongOptions = 3;
constexpr int kPowersOfTen[] = {10, 100, 1000};
constexpr const char* kGridQuestion = "What number is shown in the place value grid?";
constexpr const char* kPartWholeQuestion = "Here is a part whole model. What number is missing?";

/// The right answer and the first three of the others that differ from it.
Choice AmongFirst(const std::string& right, std::vector<std::string> others, Asking& asking) {
  // The right answer may stand among the others, so callers can pass a whole list. With fewer than
  // three left, resize adds empty texts: for odd or even, one wrong word and two empty ones go on
  // to OneOf.
  std::erase(others, right);
  others.resize(kWrongOptions);
  return OneOf(right, others, asking.random);
}

Question MissingTens(Asking& asking) {
  constexpr Span kTens{10, 90, 10};
  // Hundreds and tens are drawn as values, not digits, and so add straight into the total: 300, 50
  // and 4 give "300+ _ +4 = 354", with 50 as the answer.
  const int hundreds = Draw(asking, {100, 900, 100}), tens = Draw(asking, kTens), ones = asking.random.Between(1, 9);
  return {.text = "What is the missing number?",
          .secondLine = fmt::format("{}+ _ +{} = {}", hundreds, ones, hundreds + tens + ones),
          .answer = Among(tens, kTens, asking)};
}

Question DivideWholeNumber(Asking& asking) {
  const int place = asking.random.Index(kPowersOfTen);
  // The power is drawn from the divisor's place upwards, so it is never smaller than the divisor
  // and the division leaves no remainder. With digit 7, power 1000 and divisor 10, the sum is 7000
  // ÷ 10 = 700, and 7, 70 and 7000 are the wrong answers.
  const int power = kPowersOfTen[asking.random.Range(place, std::size(kPowersOfTen))];
  const int digit = asking.random.Between(1, 9), divisor = kPowersOfTen[place];
  std::vector<std::string> shifted;
  for (const int times : {1, 10, 100, 1000}) shifted.push_back(to_string(digit * times));
  return {.text = fmt::format("{} ÷ {} =", digit * power, divisor),
          .answer = AmongFirst(to_string(digit * power / divisor), shifted, asking)};
}

Question DivideDecimal(Asking& asking) {
  const int hundredths = asking.random.Between(1, 99), divisor = asking.random.Pick(kPowersOfTen);
  const double number = hundredths / 100.0;
  const std::string tenTimes = FixedText(10 * number, hundredths % 10 == 0 ? 1 : 2);
  // The order of the others matters, as only the first three that differ are kept. Dividing by 10
  // or 100 removes the matching quotient from the list and leaves three; dividing by 1000 matches
  // none of them, so the last, a hundredth of the number, is dropped.
  return {.text = fmt::format("{} ÷ {} =", FloatText(number), divisor),
          .answer = AmongFirst(FloatText(number / divisor),
                               {FloatText(number), tenTimes, FloatText(number / 10), FloatText(number / 100)}, asking)};
}

Question CountBack(Asking& asking) {
  // The result lies between 6 - 4 = 2 and 9 - 1 = 8, which keeps it inside the span of options.
  const int start = asking.random.Between(6, 9), back = asking.random.Between(1, 4);
  constexpr char kCountBack[] = "Start at {} and count back {}.";
  // The wording is known only at run time, so fmt cannot check it when compiling. Any other
  // wording must still have placeholders that fit the two numbers, or format throws.
  return {.text = fmt::format(fmt::runtime(OwnText(kCountBack)), start, back),
          .translated = OwnText(kCountBack) != kCountBack,
          .answer = Among(start - back, {1, 8}, asking)};
}

Question Extreme(bool biggest, Asking& asking) {
  // Outside practice the first number can still be as high as 19 while the rest stay within 8, so
  // a set may be 15, 3, 7 and 5.
  const Span others{1, asking.mode == Mode::Practice ? 19 : 8};
  std::vector<int> numbers{asking.random.Between(1, 19)};
  // Runs until there are four different numbers, the right one and three wrong. The span must hold
  // enough different values, or this would never end.
  while (std::ssize(numbers) <= kWrongOptions) {
    const int number = Draw(asking, others);
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  asking.random.Shuffle(numbers);
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(to_string(number));
  // These point into the list, so it must not be shuffled or changed after this. As the numbers
  // all differ, AmongFirst takes out just one text and keeps the other three.
  const auto [least, most] = std::minmax_element(numbers.begin(), numbers.end());
  return {.text = fmt::format("Which is the {} number?\n{}", biggest ? "biggest" : "smallest", Join(texts, ", ")),
          .answer = AmongFirst(to_string(biggest ? *most : *least), texts, asking)};
}

Question MissingFromLine(Asking& asking) {
  constexpr Span kLine{1, 8};
  const int missing = Draw(asking, kLine);
  // The pointer is placed by its distance from the first mark, not by its number: a missing 3 puts
  // it at 2, over the third label, which is left blank.
  pictures::NumberLineParts line{.pointers = {{static_cast<float>(missing - kLine.low), "?"}}};
  for (int mark = kLine.low; mark <= kLine.high; ++mark) line.labels.push_back(mark == missing ? "" : to_string(mark));
  return {.text = "Which number is missing from the number line?",
          .picture = pictures::NumberLine(line),
          .answer = Among(missing, kLine, asking)};
}

Question CountRockets(Asking& asking) {
  constexpr Span kRockets{1, 8};
  const int count = Draw(asking, kRockets);
  return {.text = "How many rockets?",
          .picture = pictures::Group("stock/rocket", count),
          .answer = Among(count, kRockets, asking)};
}

Question CountCounters(const char* text, int mostInFrame, Asking& asking) {
  // Each colour has at least one counter, so the total runs from 2 to twice the most in a frame.
  // The options reach one beyond it: with 9 in a frame, totals go up to 18 and options up to 19.
  const int red = asking.random.Between(1, mostInFrame), yellow = asking.random.Between(1, mostInFrame);
  return {.text = text,
          .picture = SideBySide({pictures::TenFrames(red), pictures::TenFrames(0, yellow)}),
          .answer = Among(red + yellow, {1, 2 * mostInFrame + 1}, asking)};
}

// The wrong answers have a span of their own, since it may be wider than that of the numbers
// asked: the two-digit grid asks from 10 up but also offers numbers below 10.
Question ReadGrid(int places, Span numbers, Span wrong, Asking& asking) {
  const int number = Draw(asking, numbers);
  return {.text = kGridQuestion,
          .picture = pictures::PlaceValueGrid(number, places),
          .answer = Among(number, wrong, asking)};
}

Question ReadBlocks(Span numbers, Asking& asking) {
  const int number = Draw(asking, numbers);
  return {.text = "What number is represented by the base ten blocks?",
          .picture = pictures::BaseTenBlocks(number),
          .answer = Among(number, numbers, asking)};
}

Question OddOrEven(bool onGrid, Asking& asking) {
  // On the grid the number starts at 10, so that neither of the two columns is empty or led by a
  // zero.
  const int number = asking.random.Between(onGrid ? 10 : 1, 49);
  return {.text = fmt::format("Is the number {} odd or even?", number),
          .picture = onGrid ? pictures::PlaceValueGrid(number, 2) : Figure(),
          .answer = AmongFirst(number % 2 == 1 ? "Odd" : "Even", {"Odd", "Even"}, asking)};
}

// Leaves at least 6 for the other part, so the whole must be 7 or more. The callers start at 10
// and 11; a whole of 10 gives a part from 1 to 4.
int DrawPart(int whole, Asking& asking) {
  constexpr int kLeastOtherPart = 6;
  return asking.random.Between(1, whole - kLeastOtherPart);
}

Question MissingWhole(Asking& asking) {
  constexpr Span kWholes{11, 98};
  const int whole = Draw(asking, kWholes), part = DrawPart(whole, asking);
  return {.text = kPartWholeQuestion,
          .picture = pictures::PartWhole("?", {to_string(part), to_string(whole - part)}),
          .answer = Among(whole, kWholes, asking)};
}

Question MissingPart(Asking& asking) {
  const int whole = asking.random.Between(10, 98), part = DrawPart(whole, asking);
  // One draw settles both which box has the "?" and which part is the answer. For a whole of 50
  // and a part of 20, hiding the first shows "?" and 30 with the answer 20; otherwise it shows 20
  // and "?" with the answer 30.
  const bool hidesFirst = asking.random.Chance();
  const std::vector<std::string> parts{hidesFirst ? "?" : to_string(part), hidesFirst ? to_string(whole - part) : "?"};
  return {.text = kPartWholeQuestion,
          .picture = pictures::PartWhole(to_string(whole), parts),
          .answer = Among(hidesFirst ? part : whole - part, {1, 89}, asking)};
}

/// "3x100 + 4x10 +5 = ?", for the places above the ones.
Question ExpandedForm(const std::vector<int>& places, Asking& asking) {
  // No digit is zero, so each place given adds to the number.
  constexpr Span kDigits{1, 8};
  constexpr int kLeastWithComma = 10'000;
  std::vector<std::string> terms;
  int number = 0;
  for (const int place : places) {
    const int digit = Draw(asking, kDigits);
    terms.push_back(fmt::format("{}x{}", digit, place >= kLeastWithComma ? WithCommas(place) : to_string(place)));
    number += digit * place;
  }
  const int ones = Draw(asking, kDigits);
  const std::string sum = Join(terms, " + ");
  // An x occurs in the sum only as a times sign, so replacing each one is enough to make the
  // spoken form.
  const std::string spoken = fmt::format("{} + {} = ?", Replace(sum, "x", " × "), ones);
  // The places must not be empty and must begin with the largest, which sets the span of options:
  // 100 and 10 give 100 to 998.
  return {.text = fmt::format("{} +{} = ?", sum, ones),
          .spoken = AudioTextReplacerStatic::ReplaceText(spoken, TextType::Numeracy),
          .answer = Among(number + ones, {places.front(), 10 * places.front() - 2}, asking)};
}

Question SixDigitForm(Asking& asking) {
  std::vector<int> places{100'000, 10'000, 1000, 100, 10};
  // The rating game leaves a place empty, to see whether its zero is kept.
  if (asking.mode != Mode::Practice) std::erase(places, 10'000);
  // Without the ten thousands, digits 3, 2, 3, 4 and 5 make 302,345.
  return ExpandedForm(places, asking);
}

constexpr Span kTwoDigits{10, 98}, kThreeDigits{111, 998}, kFourDigits{1111, 9998};
constexpr Span kBelowHundred{1, 98}, kToSixThousands{1111, 6998};
const std::vector<int> kFromHundreds{100, 10}, kFromThousands{1000, 100, 10};

// Functions that need more than the asking are wrapped in lambdas without captures, which alone
// can turn into these plain function pointers.
const std::map<std::string, Question (*)(Asking&)> kBuiltIn{
    {"newnum1", CountBack},
    {"newnum2", [](Asking& asking) { return Extreme(true, asking); }},
    {"newnum3", [](Asking& asking) { return Extreme(false, asking); }},
    {"newnum4", MissingFromLine},
    {"newnum5", CountRockets},
    {"newnum6", [](Asking& asking) { return CountCounters("How many counters are shown?", 4, asking); }},
    {"num36", MissingTens},
    {"num37", DivideWholeNumber},
    {"num38", DivideDecimal},
    {"num40", [](Asking& asking) { return ReadGrid(3, kThreeDigits, kThreeDigits, asking); }},
    {"num42", [](Asking& asking) { return ReadGrid(4, kFourDigits, kFourDigits, asking); }},
    {"num47", SixDigitForm},
    {"num48", [](Asking& asking) { return ExpandedForm(kFromHundreds, asking); }},
    {"num49", [](Asking& asking) { return ReadBlocks(kToSixThousands, asking); }},
    {"num53", [](Asking& asking) { return ReadBlocks(kThreeDigits, asking); }},
    {"num54", [](Asking& asking) { return OddOrEven(false, asking); }},
    {"num55", [](Asking& asking) { return OddOrEven(true, asking); }},
    {"num56", [](Asking& asking) { return ExpandedForm(kFromThousands, asking); }},
    {"num57", MissingWhole},
    {"num58", MissingPart},
    {"num60", [](Asking& asking) { return ReadGrid(2, kTwoDigits, kBelowHundred, asking); }},
    {"num61", [](Asking& asking) { return CountCounters("What number is represented in the ten frame?", 9, asking); }},
};

}  // namespace

bool IsCustomGenerated(const std::string& key) { return kBuiltIn.contains(key); }

bool IsCatchUpKey(const std::string& key) { return key == "num36" || key == "num37" || key == "num38"; }

// The key must be one that IsCustomGenerated accepts; at() throws std::out_of_range for any other.
Question BuiltInQuestion(const std::string& key, Asking& asking) { return kBuiltIn.at(key)(asking); }

}  // namespace vorby::topics::place_value
