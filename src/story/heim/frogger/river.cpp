/*
 * Moves the boats round their circuit and decides when one can be seen, read and stood on. A sunk
 * boat is out of play until Reset: it carries nobody, and its letter and fading are left alone.
 */
#include "story/heim/frogger/river.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "story/common/whole_in_sight.h"

namespace vorby::heim::frogger {
namespace {

constexpr float kSinkSeconds = 0.7f;
constexpr Vec3 kSunk{0, -1};

}  // namespace

BoatCircuit CurrentBoatCircuit() {
  const Rect screen = Screen();
  const float left = std::min(screen.min.x, kStage.min.x), right = std::max(screen.max.x, kStage.max.x);
  return {left - kBoatLength / 2, right - left + kBoatLength};
}

float Longboat::Sail(float seconds) {
  const float distance = dir * speed * seconds;
  const Vec3 place = localPosition();
  const BoatCircuit circuit = CurrentBoatCircuit();
  // Wrapping is done relative to the circuit's start, so a boat leaving one end enters at the
  // other with the overshoot kept.
  SetLocalPosition({Wrap(place.x + distance - circuit.start, circuit.length) + circuit.start, place.y});
  ShowLetterInSight();
  return distance;
}

void Longboat::ShowLetterInSight() {
  if (sunk_ || !letter) return;
  letter->SetActive(story::WhollyInSight(letter->position().x, letter->localBounds().size().x / 2));
}

void Longboat::FadeAtSides(bool carriesVorby) {
  if (sunk_) return;
  hull->SetOpacity(carriesVorby ? 1 : story::SideFade(position().x, kBoatLength / 2));
}

bool Longboat::Carries(float x) const {
  // One faded out at a side is as good as gone.
  return !sunk_ && hull->opacity() > 0.5f && std::abs(x - position().x) <= kBoatLength / 2;
}

void Longboat::Sink() {
  // Set first, so that later frames do not show the letter again or undo the fade.
  sunk_ = true;
  letter->SetActive(false);
  StartRoutine(MoveTo(hull, kSunk, kSinkSeconds));
  StartRoutine(FadeTo(hull, 0, kSinkSeconds));
}

void Longboat::Reset(std::string character) {
  sunk_ = false;
  // Undoes what Sink did to the hull, which ends one unit lower and clear.
  hull->SetLocalPosition({});
  hull->SetOpacity(1);
  letter->text = std::move(character);
  ShowLetterInSight();
}

Ref<Longboat> River::BoatAt(float x) const {
  // If two boats overlap, the first in the list is taken.
  const auto found = std::find_if(boats.begin(), boats.end(), [x](auto& boat) { return boat->Carries(x); });
  return found == boats.end() ? Ref<Longboat>() : *found;
}

}  // namespace vorby::heim::frogger
