/*
 * Runs the column game as a chain of steps: a sum is drawn and shown, each place is fished for
 * from the ones up, and exchanges interrupt the fishing. Borrows are all settled before the first
 * lobster appears, while a carry is asked for after the place that causes it is caught. A dragged
 * lobster and one lifted by a moving net both end in CheckAnswer; the button, the panel and the
 * keypad lead to CheckExchangeAnswer. The flags fishing_, exchanging_ and exchanged_ decide which
 * input counts at a given moment, and activeNet_ is the place being solved.
 */
#include "story/radazoz/zidaru_zavovev/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"
#include "framework/minigame/answer_boxes.h"
#include "story/common/help_pages.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::zidaru_zavovev {
namespace {

constexpr float kSpawnAfter = 0.75f;
constexpr float kNextSumAfter = 2;
constexpr float kNetReach = 1.9f;                      ///< from the net's middle, where a let-go lobster is caught
constexpr float kCageReach = 1.3f;                     ///< from the cage's middle
constexpr float kLeftTurn = 2.5f, kRightTurn = 29.5f;  ///< where a lobster turns, its sign clear of the edges
/// From a lowered net's middle to where a lobster's middle turns: the net's radius, a lobster's reach ahead of its
/// middle (its claws lead) and a gap.
constexpr float kNetTurn = 1.5f + 2.1f + 0.3f;
constexpr int kLanesAcross = 5;  ///< the stretches of sea where the lobsters of neighbouring lanes start
constexpr Colour kGrey = Hex(0x666666), kRight = Hex(0x1E8C3A), kWrong = Hex(0xD93B30), kInk = Hex(0x24204A);

std::string Operator(bool positive) { return positive ? "+" : "−"; }

}  // namespace

// Hides the panels, wires up the input and draws the first sum, which stays unseen until Begin
// shows the columns.
void L2Settings::Start() {
  GenericSettings::Start();
  Button->object()->SetActive(false);
  ExchangeQuestion->SetActive(false);
  Continuebutton->object()->SetActive(false);
  if (TypedPanel) {
    TypedPanel->SetActive(false);
    keypad->onKey = [this](const std::string& key) {
      // Keys count only while an exchange is open and unanswered, and a box takes no more than
      // four characters.
      if (playing() && exchanging_ && !exchanged_ && typed[typing_]->text.size() < 4) typed[typing_]->text += key;
    };
    keypad->onDelete = [this] {
      if (playing() && !typed[typing_]->text.empty()) typed[typing_]->text.pop_back();
    };
    keypad->onSubmit = [this] { SubmitTyped(); };
  }
  if (NetControls) NetControls->SetActive(false);
  for (const Ref<FishAnswer>& fish : _fishGameObjects) {
    if (const Ref<GenericAnswerBoxes> box = fish->object()->Get<GenericAnswerBoxes>()) {
      // Either the lobsters are dragged to the net or the net is moved to them, never both.
      box->grabable = !NetsMove;
      box->onLetGo = [this, fish](Ref<GenericAnswerBoxes>) {
        if (!fishing_ || !playing()) return;
        // Depth is left out of the distance, because each lane lies at its own depth.
        if (Length((fish->position() - ActiveCage()->position()).xy()) < kNetReach) CheckAnswer(fish);
      };
    }
  }
  SetQuestionNumbers();
}

void L2Settings::Begin() {
  // Once the game has begun, a further call goes straight to the base, so the columns are not
  // reset in the middle of a sum.
  if (began) return GenericSettings::Begin();
  GenericSettings::Begin();
  if (tutorial) tutorial->ChangeStage(0);
  ShowColumns();
}

// Needs positive_ to be set beforehand; CheckAnswer flips it after each finished sum, so additions
// and subtractions alternate.
void L2Settings::SetQuestionNumbers() {
  sum_ = NewColumnSum(positive_, Random());
  activeNet_ = 0;
  running_ = 0;
  log::Debug("new column sum {} {} {}", sum_.Top(), Operator(sum_.positive), sum_.Bottom());
}

