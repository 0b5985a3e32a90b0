/*
 * Runs the play on the site frame by frame, with longer actions as routines that wait between
 * steps. BuildingSite is the hub: Vorby and the potatoes reach the game state and each other
 * through it. Vorby's position decides which stretch is laid, which building is open for an answer
 * and where a rock falls. Flags keep the routines apart from the updates: while one marks Vorby
 * airborne or a potato attacking or knocked out, its Update leaves it alone. The site's Start
 * needs the keypad, its panel and layStretch to be set.
 */
#include "story/zudezodez/ridoduzezizo_veredoviza/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {
namespace {

/// Vorby counts as touching a potato within this far of it, sideways and up.
constexpr Vec2 kTouching{1.1f, 1.6f};
/// A rock hits him within this far of where it lands.
constexpr float kRockReach = 1.1f;
/// How far before a building he can stand to be at it.
constexpr float kDoorway = 2.6f;
constexpr float kStageCentreX = 16, kCameraLead = 5;

}  // namespace

// Vorby.

void BuilderVorby::Update() {
  if (!site || !site->game->playing()) return;
  const float pressed = arrows ? arrows->direction().x : 0;
  if (input::KeyPressed("space") || input::KeyPressed("up")) Jump();
  // A stun sets airborne_ too, so this one test stops walking both in a jump and after a rock.
  // Presses weaker than 0.3 count as none.
  if (airborne_ || std::abs(pressed) < 0.3f) {
    if (!airborne_ && figure) figure->Play(kit::Move::Idle);
    return;
  }
  Step(pressed > 0 ? 1 : -1, movementSpeed);
  if (figure) figure->Play(kit::Move::Walk);
}

void BuilderVorby::Step(int direction, float speed) {
  direction_ = direction;
  if (figure) figure->Face(direction > 0 ? kit::Facing::Right : kit::Facing::Left);
  // He still turns to face left at the limit, but goes no further.
  if (direction < 0 && position().x <= xLimitLower) return;
  Move({direction * speed * DeltaTime(), 0, 0});
}

void BuilderVorby::Jump() {
  if (!site || !site->game->playing() || airborne_ || position().x <= xLimitLower) return;
  StartRoutine(Jumping(), "Jumping");
}

Routine BuilderVorby::Jumping() {
  const float ground = position().y;
  airborne_ = jumping_ = true;
  falling_ = false;
  PlayEffect("jump", 0.5f);
  if (figure) figure->Play(kit::Move::Jump);
  site->Jumped();
  // With the default values he rises and drifts at 0.75 * 6 = 4.5 units a second, so 3.4 up and
  // 3.4 down take about 1.5 seconds and carry him some 6.8 units the way he faces.
  while (position().y < ground + jumpHeight) {
    Move({0, DeltaTime() * jumpYModifier * movementSpeed, 0});
    Step(direction_, movementSpeed * jumpXModifier);
    co_await NextFrame();
  }
  falling_ = true;
  if (figure) figure->Play(kit::Move::Fall);
  while (position().y > ground) {
    Move({0, -DeltaTime() * fallModifier * movementSpeed, 0});
    Step(direction_, movementSpeed * jumpXModifier);
    co_await NextFrame();
  }
  // The last frame of the fall can end below the ground, so he is put back at the height he left;
  // otherwise each jump would sink him a little.
  SetPosition({position().x, ground, position().z});
  falling_ = false;
  if (figure) figure->Play(kit::Move::Idle);
  co_await Seconds(kLanding);
  jumping_ = false;
  // Jump and stun can overlap, and whichever ends first must not free him: this keeps him held
  // while a stun lasts, and Stun does the same with jumping_.
  airborne_ = stunned_;
}

void BuilderVorby::Stun() {
  // A second stun would save the slowed speed of 1 as his own and restore that at its end.
  if (stunned_) return;
  // Vorby is passed as a parameter, not captured, because a coroutine keeps its parameters across
  // waits but not the captures of a temporary lambda.
  StartRoutine([](Ref<BuilderVorby> self) -> Routine {
    const float speed = self->movementSpeed;
    self->stunned_ = self->airborne_ = true;
    // Jumping reads the speed each frame, so a jump under way slows down as well.
    self->movementSpeed = 1;
    if (self->figure) self->figure->Play(kit::Move::Sad);
    co_await Seconds(kStunSeconds);
    self->movementSpeed = speed;
    self->stunned_ = false;
    self->airborne_ = self->jumping_;
  }(this));
}

