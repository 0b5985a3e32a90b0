/*
 * Runs a submarine trip as a cycle around `distance` and `answeringQuestion`. While travelling,
 * SSSettings uses up the distance and sends in rocks and scenery; at zero it shuts the door and
 * shows the problem, and KeyPad judges the answer. A right one leads through QuestionAnswered to a
 * fresh problem and distance, until the last door ends the game. Scenery, rocks and kraken arms
 * read the shared settings as they update, and a hit reaches back through Slowed, which drops the
 * speed.
 */
#include "story/radazoz/didodevu_ridiriz/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"

namespace vorby::radazoz::didodevu_ridiriz {
namespace {

// Three stretches of cave, 32 units apart, wrap round a band of 96: one leaves only once it is past the left edge
// of the widest screen, and the others still reach past its right.
constexpr float kWrapAt = -24, kWrapTo = 72;
constexpr float kSpawnX = 35;
// A rock at parallax 1 sent in at x 35 just before this limit is at about -15 when the door shuts.
constexpr float kQuietBeforeADoor = 50;  ///< units in which nothing new comes
constexpr float kNextDoor = 150;
constexpr float kFirstRockAfter = 12;  ///< units past the first door, so that there is soon something to steer round
constexpr int kDoors = 6, kEyeAfter = 3, kArmsAfter = 4;
constexpr int kRightPoints = 100, kWrongPoints = -10;
constexpr float kEyeSeconds = 15;
constexpr float kArmIn = -4.5f, kArmOut = -14.5f, kArmSpeed = 2;
constexpr float kStrikeReach = 2;
constexpr float kTilt = 12;  ///< degrees, as the submarine climbs or dives
constexpr float kDoorSeconds = 0.5f;
constexpr Vec3 kFeedbackPlace{16, 9, -10};
constexpr Vec2 kSubSize{3.4f, 1.6f};

float ObstacleGap(RandomSource& random) { return random.Real(15.9f, 25.1f); }
float DecorationGap(RandomSource& random) { return random.Real(3.1f, 8.9f); }

}  // namespace

void SSMovingBackground::Update() {
  if (TimeScale() == 1 && !settings->answeringQuestion) {
    Move({-(settings->speedScale * parallax + ownSpeed) * DeltaTime(), 0, 0});
  }
  if (position().x > kWrapAt) return;
  if (moveBack) {
    // Moving by the whole band keeps the overshoot, so the stretches stay 32 apart: -24.3 becomes
    // 71.7.
    Move({kWrapTo - kWrapAt, 0, 0});
  } else {
    Destroy(object());
  }
}

void SSObstacle::Update() {
  SSMovingBackground::Update();
  // The mark stays set, since a rock overlaps the submarine for many frames and would otherwise
  // slow it in each.
  if (hit || !settings->sub) return;
  const Rect sub = Rect::Around(settings->sub->position().xy(), kSubSize);
  const Rect rock = Rect::Around(position().xy() + area.centre(), area.size());
  if (!sub.Overlaps(rock)) return;
  hit = true;
  settings->Slowed();
  PlayOneShot("audio/effects/shatter", 0.7f);
  kit::Puff(position(), {.size = 1.5f, .colour = Hex(0x8E86B8)});
  StartRoutine(FadeTo(object(), 0.35f, 0.3f));
}

void SSkraken::Start() { attackTimer = Random().Real(5.9f, 15.1f); }

void SSkraken::Update() {
  const float seconds = DeltaTime();
  // `canAttack` still holds the last frame's `far`, and near a door the timer only pauses. A new
  // arm needs 5 seconds to glide its 10 units in, less than the shortest first wait of 5.9.
  if (!settings->answeringQuestion && canAttack) {
    if (attackTimer > 0) {
      attackTimer -= seconds;
    } else {
      StartRoutine(Strike());
      attackTimer = Random().Real(5.9f, 15.1f);
    }
  }
  const bool far = settings->distance >= kQuietBeforeADoor && !settings->answeringQuestion;
  Vec3 place = position();
  const float to = far ? kArmIn : kArmOut;
  place.x += std::clamp(to - place.x, -kArmSpeed * seconds, kArmSpeed * seconds);
  SetPosition(place);
  canAttack = far;
}

Routine SSkraken::Strike() {
  PlayOneShot("audio/effects/whoosh", 0.7f);
  // Only the arm lunges while Update goes on moving its holder. The heights are compared after the
  // lunge, which leaves 0.35 seconds to steer away.
  co_await MoveTo(arm, {4, 0, 0}, 0.35f, Ease::In);
  // It strikes only what is level with it.
  if (std::abs(position().y - settings->sub->position().y) < kStrikeReach) settings->Slowed();
  co_await MoveTo(arm, {0, 0, 0}, 0.5f, Ease::Out);
}

void SSIris::Update() {
  const Vec2 towards = player->position().xy() - position().xy();
  // The iris leans at most 0.4 each way: a submarine 10 to the right and 1 below gives 0.4 and
  // -0.2.
  const Vec2 lean{std::clamp(towards.x, -2.f, 2.f) / 5, std::clamp(towards.y, -2.f, 2.f) / 5};
  for (const Ref<Object>& child : children()) child->SetLocalPosition({lean, child->localPosition().z});
}

void SSSettings::Start() {
  GenericSettings::Start();
  // Play begins at the first door, its problem and keypad in sight, so that the child sees at once what the game
  // asks; the way through the caves comes once it is open.
  distance = 0;
  decorationSpawnTime_ = DecorationGap(Decor());
  // With the distance at 0 and no question open, the first update that runs in full shuts the door
  // and asks.
  gameEnded = answeringQuestion = questionAsked = false;
  question->SetActive(false);
  vault->SetActive(false);
  for (const Ref<Object>& half : doorHalves) half->SetActive(false);
  ShowDistance();
  DrawProblem();
}

void SSSettings::DrawProblem() {
  problem_ = NewProblem(Random());
  answer = problem_.answer;
  questionText->text = Written(problem_, stories[problem_.form]);
  if (nextQuestion) nextQuestion->text = questionText->text;
}

void SSSettings::Begin() {
  if (began) return GenericSettings::Begin();
  GenericSettings::Begin();
  if (tut) tut->ChangeStage(0);
}

void SSSettings::ShowDistance() {
  distanceFromQuestion->text = std::to_string(static_cast<int>(std::max(0.f, distance)));
}

void SSSettings::update() {
  const float seconds = DeltaTime();
  if (seconds <= 0 || gameEnded) return;
  // Speed grows by 1 a second, so from 1 it takes 9 seconds to reach 10. The limit is applied
  // before the addition, and is passed by at most one frame's seconds.
  speedScale = std::min(speedScale, maxSpeed) + seconds;
  if (playing()) Steer(seconds);
  if (nextCard) nextCard->SetActive(playing() && !answeringQuestion);
  if (steeringMarks) steeringMarks->SetActive(!answeringQuestion);
  if (answeringQuestion) return;
  distance -= seconds * speedScale;
  ShowDistance();
  if (distance <= 0) {
    answeringQuestion = true;
    bubbles->SetActive(false);
    StartRoutine(MoveDoor(true));
    StartRoutine(NewQuestion());
    if (tut && questionsAnswered > 0) tut->ChangeStage(2);
    return;
  }
  if (distance < kQuietBeforeADoor) return;
  // The gaps count units travelled, not seconds, so that a slowed submarine does not meet a crowd
  // of rocks.
  obstacleSpawnTime_ -= seconds * speedScale;
  if (obstacleSpawnTime_ <= 0) SpawnRandomObstacle();
  decorationSpawnTime_ -= seconds * speedScale;
  if (decorationSpawnTime_ <= 0) SpawnRandomDecoration();
}

void SSSettings::SpawnRandomObstacle() {
  const int kind = Random().Range(0, 3);
  const Ref<Object> rock = Instantiate(randomObstacle[kind]);
  rock->SetActive(true);
  // A boulder drifts in the submarine's lane, above the card along the floor.
  constexpr float kHeights[] = {0, 17.5f, -1};
  // The first height is only a filler, as a boulder draws its own from 5 to 12, inside the default
  // steering range of 3 to 14.
  rock->SetPosition({kSpawnX, kind == 0 ? static_cast<float>(Random().Between(5, 12)) : kHeights[kind], 1});
  if (kind == 0) rock->SetAngle(40);
  obstacleSpawnTime_ = ObstacleGap(Random());
}

void SSSettings::SpawnRandomDecoration() {
  const Ref<Object> piece = Instantiate(Decor().Pick(decorations));
  piece->SetActive(true);
  piece->SetPosition({kSpawnX, 1, 2});
  decorationSpawnTime_ = DecorationGap(Decor());
}

void SSSettings::SteerTowards(float y) {
  if (!playing()) return;
  steerTo_ = std::clamp(y, lowest, highest);
  if (tut && !answeringQuestion) tut->ChangeStage(2);
}

void SSSettings::Steer(float seconds) {
  Vec3 place = sub->position();
  const float wanted = steerTo_.value_or(place.y);
  // It leans into a climb or a dive, and levels out again when let go.
  const float tilt = steerTo_ && !answeringQuestion ? std::clamp((wanted - place.y) * 6, -kTilt, kTilt) : 0;
  // The lean is 6 degrees for each unit still to go, full at 2 units. The cap of 1 stops a long
  // frame from swinging past it: 0.2 seconds would otherwise apply twice the difference.
  sub->SetAngle(sub->angle() + (tilt - sub->angle()) * std::min(1.f, seconds * 10));
  if (answeringQuestion) return;
  place.y += std::clamp(wanted - place.y, -steerSpeed * seconds, steerSpeed * seconds);
  sub->SetPosition(place);
}

void SSSettings::Slowed() {
  speedScale = 1;
  if (vorby) vorby->Play(kit::Move::Sad);
  StartRoutine(Shake(sub, 0.2f, 0.35f));
}

Routine SSSettings::MoveDoor(bool shut) {
  PlayOneShot("audio/effects/door");
  // Open, each half is out of sight beyond the tallest screen's edge.
  constexpr float kShutY[] = {12.6f, 4.5f}, kOpenY[] = {25, -8};
  for (int i = 0; i < 2; ++i) {
    doorHalves[i]->SetActive(true);
    // The halves are put at their open places first, so that the door closes from out of sight
    // wherever they were left.
    if (shut) doorHalves[i]->SetPosition({doorHalves[i]->position().x, kOpenY[i], 0.5f});
    StartRoutine(MoveTo(doorHalves[i], {doorHalves[i]->position().x, shut ? kShutY[i] : kOpenY[i], 0.5f}, kDoorSeconds,
                        Ease::Out));
  }
  co_await Seconds(kDoorSeconds);
}

Routine SSSettings::NewQuestion() {
  co_await Seconds(0.5f);
  log::Debug("door {}: {} = {}", questionsAnswered + 1, questionText->text, answer);
  answerText->text = "";
  question->SetActive(true);
  StartRoutine(PopIn(question, 0.3f));
  // Only from here does the keypad take digits and answers.
  questionAsked = true;
}

void SSSettings::KeyPad(const std::string& key) {
  if (!playing()) return;
  const std::string wanted = std::to_string(answer);
  if (key == "Clear") {
    answerText->text = "";
    return;
  }
  if (key != "Submitmission") {
    // No more digits fit than the answer has: with 42, a third is ignored. A wrong answer stays on
    // display, so a full one must be cleared before another is typed. Submitting an empty answer
    // counts as wrong.
    if (questionAsked && answerText->text.size() < wanted.size()) answerText->text += key;
    return;
  }
  // Between a right answer and the door opening there is nothing to answer.
  if (!questionAsked) return;
  const bool right = answerText->text == wanted;
  GiveFeedback(kFeedbackPlace, right);
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kWrongPoints);
    StartRoutine(Shake(answerText->object()));
    return;
  }
  IncreaseScore(kRightPoints);
  // This keeps a second press from scoring the same door twice.
  questionAsked = false;
  ++questionsAnswered;
  if (vorby) vorby->Play(kit::Move::Cheer);
  if (questionsAnswered == kEyeAfter) {
    const Ref<Object> eye = Instantiate(krakenEye);
    eye->SetActive(true);
    StartRoutine(PopIn(eye, 0.8f));
    Destroy(eye, kEyeSeconds);
  }
  if (questionsAnswered == kArmsAfter) {
    // With a reach of under 2, arms at 14, 9 and 4 leave lanes from 11 to 12 and from 6 to 7 where
    // no strike lands.
    for (float y : {14.f, 9.f, 4.f}) {
      const Ref<Object> arm = Instantiate(krakenArms);
      arm->SetActive(true);
      arm->SetPosition({kArmOut, y, 0.2f});
    }
  }
  if (questionsAnswered >= kDoors && !gameEnded) {
    gameEnded = true;
    StartRoutine(MoveDoor(false));
    vault->SetActive(true);
    kit::Confetti({20, 9, 0});
    question->SetActive(false);
    object()->Get<GenericTimeToScore>()->StartConvertingTimeToScore();
  } else if (!gameEnded) {
    StartRoutine(QuestionAnswered());
  }
}

Routine SSSettings::QuestionAnswered() {
  StartRoutine(MoveDoor(false));
  co_await Seconds(1);
  answerText->text = "";
  question->SetActive(false);
  DrawProblem();
  // The distance is refilled in the same step that clears `answeringQuestion`; left at 0, it would
  // make the next update shut the door again.
  distance = kNextDoor;
  // From speed 1, growing by 1 a second, the first 12 units take 4 seconds.
  obstacleSpawnTime_ = questionsAnswered == 1 ? kFirstRockAfter : ObstacleGap(Random());
  decorationSpawnTime_ = DecorationGap(Decor());
  answeringQuestion = false;
  speedScale = 1;
  bubbles->SetActive(true);
  ShowDistance();
  if (tut) tut->ChangeStage(1);
  for (const Ref<Object>& half : doorHalves) half->SetActive(false);
}

// Only the height of the touch counts, and the submarine then moves there at its own steering
// speed.
void SSTapArea::Steer() { settings->SteerTowards(PointerAt(object()).y); }

}  // namespace vorby::radazoz::didodevu_ridiriz
