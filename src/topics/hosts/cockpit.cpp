/*
 * Builds the ship that surrounds the questions and animates it for the games. Build makes the
 * window, the instruments and the question view; afterwards a game pushes its state in through
 * calls such as Show, ShowProgress and FlyTo. Longer movements are routines: LevelUp starts its
 * own and returns, while FlyTo and GrowPlanet are handed to the caller to wait for. Update and
 * LateUpdate derive the warning glow and the presence of crew and planet afresh each frame, from
 * `lastLife_` and the question view.
 */
#include "topics/hosts/cockpit.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/kit/whole_scenery.h"
#include "texts/app_words.h"
#include "topics/hosts/subject_place.h"

namespace vorby::topics {
namespace {

constexpr float kBarHeight = 16.75f, kColumn = 3;
constexpr Vec2 kPlanetPlace{18, 10.4};
constexpr float kPlanetSize = 5.5f;
/// Along the top bar, between the level and the way out, so that the column at the left is free for Vorby.
constexpr Vec2 kRouteStart{20.8, kBarHeight}, kRouteEnd{26.4, kBarHeight};
constexpr float kRouteHeight = 1.5f;
/// At the top of the column, under the counters; Vorby stands below it, and a warning that nothing can be heard
/// has room between the two.
constexpr Vec2 kDashboardPlace{kColumn, 12.5}, kDashboardSize{5, 5.7};
constexpr int kMeterSegments = 7;
constexpr float kCruisingStars = 40, kBoostedStars = 220;
constexpr float kStarGrowth = 3;
constexpr Colour kConsole = Hex(0x8D85D1);
constexpr Colour kMeterOff{0, 0.2f, 0.07f}, kMeterOn{0, 1, 0.34f};
constexpr Colour kLightOff = Hex(0x7A3550);

}  // namespace

Ref<Cockpit> AddCockpit(Ref<Node> parent) {
  const auto cockpit = NewObject(parent, "Cockpit")->Add<Cockpit>();
  cockpit->Build();
  return cockpit;
}

// The order matters: onlookers, dashboard, crew and top bar hang on `instruments`, and the route
// hangs on `topBar`, so those parents must exist first.
void Cockpit::Build() {
  AddWindow();
  instruments = NewObject(this, "Instruments");
  onlookers_ = KeepToEdges(NewObject(instruments, "Onlookers"), {-1, 0});
  ShowOnlookers(nullptr);
  AddDashboard();
  AddCrew();
  AddTopBar();
  AddRoute();
  view = AddQuestionView(this);
}

void Cockpit::ShowInstruments(bool shown) {
  instruments->SetActive(shown);
  // Hiding the instruments ends the last-life warning at once. Showing them again does not bring
  // it back until the next Show looks at the lives.
  lastLife_ = lastLife_ && shown;
}

void Cockpit::AddWindow() {
  space_ = NewObject(this, "Space");
  kit::Sky(space_, kit::kSpaceColours);
  kit::Stars(space_);
  stars_ = NewObject(this, "StarEffect", kPlanetPlace)->Add<Particles>();
  stars_->area = {8, 5};
  stars_->lifetime = {2, 2.6f};
  stars_->size = {0.05f, 0.1f};
  stars_->endSize = kStarGrowth;
  StreamStars(false);
  stars_->overLife = {kClear, kWhite, kWhite};
  planet_ = AddSprite(this, {}, kPlanetPlace, kPlanetSize);
  planet_->SetName("Planet");
  planet_->size = {1.5f * kPlanetSize, kPlanetSize};
  redFlash_ = AddPanel(this, kStageCentre, kFullestScreen.size(), kClear);
}

void Cockpit::AddRoute() {
  const Ref<Object> route = NewObject(topBar, "Route");
  AddDrawing(route)->Line(kRouteStart, kRouteEnd, {kit::kLilac, 0.14f, 0.22f});
  goal_ = AddSprite(route, {}, kRouteEnd + Vec2{1.4, 0}, 1);
  goal_->size = {1.5f * kRouteHeight, kRouteHeight};
  // The sprite bobs while ShowProgress moves its parent, so the two movements do not compete for
  // one position.
  ship_ = AddSprite(NewObject(route, "Ship", kRouteStart), "art/characters/ship-with-vorby", {}, kRouteHeight);
  kit::KeepMoving(ship_, kit::Motion::Bob);
}

void Cockpit::AddDashboard() {
  dashboard_ = KeepToEdges(kit::Card(instruments, kDashboardPlace, kDashboardSize, kConsole)->object(), {-1, 0});
  dashboard_->SetName("Visuals");
  for (const float x : {-1.5f, 1.5f}) {
    const Ref<Panel> light = redLights_.emplace_back(AddOval(dashboard_, {x, 2}, {1, 1}, kLightOff));
    light->borderWidth = 0.12f;
    light->borderColour = kit::kInk;
  }
  for (const float y : {1.75f, 2.f, 2.25f}) AddPanel(dashboard_, {0, y}, {1.2, 0.1}, kit::kInk, 0.05f);

  const Ref<Panel> meter = AddPanel(dashboard_, {0, 0.55}, {4.4, 1.3}, kit::kInk, 0.3f);
  // With 7 segments the offsets run from 0.58 * -3 = -1.74 to 1.74, which centres the row on the
  // meter.
  for (int i = 0; i < kMeterSegments; ++i) {
    meter_.push_back(AddPanel(meter, {0.58f * (i - kMeterSegments / 2), 0}, {0.44, 0.9}, kMeterOff, 0.12f));
  }

  AddOval(dashboard_, {-1.1, -1.45}, {2.1, 2.1}, kit::kInk);
  // Boost shrinks this inner disc alone, so the dark rim stays in place around it.
  boostButton_ = AddOval(dashboard_, {-1.1, -1.45}, {1.7, 1.7}, kit::kStop);
  AddSprite(boostButton_, "stock/high-voltage", {}, 1.1f);

  AddPanel(dashboard_, {1.25, -2.2}, {1.6, 0.5}, kit::kInk, 0.25f);
  // The stick and its knob sit above this object's origin, so the turn in ChangeGear swings them
  // about the foot.
  gearStick_ = NewObject(dashboard_, "GearStick", {1.25, -2.2});
  AddPanel(gearStick_, {0, 0.65}, {0.24, 1.3}, kit::kPaper, 0.12f);
  AddOval(gearStick_, {0, 1.35}, {0.85, 0.85}, kit::kAttention);
  // Its button and stick are worked by the answers, not by a tap: the plate under it says so.
  kit::Sign(dashboard_, {0, -4.2f, 0}, {5, 2.3f}, AppText("Right answers power the ship."), 5.6f)
      ->object()
      ->SetName("DashboardPlate");
}

// Hides the dashboard but does not destroy it, because Show, Update and LevelUp go on working its
// meter, lights, button and stick through references that must stay valid. The new screen takes
// the same place and size.
Ref<Label> Cockpit::ReplaceDashboardByDisplay() {
  constexpr Vec2 kScreenSize{4.4, 4.9};
  dashboard_->SetActive(false);
  const Ref<Panel> console = KeepToEdges(kit::Card(instruments, kDashboardPlace, kDashboardSize, kConsole), {-1, 0});
  const Ref<Panel> screen = AddPanel(console, {}, kScreenSize, kit::kInk, 0.5f);
  return AddLabel(screen, "", {}, {.size = 8.5f, .colour = kit::kGo, .box = kScreenSize - Vec2{0.9, 0.9}});
}

void Cockpit::AddCrew() {
  constexpr Colour kLampColours[] = {kit::kGo, kit::kAttention, kit::kCalm, kit::kStop};
  constexpr int kLamps = 9;
  crew_ = NewObject(instruments, "Crew");
  kit::Yunna(crew_, {25.4, 1.3}, 5.6f, {.facing = kit::Facing::Left});
  const Ref<Panel> desk = kit::Card(crew_, {kPlanetPlace.x, 2.2}, {9.6, 2.2}, kConsole);
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    const Colour colour = kLampColours[lamp % std::size(kLampColours)];
    // Integer division makes 9 / 2 = 4, so the lamps stand at -4 to 4. The four colours repeat,
    // which gives the ninth lamp the first colour again.
    kit::KeepMoving(AddOval(desk, {lamp - kLamps / 2, 0}, {0.66, 0.66}, colour), kit::Motion::Twinkle);
  }
}

