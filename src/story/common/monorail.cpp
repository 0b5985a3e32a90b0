/*
 * Runs a scrolling train ride whose stops and hazards include questions about hundredths. The
 * rules at the top draw numbers and choose segments from a random source they are given, without
 * touching the scene; the components below put the results on the road. A bridge slows the runner
 * until `completedQuestion` is raised, either by filling its last gap or by crossing it
 * unfinished, while a station holds the speed at 0 until a can is dropped on the train. Components
 * look up the runner by name, so it must be in the scene before they need it.
 */
#include "story/common/monorail.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::story {
namespace {

// Offsets shorter than this count as none, so they are not normalised, and a flight this near its
// target has arrived.
constexpr float kCloseEnough = 0.00001f;
constexpr float kRocketGoneX = 36, kRocketGoneY = 20;
// Measured to each side of the runner's middle, so the stretch for dropping bombs is twice as
// wide.
constexpr float kBombDropWidth = 2;
constexpr float kHoverSpeed = 0.1f, kBombRest = 2.5f;
constexpr float kFlicker = 0.08f;

Ref<GenericSettings> Controller() { return GenericSettings::Current(); }

// Anticlockwise from the positive x axis, ignoring z: straight up gives 90.
float Degrees(Vec3 direction) { return std::atan2(direction.y, direction.x) * 180 / 3.14159265f; }

bool Alive(const Ref<Node>& node) { return node && !IsDoomed(node); }

/// Hides a loose piece with whatever carries it: the part of its segment that holds it.
void TakeAway(Ref<TGTrack> piece) {
  // Climbs until the next object up is the segment: for a piece on a tray on a road, the tray is
  // hidden. A piece must have a road above it, or the climb ends at the topmost object and hides
  // that.
  Ref<Object> holder = piece->object();
  while (holder->parent() && !holder->parent()->Get<Road>()) holder = holder->parent();
  holder->SetActive(false);
}

}  // namespace

// The rules.

namespace {

/// A value from 1 to `most` that is in none of `used`, which it then joins.
int FreshValue(std::vector<int>& used, int most, RandomSource& random) {
  // Draws until a value is free, so `used` must leave at least one value between 1 and `most`, or
  // this never ends.
  int value = 0;
  do value = random.Between(1, most);
  while (std::find(used.begin(), used.end(), value) != used.end());
  used.push_back(value);
  return value;
}

// Multiplying crosswise compares exactly, without division: 1/2 equals 50/100 because 1 * 100 ==
// 50 * 2.
bool SameValue(ShownFraction a, ShownFraction b) { return a.top * b.bottom == b.top * a.bottom; }

}  // namespace

HundredthsRun NewHundredthsRun(int pieceCount, RandomSource& random) {
  // With a single piece, the search below for a second, different place would never end.
  if (pieceCount < 2) throw std::invalid_argument("a bridge needs two loose pieces at least");
  HundredthsRun run;
  run.start = random.Between(1, 90);
  std::vector<int> used;
  // The whole run of seven numbers is reserved first, so no wrong piece can have one of them as
  // its top.
  for (int k = 0; k <= 6; ++k) used.push_back(run.start + k);
  for (int i = 0; i < pieceCount; ++i) run.pieces.push_back({FreshValue(used, 90, random), 100});
  // About half the time, one piece gets a bottom of its own, so that reading the tops alone is not
  // enough.
  if (random.Real(0, 1) > 0.5f) {
    ShownFraction& decoy = run.pieces[random.Index(run.pieces)];
    // The decoy must not be worth the same as an answer or another piece: 20/50 is refused when
    // 40/100 is an answer. Comparing addresses keeps it from being measured against itself.
    const auto worthAnAnswer = [&] {
      return SameValue(decoy, {run.answer1(), 100}) || SameValue(decoy, {run.answer2(), 100}) ||
             std::any_of(run.pieces.begin(), run.pieces.end(),
                         [&](const ShownFraction& other) { return &other != &decoy && SameValue(decoy, other); });
    };
    decoy.bottom = random.Between(1, 100);
    while (worthAnAnswer()) decoy.bottom = random.Between(1, 100);
  }
  // The answers go in last, over whatever stands in two different places. That may be the decoy,
  // so fewer than half of the bridges show one.
  const int first = random.Index(run.pieces);
  int second = first;
  while (second == first) second = random.Index(run.pieces);
  run.pieces[first] = {run.answer1(), 100};
  run.pieces[second] = {run.answer2(), 100};
  return run;
}

