#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "framework/widgets/keypad.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/desolate_defender/credits.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::desolate_defender {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/DesolateDefender/Stage1";
constexpr float kStep = 0.1f, kRocketSpeed = 12, kCoolDown = 0.8f;
constexpr Vec2 kTurret{16, 4.2};

/// The amounts in a question, in hundredths, in the order written, with the point or the comma of the language.
std::vector<long> Amounts(const std::string& text) {
  std::vector<long> amounts;
  const std::regex amount(R"((\d+)[.,](\d\d))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it) {
    amounts.push_back(std::stol((*it)[1]) * 100 + std::stol((*it)[2]));
  }
  return amounts;
}

/// Types an amount on the merchant's keypad as a child does, the shortest way: 23.5 for 23.50, 24 for 24.00.
void TypeOnKeypad(Pilot& pilot, long hundredths) {
  std::string typed = MoneyText(hundredths);
  if (typed.ends_with("00")) typed.resize(typed.size() - 3);
  if (typed.ends_with('0') && typed.find('.') != std::string::npos) typed.pop_back();
  const Ref<Keypad> keypad = FindFirst<Keypad>();
  for (const char c : typed) pilot.Tap(keypad->KeyFor(std::string(1, c)));
  pilot.Tap(keypad->submitKey);
}

/// Answers the merchant's question that is on the screen, if any, worked out from its amounts.
bool AnswerTheMerchant(Pilot& pilot) {
  if (!FindFirst<Keypad>() || !FindFirst<Keypad>()->object()->active()) return false;
  const std::string question = pilot.Read("Question");
  const std::vector<long> amounts = Amounts(question);
  if (amounts.size() != 2) return false;
  pilot.Wait(1);
  // "Before the mission you had 15.50 credits and you earnt 8.00": add. "You have 21.00 credits, the upgrade costs
  // 20.50": take away.
  TypeOnKeypad(pilot, Contains(question, "earnt") ? amounts[0] + amounts[1] : amounts[0] - amounts[1]);
  pilot.Wait(0.5f);
  return true;
}

bool Shop(Pilot& pilot) {
  if (!pilot.CanTap("Buy")) return false;
  pilot.Wait(1);
  pilot.Tap("Buy");
  pilot.Wait(0.3f);
  if (pilot.Sees("You can't afford that.")) pilot.Tap(Find("NextUpgrade"));
  return true;
}

/// Taps where the lowest falling thing will be when a rocket gets there.
class Gunner {
 public:
  void Aim(Pilot& pilot) {
    std::map<Node*, Vec2> now;
    std::optional<Vec2> best;
    float lowest = 100;
    for (const Ref<Object>& each : Find("Enemies")->children()) {
      const Vec2 at = pilot.Where(each);
      now[each.get()] = at;
      const auto before = last_.find(each.get());
      if (before == last_.end()) continue;
      const Vec2 velocity = (at - before->second) / kStep;
      const Vec2 ahead = at + velocity * (Distance(at, kTurret) / kRocketSpeed + 0.05f);
      if (ahead.y > 4.4f && ahead.y < 14.8f && ahead.x > 0.5f && ahead.x < 31.5f && ahead.y < lowest) {
        lowest = ahead.y, best = ahead;
      }
    }
    last_ = now;
    if ((sinceShot_ += kStep) < kCoolDown || !best) return;
    pilot.TapAt(*best);
    sinceShot_ = 0;
  }

 private:
  std::map<Node*, Vec2> last_;
  float sinceShot_ = 0;
};

