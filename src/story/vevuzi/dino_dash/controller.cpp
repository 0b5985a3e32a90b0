/*
 * Runs the play on top of the shared runner, which the classes here look up through
 * `story::TGVorby` and steer by its speed, multiplier and health. A bridge gets its numbers in
 * `SetupQuestion`; reached with a gap open, it passes through `DinoLeap` to `DinoRider`. A village
 * stops the runner, asks its questions on the shared buttons and has meat thrown, and eating that
 * meat sets the speed again. Pterodactyls fly, drop and fall in separate routines that share
 * `speed` and `HP`, which a stone from the slingshot changes through `TakeDamage`.
 */
#include "story/vevuzi/dino_dash/controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/road.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "story/vevuzi/dino_dash/bridges.h"
#include "texts/units.h"

namespace vorby::vevuzi::dino_dash {
namespace {

constexpr float kCloseEnough = 0.00001f;
constexpr float kStoneGoneX = 36, kStoneGoneY = 20;
constexpr float kFallFloor = -4;

Ref<GenericSettings> Controller() { return GenericSettings::Current(); }

// A node already marked for destruction counts as dead, even while its reference still tests true.
bool Alive(const Ref<Node>& node) { return node && !IsDoomed(node); }

/// Hides a loose piece with whatever carries it: the part of its segment that holds it.
void TakeAway(Ref<story::TGTrack> piece) {
  // Climbs until the parent is the segment with the `Road`. For a "Piece" on a "Vine" on the
  // segment it stops at the vine, so plank and vine vanish together and the segment stays.
  Ref<Object> holder = piece->object();
  while (holder->parent() && !holder->parent()->Get<Road>()) holder = holder->parent();
  holder->SetActive(false);
}

Ref<DinoRider> Rider() {
  const Ref<DinoRider> rider = story::TGVorby::Find()->Get<DinoRider>();
  if (!rider) throw std::logic_error("the runner has no dinosaur");
  return rider;
}

}  // namespace

// Bridges.

void DDQuestion::SetupQuestion() {
  const int pieces = static_cast<int>(possibleAnswers.size());
  const Bridge bridge = counting ? CountingBridge(SheetLevel(), pieces, Random())
                                 : OrderingBridge(Controller()->scoreCount, pieces, Random());
  answer1 = bridge.answer1();
  answer2 = bridge.answer2();
  // The fixed planks stand at places 0, 1 and 4 of the run, and `tracks` must be in that order. A
  // run of 5, 9, 13, 17, 21 shows 5, 9 and 21 and leaves 13 and 17 as the answers.
  const int shown[] = {bridge.run[0], bridge.run[1], bridge.run[4]};
  for (size_t i = 0; i < tracks.size() && i < std::size(shown); ++i) tracks[i]->SetValue(shown[i]);
  for (size_t i = 0; i < possibleAnswers.size(); ++i) possibleAnswers[i]->SetValue(bridge.pieces[i]);
}

void DinoLeap::CrossUnfinished() {
  const Ref<story::TGBridgeQuestion> question = object()->parent()->GetInChildren<story::TGBridgeQuestion>();
  for (const Ref<story::TGTrack>& piece : question->possibleAnswers) TakeAway(piece);
  // A gap already filled keeps its look; only the open ones lose their outline.
  for (const Ref<story::TGAnswerSlot>& gap : question->emptyTiles) {
    if (!gap->completed && gap->outline) gap->outline->SetActive(false);
  }
  Rider()->Leap();
}

void DinoLeap::Left() { story::TGVorby::Find()->completedQuestion = false; }

void DinoRider::Leap() {
  // A second leap in mid-air would take the leap's own multiplier and height as the ones to return
  // to, and the run would stay fast and high.
  if (!inTheAir_) StartRoutine(Leaping(), "Jumping");
}

Routine DinoRider::Leaping() {
  const Ref<story::TGVorby> runner = Get<story::TGVorby>();
  inTheAir_ = true;
  runner->completedQuestion = true;
  const float kept = runner->multiplier, ground = position().y;
  runner->multiplier = leapMultiplier;
  PlayEffect("jump", 0.6f);
  // With the default values this climbs about 4 units in 2 seconds, and the fall at 3 units a
  // second takes about 1.3 more.
  for (float up = 0; up < riseSeconds; up += DeltaTime()) {
    Move({0, riseSpeed * DeltaTime(), 0});
    co_await NextFrame();
  }
  while (position().y > ground) {
    // Clamped to `ground`, so a long frame can't sink the dinosaur below the height it left.
    SetPosition({position().x, std::max(ground, position().y - fallSpeed * DeltaTime()), position().z});
    co_await NextFrame();
  }
  log::Debug("finished jumping");
  PlayEffect("land", 0.7f);
  kit::Puff(position());
  runner->React(false);
  runner->health()->TakeDamage(landingDamage);
  runner->multiplier = kept;
  inTheAir_ = false;
}

void HealthParasyte::Start() { StartRoutine(Drain(), "Drain"); }

Routine HealthParasyte::Drain() {
  const Ref<HealthSystem> hp = story::TGVorby::Find()->health();
  while (true) {
    // The wait comes first, so a run starts with one full interval free of loss.
    co_await Seconds(interval);
    hp->TakeDamage(drainPerInterval);
  }
}

// Villages.

void DGVillage::Start() { wholeNumber_ = VillageNumber(Random()); }

void DGVillage::Update() {
  if (reached_ || !object()->parent()->Get<Road>()) return;
  if (story::TGVorby::Find()->front() < position().x) return;
  // Set once and never cleared, so a village stops the runner a single time.
  reached_ = true;
  open_ = true;
  story::TGVorby::Find()->speed = 0;
  PlayEffect("chime", 0.6f);
  card->SetActive(true);
  SetupVillageQuestion();
}

void DGVillage::SetupVillageQuestion() {
  if (fromSheet) {
    const SheetQuestion asked = SpawnEasyQuestion(NumPlaceQuestions::Shared(), SheetLevel(), Random());
    questionText->text = NumberMarks(asked.text);
    numberText->text = "";
    Show(AnswersToShow(asked, static_cast<int>(buttons.size()), Random()), asked.correctAnswerString());
    return;
  }
  // `NewDigit` records its pick in `placePointsUsed_`, so one village doesn't ask about the same
  // digit twice. In 4385, index 1 is the 3, whose place is 2, and `placeValues[2]` is the right
  // answer.
  const int digit = NewDigit(wholeNumber_, placePointsUsed_, Random());
  questionText->text = greeting;
  numberText->text = Highlighted(wholeNumber_, digit);
  const int right = PlaceOf(wholeNumber_, digit);
  std::vector<std::string> answers;
  for (const int place : PlaceChoices(right, static_cast<int>(buttons.size()), Random())) {
    answers.push_back(placeValues.at(place));
  }
  Show(answers, placeValues.at(right));
}

void DGVillage::Show(const std::vector<std::string>& answers, const std::string& right) {
  const Ref<DGVillage> village(this);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Ref<GenericMenus> button = buttons[i];
    // Also brings back buttons that an earlier village's `EndQuestion` hid.
    button->object()->SetActive(i < answers.size());
    if (i >= answers.size()) continue;
    button->GetInChildren<Label>()->text = NumberMarks(answers[i]);
    // Right and wrong are told apart by text alone, so `right` must be spelt exactly as it is
    // among the answers.
    const bool correct = answers[i] == right;
    button->OnTap([village, correct] {
      // The buttons are shared between villages, so the handler keeps its own village and ignores
      // taps once that one has closed.
      if (village && village->open()) village->InputAnswer(correct);
    });
  }
}