// A potato.

void BuildingPotato::Update() {
  if (!site || !site->game->playing() || !alive_ || attacking_) return;
  const Ref<BuilderVorby> vorby = site->vorby;
  const Vec2 gap = vorby->position().xy() - position().xy();
  // Only falling onto a potato knocks it out; touching it while walking or rising starts its
  // attack.
  if (std::abs(gap.x) < kTouching.x && gap.y < kTouching.y) {
    if (vorby->falling()) {
      StartRoutine(KnockedOut());
    } else {
      StartRoutine(Attack());
    }
    return;
  }
  Move({direction_ * speed * DeltaTime(), 0, 0});
  // It turns only when heading out of its stretch, so that one slightly past the end walks back
  // instead of turning again every frame.
  if ((direction_ > 0 && position().x >= to) || (direction_ < 0 && position().x <= from)) direction_ = -direction_;
  Face(direction_);
}

void BuildingPotato::Face(int direction) {
  if (look) look->SetLocalScale({direction > 0 ? -1.f : 1.f, 1, 1});
}

Routine BuildingPotato::Attack() {
  attacking_ = true;
  const Ref<BuilderVorby> vorby = site->vorby;
  Face(vorby->position().x > position().x ? 1 : -1);
  PlayEffect("roar", 0.35f, 1.6f);
  co_await Seconds(kWindUp);
  // The blow is judged after the wind-up, by where Vorby is now, so he can escape by walking out
  // of reach or by coming down on the potato.
  if (alive_ && Distance(vorby->position().xy(), position().xy()) < kReach && !vorby->falling()) {
    site->health->TakeDamage(damageDealt);
    PlayEffect("hurt", 0.5f);
    kit::Puff(vorby->position() + Vec3{0, 1, -0.5f}, {.size = 0.8f});
  }
  co_await Seconds(kWindUp);
  attacking_ = false;
}

Routine BuildingPotato::KnockedOut() {
  // Until this is true again Update does nothing, so the potato neither walks nor attacks for
  // about five seconds: two half-second fades and the four between.
  alive_ = false;
  PlayEffect("boing", 0.6f);
  const Ref<BuildingPotato> self = this;
  const Ref<Sprite> look = this->look;
  co_await Tween(0.5f, [look](float t) {
    if (look) look->negative = 1 - t;
  });
  if (look) look->colour = Colour{0.78f, 0.78f, 0.78f, 1};
  co_await Seconds(kResurrection);
  if (look) look->colour = kWhite;
  co_await Tween(0.5f, [look](float t) {
    if (look) look->negative = t;
  });
  self->alive_ = true;
}

// The site.

void BuildingSite::Start() {
  keypadPanel->SetActive(false);
  keypad->onKey = [self = Ref(this)](const std::string& key) {
    // Four characters are enough for the largest areas: 11 by 11 as a triangle is "60.5", 11 by 10
    // as a parallelogram "110".
    if (std::ssize(self->typed_) < kLongestAnswer) self->typed_ += key;
    self->display->text = self->typed_;
  };
  keypad->onDelete = [self = Ref(this)] {
    if (!self->typed_.empty()) self->typed_.pop_back();
    self->display->text = self->typed_;
  };
  keypad->onSubmit = Call(this, &BuildingSite::Enter);
  for (; laid_ < 2; ++laid_) layStretch(this, laid_ * stretchWidth, laid_);
  StartRoutine(Rockfall());
}

void BuildingSite::Update() {
  // A new stretch ahead each time Vorby walks into the last but one.
  if (vorby->position().x > (laid_ - 2) * stretchWidth + 1) {
    layStretch(this, laid_ * stretchWidth, laid_);
    ++laid_;
  }
  if (!game->playing()) return;
  Ref<AreaBuilding> at;
  const float x = vorby->position().x;
  for (const Ref<AreaBuilding>& building : buildings) {
    // He stands at its door, on its left, with the whole building in view.
    if (building && !building->answered && x >= building->left - kDoorway && x <= building->left + 0.3f) at = building;
  }
  // The panel, sound and tutorial change only when he comes to or leaves a building, not on each
  // frame he stands there.
  if (at == open_) return;
  open_ = at;
  keypadPanel->SetActive(bool(open_));
  if (open_) {
    AdvanceTutorial(kAreaStage);
    PlayEffect("pop", 0.4f);
  }
}

