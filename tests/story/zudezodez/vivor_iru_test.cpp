#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "story/zudezodez/vivor_iru/controller.h"
#include "story/zudezodez/vivor_iru/pens.h"
#include "story/zudezodez/vivor_iru/villa.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::vivor_iru {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/VivorIru/Stage1";
constexpr char kWordsScene[] = "Levels/Zudezodez/VivorIru/Stage2";
constexpr char kListeningScene[] = "Levels/Zudezodez/VivorIru/Stage3";
constexpr float kThinkingSeconds = 2.5f, kWallSeconds = 1.2f;

Ref<Object> CellObject(Cell cell) { return Find(fmt::format("Cell {} {}", cell.row, cell.col)); }

bool ShowsWall(Cell cell) {
  const Ref<Object> wall = CellObject(cell)->FindChild("Wall");
  return wall && wall->active();
}

struct Sighting {
  Field field = EmptyField();
  std::vector<Cell> lions;
  /// Cells that a lion stands on or is stepping onto.
  std::vector<Cell> taken;
};

/// The side of a cell, and the top left corner of the yard.
float Pitch(Pilot& pilot) { return pilot.Where(CellObject({0, 1})).x - pilot.Where(CellObject({0, 0})).x; }
Vec2 TopLeft(Pilot& pilot) { return pilot.Where(CellObject({0, 0})) + Vec2{-1, 1} * (Pitch(pilot) / 2); }

/// Where the lions and walls are, as the yard shows them: each lion on the cell nearest it.
Sighting Look(Pilot& pilot) {
  Sighting seen;
  const Vec2 topLeft = TopLeft(pilot);
  const float pitch = Pitch(pilot);
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      if (ShowsWall({row, col})) seen.field[row][col] = CellType::Block;
      for (const auto& [name, type] : {std::pair{"Meat", CellType::Meat}, std::pair{"Speaker", CellType::Speaker}}) {
        const Ref<Object> lure = CellObject({row, col})->FindChild(name);
        if (!lure) continue;
        for (const Ref<Sprite>& shown : lure->GetAllInChildren<Sprite>()) {
          if (shown->active()) seen.field[row][col] = type;
        }
      }
    }
  }
  for (int i = 1; i <= 4; ++i) {
    const Ref<Object> lion = Find("Lion" + std::to_string(i));
    if (!lion) continue;
    const Vec2 at = pilot.Where(lion);
    const float col = (at.x - topLeft.x) / pitch - 0.5f, row = (topLeft.y - at.y) / pitch - 0.5f;
    const Cell nearest{static_cast<int>(std::lround(row)), static_cast<int>(std::lround(col))};
    seen.lions.push_back(nearest);
    seen.field[nearest.row][nearest.col] = CellType::Lion;
    for (const Cell cell : {Cell{static_cast<int>(std::floor(row)), static_cast<int>(std::floor(col))},
                            Cell{static_cast<int>(std::ceil(row)), static_cast<int>(std::ceil(col))}}) {
      if (Inside(cell)) seen.taken.push_back(cell);
    }
  }
  return seen;
}

/// Whether the panel that asks for a pen's area is up.
bool Asking() { return static_cast<bool>(Find("AnswerBox")); }

bool Taken(const Sighting& seen, Cell cell) {
  return std::find(seen.taken.begin(), seen.taken.end(), cell) != seen.taken.end();
}

void DropTool(Pilot& pilot, const char* tile, Cell cell) {
  pilot.Drag(pilot.Where(Find(tile)), pilot.Where(CellObject(cell)), 0.3f);
  pilot.Wait(kWallSeconds);
}

/// How many pairs of lions share a pen, once walls stand on `walls` too. A lion on one of those cells is left out.
int SharedPairs(Field field, const std::vector<Cell>& lions, const std::vector<Cell>& walls = {}) {
  for (const Cell wall : walls) field[wall.row][wall.col] = CellType::Block;
  int pairs = 0;
  for (size_t i = 0; i < lions.size(); ++i) {
    const std::vector<Cell> region = Region(field, lions[i]);
    for (size_t j = i + 1; j < lions.size(); ++j) {
      pairs += std::find(region.begin(), region.end(), lions[j]) != region.end();
    }
  }
  return pairs;
}

/// Whether a wall can go on a cell now: nothing on it, and no lion stepping onto or off it.
bool Wallable(const Sighting& seen, Cell cell) {
  return seen.field[cell.row][cell.col] == CellType::Empty && !Taken(seen, cell);
}

