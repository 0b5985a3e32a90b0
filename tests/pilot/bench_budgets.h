// The budgets that `pilot bench` holds each scene to, and its verdict on a run's figures.
#pragma once

#include <string>
#include <vector>

namespace vorby {

/// The window sizes that a scene is measured at unless another is asked for: a laptop's and a wide phone's.
struct WindowSize {
  int width = 0, height = 0;
};
inline constexpr WindowSize kBenchSizes[] = {{1280, 720}, {2400, 1080}};
/// Where the reference picture that frame budgets are held against is drawn, whatever the window's size.
inline constexpr WindowSize kReferenceSize = kBenchSizes[0];
/// What drawing the reference picture took in the run in which the other learning game's animated activity was
/// measured, alternating with it on the same cores. The frame and load budgets are for a machine on which it takes this
/// long, and as many times larger where it takes longer, as on a machine busy with other work, so that load alone never
/// takes a scene over them. A quicker machine is held to them as they stand: the reference, drawn on one thread,
/// shrinks there more than a frame whose pictures are drawn on several does, and the figures are what a child's tablet
/// must meet, whatever the machine. Figures measured without it are held to them as they stand.
inline constexpr double kPeerRunReferenceMs = 50.4;

/// What one scene measured at one window size.
struct SceneFigures {
  std::string scene;
  WindowSize size;
  double loadMs = 0;
  double stepMsP99 = 0;
  int drawCalls = 0;
  /// The processor time of a frame in play: its logic and drawing the window as it is drawn, the median.
  double frameMs = 0;
  /// The processor time of drawing the reference picture in the same run: the frame budget grows with it.
  double referenceMs = 0;
  double peakRssMb = 0;
  bool rigidBodies = false;
};

/// One figure at one size: the worst scene's, beside the budget, and every scene above it.
struct BudgetRow {
  std::string figure;
  WindowSize size;
  std::string budget;
  double worst = 0;
  std::string worstScene;
  std::vector<std::string> over;  ///< "SCENE VALUE (budget LIMIT)"
};

/// Judges the figures of every scene at every size. A scene measured at 1280x720 and at a larger size is also held to
/// growing with its pixels, `kMostGrowthBeyondPixels` times at most.
std::vector<BudgetRow> JudgeBench(const std::vector<SceneFigures>& figures);

/// The memory held over many scene changes in one run: its peak, and how far it crept up after the first round.
struct ChangeFigures {
  std::string scene;
  int round = 0;  ///< from 1
  double rssMb = 0, peakRssMb = 0;
};
std::vector<BudgetRow> JudgeChanges(const std::vector<ChangeFigures>& changes, WindowSize size);

/// The rows as a table, one a line, ending with a line for each scene above a budget.
std::string BudgetTable(const std::vector<BudgetRow>& rows);
/// How many figures of scenes are above their budgets.
int Overruns(const std::vector<BudgetRow>& rows);

}  // namespace vorby
