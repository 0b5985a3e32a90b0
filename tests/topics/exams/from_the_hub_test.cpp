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

  /// Chooses one part of a test on its practice screen, and gets past the test's start page.
  void Practise(const char* app, const char* part, const char* scene) {
    pilot.Wait(4);
    const Ref<Object> tile = Find("AppList")->Child("Content")->Child(app);
    Find("AppList")->Get<CustomScrollView>()->JumpTo(tile);
    pilot.Tap(tile);
    for (const char* button : {"Practise", part, "StartPractice"}) {
      pilot.Wait(0.5f);
      pilot.Tap(button);
    }
    pilot.WaitForScene(scene);
    pilot.Wait(1);
    pilot.StartPlaying();
  }

  void Leave() {
    pilot.Tap("Exit");
    pilot.WaitForScene(kHub);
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
  Leave();
}

TEST_F(ExamFromTheHub, ArithmeticPracticeAsksTenSums) {
  Practise("keystage1arithmetic", "Round 4", kInfantRounds);
  while (!pilot.Sees("Exit")) AnswerTheSum();
  ExpectMarks(10, 10);
  Leave();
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
  Leave();
}

}  // namespace
}  // namespace vorby::exams
