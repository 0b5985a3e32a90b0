#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "story/zudezodez/shopping_for_vorby/shop.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::shopping_for_vorby {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/ShoppingForVorby/Stage1";
constexpr float kThinkingSeconds = 1.5f;
const std::map<std::string, Kind> kPictures{{"stock/yarn", Kind::Wool},
                                            {"stock/thread", Kind::Thread},
                                            {"stock/wood", Kind::Wood},
                                            {"stock/chains", Kind::Chain},
                                            {"stock/gem-stone", Kind::Gem}};

/// "£12.37" in pence.
int PenceIn(const std::string& text) {
  const size_t pound = text.find("£");
  const std::string number = text.substr(pound == std::string::npos ? 0 : pound + std::string("£").size());
  const size_t point = number.find('.');
  if (point == std::string::npos) return std::stoi(number) * 100;
  return std::stoi(number.substr(0, point)) * 100 + std::stoi(number.substr(point + 1, 2));
}

struct OnShelf {
  int place;
  Kind kind;
  int pence;
};

/// Opens a price tag with a double tap, reads it and closes it with a tap.
int ReadPrice(Pilot& pilot, const std::string& place) {
  const Vec2 at = pilot.Where(Find(place));
  pilot.TapAt(at);
  pilot.Wait(0.1f);
  pilot.TapAt(at);
  pilot.Wait(0.2f);
  EXPECT_TRUE(Find(place + "/Shown/Tag")) << place;
  if (!Find(place + "/Shown/Tag")) return 0;
  const int pence = PenceIn(pilot.Read(place + "/Shown/Tag"));
  pilot.TapAt(at);
  pilot.Wait(0.2f);
  return pence;
}

/// What the shelf shows: each ingredient's picture, and the price on its tag when `prices`.
std::vector<OnShelf> ReadShelf(Pilot& pilot, bool prices = true) {
  std::vector<OnShelf> shelf;
  for (int place = 0; place < kShelfSize; ++place) {
    const std::string name = "Place" + std::to_string(place);
    const Ref<Object> shown = Find(name + "/Shown");
    if (!shown) continue;
    const std::string picture = shown->GetInChildren<Sprite>()->picture.name();
    shelf.push_back({place, kPictures.at(picture), prices ? ReadPrice(pilot, name) : 0});
  }
  return shelf;
}

/// Drags the kinds of `recipe` from the shelf onto the bench in their order, the first of each kind that it finds;
/// `afterEach` follows each drag.
void PutOnTheBench(Pilot& pilot, const Recipe& recipe, const std::function<void()>& afterEach = {}) {
  std::vector<OnShelf> shelf = ReadShelf(pilot, false);
  for (int i = 0; i < kBenchSize; ++i) {
    const auto it =
        std::find_if(shelf.begin(), shelf.end(), [&](const OnShelf& s) { return s.kind == recipe.kinds[i]; });
    pilot.Drag(pilot.Where(Find("Place" + std::to_string(it->place))),
               pilot.Where(Find("Place" + std::to_string(kShelfSize + i))), 0.4f);
    pilot.Wait(0.4f);
    shelf.erase(it);
    if (afterEach) afterEach();
  }
}

Item ItemAskedFor(Pilot& pilot) {
  const std::string make = pilot.Read("Make");
  const auto says = [&make](const char* word) { return make.find(word) != std::string::npos; };
  if (says("tunic")) return Item::Tunic;
  if (says("body armour")) return Item::BodyArmour;
  if (says("helmet")) return Item::Helmet;
  return Item::Belt;
}

