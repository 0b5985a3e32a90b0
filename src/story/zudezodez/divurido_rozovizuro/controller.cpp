#include "story/zudezodez/divurido_rozovizuro/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "framework/effects/fades.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "story/zudezodez/common/catapult_controls.h"
#include "story/zudezodez/divurido_rozovizuro/distances.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

// Paragraphs of the scene's table.
constexpr int kBuildingsCaption = 83, kShotsCaption = 84;
constexpr int kSameUnit = 92, kWrongDistance = 93, kMiss = 94;

// The first building of the level is always 3 km away.
constexpr float kFirstDistance = 6;
constexpr int kSpareShots = 3;
constexpr int kRightPoints = 35, kSameUnitPoints = -20;
constexpr int kVezlingPoints = 60, kVezlingSameUnitPoints = 10;
/// The first steps' stage once the first rock has flown.
constexpr int kFiredStage = 3;
constexpr float kAfterLastBuilding = 2, kAfterLastShot = 1, kAfterVezling = 0.5f;
/// Vezlings say they are a little nearer than they stand, so that a rock meets them as they walk on.
constexpr int kVezlingLead = 200;
constexpr float kVezlingPause = 3.5f;
/// The rows of signs: how far apart, how much room between two side by side, and how many.
constexpr float kSignRise = 1.4f, kSignGap = 0.4f;
constexpr int kSignRows = 3;
/// How far below the top of its building a post's foot stands.
constexpr float kPostFootBelowRoof = 0.8f;
/// How far apart a Vezling and a building stand before both their signs can show: a sign's width and a little.
constexpr float kSignClearance = kSignSize.x + 0.2f;
/// Each Vezling keeps to its own stretch of road, so that their signs never meet, and as far from the buildings as its
/// sign must be to show, so that a child can always read where it stands.
constexpr float kLaneGap = kSignSize.x + 0.2f, kNarrowestLane = 1;
constexpr Colour kSameUnitColour = Hex(0x2F4FCC), kWrongColour = Hex(0xC62F3E);

}  // namespace

// The Vezlings.

void Wanderer::Start() { StartRoutine(Wander(), "Wander"); }

int Wanderer::metres() const {
  const float steps = (position().x - origin) / unitsPerStep;
  const int metres = static_cast<int>(std::floor((std::round(steps * kMetresPerStep) - kVezlingLead) / 100)) * 100;
  return std::max(metres, 100);
}

void Wanderer::Update() {
  if (!label || hit) return;
  label->text = LabelText(metres(), kilometres);
  // Passing in front of a building, its sign would stand under the building's, as if both named one place: it is put
  // away until the Vezling is clear of the post.
  const float x = position().x;
  const bool underAnother = std::any_of(buildings.begin(), buildings.end(), [x](const Ref<Building>& building) {
    // A hair's allowance: a lane that ends a clearance from a building ends there only as nearly as floats can say.
    return building && !building->destroyed && std::abs(building->position().x - x) < kSignClearance - 0.001f;
  });
  if (const Ref<Object> sign = FindChild("Sign")) sign->SetActive(!underAnother);
}

Routine Wanderer::Wander() {
  while (true) {
    direction_ = Random().Chance() ? 1 : -1;
    const float seconds = static_cast<float>(Random().Between(2, 4));
    figure->Play(kit::Move::Walk);
    for (float walked = 0; walked < seconds; walked += DeltaTime()) {
      const float x = position().x;
      if ((x <= nearest && direction_ < 0) || (x >= farthest && direction_ > 0)) direction_ = -direction_;
      figure->Face(direction_ > 0 ? kit::Facing::Right : kit::Facing::Left);
      // It turns at its lane's end, never a step past it, where its sign could stand under a building's.
      Move({std::clamp(x + direction_ * speed * DeltaTime(), nearest, farthest) - x, 0, 0});
      co_await NextFrame();
    }
    figure->Play(kit::Move::Idle);
    co_await Seconds(seconds + kVezlingPause);
  }
}

// The game.

std::string DRSettings::CountText(int count) {
  if (count < 0) return "";
  return std::to_string(count);
}

