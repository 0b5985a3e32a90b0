/*
 * Runs the robot's walk, its bombs and its pickups on two grids kept in step: `map_` says what
 * each cell holds and `mapGO_` has the object standing there, both indexed row first. Each frame
 * the camera follows, acid bites, and a held press or arrow key starts a step, whose routine ends
 * in `Arrive`, where boosts and gems are taken. `Fire` marks the robot's cell as a bomb and starts
 * `Explode`, which after the fuse passes the blast's cells to `DamageTile`. Whoever changes a cell
 * must update both grids, since walking and blasts read the codes while sums and answers live on
 * the objects.
 */
#include "story/vodovadi/explosive_exercise/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::explosive_exercise {
namespace {

/// Steps a second at each speed, the first without an upgrade.
constexpr float kStepsPerSecond[] = {2, 2.75f, 3.5f};
// Both levels start at 1, so `kMostDrops` boosts of a kind, 2, lift either one exactly to its top
// of 3.
constexpr int kMostSpeed = 3, kMostRadius = 3;
/// Of each kind of upgrade, no more than this many drop.
constexpr int kMostDrops = 2;
// With `kAcidDamage` at 5, a bite each 0.25 s costs about 20 health a second, which is what one
// gem gives back.
constexpr float kAcidSeconds = 0.25f, kBlastSeconds = 1;
/// A press nearer the robot than this does not move it.
constexpr float kDeadZone = 2;
constexpr float kCameraRate = 5;
/// Half a block's card, whose sum is seen only when all of it is.
constexpr Vec2 kCardReach{1.7f, 0.75f};
/// How far the window's rim lies over its edge, short of the cards in the outer cells.
constexpr float kRimOver = 0.05f;
/// Behind all that lies on the floor.
constexpr float kSurfaceDepth = 5;

/// "×2" beside an upgrade's picture; neither shows at 0.
void ShowCount(Ref<Label> label, int count) {
  label->text = "×" + std::to_string(count);
  label->object()->parent()->SetActive(count > 0);
}

}  // namespace

// The order matters: the camera call at the end reads the robot's place and walks the blocks'
// cards, so the map and the robot must be set first. A share of 1 puts the camera there at once
// instead of gliding.
void LevelEightSettings_Vodovadi::Start() {
  GenericSettings::Start();
  CreateMap();
  roboGridPos_ = startCell;
  robot->SetPosition(CellCentre(startCell));
  FollowWithCamera(1);
  gemsDisp->text = fmt::format("0/{}", kGems);
  ShowCount(speedDisp, 0);
  ShowCount(radDisp, 0);
}

void LevelEightSettings_Vodovadi::StartGame() {
  GenericSettings::StartGame();
  if (tutorial) tutorial->ChangeStage(0);
}

Vec3 LevelEightSettings_Vodovadi::CellCentre(GridCell cell, float depth) const {
  return bottomLeft +
         Vec3{static_cast<float>(cell.x) * distanceBetween, static_cast<float>(cell.y) * distanceBetween, depth};
}

// Overwrites the cell's entry in `mapGO_` without destroying what was there, so a caller replacing
// a block destroys it first. The code in `map_` is left to the caller too.
Ref<Object> LevelEightSettings_Vodovadi::Place(Ref<Object> original, GridCell cell, float depth) {
  const Ref<Object> placed = InstantiateAt(original, CellCentre(cell, depth), storeRoot);
  placed->SetName(original->name());
  mapGO_[cell.y][cell.x] = placed;
  return placed;
}

void LevelEightSettings_Vodovadi::CreateMap() {
  map_ = StartLayout();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int cell = map_[y][x];
      const Ref<Object> original = cell == kWall     ? wall
                                   : cell == kGem    ? gemContainer
                                   : cell == kCrate  ? crate
                                   : cell == kBarrel ? barrel
                                   : cell == kWaste  ? waste
                                                     : Ref<Object>();
      // Cells without a template, such as plain floor, keep an empty entry in `mapGO_`.
      if (!original) continue;
      const Ref<Object> placed = Place(original, {x, y}, 0);
      if (!IsBlock(cell)) continue;
      // The answer is drawn first and the sum built to fit it, so one of the bomb buttons can
      // always destroy the block.
      const int answer = Random().Pick(kAnswers);
      const Sum sum = NewSum(answer, Random());
      // The block's name holds its answer, and `DamageTile` compares it with the bomb's value.
      // Renaming a block would make it indestructible.
      placed->SetName(std::to_string(answer));
      placed->Child("Card/Sum")->Get<Label>()->text =
          fmt::format("<frac={}/{}> × {}", sum.numerator, sum.denominator, sum.whole);
    }
  }
}

