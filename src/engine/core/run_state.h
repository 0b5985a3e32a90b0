// State that lasts for one run of the game. A test process starts many runs, and each must start as clean as a
// freshly started program, so game code keeps no other changeable globals.
#pragma once

#include <functional>
#include <memory>

namespace vorby {

/// Declared at namespace scope, has `reset` called before each run starts and after it ends:
///     const ResetEachRun kReset([] { LoadingScreen::stage = "App/Intro"; });
struct ResetEachRun {
  explicit ResetEachRun(std::function<void()> reset);
};

/// The run's one `T`, made on first use.
template <class T>
T& RunWide() {
  static std::unique_ptr<T> value;
  static const ResetEachRun kReset([] { value.reset(); });
  if (!value) value = std::make_unique<T>();
  return *value;
}

void ResetRunState();

}  // namespace vorby
