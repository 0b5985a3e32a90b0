/*
 * Runs one round after another in which a misspelt word stands on a row of signs and the pupil
 * picks one. NewQuestion builds the row and opens it to a tap; SelectedBox closes it again and
 * starts AxeThrow, which plays the throw, the judgement and the correction in turn and ends by
 * calling NewQuestion. The rounds share word_, answerSign_ and row_, which must stay unchanged
 * until that routine is over.
 */
#include "story/heim/wrong_word/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/kit/layout.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/heim/common/misspelling.h"

namespace vorby::heim::wrong_word {
namespace {

constexpr int kRightPoints = 25, kWrongPoints = -5;
constexpr float kSignSpacing = 2;
constexpr float kSayWordAfter = 0.5f;
constexpr float kFlightSeconds = 0.6f, kSecondsBeforeStrike = 2, kStrikeSeconds = 0.1f;
constexpr float kShowWordSeconds = 2, kSecondsBetweenWords = 1;
constexpr float kFlightTurn = -360;
constexpr Vec3 kHand{1.2, 2.4};
/// Where the axe sticks in a sign's post.
constexpr Vec3 kAxeBite{-0.6, -2};
constexpr Vec3 kFeedbackPlace{16, 11};

}  // namespace

void WrongWordSettings::StartGame() {
  LiteracySettings::StartGame();
  NewQuestion();
}

void WrongWordSettings::NewQuestion() {
  word_ = PickWord(AbilityLevel());
  card->Ask(word_);
  card->SayWord(kSayWordAfter);

  const Misspelling misspelt = WithOneWrongLetter(word_.word, Random());
  // The same index serves twice: for the sign in row_ and for the right letter in word_.word.
  answerSign_ = misspelt.wrongPlace;
  incorrectWord_ = misspelt.shown;
  const std::vector<std::string> letters = Characters(incorrectWord_);

  row_.clear();
  const int count = static_cast<int>(letters.size());
  for (int place = 0; place < count; ++place) {
    const Ref<GenericMenus> made = row_.emplace_back(Instantiate(sign, signs));
    made->SetLocalPosition({kSignSpacing * kit::FromMiddle(place, count), 0});
    made->SetText(letters[place]);
    made->OnTap(this, &WrongWordSettings::SelectedBox, place);
  }
  StartRoutine(PopIn(signs));
  canMove_ = true;
}

void WrongWordSettings::SelectedBox(int target) {
  // Only the first tap of a round counts, since canMove_ stays false until the next NewQuestion. A
  // second throw would score the same word twice.
  if (!std::exchange(canMove_, false)) return;
  StartRoutine(AxeThrow(target));
  tut->ChangeStage(1);
}

Routine WrongWordSettings::AxeThrow(int target) {
  co_await Fly(row_[target]->position() + kAxeBite);
  StartRoutine(Shake(row_[target], 0.12f));
  Judge(target == answerSign_);
  co_await Seconds(kSecondsBeforeStrike);
  co_await StrikeWrongLetter();
  co_await Seconds(kShowWordSeconds);
  // The signs can go only now, because StrikeWrongLetter still recolours and rewrites one of them.
  signs->DestroyChildren();
  thumbsUp->SetActive(false);
  co_await Seconds(kSecondsBetweenWords);
  NewQuestion();
}

Routine WrongWordSettings::Fly(Vec3 to) {
  vorby->Play(kit::Move::Wave);
  PlayEffect("whoosh");
  axe->SetPosition(vorby->position() + kHand);
  axe->SetActive(true);
  // The turn runs beside the flight and lasts as long, so the axe lands after one full turn.
  StartRoutine(TurnBy(axe, kFlightTurn, kFlightSeconds, Ease::Linear));
  co_await MoveTo(axe, to, kFlightSeconds, Ease::In);
  PlayEffect("hit");
}

void WrongWordSettings::Judge(bool right) {
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(kFeedbackPlace, right);
  RecordAnswer(word_, right, right ? word_.word : incorrectWord_);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  thor->React(right ? God::Mood::Laughing : God::Mood::Upset);
  thumbsUp->SetActive(right);
}

Routine WrongWordSettings::StrikeWrongLetter() {
  // Lightning strikes the misspelt sign whichever one was tapped, so a wrong pick also ends with
  // the right spelling.
  const Ref<GenericMenus> struck = row_[answerSign_];
  lightning->SetPosition(struck->position());
  lightning->SetActive(true);
  struck->SetColour(kit::kAttention);
  PlayEffect("zap");
  co_await Seconds(kStrikeSeconds);

  lightning->SetActive(false);
  axe->SetActive(false);
  kit::Sparkles(struck->position());
  struck->SetColour(kit::kGo);
  struck->SetText(Substring(word_.word, answerSign_, 1));
  card->ShowWord();
}

}  // namespace vorby::heim::wrong_word
