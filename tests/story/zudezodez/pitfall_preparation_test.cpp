#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/inspection.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/pitfall_preparation/controller.h"
#include "story/zudezodez/pitfall_preparation/questions.h"

namespace vorby::zudezodez::pitfall_preparation {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/PitfallPreparation/Stage1";
constexpr int kRows = 12;
constexpr float kThinkingSeconds = 2;

int NumberIn(const std::string& text) {
  std::smatch found;
  return std::regex_search(text, found, std::regex(R"(\d+)")) ? std::stoi(found[0]) : -1;
}

std::string TextOf(Ref<Object> cover, const char* name) {
  const Ref<Object> label = cover->FindChild(name);
  return label ? label->Get<Label>()->text : "";
}

/// The cover of row `row` that answers its question, worked out from the sign and the covers as they read.
Ref<Object> RightCover(Pilot& pilot, int row) {
  const std::string question = pilot.Read("Question");
  const int side1 = NumberIn(pilot.Read("Side1")), side2 = NumberIn(pilot.Read("Side2"));
  for (int slot = 0; slot < 3; ++slot) {
    const Ref<Object> cover = Find(fmt::format("Row{}", row))->FindChild(fmt::format("Pit{}/Cover", slot));
    if (!cover || !cover->active()) continue;
    const int shown = NumberIn(TextOf(cover, "Answer"));
    const int length = NumberIn(TextOf(cover, "Length")), width = NumberIn(TextOf(cover, "Width"));
    const bool area = Contains(question, "area");
    if (side1 > 0) {
      // A rectangle on the sign, and numbers on the covers.
      if (shown == (area ? side1 * side2 : 2 * (side1 + side2))) return cover;
    } else if ((area ? length * width : 2 * (length + width)) == NumberIn(question)) {
      return cover;
    }
  }
  ADD_FAILURE() << "no cover answers " << question;
  return {};
}

/// Holds Run until Vorby stops before the next row or the game ends, jumping each rope as it comes.
void RunOn(Pilot& pilot) {
  const Ref<Object> runner = Find("Runner");
  pilot.WaitUntil([&] { return pilot.CanTap("Run") || pilot.GameOver(); }, 10);
  while (pilot.CanTap("Run") && !pilot.GameOver()) {
    pilot.Press(pilot.Where(Find("Run")));
    for (int frame = 0; frame < 30 && pilot.CanTap("Run"); ++frame) {
      pilot.Step();
      for (const Ref<PitfallRopeTrap>& rope : FindAll<PitfallRopeTrap>()) {
        const float ahead = rope->position().x - runner->position().x;
        if (ahead > 0.8f && ahead < 1.6f) {
          pilot.Release();
          pilot.Tap("Jump");
          pilot.Press(pilot.Where(Find("Run")));
        }
      }
    }
    pilot.Release();
  }
}

TEST(PitfallPreparation, CrossingEveryRowOfPitsQuicklyEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  for (int row = 0; row < kRows && !pilot.GameOver(); ++row) {
    RunOn(pilot);
    pilot.Wait(kThinkingSeconds);
    // The covers' numbers and the rectangles' sides, and the question's, are large enough and clear of each other
    // at every row; the row behind may stand half past the left edge.
    for (const TextFault& fault : TextFaults(pilot)) EXPECT_EQ(fault.kind, TextFault::Cut) << fault.what;
    KeepShot(pilot, fmt::format("pitfall-row{}", row));
    const Ref<Object> cover = RightCover(pilot, row);
    ASSERT_TRUE(cover);
    pilot.Tap(cover);
    pilot.Wait(1);
  }
  while (!pilot.GameOver()) RunOn(pilot);
  std::cout << "Lvl_c17 scored " << pilot.Score() << "\n";
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c17")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c17"));
}

Ref<Object> WrongCover(Pilot& pilot, int row) {
  const Ref<Object> right = RightCover(pilot, row);
  for (int slot = 0; slot < 3; ++slot) {
    const Ref<Object> cover = Find(fmt::format("Row{}", row))->FindChild(fmt::format("Pit{}/Cover", slot));
    if (cover && cover->active() && cover != right) return cover;
  }
  return {};
}

