/*
 * Plays the beaker game as a child would, reading the cards and the liquid on screen and dragging
 * a tool to whichever beaker is off its target until the game ends. The stage tests share the
 * helpers that read a target, count a level and find the drop point, while two further tests check
 * the rules for targets and points and the text rows directly. The text language is shared state,
 * so code that changes it sets English again before it relies on English words.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/covering.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/mixing_fuel/tenths.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::mixing_fuel {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/MixingFuel/Stage1";

/// The target on a beaker's card: "7/10" is 7.
int Target(const Pilot& pilot, int beaker) {
  // A card that shows "?" has no number and would make stoi throw, so this is for written targets
  // only.
  const std::vector<std::string> parts = Split(pilot.Read("Target" + std::to_string(beaker)), "/");
  return std::stoi(parts.at(0));
}

/// The tenths in a beaker, counted as a child counts them: the marks of its scale that the liquid reaches.
int Level(const Pilot& pilot, int beaker) {
  const float surface = pilot.Where(Find("Surface" + std::to_string(beaker))).y;
  int reached = 0;
  for (int tenth = 1; tenth <= kMostTenths; ++tenth) {
    const Ref<Object> mark = Find("Tick" + std::to_string(beaker) + "_" + std::to_string(tenth));
    // The small allowance counts a mark that is level with the surface despite rounding: with the
    // surface at 2.0, a mark at 2.04 is reached and one at 2.06 is not.
    if (pilot.Where(mark).y <= surface + 0.05f) ++reached;
  }
  return reached;
}

Vec2 Into(const Pilot& pilot, int beaker) { return pilot.Where(Find("Beaker" + std::to_string(beaker))) + Vec2{0, 3}; }

TEST(MixingFuel, KeepingEveryBeakerAtItsTargetEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // The limit on steps lets a game that never ends fail at the checks below instead of hanging.
  // The inner loop asks for the end as well, since a drag or a wait can bring it on between two
  // beakers.
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    for (int beaker = 0; beaker < 3 && !pilot.GameOver(); ++beaker) {
      const int target = Target(pilot, beaker), level = Level(pilot, beaker);
      if (target == level) continue;
      // With target 7 and level 6 the flask adds a tenth; with target 5 the dropper takes one out.
      // The check after it uses the target read before the drag, so a card that changes meanwhile
      // does not upset it.
      pilot.Drag(pilot.Where(Find(target > level ? "Flask" : "Dropper")), Into(pilot, beaker), 0.3f);
      pilot.Wait(0.8f);  // the tool slides home
      if (!pilot.GameOver()) EXPECT_EQ(Level(pilot, beaker), target);
    }
    pilot.Wait(0.2f);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f02")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f02"));
}

/// Listens to a beaker's spoken target and works out its tenths from the words heard.
int Listen(Pilot& pilot, int beaker) {
  const std::string button = "Listen" + std::to_string(beaker);
  pilot.Tap(button);
  // The words come from the button's own handler, and Heard then confirms that they were really
  // spoken.
  const std::string said = Find(button)->Get<GenericSpeechHandler>()->messageToRead;
  EXPECT_TRUE(pilot.Heard(said)) << said;
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> rows = TextReader("Vodovadi/MixingFuel").GetFile(0);
  // Rows 14 to 23 hold one to ten tenths, with the words on the last line: "One tenth" in row 14
  // is looked for when tenths is 1.
  for (int tenths = kMostTenths; tenths >= kLeastTenths; --tenths) {
    if (said.find(Split(rows[13 + tenths], "\n").back()) != std::string::npos) return tenths;
  }
  // This records a failure without stopping the test, so the caller carries on with 0.
  ADD_FAILURE() << "no tenths in " << said;
  return 0;
}

TEST(MixingFuel, TheSecondStageSaysEachTargetOrWritesItWhereNothingCanBeHeardAndEarnsThreeGems) {
  {
    // The block ends this first pilot before the second stage is opened.
    Pilot shown(kScene);
    shown.Tap("Play");
    shown.Wait(1);
    EXPECT_FALSE(shown.Sees(kNothingHeard));
  }
  Pilot pilot("Levels/Vodovadi/MixingFuel/Stage2", {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(1);
  // With no sound the cards show their targets written and no listen buttons, and no notice says the stage can't be
  // played.
  const bool heard = CanBeHeard();
  EXPECT_FALSE(pilot.Sees(kNothingHeard));
  EXPECT_THAT(LabelFaults(pilot), IsEmpty());
  for (int beaker = 0; beaker < 3; ++beaker) {
    // Comparing with heard checks both ways: "?" and a listen button with sound, neither without
    // it.
    EXPECT_EQ(pilot.Read("Target" + std::to_string(beaker)) == "?", heard);
    EXPECT_EQ(static_cast<bool>(Find("Listen" + std::to_string(beaker))), heard);
  }
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    for (int beaker = 0; beaker < 3 && !pilot.GameOver(); ++beaker) {
      // A beaker that is off its target shows an alarm on its card.
      if (pilot.TextsOn("Target" + std::to_string(beaker)).size() < 2) continue;
      // Only the chosen reader runs, so "?" is never parsed as a number. The level is read after
      // the listening, just before it is needed.
      const int target = heard ? Listen(pilot, beaker) : Target(pilot, beaker), level = Level(pilot, beaker);
      EXPECT_LE(BoxesShowing().size(), 1u);
      if (target == level) continue;
      pilot.Drag(pilot.Where(Find(target > level ? "Flask" : "Dropper")), Into(pilot, beaker), 0.3f);
      pilot.Wait(0.8f);
      if (!pilot.GameOver()) EXPECT_EQ(Level(pilot, beaker), target);
    }
    pilot.Wait(0.2f);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f02_2")->score, pilot.Score());
}

TEST(MixingFuel, AMoveOnABeakerThatIsRightIsRefusedAndTheScoreFollowsThePurity) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const int level = Level(pilot, 0);
  ASSERT_EQ(level, Target(pilot, 0)) << "every beaker starts at its target";
  // A full beaker gets the dropper, since the flask could not raise it even if the move were
  // allowed.
  pilot.Drag(pilot.Where(Find(level < kMostTenths ? "Flask" : "Dropper")), Into(pilot, 0), 0.3f);
  pilot.Wait(0.4f);
  EXPECT_EQ(Level(pilot, 0), level);
  EXPECT_EQ(pilot.Score() % 10, 0);
}

TEST(MixingFuel, TargetsMoveOneTenthWithinOneToTenAndComeSoonerAsTheScoreGrows) {
  // The fixed seed repeats the same draws on each run.
  RandomSource random(3);
  for (int target = kLeastTenths; target <= kMostTenths; ++target) {
    for (int draw = 0; draw < 50; ++draw) {
      // At the ends only one move is allowed: 1 must go to 2, and 10 to 9.
      const int moved = target + TargetChange(target, random);
      ASSERT_TRUE(moved == target - 1 || moved == target + 1);
      ASSERT_GE(moved, kLeastTenths);
      ASSERT_LE(moved, kMostTenths);
    }
  }
  const struct {
    int score;
    // The pairs sit on either side of a step: 200 still gives 7 seconds, 201 gives 6.
    float seconds;
  } kCases[] = {{0, 7}, {200, 7}, {201, 6}, {400, 6}, {600, 5}, {800, 4}, {801, 3}};
  for (const auto& c : kCases) EXPECT_FLOAT_EQ(ChangeInterval(c.score), c.seconds) << c.score;
  // Each purity is cut to a whole number before it is multiplied by ten: 2.9 pays 20, not 29.
  EXPECT_EQ(PurityPoints({2.9f, 0, 31.99f}), 20 + 0 + 310);
}

TEST(MixingFuelTexts, EveryLanguageHasItsTenthLabelsAndTheSameEmptyRows) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> rows = TextReader("Vodovadi/MixingFuel").GetFile(0);
    // Stops here on a wrong count, before the fixed row numbers below can run past the end.
    ASSERT_EQ(rows.size(), 30u);
    for (int empty : {0, 2, 12, 24, 25, 26}) EXPECT_EQ(rows[empty], "") << empty;
    for (int k = 1; k <= 10; ++k) {
      const std::vector<std::string> lines = Split(rows[13 + k], "\n");
      ASSERT_EQ(lines.size(), 3u) << k;
      EXPECT_EQ(lines[0], std::to_string(k));
      EXPECT_EQ(lines[1], "10");
    }
    for (int row : {1, 5}) EXPECT_EQ(Split(rows[row], "\n\n").size(), 2u) << row;
    // Languages 4 and 6 must write the name differently; the others must keep exactly this
    // spelling.
    EXPECT_EQ(rows[4] == "Vodovadi", language != 4 && language != 6);
  }
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> english = TextReader("Vodovadi/MixingFuel").GetFile(0);
  EXPECT_EQ(english[14], "1\n10\nOne tenth");
  EXPECT_EQ(english[23], "10\n10\nTen tenths");
  EXPECT_EQ(english[29], "Target Liquid Levels");
}

}  // namespace
}  // namespace vorby::vodovadi::mixing_fuel
