#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/robot_restore/rounding.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::robot_restore {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/RobotRestore/Stage1";

/// A child's plan for the board: turrets on the green beside the tracks near the core first, glue on the copper
/// tracks just before it.
constexpr std::array<int, 2> kTurretSpots[] = {{7, 3}, {5, 3}, {7, 1}, {8, 3}, {5, 2}, {8, 1}, {9, 3}, {9, 1},
                                               {7, 5}, {5, 5}, {4, 3}, {2, 2}, {2, 4}, {4, 2}, {5, 0}, {2, 0}};
constexpr std::array<int, 2> kGlueSpots[] = {{6, 3}, {7, 2}, {8, 2}, {6, 4}, {5, 4}, {4, 4}, {3, 4}, {3, 2},
                                             {2, 1}, {1, 3}, {2, 5}, {6, 2}, {9, 2}, {3, 3}, {3, 1}, {4, 5}};
enum Shop { kGlue, kTurret, kRapid, kHeavy };

std::string Tile(std::array<int, 2> spot) { return "Tile" + std::to_string(spot[0]) + "_" + std::to_string(spot[1]); }

/// The number in "... round 45.65 to one decimal place" as hundredths, and whether it is to a whole number.
std::optional<Rounding> Asked(const Pilot& pilot) {
  if (!pilot.Sees("must round")) return std::nullopt;
  const std::string text = pilot.Read("QuestionText");
  for (const std::string& word : Split(Replace(text, "\n", " "), " ")) {
    const std::vector<std::string> parts = Split(word, ".");
    if (parts.size() == 2 && !parts[0].empty() && parts[1].size() == 2 && std::isdigit(parts[0][0])) {
      return Rounding{std::stoi(parts[0]) * 100 + std::stoi(parts[1]), text.find("whole") != std::string::npos};
    }
  }
  return std::nullopt;
}

/// Works out the rounded number, turns each wheel to its digit the short way round and checks.
void Answer(Pilot& pilot, const Rounding& asked) {
  // Rounding by hand: look at the digit after the one kept.
  const int kept = asked.toWhole ? asked.hundredths / 100 * 100 : asked.hundredths / 10 * 10;
  const int next = asked.toWhole ? asked.hundredths / 10 % 10 : asked.hundredths % 10;
  const int rounded = next >= 5 ? kept + (asked.toWhole ? 100 : 10) : kept;
  const int digits[] = {rounded / 1000, rounded / 100 % 10, rounded / 10 % 10, rounded % 10};
  // Only the wheels that the answer needs are shown: none for hundredths, and none after the point for a whole number.
  const int wheels = asked.toWhole ? 2 : 3;
  for (int wheel = 0; wheel < 4; ++wheel) {
    EXPECT_EQ(pilot.CanTap("Up" + std::to_string(wheel)), wheel < wheels) << wheel;
    if (wheel >= wheels) continue;
    const bool up = digits[wheel] <= 5;
    for (int turn = 0; turn < (up ? digits[wheel] : 10 - digits[wheel]); ++turn) {
      pilot.Tap((up ? "Up" : "Down") + std::to_string(wheel));
    }
    EXPECT_EQ(pilot.Read("Wheel" + std::to_string(wheel)), std::to_string(digits[wheel]));
  }
  pilot.Tap("Check");
  pilot.Step(2);
}

int Credits(const Pilot& pilot) { return std::stoi(pilot.Read("Credits")); }

/// Builds one defence by the plan, if the credits and the board allow; says whether a question opened.
bool BuildOne(Pilot& pilot, std::set<std::string>& used) {
  const int credits = Credits(pilot);
  const int turrets = static_cast<int>(std::count_if(used.begin(), used.end(), [](const std::string& tile) {
    return std::any_of(std::begin(kTurretSpots), std::end(kTurretSpots),
                       [&](std::array<int, 2> spot) { return Tile(spot) == tile; });
  }));
  // About one turret for every two patches of glue.
  const bool turret = credits >= 3 && turrets * 2 <= static_cast<int>(used.size()) - turrets;
  if (!turret && credits < 2) return false;
  const auto& plan = turret ? kTurretSpots : kGlueSpots;
  for (const auto& spot : plan) {
    if (!used.insert(Tile(spot)).second) continue;
    pilot.Tap("Shop" + std::to_string(turret ? (credits >= 5 && turrets % 2 == 1 ? kHeavy : kTurret) : kGlue));
    pilot.Tap(Tile(spot));
    pilot.Step(2);
    return pilot.Sees("must round");
  }
  return false;
}

int WarningSigns(const Pilot& pilot) {
  return static_cast<int>(pilot.TextsOn("WARNING1").size() + pilot.TextsOn("WARNING2").size() +
                          pilot.TextsOn("WARNING3").size());
}

TEST(RobotRestore, InstallingEveryDefenceWithTheRightRoundingEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // The first turret stands where the plan would put it, its rounding asked as play begins.
  EXPECT_TRUE(Asked(pilot));
  std::set<std::string> used{Tile(kTurretSpots[0])};
  std::vector<int> signsBeforeWaves;
  for (int step = 0; step < 3000 && !pilot.GameOver(); ++step) {
    if (const std::optional<Rounding> asked = Asked(pilot)) {
      Answer(pilot, *asked);
    } else if (pilot.CanTap("StartWave") && !BuildOne(pilot, used)) {
      signsBeforeWaves.push_back(WarningSigns(pilot));
      pilot.Tap("StartWave");
      pilot.Step(2);
      EXPECT_EQ(WarningSigns(pilot), 0) << "no signs while a wave runs";
    }
    pilot.Wait(0.3f);
  }
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_EQ(signsBeforeWaves, (std::vector<int>{1, 2, 3})) << "one sign for each port that the next wave uses";
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f21")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f21"));
}

