#include "story/vodovadi/scrapping_satellites/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::scrapping_satellites {
namespace {

/// The robot can be aimed only when it rolls slower than this, in units a second.
constexpr float kStill = 1;
/// Slower than this, in units a second, a ball has come to rest, as a box of advice sees it.
constexpr float kAtRest = 0.05f;
/// Without fuel, the pull is kept this short.
constexpr float kEmptyPull = 0.3162f;
constexpr float kFuelPerPull = 0.1f;
constexpr float kWarpSeconds = 0.4f, kNextSeconds = 0.4f, kReturnSeconds = 2;
constexpr float kBarSlideSeconds = 0.6f;
/// A ball let go this near its own slot goes back to it.
constexpr float kSnap = 1;

/// A satellite rolling back onto the table from the side; it runs on the satellite, and ends with it.
Routine RollIn(Ref<Body2D> body, Vec3 to) {
  body->kinematic = true;
  co_await MoveTo(body, to, kReturnSeconds);
  body->kinematic = false;
  body->velocity = {-5, 0, 0};
}

}  // namespace

void PoolTable::OnPress() { game->MouseDrag(input::PointerPosition()); }
void PoolTable::OnDrag() { game->Drag(input::PointerPosition()); }
void PoolTable::OnRelease() { game->Fire(); }

void PoolSettings::Start() {
  GenericSettings::Start();
  SetGravity({});
  dotBall->grabable = false;
  // Balls roll anywhere on the table, so the advice shows once they rest, at a place clear of every number.
  if (tutorial) tutorial->WaitWhile([this] { return Rolling(); });
  SetupQuestion();
}

void PoolSettings::SetupQuestion() {
  satellites->DestroyChildren();
  question_ = NewPoolQuestion(previousQuestions_, Random());
  const std::string& text = question_.division ? divisionText : question_.y == 10 ? tenthsText : hundredthsText;
  question->text = Filled(text, question_, SceneLanguage());
  const std::vector<int> labels =
      SatelliteLabels(AnswerDigits(question_.x, question_.y), static_cast<int>(rack.size()), Random());
  for (size_t i = 0; i < rack.size(); ++i) {
    const Ref<Satellite> made = InstantiateAt(satellite, Vec3{rack[i], 0}, satellites);
    made->object()->SetName("Satellite");
    made->digit = labels[i];
    made->label->text = std::to_string(labels[i]);
  }
  for (const Ref<GenericAnswerBoxes>& ball : arrangeBalls_) {
    if (ball != dotBall) Destroy(ball->object());
  }
  arrangeBalls_ = {dotBall};
  LayOutBar();
  robot->SetPosition(returnPos);
  ballRigid->velocity = {};
  ballRigid->angularVelocity = {};
}

bool PoolSettings::Ready() const { return !animating_ && Length(ballRigid->velocity.xy()) < kStill; }

bool PoolSettings::Rolling() const {
  if (animating_ || Length(ballRigid->velocity.xy()) > kAtRest) return true;
  const auto rolls = [](const Ref<Satellite>& ball) {
    const Ref<Body2D> body = ball->Get<Body2D>();
    return body->kinematic || Length(body->velocity.xy()) > kAtRest;
  };
  const std::vector<Ref<Satellite>> balls = satellites->GetAllInChildren<Satellite>();
  return std::any_of(balls.begin(), balls.end(), rolls);
}

void PoolSettings::update() {
  indicator->colour = Ready() ? readyLight : busyLight;
  if (!playing() || next_) return;
  const auto pocketNear = [&](Vec2 at) -> std::optional<Vec2> {
    for (const Vec2 pocket : pockets) {
      if (Distance(pocket, at) < pocketReach) return pocket;
    }
    // What the cushions let slip through goes into the nearest portal.
    if (!table.Contains(at)) {
      return *std::min_element(pockets.begin(), pockets.end(),
                               [&](Vec2 a, Vec2 b) { return Distance(a, at) < Distance(b, at); });
    }
    return std::nullopt;
  };
  for (const Ref<Satellite>& each : satellites->GetAllInChildren<Satellite>()) {
    // One that is still rolling back in from the side is not yet on the table.
    if (each->Get<Body2D>()->kinematic) continue;
    if (const auto pocket = pocketNear(each->position().xy())) Pot(each, *pocket);
  }
  if (!animating_ && pocketNear(robot->position().xy())) StartRoutine(RobotPotted());
}

void PoolSettings::MouseDrag(Vec2 point) {
  if (!playing() || !Ready()) return;
  moving_ = true;
  pullStart_ = point;
  fuelUse_ = 0;
  Drag(point);
}

void PoolSettings::Drag(Vec2 point) {
  if (!moving_ || animating_) return;
  // Like a sling: the shot goes away from where the finger is pulled.
  Vec2 pull = (pullStart_ - point) / drawLength;
  const float longest = fuel_ > 0 ? 1 : kEmptyPull;
  if (Length(pull) > longest) pull = Normalised(pull) * longest;
  tension_ = pull;
  aimMarker->SetActive(Length(pull) > 0.01f);
  aimMarker->SetPosition(robot->position());
  aimMarker->SetLocalAngle(AngleOf(pull) - 90);
  aimMarker->SetLocalScale({1, 0.4f + 2 * Length(pull), 1});
  fuelUse_ = kFuelPerPull * Length(pull);
}