void LevelEightSettings_Vodovadi::FollowWithCamera(float share) {
  const Ref<Camera> camera = MainCamera();
  const Vec3 at = camera->position(), robotAt = robot->position();
  // The window on the stage: as many whole cells as fit in what the bar, the bomb buttons and the foot strip leave,
  // in the middle of it, so that once the robot stands still no cell or card shows only in part.
  const Rect room{{Screen().min.x, SafeScreen().min.y - kStage.min.y + clearAtFoot},
                  clearOfHud + (SafeScreen().max - kStage.max)};
  // A room 26 wide with cells of 4 holds 6.5, so the window shows 6 and is 24 wide. At least one
  // cell is kept even when the room is smaller than that.
  const Vec2 cells{std::max(1.f, std::floor(room.size().x / distanceBetween)),
                   std::max(1.f, std::floor(room.size().y / distanceBetween))};
  const Rect window = Rect::Around(room.centre(), cells * distanceBetween);
  if (frame) {
    frame->object()->SetPosition({window.centre(), frame->position().z});
    frame->size = window.size() + 2 * Vec2{frame->borderWidth - kRimOver, frame->borderWidth - kRimOver};
  }
  // The robot's cell in the middle of the window, or beside the middle where an even number of cells fits, so that
  // the window's edges fall on the seams between cells; and the window no further out than the outer walls.
  const auto evenShift = [&](float count) { return std::fmod(count, 2.f) == 0 ? distanceBetween / 2 : 0.f; };
  // When the floor is narrower than the window, low exceeds high, which `std::clamp` does not
  // allow; the midpoint then centres the floor.
  const auto limit = [](float wanted, float low, float high) {
    return low <= high ? std::clamp(wanted, low, high) : (low + high) / 2;
  };
  // Camera and stage differ by a plain shift, so this is the camera place that brings the robot to
  // the window's middle. With 6 cells of 4 across, the middle lies 2 to the robot's right, on a
  // seam.
  const Vec2 centred = robotAt.xy() + Vec2{evenShift(cells.x), evenShift(cells.y)} - window.centre() + kStageCentre;
  const Vec2 wanted{limit(centred.x, floorArea.min.x - window.min.x + kStageCentre.x,
                          floorArea.max.x - window.max.x + kStageCentre.x),
                    limit(centred.y, floorArea.min.y - window.min.y + kStageCentre.y,
                          floorArea.max.y - window.max.y + kStageCentre.y)};
  // Covers a share of the way left: a frame of 0.02 s gives 5 × 0.02 = 0.1 of it. `update` caps
  // the share at 1 so that a long frame cannot overshoot.
  camera->SetPosition({at.x + (wanted.x - at.x) * share, at.y + (wanted.y - at.y) * share, at.z});
  const Vec2 shift = camera->position().xy() - kStageCentre;
  // Clips are given relative to each node's own place, so they are worked out again whenever the
  // camera moves.
  for (const Ref<Node>& seen : windowed) {
    const Vec2 from = seen->position().xy();
    seen->SetClip(Rect{window.min + shift - from, window.max + shift - from});
  }
  // A sum half in sight could be misread ("1/3 × 2" for "1/3 × 21"), so it shows only when its card is wholly in.
  const Rect inWorld{window.min + shift, window.max + shift};
  for (const auto& row : mapGO_) {
    for (const Ref<Object>& block : row) {
      const Ref<Object> card = block ? block->FindChild("Card") : Ref<Object>();
      if (!card) continue;
      const Vec2 middle = card->position().xy();
      card->SetActive(inWorld.Contains(middle - kCardReach) && inWorld.Contains(middle + kCardReach));
    }
  }
  // The part of the floor that takes presses stays in sight.
  surface->SetPosition({camera->position().x - kStageCentre.x, camera->position().y - kStageCentre.y, kSurfaceDepth});
}