void DRSettings::Start() {
  GenericSettings::Start();
  catapult->shots = 0;
  catapult->shotsText = [](int shots) { return SceneText(0, kShotsCaption) + " " + CountText(shots); };
  const Ref<DRSettings> self = this;
  catapult->onLanding = [self](const story::Shot& shot, Ref<story::CatapultTarget> target) {
    return self->Landed(shot, target);
  };
  SetupBuildings();
}

void DRSettings::Fire() {
  if (!playing()) return;
  AdvanceTutorial(kFiredStage);
  catapult->Fire();
}

void DRSettings::AdvanceTutorial(int stage) {
  if (!tut || stage <= tutorialStage_) return;
  tutorialStage_ = stage;
  tut->ChangeStage(stage);
  if (stage >= kFiredStage && firstMark_) Destroy(firstMark_);
}

void DRSettings::SetupBuildings() {
  roundDue_ = false;
  for (const Ref<Building>& building : round_) Destroy(building);
  round_.clear();
  demolished_ = 0;
  const int wanted = Random().Between(minBuildings, maxBuildings);
  const bool firstRound = rounds_++ == 0;
  for (const float distance :
       SpreadDistances(Random(), wanted, firstRound ? std::optional<float>(kFirstDistance) : std::nullopt)) {
    PlaceBuilding(distance, nextKilometres_);
    nextKilometres_ = !nextKilometres_;
  }
  std::vector<story::RaisedSign> signs;
  for (const Ref<Building>& building : round_) {
    signs.push_back({.sign = building->sign,
                     .base = building->signHeight,
                     .width = kSignSize.x,
                     .post = building->post,
                     .foot = building->body->size.y - kPostFootBelowRoof});
  }
  story::StandInRows(signs, kSignRise, kSignGap, kSignRows);
  // The first steps speak of one building: until the first shot, an arrow over the nearest one's sign shows which.
  if (firstRound && tut && !round_.empty()) {
    firstMark_ = MarkFirstTarget(round_.front()->sign);
  }
  catapult->AddShots(static_cast<int>(round_.size()) + kSpareShots);
  RefreshRemaining();
  SpawnVezlings();
}

void DRSettings::PlaceBuilding(float distance, bool kilometres) {
  const Ref<Building> kind = buildingKinds.at(Random().Index(buildingKinds));
  const float x = catapult->position().x + catapult->launchOffset.x + distance * unitsPerStep;
  const Ref<Building> building = InstantiateAt(kind, {x, groundHeight, 0}, street);
  building->SetActive(true);
  building->metres = LabelMetres(distance);
  building->kilometres = kilometres;
  building->label->text = useAudio ? "" : LabelText(building->metres, kilometres);
  if (building->speaker) {
    building->speaker->object()->SetActive(useAudio);
    building->speaker->SetMessage(SpokenDistance(building->metres, kilometres));
  }
  building->label->colour = kilometres ? story::kKilometreText : story::kMetreText;
  building->body->colour = kilometres ? story::kKilometreColour : story::kMetreColour;
  StartRoutine(PopIn(building));
  round_.push_back(building);
  log::Debug("a building at {} ({})", distance, building->label->text);
}

void DRSettings::SpawnVezlings() {
  for (const Ref<Wanderer>& wanderer : wanderers_) Destroy(wanderer);
  wanderers_.clear();
  const int count = Random().Between(minVezlings, maxVezlings);
  std::vector<float> standing;
  for (const Ref<Building>& building : round_) standing.push_back(building->position().x);
  const std::vector<Lane> lanes =
      VezlingLanes(standing, vezling->nearest, vezling->farthest, count, kSignClearance, kNarrowestLane, kLaneGap);
  for (int k = 1; k <= std::ssize(lanes); ++k) {
    const Lane& lane = lanes[k - 1];
    const float x = Random().Real(lane.from, lane.to);
    const Ref<Wanderer> wanderer = InstantiateAt(vezling, {x, vezlingPath, -0.05f * k}, street);
    wanderer->nearest = lane.from;
    wanderer->farthest = lane.to;
    wanderer->SetName("Vezling");
    wanderer->buildings = round_;
    wanderer->SetActive(true);
    wanderer->kilometres = Random().Chance();
    // The next round's first building takes the other unit than the last Vezling.
    nextKilometres_ = !wanderer->kilometres;
    wanderer->label->colour = wanderer->kilometres ? story::kKilometreText : story::kMetreText;
    wanderers_.push_back(wanderer);
  }
}

void DRSettings::RefreshRemaining() {
  if (remaining)
    remaining->text = SceneText(0, kBuildingsCaption) + " " + CountText(static_cast<int>(round_.size()) - demolished_);
}

story::Landing DRSettings::Landed(const story::Shot& shot, Ref<story::CatapultTarget> target) {
  story::Landing landing = story::Landing::Burst;
  if (!target) {
    Warn(kMiss, kit::kInk);
  } else if (const Ref<Building> building = target->Get<Building>()) {
    landing = HitBuilding(shot, building);
  } else if (const Ref<Wanderer> wanderer = target->Get<Wanderer>()) {
    HitVezling(shot, wanderer);
  }
  if (catapult->shots < 1) NextRoundIn(kAfterLastShot);
  return landing;
}

story::Landing DRSettings::HitBuilding(const story::Shot& shot, Ref<Building> building) {
  const bool inKilometres = shot.unit == 1;
  const int shotMetres = static_cast<int>(std::lround(inKilometres ? shot.value * 1000 : shot.value));
  const Vec3 mark = building->label->position();
  switch (Judge(shotMetres, inKilometres, building->metres, building->kilometres)) {
    case Verdict::SameUnit:
      IncreaseScore(kSameUnitPoints);
      GiveFeedback(mark, false);
      Warn(kSameUnit, kSameUnitColour);
      return story::Landing::Bounce;
    case Verdict::Right:
      if (!building->destroyed) {
        building->destroyed = true;
        IncreaseScore(kRightPoints);
        GiveFeedback(mark, true);
        vorby->Play(kit::Move::Cheer);
        StartRoutine(Topple(building));
        ++demolished_;
        RefreshRemaining();
        if (demolished_ == std::ssize(round_)) NextRoundIn(kAfterLastBuilding);
        return story::Landing::Burst;
      }
      [[fallthrough]];
    case Verdict::WrongDistance:
      GiveFeedback(mark, false);
      Warn(kWrongDistance, kWrongColour);
      return story::Landing::Burst;
  }
  return story::Landing::Burst;
}

void DRSettings::HitVezling(const story::Shot& shot, Ref<Wanderer> wanderer) {
  if (wanderer->hit) return;
  wanderer->hit = true;
  IncreaseScore((shot.unit == 1) != wanderer->kilometres ? kVezlingPoints : kVezlingSameUnitPoints);
  catapult->AddShots(1);
  kit::Explosion(wanderer->position() + Vec3{0, 0.6f, 0}, {.size = 0.8f});
  wanderer->StopRoutine("Wander");
  wanderer->FindChild("Sign")->SetActive(false);
  if (const Ref<story::CatapultTarget> target = wanderer->Get<story::CatapultTarget>()) Remove(target);
  wanderer->figure->Play(kit::Move::Fall);
  Destroy(wanderer, 2);
  if (catapult->shots < 1) NextRoundIn(kAfterVezling);
}

void DRSettings::Warn(int paragraph, Colour colour) {
  ShowCatapultWarning(*warning, SceneText(0, paragraph), colour);
  // It stands where the first steps' box does, which waits until it has faded.
  if (tut) tut->WaitWhileShowing(warning->object());
}

void DRSettings::NextRoundIn(float seconds) {
  if (roundDue_) return;
  roundDue_ = true;
  StartRoutine(NextRound(seconds));
}

Routine DRSettings::NextRound(float seconds) {
  co_await Seconds(seconds);
  co_await Until([this] { return !catapult->isFiring(); });
  SetupBuildings();
}

Routine DRSettings::Topple(Ref<Building> building) {
  kit::Explosion(building->body->position() + Vec3{0, 0.8f, 0});
  building->sign->SetActive(false);
  const Ref<Sprite> body = building->body;
  co_await Tween(
      0.4f,
      [body](float t) {
        body->SetLocalScale({1 + 0.2f * t, 1 - 0.75f * t, 1});
      },
      Ease::In);
  body->SetGrey(true);
  if (const Ref<story::CatapultTarget> target = building->Get<story::CatapultTarget>()) target->box.max.y *= 0.3f;
}

}  // namespace vorby::zudezodez::divurido_rozovizuro