/// The fewest cells whose walls part the lions at `a` and `b`: the smallest cut of the yard between them, where a
/// cell that can be walled carries one way through and any other cell (a lion, a lure, a step) carries any number.
/// Empty where no walls can part them now.
std::vector<Cell> Cut(const Sighting& seen, Cell a, Cell b) {
  constexpr int kNodes = 2 * kSide * kSide, kUnlimited = 1 << 20;
  // Each cell is a node in and a node out, joined by what the cell carries; a cell's out leads to its neighbours' in.
  const auto in = [](Cell cell) { return 2 * (cell.row * kSide + cell.col); };
  std::vector<int> room(kNodes * kNodes, 0);
  const auto edge = [&](int from, int to) -> int& { return room[from * kNodes + to]; };
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const Cell cell{row, col};
      if (seen.field[row][col] == CellType::Block) continue;
      edge(in(cell), in(cell) + 1) = Wallable(seen, cell) ? 1 : kUnlimited;
      for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        const Cell next{row + step.row, col + step.col};
        if (Inside(next) && seen.field[next.row][next.col] != CellType::Block)
          edge(in(cell) + 1, in(next)) = kUnlimited;
      }
    }
  }
  const int source = in(a) + 1, sink = in(b);
  // The nodes reached from the source over edges with room left, each with the node it was reached from.
  const auto reach = [&] {
    std::vector<int> from(kNodes, -1);
    from[source] = source;
    std::vector<int> open{source};
    for (size_t i = 0; i < open.size(); ++i) {
      for (int next = 0; next < kNodes; ++next) {
        if (from[next] < 0 && edge(open[i], next) > 0) {
          from[next] = open[i];
          open.push_back(next);
        }
      }
    }
    return from;
  };
  for (int flow = 0;;) {
    const std::vector<int> from = reach();
    if (from[sink] < 0) break;
    int most = kUnlimited;
    for (int node = sink; node != source; node = from[node]) most = std::min(most, edge(from[node], node));
    for (int node = sink; node != source; node = from[node]) {
      edge(from[node], node) -= most;
      edge(node, from[node]) += most;
    }
    if ((flow += most) >= kUnlimited) return {};
  }
  const std::vector<int> from = reach();
  std::vector<Cell> cut;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const Cell cell{row, col};
      if (seen.field[row][col] != CellType::Block && from[in(cell)] >= 0 && from[in(cell) + 1] < 0) cut.push_back(cell);
    }
  }
  return cut;
}

/// The walls that part the most lions for the fewest walls, as a child who plans the pens builds: the smallest cut
/// between two lions that share a pen, of all such pairs the one that parts the most pairs for each wall. Empty where
/// none can be built now.
std::vector<Cell> BestCut(const Sighting& seen) {
  const int sharing = SharedPairs(seen.field, seen.lions);
  std::vector<Cell> best;
  float bestGain = 0;
  for (size_t i = 0; i < seen.lions.size(); ++i) {
    for (size_t j = i + 1; j < seen.lions.size(); ++j) {
      if (SharedPairs(seen.field, {seen.lions[i], seen.lions[j]}) == 0) continue;
      const std::vector<Cell> cut = Cut(seen, seen.lions[i], seen.lions[j]);
      if (cut.empty()) continue;
      const float gain =
          static_cast<float>(sharing - SharedPairs(seen.field, seen.lions, cut)) / static_cast<float>(cut.size());
      if (gain > bestGain) std::tie(bestGain, best) = std::pair{gain, cut};
    }
  }
  return best;
}

/// The wall nearest two lions that share a pen and stand too close to be parted by a line: the one to knock down so
/// that they can wander out of each other's way.
std::optional<Cell> WallToKnockDown(const Sighting& seen, Cell a, Cell b) {
  const std::vector<Cell> region = Region(seen.field, a);
  std::optional<Cell> nearest;
  int best = 1 << 20;
  for (const Cell cell : region) {
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
      const Cell wall{cell.row + step.row, cell.col + step.col};
      if (!Inside(wall) || seen.field[wall.row][wall.col] != CellType::Block) continue;
      const int away = std::abs(2 * wall.row - a.row - b.row) + std::abs(2 * wall.col - a.col - b.col);
      if (away < best) std::tie(best, nearest) = std::pair{away, wall};
    }
  }
  return nearest;
}