TEST(RobotRestore, WavesThatOnlyTheFirstTurretMeetsBreakTheCoreAndEndTheGameOnceAtALossOf25) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Wrong roundings, as many as are allowed, close the first turret's question; nothing more is built.
  for (int tries = 0; tries < 5 && pilot.Sees("must round"); ++tries) {
    pilot.Tap("Check");
    pilot.Step(2);
  }
  ASSERT_FALSE(pilot.Sees("must round"));
  const int score = pilot.Score();
  for (int step = 0; step < 2000 && !pilot.GameOver(); ++step) {
    if (pilot.CanTap("StartWave")) pilot.Tap("StartWave");
    pilot.Wait(0.2f);
  }
  ASSERT_TRUE(pilot.GameOver());
  EXPECT_EQ(pilot.Read("CoreHealth"), "0/100");
  EXPECT_EQ(pilot.Score(), score - 25);
  pilot.Wait(5);  // the rest of the wave, which hits a broken core
  EXPECT_EQ(pilot.Score(), score - 25);
}

TEST(RobotRestore, RoundingKeepsHalvesAwayFromZeroNeverReachesAHundredAndAsksNothingRoundedAlready) {
  const struct {
    int hundredths;
    bool toWhole;
    const char* answer;
  } kCases[] = {{4565, false, "45.7"}, {251, true, "3"},    {4549, true, "45"}, {9949, true, "99"},
                {9945, false, "99.5"}, {115, false, "1.2"}, {404, true, "4"},   {403, false, "4"}};
  for (const auto& c : kCases) EXPECT_EQ(NoNeedlessPlaces(Rounding{c.hundredths, c.toWhole}.answer()), c.answer);
  EXPECT_EQ(NoNeedlessPlaces(405), "4.05");
  RandomSource random(5);
  for (int draw = 0; draw < 5000; ++draw) {
    const Rounding rounding = NewRounding(random);
    ASSERT_GE(rounding.hundredths, 115);
    ASSERT_NE(rounding.hundredths % 10, 0) << rounding.hundredths;
    ASSERT_LT(rounding.answer(), 10000) << rounding.hundredths;
  }
  const int digits[4] = {0, 4, 5, 0};
  EXPECT_EQ(WheelsValue(digits), 450);
}

TEST(RobotRestore, TheQuestionsCardHoldsItsWheelsAndKeyAndLeavesTheBoardsEdgeInSight) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Object> card = Find("Question");
  ASSERT_TRUE(card->active());
  const Rect over = card->Get<Panel>()->bounds();
  Rect board = over;
  for (const Ref<Panel>& tile : Find("Board")->GetAllInChildren<Panel>()) {
    if (!Contains(tile->path(), "/Tile")) continue;  // the copper track on to the core goes on past it
    const Rect under = tile->bounds();
    board = {{std::min(board.min.x, under.min.x), std::min(board.min.y, under.min.y)},
             {std::max(board.max.x, under.max.x), std::max(board.max.y, under.max.y)}};
  }
  // A margin of board all round, wider than a sliver.
  EXPECT_GT(over.min.x - board.min.x, 0.5f);
  EXPECT_GT(board.max.x - over.max.x, 0.5f);
  EXPECT_GT(over.min.y - board.min.y, 0.5f);
  EXPECT_GT(board.max.y - over.max.y, 0.5f);
  int parts = 0;
  for (const Ref<Panel>& part : card->GetAllInChildren<Panel>()) {
    if (part == card->Get<Panel>() || !part->object()->active()) continue;
    ++parts;
    const Rect bounds = part->bounds();
    EXPECT_TRUE(over.Contains(bounds.min) && over.Contains(bounds.max)) << part->path();
  }
  EXPECT_GE(parts, 7);  // two wheels, their four arrows and the Check key
}

TEST(RobotRestoreTexts, EveryLanguageHasEveryRowAndPutsTheNumberInTheQuestionOnce) {
  Pilot pilot;
  const std::vector<std::string> english = [] {
    TextReader::ChangeLanguage(kEnglish);
    return TextReader("Vodovadi/RobotRestore").GetFile(0);
  }();
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> rows = TextReader("Vodovadi/RobotRestore").GetFile(0);
    ASSERT_EQ(rows.size(), english.size());
    EXPECT_EQ(std::count(rows[6].begin(), rows[6].end(), '#'), 1);
    // The question ends with either ending, so each ends the sentence.
    for (const size_t ending : {7u, 8u}) EXPECT_TRUE(rows[ending].ends_with('.')) << rows[ending];
    for (size_t row = 1; row < rows.size(); ++row) {
      EXPECT_FALSE(rows[row].empty()) << row;
      if (language != kEnglish && row != 2 && row != 26) EXPECT_NE(rows[row], english[row]) << "untranslated " << row;
    }
    EXPECT_TRUE(rows[26] == "." || rows[26] == ",");
  }
  TextReader::ChangeLanguage(kEnglish);
}

}  // namespace
}  // namespace vorby::vodovadi::robot_restore