TEST(DesolateDefender, DefendingTheTownAndAnsweringTheMerchantEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  Gunner gunner;
  int answered = 0;
  std::vector<std::string> firstUpgrades;
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    if (AnswerTheMerchant(pilot)) {
      // The first sale, then each visit's credits and purchase: the third answer is the first visit's purchase.
      if (++answered != 3) continue;
      // Once the purchase is answered, more keys while the doors close count for nothing.
      const int score = pilot.Score();
      pilot.Type("1");
      pilot.Key("return");
      pilot.Wait(0.5f);
      EXPECT_EQ(pilot.Score(), score);
      EXPECT_TRUE(pilot.Sees("Round 2/3"));
    } else if (pilot.CanTap("Buy")) {
      // The upgrade that each visit's shop opens on.
      if (std::ssize(firstUpgrades) == answered / 2 - 1) firstUpgrades.push_back(pilot.Read("UpgradeName"));
      Shop(pilot);
    } else {
      gunner.Aim(pilot);
      pilot.Wait(kStep);
    }
  }
  EXPECT_EQ(answered, 7);
  ASSERT_EQ(firstUpgrades.size(), 3u);
  for (const std::string& shown : firstUpgrades) EXPECT_TRUE(shown.starts_with("Increase damage")) << shown;
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f11")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f11"));
}

// While the town is defended the card under it keeps the merchant's coming question as a sum, the credits before the
// round and, once there are any, those earnt so far; the merchant then asks it in words with the same amounts, and
// judges their total.
TEST(DesolateDefender, MidRoundTheCardShowsTheSumThatTheMerchantThenAsks) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  ASSERT_TRUE(AnswerTheMerchant(pilot)) << "the first sale";
  Gunner gunner;
  std::string sum;
  std::vector<long> seen;
  while (!FindFirst<Keypad>() || !FindFirst<Keypad>()->object()->active()) {
    if (Find("CreditsSum")) {
      sum = pilot.Read("CreditsSum");
      const auto amounts = Amounts(sum);
      // Nothing earnt yet shows the credits alone, not "+ 0.00 = ?".
      if (amounts.size() == 1) EXPECT_EQ(sum.find('='), std::string::npos) << sum;
      seen.push_back(amounts.size() == 1 ? 0 : amounts.at(1));
    }
    gunner.Aim(pilot);
    pilot.Wait(kStep);
  }
  ASSERT_TRUE(sum.starts_with("Credits: ") && sum.ends_with(" = ?")) << sum;
  EXPECT_GT(seen.back(), seen.front()) << "the earnings count up as the round goes on";
  EXPECT_EQ(Amounts(pilot.Read("Question")), Amounts(sum));
  EXPECT_FALSE(Find("CreditsSum")) << "the merchant has the question now";
  const int score = pilot.Score();
  TypeOnKeypad(pilot, Amounts(sum)[0] + Amounts(sum)[1]);
  pilot.Wait(0.5f);
  EXPECT_GT(pilot.Score(), score);
}

// Nothing is earnt before the first round, so play opens on the merchant's first sale: its question, with amounts the
// start credits can pay, and the keys to answer it are there at once; the round, its rocks and its hint come after.
TEST(DesolateDefender, PlayOpensOnTheFirstSaleWithItsQuestionAndKeysInSight) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // The sale is in the merchant's shop, which goes with him as the doors open on the town.
  const Ref<Object> shop = Find("Merchant/ShopInside");
  EXPECT_TRUE(shop->active());
  const std::vector<long> amounts = Amounts(pilot.Read("Question"));
  ASSERT_EQ(amounts.size(), 2u) << pilot.Read("Question");
  EXPECT_EQ(amounts[0], kStartCredits);
  EXPECT_GT(amounts[1], 0);
  EXPECT_LE(amounts[1], kStartCredits);
  for (const char* key : {"0", "5", "9", "."}) EXPECT_TRUE(pilot.CanTap(key)) << key;
  EXPECT_TRUE(FindFirst<Keypad>()->submitKey->object()->active());
  EXPECT_TRUE(pilot.Sees("Round 1/3"));
  EXPECT_FALSE(pilot.Sees("Tap anywhere to fire rockets.")) << "the round's hint waits for the round";
  EXPECT_FALSE(pilot.Sees("Credits:")) << "no credits card gives the answer away";
  const int score = pilot.Score();
  TypeOnKeypad(pilot, amounts[0] - amounts[1]);
  EXPECT_GT(pilot.Score(), score);
  pilot.WaitFor("Tap anywhere to fire rockets.", 5);
  EXPECT_FALSE(shop->active());
  EXPECT_TRUE(Find("Enemies")->children().size() > 0) << "a rock is falling as the round begins";
  EXPECT_EQ(Amounts(pilot.Read("CreditsSum")), std::vector<long>{amounts[0] - amounts[1]});
}

