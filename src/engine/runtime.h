#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vorby {

enum class Platform { Desktop, Browser };

/// How a run is set up. The defaults suit a run with no display, sound card or keyring.
struct RunOptions {
  uint32_t seed = 1;
  /// Where preferences and caches are kept; with none, nothing is kept.
  std::string dataFolder;
  /// Unix time at the first frame, from which the calendar follows the frame clock; with none, the machine's calendar.
  std::optional<int64_t> calendarStart;
  /// Whether to use the machine's sound, voice, clipboard and keyring. Without them sounds still take their time.
  bool devices = false;
  Platform platform = Platform::Desktop;
  /// What whoever installs the game has set, such as the school service's address.
  std::map<std::string, std::string> settings;
};

/// One run of the game, from start to quit. There is one at a time.
class Runtime {
 public:
  explicit Runtime(RunOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Plays one logic frame. It draws nothing: see `RenderFrame`.
  void Step();
  /// True once the game has asked to quit and nothing holds it back.
  bool finished() const;
};

const RunOptions& CurrentRun();

/// Ends the run as soon as every condition given to `HoldQuitWhile` is false.
void Quit();
void HoldQuitWhile(std::function<bool()> busy);

/// The moments of a frame at which the engine's systems work, in order.
enum class Phase {
  FrameStart,  ///< input is gathered, replies arrive
  Physics,     ///< once per physics step, after the components' `PhysicsStep`
  Pointer,     ///< pointer callbacks, before the components' `Update`
  FrameEnd,    ///< after the routines that wait for the end of the frame, and after destroyed objects have gone
  SceneChange  ///< no part of a frame: between the old scene's end and the new one's build
};

/// Declared at namespace scope by a system of the engine, has `work` called at that moment.
struct FrameHook {
  FrameHook(Phase phase, void (*work)());
};

}  // namespace vorby
