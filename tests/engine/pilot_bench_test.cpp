// What `pilot bench` holds a scene's figures to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pilot/bench_budgets.h"

#include <fmt/format.h>

#include <string_view>

namespace vorby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Feeds made-up figures to JudgeBench and JudgeChanges and checks which budget rows report an
// overrun. Calm supplies a quiet scene, a test raises the figure it is about, and Row finds the
// result by figure name and screen size. The texts in a row's `over` name the scene and its value,
// so matching the whole list also shows that the other scenes passed.
constexpr WindowSize kLaptop{1280, 720}, kWidePhone{2400, 1080};

// Leaves referenceMs and rigidBodies at their defaults, for a test to set afterwards. The fixed
// values must stay within the budgets of both sizes, or the exact lists below gain entries.
SceneFigures Calm(const std::string& scene, WindowSize size, double frameMs) {
  return {.scene = scene,
          .size = size,
          .loadMs = 20,
          .stepMsP99 = 0.5,
          .drawCalls = 20,
          .frameMs = frameMs,
          .peakRssMb = 140};
}

// The result refers into `rows`, so it must not outlive that vector.
const BudgetRow& Row(const std::vector<BudgetRow>& rows, const std::string& figure, WindowSize size) {
  for (const BudgetRow& row : rows) {
    if (row.figure == figure && row.size.width == size.width && row.size.height == size.height) return row;
  }
  // A missing row throws instead of looking like one without overruns: a misspelt figure cannot
  // satisfy IsEmpty, and a test can check that a row is absent.
  throw std::out_of_range(figure);
}

TEST(PilotBench, EachFigureIsHeldToItsBudgetAtItsSize) {
  SceneFigures slowLoad = Calm("Slow", kLaptop, 5);
  slowLoad.loadMs = 61;
  SceneFigures bodies = Calm("Bodies", kLaptop, 5);
  bodies.stepMsP99 = 1.5;  // within the budget of a scene with rigid bodies
  bodies.rigidBodies = true;
  // The same 1.5 ms as Bodies but without the flag, so only this scene is listed.
  SceneFigures busyLogic = Calm("Busy", kLaptop, 5);
  busyLogic.stepMsP99 = 1.5;
  SceneFigures manyCalls = Calm("Calls", kWidePhone, 10);
  manyCalls.drawCalls = 47;
  SceneFigures heavy = Calm("Heavy", kWidePhone, 10);
  heavy.peakRssMb = 191;
  SceneFigures wideLoad = Calm("WideLoad", kWidePhone, 10);
  wideLoad.loadMs = 130;  // its stage has 2.25 times the pixels, and its pictures take their share longer
  // 25 ms is within the wide phone's frame budget but beyond a laptop's.
  const std::vector<BudgetRow> rows =
      JudgeBench({slowLoad, bodies, busyLogic, Calm("Dear", kLaptop, 22), Calm("Wide", kWidePhone, 25), manyCalls,
                  heavy, wideLoad, Calm("Dearer", kWidePhone, 34)});

  EXPECT_THAT(Row(rows, "load_ms", kLaptop).over, ElementsAre(HasSubstr("Slow 61")));
  // 130 ms is past the laptop's 60 but within 60 × 2.25 = 135.
  EXPECT_THAT(Row(rows, "load_ms", kWidePhone).over, IsEmpty());
  EXPECT_THAT(Row(rows, "step_ms_p99", kLaptop).over, ElementsAre(HasSubstr("Busy 1.5")));
  EXPECT_THAT(Row(rows, "frame_ms", kLaptop).over, ElementsAre(HasSubstr("Dear 22")));
  EXPECT_THAT(Row(rows, "frame_ms", kWidePhone).over, ElementsAre(HasSubstr("Dearer 34")));
  EXPECT_THAT(Row(rows, "draw_calls", kWidePhone).over, ElementsAre(HasSubstr("Calls 47")));
  EXPECT_THAT(Row(rows, "peak_rss_mb", kWidePhone).over, ElementsAre(HasSubstr("Heavy 191")));
  EXPECT_EQ(Row(rows, "frame_ms", kWidePhone).worstScene, "Dearer");
  // The six single entries above; an overrun in a row not looked up here would raise the count.
  EXPECT_EQ(Overruns(rows), 6);
  const std::string table = BudgetTable(rows);
  EXPECT_THAT(table, HasSubstr("over: draw_calls at 2400x1080: Calls 47 (budget 40)"));
}

