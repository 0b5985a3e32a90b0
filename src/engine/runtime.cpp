/*
 * Holds the state of the one current run and plays its frames in a fixed order. Systems register
 * hooks by phase, and the frame step calls them between the world's own updates, while physics
 * catches up in fixed steps. Quitting only sets a flag, which counts once no hold is busy.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "engine/scene/hooks.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace vorby {
namespace {

struct Run {
  World world;
  double physicsTimeOwed = 0;
  bool quitting = false;
  std::vector<std::function<bool()>> quitHolds;
};

RunOptions runOptions;
std::unique_ptr<Run> run;

// A local static, so it exists whenever a hook at namespace scope registers, whatever the
// initialisation order.
std::multimap<Phase, void (*)()>& Hooks() {
  static std::multimap<Phase, void (*)()> hooks;
  return hooks;
}

// Time short of a full step carries over: at 50 steps and 60 frames a second, the first frame owes
// 0.0167 s and runs none, the second owes 0.0333 s, runs one and keeps 0.0133 s.
void StepPhysics() {
  run->physicsTimeOwed += DeltaTime();
  detail::SetInPhysicsStep(true);
  for (; run->physicsTimeOwed >= kPhysicsStepSeconds; run->physicsTimeOwed -= kPhysicsStepSeconds) {
    run->world.PhysicsStep();
    RunHooks(Phase::Physics);
    routines::Resume(routines::Moment::Physics);
  }
  detail::SetInPhysicsStep(false);
}

}  // namespace

FrameHook::FrameHook(Phase phase, void (*work)()) { Hooks().emplace(phase, work); }

void RunHooks(Phase phase) {
  const auto [first, last] = Hooks().equal_range(phase);
  for (auto hook = first; hook != last; ++hook) {
    // Caught per hook, so that one failure does not stop the phase's later hooks.
    try {
      hook->second();
    } catch (const std::exception& failure) {
      log::Error("{}: {}", CurrentScenePath(), failure.what());
    }
  }
}

Runtime::Runtime(RunOptions options) {
  run = std::make_unique<Run>();
  ResetRunState();
  runOptions = std::move(options);
  Random().Seed(runOptions.seed);
  Decor().Seed(~runOptions.seed);
  AddMainCamera();
}

Runtime::~Runtime() {
  // Closed before `run` is reset, so `Quit` and `HoldQuitWhile` still have a run to act on
  // meanwhile.
  run->world.Close();
  prefs::Flush();
  ResetRunState();
  run.reset();
  runOptions = {};
}

void Runtime::Step() {
  World& world = run->world;
  detail::AdvanceFrameClock();
  ApplySceneLoads();
  RunHooks(Phase::FrameStart);
  world.StartNewComponents();
  StepPhysics();
  RunHooks(Phase::Pointer);
  world.Update();
  routines::Resume(routines::Moment::Frame);
  world.LateUpdate();
  routines::Resume(routines::Moment::EndOfFrame);
  world.StartNewComponents();
  world.DestroyDoomed();
  RunHooks(Phase::FrameEnd);
}

bool Runtime::finished() const {
  return run->quitting && std::none_of(run->quitHolds.begin(), run->quitHolds.end(), [](auto& busy) { return busy(); });
}

const RunOptions& CurrentRun() { return runOptions; }
void Quit() { run->quitting = true; }
void HoldQuitWhile(std::function<bool()> busy) { run->quitHolds.push_back(std::move(busy)); }

}  // namespace vorby
