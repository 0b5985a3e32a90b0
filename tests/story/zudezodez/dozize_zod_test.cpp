#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/dozize_zod/controller.h"
#include "story/zudezodez/dozize_zod/mosaic.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::dozize_zod {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/DozizeZod/Stage1";
constexpr float kThinkingSeconds = 2;

/// A perimeter as the question or a tile's sides give it: its number and its unit.
struct Length {
  int value = 0;
  bool centimetres = false;
  friend bool operator==(const Length&, const Length&) = default;
};

Length Asked(Pilot& pilot) {
  std::smatch found;
  const std::string question = pilot.Read("Question");
  EXPECT_TRUE(std::regex_search(question, found, std::regex(R"((\d+)(cm|m)\.$)"))) << question;
  return found.empty() ? Length{} : Length{std::stoi(found[1]), found[2] == "cm"};
}

Ref<Object> TileOnScreen(int mosaic, Cell cell) {
  return Find(fmt::format("Mosaic{}", mosaic))->FindChild(fmt::format("Tile{}{}", cell.row, cell.col));
}

/// A tile's perimeter, added up from the lengths written on its sides.
std::optional<Length> PerimeterOf(Ref<Object> tile) {
  Length sum;
  bool any = false;
  for (const Ref<Label>& label : tile->GetAllInChildren<Label>()) {
    std::smatch found;
    if (!std::regex_match(label->text, found, std::regex(R"((\d+)(cm|m))"))) continue;
    sum.value += std::stoi(found[1]);
    sum.centimetres = found[2] == "cm";
    any = true;
  }
  return any ? std::optional<Length>(sum) : std::nullopt;
}

/// The tiles that Vorby can step to: the bottom row before his first step, else those beside and above his.
std::vector<Cell> Reachable(std::optional<Cell> at) {
  if (!at) return {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  std::vector<Cell> cells;
  for (const Cell next : {Cell{at->row, at->col - 1}, Cell{at->row, at->col + 1}, Cell{at->row + 1, at->col}}) {
    if (next.col >= 0 && next.col < kColumns && next.row < kRows) cells.push_back(next);
  }
  return cells;
}

/// Crosses one mosaic tile by tile, each time working out the perimeters of the tiles within reach.
void CrossMosaic(Pilot& pilot, int mosaic) {
  std::optional<Cell> at;
  while (!pilot.GameOver() && (!at || at->row < kRows - 1)) {
    pilot.Wait(kThinkingSeconds);
    const Length asked = Asked(pilot);
    std::optional<Cell> chosen;
    for (const Cell cell : Reachable(at)) {
      if (PerimeterOf(TileOnScreen(mosaic, cell)) == asked) chosen = cell;
    }
    ASSERT_TRUE(chosen) << pilot.Read("Question");
    pilot.Tap(TileOnScreen(mosaic, *chosen));
    at = chosen;
    pilot.Wait(0.3f);
    pilot.WaitUntil(
        [&] { return pilot.GameOver() || pilot.CanTap("Run") || !Find("Vorby")->Get<Mosaic_Vorby>()->moving; }, 8);
  }
}

/// Runs up to the next mosaic or the ship: jumps the holes, and waits for balls and guards to go by.
void RunOn(Pilot& pilot) {
  const Ref<Object> vorby = Find("Vorby");
  pilot.WaitUntil([&] { return pilot.CanTap("Run") || pilot.GameOver(); }, 10);
  bool holding = false;
  std::map<const Object*, float> lastAcross;
  const auto hold = [&](bool on) {
    if (on == holding) return;
    on ? pilot.Press(pilot.Where(Find("Run"))) : pilot.Release();
    holding = on;
  };
  for (int frame = 0; frame < 60 * 60 && !pilot.GameOver(); ++frame) {
    if (!pilot.CanTap("Run") && !pilot.CanTap("Jump")) {
      hold(false);
      if (!Find("Vorby")->Get<Mosaic_Vorby>()->moving) break;
      pilot.Step();
      continue;
    }
    bool wait = false, jump = false;
    for (const Ref<Object>& thing : Find("Runs")->children()) {
      const float ahead = thing->position().y - vorby->position().y;
      if (!thing->active()) continue;
      // A hole is jumped from well before its edge, as a child does, so that the landing falls short of the ball's
      // lane beyond it; from the edge, the landing lies in that lane and the ball's swing alone decides a stun.
      if (thing->name() == "hole" && ahead > 2.3f && ahead < 2.8f) jump = true;
      if ((thing->name() != "ball" && thing->name() != "physical guard") || ahead < -0.8f || ahead > 3.8f) continue;
      // A ball or a guard close ahead: go only once it has crossed the path and is on its way out.
      const float across = thing->position().x - vorby->position().x;
      const float moving = across - lastAcross[thing.get()];
      lastAcross[thing.get()] = across;
      if (std::abs(across) < 2.2f || across * moving <= 0) wait = true;
    }
    if (jump) {
      hold(false);
      pilot.Tap("Jump");
      pilot.Wait(1.4f);
      continue;
    }
    hold(!wait);
    pilot.Step();
  }
  hold(false);
}

TEST(DozizeZod, CrossingEveryMosaicToTheShipEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  for (int mosaic = 0; mosaic < 3 && !pilot.GameOver(); ++mosaic) {
    CrossMosaic(pilot, mosaic);
    RunOn(pilot);
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 10);
  std::cout << "Lvl_c14 scored " << pilot.Score() << "\n";
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c14")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c14"));
}