void DGVillage::InputAnswer(bool right) {
  const Ref<GenericSettings> game = Controller();
  if (!game->playing()) return;
  ++questionsAnswered_;
  const Ref<story::TGVorby> runner = story::TGVorby::Find();
  if (right) {
    log::Debug("Correct");
    game->IncreaseScore(increaseValue);
    runner->multiplier += 0.1f;
  } else {
    log::Debug("Wrong");
    // Whole-number division: with 25 for a right answer, a wrong one costs 12.
    game->IncreaseScore(-(increaseValue / 2));
  }
  runner->React(right);
  game->GiveFeedback(runner->position() + Vec3{0, 4, 0}, right);
  if (questionsAnswered_ >= questionsAsked) {
    // Closed before the routine starts, so a further tap can't count as a fourth answer.
    open_ = false;
    StartRoutine(EndQuestion(), "EndQuestion");
  } else {
    SetupVillageQuestion();
  }
}

Routine DGVillage::EndQuestion() {
  for (const Ref<GenericMenus>& button : buttons) button->object()->SetActive(false);
  card->SetActive(false);
  co_await Seconds(0.4f);
  vezizodavMum->ThrowMeat();
  PlayEffect("whoosh", 0.6f);
}

void DGMeat::Update() {
  if (eaten_) return;
  const Ref<Object> head = Find("DinoHead");
  if (!head || Distance(head->position().xy(), position().xy()) > 0.9f) return;
  eaten_ = true;
  StartRoutine(EatMe(), "EatMe");
}

