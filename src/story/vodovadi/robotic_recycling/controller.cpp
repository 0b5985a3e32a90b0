/*
 * Runs a round frame by frame. update drops null references, then flies the robot, tops up the
 * rocks, and moves rocks, beams and gems, so rocks are tested against the robot's new position and
 * a gem made by a hit starts growing in the same frame. Ask comes last and reads the settled
 * positions for the card and the ring. Steering input only stores a target, and the motion itself
 * waits for update. The lists can hold objects already due for destruction, so rocks and gems are
 * tested with IsDoomed as well as for null.
 */
#include "story/vodovadi/robotic_recycling/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/destroy_after_time.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::robotic_recycling {
namespace {

constexpr float kPi = 3.14159265f, kCooldown = 0.5f, kSpawnRest = 0.5f, kGemGrowSeconds = 0.7f, kGemSize = 2,
                kGemSpeed = 3;
constexpr Rect kField{{0, 0}, {32, 16}};
// The side spawn points stand at x -3 and 35, just inside these limits, so a new rock is not
// wrapped on its first step.
constexpr float kWrapLow = -4, kWrapRight = 36;
/// An asteroid's scale at its slowest and how much smaller it is at each unit of speed faster: small enough that a
/// ringed rock leaves the band room to drift up and down in, and large enough that its fraction reads well.
constexpr float kLargestRock = 2.3f, kShrinkWithSpeed = 0.5f;
/// How far either side of the robot's heading an asteroid counts as the one it faces, in degrees.
constexpr float kFacing = 40;
/// The heading of a rock that drifts in from the right, towards the robot, and how far either side of it the first
/// rocks head, in degrees: so little that they drift apart for a good while.
constexpr float kFromTheRight = 180;
constexpr int kOpeningSpread = 15;

Vec3 Along(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180), 0}; }
// Ignores depth, since the robot, rocks and beams lie at different z and must still meet.
float Apart(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void Steers::OnPress() { settings->Steer(PointerAt(settings->ship)); }
void Steers::OnDrag() { settings->Steer(PointerAt(settings->ship)); }
void Steers::OnRelease() { settings->StopSteering(); }
// Open space carries this component too but has no Meteor, so a tap there says nothing.
void Steers::OnTap() {
  if (const Ref<Meteor> rock = object()->Get<Meteor>()) settings->SayFraction(rock);
}

void LevelSixSettings_Vodovadi::StartGame() {
  GenericSettings::StartGame();
  // SpawnMeteor indexes this list and spawns alike, so spawns must be filled before the game
  // starts.
  spawnInUse_.assign(spawns.size(), false);
  minMeteors_ = 3;
  opened_ = false;
  heard_ = {};
  // No damage, but it draws the bar, its colour and the text for the first time.
  TakeDamage(0);
  if (tutorial) tutorial->ChangeStage(0);
}

void LevelSixSettings_Vodovadi::SayFraction(Ref<Meteor> rock) {
  if (stage != kListeningStage || !playing() || !speaker) return;
  // The words follow the fraction's top and bottom, each on a line of its own.
  const std::vector<std::string> lines = Split(SceneText(0, WordsParagraph(rock->fraction)), "\n");
  std::string words = leadIn;
  for (size_t line = 2; line < lines.size(); ++line) words += " " + lines[line];
  speaker->SetMessage(words);
  speaker->ReadMessage();
  heard_ = rock;
}

void LevelSixSettings_Vodovadi::Steer(Vec3 towards) {
  steering_ = true;
  target_ = towards;
}

void LevelSixSettings_Vodovadi::update() {
  std::erase_if(meteors_, [](const Ref<Meteor>& m) { return !m; });
  std::erase_if(beams_, [](const Ref<Projectile>& b) { return !b; });
  std::erase_if(gems_, [](const Ref<HealGem>& g) { return !g; });
  if (!playing()) return;
  const float step = DeltaTime();
  if (cooldown_ > 0) cooldown_ -= step;
  Fly(step);
  // Leaves out rocks destroyed but still listed, so a replacement can come in the same frame.
  const auto live = [this] {
    return std::count_if(meteors_.begin(), meteors_.end(), [](const Ref<Meteor>& m) { return m && !IsDoomed(m); });
  };
  // The first rocks are already in sight ahead of the robot, so that the level opens on something to fire at; later
  // ones drift in from off the field, until every spawn point is in use.
  if (!opened_) {
    opened_ = true;
    for (const Vec3 place : openings)
      AddMeteor(place, kFromTheRight + static_cast<float>(Random().Between(-kOpeningSpread, kOpeningSpread)), -1);
  }
  // SpawnMeteor returns false once no point is free, which ends the loop even when too few rocks
  // are live.
  while (live() < minMeteors_ && SpawnMeteor()) {
  }
  MoveMeteors(step);
  MoveBeams(step);
  MoveGems(step);
  Ask();
}

void LevelSixSettings_Vodovadi::Ask() {
  if (!question) return;
  const bool listening = stage == kListeningStage && CanBeHeard();
  Ref<Meteor> target;
  if (listening) {
    // Until a rock has been tapped, or once that one is destroyed, there is no target and the ring
    // stays hidden.
    if (heard_ && !IsDoomed(heard_)) target = heard_;
  } else {
    // The one that the robot faces, nearest first; failing that, the nearest of all.
    const Vec3 at = ship->position();
    float best = 0;
    bool facing = false;
    for (const Ref<Meteor>& rock : meteors_) {
      if (!rock || IsDoomed(rock) || !kField.Contains(rock->position().xy())) continue;
      const Vec3 to = rock->position() - at;
      float off = std::abs(std::atan2(to.y, to.x) * 180 / kPi - shipHeading_);
      // Both angles run from -180 to 180, so the difference can go the long way round: a rock at
      // 170 with the robot at -175 gives 345, folded to 15, which counts as ahead.
      off = std::min(off, 360 - off);
      const bool ahead = off <= kFacing;
      const float distance = Apart(rock->position(), at);
      // A rock ahead beats one that is not, whatever the distances: one ahead at 12 units replaces
      // one behind at 3. Within the same group the nearer wins.
      if (!target || (ahead && !facing) || (ahead == facing && distance < best)) {
        target = rock;
        best = distance;
        facing = ahead;
      }
    }
  }
  if (ring) {
    ring->SetActive(static_cast<bool>(target));
    if (target) {
      ring->SetPosition(target->position() + Vec3{0, 0, 0.05f});
      // The ring is drawn for a rock of scale 1, so it takes the rock's own scale to fit round it.
      ring->SetLocalScale(target->object()->localScale().x);
    }
  }
  std::string text = listening ? whichHeard : whichBeam;
  if (!listening) {
    const std::string fraction =
        target ? fmt::format("<frac={}/{}>", target->fraction.top, target->fraction.bottom()) : "?";
    if (const size_t mark = text.find('#'); mark != std::string::npos) text.replace(mark, 1, fraction);
  }
  if (question->text != text) question->text = text;
}

void LevelSixSettings_Vodovadi::Fly(float step) {
  const Vec3 at = ship->position();
  bool moved = false;
  // Stopping within 1 unit keeps the robot from jittering about the pointer. At speed 4 it cannot
  // overshoot unless a frame lasts over a quarter of a second.
  if (steering_ && kField.Contains(target_.xy()) && Apart(target_, at) > 1) {
    shipHeading_ = std::atan2(target_.y - at.y, target_.x - at.x) * 180 / kPi;
    ship->SetLocalAngle(shipHeading_);
    ship->SetPosition(at + Along(shipHeading_) * (shipSpeed * step));
    moved = true;
    if (tutorial) tutorial->ChangeStage(1);
  }
  for (const Ref<Object>& jet : jets) jet->SetActive(moved);
  if (steering_ && background) {
    const Vec3 now = ship->position(), place = background->position();
    // Shifts about the centre (16, 9) by a sixteenth of the robot's offset across and a ninth up:
    // at x 24 the nebula stands at 16.5.
    background->SetPosition({16 + (now.x - 16) / 16, 9 + (now.y - 9) / 9, place.z});
  }
}

bool LevelSixSettings_Vodovadi::SpawnMeteor() {
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(spawns.size()); ++i)
    if (!spawnInUse_[i]) free.push_back(i);
  if (free.empty()) return false;
  const int point = free[Random().Between(0, static_cast<int>(free.size()) - 1)];
  // Claimed before the rock is made, so another call in the same frame picks a different point.
  spawnInUse_[point] = true;
  AddMeteor(spawns[point].place, spawns[point].heading + static_cast<float>(Random().Between(-45, 45)), point);
  return true;
}

