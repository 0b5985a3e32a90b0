/*
 * Plays the tower-defence shop game through a Pilot as a child would, and checks the conversion
 * arithmetic behind its questions without a scene. A played game alternates between two states
 * that the tests tell apart by what Find returns: while neither "ShopUI" nor "ShopQuestion"
 * exists, Defend shoots at what Aim picks; once one does, the question is answered directly or
 * through Shop. Answers come from Converted and are keyed in by Type. Most scene tests must first
 * pay the opening question, since the first round's Vezlings come only after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/tower_defence.h"
#include "story/zudezodez/dizid_uroveraz/controller.h"
#include "story/zudezodez/dizid_uroveraz_paying.h"
#include "texts/language.h"
#include "texts/units.h"

namespace vorby::zudezodez::dizid_uroveraz {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/DizidUroveraz/Stage1";
/// How fast a rock flies, and where it leaves the cannon.
constexpr float kRockSpeed = 14;
constexpr Vec2 kMuzzle{16, 4.2f};

/// Buys the rock repeater until it is full, then archers, then butter bombs, and pays for each.
/// Without `answer`, types the conversion worked out.
void Shop(Pilot& pilot, const std::function<void(const std::string&)>& answer = {}) {
  // Moves past upgrades that are already full, with at most three taps so that a shop with nothing
  // left to sell cannot hold the loop forever.
  for (int look = 0; look < 3 && pilot.Read("Upgrade").find("Fully") != std::string::npos; ++look) {
    pilot.Tap("Right");
    pilot.Wait(kKeySeconds);
  }
  pilot.Tap("Buy");
  pilot.Wait(0.5f);
  const std::string question = pilot.Read("Question");
  pilot.Wait(kThinkingSeconds);
  // The callback has to type the answer itself, as nothing is typed after it returns.
  if (answer) return answer(question);
  Type(pilot, Converted(question));
}

/// The Vezling nearest the wall within the cannon's reach, and where a rock will meet it.
std::optional<Vec2> Aim(Pilot& pilot) {
  std::optional<Vec2> best;
  for (const Ref<story::TowerWalker>& walker : story::WalkersIn(Find("Enemies"))) {
    const Vec2 at = pilot.Where(walker);
    if (at.y >= 14.5f || at.y <= 4.5f || (best && at.y > best->y)) continue;
    // The flight time is measured to where the walker is now, which is close enough at these
    // speeds. A walker at (16, 11.2) is 7 from the muzzle, so the rock flies 0.5 s; at a speed of
    // 2 the aim drops by 1, to 10.2.
    const float flight = Distance(at, kMuzzle) / kRockSpeed;
    // The floor of 4.6 keeps the aim above the muzzle's height of 4.2, however fast the walker
    // comes down.
    best = Vec2{at.x, std::max(4.6f, at.y - walker->speed * flight)};
  }
  return best;
}

// Fires with one long touch that follows the target, and lifts it whenever nothing is in reach.
// Returns when the game ends or the shop or a question appears, letting go first so that no held
// touch carries over into the taps that follow.
void Defend(Pilot& pilot) {
  bool holding = false;
  while (!pilot.GameOver() && !Find("ShopUI") && !Find("ShopQuestion")) {
    const std::optional<Vec2> aim = Aim(pilot);
    if (aim && !holding) pilot.Press(*aim), holding = true;
    if (aim && holding) pilot.MoveTo(*aim);
    if (!aim && holding) pilot.Release(), holding = false;
    pilot.Wait(0.1f);
  }
  if (holding) pilot.Release();
}

TEST(DizidUroveraz, HoldingOffEveryRoundAndPayingForEachUpgradeEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  PayForTheFirstUpgrade(pilot);
  while (!pilot.GameOver()) {
    Defend(pilot);
    while (!pilot.GameOver() && (Find("ShopUI") || Find("ShopQuestion"))) {
      // The question is looked for first because Shop begins by reading the upgrade card and
      // tapping "Buy". A question still up after an answer is simply answered again on the next
      // pass.
      if (Find("ShopQuestion")) {
        Type(pilot, Converted(pilot.Read("Question")));
      } else {
        Shop(pilot);
      }
      pilot.Wait(0.3f);
    }
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c18")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c18"));
}

/// The same number written another way, in no more than four characters: 1.20 for 1.2, 6.0 for 6.
std::optional<std::string> WrittenOtherwise(const std::string& answer) {
  if (answer.size() > 3) return std::nullopt;
  return answer + (answer.find('.') == std::string::npos ? ".0" : "0");
}

TEST(DizidUroveraz, NoTwoVezlingsEverStandOnOneAnother) {
  Pilot pilot(kScene);
  PayForTheFirstUpgrade(pilot);
  // Left alone, the whole first round marches down to the wall, the big and slow ones among the quick.
  size_t most = 0;
  // Sixty looks half a second apart cover 30 seconds of the march.
  for (int look = 0; look < 60; ++look) {
    pilot.Wait(0.5f);
    std::vector<Vec2> standing;
    for (const Ref<Object>& walker : Find("Enemies")->children()) {
      if (walker->active() && walker->name().find("Vezling") != std::string::npos)
        standing.push_back(pilot.Where(walker));
    }
    most = std::max(most, standing.size());
    for (size_t a = 0; a < standing.size(); ++a) {
      for (size_t b = a + 1; b < standing.size(); ++b) {
        const Vec2 gap = standing[a] - standing[b];
        // A gap along either axis is enough: Vezlings 1 apart across and 2.5 apart down are clear,
        // while 1.5 across and 2 down counts as an overlap.
        EXPECT_TRUE(std::abs(gap.x) > 2 || std::abs(gap.y) > 2.2f)
            << "two Vezlings overlap at " << standing[a].x << "," << standing[a].y << " after " << look * 0.5f << "s";
      }
    }
  }
  // Without this, a field that stayed empty or nearly so would pass with hardly a pair compared.
  EXPECT_GE(most, 8u) << "the round's Vezlings were on the field together";
}

// Plays on, round after round, until a question comes whose answer is short enough to write otherwise; a game that
// deals none is played again with other questions.
TEST(DizidUroveraz, AnAnswerWithATrailingNoughtIsTheSameNumberAndPays) {
  bool tried = false;
  for (uint32_t game = 0; game < 3 && !tried; ++game) {
    Pilot pilot(kScene, {.seed = UsualSeed() + 1000 * game});
    pilot.Tap("Play");
    // Serves both for a question already up and as Shop's callback. When the answer has no other
    // short form it is typed as it is, and `tried` stays false so that play goes on to another
    // question.
    const auto pay = [&](const std::string& question) {
      const std::string answer = Converted(question);
      const std::optional<std::string> otherwise = WrittenOtherwise(answer);
      // Read just before typing, so that the difference is what this one answer earned.
      const int score = pilot.Score();
      Type(pilot, otherwise.value_or(answer));
      EXPECT_EQ(pilot.Score(), score + CrazyCraftingSettings::kRightPoints)
          << question << " " << otherwise.value_or(answer);
      tried = otherwise.has_value();
    };
    while (!tried && !pilot.GameOver()) {
      // The opening question is met here too, since this test taps "Play" itself instead of
      // calling PayForTheFirstUpgrade.
      if (Find("ShopQuestion")) {
        pilot.Wait(kThinkingSeconds);
        pay(pilot.Read("Question"));
      } else if (Find("ShopUI")) {
        Shop(pilot, pay);
      } else {
        Defend(pilot);
      }
      pilot.Wait(0.3f);
    }
  }
  EXPECT_TRUE(tried) << "no answer short enough to write otherwise in three games";
}

TEST(DizidUroverazConversions, EachQuestionAsksForItsAmountInTheOtherUnit) {
  RandomSource random(8);
  for (int draw = 0; draw < 400; ++draw) {
    const Conversion conversion = DrawConversion(static_cast<Theme>(draw % 3), random);
    const std::string sentence = conversion.toSmaller ? "It is # big. How much is that in metres?"
                                                      : "It is # big. How much is that in kilometres?";
    // The commas must go before std::stod, which would stop at the first one and read "4,550" as
    // 4.
    const double shown = std::stod(Replace(conversion.shown, ",", "")), answer = std::stod(conversion.answer);
    if (shown >= 1000) EXPECT_TRUE(Contains(conversion.shown, ",")) << conversion.shown;
    const double factor = conversion.quantity == Quantity::Time ? 7 : 1000;
    EXPECT_NEAR(answer, conversion.toSmaller ? shown * factor : shown / factor, 1e-6) << conversion.shown;
    EXPECT_LE(conversion.answer.size(), 4u) << conversion.answer;
    EXPECT_NE(QuestionText(sentence, conversion, kEnglish).find(conversion.shown), std::string::npos);
    // In French "4,550" would read as four and a half: the amount takes French marks.
    const std::string french = QuestionText(sentence, conversion, kFrench);
    EXPECT_NE(french.find(NumberMarksIn(kFrench, conversion.shown)), std::string::npos) << french;
    // Smaller amounts are left out because a comma is the French decimal mark, and 2.5 is rightly
    // written "2,5".
    if (shown >= 1000) EXPECT_FALSE(Contains(french, ",")) << french;
  }
  struct Case {
    std::string typed, answer;
    bool same;
  };
  // Noughts that do not change the value are accepted at either end, but a lone point or an empty
  // entry is no number, not even nought.
  const Case cases[] = {{"1.20", "1.2", true},  {"6.0", "6", true},   {"06", "6", true}, {"4010", "4010", true},
                        {"1.21", "1.2", false}, {"12", "1.2", false}, {".", "0", false}, {"", "6", false}};
  for (const Case& c : cases) EXPECT_EQ(SameNumber(c.typed, c.answer), c.same) << c.typed << " for " << c.answer;
}

TEST(DizidUroverazConversions, AnUpgradesCardCountsItsPurchases) {
  // The doubled backslash puts a backslash and an "n" in the text, as two characters, and the
  // label must turn them into a real line break. At 5 of 5 the whole count gives way to the last
  // argument.
  EXPECT_EQ(UpgradeLabel("Archer\\nXX/YY", 2, 5, "Fully Upgraded"), "Archer\n2/5");
  EXPECT_EQ(UpgradeLabel("Archer\\nXX/YY", 5, 5, "Fully Upgraded"), "Archer\nFully Upgraded");
}

TEST(DizidUroveraz, TheAmmunitionAndTheCountersKeepToTheScreensEdgesOnAWideScreen) {
  // The last counter's 32 - 27.4 comes to 4.6, the same distance as the round's on the other side.
  // PayForTheFirstUpgrade is handed over as a function, to bring a pilot into the first round.
  ExpectKeptToTheSides(kScene,
                       {{"Ammunition/RockButton", -1, 1.8f}, {"Round", -1, 4.6f}, {"EnemyCount", 1, 32 - 27.4f}},
                       PayForTheFirstUpgrade);
}

}  // namespace
}  // namespace vorby::zudezodez::dizid_uroveraz