ShownFraction WrongFuel(int asked, const std::vector<ShownFraction>& shown, RandomSource& random) {
  // A wrong can must differ in worth from the right one and from the wrong ones already shown, or
  // two cans would be equally good.
  const auto worthShown = [&](ShownFraction fraction) {
    return SameValue(fraction, {asked, 100}) ||
           std::any_of(shown.begin(), shown.end(), [&](ShownFraction other) { return SameValue(fraction, other); });
  };
  for (;;) {
    ShownFraction wrong{asked, 100};
    while (wrong.top == asked) wrong.top = random.Between(1, 98);
    // Just under half of the wrong cans get another bottom. A drawn 100 is replaced, so this
    // branch never yields plain hundredths.
    if (random.Real(0, 1) <= 0.45f) {
      do {
        wrong.bottom = random.Between(1, 109);
        if (wrong.bottom == 100) wrong.bottom = random.Between(1, 98);
      } while (SameValue(wrong, {asked, 100}));
    }
    // A clash throws away both top and bottom and starts afresh.
    if (!worthShown(wrong)) return wrong;
  }
}

NextSegment ChooseSegment(RoadPlan& plan, int plainCount, bool hasStation, RandomSource& random) {
  while (true) {
    // `q` counts the segments since the last bridge. After two a bridge is certain; after one it
    // comes about 65 times in 100, and otherwise a plain segment follows. A station can therefore
    // be chosen only while `q` is 0.
    if (plan.q >= 2 || (plan.q == 1 && random.Real(0, 1) > 0.35f)) return {NextSegment::Bridge};
    if (plan.q == 1) {
      ++plan.q, ++plan.t;
      plan.last = random.Range(0, plainCount);
      return {NextSegment::Plain, plan.last};
    }
    // `t` counts the segments since the last station, and each adds 10 in 100 to the chance: 30 in
    // 100 at 3, certain from 10.
    if (hasStation && random.Between(0, 99) < plan.t * 10) {
      ++plan.q;
      plan.t = 0;
      return {NextSegment::Station};
    }
    const int next = random.Range(0, plainCount);
    // Never the same plain segment twice: the whole choice starts again. With only one, it can repeat unless a station
    // is there to end the choice.
    if (next == plan.last && (plainCount > 1 || hasStation)) continue;
    plan.last = next;
    ++plan.q, ++plan.t;
    return {NextSegment::Plain, next};
  }
}

Vec3 FlightDestination(Vec3 start, float height) { return {start.x < 0 ? 34.0f : -3.0f, height, start.z}; }

// The division is in whole numbers, so a second comes off for each full 200 points: a draw of 8 at
// a score of 450 gives 6. The wait never falls below `shortest`.
float RobotWait(float drawn, int score, float shortest) {
  return std::max(shortest, drawn - static_cast<float>(score / 200));
}

// The runner.

Ref<TGVorby> TGVorby::Find() {
  // The namespace is needed: a bare `Find` would mean this very function.
  const Ref<Object> holder = vorby::Find("Vorby");
  const Ref<TGVorby> runner = holder ? holder->Get<TGVorby>() : Ref<TGVorby>();
  if (!runner) throw std::logic_error("there is no runner on an object \"Vorby\"");
  return runner;
}

// May take the multiplier below 1, as from 1.2 to 0.9; after that, further damage changes nothing
// until `Accelerate` has brought it above 1 again.
void TGVorby::DamageSpeed() {
  if (multiplier > 1) multiplier *= 0.75f;
}

void TGVorby::SlowDown() { StartRoutine(HoldSpeedDown(), "SlowDown"); }

Ref<HealthSystem> TGVorby::health() const {
  const Ref<HealthSystem> found = energy ? energy : Get<HealthSystem>();
  if (!found) throw std::logic_error("the runner has no energy");
  return found;
}
float TGVorby::front() const { return position().x + halfLength; }
float TGVorby::back() const { return position().x - halfLength; }

void TGVorby::Start() { StartRoutine(Accelerate()); }

// The first step comes at once, then one each second for as long as the routine runs.
Routine TGVorby::Accelerate() {
  while (true) {
    multiplier += acceleration;
    co_await Seconds(1);
  }
}

Routine TGVorby::HoldSpeedDown() {
  // Only one hold at a time: a second would keep the reduced speed as the one to go back to.
  if (slowedDown) co_return;
  // The bridge was finished before the train reached it, so the flag is used up here and the train
  // keeps its speed.
  if (completedQuestion) {
    completedQuestion = false;
    co_await NextFrame();
    co_return;
  }
  slowedDown = true;
  // The entry speed is stored and put back as it was, not worked out again from the reduced one.
  const float kept = speed;
  speed = speedReduction * kept;
  while (!completedQuestion) co_await NextFrame();
  slowedDown = false;
  // Lowered again so that the next bridge does not take this answer for its own.
  completedQuestion = false;
  speed = kept;
}