TEST(PitfallPreparation, AWrongCoverGivesWayAndSendsVorbyBackToChooseAgain) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  RunOn(pilot);
  const Vec3 start = Find("Runner")->position();
  const Ref<Object> wrong = WrongCover(pilot, 0);
  pilot.Tap(wrong);
  pilot.Wait(3);
  EXPECT_EQ(pilot.Score(), -10);
  EXPECT_FALSE(wrong->active());
  EXPECT_NEAR(Find("Runner")->position().x, start.x, 0.01f);
  // The open pit can no longer be chosen; the right cover still can.
  pilot.TapAt(pilot.Where(wrong->parent()));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), -10);
  pilot.Tap(RightCover(pilot, 0));
  pilot.Wait(4);
  EXPECT_EQ(pilot.Score(), 40);
}

TEST(PitfallPreparation, OnlyTheRowVorbyWaitsAtTakesATapAndOnlyOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  RunOn(pilot);
  const Ref<Object> right = RightCover(pilot, 0), wrong = WrongCover(pilot, 0);
  pilot.Tap(right);
  // Tapping again, on it and on another, while he walks onto it and stands there.
  for (int tap = 0; tap < 6; ++tap) {
    pilot.Wait(0.15f);
    pilot.TapAt(pilot.Where(tap % 2 ? wrong : right));
  }
  pilot.WaitUntil([&] { return pilot.CanTap("Run"); }, 6);
  EXPECT_EQ(pilot.Score(), 50);
  // Across the row and on his way to the next, the row behind him takes no tap.
  ASSERT_TRUE(pilot.CanTap("Run"));
  pilot.TapAt(pilot.Where(wrong));
  pilot.TapAt(pilot.Where(right));
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 50);
  EXPECT_TRUE(wrong->active());
}

// Stopped just short of a row, the run keys in the bottom corners lay over the words of its lowest cover and of the
// row behind: a row's covers say what they hold once he stands at it and the keys have gone.
TEST(PitfallPreparation, StoppedOnHisWayToARowNoKeyLiesOverACoversWords) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    for (int row = 0; row < 2; ++row) {
      const float start = Find(fmt::format("Row{}", row))->FindChild("Start")->position().x;
      for (const float shortOf : {4.f, 1.f}) {
        // Tripping on a rope rather than jumping it, which would carry him on to the row.
        pilot.Press(pilot.Where(Find("Run")));
        pilot.WaitUntil([&] { return Find("Runner")->position().x >= start - shortOf; }, 10);
        pilot.Release();
        pilot.Wait(1);
        EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << shortOf << " short of row " << row;
      }
      RunOn(pilot);
      pilot.Wait(kThinkingSeconds);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << "at row " << row;
      const Ref<Object> cover = RightCover(pilot, row);
      ASSERT_TRUE(cover);
      pilot.Tap(cover);
      pilot.WaitUntil([&] { return pilot.CanTap("Run"); }, 6);
    }
  }
}

/// Holds Run from the start for that long, jumping after `jumpAfter` seconds if it is given; answers where he is.
float RunFromTheStart(Pilot& pilot, float seconds, std::optional<float> jumpAfter = {}) {
  pilot.Tap("Play");
  pilot.Press(pilot.Where(Find("Run")));
  for (float t = 0; t < seconds; t += 1 / 60.f) {
    if (jumpAfter && t >= *jumpAfter && t < *jumpAfter + 1 / 60.f) {
      pilot.Release();
      pilot.Tap("Jump");
      pilot.Press(pilot.Where(Find("Run")));
    }
    pilot.Step();
  }
  return Find("Runner")->position().x;
}

TEST(PitfallPreparation, ARopeStopsVorbyForASecond) {
  // The first rope lies a few steps before the first row.
  Pilot pilot(kScene);
  const float tripped = RunFromTheStart(pilot, 1);
  const size_t ropes = FindAll<PitfallRopeTrap>().size();
  pilot.Wait(0.4f);
  EXPECT_FLOAT_EQ(Find("Runner")->position().x, tripped) << "he lies still";
  pilot.Wait(1);
  EXPECT_GT(Find("Runner")->position().x, tripped) << "and then runs on";
  EXPECT_EQ(FindAll<PitfallRopeTrap>().size(), ropes - 1);
}