void BuildingSite::LateUpdate() {
  // The camera keeps ahead of Vorby, so that the way on and the building that he is at are in view.
  const Ref<Camera> camera = MainCamera();
  const Vec3 at = camera->position();
  // The camera rests at 16 until he passes x = 11, then stays 5 ahead.
  camera->SetPosition({std::max(kStageCentreX, vorby->position().x + kCameraLead), at.y, at.z});
}

void BuildingSite::Enter() {
  if (!game->playing()) return;
  if (open_ && !typed_.empty()) {
    if (IsArea(TypedNumber(typed_), open_->building.area())) {
      Correct();
    } else {
      Wrong();
    }
  }
  // The entry is emptied after a right or a wrong answer alike; a wrong one leaves the building
  // open for another try.
  typed_.clear();
  display->text = "";
}

void BuildingSite::Correct() {
  log::Debug("Correct");
  game->IncreaseScore(kRightPoints);
  const Vec3 at{(open_->left + open_->right) / 2, ground + 3, -8};
  game->GiveFeedback(at, true);
  PlayEffect("build", 0.6f);
  kit::Confetti(at + Vec3{0, 1, 0});
  open_->answered = true;
  open_->unfinished->SetActive(false);
  open_->finished->SetActive(true);
  if (vorby->figure) vorby->figure->Play(kit::Move::Cheer);
  // The panel must be hidden here: the next Update finds no building to open, which equals the
  // emptied open_, and returns before it reaches the panel.
  open_ = {};
  keypadPanel->SetActive(false);
  AdvanceTutorial(kJumpStage);
}

void BuildingSite::Wrong() {
  log::Debug("Wrong");
  game->IncreaseScore(kWrongPoints);
  game->GiveFeedback({(open_->left + open_->right) / 2, ground + 3, -8}, false);
  if (vorby->figure) vorby->figure->Play(kit::Move::Sad);
}

Routine BuildingSite::Rockfall() {
  while (true) {
    co_await Seconds(kFallInterval);
    if (!game->playing()) continue;
    // The spot is fixed before the warning, so he can walk away from it: the warning lasts 1.6
    // seconds and the fall from 15 to 3.5 at 12 units a second nearly one more.
    const float x = vorby->position().x;
    const Ref<Label> warning = InstantiateAt(warningTemplate, {x, ground + kWarningAbove, -0.6f});
    warning->SetActive(true);
    PlayEffect("tick", 0.4f);
    // The cosine runs through three full turns, so the warning fades out and back three times.
    co_await Tween(kWarningSeconds, [warning](float t) {
      if (warning) warning->colour = warning->colour.WithAlpha(0.5f + 0.5f * std::cos(t * 6 * kPi));
    });
    Destroy(warning->object());
    const Ref<Object> rock = InstantiateAt(rockTemplate, {x, kDropHeight, -0.5f});
    rock->SetActive(true);
    while (rock->position().y > ground + 0.5f) {
      rock->Move({0, -kRockSpeed * DeltaTime(), 0});
      co_await NextFrame();
    }
    PlayEffect("hit", 0.5f);
    kit::Puff(rock->position(), {.size = 1});
    // A jump that has him 1.5 or more above the ground as the rock lands also saves him.
    if (std::abs(vorby->position().x - x) < kRockReach && vorby->position().y < ground + 1.5f) {
      health->TakeDamage(kRockDamage);
      vorby->Stun();
    }
    Destroy(rock, 0.6f);
  }
}

void BuildingSite::Jumped() {
  // Jumps made before the hint is reached leave the tutorial where it is.
  if (tutorialStage_ == kJumpStage) AdvanceTutorial(kDoneStage);
}

void BuildingSite::AdvanceTutorial(int stage) {
  // Stages are passed one by one and never backwards, so opening a later building changes nothing.
  if (!tut) return;
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza
