/*
 * Lays seven planets out on a flattened ring and turns it by swipe, arrow or tap. All three end in
 * Turn, which picks the new front planet and starts Rotate; the tween there passes one angle after
 * another to Layout, which places the planets and refreshes the labels. While rotating_ is set,
 * further turns and openings are dropped. Build has to run before the rest, and needs
 * Saving::save, as the labels count its levels.
 */
#include "editions/legacy/planet_carousel.h"

#include <fmt/format.h>

#include <cmath>

#include "editions/legacy/planets.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

constexpr float kStep = 360.f / kPlanetCount;
constexpr Vec2 kRingCentre{16, 9.6};
constexpr float kRingWidth = 11.5f, kRingDepth = 1.6f;
constexpr float kNearSize = 6.4f, kFarSize = 2.2f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kSwipeLength = kStage.size().x / 5;

/// How near the front a planet at that angle from the front stands: 1 at the front, 0 at the back.
float Nearness(float degrees) { return (std::cos(degrees * kRadiansPerDegree) + 1) / 2; }

// C++ keeps the sign of a remainder, so a second one is needed: -1 gives -1, then 6, and 7 gives
// 0.
int Wrapped(int planet) { return (planet % kPlanetCount + kPlanetCount) % kPlanetCount; }

/// Levels passed and levels of the planet.
std::pair<int, int> Passed(int planet) {
  std::pair<int, int> passed;
  for (const Level& level : Saving::save->levels) {
    const auto of = PlanetOf(level.id);
    if (!of || static_cast<int>(*of) != planet) continue;
    if (Saving::save->buildYear != 0 && level.year != Saving::save->buildYear) continue;
    passed.first += level.score >= kPassScore ? 1 : 0;
    ++passed.second;
  }
  return passed;
}

}  // namespace

void PlanetView::Build() {
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    const PlanetLook& look = kPlanetLooks[planet];
    const Ref<Object> holder = NewObject(this, kPlanetNames[planet]);
    kit::Glow(holder, {}, 1.6f, look.colours.accent.WithAlpha(0.35f));
    AddSprite(holder, look.picture, {}, 1);
    kit::MakeTappable(holder, {1, 1})->OnTap(this, &PlanetView::GoToPlanet, planet);
    // The name hangs from the view rather than the holder, whose scale would otherwise resize the
    // text too.
    const Ref<Label> name = AddLabel(this, SceneText(kMenuWords, look.nameWord), {},
                                     {.size = 6.5, .colour = kWhite, .box = {6, 1.4}, .name = "PlanetLabel"});
    planets_.push_back({holder, name});
  }
  const Ref<Panel> plate = kit::Card(this, {16, 3.1}, {13, 3.2}, kit::kPaper);
  frontName_ = AddLabel(plate, "", {0, 0.7}, {.size = 11, .box = {12, 1.6}, .name = "FrontPlanet"});
  frontSubject_ = AddLabel(plate, "", {0, -0.6}, {.size = 7, .colour = kit::kSoftText, .box = {12, 1.1}});
  progress_ = AddLabel(this, "", {16, 14.6}, {.size = 7.5, .colour = kWhite, .box = {14, 1.3}, .name = "Progress"});
  kit::Button(this, {26.4, 3.1}, Said(Say::VisitPlanet),
              {.size = {8, 2.4}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 9, .name = "Visit planet"})
      ->OnTap(this, &PlanetView::OpenPlanet)
      ->hotkey = "return";
  kit::AddPageArrows(this, {16, 9.6}, 14.2f, [this](int step) { Turn(step); });
  // Comes last, as Layout reads all seven entries of planets_ and writes the three labels made
  // above.
  Layout(angle_);
}

void PlanetView::Update() {
  if (input::PointerPressed()) pressedAt_ = input::PointerPosition().x;
  if (!input::PointerReleased() || !pressedAt_) return;
  // Emptying pressedAt_ here lets one press count for one swipe at most.
  const float swiped = input::PointerPosition().x - *std::exchange(pressedAt_, std::nullopt);
  if (std::abs(swiped) > kSwipeLength) swiped > 0 ? Left() : Right();
}

void PlanetView::Face(int planet) {
  planetno_ = Wrapped(planet);
  angle_ = planetno_ * kStep;
  Layout(angle_);
}

void PlanetView::Turn(int steps) {
  if (rotating_) return;
  // Set before the turn starts, so planetno() and the front labels already name the planet on its
  // way.
  planetno_ = Wrapped(planetno_ + steps);
  // The target is left unwrapped: from planet 6, at about 308.6 degrees, one step right goes on to
  // 360, not back through the whole ring to 0.
  StartRoutine(Rotate(angle_ + steps * kStep));
}

void PlanetView::GoToPlanet(int planet) {
  if (rotating_) return;
  if (planet == planetno_) return OpenPlanet();
  int steps = Wrapped(planet - planetno_);
  // Wrapped gives 1 to 6 here; above 3 the other way round is shorter. From planet 1 to planet 6
  // that is 5, so -2.
  if (steps > kPlanetCount / 2) steps -= kPlanetCount;
  Turn(steps);
}

void PlanetView::OpenPlanet() {
  if (!rotating_ && onOpen) onOpen(planetno_);
}

Routine PlanetView::Rotate(float to) {
  rotating_ = true;
  PlayOneShot("audio/effects/whoosh");
  const float from = angle_;
  co_await Tween(
      kTurnSeconds, [this, from, to](float share) { Layout(Lerp(from, to, share)); }, Ease::InOut);
  angle_ = Wrap(to, 360);
  Layout(angle_);
  rotating_ = false;
}

void PlanetView::Layout(float angle) {
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    const float fromFront = planet * kStep - angle;
    const float near = Nearness(fromFront);
    const Shown& shown = planets_[planet];
    // Squaring shrinks the side planets faster: a neighbour of the front one has a nearness of
    // about 0.81, squared 0.66, so a size near 5 instead of 5.6.
    const float size = Lerp(kFarSize, kNearSize, near * near);
    const Vec2 place =
        kRingCentre + Vec2{kRingWidth * std::sin(fromFront * kRadiansPerDegree), -kRingDepth * (near - 0.5f) * 2};
    shown.holder->SetLocalPosition(place);
    shown.holder->SetLocalScale(size);
    shown.holder->SetOrder(static_cast<int>(near * 100));
    shown.holder->SetTint(Lerp(Hex(0x8A84B8), kWhite, near));
    shown.name->SetLocalPosition(place - Vec2{0, size / 2 + 0.5f});
  }
  ShowLabels();
}

// Layout is the one caller, so a newly passed level shows in the count only after the next Face or
// Turn.
void PlanetView::ShowLabels() {
  const PlanetLook& look = kPlanetLooks[planetno_];
  frontName_->text = SceneText(kMenuWords, look.nameWord);
  frontSubject_->text = SceneText(kMenuWords, look.subjectWord);
  const auto [passed, total] = Passed(planetno_);
  progress_->text = Said(Say::LevelsPassed, passed, total);
  // A planet with nothing passed yet says nothing of it.
  progress_->SetActive(passed > 0);
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    // Steps between the two planets the shorter way round, 0 to 3: with planet 0 in front, planet
    // 6 gives 9, wrapped to 2, and less 3 that is -1, so 1.
    const int away = std::abs(Wrapped(planet - planetno_ + kPlanetCount / 2) - kPlanetCount / 2);
    planets_[planet].name->SetActive(away == 1 && !rotating_);
  }
}

}  // namespace vorby::legacy