TEST(PitfallPreparation, ARopeThatVorbyJumpsStaysAndDoesNotStopHim) {
  Pilot pilot(kScene);
  const size_t ropes = FindAll<PitfallRopeTrap>().size();
  // Over the first rope and on to the first row, where he stops to answer.
  EXPECT_FLOAT_EQ(RunFromTheStart(pilot, 2.2f, 0.3f), Find("Row0")->FindChild("Start")->position().x);
  EXPECT_EQ(FindAll<PitfallRopeTrap>().size(), ropes);
}

TEST(PitfallPreparation, EveryQuestionHasOneRightCoverAndTwoThatAChildMightMistake) {
  const Wording wording{{"area of this", "perimeter of this", "area of #", "perimeter of #"}, "A?", "P?"};
  RandomSource random(11);
  for (const QuestionContent& q : MakeQuestions(400, wording, random)) {
    SCOPED_TRACE(q.questionText);
    const bool area = q.ask == Ask::AreaOf || q.ask == Ask::WithArea;
    const auto value = [&](Rectangle shape) { return area ? shape.area() : shape.perimeter(); };
    if (q.ask == Ask::AreaOf || q.ask == Ask::PerimeterOf) {
      const int right = value(q.question);
      EXPECT_EQ(NumberIn(q.answer1AreaPerim), right);
      EXPECT_NE(NumberIn(q.answer2AreaPerim), right);
      EXPECT_NE(NumberIn(q.answer3AreaPerim), right);
      EXPECT_NE(q.answer2AreaPerim, q.answer3AreaPerim);
      EXPECT_EQ(NumberIn(q.questionSide1) * NumberIn(q.questionSide2), q.question.area());
    } else {
      const int asked = NumberIn(q.questionText);
      EXPECT_EQ(value(q.answers[0]), asked);
      EXPECT_NE(value(q.answers[1]), asked);
      EXPECT_NE(value(q.answers[2]), asked);
      EXPECT_GT(q.answers[1].width, 0);
      EXPECT_EQ(NumberIn(q.answer1Side1) * NumberIn(q.answer1Side2), q.answers[0].area());
    }
  }
  EXPECT_EQ(AreaText(24, true), "24cm²");
  EXPECT_EQ(LengthText(20, false), "20m");
}

TEST(PitfallPreparation, ACoversRectangleAndItsSidesKeepAMarginOfItsPaperHoweverLongItIs) {
  // Long thin rectangles, as 8cm by 1cm, drew their width's words past the paper's side.
  constexpr float kLeastMargin = 0.15f;
  int looked = 0;
  for (uint32_t game = 0; game < 3; ++game) {
    Pilot pilot(kScene, {.seed = UsualSeed() + game});
    for (int row = 0; row < kRows; ++row) {
      for (int slot = 0; slot < 3; ++slot) {
        const Ref<Object> cover = Find(fmt::format("Path/Row{}/Pit{}/Cover", row, slot));
        ASSERT_TRUE(cover);
        // The paper is the smallest of the cover's panels.
        Rect paper;
        for (const Ref<Panel>& panel : cover->GetAllInChildren<Panel>()) {
          const Rect area = panel->bounds();
          if (paper.size().x == 0 || area.size().x < paper.size().x) paper = area;
        }
        paper = {paper.min + Vec2{kLeastMargin, kLeastMargin}, paper.max - Vec2{kLeastMargin, kLeastMargin}};
        for (const char* side : {"Length", "Width"}) {
          const Ref<Label> words = cover->FindChild(side)->Get<Label>();
          if (words->text.empty()) continue;
          ++looked;
          const Rect area = words->bounds();
          EXPECT_TRUE(area.min.x >= paper.min.x && area.max.x <= paper.max.x)
              << side << " \"" << words->text << "\" beside " << TextOf(cover, "Length") << " by "
              << TextOf(cover, "Width") << " reaches past its paper's side";
        }
      }
    }
  }
  EXPECT_GE(looked, 20);
}

}  // namespace
}  // namespace vorby::zudezodez::pitfall_preparation