// Feeding.

void VezizodavMum::ThrowMeat() {
  const Ref<Object> head = vorby::Find("DinoHead");
  if (!head) throw std::logic_error("there is no \"DinoHead\" to throw to");
  ThrowAt(head);
}

void VezizodavMum::ThrowAt(Ref<Node> target) {
  TGVorby::Find()->eating = true;
  const Ref<Object> meat = InstantiateAt(meatPrefab, throwPosition ? throwPosition->position() : position());
  StartRoutine(MeatThrow(meat, target), "MeatThrow");
}

Routine VezizodavMum::MeatThrow(Ref<Object> meat, Ref<Node> target) {
  Vec3 offset = target->position() - meat->position();
  // The throw stays in the meat's own plane, whatever the depth of the target.
  offset.z = 0;
  const Vec3 direction = Length(offset) > kCloseEnough ? Normalised(offset) : Vec3{};
  // The arc is added to the straight line towards the target: `climb` starts at `rise` and gravity
  // wears it down until the meat sinks.
  float climb = rise;
  while (Alive(meat) && Alive(target)) {
    // Read anew each frame, since the target may move during the flight; the direction stays as it
    // was thrown.
    const float goal = target->position().x;
    if (meat->position().x != goal) {
      Vec3 at = meat->position() + direction * (projectileSpeed * DeltaTime());
      // It lands on the head's x, not past it, and waits there to be eaten.
      if ((direction.x > 0 && at.x > goal) || (direction.x < 0 && at.x < goal)) at.x = goal;
      at.y += climb * DeltaTime();
      climb -= gravity * DeltaTime();
      meat->SetPosition(at);
    }
    co_await EndOfFrame();
  }
}

// The road.

void TGTerrainGenerator::Start() {
  RoadGenerator::Start();
  vorby_ = TGVorby::Find();
}

// Nothing scrolls until `Start` has found the runner, which happens after the base class has
// started.
float TGTerrainGenerator::ScrollSpeed() const { return vorby_ ? vorby_->scrollSpeed() : 0; }

void TGTerrainGenerator::Update() {
  RoadGenerator::Update();
  // The oldest segments go first: once one has gone by, so has everything before it.
  while (roads.size() > 1 && roads.front() != currentRoad && roads.front()->EndPoint().x < cullX) {
    const Ref<Road> passed = roads.front();
    // Taken off the list before it is destroyed: the loop looks at the front again and needs to
    // find the next segment there. The current road and the last one left are never removed.
    Forget(passed);
    Destroy(passed->object());
  }
}

void TGTerrainGenerator::GenerateRoad() {
  if (obstacleRoads.empty()) throw std::logic_error("the monorail has no plain segments");
  // For a plain segment or a station, the choice has already updated the plan's counters; for a
  // bridge, `GenerateQuestionRoad` does it. Without a station to place, none is ever chosen.
  const NextSegment next = ChooseSegment(plan, static_cast<int>(obstacleRoads.size()), bool(station), Random());
  if (next.kind == NextSegment::Bridge) return GenerateQuestionRoad();
  if (next.kind == NextSegment::Plain) {
    Place(obstacleRoads[next.plain]);
    return;
  }
  const Ref<Road> placed = Place(station);
  if (onStation) onStation(placed->object());
}

void TGTerrainGenerator::GenerateQuestionRoad() {
  if (!questionRoad) throw std::logic_error("the monorail has no bridge");
  // Starting the count again keeps two bridges from following each other, while the bridge itself
  // still counts towards the next station.
  plan.q = 0;
  ++plan.t;
  // Switched on after it is placed, because a question sets itself up in `OnEnable` only if it
  // finds a road above it.
  Place(questionRoad)->object()->SetActive(true);
}

// Dragging.

void Grabbable::Start() { originalLocalPos_ = localPosition(); }

void Grabbable::Update() {
  if (!isGrabbed) return;
  const Vec2 pointer = input::PointerPosition();
  Vec3 at = position();
  if (horizontal) at.x = pointer.x;
  if (vertical) at.y = pointer.y;
  SetPosition(at);
}

void Grabbable::OnPress() {
  const Ref<GenericSettings> game = Controller();
  // Without any game settings in the scene, pieces can still be dragged.
  if (!CanGrab() || (game && !game->playing())) return;
  isGrabbed = true;
  // Moves to the pointer at once, so that even a press released within the same frame drops at the
  // right place.
  Update();
}

void Grabbable::OnRelease() {
  if (!isGrabbed) return;
  isGrabbed = false;
  // Kept before `Return` moves the piece home, since `Dropped` judges by this point.
  dropPoint_ = position();
  // Let go once the game has paused or ended, it only goes home.
  const Ref<GenericSettings> game = Controller();
  if (!game || game->playing()) Dropped();
  Return();
}