void L2Settings::ShowColumns() {
  for (int place = 0; place < kPlaces; ++place) {
    Column& column = columns[place];
    column.top->text = std::to_string(sum_.top[place]);
    column.bottom->text = std::to_string(sum_.bottom[place]);
    column.sign->text = Operator(sum_.positive);
    column.answer->text = "";
    for (const Ref<Label>& text : {column.top, column.bottom, column.sign}) text->colour = kInk;
  }
  SumTop->text = std::to_string(sum_.Top());
  SumBottom->text = std::to_string(sum_.Bottom());
  SumSign->text = Operator(sum_.positive);
  SumAnswer->text = "?";
  SumAnswer->colour = kGrey;
  // An addition such as 7 + 5 already reports a carry here, but that has to wait until its 12 is
  // caught. Only a borrow comes before the fishing.
  if (const std::optional<Exchange> borrow = ExchangeNeeded(sum_, 0); borrow && !sum_.positive) {
    AskExchange(*borrow);
  } else {
    StartFishing();
  }
}

// Starts a round for the place in activeNet_, which must be below kPlaces. It also runs again
// after a wrong catch, giving the same place new lobsters.
void L2Settings::StartFishing() {
  fishing_ = true;
  for (int place = 0; place < kPlaces; ++place) MoveNet(place, place == activeNet_);
  columns[activeNet_].answer->text = "?";
  columns[activeNet_].answer->colour = kGrey;
  if (NetControls) NetControls->SetActive(NetsMove);
  Prompt(catchWords);
  const Column& column = columns[activeNet_];
  // The spoken message has a plain hyphen for minus, unlike the sign that Operator puts on screen.
  if (speaker)
    speaker->SetMessage(fmt::format("{} {} {}", column.top->text, sum_.positive ? "+" : "-", column.bottom->text));
  After(kSpawnAfter, [this] { SpawnFish(); });
}

void L2Settings::MoveNet(int place, bool lowered) {
  const Ref<Object> net = columns[place].net;
  // A net that moves waits at its rest height until it is dropped; a fixed one hangs lowered,
  // ready for a lobster to be brought to it.
  net->SetPosition({columns[place].x, lowered ? (NetsMove ? NetRest : NetLowered) : NetRest + 0.9f, 0});
  // While fishing only the net lowered for the lobster shows: the raised ones would hang where the lobsters swim.
  // An exchange between places shows them all.
  net->SetActive(lowered || (!NetsMove && exchanging_));
  if (columns[place].tag) columns[place].tag->SetActive(lowered);
}

void L2Settings::SpawnFish() {
  // The call comes after a delay, so the round may have ended by then.
  if (!fishing_) return;
  // The right number comes first in the list; the shuffled order below decides which lobster
  // carries it. Lobsters beyond the length of the list are hidden.
  const std::vector<std::string> numbers =
      LobsterNumbers(sum_.Result(activeNet_), activeNet_, static_cast<int>(_fishGameObjects.size()), Random());
  std::vector<int> order;
  for (size_t i = 0; i < _fishGameObjects.size(); ++i) order.push_back(static_cast<int>(i));
  Random().Shuffle(order);
  // The divisor is at least 1, so a single lobster does not divide by zero and swims in the lowest
  // lane.
  const float laneStep = (HighestLane - LowestLane) / std::max(1.f, static_cast<float>(_fishGameObjects.size()) - 1);
  // They set off the same way, so that neighbours are slow to catch one another up.
  const float heading = Random().Chance() ? 1.f : -1.f;
  for (size_t i = 0; i < _fishGameObjects.size(); ++i) {
    const Ref<FishAnswer> fish = _fishGameObjects[order[i]];
    const bool shown = i < numbers.size();
    fish->object()->SetActive(shown);
    if (!shown) continue;
    fish->Text->text = numbers[i];
    fish->caught = false;
    // The sign of the speed is the direction: positive swims right.
    fish->speed = Random().Real(fish->MinSpeed, fish->MaxSpeed) * heading;
    // A lane each, far enough apart that two signs never lie on one another as their lobsters pass.
    const float y = LowestLane + laneStep * static_cast<float>(order[i]);
    // Neighbouring lanes start far apart across the sea, and an upper lobster swims in front of a lower one, whose
    // claws reach up behind its sign: no number lies under another lobster.
    const int lane = order[i];
    // Lanes 0 to 4 start in stretches 0, 2, 4, 1 and 3. Lane 3, for example, gets a slot from 1.2
    // to 1.8, which is a share of 0.24 to 0.36 of the sea.
    const float slot = static_cast<float>(lane * 2 % kLanesAcross) + Random().Real(0.2f, 0.8f);
    const float x = SeaX(slot / kLanesAcross);
    fish->SetParent({});
    fish->SetPosition({x, y, -0.3f * static_cast<float>(lane)});
    if (const Ref<GenericAnswerBoxes> box = fish->object()->Get<GenericAnswerBoxes>()) {
      box->grabable = !NetsMove;
      box->boxPos = fish->localPosition();
    }
  }
}

