/*
 * Draws a shelf of priced ingredients, recognises and judges the three placed on the bench, rates
 * an offer against their cost, and turns amounts into text. The functions keep no state between
 * calls: shelf, bench and word tables come in as arguments. Amounts stay in whole pence, except
 * that word offers are matched in pounds.
 */
#include "story/zudezodez/shopping_for_vorby/shop.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/strings.h"
#include "texts/units.h"

namespace vorby::zudezodez::shopping_for_vorby {
namespace {

constexpr int kPence = 100, kSmallShop = 400, kWholePounds = 100;
/// A shelf draw that fails to end on its fourteenth ingredient is drawn again; with five kinds about one in ten
/// passes, so this many tries never run out in practice.
constexpr int kMostDraws = 10000;

// Below 100 points the first draw can give just four prices, too few for a shelf of distinct ones.
// A clash therefore redraws with pence even there, which is what lets the loop end. The caller
// must add each result to `used`.
int DrawPrice(RandomSource& random, int score, const std::vector<int>& used) {
  const bool small = score < kSmallShop;
  int pounds = small ? random.Between(1, 4) : random.Between(1, 8);
  int pence = small ? (score < kWholePounds ? 0 : random.Between(0, 49)) : random.Between(0, 98);
  while (std::find(used.begin(), used.end(), pounds * kPence + pence) != used.end()) {
    pounds = small ? random.Between(1, 4) : random.Between(1, 8);
    pence = small ? random.Between(0, 89) : random.Between(0, 98);
  }
  return pounds * kPence + pence;
}

}  // namespace

// Kept in the order of Item, since the scene indexes it by item number. No recipe repeats a kind,
// so RightChoice need not compare bench places with each other.
const std::array<Recipe, kItems> kRecipes{{
    {Item::Tunic, {Kind::Wool, Kind::Thread, Kind::Gem}},
    {Item::BodyArmour, {Kind::Chain, Kind::Wood, Kind::Thread}},
    {Item::Helmet, {Kind::Chain, Kind::Gem, Kind::Wool}},
    {Item::Belt, {Kind::Wool, Kind::Wood, Kind::Chain}},
}};

std::vector<Product> DrawShelf(RandomSource& random, int score) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    std::vector<Product> shelf;
    std::vector<int> used;
    std::array<int, kKinds> counts{};
    // Until every kind has two; the shelf is kept only when that happens with its last place.
    while (*std::min_element(counts.begin(), counts.end()) < 2 && std::ssize(shelf) < kShelfSize + 1) {
      const int kind = random.Between(0, kKinds - 1);
      const int price = DrawPrice(random, score, used);
      used.push_back(price);
      ++counts[kind];
      shelf.push_back({static_cast<Kind>(kind), price});
    }
    if (std::ssize(shelf) == kShelfSize && *std::min_element(counts.begin(), counts.end()) >= 2) return shelf;
  }
  // Two of each and the rest at random, should the draws ever all fail.
  std::vector<Product> shelf;
  std::vector<int> used;
  for (int i = 0; i < kShelfSize; ++i) {
    // Places 0 to 9 give kinds 0, 0, 1, 1 and so on up to 4, 4; the last four are random.
    const int kind = i < 2 * kKinds ? i / 2 : random.Between(0, kKinds - 1);
    const int price = DrawPrice(random, score, used);
    used.push_back(price);
    shelf.push_back({static_cast<Kind>(kind), price});
  }
  return shelf;
}

std::optional<Item> RecipeOn(const std::array<std::optional<Product>, kBenchSize>& bench) {
  for (const Recipe& recipe : kRecipes) {
    bool matches = true;
    // Order counts, and an empty place matches no recipe: Thread, Wool, Gem is not the tunic.
    for (int i = 0; i < kBenchSize; ++i) matches = matches && bench[i] && bench[i]->kind == recipe.kinds[i];
    if (matches) return recipe.item;
  }
  return std::nullopt;
}

bool RightChoice(const std::vector<Product>& shelf, const std::array<std::optional<Product>, kBenchSize>& bench,
                 Rule rule) {
  for (const std::optional<Product>& chosen : bench) {
    if (!chosen) return false;
    // `shelf` must hold what is left after the choice. A kind with no copy left there passes.
    for (const Product& left : shelf) {
      if (left.kind != chosen->kind) continue;
      if (rule == Rule::Cheapest ? chosen->pence > left.pence : chosen->pence < left.pence) return false;
    }
  }
  return true;
}

// For a cost of 1237, 1500 is Best (263 over), 2000 is Near (763 over), and 1000 and 2500 are
// refused.
Offer JudgeOffer(int offered, int cost) {
  const int over = offered - cost;
  if (over >= 0 && over <= 5 * kPence) return Offer::Best;
  if (over > 5 * kPence && over <= 10 * kPence) return Offer::Near;
  return Offer::Refused;
}

std::string Pounds(int pence, bool shortForm) {
  if (shortForm && pence % kPence == 0) return fmt::format("£{}", pence / kPence);
  return NumberMarks(fmt::format("£{}.{:02}", pence / kPence, pence % kPence));
}

std::string CoinLabel(int pence) {
  return pence >= kPence ? fmt::format("£{}", pence / kPence) : fmt::format("{}p", pence);
}

std::string SpokenPrice(int pence, const MoneyWords& words) {
  const int pounds = pence / kPence, rest = pence % kPence;
  const std::string poundWords = CountedInWords(words.table, pounds, kPoundForms);
  const std::string penceWords = CountedInWords(words.table, rest, kPenceForms);
  // Tested first, so that an amount of 0 still yields words, those for zero pounds.
  if (rest == 0) return poundWords;
  return pounds == 0 ? penceWords : poundWords + " " + penceWords;
}

std::string PriceInWords(int pence, const MoneyWords& words, std::string_view separator) {
  return CountedInWords(words.table, pence / kPence, kPoundForms, NumberForm::Word) + std::string(separator) +
         CountedInWords(words.table, pence % kPence, kPenceForms, NumberForm::Word);
}

// The result is in pounds, while JudgeOffer takes pence. The whole word must match, as spaces are
// not trimmed.
int PoundsNamed(std::string_view word, const MoneyWords& words) {
  const std::string typed = Lower(word);
  for (const int pounds : kWordOffers) {
    if (typed == Lower(words.numbers.at(pounds))) return pounds;
  }
  return 0;
}

}  // namespace vorby::zudezodez::shopping_for_vorby