/// Builds the recipe from the cheapest or dearest of each kind, and buys it.
void Compare(Pilot& pilot) {
  const bool cheapest = pilot.Read("Rule").find("cheapest") != std::string::npos;
  const Recipe& recipe = kRecipes[static_cast<int>(ItemAskedFor(pilot))];
  std::vector<OnShelf> shelf = ReadShelf(pilot);
  for (int i = 0; i < kBenchSize; ++i) {
    auto best = shelf.end();
    for (auto it = shelf.begin(); it != shelf.end(); ++it) {
      if (it->kind != recipe.kinds[i]) continue;
      if (best == shelf.end() || (cheapest ? it->pence < best->pence : it->pence > best->pence)) best = it;
    }
    pilot.Drag(pilot.Where(Find("Place" + std::to_string(best->place))),
               pilot.Where(Find("Place" + std::to_string(kShelfSize + i))), 0.4f);
    pilot.Wait(0.4f);
    shelf.erase(best);
  }
  pilot.Wait(kThinkingSeconds);
  pilot.Tap("Buy");
  pilot.Wait(1.3f);
}

/// "Three Pounds\nForty-Five Pence", "Five", "Twenty-Five": a number word or two, in pence or in pounds.
int NumberIn(const std::string& words) {
  static const std::vector<std::string> kUnits{
      "Zero", "One",    "Two",    "Three",    "Four",     "Five",    "Six",     "Seven",     "Eight",    "Nine",
      "Ten",  "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
  static const std::vector<std::string> kTens{"",      "",      "Twenty",  "Thirty", "Forty",
                                              "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
  for (int n = 99; n >= 0; --n) {
    const std::string word = n < 20 ? kUnits[n] : kTens[n / 10] + (n % 10 ? "-" + kUnits[n % 10] : "");
    if (words == word) return n;
  }
  ADD_FAILURE() << "no number in " << words;
  return 0;
}

/// A price as the shop writes it, in figures or in words.
int PriceIn(const std::string& text) {
  if (text.find("£") != std::string::npos) return PenceIn(text);
  const std::vector<std::string> lines = Split(text, "\n");
  const auto number = [](const std::string& line) { return NumberIn(line.substr(0, line.rfind(' '))); };
  return number(lines.at(0)) * 100 + number(lines.at(1));
}

/// Adds the three prices and offers the smallest bag that covers them, whether in figures or in words.
void EstimateTheCost(Pilot& pilot) {
  int cost = 0;
  for (int i = 0; i < kBenchSize; ++i) cost += PriceIn(pilot.Read("Chosen" + std::to_string(i)));
  pilot.Wait(kThinkingSeconds);
  for (int bag = 0; bag < std::ssize(kBags); ++bag) {
    const std::string amount = pilot.Read("BagAmount" + std::to_string(bag));
    if ((amount.find("£") != std::string::npos ? PenceIn(amount) : NumberIn(amount) * 100) >= cost) {
      pilot.Tap(Find("Bag" + std::to_string(bag)));
      break;
    }
  }
  pilot.Wait(1.3f);
}

/// Counts the change into the box, the largest coin that it still needs each time; when the tray has no such coin,
/// more coins, as long as the shopkeeper gives them, and else the largest in the tray that fits.
void CountTheChange(Pilot& pilot) {
  int change = PenceIn(pilot.Read("Paid")) - PenceIn(pilot.Read("Cost"));
  const Vec2 box = pilot.Where(Find("Receive")) + Vec2{0, 5};
  int dropped = 0, handfuls = 1;
  for (int step = 0; step < 40 && change > 0 && !pilot.GameOver(); ++step) {
    std::optional<SeenText> largest;
    int value = 0, wanted = 0;
    for (const int coin : kCoins) {
      if (coin <= change) wanted = std::max(wanted, coin);
    }
    for (const SeenText& seen : pilot.TextsOn("Coins")) {
      if (seen.area.centre().x > 17) continue;
      for (const int coin : kCoins) {
        if (seen.text == CoinLabel(coin) && coin <= change && coin > value) largest = seen, value = coin;
      }
    }
    if (value < wanted && handfuls < kHandfuls) {
      pilot.Tap("Add More Coins");
      pilot.Wait(0.3f);
      ++handfuls;
      continue;
    }
    if (!largest) break;
    pilot.Drag(largest->area.centre(), box + Vec2{float(dropped % 5) * 1.6f - 3.2f, float(dropped / 5 % 3) * 1.8f - 2},
               0.3f);
    pilot.Wait(0.2f);
    change -= value;
    ++dropped;
  }
  if (pilot.GameOver()) return;
  pilot.Wait(kThinkingSeconds);
  pilot.Tap("Receive");
  pilot.Wait(1.3f);
}

void PlayARound(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.GameOver() || (Find("part1") && Find("Place0/Shown")); }, 10);
  if (pilot.GameOver()) return;
  // The level's time may run out at any step; the end page then takes the screen and the child stops.
  pilot.Wait(kThinkingSeconds);
  if (pilot.GameOver()) return;
  Compare(pilot);
  if (pilot.GameOver()) return;
  EstimateTheCost(pilot);
  if (pilot.GameOver()) return;
  CountTheChange(pilot);
  if (pilot.GameOver()) return;
  pilot.Drag(pilot.Where(Find("Finished")), Vec2{21, 6}, 0.5f);
  pilot.Wait(2);
}