/// How many are left on a limited tile, as its corner shows.
int Stock(const char* tile) {
  const std::string shown = Find(tile)->parent()->FindChild("Amount")->Get<Label>()->plainText();
  return shown.empty() ? 0 : std::stoi(shown);
}

bool Together(const Sighting& seen, Cell a, Cell b) {
  const std::vector<Cell> region = Region(seen.field, a);
  return std::find(region.begin(), region.end(), b) != region.end();
}

/// Where to put meat or a speaker so that two lions too close for a wall between them part: the cell from which the
/// lions, running to the meat or from the speaker as they do, soonest stand apart or with room for a wall between them.
std::optional<Cell> LureToPart(const Sighting& seen, Cell a, Cell b, CellType lure) {
  constexpr int kSteps = 4;
  std::optional<Cell> best;
  int soonest = kSteps + 1;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const Cell at{row, col};
      if (seen.field[row][col] != CellType::Empty || Taken(seen, at)) continue;
      Sighting after = seen;
      after.field[row][col] = lure;
      Cell first = a, second = b;
      for (int step = 1; step < soonest; ++step) {
        bool moved = false;
        for (Cell& lion : after.lions) {
          const std::optional<Cell> to =
              lure == CellType::Meat ? StepTowardsMeat(after.field, lion) : StepFromSpeaker(after.field, lion);
          if (!to || *to == lion) continue;
          const CellType there = after.field[to->row][to->col];
          if (there != CellType::Empty && there != CellType::Meat) continue;
          after.field[lion.row][lion.col] = CellType::Empty;
          after.field[to->row][to->col] = CellType::Lion;
          if (lion == first)
            first = *to;
          else if (lion == second)
            second = *to;
          lion = *to;
          moved = true;
        }
        if (!moved) break;
        after.taken = after.lions;
        if (!Together(after, first, second) || !BestCut(after).empty()) {
          std::tie(soonest, best) = std::pair{step, at};
          break;
        }
      }
    }
  }
  return best;
}

/// Parts two lions too close for a wall between them as a child would: with a speaker that one of them runs from, or
/// meat that one runs to, while there are any and none is already at work. Whether one was put down.
bool PartWithALure(Pilot& pilot, const Sighting& seen, Cell a, Cell b) {
  for (const auto& row : seen.field) {
    if (std::any_of(row.begin(), row.end(),
                    [](CellType type) { return type == CellType::Meat || type == CellType::Speaker; }))
      return false;
  }
  for (const auto& [tile, lure] :
       {std::pair{"SpeakerTile", CellType::Speaker}, std::pair{"MeatTile", CellType::Meat}}) {
    if (Stock(tile) == 0) continue;
    if (const std::optional<Cell> cell = LureToPart(seen, a, b, lure)) {
      pilot.Drag(pilot.Where(Find(tile)), pilot.Where(CellObject(*cell)), 0.3f);
      pilot.Wait(0.3f);
      return true;
    }
  }
  return false;
}

/// Builds walls until every lion has a pen of its own, reading the yard again after each one: the fewest walls that
/// part two lions, built while they still part them and no lion steps onto one, then the next.
void PenTheLions(Pilot& pilot) {
  // A wall knocked down for room stays down a while, so that the lions use the room rather than see it walled again
  // at once.
  constexpr float kRoomSeconds = 3, kWatch = 0.1f;
  std::optional<Cell> knocked;
  std::vector<Cell> plan;
  float stuckFor = 0, roomFor = 0;
  while (!pilot.GameOver() && !Asking()) {
    Sighting seen = Look(pilot);
    if (knocked && roomFor > 0) seen.taken.push_back(*knocked);
    std::erase_if(plan, [&](Cell cell) { return seen.field[cell.row][cell.col] == CellType::Block; });
    // A lion or a lure on the walls still to build, or walls that would no longer part anyone: plan again.
    if (!std::all_of(plan.begin(), plan.end(), [&](Cell cell) { return Wallable(seen, cell); }) ||
        SharedPairs(seen.field, seen.lions, plan) >= SharedPairs(seen.field, seen.lions))
      plan.clear();
    if (plan.empty()) plan = BestCut(seen);
    if (!plan.empty()) {
      DropTool(pilot, "BuildTile", plan.front());
      stuckFor = 0;
      roomFor -= kWallSeconds;
      continue;
    }
    std::optional<std::pair<Cell, Cell>> shared;
    for (size_t i = 0; i < seen.lions.size() && !shared; ++i) {
      for (size_t j = i + 1; j < seen.lions.size() && !shared; ++j) {
        if (Together(seen, seen.lions[i], seen.lions[j])) shared = {seen.lions[i], seen.lions[j]};
      }
    }
    if (!shared) {
      // Each lion is alone: the pens are being coloured.
      pilot.Wait(0.5f);
      continue;
    }
    // Two lions too close for a wall between them: part them with a speaker or meat; else watch for the moment that
    // they wander apart (quick lions are soon side by side again), and after a while, when walls hem them in
    // together, knock down the wall nearest them for room.
    if (PartWithALure(pilot, seen, shared->first, shared->second)) continue;
    pilot.Wait(kWatch);
    stuckFor += kWatch;
    roomFor -= kWatch;
    if (stuckFor > 4) {
      knocked = WallToKnockDown(seen, shared->first, shared->second);
      roomFor = kRoomSeconds;
      if (knocked) DropTool(pilot, "RemoveTile", *knocked);
      stuckFor = 0;
    }
  }
}

