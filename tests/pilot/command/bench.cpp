#include "pilot/command/bench.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/numbers.h"
#include "engine/render/frame.h"
#include "pilot/pilot.h"
#include "pilot/watchdog.h"

namespace vorby::command {
namespace {

constexpr int kFrames = 600;
constexpr int kFramesPerPicture = 200;
constexpr double kBytesPerMegabyte = 1024 * 1024;

double Milliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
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

int DrawCalls(const Pilot& pilot) {
  FrameStats stats;
  CaptureFrame(pilot.options().width, pilot.options().height, &stats);
  return stats.drawCalls;
}

}  // namespace

Json Measure(const std::string& scene) {
  const Watchdog watchdog(scene);
  Pilot pilot;
  double loadStart = 0;
  pilot.Open(scene, [&loadStart] { loadStart = Milliseconds(); });
  const double load = Milliseconds() - loadStart;
  pilot.StartPlaying();

  std::vector<double> steps;
  int drawCalls = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    watchdog.Feed();
    if (frame % kFramesPerPicture == 0) drawCalls = std::max(drawCalls, DrawCalls(pilot));
    const double start = Milliseconds();
    pilot.Step();
    steps.push_back(Milliseconds() - start);
  }
  std::sort(steps.begin(), steps.end());
  return Json::Object({{"scene", scene},
                       {"load_ms", RoundHalfAway(load, 1)},
                       {"step_ms_p99", RoundHalfAway(steps[kFrames * 99 / 100 - 1], 3)},
                       {"draw_calls", drawCalls},
                       {"peak_rss_mb", PeakMegabytes()}});
}

void MeasureChanges(const std::vector<std::string>& scenes, int changes,
                    const std::function<void(const Json&)>& report) {
  Pilot pilot;
  for (int change = 0; change < changes; ++change) {
    const std::string& scene = scenes[change % scenes.size()];
    const Watchdog watchdog(scene);
    pilot.Open(scene);
    pilot.StartPlaying();
    CaptureFrame(pilot.options().width, pilot.options().height);
    report(Json::Object({{"change", change + 1},
                         {"scene", scene},
                         {"heap_mb", RoundHalfAway(HeapMegabytes(), 1)},
                         {"rss_mb", RoundHalfAway(ResidentMegabytes(), 1)},
                         {"peak_rss_mb", PeakMegabytes()}}));
  }
  pilot.CheckForErrors();
}

}  // namespace vorby::command