TEST(ShoppingForVorby, MakingEachItemFromTheRightIngredientsAndCountingTheChangeEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  for (int round = 0; round < kItems && !pilot.GameOver(); ++round) PlayARound(pilot);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 5);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c11")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c11"));
}

TEST(ShoppingForVorby, PricesAreWholePenceEveryCostHasABagAndEveryChangeHasItsCoins) {
  RandomSource random(9);
  for (int draw = 0; draw < 100; ++draw) {
    const std::vector<Product> shelf = DrawShelf(random, draw < 50 ? 0 : 900);
    ASSERT_EQ(std::ssize(shelf), kShelfSize);
    std::map<int, int> kinds;
    for (const Product& product : shelf) {
      ++kinds[static_cast<int>(product.kind)];
      EXPECT_EQ(std::count(shelf.begin(), shelf.end(), product), 1);
    }
    for (const auto& [kind, count] : kinds) EXPECT_GE(count, 2);
  }
  // The dearest three ingredients cost £26.94; the £30 bag is within £5 of it.
  EXPECT_EQ(JudgeOffer(3000, 3 * 898), Offer::Best);
  EXPECT_EQ(JudgeOffer(1500, 1500), Offer::Best);
  EXPECT_EQ(JudgeOffer(2000, 1500), Offer::Best);
  EXPECT_EQ(JudgeOffer(2000, 1499), Offer::Near);
  EXPECT_EQ(JudgeOffer(2500, 1500), Offer::Near);
  EXPECT_EQ(JudgeOffer(2500, 1499), Offer::Refused);
  EXPECT_EQ(JudgeOffer(1000, 1001), Offer::Refused);
  // Three handfuls of one of each coin pay any change up to £10 to the penny.
  for (int change = 0; change <= 1000; ++change) {
    int left = change;
    for (auto coin = kCoins.rbegin(); coin != kCoins.rend(); ++coin) left -= std::min(left / *coin, kHandfuls) * *coin;
    EXPECT_EQ(left, 0) << change;
  }
}

TEST(ShoppingForVorby, OnlyTheWantedItemInItsOrderCanBeBought) {
  using Bench = std::array<std::optional<Product>, kBenchSize>;
  const Bench tunic{Product{Kind::Wool, 100}, Product{Kind::Thread, 200}, Product{Kind::Gem, 300}};
  EXPECT_EQ(RecipeOn(tunic), Item::Tunic);
  EXPECT_EQ(RecipeOn(Bench{tunic[1], tunic[0], tunic[2]}), std::nullopt);
  EXPECT_EQ(RecipeOn(Bench{tunic[0], tunic[1], std::nullopt}), std::nullopt);
  const std::vector<Product> shelf{{Kind::Wool, 150}, {Kind::Thread, 120}, {Kind::Gem, 310}};
  EXPECT_FALSE(RightChoice(shelf, tunic, Rule::Cheapest));
  EXPECT_TRUE(RightChoice({{Kind::Wool, 150}, {Kind::Thread, 250}, {Kind::Gem, 310}}, tunic, Rule::Cheapest));
  EXPECT_FALSE(RightChoice({{Kind::Wool, 150}, {Kind::Thread, 250}, {Kind::Gem, 310}}, tunic, Rule::Dearest));
}

