/*
 * Runs the flight through a per-frame update and named routines that share speed, multiplier and
 * answeringQuestion. Between questions, Update keeps the card on the nearest ice ahead; the ice's
 * outer trigger goes through Ask to SetupAnswer, which starts the slowdown. An answer, or a crash
 * into the block on the card, clears answeringQuestion, and SlowingDown waits for that before it
 * brings the speed back. The multiplier scales the road, the climb and the points, so a change to
 * it is felt in all three.
 */
#include "story/vevuzi/zadizida_vazazav/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/spoken_number.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vevuzi::zadizida_vazazav {
namespace {

constexpr Vec3 kFeedbackPlace{16, 9, -6};
constexpr float kGrowthStep = 0.005f, kGrowthSeconds = 0.5f;
constexpr float kCrashMultiplier = 0.5f, kCrashSeconds = 1;
constexpr float kClimbSpeed = 20;  ///< units a second, times the multiplier
constexpr float kTilt = 14;        ///< degrees
/// How far behind the rocket a block of ice has gone by it.
constexpr float kPassed = 3;

GenericSettings& Game() { return *GenericSettings::Current(); }

}  // namespace

// The ice.

RocketVorby& FlappyObstacle::Rocket() const { return *Find("Vorby")->Get<RocketVorby>(); }

void FlappyObstacle::Start() {
  obstacle = NewObstacle(high, Random());
  // The listening flag is read once here, so it has to be set before the ice starts. Either text
  // also fills the label, which lets ShowTheNextQuestion consider this block.
  text->text = Rocket().listening ? "?" : WholeNumber(obstacle.number);
}

void FlappyObstacle::OnTap() {
  if (Rocket().listening && !broken && Game().playing()) Rocket().Speak(this);
}

void FlappyObstacle::Ask() {
  RocketVorby& rocket = Rocket();
  // Ice answered early has asked set already, so reaching its trigger opens nothing and the run
  // keeps its pace.
  if (!rocket.answeringQuestion && !asked && !completed && !broken) rocket.SetupAnswer(this);
}

// Only the block and its sign vanish; the component stays, and its broken flag makes the triggers,
// taps and searches pass over it.
void FlappyObstacle::Break() {
  broken = true;
  ice->SetActive(false);
  text->object()->SetActive(false);
  kit::Puff(position() + Vec3{0, high ? 5 : 12, 0}, {.colour = kWhite});
}

void ObstacleTrigger::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->name() != "Vorby" || !obstacle || obstacle->broken) return;
  if (asks) {
    obstacle->Ask();
  } else {
    obstacle->Rocket().Crash(obstacle);
  }
}

// The rocket.

void RocketVorby::Start() {
  HideQuestion();
  StartRoutine(GradualMultiplier(), "GradualMultiplier");
}

void RocketVorby::Update() {
  // The road gets the product afresh each frame, so the routines need only change speed or
  // multiplier: 3.5 at multiplier 1.2 slides the cave at 4.2.
  if (road) road->speed = speed * multiplier;
  if (!answeringQuestion) ShowTheNextQuestion();
}

Routine RocketVorby::GradualMultiplier() {
  for (;;) {
    multiplier += kGrowthStep;
    co_await Seconds(kGrowthSeconds);
  }
}

void RocketVorby::SetupAnswer(Ref<FlappyObstacle> obstacle) {
  // It has mostly been offered already, and keeps the answers that the child has been looking at.
  if (obstacle != currentObstacle || !buttonHolder->activeSelf()) Offer(obstacle);
  answeringQuestion = true;
  StartRoutine(SlowingDown(), "SlowingDown");
  obstacle->asked = true;
  const Obstacle& asked = obstacle->obstacle;
  log::Debug("Zadizida Vazazav: {} {} wants {}", asked.number, asked.high ? "up" : "down", asked.answer());
  if (listening) Speak(obstacle);
}

void RocketVorby::Offer(Ref<FlappyObstacle> obstacle) {
  currentObstacle = obstacle;
  buttonHolder->SetActive(true);
  const Obstacle& asked = obstacle->obstacle;
  upArrow->SetActive(asked.high);
  downArrow->SetActive(!asked.high);
  shown_ = NewButtons(asked, ButtonCount(Game().scoreCount, listening), Random());
  // Two answers take the outer buttons.
  slots_ = shown_.numbers.size() < 3 ? std::vector{0, 2} : std::vector{0, 1, 2};
  for (const Ref<GenericMenus>& button : buttons) button->SetActive(false);
  // A place in shown_.numbers is not always the button's own index: with two answers, place 1 sits
  // on button 2. AnswerQuestion therefore compares through slots_.
  for (size_t i = 0; i < slots_.size(); ++i) {
    buttons[slots_[i]]->SetActive(true);
    buttons[slots_[i]]->label->text = WholeNumber(shown_.numbers[i]);
  }
  question->text = QuestionOf(kTable, asked, listening);
  questionObject->SetActive(true);
  listenButton->SetActive(listening);
}

void RocketVorby::ShowTheNextQuestion() {
  next = {};
  for (const Ref<FlappyObstacle>& ice : FindAll<FlappyObstacle>()) {
    // One that is still being made has no number yet.
    if (ice->asked || ice->broken || ice->text->text.empty() || ice->position().x < position().x) continue;
    if (!next || ice->position().x < next->position().x) next = ice;
  }
  if (!next) {
    HideQuestion();
  } else if (next != currentObstacle || !buttonHolder->activeSelf()) {
    // Offering draws the answers and their order anew, so it happens only when the block changes
    // or the card was hidden; done each frame, it would reshuffle the buttons while the child
    // reads them.
    Offer(next);
  }
}

