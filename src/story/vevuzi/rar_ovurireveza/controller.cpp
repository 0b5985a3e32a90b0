/*
 * Runs a sorting puzzle on walls of ice that bar a moving river. Letting go of a block over
 * another leads to `Swap`, whose routine updates the places and calls `CheckRows`; a row in order
 * then goes through Yunna's leap, the arrow's flight and the row's removal, each routine starting
 * the next. The flags `yunnaJumping`, `shot`, `completed` and `melting` keep these overlapping
 * routines apart. When all rows are completed, `Update` melts the barrier, and `ResetSpeed` sets
 * the river moving again.
 */
#include "story/vevuzi/rar_ovurireveza/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::vevuzi::rar_ovurireveza {
namespace {

constexpr float kArrowSpeed = 12, kArrowSeconds = 5, kArrowEnd = 34;
constexpr float kLeapSpeed = 5, kFallSpeed = 6;
// At 0.66 a second, the barrier fades out in about one and a half seconds.
constexpr float kMeltPerSecond = 0.66f, kMultiplierStep = 0.08f;

GenericSettings& Game() { return *GenericSettings::Current(); }

}  // namespace

// The boat.

void IceVorby::Start() { defaultSpeed = speed; }

void IceVorby::Update() {
  const float river = speed * multiplier;
  if (road) road->speed = river;
  for (const FarLand& land : farLand) land.scroller->speed = river * land.share;
}

// Relies on `Start` having stored the cruising speed, since `IceCube::Update` overwrites `speed`
// at a wall. The multiplier grows by addition, 1, 1.08, 1.16, so a cruising speed of 3 gives a
// river of 3.24 after the first wall.
void IceVorby::ResetSpeed() {
  speed = defaultSpeed;
  multiplier += kMultiplierStep;
}

// Swapping.

void IceCubeDrag::OnPress() {}

void IceCubeDrag::OnRelease() {
  if (beingSwapped || !Game().playing()) return;
  const Ref<Collider> under = Pick(input::PointerPosition());
  if (!under) return;
  const Ref<IceCubeDrag> other = under->object()->Get<IceCubeDrag>();
  if (other) icecube->Swap(this, other);
}

void IceCube::Swap(Ref<IceCubeDrag> first, Ref<IceCubeDrag> second) {
  if (yunnaJumping || first->row != second->row || first->beingSwapped || second->beingSwapped) return;
  if (rows[first->row].completed || rows[first->row].shot) return;
  // Each routine carries one block to the other's spot, but only the one given true exchanges the
  // places, so that happens once.
  StartRoutine(Swapping(first, second, true));
  StartRoutine(Swapping(second, first, false));
  After(0.2f, [] { PlayEffect("whoosh", 0.5f, 1.1f); });
}

Routine IceCube::Swapping(Ref<IceCubeDrag> from, Ref<IceCubeDrag> to, bool first) {
  const Vec3 target = to->localPosition();
  const int wasAt = from->currentPos, otherWasAt = to->currentPos;
  from->beingSwapped = true;
  // The blend starts from where the block is now, not from where it set out, so it covers most of
  // the way early and then settles. The loop lasts about a second.
  for (float t = 0; t <= 1; t += DeltaTime()) {
    from->SetLocalPosition(Lerp(from->localPosition(), target, std::clamp(t, 0.f, 1.f)));
    co_await NextFrame();
  }
  from->SetLocalPosition(target);
  from->beingSwapped = false;
  // Places change only on landing, so the swap that completes a row counts once its block has
  // arrived.
  if (first) {
    from->currentPos = otherWasAt;
    to->currentPos = wasAt;
    CheckRows();
  }
}

// The rows.

void IceCube::Start() {
  GenerateBlocks();
  if (barrier) barrier->SetActive(true);
}

void IceCube::GenerateBlocks() {
  for (Row& row : rows) {
    row.ascending = Random().Between(0, 1) == 0;
    row.orderText->text = row.ascending ? ascendingWord : descendingWord;
    row.completed = false;
    const std::vector<int> values = NewRow(static_cast<int>(row.cubes.size()), Random());
    const std::vector<int> places = PlacesInOrder(values, row.ascending);
    for (size_t k = 0; k < row.cubes.size(); ++k) {
      row.cubes[k]->value = values[k];
      row.cubes[k]->label->text = WholeNumber(values[k]);
      row.cubes[k]->currentPos = static_cast<int>(k);
      row.cubes[k]->order = places[k];
    }
  }
}

// Swaps change `currentPos` and leave the order of `cubes` alone, so the test compares places, not
// neighbouring values.
bool IceCube::RowInOrder(const Row& row) const {
  return std::all_of(row.cubes.begin(), row.cubes.end(),
                     [](const Ref<IceCubeDrag>& cube) { return cube->order == cube->currentPos; });
}

void IceCube::CheckRows() {
  if (yunnaJumping) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    // `shot` keeps a row from being started twice while its arrow flies on after Yunna has landed.
    if (rows[i].completed || rows[i].shot || !RowInOrder(rows[i])) continue;
    StartRoutine(YunnaJumping(static_cast<int>(i)), "YunnaJumping");
    return;
  }
}