/// Taps the right tile of the first mosaic once more, after those `taken` already, and adds it to them.
void StepOnTheFirstMosaic(Pilot& pilot, std::vector<Cell>& taken) {
  const Length asked = Asked(pilot);
  std::optional<Cell> chosen;
  for (const Cell cell : Reachable(taken.empty() ? std::nullopt : std::optional(taken.back()))) {
    if (PerimeterOf(TileOnScreen(0, cell)) == asked) chosen = cell;
  }
  ASSERT_TRUE(chosen) << pilot.Read("Question");
  taken.push_back(*chosen);
  pilot.Tap(TileOnScreen(0, *chosen));
  pilot.Wait(0.3f);
  pilot.WaitUntil([&] { return !Find("Vorby")->Get<Mosaic_Vorby>()->moving || pilot.CanTap("Run"); }, 8);
}

TEST(DozizeZod, PlayBeginsWithWholeRowsOfTilesUnderTheQuestionAndNoBoardRunningOnBehindIt) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    const auto onStage = [](Ref<Renderer> drawn) {
      const Rect world = drawn->bounds();
      return Rect{OnStage(drawn, {world.min, drawn->position().z}), OnStage(drawn, {world.max, drawn->position().z})};
    };
    const Rect question = onStage(Find("QuestionText")->GetAllInChildren<Panel>().front());
    int shown = 0;
    for (const Ref<Panel>& drawn : Find("Mosaic0")->GetAllInChildren<Panel>()) {
      if (!drawn->live()) continue;
      EXPECT_LT(onStage(drawn).max.y, question.min.y - 0.3f) << drawn->path() << " reaches up to the question";
      ++shown;
    }
    // The first two rows are there to choose from.
    EXPECT_GE(shown, 2 * kColumns * 3);
  }
}

std::vector<std::string> Hints(Pilot& pilot) {
  std::vector<std::string> hints;
  for (const SeenText& seen : pilot.TextsOn("Tutorial")) hints.push_back(seen.text);
  return hints;
}

