// The part of `ZuraAI` that takes the pet away and brings a new egg.
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "pet/account.h"
#include "pet/look/background.h"
#include "pet/room/zura_ai.h"
#include "pet/shop/zura_menu.h"
#include "service/zavad_save.h"

namespace vorby::pet {
namespace {

// The ship enters from beyond the right edge of the 32-wide stage and leaves past the left one.
// `kShipOverPet` keeps the starting height, so the flight in is level.
constexpr Vec2 kShipStart{38, 14}, kShipOverPet{kPetMarker.x, kShipStart.y}, kShipGone{-8, 24};
constexpr float kShipSpeed = 7;
constexpr float kBeamSeconds = 1.9f, kLiftSeconds = 0.6f, kLeavingSeconds = 1, kPause = 0.5f;
constexpr float kEggDropHeight = 15, kEggDropSpeed = 12;

/// Its origin is at its top, so that scaling it lowers it.
Ref<Object> Beam(Ref<Node> ship) {
  const float length = kShipOverPet.y - kPetMarker.y;
  const Ref<Object> beam = NewObject(ship, "Beam");
  AddPanel(beam, {0, -length / 2}, {6, length}, kit::kAttention.WithAlpha(0.6f), 1)->bottomColour =
      kWhite.WithAlpha(0.2f);
  // Zero scale keeps the beam out of sight until `AbductingVorby` grows it.
  beam->SetLocalScale(0);
  return beam;
}

// The life state is not set here: `CheckAge` must follow, to derive it from the new age. What the
// pet owns and wears is kept.
void StartAgainAsAnEgg() {
  ZuraStats& pet = PetStats();
  pet.age = 0;
  pet.happiness = pet.food = kFull;
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save) return;
  save->pInfo.state_changed = DateTime::Now().Format();
  for (const char* timer : {"HungerStart", "HappinessStart"}) prefs::Remove(save->loginUsername + timer);
}

}  // namespace

void ZuraAI::Abduct() {
  if (!canEscape) return;
  if (const Ref<ZuraMenu> menu = FindFirst<ZuraMenu>(); menu && menu->menuOpen()) menu->DropUp();
  // A second call returns at once until `EggFromTheSky` sets `canEscape` again. `eating_` is
  // cleared by hand because the stopped "Eat" routine cannot reach its own reset.
  canEscape = eating_ = false;
  StopRoutine("Eat");
  MenuGoBack();
  StartRoutine(AbductingVorby());
}

Routine ZuraAI::AbductingVorby() {
  const Ref<Object> ship = NewObject(this, "SpaceShip", kShipStart);
  const Ref<Object> beam = Beam(ship);
  AddSprite(ship, "art/characters/ship-with-vorby", {0, 1}, 5.5f);
  PlayOneShot("audio/effects/engine");
  co_await MoveTo(ship, kShipOverPet, Distance(kShipStart, kShipOverPet) / kShipSpeed);
  vorby->Play(Act::Sad);
  co_await Seconds(kPause);
  co_await ScaleTo(beam, 1, kBeamSeconds);
  PlayOneShot("audio/effects/teleport");
  // Not awaited, so that the pet shrinks while it rises; both take 0.6 seconds.
  StartRoutine(ScaleTo(vorby, 0, kLiftSeconds, Ease::In));
  co_await MoveTo(vorby, kShipOverPet, kLiftSeconds);
  co_await Seconds(kPause);
  co_await ScaleTo(beam, 0, kBeamSeconds);
  co_await MoveTo(ship, kShipGone, kLeavingSeconds, Ease::In);
  Destroy(ship);

  StartAgainAsAnEgg();
  // Replaces the shrunken pet with a new object, the egg that `EggFromTheSky` then drops.
  CheckAge();
  note->SetActive(true);
  co_await EggFromTheSky();
}

/// The pupil has the scene back when the egg has landed and the note has been read.
Routine ZuraAI::EggFromTheSky() {
  vorby->SetLocalPosition(kPetMarker + Vec2{0, kEggDropHeight});
  // A fall of 15 at a speed of 12 lasts 1.25 seconds.
  co_await MoveTo(vorby, kPetMarker, kEggDropHeight / kEggDropSpeed, Ease::Bounce);
  while (note->activeSelf()) co_await NextFrame();
  canEscape = true;
}

void ZuraAI::CloseNote() {
  // Ends the wait in `EggFromTheSky`; if the egg is still falling, it lands first.
  note->SetActive(false);
  DoSave();
}

}  // namespace vorby::pet