void Grabbable::Return() {
  isGrabbed = false;
  SetLocalPosition(originalLocalPos_);
}

// To be called after the piece has been moved on purpose; otherwise letting go would send it back
// to its earlier place.
void Grabbable::Rehome() { originalLocalPos_ = localPosition(); }

// Bridges.

void TGTrack::SetValue(int val) {
  value = val;
  tm->object()->SetActive(true);
  tm->text = isDino ? WholeNumber(val) : "<frac=" + std::to_string(val) + "/100>";
}

// Changes only what is written, not `value`. `CheckAnswer` compares the top alone, which works
// because a decoy's top is never one of the run's numbers.
void TGTrack::ShowOver(int val, int bottom) {
  tm->text = "<frac=" + std::to_string(val) + "/" + std::to_string(bottom) + ">";
}

void TGTrack::Dropped() {
  const Ref<Road> bridge = GetInParents<Road>();
  if (!bridge) return;
  // Only the first open gap that holds the point gets the piece; dropped anywhere else, it goes
  // home without costing anything.
  for (const Ref<TGAnswerSlot>& slot : bridge->object()->GetAllInChildren<TGAnswerSlot>()) {
    if (!slot->completed && slot->Holds(dropPoint())) return slot->Drop(Ref<TGTrack>(this));
  }
}

bool TGAnswerSlot::Holds(Vec3 point) const {
  // `reach` is measured from the middle to each side, and the edges count as inside.
  const Vec3 at = position();
  return std::abs(point.x - at.x) <= reach.x && std::abs(point.y - at.y) <= reach.y;
}

void TGAnswerSlot::Drop(Ref<TGTrack> piece) {
  const Ref<TGBridgeQuestion> question = object()->parent()->GetInChildren<TGBridgeQuestion>();
  if (!question) throw std::logic_error("a gap has no bridge question beside it");
  question->CheckAnswer(piece, Ref<TGAnswerSlot>(this));
}

bool TGBridgeQuestion::finished() const {
  return std::all_of(emptyTiles.begin(), emptyTiles.end(), [](const Ref<TGAnswerSlot>& gap) { return gap->completed; });
}

void TGBridgeQuestion::OnEnable() {
  if (!object()->parent() || !object()->parent()->Get<Road>()) return;  // the template itself is never played
  // Each time the bridge is switched on it gets fresh numbers and can slow the train again.
  entered_ = false;
  SetupQuestion();
}

void TGBridgeQuestion::Update() {
  if (entered_ || !object()->parent()->Get<Road>()) return;
  const Ref<TGVorby> runner = TGVorby::Find();
  if (runner->front() < position().x - reach) return;
  // Set so that the train is slowed once per bridge, when its front comes within `reach` of the
  // question.
  entered_ = true;
  runner->SlowDown();
}

void TGBridgeQuestion::CheckAnswer(Ref<TGTrack> track, Ref<TGAnswerSlot> slot) {
  const Ref<GenericSettings> game = Controller();
  const int wanted = slot->id == 1 ? answer1 : answer2;
  // A gap with any other id is neither filled nor scored.
  if (slot->id == 1 || slot->id == 2) {
    if (track->value == wanted) {
      slot->completed = true;
      // The rail built into the gap takes over the number, while the dragged piece is hidden.
      slot->ownTrack->SetValue(wanted);
      slot->ownTrack->object()->SetActive(true);
      if (slot->outline) slot->outline->SetActive(false);
      TakeAway(track);
      game->IncreaseScore(increaseScore);
      game->GiveFeedback(slot->position(), true);
    } else {
      game->IncreaseScore(increaseScore / -4);
      game->GiveFeedback(slot->position(), false);
    }
  }
  if (finished()) Complete(0.12f);
}

void TGBridgeQuestion::Complete(float speedUp) {
  // With the trigger gone, crossing the finished bridge drains no energy.
  if (killTrigger) Destroy(killTrigger->object());
  killTrigger = {};
  Controller()->IncreaseScore(increaseScore / 2);
  const Ref<TGVorby> runner = TGVorby::Find();
  // Ends the hold if the train is already slowed; if it has yet to arrive, the flag waits and the
  // hold is skipped.
  runner->completedQuestion = true;
  runner->multiplier += speedUp;
  runner->React(true);
  for (const Ref<TGTrack>& piece : possibleAnswers) {
    if (piece->object()->active()) kit::Puff(piece->position());
    TakeAway(piece);
  }
}