/// Counts the squares of the pen of the colour that the question names, as the yard shows them.
int CountPen(const std::string& question) {
  const std::map<std::string, Colour> colours{
      {"red", Hex(0xEE3D37)}, {"blue", Hex(0x2D8DBF)}, {"green", Hex(0x00B53E)}, {"purple", Hex(0x673C8C)}};
  std::optional<Colour> wanted;
  for (const auto& [word, colour] : colours) {
    if (question.find(word) != std::string::npos) wanted = colour;
  }
  if (!wanted) {
    ADD_FAILURE() << "a question that names no pen: " << question;
    return 0;
  }
  int squares = 0;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      const Ref<Object> floor = CellObject({row, col})->FindChild("Floor");
      if (!floor || !floor->active()) continue;
      const Colour shown = floor->Get<Panel>()->colour;
      squares += std::abs(shown.r - wanted->r) + std::abs(shown.g - wanted->g) + std::abs(shown.b - wanted->b) < 0.02f;
    }
  }
  return squares;
}

void TypeOnKeypad(Pilot& pilot, const std::string& number) {
  for (const char digit : number) {
    if (pilot.GameOver()) return;
    pilot.Tap(Find("Keypad")->FindChild(std::string(1, digit)));
  }
  if (!pilot.GameOver()) pilot.Tap(Find("Keypad")->FindChild("Submit"));
  pilot.Wait(0.3f);
}

/// The box whose area is `area`, as its words say or, in the listening stage, as it says aloud.
std::string BoxWithArea(Pilot& pilot, int area) {
  const std::string squares = area == 1 ? " square" : " squares";
  for (int i = 1; i <= 3; ++i) {
    const std::string box = fmt::format("Box{}", i);
    if (pilot.CanTap(fmt::format("Listen{}", i))) {
      pilot.Tap(fmt::format("Listen{}", i));
      pilot.Wait(0.3f);
      if (story::WordHeard() == "The area is " + NumberInWords(0, area, NumberForm::Lower) + squares + ".") return box;
    } else if (pilot.Read(box) == NumberInWords(0, area, NumberForm::Lower) + squares) {
      return box;
    }
  }
  ADD_FAILURE() << "no box has an area of " << area;
  return "Box1";
}

void AnswerThePens(Pilot& pilot) {
  while (!pilot.GameOver() && Asking()) {
    const std::string question = pilot.Read("Question");
    const int area = CountPen(question);
    pilot.Wait(kThinkingSeconds);
    if (pilot.CanTap("Box1")) {
      // With no sound the listening stage's boxes write their areas, and no notice says it can't be played.
      if (!CanBeHeard()) EXPECT_NE(pilot.Read("Box1"), "?");
      EXPECT_FALSE(pilot.Sees(kNothingHeard));
      pilot.Tap(BoxWithArea(pilot, area));
      pilot.Wait(1.3f);
    } else {
      TypeOnKeypad(pilot, std::to_string(area));
    }
  }
  pilot.Wait(1);
}

TEST(VivorIru, PenningEveryLionAndGivingEachPensAreaEarnsThreeGemsAndTheTrophyInEveryStage) {
  for (const auto& [scene, level] :
       {std::pair{kScene, "Lvl_c05"}, std::pair{kWordsScene, "Lvl_c05_2"}, std::pair{kListeningScene, "Lvl_c05_3"}}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene, {.pupil = school::kNewPupil.username});
    pilot.Tap("Play");
    int rounds = 0;
    while (!pilot.GameOver()) {
      PenTheLions(pilot);
      AnswerThePens(pilot);
      ++rounds;
    }
    EXPECT_GE(pilot.Score(), 800) << rounds << " rounds";
    EXPECT_TRUE(pilot.Sees("You Win!"));
    EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(std::string("T") + level));
  }
}

