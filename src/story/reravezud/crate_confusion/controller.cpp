/*
 * Runs a warehouse grid where the player steers a claw by whole cells to grab gems while robots
 * wander and steal them. Move gathers steps in queue; Claw starts Action, which glides along the
 * columns, then the rows, and starts ClawAction to score the grab and fly a gem away. These
 * routines overlap and share flags: moving holds back input and halts the robots, and flying_ bars
 * a second grab. Names carry state too: "Found" marks what is opened, "VezGem" a robot with loot.
 * When a map's gems are delivered, NewMap rebuilds it, until kGemsToWin is reached.
 */
#include "story/reravezud/crate_confusion/controller.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "framework/kit/characters.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "story/reravezud/common/ping_rings.h"

namespace vorby::reravezud::crate_confusion {
namespace {

/// Seconds a glide takes for each column and each row.
constexpr float kColumnSeconds = 0.3f, kRowSeconds = 0.5f;
/// Input waits this long after a grab that flies a gem away.
constexpr float kDeliverySeconds = 2.2f;
/// Off the screen to the right, where the gems are taken.
constexpr Vec3 kDeliveryPoint{36, 8, -4.79f};
// World units a second on the short approach to a gem crate, and the claw's greatest lean in
// flight.
constexpr float kApproachSpeed = 3, kTilt = 20;
/// The bar hangs below the row of the claw, which hangs from it this high.
constexpr float kBarBelowRow = 2, kClawOnBar = 2.628f;
constexpr float kStepSeconds = 2, kStealSeconds = 0.7f;

Ref<Sprite> BoxOf(Ref<Object> thing) { return thing->Child("Box")->Get<Sprite>(); }
Ref<kit::Character> BodyOf(Ref<Object> robot) { return robot->Child(0)->Get<kit::Character>(); }
// Case matters: "gem" is the child inside a gem crate, while "Gem" is part of a carrying robot's
// "VezGem".
bool Contains(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

}  // namespace

void ScanFloor::OnPress() {
  const Ref<Object> player = Find("Player");
  if (player) player->Get<BattleshipsSettings>()->Scan(PointerAt(object()));
}

// Standing at startPos, the centre of cell (0, 0), the container lets CellOf work from local
// positions alone.
Ref<Object> BattleshipsSettings::Container(const std::string& name) const {
  const Ref<Object> container = NewObject({}, name, startPos);
  container->SetLayer(Layer::Game);
  return container;
}

Vec3 BattleshipsSettings::WorldOf(Cell cell) const {
  return {startPos.x + static_cast<float>(cell.x) * gap.x, startPos.y + static_cast<float>(cell.y) * gap.y, startPos.z};
}

// With a gap of 2.95, a local x of 8.85 is column 3, and a robot halfway to the next column gives
// 3.5. Neither gap may be zero.
Vec2 BattleshipsSettings::CellOf(Ref<Node> thing) const {
  const Vec3 local = thing->localPosition();
  return {local.x / gap.x, local.y / gap.y};
}

// The containers, bar_ and cells_ must be ready first: PlaceClaw moves bar_, and Generate copies
// cells_ and fills the containers.
void BattleshipsSettings::Start() {
  GenericSettings::Start();
  crates_ = Container("Crates");
  vezlings_ = Container("Vezlings");
  gems_ = Container("Gems");
  bar_ = claw->parent();
  PlaceClaw(clawPos);
  for (int x = 0; x < kMapSize.x; ++x) {
    for (int y = 0; y < kMapSize.y; ++y) cells_.push_back({x, y});
  }
  Generate();
  UpdateText();
}

void BattleshipsSettings::StartGame() {
  GenericSettings::StartGame();
  if (std::exchange(begun_, true)) return;
  UpdateText();
}

// The bar takes the row, and the claw, as its child, the column. For a row centred at y 5.95 the
// bar goes to 3.95 and the claw to 6.578.
void BattleshipsSettings::PlaceClaw(Cell cell) {
  const Vec3 at = WorldOf(cell);
  const Vec3 barAt = bar_->position();
  bar_->SetPosition({barAt.x, at.y - kBarBelowRow, barAt.z});
  claw->SetLocalPosition({at.x - barAt.x, kClawOnBar, 0.1f});
}

void BattleshipsSettings::Scan(Vec3 at) {
  if (!playing()) return;
  const Ref<CircleLineRenderer> rings =
      PingRings({}, {at.x, at.y, -3}, {.rings = 3, .colour = Hex(0x7CF5FF).WithAlpha(0.9f), .reach = scanReach});
  rings->StartRoutine(rings->Ping());
  PlayEffect("zap", 0.5f);
  if (TimeScale() == 1) tutorial->ChangeStage(1);
  const std::optional<Cell> found = FindWithPing(at.xy());
  output[2]->text = found ? CellText(*found) : "";
}

// The point only limits the choice; closeness is measured in cells from currentCo. With the claw
// at (3, 1), a gem at (5, 2) is about 2.24 away and beats one at (0, 1), 3 away. On a tie the
// earlier child stays.
std::optional<Cell> BattleshipsSettings::FindWithPing(Vec2 at) const {
  std::optional<Cell> best;
  float nearest = 1e9f;
  for (const Ref<Object>& box : gems_->children()) {
    if (box->name() == "Found" || Distance(box->position().xy(), at) >= scanReach) continue;
    const Vec2 cell = CellOf(box);
    // Rounding absorbs float error: 2.9999 must become 3, where a bare cast would give 2.
    const Cell whole{static_cast<int>(std::nearbyint(cell.x)), static_cast<int>(std::nearbyint(cell.y))};
    const float away = std::hypot(static_cast<float>(whole.x - currentCo.x), static_cast<float>(whole.y - currentCo.y));
    if (away < nearest) nearest = away, best = whole;
  }
  return best;
}

void BattleshipsSettings::Move(int columns, int rows) {
  if (moving || !playing()) return;
  tutorial->ChangeStage(2);
  queue = AddToQueue(queue, {columns, rows}, currentCo);
  PlayEffect("pop", 0.6f);
  UpdateText();
}

// A zero amount hides its display; otherwise the arrow shows the sign and the text the size. A
// queue of (-3, 0) shows "×3" with the arrow flipped, and no rows.
void BattleshipsSettings::UpdateText() {
  const int amounts[] = {queue.x, queue.y};
  for (int i = 0; i < 2; ++i) {
    output[i]->object()->parent()->SetActive(amounts[i] != 0);
    output[i]->text = "×" + std::to_string(std::abs(amounts[i]));
    if (i == 0) arrows[i]->flipX = amounts[i] < 0;
    if (i == 1) arrows[i]->flipY = amounts[i] < 0;
  }
}

// An empty queue is allowed and grabs at the present cell. flying_ is tested besides moving
// because a flight can outlast the wait in Action.
void BattleshipsSettings::Claw() {
  if (moving || flying_ || !playing() || totalGems >= kGemsToWin) return;
  tutorial->ChangeStage(3);
  StartRoutine(Action());
}

Routine BattleshipsSettings::Action() {
  moving = true;
  const Cell step = queue;
  currentCo.x += step.x;
  StartRoutine(MoveClaw(currentCo));
  // The extra 0.1 s lets the first glide finish and set clawPos, from which the second works out
  // its times. Three columns glide for 0.9 s and wait 1 s.
  co_await Seconds(std::abs(step.x * kColumnSeconds) + 0.1f);
  currentCo.y += step.y;
  StartRoutine(MoveClaw(currentCo));
  co_await Seconds(std::abs(step.y * kRowSeconds) + 0.1f);
  StartRoutine(ClawAction());
  // ClawAction waits for the end of the frame before it renames anything, so this still sees the
  // target as it was before the grab.
  const Ref<Object> under = ClawOver();
  if (under &&
      (Contains(under->name(), "Gem") || (under->childCount() > 0 && Contains(under->Child(0)->name(), "gem")))) {
    co_await Seconds(kDeliverySeconds);
    output[2]->text = "";
  }
  queue = {};
  UpdateText();
  // The last gem may still be in flight here and not yet counted; ClawAction then sets moving
  // again itself.
  moving = totalGems >= kGemsToWin;
}

Routine BattleshipsSettings::MoveClaw(Cell to) {
  const float xTime = std::abs(static_cast<float>(to.x - clawPos.x) * kColumnSeconds);
  const float yTime = std::abs(static_cast<float>(to.y - clawPos.y) * kRowSeconds);
  const Vec3 barStart = bar_->position();
  const Vec3 barEnd{barStart.x, WorldOf(to).y - kBarBelowRow, barStart.z};
  // Read from the claw itself, since a flight from a gem crate leaves it slightly above its usual
  // height.
  const Vec3 clawStart = claw->localPosition();
  const Vec3 clawEnd{WorldOf(to).x - barStart.x, kClawOnBar, 0.1f};
  if (xTime + yTime > 0) PlayEffect("whoosh", 0.4f);
  // With no distance to cover the loop ends at once, and the lines after it still set the exact
  // end positions.
  for (float timer = DeltaTime();; timer += DeltaTime()) {
    if (timer >= xTime && timer >= yTime) break;
    if (yTime > 0) bar_->SetPosition(Lerp(barStart, barEnd, std::clamp(timer / yTime, 0.f, 1.f)));
    if (xTime > 0) claw->SetLocalPosition(Lerp(clawStart, clawEnd, std::clamp(timer / xTime, 0.f, 1.f)));
    co_await EndOfFrame();
  }
  bar_->SetPosition(barEnd);
  claw->SetLocalPosition(clawEnd);
  clawPos = to;
}

// Later loops overwrite found, so a plain crate wins over a carrying robot, and that robot over a
// gem crate.
Ref<Object> BattleshipsSettings::ClawOver() const {
  const Vec2 at{static_cast<float>(currentCo.x), static_cast<float>(currentCo.y)};
  Ref<Object> found;
  for (const Ref<Object>& box : gems_->children()) {
    if (box->name() != "Found" && Distance(CellOf(box), at) < 1e-5f) found = box;
  }
  for (const Ref<Object>& robot : vezlings_->children()) {
    // Robots may stand between cells, so less than a whole cell away counts as under the claw.
    if (robot->name() == "VezGem" && Distance(CellOf(robot), at) < 1) found = robot;
  }
  for (const Ref<Object>& box : crates_->children()) {
    // An opened plain crate still matches, but its name "Found" fits no branch of ClawAction, so
    // it scores nothing.
    if (Distance(CellOf(box), at) < 1e-5f) found = box;
  }
  return found;
}

Routine BattleshipsSettings::ClawAction() {
  co_await EndOfFrame();
  const Ref<Object> under = ClawOver();
  const Ref<Object> carried = claw->Child(1);
  const Vec3 feedbackAt = claw->position() + Vec3(0, 1.4f, -6);
  if (!under) {
    IncreaseScore(kEmptyCost);
    GiveFeedback(feedbackAt, false);
  } else if (under->childCount() > 0 && Contains(under->Child(0)->name(), "gem")) {
    IncreaseScore(kGemScore);
    GiveFeedback(feedbackAt, true);
    // Renamed before the first wait, so that scans, robots and later grabs pass over this crate
    // from now on.
    under->SetName("Found");
    under->Child(0)->SetName("Found");
    flying_ = true;
    const Vec3 from = claw->position();
    const Vec3 above{under->position().x, under->position().y + 0.814f, from.z};
    // In this scene the claw rests 0.628 above the cell's centre and rises to 0.814: 0.186 units,
    // about 0.06 s.
    const float seconds = Distance(from, above) / kApproachSpeed;
    for (float timer = 0; timer < seconds; timer += DeltaTime()) {
      claw->SetPosition(Lerp(from, above, std::clamp(timer / seconds, 0.f, 1.f)));
      co_await EndOfFrame();
    }
    BoxOf(under)->picture = brokenBox;
    PlayEffect("clang", 0.6f);
    co_await Seconds(0.1f);
    carried->SetLocalPosition({0, -1.24f, -1.9f});
    carried->SetActive(true);
    under->Child(0)->SetActive(false);
    PlayEffect("gem");
    co_await Seconds(0.1f);
    carried->SetLocalPosition({0, -0.28f, -2.08f});
    co_await FlyAway(above);
  } else if (Contains(under->name(), "crate")) {
    under->SetName("Found");
    IncreaseScore(kCrateCost);
    GiveFeedback(feedbackAt, false);
    BoxOf(under)->picture = brokenBox;
    PlayEffect("clang");
    log::Debug("Crate");
  } else if (Contains(under->name(), "VezGem")) {
    // No longer "VezGem", the robot can't be grabbed again, yet it is free to rob another crate.
    under->SetName("Vez");
    IncreaseScore(kGemScore);
    GiveFeedback(feedbackAt, true);
    flying_ = true;
    const Vec3 from = claw->position();
    carried->SetLocalPosition({0, -1.24f, -1.9f});
    carried->SetActive(true);
    under->Child(1)->SetActive(false);
    BodyOf(under)->Play(kit::Move::Walk);
    PlayEffect("gem");
    co_await Seconds(0.1f);
    carried->SetLocalPosition({0, -0.28f, -2.08f});
    co_await FlyAway(from);
  }
  if (totalGems >= kGemsToWin) {
    // The win is tested before the empty map, so no new map is laid after the last gem needed.
    moving = true;
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
  } else if (noGems == 0) {
    co_await NewMap();
  }
}

// Flies the claw out for a second and back for a second, ending at the point given. The counts
// change only on return, so a caller must await this before reading them.
Routine BattleshipsSettings::FlyAway(Vec3 from) {
  PlayEffect("whoosh");
  for (float timer = 0; timer < 1; timer += DeltaTime()) {
    claw->SetLocalAngle(-kTilt * std::clamp(timer / 0.2f, 0.f, 1.f));
    claw->SetPosition(Lerp(from, kDeliveryPoint, std::clamp(timer, 0.f, 1.f)));
    co_await EndOfFrame();
  }
  claw->Child(1)->SetActive(false);
  for (float timer = 0; timer < 1; timer += DeltaTime()) {
    // Leans the other way on the way back and levels out over the last 0.2 s: at 0.9 s the angle
    // is half of kTilt.
    claw->SetLocalAngle(kTilt * (1 - std::clamp((timer - 0.8f) / 0.2f, 0.f, 1.f)));
    claw->SetPosition(Lerp(kDeliveryPoint, from, std::clamp(timer, 0.f, 1.f)));
    co_await EndOfFrame();
  }
  claw->SetLocalAngle(0);
  claw->SetPosition(from);
  --noGems;
  ++totalGems;
  flying_ = false;
  log::Debug("Gem");
}

Routine BattleshipsSettings::NewMap() {
  transition->SetActive(true);
  co_await Tween(0.2f, [this](float t) { transition->SetOpacity(t); });
  // The robots' routines hold objects of the old containers, so they stop before those are
  // destroyed.
  for (const RoutineHandle& robot : scram_) robot.Stop();
  scram_.clear();
  for (Ref<Object>* container : {&crates_, &vezlings_, &gems_}) {
    const std::string name = (*container)->name();
    DestroyNow(*container);
    *container = Container(name);
  }
  PlaceClaw(clawPos);
  Generate();
  PlayEffect("door");
  co_await Tween(0.4f, [this](float t) { transition->SetOpacity(1 - t); });
  transition->SetActive(false);
}

// Needs at least one free cell. Taking the cell out of free keeps two things of one map from being
// laid on it.
Cell BattleshipsSettings::Place(Ref<Object> original, Ref<Object> container, std::vector<Cell>& free) {
  const int index = Random().Range(0, static_cast<int>(free.size()));
  const Cell cell = free[index];
  const Ref<Object> copy = InstantiateAt(original, WorldOf(cell), container);
  copy->SetActive(true);
  free.erase(free.begin() + index);
  if (container != vezlings_) boxes_.push_back(copy);
  if (container == vezlings_) scram_.push_back(StartRoutine(Vezling(copy)));
  return cell;
}

// Robots are laid before gems, and their cells stay taken until their routines resume, so no gem
// starts on top of a robot.
void BattleshipsSettings::Generate() {
  boxes_.clear();
  points_ = cells_;
  const MapCounts counts = CountsFor(scoreCount, crateRange, vezlingRange, gemRange);
  // The ranges of the scene keep within the grid; the free cells bound them all the same.
  for (int i = 0; i < counts.crates && !points_.empty(); ++i) Place(crate, crates_, points_);
  for (int i = 0; i < counts.robots && !points_.empty(); ++i) Place(vezling, vezlings_, points_);
  noGems = 0;
  for (int i = 0; i < counts.gems && !points_.empty(); ++i, ++noGems) Place(gem, gems_, points_);
}

Routine BattleshipsSettings::Vezling(Ref<Object> robot) {
  co_await EndOfFrame();
  const Vec2 start = CellOf(robot);
  Cell at{static_cast<int>(std::nearbyint(start.x)), static_cast<int>(std::nearbyint(start.y))};
  // Gives the starting cell back once the map is laid, so that robots can walk over it.
  points_.push_back(at);
  int previous = -1;
  const Ref<kit::Character> body = BodyOf(robot);
  for (;;) {
    // Before Play and while paused nothing is stolen.
    if (!playing()) {
      co_await EndOfFrame();
      continue;
    }
    // A gem crate beside it on its row, the one nearest the claw, is robbed.
    if (!moving && robot->name() != "VezGem") {
      // This is the gem nearest the claw, not the robot: a crate right beside the robot is left
      // alone while another within reach lies closer to the claw.
      const std::optional<Cell> seen = FindWithPing(robot->position().xy());
      if (seen && seen->y == at.y && std::abs(seen->x - at.x) == 1) {
        for (const Ref<Object>& box : boxes_) {
          // A gem crate has two children, the gem and the box; a plain crate has just the box.
          if (box && box->childCount() >= 2 && CellOf(box) == Vec2(seen->x, seen->y)) {
            co_await Steal(robot, box);
            break;
          }
        }
        co_await EndOfFrame();
        continue;
      }
    }
    const std::vector<int> open = OpenSteps(at, points_, previous);
    if (open.empty()) {
      body->Play(kit::Move::Idle);
      co_await EndOfFrame();
      continue;
    }
    const int step = open[Random().Index(open)];
    previous = Opposite(step);
    // Steps 0 and 1 go right and left; on the others the robot keeps the way it faced.
    if (step <= 1) body->Face(step == 0 ? kit::Facing::Right : kit::Facing::Left);
    body->Play(kit::Move::Walk);
    const Cell to{at.x + kSteps[step].x, at.y + kSteps[step].y};
    const Vec3 from = robot->position(), towards{WorldOf(to).x, WorldOf(to).y, from.z};
    for (float timer = 0; timer < kStepSeconds;) {
      co_await EndOfFrame();
      robot->SetPosition(Lerp(from, towards, std::clamp(timer / kStepSeconds, 0.f, 1.f)));
      body->Play(moving ? kit::Move::Idle : kit::Move::Walk);
      // The step's clock stands still while the claw works, so the robot halts where it is, even
      // between cells, and then walks on.
      if (!moving) timer += DeltaTime();
    }
    robot->SetPosition(towards);
    at = to;
    co_await EndOfFrame();
  }
}

// The caller awaits this, so the robot takes no step meanwhile. noGems stays as it is, since the
// gem still has to be delivered.
Routine BattleshipsSettings::Steal(Ref<Object> robot, Ref<Object> box) {
  const Ref<kit::Character> body = BodyOf(robot);
  body->Face(box->position().x > robot->position().x ? kit::Facing::Right : kit::Facing::Left);
  // Both names change before the shaking starts: the crate at once drops out of scans and grabs,
  // and the robot can be grabbed in its place.
  box->SetName("Found");
  robot->SetName("VezGem");
  body->object()->SetActive(false);
  PlayEffect("boing", 0.6f);
  // The crate shakes open, and the gem hops out of it.
  const Ref<Object> gemInside = box->Child(0);
  co_await Tween(kStealSeconds, [box](float t) { BoxOf(box)->object()->SetLocalAngle(8 * std::sin(t * 30)); });
  BoxOf(box)->object()->SetLocalAngle(0);
  BoxOf(box)->picture = brokenBox;
  gemInside->SetActive(false);
  body->object()->SetActive(true);
  robot->Child(1)->SetActive(true);
  body->Play(kit::Move::Cheer);
}

}  // namespace vorby::reravezud::crate_confusion
