#include "framework/widgets/scroll_view.h"
#include "topics/exams/candidate.h"

namespace vorby::exams {
namespace {

constexpr char kHub[] = "App/Hub";

class ExamFromTheHub : public Candidate {
 protected:
  void SetUp() override {
    if (!SceneExists(kHub)) GTEST_SKIP() << "this build has no hub";
    pilot.Open(kHub);
  }

  void OpenApp(const char* app) {
    pilot.Wait(4);
    pilot.Tap("GamesTab");
    const Ref<Object> tile = Find("AppList")->Child("Content")->Child(app);
    Find("AppList")->Get<CustomScrollView>()->JumpTo(tile);
    pilot.Tap(tile);
  }

  /// Chooses one part of a test on its practice screen, and gets past the test's start page.
  void Practise(const char* app, const char* part, const char* scene) {
    OpenApp(app);
    for (const char* button : {"Practise", part, "StartPractice"}) {
      pilot.Wait(0.5f);
      pilot.Tap(button);
    }
    pilot.WaitForScene(scene);
    pilot.Wait(1);
    pilot.StartPlaying();
  }

  /// Goes back to the hub, and reads the last week's result for that part from the test's table.
  std::string LeaveAndReadResult(const char* app, const char* part) {
    pilot.Tap("Exit");
    pilot.WaitForScene(kHub);
    OpenApp(app);
    pilot.Wait(2);
    Look(fmt::format("results-{}", app));
    return pilot.TextsOn(part).at(1).text;
  }
};

TEST_F(ExamFromTheHub, TablesPracticeAsksTheChosenTable) {
  Practise("mtc", "× 7", kTablesCheck);
  while (!pilot.Sees("Exit")) {
    pilot.WaitFor("Time left");
    EXPECT_TRUE(Question().starts_with("7 ×"));
    AnswerTheSum();
  }
  ExpectMarks(25, 25);
  EXPECT_EQ(LeaveAndReadResult("mtc", "× 7"), "100%");
}

TEST_F(ExamFromTheHub, ArithmeticPracticeAsksTenSums) {
  Practise("keystage1arithmetic", "Round 4", kInfantRounds);
  while (!pilot.Sees("Exit")) AnswerTheSum();
  ExpectMarks(10, 10);
  EXPECT_EQ(LeaveAndReadResult("keystage1arithmetic", "Round 4"), "100%");
}

TEST_F(ExamFromTheHub, SpellingPracticeAsksTenWords) {
  Practise("spelling-sats", "Year 3", kSpellingSats);
  while (!pilot.Sees("Exit")) {
    pilot.Key("return");
    pilot.Wait(3);
  }
  pilot.Tap("Exit");
  ExpectMarks(0, 10);
  pilot.Wait(3);
  EXPECT_EQ(LeaveAndReadResult("spelling-sats", "Year 3"), "0%");
}

}  // namespace
}  // namespace vorby::exams
