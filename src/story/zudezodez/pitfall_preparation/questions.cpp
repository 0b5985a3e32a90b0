#include "story/zudezodez/pitfall_preparation/questions.h"

#include "topics/common/question.h"

#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::zudezodez::pitfall_preparation {
namespace {

constexpr int kShortest = 2, kLongest = 9;

/// A rectangle that is not a square and whose area and perimeter differ, so that no answer reads two ways.
Rectangle DrawRectangle(RandomSource& random) {
  while (true) {
    const Rectangle drawn{random.Between(kShortest + 1, kLongest), random.Between(kShortest, kLongest - 1)};
    if (drawn.length > drawn.width && drawn.area() != drawn.perimeter()) return drawn;
  }
}

/// Another rectangle with the same area and a different perimeter: the squarest other pair of factors, else a
/// longer one.
Rectangle SameArea(Rectangle right) {
  for (int width = kShortest; width * width <= right.area(); ++width) {
    if (right.area() % width == 0 && width != right.width) return {right.area() / width, width};
  }
  if (right.area() <= kLongest + 3) return {right.area(), 1};
  return {right.length + 2, right.width};
}

void Show(Rectangle shape, bool centimetres, std::string& side1, std::string& side2) {
  side1 = LengthText(shape.length, centimetres);
  side2 = LengthText(shape.width, centimetres);
}

}  // namespace

std::string AreaText(int area, bool centimetres) { return Units(std::to_string(area) + (centimetres ? "cm²" : "m²")); }

std::string LengthText(int length, bool centimetres) {
  return Units(std::to_string(length) + (centimetres ? "cm" : "m"));
}

QuestionContent MakeQuestion(Ask ask, const Wording& wording, RandomSource& random) {
  const bool centimetres = random.Chance();
  const Rectangle right = DrawRectangle(random);
  QuestionContent q;
  q.ask = ask;
  q.questionText = wording.asks[static_cast<int>(ask)];
  switch (ask) {
    case Ask::AreaOf:
    case Ask::PerimeterOf: {
      // The right measure; the other one, which a child who mixes them up gives; and the two sides added.
      const bool area = ask == Ask::AreaOf;
      const auto write = area ? AreaText : LengthText;
      q.question = right;
      q.questionAreaPerim = area ? wording.areaUnknown : wording.perimeterUnknown;
      Show(right, centimetres, q.questionSide1, q.questionSide2);
      q.answer1AreaPerim = write(area ? right.area() : right.perimeter(), centimetres);
      q.answer2AreaPerim = write(area ? right.perimeter() : right.area(), centimetres);
      q.answer3AreaPerim = write(right.length + right.width, centimetres);
      // Where the right measure alone has its number of digits, the last of those gives way to a neighbour of it.
      const std::vector<std::string> wrong =
          topics::WithALookAlike(q.answer1AreaPerim, {q.answer2AreaPerim, q.answer3AreaPerim});
      q.answer2AreaPerim = wrong[0];
      q.answer3AreaPerim = wrong[1];
      break;
    }
    case Ask::WithArea:
    case Ask::WithPerimeter: {
      // The right rectangle; one that a child who works out the other measure would take, as it has the same one;
      // and one a size bigger.
      const bool area = ask == Ask::WithArea;
      q.questionAreaPerim = area ? AreaText(right.area(), centimetres) : LengthText(right.perimeter(), centimetres);
      q.questionText = Replace(q.questionText, "#", q.questionAreaPerim);
      q.questionSide1 = q.questionSide2 = "?";
      q.answers[0] = right;
      q.answers[1] = area ? Rectangle{right.length + 1, right.width - 1} : SameArea(right);
      q.answers[2] = area ? Rectangle{right.length + 1, right.width} : Rectangle{right.length, right.width + 1};
      Show(q.answers[0], centimetres, q.answer1Side1, q.answer1Side2);
      Show(q.answers[1], centimetres, q.answer2Side1, q.answer2Side2);
      Show(q.answers[2], centimetres, q.answer3Side1, q.answer3Side2);
      break;
    }
  }
  return q;
}

std::vector<QuestionContent> MakeQuestions(int count, const Wording& wording, RandomSource& random) {
  std::vector<QuestionContent> questions;
  const int first = random.Between(0, kAsks - 1);
  for (int i = 0; i < count; ++i) {
    questions.push_back(MakeQuestion(static_cast<Ask>((first + i) % kAsks), wording, random));
  }
  return questions;
}

}  // namespace vorby::zudezodez::pitfall_preparation
