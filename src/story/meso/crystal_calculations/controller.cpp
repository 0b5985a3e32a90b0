/*
 * Runs one number after another whose factor pairs are to be joined. GenerateQuestion deals the
 * total and the slots' numbers; a gem that is let go passes through Drop and WireIn, and the
 * second gem of a pair makes a wire in Connect. Submit judges the wires, then asks for more or,
 * with three right ones, brings the next number after a pause. A slot with a lone gem is held in
 * currentlyConnecting_, and canDraw_ bars drawing and submitting during that pause.
 */
#include "story/meso/crystal_calculations/controller.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/meso/crystal_calculations/effects.h"
#include "story/meso/crystal_calculations/factor_pairs.h"

namespace vorby::meso::crystal_calculations {
namespace {

/// How far from a slot's socket, or from its number, the gem may be let go.
constexpr float kDropReach = 1.6f;
constexpr float kGemAwaySeconds = 0.1f, kGemAwayAfterWireSeconds = 2;
/// Bolts travel from the statue's eyes and crackle; then the wire runs across, and soon the bolts are gone.
constexpr float kStrikeSeconds = 0.5f, kWireStartSeconds = 1, kWireSeconds = 0.25f, kBoltSeconds = 2;
constexpr float kNextNumberSeconds = 1, kWarningSeconds = 2;
/// Below the gem that waits in the statue's mouth (its reach ends at 4.3), in one line or two.
constexpr Vec2 kWarningPlace{16, 3};

}  // namespace

void L6Settings::Start() {
  GenericSettings::Start();
  gem->onLetGo = [this](auto) { Drop(); };
  GenerateQuestion();
}

void L6Settings::StartGame() {
  GenericSettings::StartGame();
  voice->ReadMessage();
}

void L6Settings::GenerateQuestion() {
  // A lone gem may be left from the last number, as Submit takes away whole wires only.
  if (currentlyConnecting_) Clear(currentlyConnecting_);
  total_ = DrawTotal(scoreCount, Random());
  question->text = Replace(questionLine, "20", fmt::format("<size=150%>{}</size>", total_));
  const std::vector<int> numbers = DealSlots(total_, Random());
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->number = numbers[i];
    slots[i]->label->text = std::to_string(numbers[i]);
  }
  rewarded_.clear();
  canDraw_ = true;
  if (playing()) voice->ReadMessage();
}

void L6Settings::Drop() {
  const auto distance = [&](Ref<WireBox> slot) {
    return std::min(Distance(slot->position(), gem->position()), Distance(slot->label->position(), gem->position()));
  };
  const Ref<WireBox> nearest =
      *std::min_element(slots.begin(), slots.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
  // WireIn is true only for the gem that completes a pair, so after the first gem the next is back
  // in 0.1 seconds.
  const bool wired = distance(nearest) < kDropReach && WireIn(nearest);
  gem->Renew(wired ? kGemAwayAfterWireSeconds : kGemAwaySeconds);
}

bool L6Settings::WireIn(Ref<WireBox> slot) {
  const Ref<WireBox> first = currentlyConnecting_;
  if (slot == first) return false;
  // Refused when the number is done, the slot is taken or both slots are in one column. The
  // waiting gem falls too, so the pair is begun afresh.
  if (!canDraw_ || slot->gem || (first && first->onTheLeft == slot->onTheLeft)) {
    if (first) Clear(first);
    PlayEffect("boing");
    return false;
  }

  slot->SetGem(Call(this, &L6Settings::Clear, slot));
  PlayEffect("gem");
  if (!first) {
    currentlyConnecting_ = slot;
    // Inside the class this is its own Hint, 1, not the Text of the same name in factor_pairs.h,
    // 21.
    tut->ChangeStage(kSecondEndHint);
    return false;
  }
  currentlyConnecting_ = {};
  slot->onTheLeft ? Connect(slot, first) : Connect(first, slot);
  return true;
}

void L6Settings::Connect(Ref<WireBox> left, Ref<WireBox> right) {
  wires_.push_back({left, right, NewObject({}, "Wire")});
  StartRoutine(LightningStrike(wires_.back()));
  tut->ChangeStage(wires_.size() < kPairsToFind ? kPairsHint : kSubmitHint);
}

// Takes the wire by value, since wires_ may change while the routine waits.
Routine L6Settings::LightningStrike(Wire wire) {
  const Vec2 struck = wire.right->position().xy();
  PlayEffect("zap");
  for (const Ref<Node>& origin : lightningOrigins) {
    const Ref<Lightning> bolt = AddLightning(wire.bolts, origin->position().xy());
    bolt->GoToPoint(kStrikeSeconds, struck - origin->position().xy());
    Destroy(bolt, kBoltSeconds);
  }
  co_await Seconds(kWireStartSeconds);
  // The wire may have been removed during the wait. A target is local to its bolt's start, hence
  // the subtraction. This bolt gets no timed end, unlike those from the eyes.
  if (wire.bolts) AddLightning(wire.bolts, struck)->GoToPoint(kWireSeconds, wire.left->position().xy() - struck);
}

// Also the tap action of a set gem: a tap on either end of a finished wire takes away both gems.
void L6Settings::Clear(Ref<WireBox> slot) {
  if (slot == currentlyConnecting_) return std::exchange(currentlyConnecting_, {})->RemoveGem();
  const auto wire = std::find_if(wires_.begin(), wires_.end(), [&](const Wire& it) { return it.contains(slot); });
  if (wire == wires_.end()) return;
  wire->Remove();
  wires_.erase(wire);
}

void L6Settings::Submit() {
  if (!canDraw_) return;
  const size_t drawn = wires_.size();
  const int points = Judge();
  if (points != 0) IncreaseScore(points);
  if (drawn > 0) {
    const bool allRight = wires_.size() == drawn;
    GiveFeedback(kStageCentre, allRight);
    vorby->Play(allRight ? kit::Move::Cheer : kit::Move::Sad);
  }
  if (wires_.size() < kPairsToFind) return More(kPairsToFind - static_cast<int>(wires_.size()));

  for (const Wire& wire : std::exchange(wires_, {})) wire.Remove();
  kit::Confetti(gem->position(), {.size = 2});
  tut->Finish();
  canDraw_ = false;
  After(kNextNumberSeconds, Call(this, &L6Settings::GenerateQuestion));
}

// Pays for a left number once per question: two new right wires and a wrong one give 30 + 30 - 30
// = 30, and submitting the remaining two again gives 0. The list is emptied before the loop
// because right wires are pushed back into it.
int L6Settings::Judge() {
  int points = 0;
  for (const Wire& wire : std::exchange(wires_, {})) {
    if (wire.result() != total_) {
      wire.Remove();
      points -= baseScore;
      continue;
    }
    if (rewarded_.insert(wire.left->number).second) points += baseScore;
    wires_.push_back(wire);
  }
  return points;
}

void L6Settings::More(int pairs) {
  if (warningHolder_) return;
  warningHolder_ = kit::Hint(tut, kWarningPlace, Replace(warningLine, "X", std::to_string(pairs)), kWarningSeconds);
}

}  // namespace vorby::meso::crystal_calculations