Routine DGMeat::EatMe() {
  // Only the sprites are hidden, as this routine still has work to do on the object.
  for (const Ref<Sprite>& sprite : object()->GetAllInChildren<Sprite>()) sprite->object()->SetActive(false);
  PlayEffect("eat", 0.8f);
  const Ref<story::TGVorby> runner = story::TGVorby::Find();
  runner->React(true);
  co_await Seconds(0.8f);
  runner->speed = restartSpeed;
  // Negative damage gives energy back.
  runner->health()->TakeDamage(-heal);
  runner->eating = false;
  kit::Sparkles(runner->position() + Vec3{0, 2, 0});
  Destroy(object(), 1);
}

// Pterodactyls.

void PterodactylNest::Launch(Ref<Object> robot) {
  const Ref<DGEnemy> flyer = robot->Get<DGEnemy>();
  // Must come before `ActivateRobot`, which keeps this speed as `originalSpeed`.
  flyer->speed = Random().Real(minmaxSpeed.x, minmaxSpeed.y);
  flyer->ActivateRobot();
}

void DGEnemy::ActivateRobot() {
  originalSpeed = speed;
  speed += Random().Real(0, 0.5f);
  destination = story::FlightDestination(position(), flightHeight);
  if (destination.x < position().x) {
    const Vec3 scale = localScale();
    SetLocalScale({-scale.x, scale.y, scale.z});
  }
  PlayEffect("whistle", 0.3f);
  StartRoutine(MovePtero(), "MovePtero");
  StartRoutine(DropRocks(), "DropRocks");
}

Routine DGEnemy::MovePtero() {
  while (true) {
    co_await NextFrame();
    // A speed of exactly 0 also ends the flight and removes the flyer.
    if (speed == 0 || Distance(position(), destination) < kCloseEnough) {
      Destroy(object());
      co_return;
    }
    SetPosition(MoveTowards(position(), destination, speed * DeltaTime()));
  }
}

Routine DGEnemy::DropRocks() {
  const Ref<story::TGVorby> runner = story::TGVorby::Find();
  while (speed != 0 && HP > 0) {
    co_await NextFrame();
    const float x = position().x, over = runner->position().x;
    // With the dinosaur at x = 6 and a `dropWidth` of 4, the rock goes while the flyer is between
    // 2 and 10.
    if (x <= over - dropWidth || x >= over + dropWidth) continue;
    const Vec3 from = hand ? hand->position() : position();
    const Ref<Object> rock = InstantiateAt(bomb, {from.x, from.y, runner->position().z});
    if (hand) hand->SetActive(false);
    rock->Get<story::TGBomb>()->TowardsTarget(runner);
    // Based on the speed before the random extra: 1.6 with 0.3 added flies at 1.9, then leaves at
    // 3.2.
    speed = 2 * originalSpeed;
    co_return;
  }
}