// Turns a share from 0 to 1 into a starting x. With a fixed net at 16 the gap runs from 12.1 to
// 19.9, leaving 8.6 on either side; a share of 0.75 is 12.9 along, so 4.3 past the gap, at 24.2.
float L2Settings::SeaX(float share) const {
  const float low = kLeftTurn + 1, high = kRightTurn - 1;
  if (NetsMove) return low + (high - low) * share;
  // A lowered net's stretch of sea is left out, so that no lobster starts over it.
  const float net = columns[activeNet_].x;
  // Clamping both ends keeps the gap inside the sea when the net hangs near an edge.
  const float from = std::clamp(net - kNetTurn, low, high), to = std::clamp(net + kNetTurn, low, high);
  const float left = from - low, along = share * (left + high - to);
  return along < left ? low + along : to + (along - left);
}

void L2Settings::RemoveFish() {
  for (const Ref<FishAnswer>& fish : _fishGameObjects) {
    // A lobster still held by the net is spared; CheckAnswer clears held_ first, so that the
    // caught one is emptied too.
    if (fish == held_) continue;
    fish->Text->text = "";
    fish->object()->SetActive(false);
  }
}

void L2Settings::update() {
  const float seconds = DeltaTime();
  Swim(seconds);
  DropCage(seconds);
}

void L2Settings::Swim(float seconds) {
  for (const Ref<FishAnswer>& fish : _fishGameObjects) {
    if (!fish->object()->active() || fish->caught) continue;
    const Ref<GenericAnswerBoxes> box = fish->object()->Get<GenericAnswerBoxes>();
    // While a lobster is dragged or in transition its box has charge of the position, and swimming
    // would pull against it.
    if (box && (box->IsGrabbed() || box->IsTransition())) continue;
    // All the lobsters stand still while the net drops and rises, so the one aimed at does not
    // swim away.
    if (cage_ != Cage::Resting) continue;
    Vec3 at = fish->position();
    // A lobster turns where it would meet the lowered net, so that none swims over the net, its tag or its rope.
    if (!NetsMove && fishing_ && columns[activeNet_].net->active()) {
      const float apart = at.x - columns[activeNet_].net->position().x;
      // Opposite signs mean that it is heading for the net: 3 to the left with speed 2 gives -6
      // and turns. One that is already leaving is not turned back on the next frame.
      if (std::abs(apart) < kNetTurn && apart * fish->speed < 0) fish->speed = -fish->speed;
    }
    at.x += fish->speed * seconds;
    // The direction is checked as well, so a lobster just past the edge turns once and does not
    // flip on every frame.
    if ((at.x < kLeftTurn && fish->speed < 0) || (at.x > kRightTurn && fish->speed > 0)) fish->speed = -fish->speed;
    fish->picture->SetAngle(fish->speed > 0 ? -90 : 90);  // head first
    fish->SetPosition(at);
    if (box) box->boxPos = fish->localPosition();
  }
}

void L2Settings::NewMove(int direction) {
  if (!NetsMove || !fishing_ || cage_ != Cage::Resting || !playing()) return;
  const Ref<Object> cage = ActiveCage();
  Vec3 at = cage->position();
  // A step lasts at least a thirtieth of a second, however short the frame, and stops at the
  // limits.
  at.x = std::clamp(at.x + static_cast<float>(direction) * NetSpeed * std::max(DeltaTime(), 1 / 30.f), lowerLimit,
                    higherLimit);
  cage->SetPosition(at);
  if (tutorial) tutorial->ChangeStage(1);
}

void L2Settings::CatchFish() {
  if (!NetsMove || !fishing_ || cage_ != Cage::Resting || !playing()) return;
  // This only starts the drop; update moves the net from here through DropCage.
  cage_ = Cage::Dropping;
  if (tutorial) tutorial->ChangeStage(2);
}

