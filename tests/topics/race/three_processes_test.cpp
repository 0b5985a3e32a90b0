// Three games and the service, each a process of its own. The games are this test, started again with a pupil's name
// in the environment. Each runs its own frame clock, so they wait for what they see and never for a time.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "multiplayer/lobby_fixture.h"
#include "multiplayer/screens/room_screen.h"
#include "school/scratch_folder.h"
#include "school/serving_program.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"
#include "topics/hosts/practice_game.h"

namespace vorby::topics {
namespace {

using multiplayer::TextsNamed;

struct Racer {
  const char* pupil;
  // Different for each pupil, so that the final order is known beforehand: Mia, Sam, Noah.
  int rightAnswers;
};
/// The first is the host.
constexpr Racer kRacers[] = {{"sam", 4}, {"mia", 6}, {"noah", 2}};
// The limit for one wait, not for the whole race.
constexpr std::chrono::minutes kPatience{5};

// One pupil's side of the race, played inside a process of its own. It meets the others only
// through the service and the shared folder.
class Game {
 public:
  Game(const Racer& racer, const std::string& schoolUrl, std::string folder)
      : racer_(racer), folder_(std::move(folder)), pilot_({.schoolUrl = schoolUrl, .pupil = racer.pupil}) {}

  void Play() {
    pilot_.Open(multiplayer::kLobbyScene, [] { ZavadSave::save->currentApp = kAdditionApp; });
    MeetInTheRoom();
    Race();
    Await([&] { return pilot_.Sees("Final places"); });
    WriteStandings();
    // Nobody leaves the standings until all three games have written theirs down.
    Await([&] {
      return std::all_of(std::begin(kRacers), std::end(kRacers),
                         [&](const Racer& each) { return std::filesystem::exists(folder_ + "/" + each.pupil); });
    });
    pilot_.Wait(2.5f);
    pilot_.Tap("Finish");
    Await([&] { return pilot_.Sees("No rooms are open"); });
  }

 private:
  void MeetInTheRoom() {
    // Compares addresses, not names, so the racer passed in has to be an element of kRacers itself
    // and not a copy.
    const bool isHost = &racer_ == kRacers;
    if (isHost) pilot_.Tap("Make a room");
    TapWhenThere(isHost ? "Create" : "Room");
    // Waits for a card with a picture for each racer, so no game says it is ready before all have
    // arrived.
    Await([] {
      const auto cards = FindAll<multiplayer::LobbyPlayerPanel>();
      const auto hasPet = [](const auto& card) { return static_cast<bool>(card->playerAvatarImage->picture); };
      return std::count_if(cards.begin(), cards.end(), hasPet) == std::ssize(kRacers);
    });
    pilot_.Tap("I'm ready!");
    if (isHost) TapWhenThere("Start");
    Await([] { return static_cast<bool>(Find("RaceBar")); });
  }

  void Race() {
    const auto game = FindFirst<GenericZavadGameSetup>();
    for (int i = 0; i < racer_.rightAnswers; ++i) AnswerRightly(pilot_);
    // With the game's clock held, a slow neighbour cannot use up the minute.
    SetTimeScale(0);
    Await([&] {
      const std::vector<SeenText> labels = pilot_.TextsOn("RaceBar");
      // "You" is not "0" and counts as one of the three labels, so this holds once both rivals
      // have scored too.
      const auto scored = [](const SeenText& label) { return label.text != "0"; };
      return std::count_if(labels.begin(), labels.end(), scored) == std::ssize(kRacers);
    });
    EXPECT_FALSE(game->ended());
    // The clock has to run again, or the race would never reach its end.
    SetTimeScale(1);
  }

  void WriteStandings() const {
    const auto places = TextsNamed(pilot_, "Place"), names = TextsNamed(pilot_, "Name");
    const auto points = TextsNamed(pilot_, "Points");
    // The set sorts the rows, and each begins with its place, so every process writes the same
    // line whatever order its screen lists them in.
    std::set<std::string> rows;
    for (size_t i = 0; i < places.size(); ++i) rows.insert(fmt::format("{} {} {}", places[i], names[i], points[i]));
    // The other games look only for the file's existence. Its contents are read after all the
    // games have exited.
    std::ofstream(folder_ + "/" + racer_.pupil) << Join({rows.begin(), rows.end()}, ", ");
  }

  void TapWhenThere(const char* name) {
    Await([&] { return Find(name) && pilot_.CanTap(name); });
    pilot_.Tap(name);
  }

  void Await(const std::function<bool()>& condition) {
    // Measured on the real clock, because the game's own is stopped during part of the race.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) pilot_.WaitUntil(condition, 0);  // Says what is on the screen.
      pilot_.Step();
    }
  }

  const Racer& racer_;
  std::string folder_;
  Pilot pilot_;
};

// Blocks until the child process ends, and gives 0 only if its test passed.
int RunGame(const std::string& self, int racer, const std::string& schoolUrl, const std::string& folder) {
  const std::string command = fmt::format(
      "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "  // or the one test could fall to another shard
      "VORBY_RACER={} VORBY_RACE_SCHOOL='{}' VORBY_RACE_FOLDER='{}' '{}' --gtest_brief=1 --gtest_filter='ThreeGames.*'",
      racer, schoolUrl, folder, self);
  return std::system(command.c_str());
}

TEST(ThreeGames, MeetInARoomAndRaceToTheSameStandings) {
  // The same test plays two parts: with this variable set, the process is one of the games,
  // otherwise it starts them. RunGame sets all three variables together.
  if (const char* racer = std::getenv("VORBY_RACER")) {
    return Game(kRacers[std::stoi(racer)], std::getenv("VORBY_RACE_SCHOOL"), std::getenv("VORBY_RACE_FOLDER")).Play();
  }
  // The path of the running program on Linux. The service is expected in the same folder.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const school::ScratchFolder folder;
  const school::ServingProgram service(self.parent_path() / "vorby-school", "--database :memory: --demonstration");
  // Declared after the folder and the service, so it is destroyed before them. Futures from
  // std::async wait for their task when destroyed, so no game outlives what it uses.
  std::vector<std::future<int>> games;
  for (int i = 0; i < std::ssize(kRacers); ++i) {
    // The launch policy matters: deferred tasks would run one after another, and the first game
    // would wait in vain for the rest.
    games.push_back(std::async(std::launch::async, RunGame, self.string(), i, service.url, folder.path()));
  }
  for (std::future<int>& game : games) EXPECT_EQ(game.get(), 0);

  // Three equal lines leave one element, so the single matcher below also proves that the games
  // agree.
  std::set<std::string> standings;
  for (const Racer& racer : kRacers) {
    std::string line;
    std::getline(std::ifstream(folder.File(racer.pupil)), line);
    standings.insert(line);
  }
  EXPECT_THAT(standings,
              testing::ElementsAre(testing::MatchesRegex("1st Mia [0-9]+, 2nd Sam [0-9]+, 3rd Noah [0-9]+")));
}

}  // namespace
}  // namespace vorby::topics