TEST(ShoppingForVorby, TheBuyButtonGoesWhenASwapMakesTheBenchAnotherItem) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(Find("Place0/Shown")); });
  pilot.Wait(1);
  PutOnTheBench(pilot, kRecipes[static_cast<int>(Item::Tunic)]);
  EXPECT_TRUE(pilot.CanTap("Buy"));
  // Swapping two places on the bench makes no recipe of it, and nothing can be bought.
  pilot.Drag(pilot.Where(Find("Place14")), pilot.Where(Find("Place15")), 0.4f);
  pilot.Wait(0.4f);
  EXPECT_FALSE(pilot.CanTap("Buy"));
}

// Each first step's hand touches what it points at from a side where it hides no other ingredient, key or word, all
// through its gesture; the advice to drag keeps its place on the sand beside the hand's way, and the advice to buy
// stands from the first where Buy and its hand leave it room, rather than jump when they come. On every shape of
// screen, as a tag opened by chance brings the second step.
TEST(ShoppingForVorby, TheFirstStepsHandsHideNothingAChildNeedsAndTheAdviceToBuyStaysPut) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("at {}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.WaitUntil([&] { return bool(Find("Place0/Shown")); });
    pilot.Wait(1);
    // Glances over a whole drag of the hand and more.
    const auto watch = [&](const char* step) {
      for (int glance = 0; glance < 24; ++glance) {
        EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << step << ", glance " << glance;
        pilot.Wait(0.1f);
      }
    };
    watch("opening a tag");
    const Vec3 laid = Find("Tutorial/TextBox")->position();
    // The tag of an ingredient that the recipe asked for does not need, so that the bench takes the recipe after.
    const Recipe& asked = kRecipes[static_cast<int>(ItemAskedFor(pilot))];
    const std::vector<OnShelf> shelf = ReadShelf(pilot, false);
    const auto unneeded = std::find_if(shelf.begin(), shelf.end(), [&](const OnShelf& item) {
      return std::find(asked.kinds.begin(), asked.kinds.end(), item.kind) == asked.kinds.end();
    });
    ASSERT_NE(unneeded, shelf.end());
    const Vec2 first = pilot.Where(Find("Place" + std::to_string(unneeded->place)));
    pilot.TapAt(first);
    pilot.Wait(0.1f);
    pilot.TapAt(first);
    pilot.Wait(0.5f);
    watch("dragging an ingredient to the bench");
    EXPECT_EQ(Find("Tutorial/TextBox")->position(), laid) << "the advice to drag made way for its hand";
    std::optional<Vec3> advice;
    PutOnTheBench(pilot, kRecipes[static_cast<int>(ItemAskedFor(pilot))], [&] {
      pilot.Wait(0.6f);
      if (!advice && Find("Tutorial/TextBox")) advice = Find("Tutorial/TextBox")->position();
    });
    ASSERT_TRUE(advice && pilot.CanTap("Buy"));
    watch("pressing Buy");
    EXPECT_EQ(Find("Tutorial/TextBox")->position(), *advice) << "the advice to buy made way for Buy or its hand";
  }
}

}  // namespace
}  // namespace vorby::zudezodez::shopping_for_vorby