// The limit is the laptop's frame × 2.8125 × 1.3, plus 1 ms. For 4 ms that is 15.625, so Grows at
// 15.725 is over and Keeps at 15.525 is not. OnlyWide has no laptop frame to grow from.
TEST(PilotBench, AWideScreenMayCostItsPixelsAndAThirdMore) {
  // 2400x1080 has 2.8125 times the pixels of 1280x720.
  const std::vector<BudgetRow> rows = JudgeBench({
      Calm("Grows", kLaptop, 4),
      Calm("Grows", kWidePhone, 4 * 2.8125 * 1.3 + 1.1),  // past the millisecond's slack
      Calm("Keeps", kLaptop, 4),
      Calm("Keeps", kWidePhone, 4 * 2.8125 * 1.3 + 0.9),
      Calm("Tiny", kLaptop, 0.1),
      Calm("Tiny", kWidePhone, 1.2),  // many times, but within the slack
      Calm("OnlyWide", kWidePhone, 9),
  });
  EXPECT_THAT(Row(rows, "frame_ms_growth", kWidePhone).over, ElementsAre(HasSubstr("Grows")));
  EXPECT_THROW(Row(rows, "frame_ms_growth", kLaptop), std::out_of_range);
}

// A load below 1 leaves the budget alone, and one above multiplies it: 21 ms stays 21 at 0.5 and
// becomes 42 at 2.
TEST(PilotBench, BudgetsGrowWithTheReferenceDrawnInTheSameRunAndNeverFallBelowTheirFigures) {
  // The load is how many times longer the reference took than when the budgets were set: a quick machine's is below 1
  // (0.54 is a machine that drew it in 27.1 ms), a busy one's above.
  struct Case {
    const char* figure;
    WindowSize size;
    double load, budget;
  };
  const Case cases[] = {
      {"frame_ms", kLaptop, 0.5, 21},     {"frame_ms", kLaptop, 1, 21},        {"frame_ms", kLaptop, 2, 42},
      {"frame_ms", kWidePhone, 0.54, 33}, {"frame_ms", kWidePhone, 1.5, 49.5}, {"load_ms", kLaptop, 0.5, 60},
      {"load_ms", kLaptop, 3, 180},       {"load_ms", kWidePhone, 0.5, 135},  // a stage of 2.25 times the pixels
      {"load_ms", kWidePhone, 2, 270},
  };
  for (const Case& at : cases) {
    SCOPED_TRACE(fmt::format("{} at {}x{}, load {}", at.figure, at.size.width, at.size.height, at.load));
    // Any figure but "frame_ms" is written to loadMs, so a case for a third figure needs its own
    // branch here.
    const auto measured = [&](const std::string& scene, double value) {
      SceneFigures figures = Calm(scene, at.size, 5);
      figures.referenceMs = kPeerRunReferenceMs * at.load;
      (std::string_view(at.figure) == "frame_ms" ? figures.frameMs : figures.loadMs) = value;
      return figures;
    };
    // One percent either side pins the budget down: for 42 ms, 41.58 must pass and 42.42 must not.
    const std::vector<BudgetRow> rows =
        JudgeBench({measured("Within", at.budget * 0.99), measured("Beyond", at.budget * 1.01)});
    EXPECT_THAT(Row(rows, at.figure, at.size).over, ElementsAre(HasSubstr("Beyond"))) << BudgetTable(rows);
  }
}

// The wide frame is 29.25 ms, far past the 15.625 allowed over 4 ms, but at twice the load it
// counts as 14.625.
TEST(PilotBench, AFrameMeasuredInABusierMomentIsJudgedOnItsGrowthAsIfBothCameInTheSameOne) {
  const auto measured = [](WindowSize size, double frameMs, double load) {
    SceneFigures figures = Calm("Grows", size, frameMs);
    figures.referenceMs = kPeerRunReferenceMs * load;
    return figures;
  };
  const std::vector<BudgetRow> rows =
      JudgeBench({measured(kLaptop, 4, 1), measured(kWidePhone, 4 * 2.8125 * 1.3 * 2, 2)});
  EXPECT_THAT(Row(rows, "frame_ms_growth", kWidePhone).over, IsEmpty());
}

// Creep is measured from the first round's highest third figure, not scene by scene: B's 151 is 11
// above 140, while A's 149 goes unlisted though it is 29 above its own 120.
TEST(PilotBench, SceneChangesHoldTheirPeakAndCreepNoHigherThanTheFirstRound) {
  const std::vector<ChangeFigures> flat = {
      {"A", 1, 120, 130}, {"B", 1, 140, 150}, {"A", 2, 138, 150}, {"B", 2, 145, 152}};
  EXPECT_EQ(Overruns(JudgeChanges(flat, kLaptop)), 0);

  const std::vector<ChangeFigures> creeping = {
      {"A", 1, 120, 130}, {"B", 1, 140, 150}, {"A", 2, 149, 160}, {"B", 2, 151, 171}};
  const std::vector<BudgetRow> rows = JudgeChanges(creeping, kWidePhone);
  EXPECT_THAT(Row(rows, "peak_rss_mb", kWidePhone).over, ElementsAre(HasSubstr("B 171")));
  EXPECT_THAT(Row(rows, "rss_mb_creep", kWidePhone).over, ElementsAre(HasSubstr("B 11")));

  // A single round still gets a peak row. The temporary rows last until the whole check is done,
  // so Row's reference holds.
  EXPECT_THAT(Row(JudgeChanges({{"A", 1, 120, 130}}, kLaptop), "peak_rss_mb", kLaptop).over, IsEmpty());
}

}  // namespace
}  // namespace vorby
