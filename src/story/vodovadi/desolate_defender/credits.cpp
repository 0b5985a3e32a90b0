#include "story/vodovadi/desolate_defender/credits.h"

#include <array>
#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::desolate_defender {
namespace {

constexpr std::array<Hundredths, 4> kEndings{1, 50, 5, 55};

/// With exactly two decimals and the point: "15.50", as the plural rules read it.
std::string PointedMoney(Hundredths amount) {
  const Hundredths whole = std::abs(amount) / 100, cents = std::abs(amount) % 100;
  return fmt::format("{}{}.{:02}", amount < 0 ? "-" : "", whole, cents);
}

Hundredths WholeCredits(Hundredths amount) { return RoundHalfEven(static_cast<double>(amount) / 100) * 100L; }

}  // namespace

std::string MoneyText(Hundredths amount) { return NumberMarks(PointedMoney(amount)); }

std::optional<Hundredths> ParseMoney(std::string_view keyed) {
  const std::string pointed = TypedNumber(keyed);
  const std::string_view typed = pointed;
  const size_t point = typed.find('.');
  const std::string_view whole = typed.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? "" : typed.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(decimals) || decimals.size() > 2) return std::nullopt;
  if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
  std::string cents(decimals);
  cents.resize(2, '0');
  return std::stol(std::string(whole)) * 100 + std::stol(cents);
}

Hundredths AsteroidWorth(float modifier) { return 100 + (modifier > 1 ? 50 : 0) + (modifier > 1.6f ? 50 : 0); }

Hundredths NextPrice(Hundredths cost, RandomSource& random) {
  return WholeCredits(cost + random.Between(1, 15) * 100L) + random.Pick(kEndings);
}

Hundredths AffordablePrice(Hundredths credits, RandomSource& random) {
  const Hundredths low = WholeCredits(credits / 2), high = WholeCredits(credits);
  const Hundredths price = random.Between(static_cast<int>(low), static_cast<int>(high)) - random.Pick(kEndings);
  // It may come out above credits of .50 or more, or below nothing; the shop cannot be left without buying.
  return price < 0 || price > credits ? credits : price;
}

std::string FillAmounts(std::string text, Hundredths zero, Hundredths hash) {
  text = Replace(text, "0", PointedMoney(zero));
  // A noun after an amount takes the form that the amount asks for, where the language has more than one; then the
  // amounts take the language's marks.
  return NumberMarks(WithCountedForms(TextReader::getLang(), Replace(text, "#", PointedMoney(hash))));
}

}  // namespace vorby::vodovadi::desolate_defender