// Moves the net one frame down or up. It turns back on touching a lobster or the sea floor, and a
// catch is judged only once the net is back at rest; an empty net costs nothing.
void L2Settings::DropCage(float seconds) {
  if (cage_ == Cage::Resting) return;
  const Ref<Object> cage = ActiveCage();
  Vec3 at = cage->position();
  if (cage_ == Cage::Dropping) {
    at.y -= seconds * NetSpeed;
    Ref<FishAnswer> nearest;
    // Starting from the reach means that only a lobster within it can become the nearest.
    float best = kCageReach;
    for (const Ref<FishAnswer>& fish : _fishGameObjects) {
      // A lobster whose number has been cleared cannot be caught.
      if (!fish->object()->active() || fish->Text->text.empty()) continue;
      const float distance = Length((fish->position() - at).xy());
      if (distance <= best) {
        best = distance;
        nearest = fish;
      }
    }
    if (nearest) {
      held_ = nearest;
      nearest->caught = true;
      // As a child of the net it rises along with it.
      nearest->SetParent(cage);
      nearest->SetLocalPosition({0, -0.2f, -0.1f});
      cage_ = Cage::Rising;
    } else if (at.y <= SeaFloor) {
      cage_ = Cage::Rising;
    }
  } else {
    at.y += seconds * NetSpeed;
    if (at.y >= NetRest) {
      at.y = NetRest;
      cage_ = Cage::Resting;
      if (held_) {
        const Ref<FishAnswer> fish = held_;
        // The net is put in place before the judging, which may start a new round and move the
        // nets. Returning here keeps the last line from writing this old position over the new
        // one.
        cage->SetPosition(at);
        return CheckAnswer(fish);
      }
    }
  }
  cage->SetPosition(at);
}

void L2Settings::CheckAnswer(Ref<FishAnswer> fish) {
  if (!fishing_) return;
  // Cleared at once, so that one round judges a single lobster.
  fishing_ = false;
  held_ = {};
  // The number has to be read before RemoveFish empties the labels.
  const std::string caught = fish->Text->text;
  fish->caught = true;
  fish->SetParent({});
  RemoveFish();
  fish->object()->SetActive(false);
  if (NetControls) NetControls->SetActive(false);
  if (tutorial) tutorial->ChangeStage(NetsMove ? 2 : 1);
  const int result = sum_.Result(activeNet_);
  // Both texts come from std::to_string, so equal numbers match exactly.
  const bool right = caught == std::to_string(result);
  GiveFeedback(columns[activeNet_].net->position() + Vec3{0, 1.5f, 0}, right);
  NewChallenge(right);
  if (vorby) vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (!right) {
    IncreaseScore(ScoreModifiers[1]);
    return StartFishing();
  }
  columns[activeNet_].answer->text = std::to_string(result);
  // The hundreds finish the sum. No round is open during the pause, so nothing can be caught until
  // the next sum is shown.
  if (activeNet_ == kPlaces - 1) {
    UpdateRunningAnswer(result);
    columns[activeNet_].answer->colour = kRight;
    IncreaseScore(ScoreModifiers[0]);
    GiveFeedback(SumAnswer->position(), true, false);
    positive_ = !positive_;
    After(kNextSumAfter, [this] {
      SetQuestionNumbers();
      ShowColumns();
    });
    return;
  }
  IncreaseScore(ScoreModifiers[0]);
  // Only an addition gets a carry here; a subtraction has settled its borrows before the fishing.
  // The uncarried result, such as 12, stays on show in red until the exchange is made.
  if (const std::optional<Exchange> carry = ExchangeNeeded(sum_, activeNet_)) {
    columns[activeNet_].answer->colour = kWrong;
    return AskExchange(*carry);
  }
  columns[activeNet_].answer->colour = kRight;
  UpdateRunningAnswer(result);
  Correct();
}

// Adds a solved place to the total, once per place and before activeNet_ moves on. For 457 + 168
// the parts are 5, 20 and 600, so the total reads 5, 25 and then 625.
void L2Settings::UpdateRunningAnswer(int part) {
  running_ += WithoutCarry(part, activeNet_);
  SumAnswer->text = std::to_string(running_);
  SumAnswer->colour = kInk;
}

void L2Settings::Correct() {
  ++activeNet_;
  StartFishing();
}

