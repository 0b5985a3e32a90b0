#include "pilot/bench_budgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

namespace vorby {
namespace {

/// A scene's pictures are drawn as it opens at the size that they are shown, so a larger stage may take its share
/// longer.
constexpr double kMostLoadMs = 60;
constexpr double kMostStepMs = 1, kMostStepMsWithRigidBodies = 2;
constexpr int kMostDrawCalls = 40;
/// What the open learning game that a school would pick instead costs the processor a frame in its animated activity,
/// on the same software renderer: no scene of ours in play may cost more at a laptop's size.
constexpr double kPeerFrameMs = 21;
/// On a wide phone, whatever its pixels.
constexpr double kMostWideFrameMs = 33;
constexpr double kMostPeakRssMb = 170;
/// A larger window may cost this many times its share of pixels more, and a millisecond for the noise of measuring.
constexpr double kMostGrowthBeyondPixels = 1.3, kGrowthSlackMs = 1;
/// Later rounds of scene changes hold no more than the first round did, and this much for the allocator's pieces.
constexpr double kMostCreepMb = 10;

constexpr WindowSize kLaptop = kBenchSizes[0];

double Pixels(WindowSize size) { return static_cast<double>(size.width) * size.height; }

/// Those of the 16:9 stage that a window of that size shows whole, at which the pictures that it opens with are drawn.
double StagePixels(WindowSize size) {
  const double width = std::min<double>(size.width, size.height * 16.0 / 9);
  return width * width * 9 / 16;
}
/// How many times the processor's time for the same drawing is what it was in the run that set the frame budgets.
double Load(const SceneFigures& figures) {
  return figures.referenceMs > 0 ? figures.referenceMs / kPeerRunReferenceMs : 1;
}
/// What a budget is multiplied by: the load where it is over 1, and 1 on a quicker machine (see `kPeerRunReferenceMs`).
double Allowance(const SceneFigures& figures) { return std::max(1.0, Load(figures)); }

bool Same(WindowSize a, WindowSize b) { return a.width == b.width && a.height == b.height; }
bool Larger(WindowSize a, WindowSize b) { return Pixels(a) > Pixels(b); }

struct Budget {
  const char* figure;
  const char* limitText;
  std::function<double(const SceneFigures&)> value;
  std::function<double(const SceneFigures&)> limit;
};

const std::vector<Budget>& Budgets() {
  static const std::vector<Budget> kBudgets = {
      {"load_ms", "60, more for a larger stage, x load>1", [](const SceneFigures& f) { return f.loadMs; },
       [](const SceneFigures& f) {
         return kMostLoadMs * std::max(1.0, StagePixels(f.size) / StagePixels(kLaptop)) * Allowance(f);
       }},
      {"step_ms_p99", "1, 2 with rigid bodies", [](const SceneFigures& f) { return f.stepMsP99; },
       [](const SceneFigures& f) { return f.rigidBodies ? kMostStepMsWithRigidBodies : kMostStepMs; }},
      {"draw_calls", "40", [](const SceneFigures& f) { return f.drawCalls; },
       [](const SceneFigures&) { return kMostDrawCalls; }},
      {"frame_ms", "21, 33 on a wide phone, x load>1", [](const SceneFigures& f) { return f.frameMs; },
       [](const SceneFigures& f) {
         return (Larger(f.size, kLaptop) ? kMostWideFrameMs : kPeerFrameMs) * Allowance(f);
       }},
      {"peak_rss_mb", "170", [](const SceneFigures& f) { return f.peakRssMb; },
       [](const SceneFigures&) { return kMostPeakRssMb; }},
  };
  return kBudgets;
}

/// Keeps the worst value, and each one above its limit.
void Weigh(BudgetRow& row, const std::string& scene, double value, double limit) {
  if (row.worstScene.empty() || value > row.worst) {
    row.worst = value;
    row.worstScene = scene;
  }
  if (value > limit) row.over.push_back(fmt::format("{} {:.4g} (budget {:.3g})", scene, value, limit));
}

}  // namespace

std::vector<BudgetRow> JudgeBench(const std::vector<SceneFigures>& figures) {
  std::vector<WindowSize> sizes;
  for (const SceneFigures& scene : figures) {
    if (std::none_of(sizes.begin(), sizes.end(), [&](WindowSize size) { return Same(size, scene.size); }))
      sizes.push_back(scene.size);
  }
  std::vector<BudgetRow> rows;
  for (const WindowSize size : sizes) {
    for (const Budget& budget : Budgets()) {
      BudgetRow row{.figure = budget.figure, .size = size, .budget = budget.limitText};
      for (const SceneFigures& scene : figures) {
        if (Same(scene.size, size)) Weigh(row, scene.scene, budget.value(scene), budget.limit(scene));
      }
      rows.push_back(std::move(row));
    }
    if (!Larger(size, kLaptop)) continue;
    // The growth of a frame's cost past its share of the pixels, for scenes measured at a laptop's size too.
    const double pixelRatio = Pixels(size) / Pixels(kLaptop);
    BudgetRow row{.figure = "frame_ms_growth", .size = size, .budget = fmt::format("{:g}", kMostGrowthBeyondPixels)};
    std::map<std::string, double> onALaptop;
    for (const SceneFigures& scene : figures) {
      if (Same(scene.size, kLaptop)) onALaptop[scene.scene] = scene.frameMs / Load(scene);
    }
    for (const SceneFigures& scene : figures) {
      const auto laptop = onALaptop.find(scene.scene);
      if (!Same(scene.size, size) || laptop == onALaptop.end()) continue;
      const double expected = std::max(laptop->second * pixelRatio, 1e-3);
      const double allowed = (kMostGrowthBeyondPixels * expected + kGrowthSlackMs) / expected;
      Weigh(row, scene.scene, scene.frameMs / Load(scene) / expected, allowed);
    }
    if (!row.worstScene.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<BudgetRow> JudgeChanges(const std::vector<ChangeFigures>& changes, WindowSize size) {
  // The peak only ever rises, so the change that first reached it is the one named.
  BudgetRow peak{.figure = "peak_rss_mb", .size = size, .budget = "170"};
  const auto highest = std::max_element(changes.begin(), changes.end(),
                                        [](const auto& a, const auto& b) { return a.peakRssMb < b.peakRssMb; });
  if (highest != changes.end()) Weigh(peak, highest->scene, highest->peakRssMb, kMostPeakRssMb);
  std::vector<BudgetRow> rows = {peak};
  if (changes.empty() || changes.back().round < 2) return rows;
  // The last round is compared with the first, which filled what is kept for the whole run.
  double first = 0, last = 0;
  std::string lastScene;
  for (const ChangeFigures& change : changes) {
    if (change.round == 1) first = std::max(first, change.rssMb);
    if (change.round == changes.back().round && change.rssMb >= last) {
      last = change.rssMb;
      lastScene = change.scene;
    }
  }
  BudgetRow creep{.figure = "rss_mb_creep", .size = size, .budget = fmt::format("{:g}", kMostCreepMb)};
  Weigh(creep, lastScene, last - first, kMostCreepMb);
  rows.push_back(creep);
  return rows;
}

std::string BudgetTable(const std::vector<BudgetRow>& rows) {
  std::string table = fmt::format("{:<16} {:<10} {:>9}  {:<36} {}\n", "figure", "size", "worst", "budget", "scene");
  for (const BudgetRow& row : rows) {
    table += fmt::format("{:<16} {:<10} {:>9.4g}  {:<36} {}{}\n", row.figure,
                         fmt::format("{}x{}", row.size.width, row.size.height), row.worst, row.budget, row.worstScene,
                         row.over.empty() ? "" : "  OVER");
  }
  for (const BudgetRow& row : rows) {
    for (const std::string& over : row.over) {
      table += fmt::format("over: {} at {}x{}: {}\n", row.figure, row.size.width, row.size.height, over);
    }
  }
  return table;
}

int Overruns(const std::vector<BudgetRow>& rows) {
  int count = 0;
  for (const BudgetRow& row : rows) count += static_cast<int>(row.over.size());
  return count;
}

}  // namespace vorby