void DGEnemy::TakeDamage() {
  // A flyer already falling can't score again or start a second fall.
  if (HP <= 0) return;
  HP -= 1;
  if (HP > 0) return;
  Controller()->IncreaseScore(1);
  // `DropRocks` tests `HP` before its wait for the next frame, so without this it could still let
  // go of a rock after the hit.
  StopRoutine("DropRocks");
  StartRoutine(Fall(), "Fall");
  // `MovePtero` is still running and would remove the flyer at speed 0, cutting the fall short.
  if (speed <= 0) speed = originalSpeed = 0.4f;
}

Routine DGEnemy::Fall() {
  PlayEffect("fall", 0.6f);
  kit::Puff(position());
  while (position().y > kFallFloor) {
    Move({0, -5 * std::max(speed, 0.4f) * DeltaTime(), 0});
    SetAngle(angle() + 20 * DeltaTime());
    co_await NextFrame();
  }
  Destroy(object());
}

// The slingshot.

void DGSlingshot::Update() { currentCoolDown -= DeltaTime(); }

void SlingSky::OnPress() {
  const Ref<GenericSettings> game = Controller();
  if (game && !game->playing()) return;
  const Vec2 at = input::PointerPosition();
  sling->Aim({at.x, at.y, sling->position().z});
}

void DGSlingshot::Aim(Vec3 target) {
  // With the default values a mouse may aim from x = 12.9 and a finger from 13.7.
  const float leftmost = input::PressedByMouse() ? threshold : threshold + fingerMargin;
  if (target.x <= leftmost || target.y <= minHeight || target.y >= 15) return;
  if (Rider()->inTheAir() || currentCoolDown > 0) return;
  // Set only after the checks above, so a refused tap costs no waiting time.
  currentCoolDown = firingCoolDown;
  const Ref<Object> stone = InstantiateAt(projectile, firingPoint ? firingPoint->position() : position());
  stone->SetName("Rocket");
  PlayEffect("shoot", 0.4f);
  StartRoutine(FiringRocket(stone, target));
}

Routine DGSlingshot::FiringRocket(Ref<Object> stone, Vec3 target) {
  const Vec3 from = stone->position();
  // Keeps the flight in the stone's own plane, so `length` is the distance seen on screen.
  target.z = from.z;
  const float length = Distance(from, target);
  // A target on top of the stone gives no direction; zero avoids dividing by almost nothing, and
  // the second loop then doesn't run.
  const Vec3 direction = length > kCloseEnough ? (target - from) / length : Vec3{};
  const Ref<Object> world = Find("TerrainGenerator");
  const auto strikes = [&] {
    for (const Ref<DGEnemy>& flyer : world->GetAllInChildren<DGEnemy>()) {
      if (Alive(flyer) && !flyer->falling() &&
          Distance(flyer->position().xy(), stone->position().xy()) < flyer->reach) {
        // The stone is gone after a hit, so the callers must end the routine when this returns
        // true.
        Destroy(stone);
        flyer->TakeDamage();
        return true;
      }
    }
    return false;
  };
  // A lob over the straight line that lands where the finger was, then on in the same direction.
  for (float travelled = 0; Alive(stone) && travelled < length;) {
    travelled = std::min(length, travelled + projectileSpeed * DeltaTime());
    const float share = travelled / std::max(length, kCloseEnough);
    // The lift is zero at both ends and greatest halfway: with a `lob` of 1.2 it is 0.9 at a
    // quarter of the way and 1.2 at the middle.
    stone->SetPosition(from + direction * travelled + Vec3{0, 4 * lob * share * (1 - share), 0});
    if (strikes()) co_return;
    co_await NextFrame();
  }
  // No limit is needed on the left, as `Aim` takes only targets to the right of `threshold`.
  while (Alive(stone) && stone->position().x < kStoneGoneX && std::abs(stone->position().y) < kStoneGoneY &&
         Length(direction) > 0) {
    stone->Move(direction * (projectileSpeed * DeltaTime()));
    if (strikes()) co_return;
    co_await NextFrame();
  }
  if (Alive(stone)) Destroy(stone);
}

}  // namespace vorby::vevuzi::dino_dash