void LevelEightSettings_Vodovadi::update() {
  FollowWithCamera(std::min(1.f, kCameraRate * DeltaTime()));
  if (!playing()) return;

  // Comes before the check for a step under way, so acid goes on hurting while the robot walks
  // out, until it arrives on another cell.
  if (inAcid_ && (acidTimer_ -= DeltaTime()) <= 0) {
    acidTimer_ = kAcidSeconds;
    TakeDamage(kAcidDamage);
    PlayEffect("zap", 0.4f);
  }
  if (running_) return;

  GridCell direction;
  if (const std::optional<Vec2> held = surface->HeldPoint()) {
    const Vec3 pointer = MainCamera()->StageToWorld(*held);
    const Vec2 offset = pointer.xy() - robot->position().xy();
    // The zone's 2 units are half a cell, so a press on the robot's own cell mostly leaves it
    // standing.
    if (Length(offset) < kDeadZone) return driver->Play(kit::Move::Idle);
    // The longer side of the offset decides: (3, -5) steps down. A tie goes up or down.
    if (std::abs(offset.x) > std::abs(offset.y)) {
      direction = {offset.x > 0 ? 1 : -1, 0};
    } else {
      direction = {0, offset.y > 0 ? 1 : -1};
    }
  } else {
    const Vec2 arrows = input::Arrows();
    direction = arrows.x != 0 ? GridCell{static_cast<int>(arrows.x), 0} : GridCell{0, static_cast<int>(arrows.y)};
  }
  if (direction == GridCell{}) return driver->Play(kit::Move::Idle);
  Step(direction);
  if (tutorial) tutorial->ChangeStage(1);
}

void LevelEightSettings_Vodovadi::Step(GridCell direction) {
  if (running_ || !playing()) return;
  if (direction.x != 0) driver->Face(direction.x > 0 ? kit::Facing::Right : kit::Facing::Left);
  const GridCell target = roboGridPos_ + direction;
  // The robot has already turned to face a blocked cell sideways, though it stays where it is.
  if (!Inside(target) || Blocks(map_[target.y][target.x])) return driver->Play(kit::Move::Idle);
  // The target counts as the robot's cell from the start of the step, so a bomb dropped on the way
  // lies there and a blast there hurts.
  roboGridPos_ = target;
  StartRoutine(MoveRobot(target));
}

Routine LevelEightSettings_Vodovadi::MoveRobot(GridCell to) {
  running_ = true;
  driver->Play(kit::Move::Walk);
  // Speed counts from 1 and the table from 0. At speed 3 a step takes 1 / 3.5, about 0.29 s, and
  // the walk plays 1.75 times as fast.
  const float stepsPerSecond = kStepsPerSecond[walkSpeed_ - 1];
  driver->speed = stepsPerSecond / kStepsPerSecond[0];
  PlayEffect("step", 0.5f, stepsPerSecond / kStepsPerSecond[kMostSpeed - 1] + 0.3f);
  co_await MoveTo(robot, CellCentre(to, robot->position().z), 1 / stepsPerSecond, Ease::Linear);
  driver->speed = 1;
  Arrive(to);
  // Cleared only after `Arrive`, so no new step begins before the cell's effect is settled.
  running_ = false;
}

void LevelEightSettings_Vodovadi::Arrive(GridCell cell) {
  int& value = map_[cell.y][cell.x];
  inAcid_ = value == kAcid;
  // A timer at zero makes the first bite fall on the next playing frame, with no grace on
  // entering.
  if (inAcid_) acidTimer_ = 0;
  Ref<Object>& placed = mapGO_[cell.y][cell.x];
  switch (value) {
    case kBlastBoost:
    case kSpeedBoost: {
      PlayEffect("power-up");
      kit::Sparkles(placed->position());
      Destroy(placed);
      const bool speed = value == kSpeedBoost;
      if (speed && walkSpeed_ < kMostSpeed) ++walkSpeed_;
      if (!speed && blastRadius_ < kMostRadius) ++blastRadius_;
      ShowCount(speedDisp, walkSpeed_ - 1);
      ShowCount(radDisp, blastRadius_ - 1);
      value = kFloor;
      break;
    }
    case kGem: {
      PlayEffect("gem");
      // Only the gem goes; its stand stays in the cell. Turning the code to floor keeps a second
      // visit from scoring again.
      const Ref<Node> gem = placed->Child("Gem");
      kit::Sparkles(gem->position(), {.size = 2});
      Destroy(gem);
      IncreaseScore(kGemPoints);
      value = kFloor;
      ++gemsPicked_;
      gemsDisp->text = fmt::format("{}/{}", gemsPicked_, kGems);
      // Negative damage heals.
      TakeDamage(-kGemHealing);
      driver->Play(kit::Move::Cheer);
      if (gemsPicked_ == kGems) Get<GenericTimeToScore>()->StartConvertingTimeToScore();
      break;
    }
    default:
      break;
  }
}

