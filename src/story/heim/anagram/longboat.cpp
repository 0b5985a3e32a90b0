/*
 * Moves the shields and the boat that carries them. A shield turns taps and drags into calls to
 * the game, which decides on swaps and sets new slots; each frame the shield then slides towards
 * its slot. The boat picks a hull for the word's length and plays its three journeys, each
 * measured from the dock: away, down and back in.
 */
#include "story/heim/anagram/longboat.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/heim/anagram/controller.h"

namespace vorby::heim::anagram {
namespace {

constexpr Colour kVowelColour = Hex(0xFFC9B8), kConsonantColour = kit::kCalm, kPunctuationColour = Hex(0xC4F2D0);
constexpr float kSlideSpeed = 40;

constexpr Vec3 kOutOfSight{32, 0}, kSeaBed{0, -14};
constexpr float kSailSeconds = 3, kSinkSeconds = 1.5f, kGlideSeconds = 2.5f;
constexpr float kSinkingTilt = -14;

}  // namespace

void AnagramShield::SetCharacter(const std::string& character) {
  label->text = character;
  // A character that is the same in both cases, such as a hyphen or a digit, is taken for
  // punctuation.
  const bool letter = Lower(character) != Upper(character);
  face->colour = !letter ? kPunctuationColour : Contains("aeiou", Lower(character)) ? kVowelColour : kConsonantColour;
}

void AnagramShield::Update() { SetLocalPosition(MoveTowards(localPosition(), slot, kSlideSpeed * DeltaTime())); }

void AnagramShield::OnDrag() {
  // A drag begins only on leaving the shield, so that a tap that wobbles is still a tap.
  if (dragging_ || Get<Collider>() == Pick(input::PointerPosition())) return;
  dragging_ = true;
  game->Select(this);
}

// Dropping a shield on another swaps them, since the drag had already selected it. Dropped
// elsewhere, it stays selected, and the game can still swap it with the next one clicked.
void AnagramShield::OnRelease() {
  const Ref<Collider> under = Pick(input::PointerPosition());
  if (!dragging_ || !under) return;
  if (const auto other = under->Get<AnagramShield>(); other && other != this) game->Clicked(other);
}

void AnagramShield::OnTap() {
  if (!dragging_) game->Clicked(this);
}

float Longboat::FitTo(int characters) {
  // Hulls must be listed from smallest to largest, with at least one. The search stops before the
  // last, so a word too long for them all gets the last hull.
  const auto fitting = std::find_if(hulls.begin(), hulls.end() - 1,
                                    [characters](const Hull& hull) { return characters <= hull.mostCharacters; });
  for (const Hull& hull : hulls) hull.picture->SetActive(&hull == &*fitting);
  // Long words squeeze the shields: a row 12 long with 8 characters leaves 1.5 each, unless the
  // full shield size is smaller.
  return std::min(kShieldSize, fitting->rowLength / characters);
}

Routine Longboat::SailShip() {
  sailSound->Play();
  co_await MoveTo(this, dock_ + kOutOfSight, kSailSeconds, Ease::In);
}

Routine Longboat::SinkShip() {
  PlayEffect("splash");
  kit::Splash(position(), {.size = 3});
  // Not waited for: the boat tilts within the first half of its fall, 0.75 of 1.5 seconds.
  StartRoutine(TurnBy(this, kSinkingTilt, kSinkSeconds / 2));
  co_await MoveTo(this, dock_ + kSeaBed, kSinkSeconds, Ease::In);
}

Routine Longboat::NewShip() {
  SetLocalAngle(0);
  // The boat leaves to the right but returns from the left, so it jumps across while out of sight.
  // Its angle is reset first, because a sinking leaves it tilted.
  SetLocalPosition(dock_ - kOutOfSight);
  sailSound->Play();
  co_await MoveTo(this, dock_, kGlideSeconds, Ease::Out);
}

}  // namespace vorby::heim::anagram
