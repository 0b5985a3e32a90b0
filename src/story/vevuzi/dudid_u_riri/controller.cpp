/*
 * Runs the egg field as frame-by-frame routines that share the list of eggs, the taken holes and
 * the count of right eggs. `Begin` builds the first set, from a multiple or from a sheet question,
 * and `ShuffleAndStart` gives each egg its own `MoveEggs`. A tap starts `Hatch`, which on the
 * egg's last blow hands the answer to `Checked`. A wrong egg leaves the rest of the set moving; a
 * right one stops it, and `HideAllEggs` sinks the field before the next question, set or multiple,
 * or the end of the game.
 */
#include "story/vevuzi/dudid_u_riri/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "story/vevuzi/dudid_u_riri/eggs.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

constexpr int kPoints = 20;
constexpr Vec3 kOutOfSight{-20, -20, 0};
constexpr Vec3 kFeedbackPlace{16, 11, 0};
/// How far below its hole an egg waits, and how far it sinks when the field is cleared.
constexpr float kDepth = 8;
/// How much of an egg shows above its hole when it first takes a tap, and how far its box reaches past its picture.
constexpr float kPeep = 0.3f, kBoxAbove = 0.1f;
constexpr float kClearSeconds = 0.5f, kClueSeconds = 0.5f, kHammerSeconds = 0.25f, kHopSeconds = 0.92f;
constexpr float kHopHeight = 4;
/// A new set's eggs peep out one after another at once, so that the child sees the choice as soon as it is set;
/// after that, each waits one or two seconds in its hole.
constexpr float kFirstPeepSeconds = 0.3f;
enum TutorialStage { kReadClue, kTapped };

/// Moves a routine's timer on by a frame, for a move that takes `seconds`.
float Step(float t, float seconds) { return std::min(1.f, t + DeltaTime() / seconds); }

}  // namespace

void HatchEggs::OnTap() {
  // A tap while the hammer is still falling is dropped, so one blow counts once.
  if (!player->playing() || striking_ || !box->enabled()) return;
  StartRoutine(Hatch(), "Hatch");
}

void HatchEggs::ShowIn(Ref<Sprite> window) {
  for (const Ref<Renderer>& renderer :
       {Ref<Renderer>(whole), Ref<Renderer>(cracked), Ref<Renderer>(number), Ref<Renderer>(tag)}) {
    renderer->mask = window;
  }
}

void HatchEggs::FitBoxAbove(float rim) {
  // Measured up from the egg's foot: with the foot 1 below the rim, the box starts 1 up the egg.
  // With the whole egg under the rim, `top - bottom` is negative and the size is held at 0.
  const float top = kEggHeight + kBoxAbove, bottom = std::max(-kBoxAbove, rim - position().y);
  box->size.y = std::max(0.f, top - bottom);
  box->centre.y = (top + bottom) / 2;
}

Routine HatchEggs::Hatch() {
  // Cleared before the first wait, so that `MoveEggs` finds it and leaves the egg up instead of
  // sinking it under the hammer.
  movable = false;
  striking_ = true;
  // With `tapsToHatch` at 2, a right egg's first tap makes `taps_` 1 and only crazes it; the
  // second makes it 2 and is the last. A decoy's first tap is already its last.
  const bool last = ++taps_ >= player->tapsToHatch || !player->IsRight(*this);
  if (last) box->SetEnabled(false);
  const Ref<Object> hammer = Instantiate(hammerPrefab);
  hammer->SetPosition(position() + hammerSpawn);
  co_await Seconds(kHammerSeconds);
  Destroy(hammer);
  striking_ = false;
  if (!last) {
    PlayEffect("hit");
    if (crazed) {
      whole->SetActive(false);
      crazed->SetActive(true);
    }
    co_await Shake(crazed ? crazed : whole, 0.12f, 0.25f);
    co_return;
  }
  tag->SetActive(false);
  whole->SetActive(false);
  if (crazed) crazed->SetActive(false);
  cracked->SetActive(true);
  PlayEffect("shatter");
  kit::Puff(position() + Vec3{0, 1.2f, 0}, {.colour = kWhite});
  // The answer is scored here, once the shell breaks, so an earlier blow on a right egg leaves the
  // score alone.
  const bool right = player->storedText ? player->CheckEggString(myString) : player->CheckEggs(myNum);
  if (!right) co_return;
  const Ref<Object> dino = Instantiate(dinoPrefab);
  dino->SetPosition(position() + dinoSpawn);
}

void DinoRunning::Start() { StartRoutine(DinoRun(), "DinoRun"); }

Routine DinoRunning::DinoRun() {
  const Vec3 start = position(), end{start.x, pathHeight, start.z};
  for (float t = 0; t < 1;) {
    t = Step(t, kHopSeconds);
    // The sine adds nothing at the start, the full 4 units halfway and about nothing at the end,
    // so the hop comes down on the path.
    SetPosition(start + (end - start) * t + Vec3{0, kHopHeight * std::sin(t * kPi), 0});
    co_await NextFrame();
  }
  // The time follows from the distance, so the speed is the same from whichever hole: 25 units
  // take 2.5 seconds.
  const float seconds = Distance(end, nurseryPos) / kRunSpeed;
  for (float t = 0; t < 1;) {
    t = Step(t, seconds);
    SetPosition(end + (nurseryPos - end) * t);
    co_await NextFrame();
  }
  Destroy(object());
}

void LevelFourSettings_Vevuzi::Begin() {
  if (!began) {
    // Sized before any egg starts, because `MoveEggs` looks for its hole in this list and would
    // wait for ever on an empty one.
    spotsTaken_.assign(eggSpots.size(), false);
    for (size_t i = 0; i < allMults.size(); ++i) {
      multNames_.push_back(SceneText(0, kFirstNameParagraph + static_cast<int>(i)));
    }
    GenericSettings::Begin();
    if (storedText) {
      SpawnEasyQuestion();
    } else {
      GenerateMap();
    }
    if (tutorial) tutorial->ChangeStage(kReadClue);
    return;
  }
  GenericSettings::Begin();
}

Ref<HatchEggs> LevelFourSettings_Vevuzi::NewEgg(const std::string& text) {
  const Ref<HatchEggs> egg = Instantiate(eggPrefab)->Get<HatchEggs>();
  egg->SetPosition(kOutOfSight);
  egg->number->text = NumberMarks(text);
  return egg;
}

void LevelFourSettings_Vevuzi::GenerateMap() {
  // Read once a set: a score that changes while these eggs are up alters the pace of the next set,
  // not of this one.
  eggSpeed_ = EggSeconds(scoreCount, false);
  for (const Ref<HatchEggs>& egg : eggs_) {
    if (egg) Destroy(egg->object());
  }
  eggs_.clear();
  ShowTrail();
  const auto numbers = EggNumbers(allMults.at(currentMult_), numberCorrect_);
  for (int i = 0; i < kEggsPerSet; ++i) {
    eggs_.push_back(NewEgg(std::to_string(numbers[i])));
    // Noted before the shuffle, so that `IsRight` still knows the egg by its place in `numbers`
    // whatever order the eggs come up in.
    eggs_.back()->myNum = i;
  }
  ShuffleAndStart();
}

void LevelFourSettings_Vevuzi::ShowTrail() {
  if (trail && !storedText) trail->text = CountedSoFar(allMults.at(currentMult_), numberCorrect_);
}

void LevelFourSettings_Vevuzi::SpawnEasyQuestion() {
  // The namespace is needed: the bare name would find this method instead of the shared function.
  const SheetQuestion asked = vevuzi::SpawnEasyQuestion(NumPlaceQuestions::Shared(), SheetLevel(), Random());
  clue->text = NumberMarks(asked.text);
  questions_ = asked.answers;
  correctAnswerString_ = asked.correctAnswerString();
  log::Debug("Dudid U Riri: {} ({})", asked.text, correctAnswerString_);
  GenerateEasyMap();
}

void LevelFourSettings_Vevuzi::GenerateEasyMap() {
  for (const Ref<HatchEggs>& egg : eggs_) {
    if (egg) Destroy(egg->object());
  }
  eggs_.clear();
  eggSpeed_ = EggSeconds(scoreCount, true);
  for (const std::string& answer : questions_) {
    // An empty answer gets no egg, so the set can be smaller than the list of answers.
    if (answer.empty()) continue;
    eggs_.push_back(NewEgg(answer));
    eggs_.back()->myString = answer;
  }
  ShuffleAndStart();
}

void LevelFourSettings_Vevuzi::ShuffleAndStart() {
  // Each turn settles `eggs_[i]` for good, since later turns swap only lower places, so its
  // routine can start at once. At 0 the swap changes nothing, but that egg still has to start.
  // Place 3 first waits 0.9 seconds.
  for (int i = static_cast<int>(eggs_.size()) - 1; i >= 0; --i) {
    std::swap(eggs_[i], eggs_[Random().Between(0, i)]);
    StartRoutine(MoveEggs(eggs_[i], kFirstPeepSeconds * static_cast<float>(i)), "MoveEggs");
  }
}

Routine LevelFourSettings_Vevuzi::Rise(Ref<HatchEggs> egg, Vec3 from, Vec3 to, float seconds) {
  for (float t = 0; t < 1;) {
    t = Step(t, seconds);
    egg->SetPosition(from + (to - from) * t);
    // While the egg takes taps it moves from peeping to its full height, so the higher end is the
    // rim of its hole.
    egg->FitBoxAbove(std::max(from.y, to.y));
    co_await NextFrame();
  }
}

Routine LevelFourSettings_Vevuzi::MoveEggs(Ref<HatchEggs> egg, float firstWait) {
  for (bool first = true; began && egg && egg->movable; first = false) {
    egg->box->SetEnabled(false);
    // A hole comes free as another egg sinks; a scene with fewer holes than eggs only keeps one waiting.
    std::vector<int> free;
    for (;;) {
      free.clear();
      for (size_t spot = 0; spot < spotsTaken_.size(); ++spot) {
        if (!spotsTaken_[spot]) free.push_back(static_cast<int>(spot));
      }
      if (!free.empty()) break;
      co_await NextFrame();
    }
    const int spot = Random().Pick(free);
    // Marked with no wait since the search, so no other egg's routine can pick the same hole in
    // between.
    spotsTaken_[spot] = true;
    const Vec3 top = eggSpots[spot].place, below = top - Vec3{0, kDepth, 0};
    egg->ShowIn(eggSpots[spot].window);
    egg->SetPosition(below);
    co_await Seconds(first ? firstWait : static_cast<float>(Random().Between(1, 2)));
    // An egg takes a tap as soon as it peeps out of its hole, not while it is still deep in the ground, where its box
    // would lie unseen over the path and the hint along it.
    const Vec3 peeping = top - Vec3{0, kEggHeight - kPeep, 0};
    // The two legs share the time by their length, so the egg doesn't change speed where it peeps
    // out. For an egg 3 high, `unseen` is 5.3 / 8, about 0.66 of the rise.
    const float rise = eggSpeed_ * 0.5f, unseen = (kDepth - kEggHeight + kPeep) / kDepth;
    co_await Rise(egg, below, peeping, rise * unseen);
    egg->box->SetEnabled(true);
    co_await Rise(egg, peeping, top, rise * (1 - unseen));
    co_await Seconds(eggSpeed_);
    // A tapped egg stays up, and can be tapped again until it cracks.
    if (!egg->movable) co_return;
    egg->box->SetEnabled(false);
    co_await Rise(egg, top, below, eggSpeed_ * 0.5f);
    // Freed only after the egg is fully down, so that two eggs never pass in one hole.
    spotsTaken_[spot] = false;
  }
}

bool LevelFourSettings_Vevuzi::IsRight(const HatchEggs& egg) const {
  return storedText ? egg.myString == correctAnswerString_ : egg.myNum == kRightEgg;
}

bool LevelFourSettings_Vevuzi::CheckEggs(int which) { return Checked(which == kRightEgg); }

bool LevelFourSettings_Vevuzi::CheckEggString(const std::string& answer) {
  return Checked(answer == correctAnswerString_);
}

bool LevelFourSettings_Vevuzi::Checked(bool right) {
  if (tutorial) tutorial->ChangeStage(kTapped);
  GiveFeedback(kFeedbackPlace, right);
  if (right) {
    // Stopped before the holes are freed and the field sinks; a routine still running would go on
    // placing its egg against `HideAllEggs`.
    StopRoutine("MoveEggs");
    spotsTaken_.assign(spotsTaken_.size(), false);
    IncreaseScore(kPoints);
    ++numberCorrect_;
    ShowTrail();
    if (vorby) vorby->Play(kit::Move::Cheer);
    StartRoutine(HideAllEggs(), "HideAllEggs");
  } else {
    IncreaseScore(-kPoints);
    if (vorby) vorby->Play(kit::Move::Sad);
  }
  NewChallenge(right);
  return right;
}

Routine LevelFourSettings_Vevuzi::HideAllEggs() {
  co_await Seconds(1);
  for (const Ref<HatchEggs>& egg : eggs_) {
    if (egg) egg->box->SetEnabled(false);
  }
  for (float t = 0; t < 1;) {
    t = Step(t, kClearSeconds);
    for (const Ref<HatchEggs>& egg : eggs_) {
      // Moved from where each egg stands, not towards a set place, since the routines stopped at
      // different heights. The rate is 8 / 0.5, or 16 units a second.
      if (egg) egg->SetPosition(egg->position() - Vec3{0, kDepth / kClearSeconds * DeltaTime(), 0});
    }
    co_await NextFrame();
  }
  if (reachedEndGame) co_return;
  if (storedText) {
    SpawnEasyQuestion();
  } else {
    StartRoutine(PreGenChecks(), "PreGenChecks");
  }
}

Routine LevelFourSettings_Vevuzi::PreGenChecks() {
  if (numberCorrect_ < kRightPerMultiple) {
    GenerateMap();
    co_return;
  }
  // Back to 0 before `GenerateMap`, which picks the numbers and the trail of the new multiple by
  // this count.
  numberCorrect_ = 0;
  ++currentMult_;
  // Checked before the sign changes, as `multNames_` has no name past the last multiple.
  if (currentMult_ >= static_cast<int>(allMults.size())) {
    while (finale && finale->running()) co_await NextFrame();
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
    log::Debug("Game is over");
    co_return;
  }
  // The sign folds away and comes back with the next multiple.
  for (float t = 0; t < 1;) {
    t = Step(t, kClueSeconds);
    clue->SetLocalScale(Vec3{1, 1 - t, 1});
    co_await NextFrame();
  }
  // Changed while the sign is folded to no height, so the words are never seen to switch.
  clue->text = Replace(clueTemplate, "?", multNames_[currentMult_]);
  for (float t = 0; t < 1;) {
    t = Step(t, kClueSeconds);
    clue->SetLocalScale(Vec3{1, t, 1});
    co_await NextFrame();
  }
  GenerateMap();
}

}  // namespace vorby::vevuzi::dudid_u_riri