constexpr char kVillaScene[] = "Levels/Zudezodez/VivorIru/Stage4";

bool Built(const std::string& grid, Cell square) {
  const Ref<Object> room = Find(fmt::format("{} {} {}", grid, square.row, square.col))->FindChild("Room");
  return room && room->active();
}

int CountVilla() {
  int rooms = 0;
  for (int row = 0; row < kVillaSide; ++row) {
    for (int col = 0; col < kVillaSide; ++col) rooms += Built("Villa", {row, col});
  }
  return rooms;
}

/// The squares that a lion stands on or is stepping to or from.
std::vector<Cell> LionSquares(Pilot& pilot) {
  const Vec2 first = pilot.Where(Find("Plan 0 0")), next = pilot.Where(Find("Plan 0 1"));
  const float pitch = next.x - first.x;
  std::vector<Cell> taken;
  for (int i = 1; Find(fmt::format("PlanLion{}", i)); ++i) {
    const Vec2 at = pilot.Where(Find(fmt::format("PlanLion{}", i)));
    const float col = (at.x - first.x) / pitch, row = (first.y - at.y) / pitch;
    for (const float r : {std::floor(row), std::ceil(row)}) {
      for (const float c : {std::floor(col), std::ceil(col)})
        taken.push_back({static_cast<int>(r), static_cast<int>(c)});
    }
  }
  return taken;
}

/// The next square of a plan joined side by side, clear of the lions; the first one where most room is around it.
std::optional<Cell> NextPlanSquare(Pilot& pilot) {
  const std::vector<Cell> lions = LionSquares(pilot);
  const auto free = [&](Cell square) {
    return InsideVilla(square) && !Built("Plan", square) &&
           std::find(lions.begin(), lions.end(), square) == lions.end();
  };
  std::optional<Cell> best;
  int bestRoom = -1;
  bool started = false;
  for (int row = 0; row < kVillaSide; ++row) {
    for (int col = 0; col < kVillaSide; ++col) started = started || Built("Plan", {row, col});
  }
  for (int row = 0; row < kVillaSide; ++row) {
    for (int col = 0; col < kVillaSide; ++col) {
      const Cell square{row, col};
      if (!free(square)) continue;
      int room = 0;
      bool joined = false;
      for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
        const Cell next{row + step.row, col + step.col};
        room += free(next);
        joined = joined || (InsideVilla(next) && Built("Plan", next));
      }
      if ((started && !joined) || room <= bestRoom) continue;
      best = square;
      bestRoom = room;
    }
  }
  return best;
}

int NumberIn(const std::string& text) {
  const size_t digits = text.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stoi(text.substr(digits));
}

void BuildThePlan(Pilot& pilot) {
  const int wanted = NumberIn(pilot.Read("Question"));
  pilot.Wait(kThinkingSeconds);
  for (int tries = 0; tries < 3 && !pilot.GameOver() && Find("Plan 0 0"); ++tries) {
    int made = 0;
    while (made < wanted && !pilot.GameOver()) {
      const std::optional<Cell> square = NextPlanSquare(pilot);
      if (!square) break;
      pilot.Drag(pilot.Where(Find("BuildTile")), pilot.Where(Find(fmt::format("Plan {} {}", square->row, square->col))),
                 0.3f);
      pilot.Wait(0.4f);
      made += Built("Plan", *square);
    }
    if (pilot.GameOver()) return;
    pilot.Tap("Check");
    pilot.Wait(0.5f);
    if (!Find("Plan 0 0")) return;
    // Hemmed in by the lions: start again elsewhere.
    pilot.Tap("ClearPlan");
  }
}

TEST(VivorIru, CountingEachVillaAndBuildingEachPlanEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kVillaScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  int villas = 0;
  while (!pilot.GameOver()) {
    // More lions roam the plan as the score grows, and a plan hemmed in by them is begun again, for as long as it
    // takes.
    if (Find("Plan 0 0")) {
      BuildThePlan(pilot);
      continue;
    }
    pilot.Wait(kThinkingSeconds);
    if (pilot.GameOver()) break;
    TypeOnKeypad(pilot, std::to_string(CountVilla()));
    villas += static_cast<bool>(Find("Plan 0 0"));
  }
  EXPECT_GE(pilot.Score(), 800) << villas << " villas";
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c05_4"));
}

