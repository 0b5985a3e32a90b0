/*
 * Runs the villa stage as a loop between two halves. MapGenerator_Lions draws a villa and checks
 * the typed area; a right answer shows the plan, where Part2_Lions asks for another area and takes
 * dropped blocks while LionManager moves lions about. A right plan leads back to a new villa. The
 * plan and the lions share the flags on each Square_Lions, which keep blocks and lions off each
 * other's squares.
 */
#include "story/zudezodez/vivor_iru/villa.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"
#include "story/zudezodez/vivor_iru/controller.h"

namespace vorby::zudezodez::vivor_iru {
namespace {

/// How long a lion takes over a step, and the longest extra wait before its first.
constexpr float kStepSeconds = 0.35f;
constexpr int kLongestFirstWait = 3;
constexpr int kStepTries = 6;
/// A lion's wait grows shorter by this much a point of score.
constexpr float kQuickerEachPoint = 0.0005f;
// Kept above kStepSeconds, so that a lion's slide is over before its next step. From a default of
// 2 seconds, 400 points give 1.8, and the floor is reached at 3200.
constexpr float kShortestWait = 0.4f;

void Show(Ref<PartManager_Lions> parts, bool villa) {
  parts->part1->SetActive(villa);
  parts->part2->SetActive(!villa);
}

}  // namespace

// Overwrites both flags at once, so a caller must pass the lion's state too. The lion's figure is
// not touched.
void Square_Lions::Setup(bool block, Colour colour, bool lion) {
  containsBlock = block;
  containsLion = lion;
  face->colour = colour;
  face->object()->SetActive(block);
}

// The villa.

void MapGenerator_Lions::Start() { GenerateMap(); }

// Starts a round: wipes the grid, draws a new villa, and opens the keypad that the last right
// answer closed.
void MapGenerator_Lions::GenerateMap() {
  for (const auto& row : rows) {
    for (const Ref<Square_Lions>& square : row) square->Setup(false, kWhite, false);
  }
  const std::vector<Cell> villa = Villa(minArea, maxArea, Random());
  for (const Cell room : villa) rows[room.row][room.col]->Setup(true, Decor().Pick(buildingBlocks), false);
  area = static_cast<int>(villa.size());
  display->text.clear();
  keypad->accepting = true;
}

void MapGenerator_Lions::AnswerArea() {
  // An empty display must stop here, since std::stoi throws when it finds no number.
  if (display->text.empty() || !Playing()) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  const bool right = std::stoi(display->text) == area;
  display->text.clear();
  ShowSquares(unit, display);
  game->GiveFeedback(rows[3][3]->position(), right);
  game->NewChallenge(right);
  // After a wrong answer the same villa stays up with an empty display, so the pupil can count
  // again.
  if (!right) return game->IncreaseScore(kWrongPoints);
  game->IncreaseScore(kRightPoints);
  if (vorby) vorby->Play(kit::Move::Cheer);
  keypad->accepting = false;
  // The plan is made active before its Setup, which starts the lions' routines.
  Show(parts, false);
  part2->Setup(area);
}

// The plan.

void Part2_Lions::Setup(int villaArea) {
  areaToMake = AreaToMake(villaArea, maxAreaToMake, Random());
  questionText->text = fmt::format("{} {} {}", questionWords, areaToMake, Lower(CountedNoun(areaToMake, kSquareForms)));
  lionManager->Setup();
}

// Clears blocks and lion flags alike but leaves the lions' figures, which LionManager::Setup
// destroys.
void Part2_Lions::RemoveLions() {
  for (const auto& row : rows) {
    for (const Ref<Square_Lions>& square : row) square->Setup(false, planColour, false);
  }
  placed_.clear();
  allgone = true;
  areaMade = 0;
}

void Part2_Lions::ClearPlan() {
  if (!Playing()) return;
  // Just the built squares are reset, so the flags under the lions stay. No lion's flag is lost,
  // as blocks and lions cannot share a square.
  for (const Cell square : placed_) rows[square.row][square.col]->Setup(false, planColour, false);
  placed_.clear();
  allgone = true;
  areaMade = 0;
  PlayEffect("whoosh", 0.5f);
}

void Part2_Lions::Drop(Vec3 point) {
  if (!Playing()) return;
  // The floor matters left of and above the grid: half a square outside is -0.5, which a bare cast
  // would turn into 0, a real square, while floor gives -1 and InsideVilla refuses it.
  const Cell square{static_cast<int>(std::floor((topLeft.y - point.y) / squareSize)),
                    static_cast<int>(std::floor((point.x - topLeft.x) / squareSize))};
  if (InsideVilla(square)) CheckSquare(square);
}

// Expects a square inside the grid, as Drop ensures. A square already built on is ignored at no
// cost; one with a lion costs a score change and stays free.
void Part2_Lions::CheckSquare(Cell at) {
  const Ref<Square_Lions> square = rows[at.row][at.col];
  if (square->containsBlock) return;
  if (square->containsLion) {
    // The lion will not be built over.
    const Ref<GenericSettings> game = GenericSettings::Current();
    game->IncreaseScore(kOnALionPoints);
    game->GiveFeedback(square->position(), false);
    PlayEffect("roar", 0.4f);
    return;
  }
  square->Setup(true, planColour, false);
  placed_.push_back(at);
  if (allgone) {
    first_ = at;
    allgone = false;
  }
  CheckSurrounding();
  PlayEffect("build", 0.5f);
}

void Part2_Lions::CheckSurrounding() {
  // The area is worked out afresh from the whole list, starting from the first block laid. With no
  // blocks, first_ may be out of date, so it is not read.
  areaMade = placed_.empty() ? 0 : PlanArea(placed_, first_);
  allgone = placed_.empty();
}

void Part2_Lions::AnswerArea() {
  if (!Playing()) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  const bool right = areaMade == areaToMake;
  game->GiveFeedback(rows[2][2]->position(), right);
  game->NewChallenge(right);
  if (!right) return game->IncreaseScore(kWrongPoints);
  game->IncreaseScore(kRightPoints);
  if (vorby) vorby->Play(kit::Move::Cheer);
  kit::Confetti(rows[2][3]->position());
  RemoveLions();
  Show(parts, true);
  villa->GenerateMap();
}

// The lions.

void LionManager::Setup() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  const int score = game ? game->scoreCount : 0;
  const int count = std::max(1, LionsForScore(score, firstTime));
  firstTime = false;
  lionSpeed = std::max(kShortestWait, lionSpeedDefault - kQuickerEachPoint * static_cast<float>(score));
  p2->RemoveLions();
  StopAllRoutines();
  for (const Ref<Object>& figure : figures_) DestroyNow(figure);
  figures_.clear();
  lions.clear();
  for (int i = 0; i < count; ++i) {
    // Two lions may draw the same square; LionAI allows for that when one of them leaves.
    const Cell at{Random().Range(0, kVillaSide), Random().Range(0, kVillaSide)};
    lions.push_back(at);
    p2->rows[at.row][at.col]->containsLion = true;
    const Ref<Object> figure = Instantiate(lionTemplate, lionParent);
    figure->SetActive(true);
    figure->SetName(fmt::format("PlanLion{}", i + 1));
    figure->SetPosition(p2->rows[at.row][at.col]->position() + Vec3{0, 0, -0.3f});
    figures_.push_back(figure);
  }
  // The routines start after every lion is placed, since each looks at the whole list.
  for (int i = 0; i < count; ++i) StartRoutine(LionAI(i));
}

