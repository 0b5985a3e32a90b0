/*
 * Plays the treasure-digging game through its screen and checks it, then checks the island and
 * lock rules directly. The play loop reads the visible tiles into an array, picks a tile from the
 * clues, moves the shovel there and digs, until a lock or a question appears and is answered. That
 * choice weighs the possible burials first and falls back on step-by-step deduction when there are
 * too many to go through. The helpers share one indexing rule, tile i being column i % kSide of
 * row i / kSide. A seeded random source breaks ties, so the digger's own choices repeat from run
 * to run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"
#include "story/common/story_mode.h"
#include "story/radazoz/radazoz_sums.h"
#include "story/radazoz/zave_rurozid/controller.h"
#include "story/radazoz/zave_rurozid/island.h"

namespace vorby::radazoz::zave_rurozid {
namespace {

constexpr char kDials[] = "Levels/Radazoz/ZaveRurozid/Stage1";
constexpr char kSheet[] = "Levels/Radazoz/ZaveRurozid/Stage2";
constexpr Colour kBombClue = Hex(0xC81E3A), kChestClue = Hex(0x16804A);

// The row comes first in the name, unlike in GridCell: the cell {2, 3}, with x 2 and y 3, is "Tile
// (3,2)".
std::string TileName(GridCell cell) { return fmt::format("Tile ({},{})", cell.y, cell.x); }
bool Showing(GridCell cell, const char* part) { return static_cast<bool>(Find(TileName(cell) + "/" + part)); }

/// What a child can tell of a tile by looking at it.
struct SeenTile {
  bool open = false, bomb = false, chest = false;
  // The number on the tile, which counts the chest together with the bombs around it; 0 when no
  // number shows.
  int count = 0;
  bool nearBomb = false, nearChest = false;
};

std::array<SeenTile, kTiles> LookAtTheIsland(const Pilot& pilot) {
  std::array<SeenTile, kTiles> seen;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      SeenTile& tile = seen[y * kSide + x];
      tile.open = Showing({x, y}, "Dug");
      tile.bomb = Showing({x, y}, "Bomb");
      tile.chest = Showing({x, y}, "Chest");
      for (const SeenText& clue : pilot.TextsOn(TileName({x, y}))) {
        // std::stoi throws on an empty string, so a label without a number is passed over and the
        // tile keeps its count of 0.
        if (clue.text.empty()) continue;
        tile.count = std::stoi(clue.text);
        // Each flag is set by the absence of the other thing's colour. A clue in neither of the
        // two colours therefore sets both flags, meaning that a bomb and the chest are both near.
        tile.nearBomb = clue.label->colour != kChestClue;
        tile.nearChest = clue.label->colour != kBombClue;
      }
    }
  }
  return seen;
}

// Gives the up to eight tiles touching the cell, without the cell itself. Island::Inside drops
// those off the grid, so a corner has three and an edge tile five.
std::vector<GridCell> Around(GridCell cell) {
  std::vector<GridCell> around;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const GridCell next{cell.x + dx, cell.y + dy};
      if ((dx != 0 || dy != 0) && Island::Inside(next)) around.push_back(next);
    }
  }
  return around;
}

/// How likely each tile is to hide a bomb and to hide the chest, over every way of burying `bombs` bombs and the
/// chest that agrees with what the island shows; none when the clues leave too many ways to go through.
struct Chances {
  // Both start at zero because Weigh first adds up numbers of arrangements here, and only at the
  // end divides them by the total to make probabilities.
  std::array<double, kTiles> bomb{}, chest{};
};
// Splits the hidden tiles in two: those beside a clue are tried one by one as empty, bomb or
// chest, while the rest are alike and are counted by formula. Each arrangement of the first group
// is weighted by the number of ways to fill the second.
std::optional<Chances> Weigh(const std::array<SeenTile, kTiles>& seen, int bombs) {
  // Each clue says how many bombs lie under its hidden neighbours, and whether the chest does.
  struct Clue {
    std::vector<int> hidden;
    int bombs;
    bool chest;
  };
  std::vector<Clue> clues;
  std::vector<int> frontier;
  std::array<bool, kTiles> near{};
  // Bombs still hidden: the number buried less those already dug up and showing.
  int left = bombs;
  for (int i = 0; i < kTiles; ++i) left -= seen[i].bomb ? 1 : 0;
  for (int i = 0; i < kTiles; ++i) {
    const SeenTile& tile = seen[i];
    if (!tile.open || tile.bomb || tile.chest || tile.count == 0) continue;
    // The chest is part of the number, so it is taken off here, and bombs already showing are
    // taken off below. A 3 near both kinds with one bomb showing leaves 3 - 1 - 1 = 1 bomb among
    // the hidden neighbours.
    Clue clue{{}, tile.count - (tile.nearChest ? 1 : 0), tile.nearChest};
    for (GridCell next : Around({i % kSide, i / kSide})) {
      const int j = next.y * kSide + next.x;
      if (seen[j].bomb) --clue.bombs;
      if (seen[j].open) continue;
      clue.hidden.push_back(j);
      // std::exchange gives back the old mark, so a tile touched by several clues enters the
      // frontier once. Entered twice, it would be chosen twice and its ways added twice.
      if (!std::exchange(near[j], true)) frontier.push_back(j);
    }
    clues.push_back(clue);
  }
  std::vector<int> outside;
  for (int i = 0; i < kTiles; ++i) {
    if (!seen[i].open && !near[i]) outside.push_back(i);
  }
  // 0 empty, 1 bomb, 2 chest; -1 not yet chosen.
  std::array<int, kTiles> what;
  what.fill(-1);
  Chances chances;
  double total = 0;
  long tries = 0;
  // Tells whether the choices so far can still satisfy each clue, so that hopeless branches end
  // early. For a clue of 2 bombs over three tiles, one empty, one bomb and one unchosen still
  // fits, as 1 + 1 reaches 2; once the last is empty too, 1 + 0 falls short.
  const auto fits = [&](bool whole) {
    for (const Clue& clue : clues) {
      int found = 0, chests = 0, open = 0;
      for (int j : clue.hidden) {
        found += what[j] == 1;
        chests += what[j] == 2;
        open += what[j] < 0;
      }
      if (found > clue.bombs || found + open < clue.bombs || chests > (clue.chest ? 1 : 0)) return false;
      if (clue.chest && chests == 0 && open == 0) return false;
      if (whole && (found != clue.bombs || chests != (clue.chest ? 1 : 0))) return false;
    }
    return true;
  };
  // Chooses a kind for frontier tile k and calls itself for the next one; std::function gives the
  // lambda a name it can call. At k == frontier.size() the arrangement is complete and is added to
  // the sums.
  const std::function<void(size_t, int, bool)> choose = [&](size_t k, int placed, bool chestPlaced) {
    // Counting the calls bounds the search. Past the limit the pending calls return at once, and
    // the partial sums are thrown away after the search.
    if (++tries > 200'000 || placed > left || !fits(k == frontier.size())) return;
    if (k < frontier.size()) {
      for (int kind = 0; kind < 3; ++kind) {
        if (kind == 2 && chestPlaced) continue;
        what[frontier[k]] = kind;
        choose(k + 1, placed + (kind == 1), chestPlaced || kind == 2);
      }
      // Back to unchosen before returning, since fits would otherwise read this stale choice while
      // an earlier tile is being tried with another kind.
      what[frontier[k]] = -1;
      return;
    }
    // The rest lie anywhere among the tiles that no clue touches.
    const int rest = left - placed, room = static_cast<int>(outside.size()) - (chestPlaced ? 0 : 1);
    if (rest > room || room < 0) return;
    // The number of ways to choose rest tiles out of room, using tgamma(n + 1) = n!. With 5
    // outside tiles, 2 bombs left and the chest still to place, room is 4, giving 6 ways, times 5
    // places for the chest makes 30.
    double ways = std::tgamma(room + 1.0) / std::tgamma(rest + 1.0) / std::tgamma(room - rest + 1.0);
    if (!chestPlaced) ways *= static_cast<double>(outside.size());
    total += ways;
    for (int j : frontier) {
      chances.bomb[j] += what[j] == 1 ? ways : 0;
      chances.chest[j] += what[j] == 2 ? ways : 0;
    }
    // The outside tiles are alike, so they share the ways evenly. In a case of 30 ways with 2
    // bombs and the chest over 5 tiles, each gets 30 * 2 / 5 = 12 for a bomb and 30 / 5 = 6 for
    // the chest.
    for (int j : outside) {
      chances.bomb[j] += ways * rest / static_cast<double>(outside.size());
      chances.chest[j] += chestPlaced ? 0 : ways / static_cast<double>(outside.size());
    }
  };
  choose(0, 0, false);
  // A total of zero means that no arrangement agrees with the clues; dividing by it would give no
  // usable chances.
  if (tries > 200'000 || total <= 0) return std::nullopt;
  for (int i = 0; i < kTiles; ++i) {
    chances.bomb[i] /= total;
    chances.chest[i] /= total;
  }
  return chances;
}

/// Reads the clues as a careful digger does, and chooses the next tile: the chest once it is sure where it is, else a
/// tile that cannot hide a bomb, else the likeliest to be clear.
GridCell NextDig(const std::array<SeenTile, kTiles>& seen, RandomSource& luck, int buried) {
  // The tile least likely to hide a bomb, and of those the likeliest to hide the chest.
  if (const std::optional<Chances> chances = Weigh(seen, buried)) {
    std::vector<int> best;
    for (int i = 0; i < kTiles; ++i) {
      if (seen[i].open || seen[i].bomb) continue;
      // Compares the bomb chance first and the chest chance only on a tie. The 1e-9 margin makes
      // chances equal that differ by rounding alone. A tile sure to hold the chest has bomb chance
      // 0 and chest chance 1, so it beats the others.
      const auto better = [&](int j) {
        const double bomb = chances->bomb[i] - chances->bomb[j];
        return bomb < -1e-9 || (bomb < 1e-9 && chances->chest[i] > chances->chest[j] + 1e-9);
      };
      if (best.empty() || better(best.front())) {
        // A better tile discards the whole list of ties. The tiles in the list are equal within
        // the margin, so comparing with the front one is enough.
        best = {i};
      } else if (!better(best.front()) && std::abs(chances->bomb[i] - chances->bomb[best.front()]) < 1e-9 &&
                 std::abs(chances->chest[i] - chances->chest[best.front()]) < 1e-9) {
        best.push_back(i);
      }
    }
    const int j = luck.Pick(best);
    return {j % kSide, j / kSide};
  }
  const auto at = [&](GridCell cell) -> const SeenTile& { return seen[cell.y * kSide + cell.x]; };
  // What is known so far, as tile indices. chestMaybe starts with every undug tile and only
  // shrinks, while the other three only grow; clear means free of bombs, so such a tile may still
  // hold the chest.
  std::set<int> bombs, clear, chestMaybe, notChest;
  for (int i = 0; i < kTiles; ++i) {
    if (seen[i].bomb) bombs.insert(i);
    if (!seen[i].open) chestMaybe.insert(i);
  }
  // One clue's result can settle another, so the clues are gone over until a pass changes nothing.
  // This ends because the sets move in one direction over a fixed number of tiles.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < kTiles; ++i) {
      const SeenTile& tile = seen[i];
      if (!tile.open || tile.bomb || tile.chest) continue;
      const GridCell cell{i % kSide, i / kSide};
      std::vector<int> hidden;
      int knownBombs = 0;
      for (GridCell next : Around(cell)) {
        const int j = next.y * kSide + next.x;
        if (bombs.count(j) > 0) ++knownBombs;
        if (!at(next).open && bombs.count(j) == 0) hidden.push_back(j);
      }
      const int bombsLeft = tile.count - knownBombs - (tile.nearChest ? 1 : 0);
      // insert reports true only for a new member, so marking a tile again does not keep the loop
      // running.
      const auto mark = [&](std::set<int>& set, int j) { changed |= set.insert(j).second; };
      if (!tile.nearChest) {
        for (int j : hidden) mark(notChest, j);
      } else {
        // A clue near the chest confines it to its own hidden neighbours, so every other candidate
        // goes. Several such clues leave only the tiles they have in common.
        std::set<int> inside(hidden.begin(), hidden.end());
        for (auto it = chestMaybe.begin(); it != chestMaybe.end();) {
          if (inside.count(*it) == 0) {
            it = chestMaybe.erase(it);
            changed = true;
          } else {
            ++it;
          }
        }
      }
      std::vector<int> unsure;
      for (int j : hidden) {
        if (clear.count(j) == 0) unsure.push_back(j);
      }
      // With no bombs left to find, the hidden neighbours are clear. If instead as many bombs are
      // left as unsure tiles, each of them is a bomb: a 3 with one known bomb and two unsure tiles
      // makes both bombs. That second step needs a clue without the chest, which could be under
      // one of the tiles.
      if (bombsLeft == 0) {
        for (int j : hidden) mark(clear, j);
      } else if (!tile.nearChest && bombsLeft == std::ssize(unsure)) {
        for (int j : unsure) mark(bombs, j);
      }
    }
    for (int j : notChest) {
      if (chestMaybe.erase(j) > 0) changed = true;
    }
  }
  // Digs the last candidate for the chest, or a candidate already known to be free of bombs, which
  // cannot cost a heart.
  for (int j : chestMaybe) {
    if (bombs.count(j) == 0 && (chestMaybe.size() == 1 || clear.count(j) > 0)) return {j % kSide, j / kSide};
  }
  std::vector<int> safe, unknown, quiet;
  for (int i = 0; i < kTiles; ++i) {
    if (seen[i].open || bombs.count(i) > 0) continue;
    (clear.count(i) > 0 ? safe : unknown).push_back(i);
    bool nearAClue = false;
    for (GridCell next : Around({i % kSide, i / kSide})) nearAClue |= at(next).count > 0;
    if (!nearAClue && clear.count(i) == 0) quiet.push_back(i);
  }
  // Clear tiles come first, then tiles touching no number, and only then the remaining unknown
  // ones beside a clue.
  const std::vector<int>& from = !safe.empty() ? safe : !quiet.empty() ? quiet : unknown;
  const int j = luck.Pick(from);
  return {j % kSide, j / kSide};
}

/// Reads the lock's column sum and turns each dial to its digit of the answer, the short way round.
void SetTheDials(Pilot& pilot) {
  std::vector<SeenText> top = pilot.TextsOn("Top"), bottom = pilot.TextsOn("Bottom");
  // The digits are joined from left to right by their place on the screen, so the numbers do not
  // depend on the order in which TextsOn lists them.
  const auto byX = [](const SeenText& a, const SeenText& b) { return a.area.centre().x < b.area.centre().x; };
  std::sort(top.begin(), top.end(), byX);
  std::sort(bottom.begin(), bottom.end(), byX);
  std::string first, second;
  for (const SeenText& digit : top) first += digit.text;
  for (const SeenText& digit : bottom) second += digit.text;
  // The sign compared with is the typographic minus, not the keyboard's hyphen; any other text is
  // taken as addition.
  const bool subtract = pilot.Read("Operator") == "−";
  const std::array<int, 4> want =
      DigitsOf(subtract ? std::stoi(first) - std::stoi(second) : std::stoi(first) + std::stoi(second));
  for (int i = 0; i < 4; ++i) {
    const std::string dial = fmt::format("Dial {}", i);
    // The digit is read again after each turn, and ten turns at most are made, so a dial that does
    // not move cannot hold up the test.
    for (int turns = 0; turns < 10; ++turns) {
      const int shown = std::stoi(pilot.Read("Lock/" + dial + "/Drum/Digit"));
      if (shown == want[i]) break;
      // Steps upwards from the shown digit to the wanted one, with 10 added to keep the remainder
      // from going negative. From 8 to 1 it is 3, so the dial turns down three times; from 1 to 8
      // it is 7, so it turns up three times instead.
      const int ahead = (want[i] - shown + 10) % 10;
      pilot.Tap(Find(fmt::format("Lock/{}/{}", dial, ahead <= 5 ? "Turn down" : "Turn up")));
      pilot.Wait(0.25f);
    }
  }
  pilot.Tap("Submit");
}

void ChooseTheAnswer(Pilot& pilot) {
  const std::string answer = AnswerTo(pilot.Read("Question"));
  for (const SeenText& option : pilot.TextsOn("Answer")) {
    if (option.text == answer) return pilot.TapAt(option.area.centre());
  }
  // Throwing stops the play here; returning would leave the question open and the digging loop
  // would come back to it again and again.
  throw std::runtime_error("no answer button shows " + answer + " for " + pilot.Read("Question"));
}

/// The tile that the frame around the shovel stands on.
GridCell SelectedTile(const Pilot& pilot) {
  const Vec2 frame = pilot.Where(Find("Selected"));
  GridCell nearest{};
  float best = INFINITY;
  for (int i = 0; i < kTiles; ++i) {
    const GridCell cell{i % kSide, i / kSide};
    const float away = Distance(pilot.Where(Find(TileName(cell))), frame);
    if (away < best) std::tie(best, nearest) = std::pair{away, cell};
  }
  return nearest;
}

bool NothingDug() {
  for (int i = 0; i < kTiles; ++i) {
    if (Showing({i % kSide, i / kSide}, "Dug")) return false;
  }
  return true;
}

/// Digs island after island until the game ends, opening every chest with the right answer.
int DigForTreasure(Pilot& pilot, uint32_t luckSeed = 3) {
  RandomSource luck(luckSeed);
  int chests = 0;
  for (int digs = 0; !pilot.GameOver(); ++digs) {
    if (digs > 2000) throw std::runtime_error("the game does not end");
    if (Find("Lock") || Find("Chest question")) {
      Find("Lock") ? SetTheDials(pilot) : ChooseTheAnswer(pilot);
      ++chests;
      // The opened island stays a moment, then the fog brings the next one, with nothing dug on it.
      pilot.WaitUntil(
          [&] {
            return pilot.GameOver() || (!Find("Fog") && !Find("Lock") && !Find("Chest question") && NothingDug());
          },
          10);
      continue;
    }
    const GridCell next = NextDig(LookAtTheIsland(pilot), luck, BombsFor(chests));
    if (SelectedTile(pilot) != next) pilot.Tap(TileName(next));
    // A tap on the shovel's own tile flags it, and another takes the flag off again.
    if (Showing(next, "Flag")) pilot.Tap(TileName(next));
    pilot.Tap("Dig");
    pilot.Wait(0.6f);
  }
  return chests;
}

// Both stages play alike.
const ScenePlayer kPlayer("Levels/Radazoz/ZaveRurozid/", [](Pilot& pilot) {
  pilot.Tap("Play");
  DigForTreasure(pilot);
});

TEST(ZaveRurozid, OpeningEveryChestOnTheDialsEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kDials);
  EXPECT_TRUE(pilot.Sees("then tap Dig"));
  pilot.Tap("Play");
  const int chests = DigForTreasure(pilot);
  EXPECT_GE(chests, 4);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t05")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t05"));
}

TEST(ZaveRurozid, DigAndTheHeartsKeepToTheScreensCornersOnAWideScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kDials, {.width = width, .height = height});
    pilot.Tap("Play");
    const Vec2 dig = pilot.Where(Find("Dig"));
    // The distances are measured from the edges of the safe area, so the same numbers hold for
    // both screen shapes.
    EXPECT_NEAR(SafeScreen().max.x - dig.x, 32 - 27.6f, 0.01f);
    EXPECT_NEAR(dig.y - SafeScreen().min.y, 1.7f, 0.01f);
    EXPECT_NEAR(pilot.Where(Find("Health")).x - SafeScreen().min.x, 2.85f, 0.01f) << "the hearts, under the score";
  }
}

// The first hand points at a tile from the sand beside the grid: on a grid of tiles that touch, from any other side
// it would lie on the next tile.
TEST(ZaveRurozid, TheFirstHandCoversNoTile) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kSheet, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Wait(1);
    // Only a fault about covering a tile fails the test; other faults listed at this moment are
    // ignored.
    EXPECT_THAT(PlayFaultsNow(pilot), testing::Not(testing::Contains(testing::HasSubstr("covers Tile"))));
  }
}

TEST(ZaveRurozid, TheSecondStageOnTheMapAsksFromTheSheetAtThePupilsLevel) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Zave Rurozid: Stage 2", kSheet);
  pilot.Tap("Play");
  const int chests = DigForTreasure(pilot);
  EXPECT_GE(chests, 4);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t05_2")->score, pilot.Score());
}

TEST(ZaveRurozid, AnAdditionHomeworkAsksItsTopicAtEveryChestAndHandsInItsAnswers) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kDials, "add2++", "1");
  DigForTreasure(pilot);
  const TopicInfoHolder& tally = edition.answers().topics.at(0);
  EXPECT_EQ(tally.topic_key, "add2++");
  EXPECT_GE(tally.num_correct, 4);
}

/// Digs until the chest's question is up.
void DigToTheChest(Pilot& pilot) {
  RandomSource luck(5);
  for (int digs = 0; !Find("Lock") && !Find("Chest question"); ++digs) {
    ASSERT_LT(digs, 80);
    pilot.Tap(TileName(NextDig(LookAtTheIsland(pilot), luck, BombsFor(0))));
    pilot.Tap("Dig");
    pilot.Wait(0.6f);
  }
}

TEST(ZaveRurozid, AWrongCodeCostsFiftyAndAChestOpenedVeryLateScoresNothing) {
  Pilot pilot(kDials);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  DigToTheChest(pilot);
  const int before = pilot.Score();
  // The locks' answers are at least 1000, as the lock test below checks, so 0000 is wrong for each
  // of them.
  pilot.Tap("Submit");  // every dial still shows 0, which opens no lock
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), before - 50);
  EXPECT_TRUE(Find("Lock"));
  // Waits until the chest is worth nothing, so the right code opens it and the score stays where
  // the wrong one left it.
  pilot.Wait(230);
  SetTheDials(pilot);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), before - 50);
  EXPECT_FALSE(Find("Lock"));
}

int HeartsShown();

// A child digging the first tile of an island has no clue to read yet: whatever was buried there has gone elsewhere.
TEST(ZaveRurozid, AnIslandsFirstDigOpensGroundEvenWhereABombWasBuried) {
  Pilot pilot(kDials);
  pilot.Tap("Play");
  std::optional<GridCell> bomb;
  for (int i = 0; i < kTiles && !bomb; ++i) {
    const GridCell cell{i % kSide, i / kSide};
    // Reads the buried bomb from the tile's own component, as nothing on the screen gives it away
    // before the first dig.
    if (Find(TileName(cell))->Get<LSSelectTile>()->Mine) bomb = cell;
  }
  ASSERT_TRUE(bomb);
  if (SelectedTile(pilot) != *bomb) pilot.Tap(TileName(*bomb));
  pilot.Tap("Dig");
  pilot.Wait(1);
  EXPECT_EQ(HeartsShown(), kLives);
  const std::array<SeenTile, kTiles> seen = LookAtTheIsland(pilot);
  const SeenTile& dug = seen[bomb->y * kSide + bomb->x];
  // A count of 0 requires more than moving the bomb from under the shovel: the neighbours must
  // have been emptied as well, and that is what lets the ground open further.
  EXPECT_TRUE(dug.open && !dug.bomb && dug.count == 0);
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](const SeenTile& tile) { return tile.open; }), 1)
      << "the ground around it opens up";
}

int HeartsShown() {
  int shown = 0;
  for (const Ref<Object>& heart : Find("Health")->children()) {
    // A lost heart stays among the children but is inactive, so both the name and the active state
    // are checked.
    shown += heart->name() == "Heart" && heart->activeSelf() ? 1 : 0;
  }
  return shown;
}

int BombsShowing() {
  int bombs = 0;
  for (int i = 0; i < kTiles; ++i) bombs += Showing({i % kSide, i / kSide}, "Bomb") ? 1 : 0;
  return bombs;
}

TEST(ZaveRurozid, EachBombTakesAHeartAndTheFifthEndsTheGame) {
  Pilot pilot(kDials);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  int lost = 0;
  // Goes through the tiles in order without reading the clues, so that it runs into bombs, and
  // starts again from the first tile on later islands.
  for (int cell = 0; !pilot.GameOver(); cell = (cell + 1) % kTiles) {
    if (Find("Lock")) {
      SetTheDials(pilot);
      pilot.Wait(4);  // the fog brings the next island
      continue;
    }
    const GridCell tile{cell % kSide, cell / kSide};
    if (Showing(tile, "Dug")) continue;
    const int before = BombsShowing();
    pilot.Tap(TileName(tile));
    pilot.Tap("Dig");
    pilot.Wait(0.6f);
    // Leaves before the last bomb is added, which is why lost ends one short of kLives.
    if (pilot.GameOver()) break;
    lost += BombsShowing() - before;
    EXPECT_EQ(HeartsShown(), kLives - lost);
  }
  EXPECT_EQ(lost, kLives - 1);  // the fifth ended the game before it could be counted here
}

TEST(ZaveRurozid, TappingTheShovelsTileFlagsItAndAFlaggedTileCannotBeDug) {
  Pilot pilot(kDials);
  pilot.Tap("Play");
  const GridCell cell{3, 3};
  // The first tap only moves the shovel here, which relies on its not starting on this tile.
  pilot.Tap(TileName(cell));
  EXPECT_FALSE(Showing(cell, "Flag"));
  pilot.Tap(TileName(cell));
  EXPECT_TRUE(Showing(cell, "Flag"));
  pilot.Tap("Dig");
  pilot.Wait(1);
  EXPECT_FALSE(Showing(cell, "Dug"));
  pilot.Tap(TileName(cell));
  EXPECT_FALSE(Showing(cell, "Flag"));
  pilot.Tap("Dig");
  pilot.Wait(1);
  EXPECT_TRUE(Showing(cell, "Dug"));
}

TEST(ZaveRurozid, ListedQuestionsAreTheLocksAndTheSheetsWithTheirAnswers) {
  Pilot pilot;
  for (const char* key : {"Lvl_t05", "Lvl_t05_2"}) {
    for (const ListedQuestion& question : QuestionLister::For(key)(pilot, key, "practice", 30)) {
      // The lock's digits go into columns, with no commas.
      const bool lock = std::string(key) == "Lvl_t05";
      // A four-digit answer written with a comma, such as 1,234, becomes 1234 before it is
      // compared with the lock's.
      EXPECT_EQ(lock ? Replace(AnswerTo(question.text), ",", "") : AnswerTo(question.text), question.answer)
          << key << ": " << question.text;
      if (lock) continue;
      EXPECT_EQ(question.options.size(), size_t{4});
      // The answer must be there exactly once, since ChooseTheAnswer taps the first button whose
      // text matches.
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1) << question.text;
    }
  }
}

TEST(ZaveRurozidIsland, DiggingOpensTheGroundUpToTheCluesAroundWhatIsBuried) {
  // Two bombs in one corner and the chest in the opposite one. The flood passes over tiles without
  // a number and stops at numbered ones, which it still opens, so just the three buried tiles stay
  // shut.
  const Island island = Island::With({{0, 0}, {0, 1}}, {5, 5});
  const std::vector<GridCell> open = island.Flood({3, 3});
  EXPECT_EQ(open.size(), size_t{kTiles - 3});
  for (GridCell buried : {GridCell{0, 0}, {0, 1}, {5, 5}}) {
    EXPECT_EQ(std::count(open.begin(), open.end(), buried), 0);
  }
  struct Clue {
    GridCell cell;
    int count;
    bool bomb, chest;
  };
  // The tile {1, 0} touches both bombs and counts 2, while {0, 2} touches only the one at {0, 1}
  // and counts 1. Around the chest the count is 1 although no bomb is near.
  for (const Clue& clue : {Clue{{1, 0}, 2, true, false},
                           {{1, 1}, 2, true, false},
                           {{0, 2}, 1, true, false},
                           {{1, 2}, 1, true, false},
                           {{4, 4}, 1, false, true},
                           {{5, 4}, 1, false, true},
                           {{4, 5}, 1, false, true},
                           {{3, 3}, 0, false, false}}) {
    EXPECT_EQ(island.adjacentMines(clue.cell), clue.count) << clue.cell.x << "," << clue.cell.y;
    EXPECT_EQ(island.bombNearby(clue.cell), clue.bomb);
    EXPECT_EQ(island.chestNearby(clue.cell), clue.chest);
  }
  // A numbered tile opens only itself; a tile beside a bomb and the chest counts both.
  EXPECT_EQ(island.Flood({1, 1}).size(), size_t{1});
  const Island both = Island::With({{0, 0}}, {1, 1});
  EXPECT_EQ(both.adjacentMines({0, 1}), 2);
  EXPECT_TRUE(both.bombNearby({0, 1}) && both.chestNearby({0, 1}));
  // A cell off the grid counts as holding no bomb.
  EXPECT_FALSE(both.mineAt({-1, 0}));
}

TEST(ZaveRurozidIsland, BombsGrowEveryTwoChestsButAlwaysLeaveRoomForTheChest) {
  EXPECT_EQ(BombsFor(0), 3);
  EXPECT_EQ(BombsFor(1), 3);
  EXPECT_EQ(BombsFor(2), 4);
  // The values above fit 3 plus half the chests, rounded down; for 500 that would be 253, so the
  // cap applies.
  EXPECT_EQ(BombsFor(500), kMostBombs);
  RandomSource random(4);
  const Island full = Island::Bury(BombsFor(500), random);
  EXPECT_EQ(full.bombs(), 34);
  int chests = 0;
  for (int i = 0; i < kTiles; ++i) chests += full.chestAt({i % kSide, i / kSide}) ? 1 : 0;
  EXPECT_EQ(chests, 1);
}

// Before the first dig no clue shows, so what lies under it and around it goes elsewhere: the first dig opens ground.
TEST(ZaveRurozidIsland, TheFirstDigIsClearedAndItsNeighboursTooWhereThereIsRoom) {
  struct Case {
    int bombs;
    GridCell dug;
    // A corner has 4 tiles in its square, an edge 6 and the inside 9. On the crowded islands only
    // the dug tile itself is sure to be cleared.
    int clearedAround;  ///< the tiles, the dug one among them, that nothing lies under
  };
  RandomSource random(8);
  for (const Case& c : {Case{3, {0, 0}, 4}, {3, {5, 2}, 6}, {8, {2, 3}, 9}, {30, {2, 3}, 1}, {kMostBombs, {0, 5}, 1}}) {
    for (int draw = 0; draw < 200; ++draw) {
      // Bombs and the chest put wherever they may cover the dug tile and its neighbours.
      Island island = Island::Bury(c.bombs, random);
      island.ClearAround(c.dug, random);
      // What is cleared away is moved, not removed: the number of bombs stays the same and there
      // is still exactly one chest.
      EXPECT_EQ(island.bombs(), c.bombs);
      int chests = 0, cleared = 0;
      for (int i = 0; i < kTiles; ++i) {
        const GridCell cell{i % kSide, i / kSide};
        chests += island.chestAt(cell) ? 1 : 0;
        const bool near = std::abs(cell.x - c.dug.x) <= 1 && std::abs(cell.y - c.dug.y) <= 1;
        cleared += near && !island.mineAt(cell) && !island.chestAt(cell) ? 1 : 0;
      }
      EXPECT_EQ(chests, 1);
      EXPECT_FALSE(island.mineAt(c.dug) || island.chestAt(c.dug));
      EXPECT_GE(cleared, c.clearedAround) << c.bombs << " bombs, dug at " << c.dug.x << "," << c.dug.y;
    }
  }
}

TEST(ZaveRurozidIsland, LocksAskFourDigitResultsAndPayLessTheLongerTheChestTakes) {
  RandomSource random(6);
  for (int i = 0; i < 2000; ++i) {
    // The bounds keep each result at four digits, so that it fits the four dials without a leading
    // zero.
    const LockSum sum = LockQuestion(random);
    EXPECT_GE(sum.target(), 1000) << sum.num1 << " " << sum.num2;
    EXPECT_LE(sum.target(), 9998);
    EXPECT_GE(sum.num2, 1000);
  }
  // The three results agree with cutting the argument to a whole number towards zero, adding 100
  // and stopping at 0: 69.4 gives 169, -150.2 gives 0, and -0.7 gives 100, where rounding the sum
  // 99.3 would give 99.
  EXPECT_EQ(ChestScore(100 - 30.6f), 169);
  EXPECT_EQ(ChestScore(100 - 250.2f), 0);
  EXPECT_EQ(ChestScore(-0.7f), 100);
  // Shorter numbers are filled with zeros on the left, so there is a digit for each dial.
  EXPECT_EQ(DigitsOf(451), (std::array<int, 4>{0, 4, 5, 1}));
}

}  // namespace
}  // namespace vorby::radazoz::zave_rurozid