TEST(VivorIru, AWrongVillaAreaOrAPlanOnALionCostsAndChangesNothing) {
  Pilot pilot(kVillaScene);
  pilot.Tap("Play");
  const int rooms = CountVilla();
  TypeOnKeypad(pilot, std::to_string(rooms + 1));
  EXPECT_EQ(pilot.Score(), -15);
  EXPECT_EQ(CountVilla(), rooms);
  TypeOnKeypad(pilot, std::to_string(rooms));
  ASSERT_TRUE(Find("Plan 0 0"));
  const std::vector<Cell> lions = LionSquares(pilot);
  const Cell lion = lions.front();
  pilot.Drag(pilot.Where(Find("BuildTile")), pilot.Where(Find(fmt::format("Plan {} {}", lion.row, lion.col))), 0.1f);
  EXPECT_EQ(pilot.Score(), 10 - 5);
  EXPECT_FALSE(Built("Plan", lion));
  pilot.Tap("Check");
  EXPECT_EQ(pilot.Score(), 10 - 5 - 10);
  EXPECT_TRUE(Find("Plan 0 0"));
}

}  // namespace
}  // namespace vorby::zudezodez::vivor_iru

namespace vorby::zudezodez::vivor_iru {
namespace {

Field FieldWith(std::initializer_list<std::pair<Cell, CellType>> cells) {
  Field field = EmptyField();
  for (const auto& [cell, type] : cells) field[cell.row][cell.col] = type;
  return field;
}

TEST(VivorIruPens, RoundsBringThreeTwoThreeThenFourLionsNoTwoInALine) {
  EXPECT_EQ(std::vector<int>({LionsInRound(1), LionsInRound(2), LionsInRound(3), LionsInRound(4), LionsInRound(9)}),
            std::vector<int>({3, 2, 3, 4, 4}));
  RandomSource random(5);
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<Cell> cells = LionCells(4, random);
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
      for (size_t j = i + 1; j < cells.size(); ++j) {
        EXPECT_NE(cells[i].row, cells[j].row);
        EXPECT_NE(cells[i].col, cells[j].col);
      }
    }
  }
}

TEST(VivorIruPens, AWallIsDrawnByItsNeighbours) {
  const CellType wall = CellType::Block;
  struct Case {
    Field field;
    Cell cell;
    WallShape shape;
  };
  const Case cases[] = {
      {FieldWith({{{3, 3}, wall}}), {3, 3}, WallShape::Horizontal},
      {FieldWith({{{2, 3}, wall}, {{3, 3}, wall}, {{4, 3}, wall}}), {3, 3}, WallShape::Vertical},
      {FieldWith({{{3, 3}, wall}, {{3, 4}, wall}, {{4, 3}, wall}}), {3, 3}, WallShape::TopLeftCorner},
      {FieldWith({{{3, 3}, wall}, {{3, 2}, wall}, {{2, 3}, wall}}), {3, 3}, WallShape::BottomRightCorner},
      // The field's edge is no wall.
      {FieldWith({{{0, 6}, wall}, {{1, 6}, wall}}), {0, 6}, WallShape::Vertical},
  };
  for (const Case& c : cases) EXPECT_EQ(WallShapeAt(c.field, c.cell), c.shape) << c.cell.row << "," << c.cell.col;
}

TEST(VivorIruPens, APenIsEveryCellThatItsLionCanReachItsOwnIncluded) {
  const CellType wall = CellType::Block, lion = CellType::Lion;
  Field field = FieldWith({{{0, 0}, lion}, {{0, 2}, wall}, {{1, 1}, wall}, {{2, 0}, wall}, {{5, 5}, lion}});
  EXPECT_EQ(Region(field, {0, 0}).size(), 3u);
  EXPECT_TRUE(Alone(field, {0, 0}));
  EXPECT_TRUE(Alone(field, {5, 5}));
  // Meat and speakers close no pen; taking a wall away lets the lions meet.
  field[0][1] = CellType::Meat;
  EXPECT_EQ(Region(field, {0, 0}).size(), 3u);
  field[1][1] = CellType::Empty;
  EXPECT_FALSE(Alone(field, {0, 0}));
}