void LevelSixSettings_Vodovadi::AddMeteor(Vec3 place, float heading, int spawnPoint) {
  const Ref<Object> copy = Instantiate(meteor);
  copy->SetName("asteroid");
  const Ref<Meteor> rock = copy->Get<Meteor>();
  rock->speed = stage == kListeningStage ? 1 : Random().Real(1, 2);
  // Speed 1 gives scale 2.3 and speed 2 gives 1.8. The hit radius below follows the scale, from
  // 1.265 down to 0.99.
  const float scale = kLargestRock - kShrinkWithSpeed * (rock->speed - 1);
  copy->SetLocalScale(scale);
  rock->radius = 0.55f * scale;
  rock->heading = heading;
  copy->SetPosition(place - Vec3{0, 0, rock->speed / 10});
  rock->spawnPoint = spawnPoint;
  rock->fraction = NewAsteroidFraction(Random());
  // Where no voice can say the fractions, the asteroids show them written, as in the first stage.
  rock->label->text = stage == kListeningStage && CanBeHeard()
                          ? "?"
                          : fmt::format("<frac={}/{}>", rock->fraction.top, rock->fraction.bottom());
  copy->Get<Steers>()->settings = Ref<LevelSixSettings_Vodovadi>(this);
  meteors_.push_back(rock);
}