Routine IceCube::YunnaJumping(int row) {
  // Until she lands, `Swap` turns down new swaps in every row; one already under way still
  // finishes.
  yunnaJumping = true;
  rows[row].shot = true;
  const Vec3 home = yunna->position(), aim = rows[row].cubes.front()->position();
  PlayEffect("jump", 0.5f, 1.1f);
  yunna->Play(kit::Move::Jump);
  co_await Seconds(0.21f);
  // She stops 0.9 below the row because the arrow starts 0.9 above her, which makes it fly level
  // with the blocks. If she already stands that high, the climb is skipped.
  const Vec3 up{home.x, aim.y - 0.9f, home.z};
  while (yunna->position().y < up.y) {
    yunna->SetPosition(MoveTowards(yunna->position(), up, kLeapSpeed * DeltaTime()));
    co_await NextFrame();
  }
  PlayEffect("zap", 0.75f, Random().Real(0.8f, 1.1f));
  yunna->Play(kit::Move::Cheer);
  co_await Seconds(0.47f);
  const Ref<Object> shot = Instantiate(arrow);
  shot->SetPosition(yunna->position() + Vec3{0.8f, 0.9f, 0});
  shot->SetActive(true);
  StartRoutine(MoveArrow(shot, row));
  co_await Seconds(0.8f);
  while (yunna->position().y > home.y) {
    yunna->SetPosition(MoveTowards(yunna->position(), home, kFallSpeed * DeltaTime()));
    co_await NextFrame();
  }
  yunna->SetPosition(home);
  yunna->Play(kit::Move::Idle);
  yunnaJumping = false;
  // A row that came into order meanwhile is shot now.
  CheckRows();
}

Routine IceCube::MoveArrow(Ref<Object> shot, int row) {
  shot->SetName("arrow");
  // Ends at the far edge or after five seconds, whichever comes first; at speed 12 that allows
  // about 60 units.
  for (float left = kArrowSeconds; shot && shot->position().x < kArrowEnd && left > 0; left -= DeltaTime()) {
    shot->Move({kArrowSpeed * DeltaTime(), 0, 0});
    for (const Ref<IceCubeDrag>& cube : rows[row].cubes) {
      // An emptied label marks a block as hit, so it puffs and splashes once, not in every later
      // frame.
      if (!cube->label->text.empty() && cube->position().x < shot->position().x) {
        cube->label->text.clear();
        kit::Puff(cube->position(), {.colour = kWhite});
        PlayEffect("splash", 0.4f);
      }
    }
    co_await NextFrame();
  }
  if (shot) Destroy(shot);
  StartRoutine(DestroyRow(row));
}

Routine IceCube::DestroyRow(int row) {
  co_await Seconds(0.1f);
  // The blocks shrink to nothing but stay in `rows`, so row indices held by other running routines
  // still fit.
  for (const Ref<IceCubeDrag>& cube : rows[row].cubes) cube->SetLocalScale(0);
  rows[row].orderText->object()->SetActive(false);
  // Must be set before `MoveDownRows`, which leaves completed rows out when it hands out slots.
  rows[row].completed = true;
  rows[row].shot = false;
  Game().IncreaseScore(scoreIncrease);
  Game().NewChallenge(true);
  MoveDownRows();
}

void IceCube::MoveDownRows() {
  std::vector<bool> done;
  for (const Row& row : rows) done.push_back(row.completed);
  const std::vector<int> places = Slots(done);
  for (size_t i = 0; i < rows.size(); ++i) {
    // With row 1 of four done the places are 0, -1, 1, 2: row 1 is left alone, and rows 2 and 3
    // drop one slot.
    if (places[i] < 0) continue;
    const Ref<Object> moving = rows[i].gameObject;
    const Vec3 from = moving->localPosition(), to = slots.at(places[i]);
    StartRoutine(Tween(0.4f, [moving, from, to](float t) { moving->SetLocalPosition(Lerp(from, to, t)); }));
  }
}

Routine IceCube::Melt() {
  PlayEffect("shatter", 0.6f);
  for (float opacity = 1; opacity > 0; opacity -= kMeltPerSecond * DeltaTime()) {
    for (const Ref<Sprite>& part : barrier->GetAllInChildren<Sprite>()) part->colour = part->colour.WithAlpha(opacity);
    for (const Ref<Panel>& part : barrier->GetAllInChildren<Panel>())
      part->colour = part->colour.WithAlpha(opacity * 0.8f);
    co_await NextFrame();
  }
  // `Update` takes an inactive barrier as the sign that the melt is over and the wall may be put
  // away.
  barrier->SetActive(false);
  vorby->ResetSpeed();
}

void IceCube::Update() {
  if (!melting && std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.completed; })) {
    melting = true;
    StartRoutine(Melt(), "Melt");
  }
  if (!vorby) return;
  const float ahead = position().x - vorby->position().x;
  // This repeats every frame: from 3 with multiplier 1, the speed falls to 0.06, then 0.0012. The
  // test of `melting` ends it; without that, the speed restored by `ResetSpeed` would be cut again
  // while the wall is still near.
  if (!melting && ahead < haltAt) {
    // The boat all but stops in front of the wall.
    vorby->speed = vorby->speed * vorby->multiplier / 50;
  }
  if (melting && !barrier->active() && ahead < goneAt) object()->SetActive(false);
}

}  // namespace vorby::vevuzi::rar_ovurireveza
