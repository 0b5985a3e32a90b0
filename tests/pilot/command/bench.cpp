#include "pilot/command/bench.h"
#include "pilot/bench_budgets.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/numbers.h"
#include "engine/physics/body.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/workers.h"
#include "engine/scene/scene.h"
#include "framework/effects/animation_switches.h"
#include "pilot/pilot.h"
#include "pilot/watchdog.h"

namespace vorby::command {
namespace {

constexpr int kFrames = 600;
/// One frame in so many is drawn whole into a picture of the window's size, as a scene's first frame is. It is not read
/// back: nothing in play reads a frame, and at 2400x1080 the copy would add 10 MB to the peak that play never holds.
constexpr int kFramesPerPicture = 200;
/// One frame in so many is drawn as the window would be, for the processor time that drawing takes.
constexpr int kFramesPerDrawing = 30;
/// Frames in which the window is drawn, as it is drawn, only where something changed. In play it has been drawn so in
/// every frame before, so it is drawn so for a while before it is timed: its first frame, drawn whole, and the frames
/// before it keeps what stays still, come once as a scene opens, not in every second of play. Whole frames are drawn
/// only before these, and their picture is let go before the window's own pictures are made: play never holds both.
constexpr int kFirstWindowFrame = 300, kWindowFrames = 60, kWarmingWindowFrames = 30;
constexpr double kBytesPerMegabyte = 1024 * 1024;

/// Processor time of this thread, or with `CLOCK_PROCESS_CPUTIME_ID` of all, the graphics driver's too.
double Milliseconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return RoundHalfAway(times[times.size() / 2], 3);
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

double ResidentMegabytes() {
  long mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

/// What is allocated and not yet freed, which shows a leak sooner than the resident size does.
double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

/// What the frames cost on average: a cost that comes every other frame counts, as it would not in the median.
double Mean(const std::vector<double>& times) {
  double sum = 0;
  for (const double time : times) sum += time;
  return RoundHalfAway(times.empty() ? 0 : sum / static_cast<double>(times.size()), 3);
}

double NinetyNinthPercentile(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return RoundHalfAway(times[times.size() * 99 / 100 - 1], 3);
}

/// The game's processor time on its own thread, with what it spent on pictures drawn side by side on other threads
/// counted as long as they would have taken with a core each and nothing else to do.
double MillisecondsOnAnIdleTablet() {
  const TimeTogether together = TimeRunningTogether();
  return Milliseconds() - together.callerMs + together.idleMachineMs;
}

/// Until its first frame is ready for the graphics driver: the game's processor time on its own thread, and the time
/// that it waits there for pictures drawn on other threads, on a tablet doing nothing else. Neither grows with the
/// wait for a core on a machine busy with other work.
double MillisecondsToLoad(Pilot& pilot, const std::string& scene) {
  const int width = pilot.options().width, height = pilot.options().height;
  double start = 0;
  pilot.Open(scene, [&] {
    // Starts the driver, in the window, as play does: a whole frame off screen would hold a picture that play never
    // holds.
    RenderFrameAndWait(width, height, /*asTheWindow=*/true);
    start = MillisecondsOnAnIdleTablet();
  });
  PrepareFrame(width, height);
  return MillisecondsOnAnIdleTablet() - start;
}

/// A finger that drags up and down a band of the window's left half without lifting, 8 px a frame, as a child drags a
/// list to and fro.
class Finger {
 public:
  explicit Finger(Pilot& pilot) : pilot_(pilot) {
    const Rect shown = Screen();
    x_ = shown.min.x + 0.25f * shown.size().x;
    low_ = shown.max.y - 0.72f * shown.size().y;
    high_ = shown.max.y - 0.22f * shown.size().y;
    step_ = 8 / PixelsPerStageUnit();
    y_ = low_;
  }

  /// One frame of the game, with the finger's next move before it.
  void Step() {
    if (!pressed_) {
      pressed_ = true;
      return pilot_.Press({x_, y_});
    }
    y_ += up_ ? step_ : -step_;
    if (y_ <= low_ || y_ >= high_) {
      y_ = std::clamp(y_, low_, high_);
      up_ = !up_;
    }
    pilot_.MoveTo({x_, y_});
  }

 private:
  Pilot& pilot_;
  float x_ = 0, low_ = 0, high_ = 0, step_ = 0, y_ = 0;
  bool pressed_ = false, up_ = true;
};

/// The processor time of drawing a fixed picture, the same in every run and at every window size: two layers of
/// soft-cornered glass over the whole stage of a laptop's window, as a busy scene draws its backdrop and panels. On a
/// machine busy with other work a frame costs the processor more, and so does this, by about as much; the frame budget
/// is held against it. It is greyed, so that it takes the full program, as every soft panel did when the budget was
/// set: what drawing learns to save in scenes must not make the yardstick cheaper too.
double ReferenceMilliseconds() {
  constexpr int kLayers = 2, kWarmingFrames = 3, kFrames = 10;
  std::vector<Ref<Panel>> layers;
  for (int layer = 0; layer < kLayers; ++layer) {
    layers.push_back(AddPanel({}, {16, 9, 0}, {32, 18}, {0.3f * layer, 0.5f, 0.9f, 0.6f}, 1));
    layers.back()->object()->SetGrey(true);
  }
  std::vector<double> times;
  for (int frame = 0; frame < kWarmingFrames + kFrames; ++frame) {
    const double before = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    RenderFrameAndWait(kReferenceSize.width, kReferenceSize.height);
    if (frame >= kWarmingFrames) times.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - before);
  }
  for (const Ref<Panel>& layer : layers) DestroyNow(layer->object());
  return Median(times);
}

}  // namespace

Json Measure(const std::string& scene, const PilotOptions& options, bool dragged) {
  const Watchdog watchdog(scene);
  Pilot pilot(options);
  const int width = pilot.options().width, height = pilot.options().height;
  const double reference = ReferenceMilliseconds();
  const double load = MillisecondsToLoad(pilot, scene);
  pilot.StartPlaying();

  std::vector<double> steps, drawings, rasterShares, windowDrawings, redrawn;
  int drawCalls = 0;
  Finger finger(pilot);
  for (int frame = 0; frame < kFrames; ++frame) {
    watchdog.Feed();
    // A child at play touches it often enough that its scenery never comes to rest.
    StirScenery();
    const double start = Milliseconds();
    if (dragged) {
      finger.Step();
    } else {
      pilot.Step();
    }
    const double stepped = Milliseconds();
    drawCalls = std::max(drawCalls, PrepareFrame(width, height).drawCalls);
    drawings.push_back(Milliseconds() - stepped);
    steps.push_back(stepped - start);
    const bool wholeFrames = frame < kFirstWindowFrame - kWarmingWindowFrames;
    if (wholeFrames && frame % kFramesPerPicture == 0) RenderFrameAndWait(width, height);
    if (frame == kFirstWindowFrame - kWarmingWindowFrames) ReleaseCapture();
    if (frame >= kFirstWindowFrame - kWarmingWindowFrames && frame < kFirstWindowFrame) {
      RenderFrameAndWait(width, height, /*asTheWindow=*/true);
    } else if (frame >= kFirstWindowFrame && frame < kFirstWindowFrame + kWindowFrames) {
      const double before = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
      const FrameStats drawn = RenderFrameAndWait(width, height, /*asTheWindow=*/true);
      windowDrawings.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - before);
      redrawn.push_back(static_cast<double>(drawn.redrawnPixels + drawn.layerPixels) / (width * height));
    } else if (wholeFrames && frame % kFramesPerDrawing == 0) {
      // The whole drawing, on the graphics driver's threads too if it has any, less the game's own part of it.
      const double before = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
      RenderFrameAndWait(width, height);
      rasterShares.push_back(std::max(0.0, Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - before - drawings.back()));
    }
  }
  pilot.CheckForErrors();
  const auto bodies = FindAll<BodyBase>();
  const bool rigidBodies =
      std::any_of(bodies.begin(), bodies.end(), [](const Ref<BodyBase>& body) { return !body->kinematic; });
  std::vector<double> frames;
  for (size_t i = 0; i < windowDrawings.size(); ++i) frames.push_back(steps[kFirstWindowFrame + i] + windowDrawings[i]);
  return Json::Object({{"scene", dragged ? scene + " dragged" : scene},
                       {"size", fmt::format("{}x{}", width, height)},
                       {"load_ms", RoundHalfAway(load, 1)},
                       {"step_ms_p99", NinetyNinthPercentile(steps)},
                       {"draw_ms_p99", NinetyNinthPercentile(drawings)},
                       {"draw_calls", drawCalls},
                       {"frame_cpu_ms", Json::Object({{"game", Median(drawings)},
                                                      {"rasteriser", Median(rasterShares)},
                                                      {"window", Median(windowDrawings)}})},
                       {"frame_ms", Mean(frames)},
                       {"reference_ms", RoundHalfAway(reference, 3)},
                       {"redrawn_share", Mean(redrawn)},
                       {"rigid_bodies", rigidBodies},
                       {"peak_rss_mb", PeakMegabytes()}});
}

