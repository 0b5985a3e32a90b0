#include "story/reravezud/sneaky_vezlings/questions.h"
#include "texts/units.h"

#include <algorithm>
#include <vector>

namespace vorby::reravezud::sneaky_vezlings {
namespace {

constexpr int kLongestWrongLength = 20, kLongestRadius = 10;

std::string Centimetres(int length) { return Units(std::to_string(length) + "cm"); }

SneakyVezlingAnimal Picture(int part, bool correct = false) { return {part, "", correct}; }
SneakyVezlingAnimal Length(int length, bool correct = false) { return {-1, Centimetres(length), correct}; }

}  // namespace

Question NewQuestion(RandomSource& random, const std::array<std::string, 4>& lines) {
  const int kind = random.Range(0, 4);
  Question question{lines[kind], {}};
  if (kind < kParts) {
    // The other two pictures, and a length, which can never be right.
    constexpr int kOthers[kParts][2] = {{kDiameter, kRadius}, {kCircumference, kRadius}, {kDiameter, kCircumference}};
    question.answers = {Picture(kind, true), Picture(kOthers[kind][0]), Picture(kOthers[kind][1]),
                        Length(random.Between(1, kLongestWrongLength))};
    return question;
  }
  const int radius = random.Between(1, kLongestRadius);
  const size_t at = question.line.find("XXX");
  if (at != std::string::npos) question.line = Units(question.line.replace(at, 3, std::to_string(2 * radius)));
  // The diameter, which a child who mixes the two would choose, and two other lengths, no two alike, so no two
  // Vezlings carry the same sign. The diameter also keeps a radius of 10cm from being the one length of two digits.
  question.answers = {Length(radius, true), Length(2 * radius)};
  std::vector<int> used{radius, 2 * radius};
  while (used.size() < 4) {
    const int other = random.Between(1, kLongestRadius);
    if (std::find(used.begin(), used.end(), other) != used.end()) continue;
    used.push_back(other);
    question.answers.push_back(Length(other));
  }
  return question;
}

}  // namespace vorby::reravezud::sneaky_vezlings
