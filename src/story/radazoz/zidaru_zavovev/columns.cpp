/*
 * Builds a random column sum, works out which exchange it needs, checks and applies one, and makes
 * the numbers that the lobsters carry. The sum itself is the only state: Apply changes it, so the
 * same question asked afterwards can have a new answer. Amounts are whole place values throughout,
 * so two tens are 20.
 */
#include "story/radazoz/zidaru_zavovev/columns.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "texts/text_reader.h"

namespace vorby::radazoz::zidaru_zavovev {

int ColumnSum::Result(int place) const {
  if (place < 0 || place >= kPlaces) return 0;
  return positive ? top[place] + bottom[place] : top[place] - bottom[place];
}

std::optional<int> ColumnSum::NextBorrow() const {
  if (positive) return std::nullopt;
  for (int place = 0; place < kPlaces; ++place) {
    if (top[place] < bottom[place]) return place;
  }
  return std::nullopt;
}

ColumnSum NewColumnSum(bool positive, RandomSource& random) {
  ColumnSum sum;
  sum.positive = positive;
  sum.top[0] = random.Between(0, 9);
  sum.bottom[0] = random.Between(0, 9);
  // At least one ten on top, so that the ones can always borrow.
  sum.top[1] = 10 * random.Between(1, 9);
  sum.bottom[1] = 10 * random.Between(0, 9);
  // Even 400 that has lent 100 still covers 200, so the hundreds never need to borrow.
  sum.top[2] = 100 * random.Between(4, 6);
  sum.bottom[2] = 100 * random.Between(1, 2);
  return sum;
}

std::optional<Exchange> ExchangeNeeded(const ColumnSum& sum, int place) {
  if (!sum.positive) {
    const std::optional<int> borrow = sum.NextBorrow();
    if (!borrow) return std::nullopt;
    return Exchange{*borrow, *borrow + 1, NextPlace(*borrow)};
  }
  // A carry leaves this place's own result as it was, so asking again after Apply gives the same
  // carry.
  if (place >= kPlaces - 1 || sum.Result(place) < NextPlace(place)) return std::nullopt;
  return Exchange{place, place + 1, NextPlace(place)};
}

bool IsRight(const ColumnSum& sum, int place, const Exchange& exchange) {
  const std::optional<Exchange> needed = ExchangeNeeded(sum, place);
  if (!needed || exchange.from != needed->from || exchange.to != needed->to || exchange.amount != needed->amount) {
    return false;
  }
  // A borrow also needs a lender that holds the whole amount.
  return sum.positive || sum.top[exchange.to] >= exchange.amount;
}

void Apply(ColumnSum& sum, const Exchange& exchange) {
  if (exchange.to < 0 || exchange.to >= kPlaces || exchange.from < 0 || exchange.from >= kPlaces) return;
  if (sum.positive) {
    sum.bottom[exchange.to] += exchange.amount;
  } else {
    // The top's total stays the same: 40 and 3 become 30 and 13, which may leave the tens short in
    // turn.
    sum.top[exchange.to] -= exchange.amount;
    sum.top[exchange.from] += exchange.amount;
  }
}

int WithoutCarry(int result, int place) {
  if (place < kPlaces - 1 && result >= NextPlace(place)) return result - NextPlace(place);
  return result;
}

std::vector<std::string> LobsterNumbers(int right, int place, int count, RandomSource& random) {
  std::vector<std::string> numbers{std::to_string(right)};
  const int most = place < kPlaces - 1 ? 9 : 5;
  int scale = 1;
  for (int i = 0; i < place; ++i) scale *= 10;
  // The hundreds have just nine different decoys, 200 to 1000, so a higher count could keep the
  // loop below drawing forever.
  count = std::min(count, 9);
  while (static_cast<int>(numbers.size()) < count) {
    const std::string decoy = std::to_string((random.Between(1, most) + random.Between(1, most)) * scale);
    if (std::find(numbers.begin(), numbers.end(), decoy) == numbers.end()) numbers.push_back(decoy);
  }
  // The answer is not the only number of its length: when it would be, the last decoy gives way to the nearest
  // that shares it.
  const auto length = [](const std::string& number) { return number.size() - (number.front() == '-'); };
  const auto alike = [&](const std::string& decoy) { return length(decoy) == length(numbers.front()); };
  if (numbers.size() > 2 && std::none_of(numbers.begin() + 1, numbers.end(), alike)) {
    std::optional<int> nearest;
    for (int sum = 2; sum <= 2 * most; ++sum) {
      const std::string decoy = std::to_string(sum * scale);
      if (!alike(decoy) || std::find(numbers.begin(), numbers.end(), decoy) != numbers.end()) continue;
      // A tie keeps the lower number: for 5 with decoys 12 and 15, 4 is found before 6 and
      // replaces the 15.
      if (!nearest || std::abs(sum * scale - right) < std::abs(*nearest - right)) nearest = sum * scale;
    }
    if (nearest) numbers.back() = std::to_string(*nearest);
  }
  return numbers;
}

std::string PlaceTag(int place) {
  static const char* const kTags[] = {"1s", "10s", "100s"};
  return OwnText(kTags[place]);
}

}  // namespace vorby::radazoz::zidaru_zavovev
