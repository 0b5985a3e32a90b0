// No minigame takes points once it has ended, whatever is still on its way: a stone in the air, a landing, a combo, the
// time left. Each one is ended at once, then given points every way that such a late arrival could give them.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/scene/scene.h"
#include "framework/edition.h"
#include "framework/kit/hud.h"
#include "framework/minigame/generic_settings.h"
#include "pilot/pilot.h"
#include "pilot/shards.h"
#include "pilot/test_edition.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

// Only the controller writes the score, neither by a number nor by another's score; a copy of the game copies it.
static_assert(!std::is_assignable_v<ReadOnly<int>&, int>);
static_assert(!std::is_copy_assignable_v<ReadOnly<int>> && !std::is_move_assignable_v<ReadOnly<int>>);
static_assert(std::is_copy_constructible_v<ReadOnly<int>>);

constexpr int kScoreAtTheEnd = 430;

/// What the pupil is shown and what is kept of the score.
struct Kept {
  int score, endScore, handedIn, saved;
  std::string onTheEndCard, onTheBar;
  bool operator==(const Kept&) const = default;
};

Kept WhatIsKept(const Pilot& pilot, Ref<GenericSettings> game) {
  if (!game) throw std::runtime_error(CurrentScenePath() + " has no game any more");
  const Levels* level = game->LevelID.empty() ? nullptr : ZavadSave::save->FindLevel(game->LevelID);
  // A scene of the home edition is played in that edition.
  const auto* edition = dynamic_cast<const TestEdition*>(&CurrentEdition());
  return {game->scoreCount,
          game->endScore,
          !edition || edition->results.empty() ? -1 : edition->results.back().score,
          level ? level->score : -1,
          pilot.Read("EndScore"),
          game->topBar->score->text};
}

std::string Described(const Kept& kept) {
  return fmt::format("score {}, ended with {}, handed in {}, saved {}, end card \"{}\", top bar \"{}\"", kept.score,
                     kept.endScore, kept.handedIn, kept.saved, kept.onTheEndCard, kept.onTheBar);
}

class EveryMinigame : public Sharded {};

TEST_P(EveryMinigame, TakesNoPointsAfterItsEnd) {
  Pilot pilot;
  const std::vector<std::string> scenes = ScenePaths();
  std::vector<std::string> faults;
  int games = 0;
  for (int index = 0; index < std::ssize(scenes); ++index) {
    if (!IsMine(index)) continue;
    UseTestEdition();
    pilot.Open(scenes[index]);
    const Ref<GenericSettings> game = GenericSettings::Current();
    if (!game) continue;
    ++games;
    pilot.StartPlaying();
    game->SetScore(kScoreAtTheEnd);
    game->EndGame();
    pilot.Wait(1.5f);
    const Kept atTheEnd = WhatIsKept(pilot, game);
    game->IncreaseScore(50);
    game->IncreaseScore(-20);
    game->AddPoints(15);
    game->SetScore(game->scoreCount + 200);
    Find("Player")->Send("EndGame");
    pilot.Wait(1.5f);
    if (const Kept later = WhatIsKept(pilot, game); later != atTheEnd) {
      faults.push_back(
          fmt::format("{}: at the end {}; later {}", scenes[index], Described(atTheEnd), Described(later)));
    }
  }
  EXPECT_GT(games, 100 / kShards);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryMinigame, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby
