/*
 * Runs the river crossing, in which each letter of a word costs one hop aboard a boat and one
 * ashore. Every frame the boats sail, and the pupil's steering and jumps are read unless a routine
 * is under way. Routines play out the hops, falls, changes of stage and the walk over the log that
 * ends each word. They share the boat he stands on, the current map and a pace that rises with
 * each stage and drops after a fall.
 */
#include "story/heim/frogger/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/letter_keys.h"
#include "story/heim/frogger/movement.h"
#include "texts/text_reader.h"

namespace vorby::heim::frogger {
namespace {

constexpr int kRightBoatPoints = 2, kWrongBoatPoints = -5, kGemPoints = 10, kLogPointsPerLetter = 15;
constexpr float kSpeedMultPerLevel = 0.2f, kSpeedMultPerStage = 0.07f, kSpeedMultAfterFall = 0.7f;

constexpr float kLeftmost = 0.8f, kRightmost = 31.2f;
// Negative, so it turns him round with nine tenths of his speed: 8 becomes -7.2.
constexpr float kRebound = -0.9f;
constexpr float kFootstepSeconds = 0.25f;
constexpr float kHopSpeed = 10, kAirBraking = 3, kSpeedKeptOnLanding = 0.5f;
constexpr float kLogSpeed = 1.5f;
constexpr float kSteadyingSpeed = 45;  ///< degrees a second, over dry land
constexpr float kNeedleReach = 2.6f;

constexpr float kSinkSeconds = 1, kWalkBackSeconds = 2, kScrollSeconds = 2, kPraiseSeconds = 2;
constexpr Vec2 kBelowStage{kStartSpot.x, -3};
constexpr Vec3 kScreenful{0, kStage.max.y};
constexpr Vec3 kFeedbackPlace{21, 11.8};

}  // namespace

void SpellingFroggerSettings::Start() {
  LiteracySettings::Start();
  currentLevel_ = AbilityLevel();
  // Level 5 starts at a pace of 2. From level 8 on the sum passes the limit, so the pace is 2.5.
  speedMult_ = LimitedSpeedMult(1 + kSpeedMultPerLevel * currentLevel_);
  currentMap_ = boatMaps.front();
}

void SpellingFroggerSettings::StartGame() {
  LiteracySettings::StartGame();
  // When there is no word the game has already been ended, so no map may be filled.
  if (!NewWord()) return;
  GenerateMap(currentMap_);
  card->SayWord();
}

bool SpellingFroggerSettings::NewWord() {
  // Another sentence than the one just spelt, unless the words to hand hold no other.
  const auto another = [last = word_](const SpellingWord& word) {
    // Either difference is enough: the same sentence may come again with another word left to
    // spell.
    return word.sentence != last.sentence || word.word != last.word;
  };
  std::optional<SpellingWord> word = HasSetTopics() ? PickTopicWord(another) : PickSuitableWord(currentLevel_, another);
  if (!word) word = HasSetTopics() ? PickTopicWord() : PickWord(currentLevel_);
  if (!word) {
    log::Warning("No available questions found for homework topic. Completing game.");
    EndGame();
    return false;
  }
  word_ = *word;
  currentLetter_ = 0;
  card->Ask(word_);
  return true;
}

std::string SpellingFroggerSettings::WantedLetter() const { return Substring(word_.word, currentLetter_, 1); }

void SpellingFroggerSettings::GenerateMap(Ref<River> map) {
  map->gem->SetActive(true);
  card->SetActive(map != logMap);
  // By the log every letter is spelt and the index is past the end of the word, so there is no
  // wanted letter to offer. The whole word is shown there instead of the card.
  if (map == logMap) {
    map->answerText->text = word_.word;
    return;
  }
  card->ShowLetters(currentLetter_);
  const std::vector<std::string> letters =
      LettersToOffer(WantedLetter(), static_cast<int>(map->boats.size()), Random());
  // Each boat is given a letter and floated again, which also brings back any that sank on the
  // last visit.
  for (size_t i = 0; i < letters.size(); ++i) map->boats[i]->Reset(letters[i]);
}

void SpellingFroggerSettings::update() {
  if (!playing()) return;
  // Comes before the check below, so boats keep sailing while he hops, falls or walks by himself.
  SailBoats();
  if (running_) return;
  MoveVorby();
  // He falls when he walks past the end of the boat, or when it fades out under him at a side.
  if (boat_ && !boat_->Carries(vorby->position().x)) StartRoutine(Act(Fall()));
  if (input::KeyPressed("up") || input::KeyPressed("w") || input::KeyPressed("space")) JumpForward();
}

int SpellingFroggerSettings::Direction() const { return static_cast<int>(story::SteeringOrLetterKeys(*arrows).x); }

void SpellingFroggerSettings::SailBoats() {
  for (const Ref<River>& map : boatMaps) {
    for (const Ref<Longboat>& boat : map->boats) {
      const float sailed = boat->Sail(speedMult_ * DeltaTime());
      boat->FadeAtSides(boat == boat_);
      // Moved by the distance sailed, not to the boat's new place, because that leaps a whole
      // circuit when the boat comes round.
      if (boat == boat_) PlaceVorby(vorby->position().x + sailed, kDeck);
    }
  }
}

void SpellingFroggerSettings::MoveVorby() {
  walkSpeed_ = NextWalkSpeed(walkSpeed_, Direction(), DeltaTime());
  const float x = vorby->position().x + walkSpeed_ * DeltaTime();
  PlaceVorby(x, vorby->position().y);
  // Tested on the place before it was clamped. Only on land does he bounce back; on a boat he is
  // just held at the edge.
  if (!boat_ && (x < kLeftmost || x > kRightmost)) {
    PlayEffect(std::abs(walkSpeed_) >= kWalkSpeedMax ? "hit" : "drop");
    walkSpeed_ *= kRebound;
  }
  if (walkSpeed_ == 0) return vorby->Play(kit::Move::Idle);
  vorby->Face(walkSpeed_ < 0 ? kit::Facing::Left : kit::Facing::Right);
  Footsteps();
}

void SpellingFroggerSettings::PlaceVorby(float x, float y) {
  vorby->SetPosition({std::clamp(x, kLeftmost, kRightmost), y});
}

void SpellingFroggerSettings::Footsteps() {
  vorby->Play(kit::Move::Walk);
  if ((sinceFootstep_ += DeltaTime()) < kFootstepSeconds) return;
  sinceFootstep_ = 0;
  PlayEffect(boat_ || currentMap_ == logMap ? "tick" : "step");
}

void SpellingFroggerSettings::JumpForward() {
  if (playing() && !running_) StartRoutine(Act(boat_ ? HopAshore() : HopAboard()));
}

// The flag is what locks the controls. Routines that need another one await it directly, since an
// inner Act would clear the flag while the outer routine was still running.
Routine SpellingFroggerSettings::Act(Routine action) {
  running_ = true;
  co_await action;
  running_ = false;
}

Routine SpellingFroggerSettings::Hop(float toY) {
  // He must leave the boat first, or SailBoats would set him back to deck height every frame and
  // the hop would never rise.
  boat_ = {};
  vorby->Play(kit::Move::Jump);
  PlayEffect("jump");
  while (vorby->position().y < toY) {
    co_await NextFrame();
    walkSpeed_ *= 1 - kAirBraking * DeltaTime();
    const Vec3 place = vorby->position() + Vec3{walkSpeed_, kHopSpeed} * DeltaTime();
    // Capped so that he lands exactly at the height asked for. From the near bank to the deck is
    // 3.8 units, or about 0.38 seconds.
    PlaceVorby(place.x, std::min(place.y, toY));
  }
  walkSpeed_ *= kSpeedKeptOnLanding;
}

Routine SpellingFroggerSettings::HopAboard() {
  co_await Hop(kDeck);
  if (const Ref<Longboat> boat = currentMap_->BoatAt(vorby->position().x)) {
    const bool right = boat->letter->text == WantedLetter();
    PlayEffect("land");
    IncreaseScore(right ? kRightBoatPoints : kWrongBoatPoints);
    GiveFeedback(kFeedbackPlace, right);
    if (right) {
      // From here on SailBoats carries him along.
      boat_ = boat;
      tutorial->ChangeStage(kJumpAshore);
      co_return;
    }
    // A wrong boat goes down and he falls with it. Landing in open water skips to the same fall,
    // but costs no points.
    boat->Sink();
  }
  co_await Fall();
}

Routine SpellingFroggerSettings::HopAshore() {
  tutorial->ChangeStage(kCarryOn);
  co_await Hop(kFarBank);
  PlayEffect("land");
  const Vec2 gem{currentMap_->gem->position().x, kFarBank};
  // The time is worked out so that he walks at full speed: 4 units take half a second.
  co_await WalkTo(gem, Distance(vorby->position(), gem) / kWalkSpeedMax);
  CollectGem(kGemPoints);

  // Counted before the comparison, so a three-letter word is complete after its third crossing.
  if (++currentLetter_ == CharacterCount(word_.word)) {
    RecordAnswer(word_, true, word_.word);
    co_await CrossLog();
    PlayEffect("level-up");
    TextPopup(kStageCentre, OwnText("Well done."), kPraiseSeconds);
    currentLevel_ = std::min(currentLevel_ + 1, kTopLevel);
    // Sets the letter index back to the start, which must happen before the next stage deals out
    // its letters.
    if (!NewWord()) co_return;
  }
  // The boat maps alternate; after the log this chooses the first one.
  co_await ChangeStage(currentMap_ == boatMaps.front() ? boatMaps.back() : boatMaps.front());
  card->SayWord();
}

Routine SpellingFroggerSettings::WalkTo(Vec2 place, float seconds) {
  vorby->FaceTowards(place.x);
  const RoutineHandle walk = StartRoutine(MoveTo(vorby, place, seconds, Ease::Linear));
  while (!walk.done()) {
    Footsteps();
    co_await NextFrame();
  }
  vorby->Play(kit::Move::Idle);
  // Otherwise he would slide on with his old speed when the pupil gets control back.
  walkSpeed_ = 0;
}

Routine SpellingFroggerSettings::Fall() {
  boat_ = {};
  // A pace of 2 drops to 1.4, but it never goes below 1.
  speedMult_ = LimitedSpeedMult(speedMult_ * kSpeedMultAfterFall);
  PlayEffect("splash");
  kit::Splash(vorby->position(), {.size = 1.5f});
  vorby->Play(kit::Move::Fall);
  co_await ScaleTo(vorby, 0, kSinkSeconds, Ease::In);
  vorby->SetLocalScale(1);
  // He comes back from under the stage at full size and walks up to the start, on whichever map is
  // current.
  vorby->SetPosition(kBelowStage);
  co_await WalkTo(kStartSpot, kWalkBackSeconds);
}

void SpellingFroggerSettings::CollectGem(int points) {
  currentMap_->gem->SetActive(false);
  kit::Sparkles(currentMap_->gem->position());
  PlayEffect("gem");
  IncreaseScore(points);
}

Routine SpellingFroggerSettings::ChangeStage(Ref<River> next) {
  const Ref<River> left = std::exchange(currentMap_, next);
  // The next map waits one screenful above. Both then move down by the same amount in the same
  // time, so they pass as one strip while he walks to the new start.
  next->SetLocalPosition(kScreenful);
  next->SetActive(true);
  GenerateMap(next);
  StartRoutine(MoveTo(left, -kScreenful, kScrollSeconds, Ease::Linear));
  StartRoutine(MoveTo(next, {}, kScrollSeconds, Ease::Linear));
  co_await WalkTo(kStartSpot, kScrollSeconds);
  left->SetActive(false);
  speedMult_ = LimitedSpeedMult(speedMult_ + kSpeedMultPerStage);
}

Routine SpellingFroggerSettings::CrossLog() {
  tutorial->ChangeStage(kKeepYourBalance);
  co_await ChangeStage(logMap);
  co_await WalkLog();
  // WalkLog does not say how it ended, so his height tells: short of the far bank means he tipped
  // over. Fall puts him back at the start for another try.
  while (vorby->position().y < kFarBank) {
    co_await Fall();
    co_await WalkLog();
  }
  tutorial->Finish();
  GiveFeedback(kFeedbackPlace, true);
  // A word of four letters earns 60 points.
  CollectGem(kLogPointsPerLetter * CharacterCount(word_.word));
}

Routine SpellingFroggerSettings::WalkLog() {
  constexpr float kTumble = 1.3f;
  balanceSlider->SetActive(true);
  float lean = 0;
  while (vorby->position().y < kFarBank && std::abs(lean) <= kFallingLean) {
    co_await NextFrame();
    // While play is halted he neither advances nor tips, and the loop simply waits for the next
    // frame.
    if (!playing()) continue;
    // The whole way is 7.5 units, which takes 5 seconds, and about 3.5 of them are over water.
    vorby->Move({0, kLogSpeed * DeltaTime()});
    Footsteps();
    const bool overWater = vorby->position().y > kWaterStart && vorby->position().y < kWaterEnd;
    lean = overWater ? NextLean(lean, Direction(), speedMult_, DeltaTime(), Random())
                     : MoveTowards(lean, 0, kSteadyingSpeed * DeltaTime());
    ShowLean(lean);
  }
  // Throws him sideways off the log, towards the side he leant to, before the splash.
  if (std::abs(lean) > kFallingLean) vorby->Move({std::copysign(kTumble, lean), 0});
  ShowLean(0);
  balanceSlider->SetActive(false);
}

void SpellingFroggerSettings::ShowLean(float lean) {
  vorby->SetAngle(-lean);
  // Half the falling lean, 22.5 degrees, puts the needle at 1.3, halfway to its end.
  balanceNeedle->SetLocalPosition({kNeedleReach * lean / kFallingLean, 0});
}

}  // namespace vorby::heim::frogger