void TGQuestion::SetupQuestion() {
  // Draws one value for each loose piece, so the bridge must have at least two.
  const HundredthsRun run = NewHundredthsRun(static_cast<int>(possibleAnswers.size()), Random());
  answer1 = run.answer1();
  answer2 = run.answer2();
  // Leaves out the two numbers that belong in the gaps: from 41 the rails read 41, 42, 43, 46 and
  // 47.
  const int shown[] = {run.start, run.start + 1, run.start + 2, run.start + 5, run.start + 6};
  for (size_t i = 0; i < tracks.size() && i < std::size(shown); ++i) tracks[i]->SetValue(shown[i]);
  for (size_t i = 0; i < possibleAnswers.size(); ++i) {
    possibleAnswers[i]->SetValue(run.pieces[i].top);
    if (run.pieces[i].bottom != 100) possibleAnswers[i]->ShowOver(run.pieces[i].top, run.pieces[i].bottom);
  }
}

std::pair<float, float> TGKillTrigger::OpenSpan() const {
  const Ref<TGBridgeQuestion> question = object()->parent()->GetInChildren<TGBridgeQuestion>();
  // Starts inside out, so that a span whose start lies after its end means no gap is open. Open
  // gaps at 10 and 14 with a reach of 1 give 9 to 15.
  std::pair<float, float> span{1e9f, -1e9f};
  for (const Ref<TGAnswerSlot>& gap : question->emptyTiles) {
    if (gap->completed) continue;
    span.first = std::min(span.first, gap->position().x - gap->reach.x);
    span.second = std::max(span.second, gap->position().x + gap->reach.x);
  }
  return span;
}

void TGKillTrigger::Update() {
  const Ref<TGVorby> runner = TGVorby::Find();
  if (!inside_) {
    const auto span = OpenSpan();
    if (span.first > span.second || runner->front() < span.first) return;
    inside_ = true;
    // Stored relative to the trigger, so that it stays right as bridge and train move past each
    // other. It is fixed on entry: with the trigger at 8 and the span ending at 15, it is 7.
    crossingEnd_ = span.second - position().x;
    CrossUnfinished();
  } else if (runner->back() > position().x + crossingEnd_) {
    inside_ = false;
    Left();
    Destroy(object());
  }
}

void TGKillTrigger::CrossUnfinished() {
  const Ref<Object> bridge = object()->parent();
  const Ref<TGBridgeQuestion> question = bridge->GetInChildren<TGBridgeQuestion>();
  // Once the train is on the gaps, it is too late to answer.
  for (const Ref<TGTrack>& piece : question->possibleAnswers) TakeAway(piece);
  for (const Ref<TGAnswerSlot>& gap : question->emptyTiles) {
    if (gap->completed) continue;
    if (gap->outline) gap->outline->SetActive(false);
    if (energytrack) tracksSpawned.push_back(InstantiateAt(energytrack, gap->position(), bridge));
  }
  StartRoutine(PowerDrain(), "PowerDrain");
  PlayEffect("power-up", 0.5f, 0.6f);
  if (shield) shield->SetActive(true);
}

void TGKillTrigger::Left() {
  // `PowerDrain` raised this flag to end the slowing. If it were still up, the next bridge would
  // count as finished and not slow the train.
  TGVorby::Find()->completedQuestion = false;
  // The drain has no end of its own and would go on taking energy.
  StopRoutine("PowerDrain");
  if (shield) shield->SetActive(false);
  for (const Ref<Object>& rail : tracksSpawned) {
    if (Alive(rail)) Destroy(rail);
  }
  tracksSpawned.clear();
}

Routine TGKillTrigger::PowerDrain() {
  const Ref<TGVorby> runner = TGVorby::Find();
  // The multiplier suffers once per crossing, while the energy goes 1 or 2 at a time, roughly 10
  // to 20 a second.
  runner->DamageSpeed();
  runner->completedQuestion = true;
  while (true) {
    runner->health()->TakeDamage(Random().Between(1, 2));
    co_await Seconds(0.1f);
  }
}

// Stations.

void TGFuelCan::SetValue(ShownFraction shown, bool correct, Ref<TGTrainstation> stat) {
  station = stat;
  correctValue = correct;
  tm->text = "<frac=" + std::to_string(shown.top) + "/" + std::to_string(shown.bottom) + ">";
}

void TGFuelCan::Dropped() {
  const Ref<TGVorby> runner = TGVorby::Find();
  const Vec3 train = runner->position();
  const Vec3 at = dropPoint();
  // A generous box: half a unit beyond either end of the train, from 1.5 below its position to 4
  // above.
  const bool overTrain =
      at.x >= runner->back() - 0.5f && at.x <= runner->front() + 0.5f && at.y > train.y - 1.5f && at.y < train.y + 4;
  if (overTrain && station && station->open()) station->InputAnswer(Ref<TGFuelCan>(this));
}

