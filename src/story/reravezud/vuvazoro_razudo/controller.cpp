#include "story/reravezud/vuvazoro_razudo/controller.h"

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::vuvazoro_razudo {
namespace {

/// The shoot order for target k is paragraph k of the table from here.
constexpr int kFirstOrder = 10;
constexpr float kLaserSeconds = 0.1f, kLaserWidth = 0.14f;
constexpr float kGone = 0.1f;
constexpr float kBubbleLife = 0.75f, kLeastWait = 3, kMostWait = 15;
/// Seconds between one solid leaving the crater and the next.
constexpr float kLaunchStep = 0.6f;
/// The turn of each lane to leave the crater: the two outer lanes first, then the inner ones, the middle last, so that
/// no solid follows another along the same way. Read backwards, it is the same order seen in a mirror.
constexpr int kLaunchTurn[kLanes] = {0, 2, 4, 3, 1};

}  // namespace

void W1L4S1Selection::OnPress() {
  // Each solid is judged once, however quickly it is tapped again before it goes.
  if (judged_ || !settings->playing()) return;
  judged_ = true;
  settings->lineShot->Shot(PointerAt(this));
  settings->Judge(this);
}

void PewPew::Shot(Vec3 at) {
  const Ref<Object> beam = NewObject({}, "Laser");
  beam->SetLayer(Layer::Effects);
  const auto line = beam->Add<Line>();
  line->points = {gun, Vec3(at.xy(), gun.z)};
  line->width = kLaserWidth;
  line->colour = Hex(0xFF4FD8);
  Destroy(beam, kLaserSeconds);
  PlayEffect("zap");
}

void W1L4S1RockFalling::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  for (const Ref<Renderer>& look : GetAllInChildren<Renderer>()) look->SetEnabled(shown);
  if (const Ref<Collider> box = Get<Collider>()) box->SetEnabled(shown);
}

void W1L4S1RockFalling::Update() {
  time_ += DeltaTime();
  Show(time_ >= delay);
  const float share = std::clamp((time_ - delay) / seconds, 0.f, 1.f);
  // Thrown hard out of the crater and slowing as it lands, so that it is clear of the crater before the next comes.
  const float along = 1 - (1 - share) * (1 - share);
  SetPosition(Lerp(from, to, along));
  const float scale = Lerp(fromSize, 1, along);
  SetLocalScale({scale, scale, 1});
}

void W1L4S1RockFlying::Update() {
  velocity.y -= kGravity * DeltaTime();
  Move(velocity * DeltaTime());
}

Routine LavaBubble::delaySpawn() {
  while (true) {
    co_await Seconds(Decor().Real(kLeastWait, kMostWait));
    const Ref<Object> bubble = Instantiate(lavabubble, object());
    bubble->SetActive(true);
    bubble->SetLocalPosition({});
    StartRoutine(PopIn(bubble, 0.25f));
    Destroy(bubble, kBubbleLife);
  }
}

void W1L4S1Settings::Start() {
  GenericSettings::Start();
  RandomQuestion();
}

void W1L4S1Settings::RandomQuestion() {
  StartRoutine(Countdown(), "Countdown");
  wave = DrawWave(Random(), scoreCount);
  randomNumber = wave.target;
  order->text = SceneText(0, kFirstOrder + randomNumber);
  q = NewObject({}, "Q");
  for (int rock = 0; rock < 2; ++rock) {
    const Ref<Object> thrown = Instantiate(flyingRock);
    thrown->SetActive(true);
    thrown->SetLayer(Layer::Scenery);
    thrown->SetPosition(laneStarts[kLanes / 2]);
    thrown->Add<W1L4S1RockFlying>()->velocity = {Decor().Real(-1.2f, 1.2f), Decor().Real(2.2f, 3.2f), 0};
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    if (wave.lanes[lane] < 0) continue;
    const Ref<Object> solid = makeSolid(wave.lanes[lane], q);
    solid->SetName(fmt::format("Solid{}", lane));
    const auto selection = solid->Add<W1L4S1Selection>();
    selection->target = wave.lanes[lane];
    selection->settings = this;
    const auto fall = solid->Add<W1L4S1RockFalling>();
    fall->from = laneStarts[lane];
    fall->to = laneEnds[lane];
    // Out of the crater one after another, so that no two leave it together.
    const int turn = randomNumber % 2 == 0 ? kLaunchTurn[lane] : kLaunchTurn[kLanes - 1 - lane];
    fall->delay = kLaunchStep * static_cast<float>(turn);
    fall->Update();
  }
}

Routine W1L4S1Settings::Countdown() {
  co_await Seconds(spawnTimer);
  if (q) Destroy(q);
  co_await Seconds(0.05f);
  RandomQuestion();
}

void W1L4S1Settings::Judge(Ref<W1L4S1Selection> solid) {
  const bool right = solid->target == randomNumber;
  NewChallenge(right);
  IncreaseScore(right ? kRightScore : -kWrongCost);
  if (right) tut->ChangeStage(1);
  const Vec3 at = solid->position();
  GiveFeedback(at + Vec3(0, 0, -3), right);
  kit::Explosion(at, {.size = 1.4f});
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  Destroy(solid->object(), kGone);
}

}  // namespace vorby::reravezud::vuvazoro_razudo