// The run key's hint waits for the first run: shown while Vorby still climbed the mosaic, it made way from the foot of
// the screen onto the tiles and the question.
TEST(DozizeZod, TheRunKeysHintWaitsForTheRunAndLiesOverNothingToReadOrTap) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    std::vector<Cell> taken;
    while (!pilot.CanTap("Run")) {
      ASSERT_NO_FATAL_FAILURE(StepOnTheFirstMosaic(pilot, taken));
      if (pilot.CanTap("Run")) break;
      pilot.Wait(1);
      EXPECT_THAT(Hints(pilot), testing::IsEmpty()) << "after " << taken.size() << " steps";
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << "after " << taken.size() << " steps";
    }
    // On the run, as it begins and let go short of the first hole.
    for (const float held : {0.f, 0.5f}) {
      ASSERT_FALSE(pilot.GameOver());
      if (held > 0) {
        pilot.Press(pilot.Where(Find("Run")));
        pilot.Wait(held);
        pilot.Release();
      }
      pilot.Wait(1);
      EXPECT_THAT(Hints(pilot), testing::Not(testing::IsEmpty()));
      EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << "after running " << held << " s";
    }
  }
}

TEST(DozizeZod, CaughtWhileComingBackVorbyGoesBackOneTileAndTheQuestionGoesWithHim) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Mosaic_Vorby> vorby = Find("Vorby")->Get<Mosaic_Vorby>();
  const Ref<Mosaic_Mosaic> mosaic = Find("Mosaic0")->Get<Mosaic_Mosaic>();
  // Three right steps at least, and then on until a wrong tile lies beside him, off the path.
  std::vector<Cell> taken;
  std::optional<Cell> wrong;
  while (!wrong) {
    ASSERT_LT(taken.size() + 1, mosaic->mosaic.nodes.size()) << "no tile beside the path to step onto wrongly";
    ASSERT_NO_FATAL_FAILURE(StepOnTheFirstMosaic(pilot, taken));
    if (taken.size() < 3) continue;
    for (const Cell cell : Reachable(taken.back())) {
      if (mosaic->mosaic.IndexOnPath(cell) < 0) wrong = cell;
    }
  }
  const Cell before = taken[taken.size() - 2], last = taken.back();
  const int score = pilot.Score();
  // Vorby falls through it and comes back.
  pilot.Tap(TileOnScreen(0, *wrong));
  pilot.WaitUntil([&] { return vorby->teleporting; }, 5);
  // Vezizodav reaches him then.
  const Ref<Object> vez = Find("Vezizodav");
  vez->SetPosition({vorby->position().x, vorby->position().y, vez->position().z});
  pilot.Step(2);
  vez->SetPosition({vorby->position().x, vorby->position().y - 12, vez->position().z});
  pilot.WaitUntil([&] { return !vorby->moving; }, 5);
  EXPECT_FALSE(pilot.GameOver());
  EXPECT_EQ(vorby->currentTile->cell, before);
  EXPECT_NEAR(Distance(vorby->position().xy(), TileOnScreen(0, before)->position().xy()), 0, 0.01f);
  // The question names the tile that he is to step onto again, and stepping onto it is right.
  EXPECT_EQ(PerimeterOf(TileOnScreen(0, last)), Asked(pilot));
  const int lost = score - pilot.Score();
  pilot.Tap(TileOnScreen(0, last));
  pilot.Wait(3);
  EXPECT_EQ(pilot.Score(), score - lost + mosaic->mosaic.increase);
  EXPECT_EQ(vorby->row, last.row + 1);
}

TEST(DozizeZod, VezizodavFollowsEachMosaicsPathOnceAndThenChasesVorbyDirectly) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Mosaic_Vezizodav> vez = Find("Vezizodav")->Get<Mosaic_Vezizodav>();
  std::vector<Cell> taken;
  StepOnTheFirstMosaic(pilot, taken);
  pilot.WaitUntil([&] { return vez->tilephase; }, 5);
  // Ahead of Vorby he turns back to chase him, and does not take another mosaic's path for this one's.
  const Vec3 vorby = Find("Vorby")->position();
  vez->SetPosition({vorby.x + 3, vorby.y + 2, vez->position().z});
  pilot.Step(3);
  EXPECT_FALSE(vez->tilephase);
  vez->SetPosition({vorby.x, vorby.y - 6, vez->position().z});
  const float before = Distance(vez->position().xy(), vorby.xy());
  pilot.Wait(1);
  EXPECT_FALSE(vez->tilephase);
  EXPECT_LT(Distance(vez->position().xy(), Find("Vorby")->position().xy()), before);
  // A sprint asked for during a sprint does not keep the sprint's speed for after it.
  const float walking = vez->speed;
  vez->SetPosition({vorby.x, vorby.y - 20, vez->position().z});
  vez->SprintStart();
  vez->SprintStart();
  EXPECT_FLOAT_EQ(vez->speed, vez->sprint);
  pilot.Wait(Mosaic_Vezizodav::kSprintSeconds + 0.2f);
  EXPECT_FLOAT_EQ(vez->speed, walking);
}