void TGTrainstation::Start() {
  for (const Ref<TGFuelCan>& can : fuelcans) can->object()->SetActive(false);
}

void TGTrainstation::Update() {
  // The question is asked once per station, when the train's middle reaches it, and never by a
  // template that is not on a road.
  if (reached_ || !object()->parent()->Get<Road>()) return;
  if (TGVorby::Find()->position().x < position().x) return;
  reached_ = true;
  SetupFuelQuestion();
}

void TGTrainstation::SetupFuelQuestion() {
  const Ref<TGVorby> runner = TGVorby::Find();
  const Ref<HealthSystem> energy = runner->health();
  // The amount asked for is the energy that is missing: at 63 of 100 the answer is 37, and the
  // right can reads 37/100. It cannot go below 0.
  currentAnswer = std::max(0, energy->maxHealth - energy->health);
  runner->speed = 0;
  open_ = true;
  PlayEffect("chime", 0.6f);
  if (questionCard) questionCard->SetActive(true);
  // Filled in from the template, whose "#" stays in place for another use.
  questionText->text = Replace(questionTemplate, "#", std::to_string(currentAnswer));
  const size_t right = Random().Index(fuelcans);
  std::vector<ShownFraction> wrongs;
  for (size_t i = 0; i < fuelcans.size(); ++i) {
    const Ref<TGFuelCan> can = fuelcans[i];
    can->object()->SetActive(true);
    if (i < canPlaces.size()) can->SetPosition(canPlaces[i]);
    // The can has just been moved, so this place becomes its home; otherwise a missed drop would
    // send it to where it started.
    can->Rehome();
    if (i == right) {
      can->SetValue({currentAnswer, 100}, true, Ref<TGTrainstation>(this));
      continue;
    }
    // Each wrong can is checked against the wrong ones before it as well as the answer.
    wrongs.push_back(WrongFuel(currentAnswer, wrongs, Random()));
    can->SetValue(wrongs.back(), false, Ref<TGTrainstation>(this));
  }
}

void TGTrainstation::InputAnswer(Ref<TGFuelCan> can) {
  const Ref<GenericSettings> game = Controller();
  const Ref<TGVorby> runner = TGVorby::Find();
  const Vec3 feedback = runner->position() + Vec3{0, 3, 0};
  if (can->correctValue) {
    game->IncreaseScore(60);
    game->GiveFeedback(feedback, true);
    // Negative damage gives energy back, here the amount that was missing when the question was
    // asked.
    runner->health()->TakeDamage(-currentAnswer);
    runner->React(true);
    PlayEffect("power-up", 0.6f);
    runner->multiplier += 0.15f;
  } else {
    game->IncreaseScore(-35);
    game->GiveFeedback(feedback, false);
    runner->React(false);
  }
  // One drop settles it, right or wrong, so the train always gets going again.
  EndQuestion();
}

void TGTrainstation::EndQuestion() {
  open_ = false;
  for (const Ref<TGFuelCan>& can : fuelcans) can->object()->SetActive(false);
  // The train leaves at a set speed, not the one it arrived with, which was overwritten with 0.
  TGVorby::Find()->speed = restartSpeed;
  if (questionCard) questionCard->SetActive(false);
}

// Robots.

void TGRobotOverlord::Start() {
  gs = Controller();
  StartRoutine(Brain(), "Brain");
}

Routine TGRobotOverlord::Brain() {
  while (true) {
    // The score is read again for every robot, so the waits shorten as the game goes on. The wait
    // comes first: no robot appears at the very start.
    const float wait = RobotWait(Random().Real(spawnMinMax.x, spawnMinMax.y), gs->scoreCount, shortestWait);
    log::Debug("Time to spawn {}", FloatText(wait));
    co_await Seconds(wait);
    // Robots are put below this object because rockets search there for something to hit.
    const Ref<Object> world = vorby::Find("TerrainGenerator");
    Launch(InstantiateAt(robotPrefab, position(), world));
  }
}

void TGRobotOverlord::Launch(Ref<Object> robot) {
  const Ref<TGRobot> flyer = robot->Get<TGRobot>();
  // Has to be set before `ActivateRobot`, which copies it as the speed to return to. A score of
  // 1500 adds 1.5.
  flyer->speed = Random().Real(minmaxSpeed.x, minmaxSpeed.y) + static_cast<float>(gs->scoreCount) / 1000;
  flyer->ActivateRobot();
}