// One lion's endless walk. Each turn makes up to six random tries at a neighbouring square, and if
// all are blocked the lion waits for its next turn.
Routine LionManager::LionAI(int i) {
  co_await Seconds(lionSpeed + static_cast<float>(Random().Between(0, kLongestFirstWait)));
  while (true) {
    for (int t = 0; t < kStepTries; ++t) {
      const bool alongColumn = Random().Chance();
      const int sign = Random().Chance() ? 1 : -1;
      const Cell from = lions[i];
      const Cell to = alongColumn ? Cell{from.row + sign, from.col} : Cell{from.row, from.col + sign};
      if (!InsideVilla(to)) continue;
      const Ref<Square_Lions> next = p2->rows[to.row][to.col];
      if (next->containsBlock || next->containsLion) continue;
      // Another lion may share the square that it leaves.
      lions[i] = to;
      // The lion's own entry has already moved on, so the count covers just the others still
      // standing there.
      p2->rows[from.row][from.col]->containsLion = std::count(lions.begin(), lions.end(), from) > 0;
      next->containsLion = true;
      StartRoutine(MoveTo(figures_[i], next->position() + Vec3{0, 0, -0.3f}, kStepSeconds));
      // A step along a column keeps the way the lion was facing.
      if (to.col != from.col) {
        if (const Ref<Sprite> look = figures_[i]->GetInChildren<Sprite>()) look->flipX = to.col < from.col;
      }
      break;
    }
    // Between one and two times the wait, so at 2 seconds a lion steps every 2 to 4 and the lions
    // drift out of time.
    co_await Seconds(lionSpeed + Random().Real(0, lionSpeed));
  }
}

std::string VillaCaption(const std::vector<std::string>& words) {
  std::string caption;
  for (const std::string& word : words) {
    if (word.empty() || word == "-") continue;
    // Bytes from 0x80 up belong to accented letters in UTF-8 and count as part of a word. So
    // "How", "many", "-", "rooms", "?" becomes "How many rooms?", with no space before the mark.
    const bool punctuation =
        std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c) || c >= 0x80; });
    if (!caption.empty() && !punctuation) caption += ' ';
    caption += word;
  }
  return caption;
}

}  // namespace vorby::zudezodez::vivor_iru