void Cockpit::AddTopBar() {
  topBar = KeepToEdges(NewObject(instruments, "TopBar"), {0, 1});
  // The lives show from the start and the right answers only once there is one, so the lives hold the corner.
  liveCount_ = kit::Counter(topBar, {2.5, kBarHeight}, 3.8f, "stock/red-heart", "", "Lives");
  correctCount_ = kit::Counter(topBar, {6.6, kBarHeight}, 3.8f, "art/ui/right-mark", "0", "CorrectCount");
  for (const Ref<Label>& count : {correctCount_, liveCount_}) KeepToEdges(count->parent(), {-1, 0});
  level_ = kit::Counter(topBar, {16, kBarHeight}, 7, "stock/rocket", "", "Level");
  exit = KeepToEdges(kit::IconButton(topBar, {30.55, kBarHeight}, "Back", "exit"), {1, 0});
}

void Cockpit::Show(const Ladder& ladder, const std::string& third) {
  correctCount_->text = std::to_string(ladder.correctAmount);
  liveCount_->text = std::to_string(ladder.lives);
  level_->text = third;
  // Beyond seven right answers the meter simply stays full, as in a maths assessment level that
  // asks for 16.
  for (int i = 0; i < kMeterSegments; ++i) meter_[i]->colour = i < ladder.correctAmount ? kMeterOn : kMeterOff;
  lastLife_ = ladder.lives == 1 && instruments->active();
}