void LevelSixSettings_Vodovadi::MoveMeteors(float step) {
  const Vec3 shipAt = ship->position();
  for (const Ref<Meteor>& rock : std::vector<Ref<Meteor>>(meteors_)) {
    if (!rock || IsDoomed(rock)) continue;
    rock->age += step;
    if (rock->spawnPoint >= 0 && rock->age > kSpawnRest) {
      spawnInUse_[rock->spawnPoint] = false;
      // Cleared so that the point is released once only; otherwise this rock would keep freeing it
      // after a newer rock had claimed it.
      rock->spawnPoint = -1;
    }
    Vec3 at = rock->position() + Along(rock->heading) * (rock->speed * step);
    // A rock put at the low limit is not below it, so the next test does not send it straight
    // back.
    if (at.x > kWrapRight) at.x = kWrapLow;
    if (at.x < kWrapLow) at.x = kWrapRight;
    // It bounces off the band's top or bottom, where its ring would meet the card or the keys.
    const float reach = kRingSize / 2 * rock->object()->localScale().x;
    // Turns only a rock still heading outwards, or one at the edge would flip on every frame.
    // Negating the heading mirrors the vertical part alone: 30 degrees becomes -30.
    if ((at.y > ceiling - reach && Along(rock->heading).y > 0) || (at.y < floor + reach && Along(rock->heading).y < 0))
      rock->heading = -rock->heading;
    // Needs a band at least two reaches high. With the scene's band of 3 to 13 and a reach of
    // 2.645 for the largest rock, its centre stays between 5.645 and 10.355.
    at.y = std::clamp(at.y, floor + reach, ceiling - reach);
    rock->SetPosition(at);
    if (Apart(at, shipAt) < rock->radius + shipRadius) {
      TakeDamage(kRamDamage);
      Blast(at, rock->radius * 2);
      PlayEffect("hit", 0.5f);
      if (vorby) vorby->Play(kit::Move::Sad);
      Destroy(rock->object(), 0);
    }
  }
}

void LevelSixSettings_Vodovadi::MoveBeams(float step) {
  for (const Ref<Projectile>& shot : std::vector<Ref<Projectile>>(beams_)) {
    if (!shot) continue;
    // At 60 frames a second a shot moves about 0.27 units a frame, well under the smallest rock's
    // radius, so it does not skip over one.
    const Vec3 at = shot->position() + Along(shot->heading) * (shot->speed * step);
    shot->SetPosition(at);
    if (at.x < -3 || at.x > 35 || at.y > 21 || at.y < -3) {
      Destroy(shot->object(), 0);
      continue;
    }
    for (const Ref<Meteor>& rock : meteors_) {
      // A rock already hit or rammed in this frame is passed over, so two shots cannot both score
      // on it.
      if (!rock || IsDoomed(rock) || Apart(at, rock->position()) > rock->radius) continue;
      const bool right = rock->fraction.unit == shot->unit;
      Scored(right, rock->position());
      if (right) {
        const Ref<Object> made = Instantiate(gem);
        made->SetPosition(rock->position() + Vec3{0, 0, -0.2f});
        made->SetLocalScale(rock->object()->localScale().x * 0.4f);
        // Undoes BeamUnit: unit 3 takes colour 1, that of the beam which made the gem.
        made->GetInChildren<Sprite>()->colour = beamColours[shot->unit - 2].Lighter(0.3f);
        gems_.push_back(made->Get<HealGem>());
        PlayEffect("sparkle", 0.5f);
      } else {
        Blast(rock->position(), rock->radius * 2);
        PlayEffect("boom", 0.4f);
      }
      Destroy(rock->object(), 0);
      Destroy(shot->object(), 0);
      break;
    }
  }
}