void L2Settings::AskExchange(Exchange exchange) {
  // Set before the nets are moved, because MoveNet reads it to decide whether raised nets show.
  exchanging_ = true;
  exchanged_ = false;
  carry_ = sum_.positive;
  pending_ = exchange;
  for (int place = 0; place < kPlaces; ++place) MoveNet(place, false);
  Prompt(carry_ ? carryWords : borrowWords);
  if (Mystage == Stage::Stage1) {
    const Column& column = columns[exchange.from];
    // This stage offers no choice: the button applies pending_, the exchange that is needed.
    Button->object()->SetActive(true);
    Button->SetPosition({column.x, column.net->position().y - 2.6f, 0});
    return;
  }
  if (Mystage == Stage::Stage2) {
    for (const Ref<Label>& box : typed) box->text = "";
    TypeInto(0);
    TypedPanel->SetActive(true);
    return;
  }
  if (Mystage == Stage::Stage4) {
    // Three of the four spoken exchanges, numbered, the one that is needed among them.
    std::vector<int> others;
    // The right instruction is taken out of the four first, so that it is always among the three
    // offered.
    const int wanted = Instruction(exchange.from, carry_);
    for (int i = 0; i < 4; ++i) {
      if (i != wanted) others.push_back(i);
    }
    Random().Shuffle(others);
    spoken_ = {wanted, others[0], others[1]};
    Random().Shuffle(spoken_);
    selected_ = -1;
    ShowSelection();
    ExchangeQuestion->SetActive(true);
    return;
  }
  // The panel offers the exchange that is needed, the one of the other place, and a wrong amount.
  const int other = 1 - std::min(exchange.from, 1);
  // For a carry of 10 from the ones, the others are 100 from the tens and 100 from the ones. The
  // shuffled order is kept, as Choose looks the exchange up by its position.
  offered_ = {exchange, {other, other + 1, NextPlace(other)}, {exchange.from, exchange.to, NextPlace(other)}};
  Random().Shuffle(offered_);
  for (size_t i = 0; i < choices.size() && i < offered_.size(); ++i) {
    const Exchange shown = offered_[i];
    const std::string from = PlaceTag(shown.from), to = PlaceTag(shown.to);
    // A carry moves value up from the place; a borrow brings it down to the place.
    choices[i]->SetText(
        Labelled(std::to_string(shown.amount), fmt::format("{} → {}", carry_ ? from : to, carry_ ? to : from)));
  }
  ExchangeQuestion->SetActive(true);
}

void L2Settings::TypeInto(int box) {
  typing_ = std::clamp(box, 0, 2);
  for (int i = 0; i < 3; ++i) typedBoxes[i]->colour = i == typing_ ? kit::kAttention : kit::kCalm;
}

void L2Settings::SubmitTyped() {
  if (!exchanging_ || exchanged_ || !playing()) return;
  // Written as "amount: from → to", the way that the value moves.
  const auto place = [](const std::string& value) {
    return value == "1" ? 0 : value == "10" ? 1 : value == "100" ? 2 : -1;
  };
  const std::optional<int> amount = ParseInt(typed[0]->text);
  const int from = place(typed[1]->text), to = place(typed[2]->text);
  // An unreadable amount or place gets a negative sign but costs no score, and the boxes keep
  // their text.
  if (!amount || from < 0 || to < 0) {
    GiveFeedback(TypedPanel->position(), false);
    return;
  }
  // A borrow brings the value down from the place above.
  CheckExchangeAnswer(carry_ ? Exchange{from, to, *amount} : Exchange{to, from, *amount});
  // Still unanswered means that the exchange was wrong, so the boxes are emptied for another try.
  if (!exchanged_) {
    for (const Ref<Label>& box : typed) box->text = "";
    TypeInto(0);
  }
}

// Numbers the spoken exchanges: 0 and 1 carry from the ones and tens, 2 and 3 borrow for them.
// ConfirmExchange decodes this, so the two must change together.
int L2Settings::Instruction(int place, bool carry) { return (carry ? 0 : 2) + std::clamp(place, 0, 1); }

void L2Settings::Choose(int choice) {
  if (Mystage != Stage::Stage4) {
    if (choice >= 0 && choice < static_cast<int>(offered_.size())) CheckExchangeAnswer(offered_[choice]);
    return;
  }
  if (!exchanging_ || exchanged_ || !playing() || choice < 0 || choice >= static_cast<int>(spoken_.size())) return;
  // Choosing the selected one again clears the selection; nothing is judged until ConfirmExchange.
  selected_ = selected_ == choice ? -1 : choice;
  ShowSelection();
  if (selected_ >= 0 && speaker) {
    speaker->SetMessage(instructions[spoken_[choice]]);
    speaker->ReadMessage();
  }
}

