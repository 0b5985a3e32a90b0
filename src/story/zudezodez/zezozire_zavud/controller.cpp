/*
 * Runs a memory game from the deal to the last pair: two tapped cards that match move beside a
 * question, and the right answer removes them. Control passes from Tapped to update, which starts
 * CheckCards, then to SpawnQuestion, Submit and NQ. They share flipCounter_: 0 and 1 count the
 * cards turned, 2 calls for the judging, and 3 shuts out taps and submissions while a routine
 * works. questionOpen_ holds the rest of the deck still from the match until the pair is gone.
 */
#include "story/zudezodez/zezozire_zavud/controller.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"

namespace vorby::zudezodez::zezozire_zavud {
namespace {

/// Long enough to see both cards of a pair that does not match.
constexpr float kLookSeconds = 1.1f, kJudgeSeconds = 0.1f, kMoveSeconds = 0.5f;
constexpr float kPairScale = 1.15f, kCheerSeconds = 0.7f;
constexpr Vec3 kGone{40, 9, -5};
constexpr Vec3 kFeedback{16, 9, -5};
constexpr int kTwelve = 12, kMidday = 12, kHoursInDay = 24;

std::string TableParagraph(int paragraph) { return SceneText(0, paragraph); }

}  // namespace

// A card.

void Cards1::OnTap() {
  if (settings) settings->Tapped(this);
}

// Squeezes the width to nothing over 0.15 seconds, swaps the sides at the thinnest point, then
// widens the card again. The scale is read at the start, so one turn must end before the next
// begins on the same card, or a half-squeezed width would be taken for the full one.
Routine Cards1::Flip() {
  const Ref<Cards1> self = this;
  const Vec3 scale = localScale();
  PlayEffect("flip", 0.5f);
  co_await Tween(kFlipSeconds / 2, [self, scale](float t) { self->SetLocalScale({scale.x * (1 - t), scale.y, 1}); });
  faceUp = !faceUp;
  face->SetActive(faceUp);
  back->SetActive(!faceUp);
  co_await Tween(kFlipSeconds / 2, [self, scale](float t) { self->SetLocalScale({scale.x * t, scale.y, 1}); });
  SetLocalScale(scale);
}

// The game.

void CompareCardSettings::Start() {
  GenericSettings::Start();
  questionTime->SetActive(false);
  Deal();
}

// Each card takes a random entry from the list of free places and strikes it off, so no two share
// a place. Seven activities with two cards each need at least 14 positions, or the list runs out.
void CompareCardSettings::Deal() {
  std::vector<int> free;
  for (int i = 0; i < std::ssize(cardPositions); ++i) free.push_back(i);
  for (int activity = 0; activity < kActivities; ++activity) {
    const PairKinds kinds = DrawPairKinds(Random());
    for (const CardKind kind : {kinds.first, kinds.second}) {
      const int k = Random().Between(0, std::ssize(free) - 1);
      const int place = free[k];
      free.erase(free.begin() + k);
      const Ref<Cards1> card = InstantiateAt(cards[activity], cardPositions[place], cardsParent);
      card->SetName("Card" + std::to_string(place));
      card->SetActive(true);
      card->settings = this;
      card->pairNumber = activity;
      card->cardValue = kind;
      card->faceUp = false;
      card->face->SetActive(false);
      card->back->SetActive(true);
      UpdateCardText(card);
    }
  }
}

void CompareCardSettings::UpdateCardText(Ref<Cards1> card) {
  // The kind must be set before this, since it decides the range of the draw. SpawnQuestion later
  // works out the answer from the number kept on the card.
  const int number = card->cardTimeDuration = DrawCardNumber(card->cardValue, Random());
  card->faceText->text = card->cardValue == CardKind::Duration ? HoursText(number, TableParagraph) : TimeText(number);
  if (drawFace) card->clock = drawFace(card->face, card->cardValue, number);
}

void CompareCardSettings::Tapped(Ref<Cards1> card) {
  // faceUp changes only halfway through a turn, so flipping_ is what stops a second tap on the
  // same card before that.
  if (!playing() || flipping_ || questionOpen_ || card->faceUp || flipCounter_ > 1) return;
  (flipCounter_ == 0 ? selectedCard1_ : selectedCard2_) = card;
  flipping_ = true;
  // The game and the card are parameters, not captures: the coroutine goes on after this lambda is
  // gone, and captures would go with it.
  StartRoutine([](Ref<CompareCardSettings> self, Ref<Cards1> card) -> Routine {
    co_await card->Flip();
    if (!self) co_return;
    self->flipping_ = false;
    ++self->flipCounter_;
  }(this, card));
}

void CompareCardSettings::update() {
  if (flipCounter_ == 2 && !flipping_) StartRoutine(CheckCards());
}

Routine CompareCardSettings::CheckCards() {
  // Leaves 2 before the first wait, or a later update would start a second check of the same pair.
  flipCounter_ = 3;
  const Ref<Cards1> first = selectedCard1_, second = selectedCard2_;
  co_await Seconds(kJudgeSeconds);
  if (first->pairNumber != second->pairNumber) {
    log::Debug("not a pair");
    co_await Seconds(kLookSeconds);
    flipping_ = true;
    // Not waited for, so that both cards turn together; the wait on the second covers the same
    // length of time.
    StartRoutine(first->Flip());
    co_await second->Flip();
    flipping_ = false;
    selectedCard1_ = selectedCard2_ = {};
    flipCounter_ = 0;
    AdvanceTutorial(kNoMatchStage);
    co_return;
  }
  log::Debug("a pair");
  questionOpen_ = true;
  PlayEffect("chime", 0.6f);
  const std::array<Ref<Cards1>, 2> pair{first, second};
  std::array<Vec3, 2> from{};
  for (int i = 0; i < 2; ++i) {
    from[i] = pair[i]->position();
    pair[i]->SetLayer(Layer::Popup);
    pair[i]->Get<Collider>()->SetEnabled(false);
  }
  questionTime->SetActive(true);
  co_await Tween(kMoveSeconds, [pair, from, to = pairPlaces](float t) {
    for (int i = 0; i < 2; ++i) {
      pair[i]->SetPosition(Lerp(from[i], to[i], t));
      pair[i]->SetLocalScale(1 + (kPairScale - 1) * t);
    }
  });
  SpawnQuestion();
  // Submit accepts nothing before this, so no answer is judged until its question is set.
  flipCounter_ = 0;
}

void CompareCardSettings::SpawnQuestion() {
  const Ref<Cards1> a = selectedCard1_, b = selectedCard2_;
  asked_ = QuestionFor(a->cardValue, a->cardTimeDuration, b->cardValue, b->cardTimeDuration);
  question->text = QuestionText(asked_, a->pairNumber, TableParagraph);
  settingTime_ = asked_.asked != Asked::HowLong;
  // A time on the 24-hour clock starts from midday, and anything else from 1 o'clock in the morning.
  setHour_ = settingTime_ && !twelveHourClock ? kMidday : 1;
  afternoon_ = false;
  halfControls->SetActive(settingTime_ && twelveHourClock);
  hoursWord->object()->SetActive(asked_.asked == Asked::HowLong);
  ShowAnswer();
  AdvanceTutorial(kAnswerStage);
  log::Debug("asks {} {}", question->text, asked_.answer);
}

bool CompareCardSettings::OnTwentyFourHourClock() const { return settingTime_ && !twelveHourClock; }

// Brings the panel to the form of asked_.answer: 2 with pm gives 14, 12 with am gives 0, and a
// number of hours stays as it is.
int CompareCardSettings::SetAnswer() const {
  return settingTime_ && twelveHourClock ? FromTwelveHour({setHour_, afternoon_}) : setHour_;
}

void CompareCardSettings::ShowAnswer() {
  // A time of the 24-hour clock is written whole, "14:00"; a 12-hour clock's hour beside its half, "2" "pm".
  hourText->text = OnTwentyFourHourClock() ? TimeText(setHour_) : std::to_string(setHour_);
  halfText->text = HalfOfDay(afternoon_);
  // The word for hours takes the form that follows the number set: "1 час", "2 часа", "5 часов".
  if (settingTime_) return;
  const std::string hours = HoursText(setHour_, TableParagraph);
  hoursWord->text = hours.substr(hours.find(' ') + 1);
}

void CompareCardSettings::IncreaseNumber() {
  if (!questionOpen_) return;
  // On the 24-hour clock 23 is followed by 0. Otherwise the range is 1 to 12: 11 % 12 + 1 is 12,
  // and 12 % 12 + 1 is 1. The half of the day does not change on the way.
  setHour_ = OnTwentyFourHourClock() ? (setHour_ + 1) % kHoursInDay : setHour_ % kTwelve + 1;
  ShowAnswer();
}

void CompareCardSettings::DecreaseNumber() {
  if (!questionOpen_) return;
  if (OnTwentyFourHourClock()) {
    setHour_ = (setHour_ + kHoursInDay - 1) % kHoursInDay;
  } else {
    setHour_ = setHour_ == 1 ? kTwelve : setHour_ - 1;
  }
  ShowAnswer();
}

void CompareCardSettings::ToggleAMPM() {
  if (!questionOpen_ || !settingTime_ || !twelveHourClock) return;
  afternoon_ = !afternoon_;
  ShowAnswer();
}

void CompareCardSettings::Submit() {
  if (!questionOpen_ || !playing() || flipCounter_ != 0) return;
  if (SetAnswer() == asked_.answer) {
    // Stops a second Submit from scoring the same pair again; NQ sets it back to 0.
    flipCounter_ = 3;
    StartRoutine(NQ());
    return;
  }
  IncreaseScore(kWrongPoints);
  GiveFeedback(kFeedback, false);
  if (vorby) vorby->Play(kit::Move::Sad);
}

Routine CompareCardSettings::NQ() {
  IncreaseScore(kPairPoints);
  GiveFeedback(kFeedback, true);
  if (vorby) vorby->Play(kit::Move::Cheer);
  ++pairsCompleted_;
  co_await Seconds(kCheerSeconds);
  questionTime->SetActive(false);
  const std::array<Ref<Cards1>, 2> pair{selectedCard1_, selectedCard2_};
  selectedCard1_ = selectedCard2_ = {};
  std::array<Vec3, 2> from{};
  for (int i = 0; i < 2; ++i) from[i] = pair[i]->position();
  PlayEffect("whoosh", 0.5f);
  co_await Tween(kMoveSeconds, [pair, from](float t) {
    for (int i = 0; i < 2; ++i) {
      if (!pair[i]) continue;
      pair[i]->SetPosition(Lerp(from[i], kGone, t));
      pair[i]->SetLocalScale(kPairScale * (1 - 0.5f * t));
    }
  });
  for (const Ref<Cards1>& card : pair) Destroy(card->object());
  // Cleared only after the cards are destroyed, so no other card turns before then.
  questionOpen_ = false;
  flipCounter_ = 0;
  AdvanceTutorial(kDoneStage);
  if (pairsCompleted_ >= kActivities) {
    kit::Confetti({16, 9, -5});
    timeToScore->StartConvertingTimeToScore();
  }
}

// Moves only forward, one stage at a time. A match on the first try goes from 0 through 1 to 2,
// and a later mismatch, which asks for 1, changes nothing.
void CompareCardSettings::AdvanceTutorial(int stage) {
  if (!tut) return;
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

}  // namespace vorby::zudezodez::zezozire_zavud