void LevelEightSettings_Vodovadi::Fire(int which) {
  if (!playing() || which < 0 || which >= std::ssize(kAnswers)) return;
  int& value = map_[roboGridPos_.y][roboGridPos_.x];
  // Plain floor only, which also rules out a second bomb in a cell whose first is still burning.
  if (value != kFloor) return PlayEffect("beep", 0.5f);
  if (tutorial) tutorial->ChangeStage(2);
  const int bombValue = kAnswers[which];
  const Ref<Object> lit = InstantiateAt(bomb, CellCentre(roboGridPos_), storeRoot);
  lit->SetName(bomb->name());
  lit->Child("Ring")->Get<Panel>()->colour = exploColors[which];
  lit->Child("Value")->Get<Label>()->text = std::to_string(bombValue);
  StartRoutine(PopIn(lit, 0.25f));
  PlayEffect("drop");
  // The cell becomes `kBomb` here, and its former code travels with the routine to be put back at
  // the burst.
  StartRoutine(Explode(lit, roboGridPos_, std::exchange(value, kBomb), bombValue));
}

Routine LevelEightSettings_Vodovadi::Explode(Ref<Object> lit, GridCell cell, int oldValue, int value) {
  StartRoutine(Shake(lit, 0.12f, kFuseSeconds));
  co_await Seconds(kFuseSeconds);
  PlayEffect("boom");
  Destroy(lit);
  map_[cell.y][cell.x] = oldValue;
  // The radius is read at the burst, so a boost picked up during the fuse counts. The cells are
  // fixed before any block falls, so a block destroyed now does not open the way for this same
  // blast.
  const std::vector<GridCell> cells = BlastCells(map_, cell, blastRadius_);
  bool destroyed = false;
  for (const GridCell each : cells) destroyed |= DamageTile(each, value);
  if (std::find(cells.begin(), cells.end(), roboGridPos_) != cells.end()) {
    TakeDamage(kBlastDamage);
    driver->Play(kit::Move::Sad);
    PlayEffect("hurt");
  }
  NewChallenge(destroyed);
}

// Returns whether a block fell. The value must be one of `kAnswers`, since its position there
// picks the flash's colour.
bool LevelEightSettings_Vodovadi::DamageTile(GridCell cell, int value) {
  const auto index = std::find(kAnswers.begin(), kAnswers.end(), value) - kAnswers.begin();
  const Ref<Object> fire = InstantiateAt(explosion, CellCentre(cell, -0.2f), storeRoot);
  fire->SetName(explosion->name());
  fire->Child("Flash")->Get<Panel>()->colour = exploColors[index].WithAlpha(0.75f);
  StartRoutine(FadeTo(fire, 0, kBlastSeconds));
  Destroy(fire, kBlastSeconds);
  int& cellValue = map_[cell.y][cell.x];
  // Fire over anything but a block gives no mark, right or wrong.
  if (!IsBlock(cellValue)) return false;
  Ref<Object>& block = mapGO_[cell.y][cell.x];
  const Vec3 at = block->position();
  // A block named "12" hit by a bomb of 18 shakes and stays, and can be tried again.
  if (block->name() != std::to_string(value)) {
    GiveFeedback(at + Vec3{0, 0, -1}, false);
    StartRoutine(Shake(block, 0.2f, 0.4f));
    return false;
  }
  IncreaseScore(kBlockPoints);
  GiveFeedback(at + Vec3{0, 0, -1}, true);
  kit::Explosion(at, {.size = 2});
  Destroy(block);
  if (cellValue == kWaste) {
    cellValue = kAcid;
    Place(ooze, cell, 0);
  } else {
    // Floor is written first because `DropUpgrade` may replace it with a boost.
    cellValue = kFloor;
    DropUpgrade(cell);
  }
  return true;
}

void LevelEightSettings_Vodovadi::DropUpgrade(GridCell cell) {
  if (Random().Chance()) return;
  const bool speed = Random().Chance();
  // These count boosts dropped, not collected, so one left lying still uses up its kind's
  // allowance. When the drawn kind is used up, nothing drops; the other kind is not tried instead.
  int& dropped = speed ? speedPicked_ : radiusPicked_;
  if (dropped >= kMostDrops) return;
  ++dropped;
  map_[cell.y][cell.x] = speed ? kSpeedBoost : kBlastBoost;
  StartRoutine(PopIn(Place(speed ? speedBoost : radBoost, cell, 0), 0.3f));
}

void LevelEightSettings_Vodovadi::TakeDamage(int amount) { health->TakeDamage(amount); }

}  // namespace vorby::vodovadi::explosive_exercise