void LevelSixSettings_Vodovadi::MoveGems(float step) {
  for (const Ref<HealGem>& made : std::vector<Ref<HealGem>>(gems_)) {
    if (!made || IsDoomed(made)) continue;
    if (made->grown < kGemGrowSeconds) {
      // Read afresh on each frame, so each step closes a share of the gap that is left. From 0.92,
      // a first step of 0.1 s gives about 1.07; the share reaches 1 at the end, so the gem
      // finishes at exactly kGemSize.
      const float from = made->object()->localScale().x;
      made->grown += step;
      const float t = std::min(1.f, made->grown / kGemGrowSeconds);
      made->SetLocalScale(from + (kGemSize - from) * t);
      // True on the first growing step only, so the sound plays once.
      if (made->grown - step <= 0) PlayEffect("whoosh", 0.3f);
      continue;
    }
    const Vec3 at = made->position(), to = ship->position();
    const float distance = Apart(at, to);
    if (distance < shipRadius) {
      TakeDamage(-kGemHealing);
      IncreaseScore(kGemPoints);
      PlayEffect("chime", 0.5f);
      Destroy(made->object(), 0);
      continue;
    }
    // The step is capped at the distance, so a gem cannot fly past the robot. The test above has
    // ruled out distances under shipRadius, which keeps the divisor above zero.
    made->SetPosition(at + (to - at) * (std::min(distance, kGemSpeed * step) / distance));
  }
}

void LevelSixSettings_Vodovadi::Blast(Vec3 at, float size) {
  const Ref<Object> made = Instantiate(blast);
  made->SetPosition(at + Vec3{0, 0, -0.3f});
  made->SetLocalScale(size);
  made->Add<DestroyAfterTime>()->DestroyMe(0.6f);
  // The growth ends at 0.5 s, before the object is destroyed at 0.6 s.
  StartRoutine(ScaleTo(made, size * 1.6f, 0.5f));
}

void LevelSixSettings_Vodovadi::Scored(bool correct, Vec3 at) {
  NewChallenge(correct);
  if (correct) {
    IncreaseScore(stage == 1 ? kRightPoints : kRightPoints + 5);
    if (vorby) vorby->Play(kit::Move::Cheer);
  }
  GiveFeedback(at + Vec3{0, 0, -3}, correct);
  // Comes after the points are added, so this hit counts. Points from a picked-up gem take effect
  // at the next hit.
  minMeteors_ = MinMeteors(scoreCount);
}

void LevelSixSettings_Vodovadi::Fire(int which) {
  if (!playing()) return;
  if (tutorial) tutorial->ChangeStage(2);
  // Tested after the tutorial call, so a press during the cooldown still moves the tutorial on but
  // fires nothing.
  if (cooldown_ > 0) return;
  cooldown_ = kCooldown;
  const Ref<Object> shot = Instantiate(beam);
  shot->SetName("projectile");
  shot->SetPosition(muzzle->position());
  shot->SetLocalAngle(shipHeading_);
  const Ref<Projectile> projectile = shot->Get<Projectile>();
  projectile->unit = BeamUnit(which);
  // Copied at firing, so steering afterwards does not bend the shot.
  projectile->heading = shipHeading_;
  // Here the button number is the index, so it must be from 0 to kBeams - 1.
  for (const Ref<Panel>& panel : shot->GetAllInChildren<Panel>()) panel->colour = beamColours[which];
  beams_.push_back(projectile);
  PlayEffect("zap", 0.4f);
}

void LevelSixSettings_Vodovadi::TakeDamage(int damage) {
  // Healing stops at full: a gem at 95 brings it to 100, not 105.
  health_ = std::min(kFullHealth, health_ - damage);
  if (health_ < 1) {
    healthBar->object()->SetActive(false);
    EndGame();
    return;
  }
  healthBar->SetShare(static_cast<float>(health_) / kFullHealth);
  // These limits match those in HealthParagraph, so change both together or colour and words will
  // disagree. Exactly 50 gives the second colour and exactly 20 the third.
  const int colour = health_ > 50 ? 0 : health_ > 20 ? 1 : 2;
  healthBar->fill->colour = healthColours[colour];
  healthText->text = SceneText(0, HealthParagraph(health_));
}

}  // namespace vorby::vodovadi::robotic_recycling