void MeasureChanges(const std::vector<std::string>& scenes, int changes, const PilotOptions& options,
                    const std::function<void(const Json&)>& report) {
  Pilot pilot(options);
  for (int change = 0; change < changes; ++change) {
    const std::string& scene = scenes[change % scenes.size()];
    const Watchdog watchdog(scene);
    const double load = MillisecondsToLoad(pilot, scene);
    pilot.StartPlaying();
    // Drawn as the window draws it in play, long enough for what stays still to be kept in layers of its own.
    for (int frame = 0; frame < kWarmingWindowFrames; ++frame) {
      watchdog.Feed();
      pilot.Step();
      RenderFrameAndWait(pilot.options().width, pilot.options().height, /*asTheWindow=*/true);
    }
    const PicturesHeld pictures = HeldForPictures();
    const auto megabytes = [](size_t bytes) {
      return RoundHalfAway(static_cast<double>(bytes) / kBytesPerMegabyte, 1);
    };
    report(Json::Object({{"change", change + 1},
                         {"round", 1 + change / static_cast<int>(scenes.size())},
                         {"scene", scene},
                         {"size", fmt::format("{}x{}", pilot.options().width, pilot.options().height)},
                         {"load_ms", RoundHalfAway(load, 1)},
                         {"heap_mb", RoundHalfAway(HeapMegabytes(), 1)},
                         {"rss_mb", RoundHalfAway(ResidentMegabytes(), 1)},
                         {"peak_rss_mb", PeakMegabytes()},
                         {"pictures_mb", Json::Object({{"shared", megabytes(pictures.shared)},
                                                       {"own", megabytes(pictures.own)},
                                                       {"kept", megabytes(pictures.kept)},
                                                       {"window", megabytes(pictures.window)}})}}));
  }
  pilot.CheckForErrors();
}

}  // namespace vorby::command