namespace vorby::zudezodez::shopping_for_vorby {
namespace {

MoneyWords EnglishWords() {
  TextReader::ChangeLanguage(kEnglish);
  const TextReader table("Zudezodez/Shopping");
  MoneyWords words;
  for (int n = 0; n < 100; ++n) words.numbers[n] = table.GetText(0, 156 + n);
  return words;
}

/// A price is read, never typed: a French or Russian child reads "£12,37" where an English one reads "£12.37".
TEST(ShoppingForVorby, PricesInFiguresTakeTheDecimalMarkOfThePupilsLanguage) {
  for (const auto& [language, shown] : {std::pair{kEnglish, "£12.37"}, {kFrench, "£12,37"}, {kRussian, "£12,37"}}) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(Pounds(1237), shown) << language;
    EXPECT_EQ(Pounds(1500, true), "£15") << language;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(ShoppingForVorby, AnOpenedPriceKeepsAMarginOfItsTagOnEitherSide) {
  // A quarter of its letters' height, as a card's words keep; "£1.64" ran from edge to edge.
  constexpr float kLeastMarginInEms = 0.25f;
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(Find("Place0/Shown")); });
  pilot.Wait(1);
  int looked = 0;
  for (int place = 0; place < kShelfSize; ++place) {
    const std::string name = "Place" + std::to_string(place);
    if (!Find(name + "/Shown")) continue;
    const Vec2 at = pilot.Where(Find(name));
    pilot.TapAt(at);
    pilot.Wait(0.1f);
    pilot.TapAt(at);
    pilot.Wait(0.2f);
    const Ref<Object> price = Find(name + "/Shown/Tag/Price");
    ASSERT_TRUE(price) << name;
    const Ref<Label> words = price->Get<Label>();
    const Rect tag = words->GetInParents<Panel>()->bounds(), ink = words->bounds();
    const float margin = kLeastMarginInEms * words->shownFontSize() / 10;
    EXPECT_GE(ink.min.x - tag.min.x, margin) << words->text;
    EXPECT_GE(tag.max.x - ink.max.x, margin) << words->text;
    ++looked;
    pilot.TapAt(at);
    pilot.Wait(0.2f);
  }
  EXPECT_GE(looked, 10);
}

TEST(ShoppingForVorby, PricesInWordsTakeTheWholePoundsAndOffersInWordsAnyCapitals) {
  const MoneyWords words = EnglishWords();
  EXPECT_EQ(PriceInWords(345, words), "Three Pounds Forty-Five Pence");
  EXPECT_EQ(PriceInWords(1250, words, "\n"), "Twelve Pounds\nFifty Pence");
  EXPECT_EQ(PriceInWords(105, words), "One Pound Five Pence");
  EXPECT_EQ(PriceInWords(45, words), "Zero Pounds Forty-Five Pence");
  EXPECT_EQ(PriceInWords(2694, words), "Twenty-Six Pounds Ninety-Four Pence");
  EXPECT_EQ(PriceInWords(201, words), "Two Pounds One Penny");
  using Prices = std::vector<std::tuple<int, int, std::string>>;
  const auto expectIn = [&](const Prices& cases, const std::function<std::string(int)>& write) {
    for (const auto& [language, price, expected] : cases) {
      TextReader::ChangeLanguage(language);
      EXPECT_EQ(write(price), expected) << language << ": " << price;
    }
  };
  // Each language's nouns follow their numbers, and agree with them.
  expectIn({{kSpanish, 2101, "Veintiuna Libras Un Penique"},
            {kPortugueseBrazil, 205, "Duas Libras Cinco Peniques"},
            {kFrench, 101, "Une Livre sterling Un Penny"},
            {kRussian, 2245, "Двадцать Два Фунта Сорок Пять Пенсов"},
            {kRussian, 2101, "Двадцать Один Фунт Один Пенс"},
            {kArabic, 1103, "أحد عشر جنيهًا ثلاثة قروش"},
            {kArabic, 201, "جنيهان قرش واحد"}},
           [&](int pence) { return PriceInWords(pence, words); });
  // The voice says a price in the same words, leaving out a part that is zero.
  expectIn({{kEnglish, 345, "three pounds forty-five pence"},
            {kEnglish, 100, "one pound"},
            {kEnglish, 50, "fifty pence"},
            {kEnglish, 201, "two pounds one penny"},
            {kRussian, 2245, "двадцать два фунта сорок пять пенсов"},
            {kArabic, 201, "جنيهان قرش واحد"},
            {kFrench, 300, "trois livres sterling"}},
           [&](int pence) { return SpokenPrice(pence, words); });
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::pair<std::string, int>> offers{{"twenty-five", 25}, {"Twenty-Five", 25}, {"THIRTY", 30},
                                                        {"five", 5},         {"zero", 0},         {"twenty five", 0},
                                                        {" ten", 0},         {"six", 0}};
  for (const auto& [word, pounds] : offers) EXPECT_EQ(PoundsNamed(word, words), pounds) << word;
  // The dearest three ingredients have a right word offer.
  EXPECT_EQ(JudgeOffer(PoundsNamed("thirty", words) * 100, 3 * 898), Offer::Best);
}

TEST(ShoppingForVorby, ADoubleTapOpensAPriceTagWhichHoldsItsProductUntilATapClosesIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(Find("Place0/Shown")); });
  pilot.Wait(1);
  const Vec2 at = pilot.Where(Find("Place0"));
  pilot.TapAt(at);
  pilot.Wait(0.8f);
  pilot.TapAt(at);
  pilot.Wait(0.1f);
  EXPECT_FALSE(Find("Place0/Shown/Tag")) << "two taps far apart open nothing";
  pilot.TapAt(at);
  pilot.Wait(0.1f);
  ASSERT_TRUE(Find("Place0/Shown/Tag"));
  EXPECT_EQ(pilot.Read("Place0/Shown/Tag").rfind("£", 0), 0u);
  // And says its price, for a child who cannot read it yet.
  const int pence = PenceIn(pilot.Read("Place0/Shown/Tag"));
  std::string said = NumberInWords(0, pence / 100, NumberForm::Lower) + (pence / 100 == 1 ? " pound" : " pounds");
  if (pence % 100 != 0) {
    said += " " + NumberInWords(0, pence % 100, NumberForm::Lower) + (pence % 100 == 1 ? " penny" : " pence");
  }
  EXPECT_EQ(story::WordHeard(), pence < 100 ? said.substr(said.find("pounds ") + 7) : said);
  // An open tag holds the product on its shelf.
  pilot.Drag(at, pilot.Where(Find("Place14")), 0.4f);
  pilot.Wait(0.4f);
  EXPECT_FALSE(Find("Place14/Shown"));
  pilot.TapAt(at);
  pilot.Wait(0.1f);
  EXPECT_FALSE(Find("Place0/Shown/Tag"));
  pilot.Drag(at, pilot.Where(Find("Place14")), 0.4f);
  pilot.Wait(0.4f);
  EXPECT_TRUE(Find("Place14/Shown"));
  EXPECT_FALSE(Find("Place14/Shown/Tag"));
}

// The list lies over the whole shop: the first steps' box and hand wait while it shows, and come back when it closes.
TEST(ShoppingForVorby, TheRecipeButtonShowsEveryRecipeUntilItIsClosedAndTheFirstStepsWaitMeanwhile) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return bool(Find("Place0/Shown")); });
  EXPECT_FALSE(Find("RecipeList"));
  EXPECT_TRUE(Find("Wanted0"));
  EXPECT_TRUE(Find("Tutorial/TextBox"));
  pilot.Tap("Recipes");
  pilot.Wait(0.3f);
  ASSERT_TRUE(Find("RecipeList"));
  EXPECT_TRUE(Find("BigVorby"));
  EXPECT_FALSE(Find("Tutorial/TextBox")) << "a box of advice over the list";
  EXPECT_FALSE(Find("Tutorial/hand")) << "a hand over the list";
  pilot.Tap("Close");
  pilot.Wait(0.3f);
  EXPECT_FALSE(Find("RecipeList"));
  EXPECT_TRUE(Find("Tutorial/TextBox"));
  EXPECT_TRUE(Find("Tutorial/hand"));
}

}  // namespace
}  // namespace vorby::zudezodez::shopping_for_vorby