void RocketVorby::Speak(Ref<FlappyObstacle> obstacle) {
  const Ref<GenericPlayMultipleClips> voice = Game().audioQueue;
  if (!voice) return;
  voice->Reset();
  voice->AddClip(story::SpokenNumber(obstacle->obstacle.number));
  voice->Play();
}

void RocketVorby::AnswerQuestion(int button) {
  if (!currentObstacle || !buttonHolder->activeSelf() || !Game().playing()) return;
  const int wholeMultiplier = static_cast<int>(multiplier);
  if (button == slots_.at(shown_.right)) {
    // The points use the multiplier from before the rise below: a right answer at 1.98 gives 5,
    // and only the next, at 2.03, gives 10.
    Game().IncreaseScore(RightPoints(multiplier, scoreIncrease));
    Game().NewChallenge(true);
    Game().GiveFeedback(kFeedbackPlace, true);
    StartRoutine(MoveVorby(currentObstacle->high ? topTrackPos : botTrackPos, currentObstacle), "MoveVorby");
    currentObstacle->completed = true;
    // An answer during a crash's slow second counts from 1 instead of 0.5, and so gives 1.05.
    multiplier = std::max(multiplier, 1.f) + multiplierIncrease;
  } else {
    Game().IncreaseScore(WrongPoints(static_cast<float>(wholeMultiplier), scoreIncrease));
    Game().NewChallenge(false);
    Game().GiveFeedback(kFeedbackPlace, false);
  }
  // Answered before its question opened, it opens none.
  currentObstacle->asked = true;
  answeringQuestion = false;
  HideQuestion();
}

void RocketVorby::HideQuestion() {
  buttonHolder->SetActive(false);
  upArrow->SetActive(false);
  downArrow->SetActive(false);
  questionObject->SetActive(false);
}

Routine RocketVorby::SlowingDown() {
  // Read before the loop below overwrites speed, since this is the value to come back to.
  const float cruising = speed;
  answeringQuestion = true;
  while (answeringQuestion) {
    co_await EndOfFrame();
    // Update multiplies by the multiplier once more, so the crawl grows with its square: the road
    // moves at 0.02 for multiplier 1 and at 0.08 for multiplier 2.
    speed = slowdown * multiplier * 0.5f;
  }
  while (speed < cruising) {
    co_await EndOfFrame();
    // Each frame closes a share of the gap equal to the frame's seconds, so climbing from 0.02 to
    // 3.5 takes about five seconds. The clamp keeps a frame longer than a second from
    // overshooting.
    speed += (cruising - speed) * std::clamp(DeltaTime(), 0.f, 1.f);
    // It only ever nears the cruising speed, so it lands on it once close.
    if (cruising - speed < 0.02f) speed = cruising;
  }
  speed = cruising;
}

bool RocketVorby::IceBefore(Ref<FlappyObstacle> answered) const {
  for (const Ref<FlappyObstacle>& ice : FindAll<FlappyObstacle>()) {
    const float x = ice->position().x;
    // With the rocket at x 7, ice counts until it has slid to x 4. The block reaches 1.5 to each
    // side and the rocket 1.2, so a gap of 3 clears both.
    if (ice != answered && !ice->broken && x < answered->position().x && x > position().x - kPassed) return true;
  }
  return false;
}

Routine RocketVorby::MoveVorby(Vec3 to, Ref<FlappyObstacle> answered) {
  // Answered early, it keeps to its track until the ice before has gone by.
  while (answered && IceBefore(answered)) co_await EndOfFrame();
  ship->SetLocalAngle(to.y > position().y ? kTilt : -kTilt);
  // The exact comparison can end the loop because the last step sets the target itself. At
  // multiplier 1 the 6 units between the tracks take about 0.3 seconds.
  while (position().y != to.y) {
    const Vec3 here = position(), step = to - here;
    const float most = kClimbSpeed * multiplier * DeltaTime(), length = Length(step);
    SetPosition(length <= most ? to : here + step * (most / length));
    co_await EndOfFrame();
  }
  ship->SetLocalAngle(0);
}

void RocketVorby::Crash(Ref<FlappyObstacle> obstacle) {
  obstacle->Break();
  // Hitting a block other than the one on the card leaves the open question and its slowdown as
  // they are.
  if (obstacle == currentObstacle) {
    // The question is dropped, and the run comes back up to speed.
    answeringQuestion = false;
    HideQuestion();
  }
  // An earlier crash's routine, still waiting, would set the multiplier to 1 partway through this
  // crash's second.
  StopRoutine("SlowDownVorby");
  StartRoutine(SlowDownVorby(), "SlowDownVorby");
}

Routine RocketVorby::SlowDownVorby() {
  PlayEffect("shatter");
  multiplier = kCrashMultiplier;
  StartRoutine(Shake(ship, 0.3f, 0.5f));
  co_await Seconds(kCrashSeconds);
  // Growth from before the crash is lost: a run at 2.4 drops to 0.5 and goes on from 1.
  multiplier = 1;
}

std::string QuestionOf(std::string_view table, const Obstacle& asked, bool listening) {
  // "... more than {0}?", then less, then the same two for a number that is heard.
  constexpr int kFirstWording = 130;
  // Gives 130 for more and 131 for less when written, 132 and 133 when heard, so the table must
  // keep these four in that order.
  const int wording = kFirstWording + (listening ? 2 : 0) + (asked.high ? 0 : 1);
  return Replace(TableText(table, 0, wording), "{0}", WholeNumber(asked.number));
}

}  // namespace vorby::vevuzi::zadizida_vazazav