TEST(DozizeZod, EveryMosaicNamesEachPerimeterOnceInAUnitAndItsPathClimbsToTheTop) {
  RandomSource random(5);
  for (int draw = 0; draw < 60; ++draw) {
    const Mosaic mosaic = GenerateMosaic(draw % 3, random);
    std::map<std::pair<int, bool>, int> seen;
    for (const auto& row : mosaic.rows) {
      for (const TileShape& tile : row) {
        EXPECT_LE(ShapeKinds().at(tile.kind).tileDifficulty, draw % 3);
        int sum = 0;
        for (const int side : tile.sides) sum += side;
        EXPECT_EQ(sum, tile.perimeter);
        EXPECT_EQ(++seen[std::make_pair(tile.perimeter, tile.centimetres)], 1) << tile.perimeter;
      }
    }
    const std::vector<Cell>& path = mosaic.nodes;
    ASSERT_GE(path.size(), 4u);
    ASSERT_LE(path.size(), 10u);
    EXPECT_EQ(path.front().row, 0);
    EXPECT_EQ(path.back().row, kRows - 1);
    EXPECT_EQ(path[1].col, path[0].col);
    for (size_t k = 1; k < path.size(); ++k) EXPECT_TRUE(CheckSurrounding(path[k], path[k - 1]));
    EXPECT_EQ(mosaic.increase, 316 / static_cast<int>(path.size()));
  }
  // Penalties by path length from 4 to 10.
  const int penalties[] = {95, 76, 62, 54, 47, 42, 37};
  for (int length = 4; length <= 10; ++length) EXPECT_EQ(Penalty(316 / length), penalties[length - 4]) << length;
}

TEST(DozizeZod, AStunDuringAStunOrAJumpLeavesVorbyAtHisOwnSpeed) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Mosaic_Vorby> vorby = Find("Vorby")->Get<Mosaic_Vorby>();
  const float own = vorby->baseSpeed();
  Ref<Collider> ball, guard;
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (collider->object()->name() == "ball" && !ball) ball = collider;
    if (collider->object()->name() == "physical guard" && !guard) guard = collider;
  }
  vorby->OnTriggerEnter(ball);
  pilot.Wait(1);
  vorby->OnTriggerEnter(guard);
  pilot.Step();
  EXPECT_FLOAT_EQ(vorby->speed, 0);
  pilot.Wait(4);
  EXPECT_FLOAT_EQ(vorby->speed, own);
  EXPECT_TRUE(vorby->canMove);
}

TEST(DozizeZod, EveryLanguageAsksTheQuestionInItsOwnWordsTheRiverPlateInSpains) {
  Pilot pilot;
  for (const int language : {1, 2, 4, 6}) {
    TextReader::ChangeLanguage(language);
    EXPECT_FALSE(TableText("Zudezodez/MosaicGame", 0, 4).empty()) << language;
    EXPECT_FALSE(TableText("Zudezodez/MosaicGame", 0, 25).empty()) << language;
  }
  TextReader::ChangeLanguage(1);
  // The tile is "baldosa" in every text of the game.
  EXPECT_EQ(TableText("Zudezodez/MosaicGame", 0, 4), "La baldosa correcta tiene un perímetro de");
  TextReader::ChangeLanguage(0);
  EXPECT_EQ(LengthText(15, true), "15cm");
}

}  // namespace
}  // namespace vorby::zudezodez::dozize_zod
