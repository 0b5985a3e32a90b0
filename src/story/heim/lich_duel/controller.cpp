/*
 * Runs the duel as a chain of routines around one flag, asking_. While it is set, update() counts
 * the time down; an answer or a timeout clears it through StopAsking before anything else happens,
 * so a question is settled once. The spell, the blink and a pause then follow one another, and
 * DelayedNewQuestion sets the flag again. The chain stops when Vorby's health reaches its minimum.
 */
#include "story/heim/lich_duel/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::lich_duel {
namespace {

constexpr int kSpellDamage = 1;
constexpr float kSpellVolume = 0.7f;
constexpr float kWindUpSeconds = 0.4f, kFlightSeconds = 0.8f, kFlightHeight = 2;
constexpr float kDamageBlinkDuration = 0.5f, kDamageBlinkInterval = 0.1f;
constexpr float kDelayBeforeNextQuestion = 1;
constexpr Vec3 kChest{0, 2.8};
constexpr Vec3 kFeedbackSpawnPosition{16, 7};

Routine ApplyBlinkEffect(Ref<Node> target) {
  for (float time = 0; time < kDamageBlinkDuration; time += DeltaTime()) {
    // Whole tenths of a second alternate the tint: at 0.25 s the count is 2, which is even, so
    // kStop shows.
    target->SetTint(static_cast<int>(time / kDamageBlinkInterval) % 2 == 0 ? kit::kStop : kWhite);
    co_await NextFrame();
  }
  // The last interval, from 0.4 s, is a kStop one, so without this the target would stay tinted.
  target->SetTint(kWhite);
}

}  // namespace

void LichSettings::Start() {
  GrammarSettings::Start();
  NewQuestion(/*resetTimer=*/true);
}

void LichSettings::NewQuestion(bool resetTimer) {
  // Must come before Offer, which reads the question drawn here.
  DrawQuestion();
  answerButtons->Offer(currentGrammarQuestion);
  if (resetTimer) currentTime_ = maxTimePerQuestion;
  asking_ = true;
}

void LichSettings::update() {
  if (!asking_) return;
  currentTime_ -= DeltaTime();
  timerBar->SetShare(Clamp01(1 - currentTime_ / maxTimePerQuestion));
  if (currentTime_ <= 0) HandleTimeout();
}

void LichSettings::HandleTimeout() {
  StopAsking();
  StartRoutine(VezizodavCastSpellSequence());
}

void LichSettings::StopAsking() {
  asking_ = false;
  answerButtons->Hide();
  tutorial->Finish();
}

void LichSettings::CheckAnswer(const std::string& userAnswer) {
  StopAsking();
  RecordOption(userAnswer);
  const bool right = currentGrammarQuestion.IsRight(userAnswer);
  GiveFeedback(kFeedbackSpawnPosition, right);
  IncreaseScore(right ? scorePerCorrectAnswer : -scorePenaltyIncorrect);
  if (right) {
    StartRoutine(HandleCorrectAnswerSequence());
  } else if (HurtVorby()) {
    // The clock goes on from where it stopped: a wrong answer with 4 of 10 seconds left gives the
    // next question 4 seconds, and the bar resumes at 0.6.
    StartRoutine(DelayedNewQuestion(/*resetTimer=*/false));
  }
}

bool LichSettings::HurtVorby() {
  vorby->Play(kit::Move::Sad);
  vezizodav->Play(kit::Move::Cheer);
  playerHealthSystem->TakeDamage(kSpellDamage);
  return playerHealthSystem->health > playerHealthSystem->minHealth;
}

Routine LichSettings::HandleCorrectAnswerSequence() {
  co_await CastSpell(vorby, vezizodav);
  vezizodav->Play(kit::Move::Sad);
  co_await ApplyBlinkEffect(vezizodav);
  co_await DelayedNewQuestion(/*resetTimer=*/true);
}

Routine LichSettings::VezizodavCastSpellSequence() {
  co_await CastSpell(vezizodav, vorby);
  // The harm is done once the spell has landed, not when the time runs out.
  if (!HurtVorby()) co_return;
  co_await ApplyBlinkEffect(vorby);
  co_await DelayedNewQuestion(/*resetTimer=*/true);
}

Routine LichSettings::CastSpell(Ref<kit::Character> caster, Ref<kit::Character> target) {
  caster->Play(kit::Move::Wave);
  co_await Seconds(kWindUpSeconds);
  PlayEffect(Decor().Pick({"zap", "whoosh", "teleport"}), kSpellVolume);
  const Ref<Object> spell = InstantiateAt(Decor().Pick(spells), caster->position() + kChest);
  // Not awaited, so the charm grows while it is already flying.
  StartRoutine(PopIn(spell));
  co_await HopTo(spell, target->position() + kChest, kFlightHeight, kFlightSeconds);
  kit::Sparkles(spell->position(), {.size = 2});
  PlayEffect("hit", kSpellVolume);
  Destroy(spell);
}

Routine LichSettings::DelayedNewQuestion(bool resetTimer) {
  co_await Seconds(kDelayBeforeNextQuestion);
  NewQuestion(resetTimer);
}

}  // namespace vorby::heim::lich_duel
