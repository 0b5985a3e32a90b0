/*
 * Works in whole numbers throughout, so no rounding can spoil an answer or its marking. Nothing is
 * kept between calls: the caller owns the list of asked pairs and passes in the source of
 * randomness.
 */
#include "story/vodovadi/scrapping_satellites/decimals.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/plural.h"
#include "texts/units.h"

namespace vorby::vodovadi::scrapping_satellites {

PoolQuestion NewPoolQuestion(std::vector<std::pair<int, int>>& asked, RandomSource& random) {
  // The loop below ends only if some pair is still free, so a full list is emptied before drawing.
  if (std::ssize(asked) >= kPairs) asked.clear();
  PoolQuestion question;
  question.division = random.Chance();
  do {
    question.x = random.Between(2, 9);
    if (random.Chance()) question.x = random.Between(10, 99);
    question.y = random.Chance() ? 100 : 10;
  } while (std::find(asked.begin(), asked.end(), std::pair{question.x, question.y}) != asked.end());
  // The wording is not stored, so a pair asked as a division does not return as tenths or
  // hundredths until the list is cleared.
  asked.emplace_back(question.x, question.y);
  return question;
}

std::vector<int> AnswerDigits(int x, int y) {
  // Hundredths of the answer, then the zeros that the shortest form leaves off.
  int hundredths = y == 10 ? x * 10 : x;
  // 40 over 10 is 400 hundredths: 4, 0, 0, trimmed to 4. The first digit stays even when it is 0.
  std::vector<int> digits{hundredths / 100, hundredths / 10 % 10, hundredths % 10};
  while (digits.size() > 1 && digits.back() == 0) digits.pop_back();
  return digits;
}

std::string Filled(std::string text, const PoolQuestion& question, int language) {
  text = Replace(text, "X", std::to_string(question.x));
  return WithCountedForms(language, Replace(text, "Y", std::to_string(question.y)));
}

std::string AnswerText(int x, int y) {
  const std::vector<int> digits = AnswerDigits(x, y);
  std::string text = std::to_string(digits[0]);
  if (digits.size() > 1) text += DecimalMark();
  for (size_t i = 1; i < digits.size(); ++i) text += std::to_string(digits[i]);
  return text;
}

std::vector<int> SatelliteLabels(const std::vector<int>& digits, int count, RandomSource& random) {
  std::vector<int> left = digits, labels;
  for (int i = 0; i < count; ++i) {
    // Once the satellites left equal the digits left, placing is forced: with 3 digits and 8
    // satellites, at the latest from i = 5. This needs `count` to be at least the number of
    // digits.
    const bool place = !left.empty() && (std::ssize(left) == count - i || random.Chance());
    if (!place) {
      labels.push_back(random.Between(0, 9));
      continue;
    }
    const int pick = random.Index(left);
    labels.push_back(left[pick]);
    left.erase(left.begin() + pick);
  }
  return labels;
}

std::optional<bool> BarIsWorth(const std::vector<std::string>& bar, int x, int y) {
  long long number = 0, scale = 1;
  bool point = false, digit = false;
  for (const std::string& label : bar) {
    if (label == ".") {
      if (point) return std::nullopt;
      point = true;
    } else if (label.size() == 1 && label[0] >= '0' && label[0] <= '9') {
      number = number * 10 + (label[0] - '0');
      // "0", ".", "5", "0" gives number 50 and scale 100; for 5 ÷ 10 both products are 500, so
      // extra zeros at the end still count as right.
      if (point) scale *= 10;
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  // An empty bar or a lone point is unreadable, not zero, and Submit then beeps without scoring.
  if (!digit) return std::nullopt;
  // number ÷ scale equals x ÷ y.
  return number * y == static_cast<long long>(x) * scale;
}

}  // namespace vorby::vodovadi::scrapping_satellites
