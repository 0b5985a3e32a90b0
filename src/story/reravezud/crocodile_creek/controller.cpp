/*
 * Runs the play: loading a fish, setting the power, firing, feeding, and bringing up new
 * crocodiles. The components meet in CrocodileCreekSettings. A tapped box marks the fish's kind
 * there and sets the power marker moving; the marker keeps rewriting the launch velocity; Fire
 * launches with the latest value and clears the load. A mouth that gets the right fish scores,
 * sinks and gives its spot back, and the settings' timer fills free spots again.
 */
#include "story/reravezud/crocodile_creek/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::crocodile_creek {
namespace {

constexpr float kFirstWait = 3.1f, kLastWait = 7.1f;
constexpr Vec3 kFeedbackPlace{16, 9, 0};
constexpr float kReloadStep = 0.02f;  ///< of the flight to the cannon, each 60th of a second
constexpr float kFishSeconds = 6, kReloadSeconds = 4, kLeaveSeconds = 3;
constexpr float kRise = 1.8f, kRiseSeconds = 0.7f;
constexpr int kBaseFeed = 15, kWrongFish = -20;
/// The stage's width: a scrolling piece that has passed -16 comes back at 48.
constexpr float kWrapAt = -16, kComeBackAt = 48, kBackgroundHeight = 9;

bool NameHas(const Ref<Object>& object, std::string_view part) {
  return object->name().find(part) != std::string::npos;
}

}  // namespace

void ThrownFish::Update() {
  const float dt = DeltaTime();
  velocity.y -= gravity * dt;
  object()->SetPosition(position() + velocity * dt);
  // A fish that hardly moves has no clear direction, so it keeps its last angle.
  if (Length(velocity) > 0.01f) object()->SetAngle(std::atan2(velocity.y, velocity.x) / kRadiansPerDegree);
}

void CrocodileCreekDrag::Start() {
  if (!settings) settings = Find("Player")->Get<CrocodileCreekSettings>();
}

// Moves the marker by one frame's step, landing on the target when that is nearer, and turns its
// height into power. From -1 to 1.5 the bar's scale runs from 0.17 to 1 and the launch speed from
// about 13.5 to 22. It reports arrival within 0.1, so the marker may turn a little short of the
// end.
bool CrocodileCreekDrag::MoveTowards(float target) {
  Vec3 local = object()->localPosition();
  const float most = speed * DeltaTime();
  local.y = std::abs(target - local.y) <= most ? target : local.y + (target > local.y ? most : -most);
  object()->SetLocalPosition(local);
  const float y = local.y;
  if (bar) bar->SetLocalScale(Vec3{1, (y + 1.5f) / 3, 1});
  settings->initialVelocity = (y + 5) / 6.5f * 22;
  settings->UpdateVelocity();
  return std::abs(target - y) < 0.1f;
}

void CrocodileCreekDrag::Update() {
  if (!settings) return;
  const int score = settings->scoreCount;
  // The sweep of 2.5 units takes about 0.6 seconds at speed 4 and 0.25 at speed 10.
  speed = score < 200 ? 4 : score < 400 ? 5 : score < 600 ? 6 : 10;
  // Load switches this on and Fire switches it off; between shots the marker and the velocity stay
  // as they were.
  if (!settings->randomPower) return;
  if (scaleUp) {
    if (!MoveTowards(kHighest)) return;
    scaleUp = false;
  }
  if (MoveTowards(kLowest)) scaleUp = true;
}

void W1L6S1Selection::Start() {
  if (!settings) settings = Find("Player")->Get<CrocodileCreekSettings>();
}

void W1L6S1Selection::Load() {
  // One fish at a time: `loaded` blocks both boxes until Fire clears it, so `para` and `perp` are
  // not both set.
  if (!settings || settings->loaded || !settings->playing()) return;
  const Ref<Object> copy = InstantiateAt(Fish, A->position());
  Destroy(copy, kReloadSeconds);
  if (isParallel) settings->para = true;
  if (isPerpendicular) settings->perp = true;
  // Set at the tap and not when the picture lands, so Fire works while the fish is still on its
  // way.
  settings->loaded = true;
  copy->Get<FishReload>()->A = A;
  settings->randomPower = true;
  PlayEffect("pop");
}

void FishReload::Start() {
  if (!B) B = Find("Player");
}

void FishReload::Update() {
  if (!A || !B) return;
  // This adds 1.2 a second at any frame rate, so the flight lasts about 0.83 seconds, well within
  // kReloadSeconds.
  incrementor += kReloadStep * DeltaTime() * 60;
  startPos = A->position();
  endPos = B->position();
  const float t = Clamp01(incrementor);
  const Vec3 at = startPos + (endPos - startPos) * t + Vec3{0, height * std::sin(kPi * t), 0};
  object()->SetPosition(at);
  if (Distance(at, endPos) < 0.00001f) Destroy(object());
}

void W1L6S1EatFish::Start() {
  if (!settings) settings = Find("Player")->Get<CrocodileCreekSettings>();
  if (!Vorby && settings) Vorby = settings->Vorby;
  // It rises from the water at its spot.
  const Ref<Object> crocodile = object()->parent();
  // Read before the crocodile is lowered, since this is the place that it must rise back to.
  const Vec3 spotPlace = crocodile->position();
  crocodile->SetPosition(spotPlace - Vec3{0, kRise, 0});
  StartRoutine(MoveTo(crocodile, spotPlace, kRiseSeconds, Ease::Out));
}

void W1L6S1EatFish::Update() {
  // Loses one point a second and stops at 0. From 20, a crocodile fed after 5.5 seconds has 14.5
  // left, which counts as 14 and scores 29 with kBaseFeed.
  if (bonus > 0 && bonus <= 50) bonus -= DeltaTime();
  if (bonus < 0) bonus = 0;
}

void W1L6S1EatFish::OnTriggerEnter(Ref<Collider> other) {
  if (!settings || !settings->playing()) return;
  const Ref<Object> fish = other->object();
  for (const bool parallel : {true, false}) {
    // An object with neither part in its name passes both rounds of the loop and changes nothing.
    if (!NameHas(fish, parallel ? "Para" : "Perp")) continue;
    const bool wanted = parallel ? wantParallel : wantPerpendicular;
    if (!wanted) {
      settings->GiveFeedback(kFeedbackPlace, false);
      settings->IncreaseScore(kWrongFish);
      return;
    }
    Destroy(fish);
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("eaten", true);
    settings->IncreaseScore(static_cast<int>(bonus) + kBaseFeed);
    settings->GiveFeedback(kFeedbackPlace, true);
    if (dreamPos) Destroy(dreamPos->object());
    // The crocodile stays for another three seconds, and without this a second fish could score on
    // it.
    if (const Ref<Collider> mouth = Get<Collider>()) mouth->SetEnabled(false);
    StartRoutine(done(), "done");
    if (Vorby) Vorby->Play(kit::Move::Cheer);
    PlayEffect("eat");
    return;
  }
}

// Waits, sinks the crocodile, and only then frees the spot, so that no new one rises through it.
// Destroying the crocodile comes last because this mouth is part of it.
Routine W1L6S1EatFish::done() {
  const Ref<Object> crocodile = object()->parent();
  const Vec3 from = crocodile->position();
  co_await Seconds(kLeaveSeconds / 2);
  co_await MoveTo(crocodile, from - Vec3{0, 2.6f, 0}, kLeaveSeconds / 2, Ease::In);
  settings->availableSpots += 1;
  settings->spotAvailable[spot] = true;
  Destroy(crocodile);
}

void W1L6S1MovingBackground::Update() {
  if (TimeScale() == 1) object()->Move(Vec3{step * DeltaTime(), 0, 0});
  const Vec3 at = position();
  if (at.x <= kWrapAt) object()->SetPosition({kComeBackAt, kBackgroundHeight, at.z});
}

void CrocodileCreekSettings::Start() {
  GenericSettings::Start();
  initialVelocity = 16;
  UpdateVelocity();
  // Places the first crocodile at once, so the spots, the template and the pictures must be set
  // before Start.
  FindAPosition();
  crocSpawn = Random().Real(kFirstWait, kLastWait);
  randomPower = false;
}

void CrocodileCreekSettings::update() {
  crocSpawn -= DeltaTime();
  if (crocSpawn > 0) return;
  // With every spot taken, a whole new wait begins; a spot that comes free meanwhile is filled
  // when it ends.
  if (availableSpots > 0) FindAPosition();
  crocSpawn = Random().Real(kFirstWait, kLastWait);
}

// `vorbyAngle` is a share out of 10, not degrees: 5 splits the speed evenly, so 22 gives 11 along
// and 11 up.
void CrocodileCreekSettings::UpdateVelocity() {
  velX = initialVelocity * (10 - vorbyAngle) / 10;
  velY = initialVelocity * (10 - (10 - vorbyAngle)) / 10;
}

void CrocodileCreekSettings::FindAPosition() {
  spotPoints.clear();
  for (size_t i = 0; i < spots.size(); ++i) {
    if (spotAvailable[i]) spotPoints.push_back(spots[i]);
  }
  if (spotPoints.empty()) return;
  decidedSpot = Random().Pick(spotPoints);
  // The sibling index serves as the index into `spotAvailable`, so the spots must be their
  // parent's children in the same order as in `spots`.
  spotAvailable[decidedSpot->siblingIndex()] = false;
  availableSpots -= 1;
  RandomOrder();
}

void CrocodileCreekSettings::RandomOrder() {
  randomQ = Random().Range(0, 2);
  const Ref<Object> copy = InstantiateAt(croc, decidedSpot->position());
  const Ref<W1L6S1EatFish> mouth = copy->GetInChildren<W1L6S1EatFish>();
  mouth->wantParallel = randomQ == 0;
  mouth->wantPerpendicular = randomQ == 1;
  // The same draw sets the wanted kind and the list of pictures, so the bubble shows what the
  // mouth accepts.
  const LinePair& lines = Random().Pick(randomQ == 0 ? paraDreams : perpDreams);
  if (drawDream && mouth->dreamPos) drawDream(mouth->dreamPos, lines);
  mouth->spot = decidedSpot->siblingIndex();
  PlayEffect("splash", 0.5f);
}

void CrocodileCreekSettings::Fire() {
  if (!playing()) return;
  if (!loaded) {
    if (Vorby) Vorby->Play(kit::Move::Wave);
    return;
  }
  const Ref<Object> fish = InstantiateAt(para ? paraFish : perpFish, position());
  fish->Get<ThrownFish>()->velocity = {velX, velY, 0};
  para = perp = loaded = false;
  if (tutorial) tutorial->Finish();
  Destroy(fish, kFishSeconds);
  randomPower = false;
  PlayEffect("shoot");
}

}  // namespace vorby::reravezud::crocodile_creek