// In French the merchant writes his amounts with the decimal comma, the keypad's decimal key types it, and an answer
// typed with it is judged as the amount that it is.
TEST(DesolateDefender, InFrenchTheAmountsAndTheKeypadWriteTheDecimalComma) {
  {
    Pilot pilot;
    TextReader::ChangeLanguage(kFrench);
    pilot.Open(kScene);
    pilot.Tap("Play");
    const std::string question = pilot.Read("Question");
    EXPECT_TRUE(Contains(question, "15,50")) << question;
    EXPECT_FALSE(Contains(question, "15.50")) << question;
    const std::vector<long> amounts = Amounts(question);
    ASSERT_EQ(amounts.size(), 2u) << question;
    const Ref<Keypad> keypad = FindFirst<Keypad>();
    ASSERT_TRUE(keypad->KeyFor(","));
    EXPECT_FALSE(keypad->KeyFor("."));
    const long left = amounts[0] - amounts[1];
    for (const char c : fmt::format("{},{:02}", left / 100, left % 100)) pilot.Tap(keypad->KeyFor(std::string(1, c)));
    EXPECT_EQ(pilot.Read("Typed"), fmt::format("{},{:02}", left / 100, left % 100)) << "the typed amount's echo";
    const int score = pilot.Score();
    pilot.Tap(keypad->submitKey);
    EXPECT_GT(pilot.Score(), score);
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DesolateDefender, AmountsAreExactHundredthsAndEveryUpgradeCanBeBought) {
  const struct {
    const char* typed;
    std::optional<long> read;
  } typed[] = {{"23.5", 2350}, {"23.50", 2350}, {"24", 2400}, {"24.0", 2400}, {"0.5", 50},
               {"23.555", {}}, {"2.3.5", {}},   {".5", {}},   {"24.", {}},    {"", {}}};
  for (const auto& each : typed) EXPECT_EQ(ParseMoney(each.typed), each.read) << each.typed;
  EXPECT_EQ(MoneyText(1550), "15.50");
  EXPECT_EQ(AsteroidWorth(0.8f) + AsteroidWorth(1.2f) + AsteroidWorth(1.7f), 100 + 150 + 200);
  EXPECT_EQ(FillAmounts("Before 0 and # now?", 1550, 550), "Before 15.50 and 5.50 now?");
  // The noun after each amount takes the form that the amount asks for.
  TextReader::ChangeLanguage(kRussian);
  EXPECT_EQ(FillAmounts("# {one:кредит|few:кредита|many:кредитов|other:кредита}, 0 "
                        "{one:кредит|few:кредита|many:кредитов|other:кредита}",
                        1200, 1550),
            "15,50 кредита, 12,00 кредита");
  EXPECT_EQ(MoneyText(1550), "15,50");
  EXPECT_EQ(ParseMoney("23,5"), 2350) << "the keypad types the decimal comma in Russian";
  TextReader::ChangeLanguage(kEnglish);
  RandomSource random;
  for (int i = 0; i < 500; ++i) {
    const long credits = random.Between(0, 4000);
    const long price = AffordablePrice(credits, random);
    EXPECT_GE(price, 0);
    EXPECT_LE(price, credits) << "an upgrade priced so that the shop can be left";
    const long next = NextPrice(credits, random);
    EXPECT_GT(next, credits);
    EXPECT_TRUE(next % 100 == 1 || next % 100 == 5 || next % 100 == 50 || next % 100 == 55) << next;
  }
}

}  // namespace
}  // namespace vorby::vodovadi::desolate_defender