void TGRobot::ActivateRobot() {
  originalSpeed = speed;
  speed += Random().Real(0, 0.5f);
  destination = FlightDestination(position(), flightHeight);
  if (destination.x < position().x) {
    const Vec3 scale = localScale();
    // Mirrors the robot to face left, keeping its size.
    SetLocalScale({-scale.x, scale.y, scale.z});
  }
  StartRoutine(MoveRobot(), "MoveRobot");
  StartRoutine(DropBombs(), "DropBombs");
}

Routine TGRobot::MoveRobot() {
  while (true) {
    co_await NextFrame();
    if (speed == 0) {
      Destroy(object());
      co_return;
    }
    SetPosition(MoveTowards(position(), destination, speed * DeltaTime()));
    if (position().x <= destination.x) {
      Destroy(object());
      co_return;
    }
  }
}

Routine TGRobot::DropBombs() {
  const Ref<TGVorby> runner = TGVorby::Find();
  while (speed != 0 && HP != 0) {
    co_await NextFrame();
    const float x = position().x, over = runner->position().x;
    if (x > over - kBombDropWidth && x < over + kBombDropWidth && ammoCount > 0) {
      // Hovering through the rest that follows, it drifts only about a quarter of a unit, so it
      // may well still be overhead to drop the next bomb.
      speed = kHoverSpeed;
      const Vec3 from = hand ? hand->position() : position();
      // Dropped in the runner's plane, as the fall measures its distance to the target in depth
      // too.
      const Ref<Object> dropped = InstantiateAt(bomb, {from.x, from.y, runner->position().z});
      if (hand) hand->SetActive(false);
      dropped->Get<TGBomb>()->TowardsTarget(runner);
      --ammoCount;
      co_await Seconds(kBombRest);
      if (hand) hand->SetActive(true);
    } else {
      speed = originalSpeed;
    }
  }
}

void TGRobot::TakeDamage() {
  HP -= 1;
  PlayEffect("clang", 0.5f);
  if (HP == 2) {
    if (damaged1) damaged1->SetActive(true);
    // Both speeds are lowered; otherwise `DropBombs` would undo the loss as soon as it restored
    // the original one.
    speed -= 0.3f, originalSpeed -= 0.3f;
  }
  if (HP == 1) {
    if (damaged2) damaged2->SetActive(true);
    speed -= 0.5f, originalSpeed -= 0.5f;
  }
  if (HP <= 0) {
    Controller()->IncreaseScore(1);
    kit::Explosion(position());
    PlayEffect("boom", 0.6f);
    Destroy(object());
  }
  // Damage while hovering can push the speed below 0, as from 0.1 to -0.2. This floor keeps the
  // robot flying forwards and stops a speed of 0 from ending its routines.
  if (speed <= 0) speed = originalSpeed = 0.4f;
}

// Aims at where the runner is now, not at where it will be when the bomb comes down.
void TGBomb::TowardsTarget(Ref<TGVorby> runner) { StartRoutine(Fall(runner, runner->position()), "TowardsTarget"); }

Routine TGBomb::Fall(Ref<TGVorby> runner, Vec3 target) {
  while (true) {
    co_await NextFrame();
    SetPosition(MoveTowards(position(), target, speed * DeltaTime()));
    const Vec3 at = position();
    // A touch needs the bomb between the train's ends and less than 1.2 above the target's height;
    // otherwise it falls on until it arrives.
    const bool touches = runner && at.x >= runner->back() && at.x <= runner->front() && at.y < target.y + 1.2f;
    const bool arrived = Distance(at, target) < kCloseEnough;
    if (!touches && !arrived) continue;
    if (runner) {
      kit::Explosion(at);
      PlayEffect("boom", 0.7f);
      runner->React(false);
      if (touches) {
        runner->health()->TakeDamage(Random().Between(hitDamage.first, hitDamage.second));
      } else {
        // Only a bomb that lands without touching the train slows it; a direct hit costs energy
        // from its own range.
        runner->DamageSpeed();
        runner->health()->TakeDamage(Random().Between(landDamage.first, landDamage.second));
      }
    }
    Destroy(object());
    co_return;
  }
}

// The turret.

void TGTurret::Start() { health_ = TGVorby::Find()->health(); }

// Runs on below 0; the turret can fire whenever it is not above 0.
void TGTurret::Update() { currentCoolDown -= DeltaTime(); }

void TGSky::OnPress() {
  const Ref<GenericSettings> game = Controller();
  if (game && !game->playing()) return;
  const Vec2 at = input::PointerPosition();
  turret->Aim({at.x, at.y, turret->position().z});
}

void TGTurret::Aim(Vec3 target) {
  // A touch must be 0.8 further right than a mouse press to count. Presses outside the limits
  // neither turn nor fire the turret.
  const float leftmost = input::PressedByMouse() ? threshold : threshold + 0.8f;
  if (target.x <= leftmost || target.y <= minHeight || target.y >= 15) return;
  SetAngle(Degrees(target - position()));
  // The turret has already turned, even if it is still cooling down and does not fire.
  FireTurret(target);
}