void Cockpit::ShowProgress(float share) {
  StartRoutine(MoveTo(ship_->parent(), Lerp(kRouteStart, kRouteEnd, share), 1));
}

// Late, so that the crew and the planet make way in the very frame in which a question appears.
void Cockpit::LateUpdate() {
  crew_->SetActive(!view->pad());
  // The planet copies the crew's state instead of asking the view itself. The crew hangs on the
  // instruments, so putting those away takes the planet along.
  planet_->SetEnabled(crew_->active());
}

void Cockpit::Update() {
  // The stars stream past only while someone plays, so that a screen left alone comes to rest.
  stars_->emitting = !SceneryResting();
  constexpr float kBlinksPerSecond = 0.8f;
  // The sine is shifted to swing between 0 and 1, one blink in 1.25 seconds. When it is not the
  // last life the glow is 0, which returns the lights to their resting colour.
  const float glow = lastLife_ ? 0.5f + 0.5f * std::sin(2 * kPi * kBlinksPerSecond * SceneTime()) : 0;
  for (const Ref<Panel>& light : redLights_) light->colour = Lerp(kLightOff, Hex(0xFF3B3B), glow);
  redFlash_->colour = kit::kStop.WithAlpha(0.18f * glow);
  redFlash_->SetEnabled(lastLife_);
}

// Returns at once while the two routines play side by side. Climb::None would be taken for a gear
// change, so callers rule it out first.
void Cockpit::LevelUp(Ladder::Climb climb, int level) {
  StartRoutine(climb == Ladder::Climb::Boost ? Boost() : ChangeGear());
  StartRoutine(Announce(level));
  for (const auto& member : crew_->GetAllInChildren<kit::Character>()) member->Play(kit::Move::Cheer);
  if (vorby_) vorby_->Play(kit::Move::Cheer);
}

void Cockpit::React(bool right) {
  if (vorby_ && AnimationsAllowed()) vorby_->Play(right ? kit::Move::Cheer : kit::Move::Sad);
}