TEST(VivorIruPens, LionsStepTowardsMeatAndAwayFromSpeakers) {
  // Meat three below and two to the left: the search to the side wins.
  EXPECT_EQ(StepTowardsMeat(FieldWith({{{6, 4}, CellType::Meat}, {{3, 2}, CellType::Meat}}), {3, 4}), (Cell{3, 3}));
  EXPECT_EQ(StepTowardsMeat(FieldWith({{{1, 1}, CellType::Meat}}), {5, 5}), std::nullopt);
  EXPECT_EQ(StepFromSpeaker(FieldWith({{{3, 1}, CellType::Speaker}}), {3, 3}), (Cell{3, 4}));
  // Against the top edge with a speaker below, it has nowhere to go.
  EXPECT_EQ(StepFromSpeaker(FieldWith({{{2, 3}, CellType::Speaker}}), {0, 3}), (Cell{0, 3}));
  EXPECT_EQ(StepFromSpeaker(FieldWith({{{6, 3}, CellType::Speaker}}), {0, 3}), std::nullopt);
}

TEST(VivorIruPens, AnswerBoxesHoldTheAreaOnceAndWrongOnesNearItAndAboveNought) {
  RandomSource random(11);
  for (int draw = 0; draw < 300; ++draw) {
    const int area = 1 + draw % 12;
    const std::vector<int> boxes = BoxAreas(area, 3, random);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), area), 1);
    for (const int box : boxes) {
      EXPECT_GE(box, 1);
      EXPECT_LE(std::abs(box - area), 14);
      EXPECT_EQ(std::count(boxes.begin(), boxes.end(), box), 1);
    }
  }
}

TEST(VivorIruPens, AVillaIsJoinedSideBySideAroundItsMiddleSquare) {
  RandomSource random(3);
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<Cell> villa = Villa(4, 14, random);
    EXPECT_GE(villa.size(), 4u);
    EXPECT_LE(villa.size(), 13u);
    EXPECT_NE(std::find(villa.begin(), villa.end(), Cell{3, 3}), villa.end());
    EXPECT_EQ(PlanArea(villa, {3, 3}), std::ssize(villa));
    EXPECT_NE(AreaToMake(static_cast<int>(villa.size()), 11, random), std::ssize(villa));
  }
  // Five joined and one apart make five; a first square alone makes one.
  EXPECT_EQ(PlanArea({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {5, 5}}, {0, 0}), 5);
  EXPECT_EQ(PlanArea({{4, 4}}, {4, 4}), 1);
}

TEST(VivorIruPens, MoreLionsRoamThePlanAsTheScoreGrows) {
  const std::pair<int, int> cases[] = {{0, 3}, {99, 3}, {-99, 3}, {250, 4}, {-150, 1}, {700, 9}};
  for (const auto& [score, lions] : cases) EXPECT_EQ(LionsForScore(score, false), lions) << score;
  EXPECT_EQ(LionsForScore(700, true), 3);
}

TEST(VivorIru, AWrongAreaCostsFivePointsAndTheSamePenIsAskedAgain) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  PenTheLions(pilot);
  const int score = pilot.Score();
  const std::string question = pilot.Read("Question");
  const int area = CountPen(question);
  TypeOnKeypad(pilot, std::to_string(area + 1));
  EXPECT_EQ(pilot.Score(), score - 5);
  EXPECT_EQ(pilot.Read("Question"), question);
  TypeOnKeypad(pilot, std::to_string(area));
  EXPECT_EQ(pilot.Score(), score - 5 + 30 + area / 4);
  EXPECT_NE(pilot.Read("Question"), question);
}