void TGTurret::FireTurret(Vec3 target) {
  if (currentCoolDown > 0) return;
  currentCoolDown = firingCoolDown;
  const Ref<Object> rocket = InstantiateAt(projectile, firingPoint ? firingPoint->position() : position());
  PlayEffect("rocket", 0.4f);
  // The quarter turn suits a picture that points up when unturned: a shot straight up needs an
  // angle of 0.
  rocket->SetAngle(Degrees(target - rocket->position()) - 90);
  StartRoutine(FiringRocket(rocket, target));
}

Routine TGTurret::FiringRocket(Ref<Object> rocket, Vec3 target) {
  // Each shot costs energy, 1 or 2 with about equal chance, whether it hits or not.
  if (health_) health_->TakeDamage(Random().Real(0, 1) > 0.5f ? 1 : 2);
  rocket->SetName("Rocket");
  // Puts the target in the rocket's plane; a difference in depth would tilt the flight.
  target.z = rocket->position().z;
  const Vec3 offset = target - rocket->position();
  const Vec3 direction = Length(offset) > kCloseEnough ? Normalised(offset) : Vec3{};
  const Ref<Object> world = vorby::Find("TerrainGenerator");
  // Whether the rocket has met a robot or rubble; it is then gone.
  const auto strikes = [&]() {
    const Vec3 at = rocket->position();
    for (const Ref<TGRobot>& robot : world->GetAllInChildren<TGRobot>()) {
      // One already destroyed or out of strength is passed over, so a second rocket is not wasted
      // on it in the same frame.
      if (Alive(robot) && robot->HP > 0 && Distance(robot->position().xy(), at.xy()) < robot->reach) {
        Destroy(rocket);
        robot->TakeDamage();
        return true;
      }
    }
    for (const Ref<TGRubble>& rubble : world->GetAllInChildren<TGRubble>()) {
      if (Alive(rubble) && rubble->hp > 0 && Distance(rubble->position().xy(), at.xy()) < rubbleReach) {
        Destroy(rocket);
        rubble->DealDamage(1);
        return true;
      }
    }
    return false;
  };
  // First it flies to the point that was pressed, stopping there exactly, then carries on in the
  // same direction until it strikes something or leaves the view.
  while (Alive(rocket) && Distance(rocket->position(), target) >= kCloseEnough) {
    rocket->SetPosition(MoveTowards(rocket->position(), target, projectileSpeed * DeltaTime()));
    if (strikes()) co_return;
    co_await NextFrame();
  }
  while (Alive(rocket) && rocket->position().x < kRocketGoneX && std::abs(rocket->position().y) < kRocketGoneY &&
         Length(direction) > 0) {
    rocket->Move(direction * (projectileSpeed * DeltaTime()));
    if (strikes()) co_return;
    co_await NextFrame();
  }
  if (Alive(rocket)) Destroy(rocket);
}

// Rubble.

void TGRubble::DealDamage(int damage) {
  hp -= damage;
  StartRoutine(SpriteFlicker(0.65f), "SpriteFlicker");
  PlayEffect("clang", 0.5f);
  if (hp < 1) {
    log::Debug("destroyme");
    kit::Puff(position());
    Destroy(object());
  }
}

void TGRubble::Update() {
  // Skips rubble already marked for removal, so that one collision hurts only once, and rubble
  // that is not on a road.
  if (IsDoomed(object()) || !GetInParents<Road>()) return;
  const Ref<TGVorby> runner = TGVorby::Find();
  // Contact lasts from the train's front coming within 0.6 until its back has passed the middle of
  // the rubble.
  if (runner->front() < position().x - 0.6f || runner->back() > position().x) return;
  runner->DamageSpeed();
  runner->health()->TakeDamage(Random().Between(20, 24));
  kit::Explosion(position());
  PlayEffect("hit", 0.7f);
  runner->React(false);
  Destroy(object());
}

Routine TGRubble::SpriteFlicker(float duration) {
  // Blinks the first child if there is one, so that the rubble's own object stays switched on.
  const Ref<Object> look = object()->childCount() > 0 ? object()->Child(0) : object();
  // Each blink takes 0.16 seconds and is never cut short: 0.65 gives five, lasting about 0.8
  // seconds.
  for (float left = duration; left > 0; left -= 2 * kFlicker) {
    look->SetActive(false);
    co_await Seconds(kFlicker);
    look->SetActive(true);
    co_await Seconds(kFlicker);
  }
  look->SetActive(true);
}

}  // namespace vorby::story