void PoolSettings::Fire() {
  if (!moving_ || animating_) return;
  moving_ = false;
  aimMarker->SetActive(false);
  fuel_ -= fuelUse_;
  fuelLine->SetShare(std::clamp(fuel_, 0.f, 1.f));
  refuel->SetActive(fuel_ <= 0);
  if (Ready() && Length(tension_) > 0.01f) {
    ballRigid->velocity = Vec3{Normalised(tension_) * std::min(Length(tension_) * speed, speed), 0};
    PlayEffect("whoosh", 0.6f);
    if (tutorial) tutorial->ChangeStage(1);
  }
  tension_ = {};
}

void PoolSettings::Pot(Ref<Satellite> potted, Vec2 pocket) {
  PlayEffect("teleport", 0.6f);
  kit::Sparkles(Vec3{pocket, -0.5f});
  const int digit = potted->digit;
  Destroy(potted->object());
  if (tutorial) tutorial->ChangeStage(2);
  const Ref<GenericAnswerBoxes> ball = InstantiateAt(barBall, Vec3{pocket, barOrigin.z}, bar);
  ball->object()->SetName("BarBall");
  ball->object()->FindChild("Digit")->Get<Label>()->text = std::to_string(digit);
  ball->onLetGo = [this](Ref<GenericAnswerBoxes> letGo) { Dropped(letGo); };
  arrangeBalls_.push_back(ball);
  LayOutBar();
}

Routine PoolSettings::RobotPotted() {
  animating_ = true;
  moving_ = false;
  aimMarker->SetActive(false);
  PlayEffect("teleport");
  kit::Puff(robot->position());
  robot->SetPosition(returnPos);
  ballRigid->velocity = {};
  ballRigid->angularVelocity = {};
  co_await Seconds(kWarpSeconds);
  kit::Sparkles(returnPos);
  animating_ = false;
}

Vec3 PoolSettings::Slot(int index) const { return barOrigin + Vec3{slotSpacing * static_cast<float>(index), 0, 0}; }

void PoolSettings::LayOutBar() {
  // The point is always second, once there is a first.
  if (arrangeBalls_.size() > 1) {
    std::erase(arrangeBalls_, dotBall);
    arrangeBalls_.insert(arrangeBalls_.begin() + 1, dotBall);
  }
  for (size_t i = 0; i < arrangeBalls_.size(); ++i) {
    const Ref<GenericAnswerBoxes>& ball = arrangeBalls_[i];
    ball->boxPos = ball->object()->parent()->ToLocal(Slot(static_cast<int>(i)));
    if (!ball->IsGrabbed()) ball->StartRoutine(MoveTo(ball, Slot(static_cast<int>(i)), kBarSlideSeconds));
  }
}

void PoolSettings::Dropped(Ref<GenericAnswerBoxes> ball) {
  const auto at = std::find(arrangeBalls_.begin(), arrangeBalls_.end(), ball);
  if (at == arrangeBalls_.end()) return;
  const Vec3 position = ball->position();
  // Let go near its own slot, it goes back there.
  if (Distance(position.xy(), Slot(static_cast<int>(at - arrangeBalls_.begin())).xy()) < kSnap) return LayOutBar();
  arrangeBalls_.erase(at);
  if (disposal.Contains(position.xy())) {
    // Sent back to the table, to roll on again from the side.
    StartRoutine(ReturnDigit(std::stoi(ball->text()), 0));
    PlayEffect("teleport", 0.5f);
    ball->object()->SetActive(false);
    Destroy(ball->object());
    return LayOutBar();
  }
  // In after the last ball whose slot lies to its left.
  size_t index = 0;
  while (index < arrangeBalls_.size() && arrangeBalls_[index]->position().x < position.x) ++index;
  arrangeBalls_.insert(arrangeBalls_.begin() + static_cast<long>(index), ball);
  LayOutBar();
}

Routine PoolSettings::ReturnDigit(int digit, float wait) {
  co_await Seconds(wait);
  if (next_) co_return;
  const Ref<Satellite> back = InstantiateAt(satellite, Vec3{returnEntry + Vec2{4, 0}, 0}, satellites);
  back->object()->SetName("Satellite");
  back->digit = digit;
  back->label->text = std::to_string(digit);
  back->StartRoutine(RollIn(back->Get<Body2D>(), Vec3{returnEntry, 0}));
}

void PoolSettings::Submit() {
  if (!playing() || next_) return;
  std::vector<std::string> labels;
  for (const Ref<GenericAnswerBoxes>& ball : arrangeBalls_) labels.push_back(ball->text());
  const std::optional<bool> right = BarIsWorth(labels, question_.x, question_.y);
  if (!right) return PlayEffect("beep", 0.5f);
  NewChallenge(*right);
  IncreaseScore(*right ? kRightPoints : kWrongPoints);
  GiveFeedback(question->position() + Vec3{0, 0, -1}, *right);
  if (*right) {
    StartRoutine(Next());
    return;
  }
  // The digits go back to the table one after another.
  for (size_t i = 0; i < arrangeBalls_.size(); ++i) {
    const Ref<GenericAnswerBoxes>& ball = arrangeBalls_[i];
    if (ball == dotBall) continue;
    StartRoutine(ReturnDigit(std::stoi(ball->text()), static_cast<float>(i)));
    Destroy(ball->object());
  }
  arrangeBalls_ = {dotBall};
  LayOutBar();
}

void PoolSettings::Refuel() {
  if (!playing() || next_) return;
  StartRoutine(Next());
}

Routine PoolSettings::Next() {
  next_ = true;
  blocker->SetActive(true);
  PlayEffect("teleport", 0.7f);
  co_await Seconds(kNextSeconds);
  SetupQuestion();
  fuel_ = 1;
  fuelLine->SetShare(1);
  refuel->SetActive(false);
  blocker->SetActive(false);
  next_ = false;
}

}  // namespace vorby::vodovadi::scrapping_satellites