// The fast stream lasts about 1.15 seconds, the press and the pause together, and slows down
// before the button springs back.
Routine Cockpit::Boost() {
  PlayEffect("rocket");
  StreamStars(true);
  co_await ScaleTo(boostButton_, 0.7f, 0.15f);
  co_await Seconds(1);
  StreamStars(false);
  co_await ScaleTo(boostButton_, 1, 0.2f, Ease::Back);
}

Routine Cockpit::ChangeGear() {
  PlayEffect("level-up");
  co_await TurnBy(gearStick_, -35, 0.25f);
  co_await Seconds(0.4f);
  co_await TurnBy(gearStick_, 35, 0.25f);
}

// Holds its own caption from creation to Destroy, so an announcement that overlaps another does
// not touch the other's text.
Routine Cockpit::Announce(int level) {
  const Ref<Label> popUp = kit::Caption(this, kPlanetPlace, AppText("Level {}", std::to_string(level)), 26);
  popUp->colour = kit::kAttention;
  co_await PopIn(popUp);
  co_await Seconds(0.6f);
  co_await FadeTo(popUp, 0, 0.2f);
  Destroy(popUp);
}

void Cockpit::StreamStars(bool boosted) {
  stars_->perSecond = boosted ? kBoostedStars : kCruisingStars;
  stars_->speed = boosted ? Particles::Range{16, 28} : Particles::Range{5, 10};
}

void Cockpit::SetPlanet(Picture picture) { planet_->picture = goal_->picture = picture; }

void Cockpit::SetPlace(std::string_view planet) {
  DestroyNow(place_);
  // At the top of the scene, so that the place lies behind the cockpit as the practice games' does.
  place_ = kit::PlaceOn({}, planet);
  kit::KeepSceneryWhole(place_)->standingInFront.push_back(onlookers_);
  // The plain sky is not switched on again; later calls swap one `place_` for another.
  space_->SetActive(false);
}

void Cockpit::SetSubject(const Subject& subject) {
  DestroyNow(place_);
  place_ = AddSubjectPlace({}, subject);
  // The console at the top of the column would leave a tree's lower crown hanging under it.
  place_->Get<kit::WholeScenery>()->mostThatMayHide = 0.02f;
  // Nor does a palm or pine rise out of Vorby or the mascot below it.
  place_->Get<kit::WholeScenery>()->standingInFront.push_back(onlookers_);
  space_->SetActive(false);
  ShowOnlookers(&subject);
}

// The container is kept because the scenery is given a reference to it; its children alone are
// replaced. The previous Vorby goes with them, so `vorby_` has to be set anew before React or
// LevelUp uses it.
void Cockpit::ShowOnlookers(const Subject* subject) {
  onlookers_->DestroyChildren();
  vorby_ = AddOnlookers(onlookers_, subject).vorby;
}

// Level 4 gives a scale of 1.4; dividing by 10.f keeps the tenths.
Routine Cockpit::GrowPlanet(int level) { return ScaleTo(planet_, 1 + level / 10.f, 0.15f); }

// When the planet has no picture yet, there is nothing to fly past and the arrival starts at once.
// Otherwise the flight takes about 2.6 seconds. `subject` must not be null and must outlive the
// departure, since it is read after that wait.
Routine Cockpit::FlyTo(Picture picture, const Subject* subject) {
  constexpr float kLeavingSeconds = 1.75f, kArrivingSeconds = 0.87f, kArrivedScale = 1.5f;
  if (planet_->picture) {
    StartRoutine(ScaleTo(planet_, 4, kLeavingSeconds, Ease::In));
    co_await MoveTo(planet_, {kPlanetPlace.x, -11}, kLeavingSeconds, Ease::In);
    // Growing and falling both last 1.75 seconds. The extra frame gives the separate scaling
    // routine time to finish before the scale is set to 0 below.
    co_await NextFrame();
  }
  SetPlanet(picture);
  SetSubject(*subject);
  planet_->SetLocalPosition(kPlanetPlace);
  planet_->SetLocalScale(0);
  co_await ScaleTo(planet_, kArrivedScale, kArrivingSeconds);
}

}  // namespace vorby::topics