void L2Settings::ShowSelection() {
  for (size_t i = 0; i < choices.size(); ++i) {
    choices[i]->SetText(fmt::format("{}{}", i + 1, static_cast<int>(i) == selected_ ? "  ✓" : ""));
  }
}

void L2Settings::ConfirmExchange() {
  if (!exchanging_ || exchanged_ || !playing()) return;
  if (selected_ < 0) return GiveFeedback(ExchangeQuestion->position(), false);
  // Read before the selection is cleared, which would lose the index.
  const int chosen = spoken_[selected_];
  const int place = chosen % 2;
  selected_ = -1;
  ShowSelection();
  const bool carry = chosen < 2;
  // An Exchange does not hold its direction: carrying from the ones and borrowing for them are
  // both 0, 1, 10. IsRight could not tell them apart, so the direction is compared here.
  if (carry != sum_.positive) {
    GiveFeedback(columns[place].net->position() + Vec3{0, 1.5f, 0}, false);
    NewChallenge(false);
    return IncreaseScore(ScoreModifiers[1]);
  }
  CheckExchangeAnswer({place, place + 1, NextPlace(place)});
}

void L2Settings::ExchangeAcrossColumns() {
  if (!exchanging_ || exchanged_ || !playing()) return;
  CheckExchangeAnswer(pending_);
}

void L2Settings::CheckExchangeAnswer(Exchange exchange) {
  if (!exchanging_ || exchanged_ || !playing()) return;
  // Judged before Apply, since a borrow changes what the sum needs next.
  const bool right = IsRight(sum_, activeNet_, exchange);
  GiveFeedback(columns[exchange.from].net->position() + Vec3{0, 1.5f, 0}, right);
  NewChallenge(right);
  if (!right) return IncreaseScore(ScoreModifiers[1]);
  Apply(sum_, exchange);
  // Blocks a second answer, which would move the value twice, until EndExchange goes on.
  exchanged_ = true;
  Button->object()->SetActive(false);
  ExchangeQuestion->SetActive(false);
  if (TypedPanel) TypedPanel->SetActive(false);
  if (sum_.positive) {
    columns[exchange.to].bottom->text = std::to_string(sum_.bottom[exchange.to]);
    columns[exchange.to].bottom->colour = kRight;
    columns[activeNet_].answer->text = std::to_string(WithoutCarry(sum_.Result(activeNet_), activeNet_));
    columns[activeNet_].answer->colour = kRight;
    // The total still gets only the part that stays in this place; the carried part is counted
    // with the next place's bottom.
    UpdateRunningAnswer(sum_.Result(activeNet_));
  } else {
    // The lender turns red and the place that gains turns green: 40 and 3 now read 30 and 13.
    columns[exchange.to].top->text = std::to_string(sum_.top[exchange.to]);
    columns[exchange.to].top->colour = kWrong;
    columns[exchange.from].top->text = std::to_string(sum_.top[exchange.from]);
    columns[exchange.from].top->colour = kRight;
  }
  Continuebutton->object()->SetActive(true);
}

void L2Settings::EndExchange() {
  if (!exchanging_ || !exchanged_) return;
  Continuebutton->object()->SetActive(false);
  if (!sum_.positive) {
    // One borrow can cause another: with 30 left above 40, the tens must borrow too. An addition
    // skips this, because its carry would be reported again.
    if (const std::optional<Exchange> next = ExchangeNeeded(sum_, activeNet_)) return AskExchange(*next);
  }
  // Cleared before the next round, so that the raised nets are hidden again.
  exchanging_ = false;
  // A subtraction earns double, but once for the whole chain of borrows.
  IncreaseScore(ScoreModifiers[0] * (sum_.positive ? 1 : 2));
  // A subtraction has yet to fish for its ones, while an addition has solved this place and moves
  // to the next.
  if (!sum_.positive) return StartFishing();
  Correct();
}

void L2Settings::Prompt(const std::string& words) {
  if (prompt) prompt->text = words;
}

}  // namespace vorby::radazoz::zidaru_zavovev