TEST(VivorIru, TheWordBesideTheTypedAreaFollowsTheNumber) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  PenTheLions(pilot);
  EXPECT_EQ(pilot.Read("Unit"), "squares");
  const auto type = [&](char digit) { pilot.Tap(Find("Keypad")->FindChild(std::string(1, digit))); };
  type('1');
  EXPECT_EQ(pilot.Read("Unit"), "square");
  type('2');
  EXPECT_EQ(pilot.Read("Unit"), "squares");
  // Russian has a form for 2 to 4 and another for 5 to 20; 21 takes the singular again.
  TextReader::ChangeLanguage(kRussian);
  for (const auto& [typed, word] : std::vector<std::pair<std::string, std::string>>{
           {"", "квадраты"}, {"2", "квадрата"}, {"25", "квадратов"}, {"21", "квадрат"}}) {
    while (!pilot.Read("Answer").empty()) pilot.Tap(Find("Keypad")->FindChild("Delete"));
    for (const char digit : typed) type(digit);
    EXPECT_EQ(pilot.Read("Unit"), word) << typed;
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// The cell of a lion, by where it stands.
Cell CellOf(Pilot& pilot, Ref<Object> lion) {
  const Vec2 topLeft = TopLeft(pilot), at = pilot.Where(lion);
  const float pitch = Pitch(pilot);
  return {static_cast<int>(std::floor((topLeft.y - at.y) / pitch)),
          static_cast<int>(std::floor((at.x - topLeft.x) / pitch))};
}

/// A cell beside the first lion, empty, with no other lion close to it along a row or a column, from which that lion
/// would see the meat and could reach it first.
std::optional<Cell> BesideTheFirstLion(Pilot& pilot) {
  constexpr int kClose = 2;
  const Sighting seen = Look(pilot);
  const Cell lion = seen.lions.front();
  for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
    const Cell cell{lion.row + step.row, lion.col + step.col};
    if (!Inside(cell) || seen.field[cell.row][cell.col] != CellType::Empty || Taken(seen, cell)) continue;
    if (std::none_of(seen.lions.begin() + 1, seen.lions.end(), [&](Cell other) {
          return (other.row == cell.row && std::abs(other.col - cell.col) <= kClose) ||
                 (other.col == cell.col && std::abs(other.row - cell.row) <= kClose);
        }))
      return cell;
  }
  return std::nullopt;
}

TEST(VivorIru, MeatThatALionHasEatenNoLongerEmptiesItsCellUnderIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Object> lion = Find("Lion1");
  const auto on = [&](Cell cell) { return Distance(pilot.Where(lion), pilot.Where(CellObject(cell))) < 0.01f; };
  // Meat goes beside the lion while it stands still, until it goes for it: a lion that steps aside as the meat lands
  // no longer sees it along its row or column, and another may get there first.
  std::optional<Cell> meat;
  for (int tries = 0; tries < 10 && !meat; ++tries) {
    pilot.WaitUntil([&] { return on(CellOf(pilot, lion)); }, 10);
    const std::optional<Cell> beside = BesideTheFirstLion(pilot);
    if (!beside) {
      pilot.Wait(0.5f);
      continue;
    }
    DropTool(pilot, "MeatTile", *beside);
    // Until it has reached the meat and eaten it.
    for (float waited = 0; waited < 5 && !meat; waited += 0.05f) {
      if (on(*beside)) meat = beside;
      pilot.Wait(0.05f);
    }
  }
  ASSERT_TRUE(meat) << "the lion never went for the meat";
  pilot.Wait(0.1f);
  // Keeps it there, fed, past the meat's fifteen seconds.
  lion->Get<Lion>()->lionspeed = 0;
  pilot.Wait(16);
  ASSERT_EQ(CellOf(pilot, lion), *meat);
  DropTool(pilot, "BuildTile", *meat);
  EXPECT_FALSE(ShowsWall(*meat)) << "a wall was built on the lion";
}

}  // namespace
}  // namespace vorby::zudezodez::vivor_iru

namespace vorby::zudezodez::vivor_iru {
namespace {

TEST(VivorIru, TheVillaQuestionReadsAsASentenceInEveryLanguage) {
  const TextReader table("Zudezodez/Lions");
  // French sets its colon apart; no other language does. Turkish keeps the colon in a row of its own, and Russian
  // and Arabic hold a dash where they need no word.
  for (const auto& [language, shown] :
       std::vector<std::pair<int, std::string>>{{kEnglish, "The area of this Roman villa is:"},
                                                {kRiverPlate, "El área de esta villa romana es:"},
                                                {kTurkish, "Bu Roma villasının alanı şudur:"},
                                                {kArabic, "مساحة هذه الفيلا الرومانية هي:"},
                                                {kFrench, "L'aire de cette villa romaine est\u00A0:"},
                                                {kRussian, "Площадь этой римской виллы равна:"},
                                                {kVietnamese, "Diện tích của căn biệt thự của người La Mã là:"},
                                                {kPortugueseBrazil, "A área desta vila romana é:"}}) {
    TextReader::ChangeLanguage(language);
    std::vector<std::string> words;
    for (int row = 234; row < 240; ++row) words.push_back(table.GetText(0, row));
    EXPECT_EQ(VillaCaption(words), shown) << language;
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_EQ(VillaCaption({"a", "", "-", "b", ":", "?"}), "a b:?");
}

}  // namespace
}  // namespace vorby::zudezodez::vivor_iru
