// A class of 30 races in one room over loopback, at 60 frames a second, each scoring about every other second. Prints,
// as one JSON line, how long a score takes from its owner's `SetScore` until another device reads it.
#include <chrono>
#include <iostream>
#include <thread>

#include "multiplayer/rival.h"
#include "service/school_pilot.h"

namespace vorby::multiplayer {
namespace {

using WallClock = std::chrono::steady_clock;

// The host counts among these, so a full room is one host and 29 others, and each score has 29
// devices to reach.
constexpr int kClassSize = 30;
// No score is made in the last 60 frames; they give the latest ones time to arrive before the
// count is taken.
constexpr int kRaceFrames = 30 * 60, kSettlingFrames = 60;
constexpr float kChanceOfScoring = 0.5f * kFrameSeconds;

// The first pupil hosts, and the rest need its lobby id, so it has to come first. The reference
// `pupil` is good only within its own turn of the loop, since a later `emplace_back` may move the
// vector's contents.
std::vector<Rival> StartRace(Pilot& pilot) {
  std::vector<Rival> pupils;
  for (int i = 0; i < kClassSize; ++i) {
    Rival& pupil = pupils.emplace_back(pilot, fmt::format("pupil{}", i));
    i == 0 ? pupil.Host({.Name = "Class", .MaxPlayers = kClassSize}) : pupil.Join(pupils.front().lobbyId());
  }
  for (Rival& pupil : pupils) pupil.EnterRace();
  // The clock must not start while devices still lack players, so this waits until each has all of
  // them and the picture of the last.
  WaitForService(pilot, [&] {
    return std::all_of(pupils.begin(), pupils.end(), [](const Rival& pupil) {
      return std::ssize(pupil.game->players()) == kClassSize && pupil.game->players().back()->avatar();
    });
  });
  return pupils;
}

/// Each score is one more than its owner's last, so it tells which of the owner's times it belongs to.
class Stopwatch {
 public:
  // The time is taken before `SetScore`, so the cost of that call counts as well. The new score
  // equals the number of times kept: score 3 belongs to index 2.
  void Score(Ref<PlayerController> own) {
    std::vector<WallClock::time_point>& times = setAt_[own->owner()];
    times.push_back(WallClock::now());
    own->SetScore(static_cast<int>(times.size()));
    expected += kClassSize - 1;
  }

  // A device that jumps from score 2 to 5 has three deliveries recorded, for indexes 2, 3 and 4. A
  // pair met for the first time starts at 0, and a score already seen adds nothing.
  void Look(Ref<GameManager> device) {
    for (const Ref<PlayerController>& player : device->players()) {
      if (player == device->own()) continue;
      for (int& seen = seen_[{device->own()->owner(), player->owner()}]; seen < player->score(); ++seen) {
        const std::chrono::duration<double, std::milli> taken = WallClock::now() - setAt_[player->owner()].at(seen);
        milliseconds.push_back(taken.count());
      }
    }
  }

  std::vector<double> milliseconds;
  size_t expected = 0;

 private:
  std::map<net::ClientId, std::vector<WallClock::time_point>> setAt_;
  std::map<std::pair<net::ClientId, net::ClientId>, int> seen_;
};

Stopwatch Race(Pilot& pilot, const std::vector<Rival>& pupils) {
  Stopwatch stopwatch;
  const WallClock::time_point start = WallClock::now();
  for (int frame = 0; frame < kRaceFrames + kSettlingFrames; ++frame) {
    // Each frame is timed from the start and not from the frame before, so one slow frame does not
    // push back all that follow.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * kFrameSeconds));
    for (const Rival& pupil : pupils) {
      if (frame < kRaceFrames && Random().Chance(kChanceOfScoring)) stopwatch.Score(pupil.game->own());
    }
    pilot.Step();
    for (const Rival& pupil : pupils) stopwatch.Look(pupil.game);
  }
  return stopwatch;
}

int Run() {
  school::School school(":memory:", {.cheap_password_hashing = true});
  school.AddDemonstration();
  // Each pupil races on a device of their own.
  std::vector<Json> pupils;
  for (int i = 0; i < kClassSize; ++i) {
    const std::string name = fmt::format("pupil{}", i);
    pupils.push_back(Json::Object({{"username", name}, {"name", name}, {"password", name + "-pass"}}));
  }
  const Json oak = Json::Object({{"name", "Oak Class"}, {"pupils", Json::Array(std::move(pupils))}});
  school.Import(Json::Object({{"schools", Json::Array({Json::Object({{"id", school::kDemonstrationSchoolId},
                                                                     {"classes", Json::Array({oak})}})})}})
                    .Text());
  const school::Server server(school);
  Pilot pilot({.schoolUrl = server.url()});
  SignIn(pilot, school::kOpenPupil.username);
  // The room is filled while the argument is worked out, before `Race` reads its clock, so joining
  // is not measured.
  Stopwatch stopwatch = Race(pilot, StartRace(pilot));

  std::vector<double>& times = stopwatch.milliseconds;
  std::sort(times.begin(), times.end());
  // Takes an actual time, rounding its place down: of 201 sorted times, 99 percent gives index
  // 198.
  const auto percentile = [&](size_t percent) { return std::lround(times.at((times.size() - 1) * percent / 100)); };
  const Json report = Json::Object({{"pupils", kClassSize},
                                    {"deliveries", times.size()},
                                    {"missing", stopwatch.expected - times.size()},
                                    {"p50_ms", percentile(50)},
                                    {"p99_ms", percentile(99)},
                                    {"max_ms", percentile(100)}});
  std::cout << report.Text() << '\n';
  // One lost delivery is enough to fail the run, however quick the others were.
  return times.size() == stopwatch.expected ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorby::multiplayer

int main() { return vorby::multiplayer::Run(); }
