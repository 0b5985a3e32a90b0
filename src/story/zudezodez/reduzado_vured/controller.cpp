/*
 * Runs a level in which a rock is slung along a ruler and the player types how far it went. The
 * state lives in W2L2S1Settings: Launched sets flying_, update watches that rock until it rests or
 * leaves the field, and Land sets answerDue_ and opens the keypad. Go checks the entry; a right
 * answer scores and starts HideCalc, which removes the rock and deals the next card, while a wrong
 * one leaves the question open. The hoop, the traps and the camera act on the rock in flight, and
 * the hoop reports back to the settings.
 */
#include "story/zudezodez/reduzado_vured/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/effects/fades.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::reduzado_vured {
namespace {

// In seconds: the pause before the rocks appear, and the time that a right answer stays in view
// before its rock is removed.
constexpr float kBeforeRocks = 0.5f, kAfterAnswer = 0.5f;
/// Each new rock rolls a little towards the sling.
constexpr Vec3 kRollIn{75, 0, 0};
/// A rock is at rest once it moves slower than this, sideways and up or down, on the sand.
constexpr float kRestSpeedX = 0.1f, kRestSpeedY = 1;
/// The shadow is this wide under a rock on the sand.
constexpr float kShadowWidth = 1.2f;
/// So that the out-of-bounds volumes pass over a rock that has been measured.
constexpr char kMeasuredTag[] = "MeasuredRock";
const Colour kGreen{0, 0.75f, 0.3f, 1}, kRed{0.9f, 0.1f, 0.1f, 1};

/// Shows a message that fades.
void Say(Ref<Label> message, Colour colour) {
  // The object is switched on first, because CorrectValue and IncorrectValue switch off each
  // other's message so that the two never show together.
  message->object()->SetActive(true);
  message->Get<FadeTextMesh>()->Fade(colour);
}

Ref<BodyBase> BodyOf(Ref<Node> node) { return node->Get<BodyBase>(); }

Ref<FieldRock> RockOf(Ref<Collider> collider) {
  // The collider may sit on a child of the rock, so the parents are searched as well. The hoop and
  // the traps treat an empty result as something other than a rock and ignore it.
  const Ref<FieldRock> rock = collider->GetInParents<FieldRock>();
  // A rock's tap area is a trigger too; only its solid circle counts.
  return rock && !collider->isTrigger ? rock : Ref<FieldRock>();
}

}  // namespace

// A rock.

bool FieldRock::onSand() const { return position().y <= restHeight + 0.08f; }

void FieldRock::PhysicsStep() {
  const Ref<BodyBase> body = BodyOf(this);
  // A rock in the air is not slowed, nor is a kinematic one, which is how update holds a measured
  // rock.
  if (!body || body->kinematic || !onSand()) return;
  // Sand, unlike a smooth floor, soon stops a sliding rock.
  const float speed = std::abs(body->velocity.x);
  // The constant part brings the rock to a full stop, which a drag that only grows with speed
  // would not do. The max keeps a slow rock from being pushed backwards: at speed 0.05 with a loss
  // of 0.2 the result is 0, not -0.15. Copysign then restores the direction.
  const float slower = std::max(0.f, speed - (kSandDrag + kSandDragPerSpeed * speed) * DeltaTime());
  body->velocity.x = std::copysign(slower, body->velocity.x);
}

void FieldRock::LateUpdate() {
  if (!shadow) return;
  // The higher the rock, the smaller its shadow on the sand.
  const float height = std::max(0.f, position().y - restHeight);
  // On the sand the size is 1, at height 2 it is 1 / (1 + 1) = 0.5, and from about height 11 up it
  // stays at 0.15, so the shadow never vanishes.
  const float size = std::clamp(1 / (1 + height / 2), 0.15f, 1.f);
  // The shadow takes its x from the rock but its height from the sand, so it stays down while the
  // rock flies. Its angle is reset in each frame to keep it level.
  shadow->SetPosition({position().x, restHeight - 0.55f, position().z + 0.05f});
  shadow->SetLocalAngle(0);
  shadow->SetLocalScale({kShadowWidth * size, 0.3f * size, 1});
}

// The camera.

void FlightCamera::LateUpdate() {
  const Vec3 at = position();
  // With no rock to follow, the view covers a fixed share of the remaining way home in each frame,
  // so it slows down as it gets near.
  if (!rock_) {
    SetPosition(Lerp(at, home, kHomeShare));
    return;
  }
  const Vec3 rock = rock_->position() + Vec3{lead, 0, 0};
  Vec2 to = at.xy();
  const float dt = DeltaTime();
  // Inside the margin the camera does not move, which keeps small bounces from shaking the view.
  // Beyond it, the camera covers a share of the gap: with a gap of 10 and a share of 0.1 it moves
  // by 1. The share is capped at 1, so a long frame cannot carry it past the rock.
  if (std::abs(rock.x - at.x) > margin.x) to.x = at.x + (rock.x - at.x) * std::clamp(smooth.x * dt, 0.f, 1.f);
  if (std::abs(rock.y - at.y) > margin.y) to.y = at.y + (rock.y - at.y) * std::clamp(smooth.y * dt, 0.f, 1.f);
  // A fast rock is never left behind.
  to.x = std::clamp(to.x, rock.x - 2 * margin.x - 6, rock.x + 2 * margin.x + 6);
  to.y = std::clamp(to.y, rock.y - 6, rock.y + 6);
  // The scene's limits come last and so win over the clamps around the rock: near an edge the rock
  // may run further ahead than those allow. The camera's own z is kept.
  to = {std::clamp(to.x, lowest.x, highest.x), std::clamp(to.y, lowest.y, highest.y)};
  SetPosition({to.x, to.y, at.z});
}

// The hoop.

void Hoop::OnTriggerStay(Ref<Collider> other) {
  const Ref<FieldRock> rock = RockOf(other);
  if (!rock) return;
  // Adds up the time that a rock spends in the hoop. One that lodges there for longer than
  // kStuckSeconds goes back to the pile; otherwise its flight would never end, as it could not
  // come to rest on the sand.
  inside_ += DeltaTime();
  if (inside_ > kStuckSeconds) {
    inside_ = 0;
    settings->Respawn(rock);
  }
}

void Hoop::OnTriggerExit(Ref<Collider> other) {
  const Ref<FieldRock> rock = RockOf(other);
  if (!rock) return;
  // A pass counts on the way out, from whichever side the rock leaves. If Respawn has pulled a
  // stuck rock out, flying_ is already empty, and PassedHoop turns the call down.
  inside_ = 0;
  settings->PassedHoop(rock);
}

// The traps.

void FieldTrap::OnTriggerEnter(Ref<Collider> other) {
  const Ref<FieldRock> rock = RockOf(other);
  if (!rock) return;
  const Ref<BodyBase> body = BodyOf(rock);
  // A kinematic rock is one held on its mark for measuring, and must not be moved again.
  if (!body || body->kinematic) return;
  if (trap == Trap::Oil) {
    // Each entry halves the speed, so {8, -4} becomes {4, -2}. The oil is not used up and works on
    // later rocks too.
    body->velocity = {0.5f * body->velocity.x, 0.5f * body->velocity.y, 0};
    PlayEffect("splash", 0.35f);
    return;
  }
  // A rock that has run past the field's end is landed but not kinematic, so the check above lets
  // it through and this one is needed to keep a bomb from throwing it.
  if (rock->landed) return;
  // The bang and the burst come once, but the object lives on for two seconds with its parts
  // hidden, and a rock that enters in that time is still thrown.
  if (!exploded_) {
    exploded_ = true;
    PlayEffect("boom", 0.5f);
    kit::Explosion(position() + Vec3{0, 0.4f, -0.3f}, {.size = 1.2f});
    for (const Ref<Object>& part : object()->children()) part->SetActive(false);
    Destroy(object(), 2);
  }
  // The speed of the fall is turned into forward speed before the throw is added: {3, -5} becomes
  // {8, 0}. Without this a steep fall would eat up part of the impulse.
  body->velocity = {std::abs(body->velocity.y) + body->velocity.x, 0, 0};
  body->AddImpulse(kBombThrow);
}

// The keypad's entry.

void LengthEntry::Connect(Ref<Keypad> keypad, Ref<W2L2S1Settings> settings) {
  // The keypad's digits and delete key change this entry, but submit goes to the settings, since
  // the entry knows nothing of the right answer.
  keypad->onKey = [self = Ref(this)](const std::string& digit) { self->InputValue(digit); };
  keypad->onDelete = Call(this, &LengthEntry::DeleteLast);
  keypad->onSubmit = Call(settings, &W2L2S1Settings::Go);
}

void LengthEntry::InputValue(const std::string& digit) {
  // At the limit further digits are dropped without a sound. The limit also bounds the number that
  // Go has to convert.
  if (std::ssize(value) >= limit) return;
  // A 0 in front says nothing.
  if (value == "0") value.clear();
  value += digit;
  UpdateDisplay();
}

void LengthEntry::DeleteLast() {
  if (!value.empty()) value.pop_back();
  UpdateDisplay();
}

void LengthEntry::ResetValue() {
  value.clear();
  UpdateDisplay();
}

// Only the unit changes; the digits typed so far stay, so the same number can be offered in
// another unit.
void LengthEntry::CentimetresMetres() {
  unit = NextUnit(unit);
  PlayEffect("click", 0.5f);
  UpdateDisplay();
}

void LengthEntry::UpdateDisplay() {
  // With nothing typed the unit's symbol stands alone, so the chosen unit is visible from the
  // start. The display and the unit key are both optional.
  if (display) display->text = value.empty() ? UnitSymbol(Symbol(unit)) : Units(value + Symbol(unit));
  if (unitKey) unitKey->text = unitWords[static_cast<int>(unit)];
}

// The game.

void W2L2S1Settings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  // The handler is found by this string, so the name must stay the same as the one that the
  // out-of-bounds volumes send.
  messages.Add("RockOutOfBounds", &W2L2S1Settings::RockOutOfBounds);
}

void W2L2S1Settings::Start() {
  GenericSettings::Start();
  answerPanel->SetActive(false);
  marker->SetActive(false);
  card->SetActive(false);
  hoop->SetActive(false);
  entry->ResetValue();
  StartRoutine(DealRocks());
}

Routine W2L2S1Settings::DealRocks() {
  co_await Seconds(kBeforeRocks);
  // The rocks must come first: SpawnChallenge picks its card from the number of rocks, and with
  // none it would show no card at all.
  SpawnRocks();
  SpawnChallenge();
}

void W2L2S1Settings::SpawnRocks() {
  for (int i = 0; i < std::ssize(spawnPoints); ++i) {
    // The kinds repeat in threes, so points 0 and 3 get the same one. Each rock remembers its
    // point's x as home, which Respawn uses to put it back.
    const Ref<story::SlingRock> rock = InstantiateAt(rockKinds[i % 3], spawnPoints[i]->position(), rocks);
    rock->SetActive(true);
    rock->Get<FieldRock>()->home = spawnPoints[i]->position().x;
    rock->canLoad = [self = Ref(this)](const story::SlingRock& it) { return self && self->MayLoad(it); };
    rock->onLaunch = [self = Ref(this)](Ref<story::SlingRock> it) {
      if (self) self->Launched(it);
    };
    BodyOf(rock)->AddForce(kRollIn);
  }
}

int W2L2S1Settings::rocksLeft() const {
  int left = 0;
  // A destroyed rock may still be listed among the children, so those marked as doomed are left
  // out of the count.
  for (const Ref<Object>& rock : rocks->children()) left += !IsDoomed(rock);
  return left;
}

void W2L2S1Settings::SpawnChallenge() {
  const int left = rocksLeft();
  throughHoop_ = false;
  // The card follows from the rocks that are left, so a rock that goes back to the pile keeps its
  // card. With five cards and five rocks the first is card 0, and the last rock gets card 4. With
  // no rocks, or more rocks than cards, the index is negative and the card is hidden.
  cardIndex_ = left > 0 ? std::ssize(kChallenges) - left : -1;
  card->SetActive(cardIndex_ >= 0);
  if (cardIndex_ < 0) return;
  const Challenge& challenge = kChallenges.at(cardIndex_);
  for (int goal = 0; goal < 2; ++goal) {
    captions[goal]->text = SceneText(0, challenge.captions[goal]);
    ticks[goal]->SetActive(false);
  }
  hoop->SetActive(challenge.Has(Goal::Hoop));
  distanceFlag->SetActive(challenge.Has(Goal::Reach));
  if (challenge.Has(Goal::Reach)) {
    // One metre on the ruler is one unit of the scene, counted from zero, so a goal of 12 metres
    // puts the flag at zero + 12.
    distanceFlag->SetPosition({zero + challenge.reachMetres, ground, distanceFlag->position().z});
    distanceWords->text = Units(fmt::format("{} m", challenge.reachMetres));
  }
  log::Debug("challenge card {}", cardIndex_ + 1);
}

void W2L2S1Settings::ShowTick(Goal goal, bool shown) {
  // IndexOf gives a negative number when the card lacks the goal, so callers need not ask first.
  // The tick is touched only when its state changes, because update calls this in every frame of a
  // flight.
  const int index = cardIndex_ >= 0 ? kChallenges[cardIndex_].IndexOf(goal) : -1;
  if (index >= 0 && ticks[index]->activeSelf() != shown) ticks[index]->SetActive(shown);
}

bool W2L2S1Settings::MayLoad(const story::SlingRock& rock) const {
  // One rock at a time: until the last is answered, or back by the pile, no other is loaded.
  if (!playing() || flying_ || answerDue_ || checking_) return false;
  // A measured rock cannot be shot again, and one lying beyond the pile's end must first be
  // brought back by Respawn.
  const Ref<FieldRock> field = rock.Get<FieldRock>();
  return field && !field->landed && rock.position().x <= pileEnd;
}

void W2L2S1Settings::Launched(Ref<story::SlingRock> rock) {
  // Setting flying_ is what starts the watch in update and what keeps MayLoad from giving out a
  // second rock.
  flying_ = rock->Get<FieldRock>();
  view->Follow(rock);
  PlayEffect("whoosh", 0.5f);
  // A launch from before the flight stage moves the tutorial there; a launch from that stage or a
  // later one takes it to kDoneStage.
  AdvanceTutorial(tutorialStage_ < kFlightStage ? kFlightStage : kDoneStage);
}

void W2L2S1Settings::PassedHoop(Ref<FieldRock> rock) {
  // Only the rock in flight counts, and only if the card asks for the hoop. The flag is kept for
  // the bonus in CorrectValue, and the chime sounds just once, even if the rock drops back
  // through.
  if (rock != flying_ || cardIndex_ < 0 || !kChallenges[cardIndex_].Has(Goal::Hoop)) return;
  if (!throughHoop_) PlayEffect("chime", 0.6f);
  throughHoop_ = true;
  ShowTick(Goal::Hoop, true);
}

void W2L2S1Settings::update() {
  if (tutorialStage_ == kLoadStage && sling->holdsRock()) AdvanceTutorial(kPullStage);
  if (!flying_) return;
  const Ref<BodyBase> body = BodyOf(flying_);
  const float x = flying_->position().x;
  // Once the answer is due the distance tick stays as the landing left it.
  if (cardIndex_ >= 0 && !answerDue_) {
    // The distance goal shows whether it would be met where the rock is now.
    ShowTick(Goal::Reach, x > zero && ReachMet(kChallenges[cardIndex_], MetresAt(x, zero)));
  }
  if (flying_->landed) return;
  // A rock that leaves the far end counts as the full length of the field, without waiting for it
  // to stop.
  if (x > zero + kFieldMetres) return Land(kFieldMetres);
  const bool resting =
      flying_->onSand() && std::abs(body->velocity.x) < kRestSpeedX && std::abs(body->velocity.y) < kRestSpeedY;
  if (!resting) return;
  const int metres = MetresAt(x, zero);
  if (metres < 1) {
    // Short of the ruler: it is not measured, and goes back to the pile to be shot again.
    const Ref<FieldRock> rock = flying_;
    // The rock is copied to a local beforehand because EndFlight empties flying_. One that still
    // lies within the pile is not moved, since MayLoad accepts it where it is.
    EndFlight();
    if (x > pileEnd) Respawn(rock);
    return;
  }
  // Held on its whole-metre mark.
  body->velocity = {};
  // Kinematic keeps the traps and the sand's drag off the rock while the player reads the ruler.
  // It is then moved to the exact mark, so if MetresAt gives 7 it lies at zero + 7, and the
  // picture agrees with the answer.
  body->kinematic = true;
  flying_->SetPosition({zero + metres, flying_->restHeight, flying_->position().z});
  Land(metres);
}

void W2L2S1Settings::Land(int metres) {
  // This flag stops update from landing the same rock again in the next frame. Then answerDue_
  // opens Go and shuts MayLoad, so the question has to be settled before another shot.
  flying_->landed = true;
  flying_->SetTag(kMeasuredTag);
  answer_ = metres;
  answerDue_ = true;
  PlayEffect("land", 0.6f);
  marker->SetPosition({zero + metres, ground, marker->position().z});
  markerLabel->text = Units(fmt::format("{} m", metres));
  marker->SetActive(true);
  entry->ResetValue();
  answerPanel->SetActive(true);
  keypad->accepting = true;
  AdvanceTutorial(kKeypadStage);
  log::Debug("the rock rests at {} m", metres);
}

void W2L2S1Settings::EndFlight() {
  flying_ = {};
  view->StopFollowing();
  // ShowTick looks the goals up on the current card, so a flight must be ended before
  // SpawnChallenge moves to the next one.
  ShowTick(Goal::Hoop, false);
  ShowTick(Goal::Reach, false);
  throughHoop_ = false;
}

void W2L2S1Settings::Respawn(Ref<FieldRock> rock) {
  if (rock == flying_) EndFlight();
  const Ref<BodyBase> body = BodyOf(rock);
  // Both velocities are cleared, or the rock would carry its old speed and spin back to the pile.
  body->velocity = body->angularVelocity = {};
  // Onto the place that it left, where no other rock lies.
  rock->SetPosition({rock->home, respawn->position().y, rock->position().z});
}

void W2L2S1Settings::RockOutOfBounds() {
  // Frees the sling and sends the camera home. Measured rocks carry their own tag, so the volumes
  // do not report them.
  EndFlight();
  Say(outOfBounds, kRed);
}

void W2L2S1Settings::Go() {
  if (!answerDue_ || checking_ || !playing()) return;
  const std::string& typed = entry->value;
  // The digits are checked first because std::stoll throws when it finds no number. The text is a
  // reference to the entry's own value, so the entry is cleared only at the end, after the
  // comparison.
  if (typed.empty() || !std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  const long long number = std::stoll(typed);
  if (IsDistance(number, entry->unit, answer_)) {
    CorrectValue(entry->unit);
  } else {
    IncorrectValue();
  }
  entry->ResetValue();
}

void W2L2S1Settings::CorrectValue(Unit unit) {
  NewChallenge(true);
  // The rock may already have left flying_, in which case the marker stands for the place where it
  // was measured.
  const Vec3 at = flying_ ? flying_->position() : marker->position();
  GiveFeedback(at + Vec3{0, 2.5f, -1}, true);
  IncreaseScore(DistancePoints(answer_) + kRightPoints);
  if (cardIndex_ >= 0) {
    const Challenge& challenge = kChallenges[cardIndex_];
    // The bonus is worked out before HideCalc starts, because that routine ends the flight and
    // clears throughHoop_. The unit counts as well, so typing the length in the unit that the card
    // names can earn more.
    const int bonus = CardBonus(challenge, answer_, throughHoop_, unit);
    if (bonus > 0) IncreaseScore(bonus);
    if (challenge.Has(Goal::Unit) && unit == challenge.unit) ShowTick(Goal::Unit, true);
  }
  if (vorby) vorby->Play(kit::Move::Cheer);
  tryAgain->object()->SetActive(false);
  Say(correct, kGreen);
  StartRoutine(HideCalc());
}

void W2L2S1Settings::IncorrectValue() {
  // The answer stays due and the rock stays on its mark, so the player can try again; each wrong
  // try adds kWrongPoints.
  NewChallenge(false);
  IncreaseScore(kWrongPoints);
  GiveFeedback(marker->position() + Vec3{0, 2.5f, -1}, false);
  if (vorby) vorby->Play(kit::Move::Sad);
  correct->object()->SetActive(false);
  Say(tryAgain, kRed);
}

Routine W2L2S1Settings::HideCalc() {
  // While this is set, Go takes no second answer for the same rock and MayLoad gives out no new
  // one. The rock is kept in a local because it may be gone after the wait, and EndFlight empties
  // flying_.
  checking_ = true;
  keypad->accepting = false;
  const Ref<FieldRock> rock = flying_;
  co_await Seconds(kAfterAnswer);
  if (rock) {
    kit::Puff(rock->position(), {.size = 1.2f});
    Destroy(rock->object());
  }
  EndFlight();
  answerDue_ = false;
  marker->SetActive(false);
  hoop->SetActive(false);
  AdvanceTutorial(kChallengeStage);
  co_await Seconds(0.05f);
  // Cleared only after the short wait. The next card is dealt in the same step, so no rock can be
  // loaded against the old one.
  checking_ = false;
  if (rocksLeft() == 0) {
    EndGame();
    co_return;
  }
  SpawnChallenge();
  answerPanel->SetActive(false);
}

// The tutorial moves only forwards, and an earlier or equal stage does nothing. Stages in between
// are not skipped: going from 1 to 3 changes to 2 and then to 3.
void W2L2S1Settings::AdvanceTutorial(int stage) {
  if (!tut) return;
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

}  // namespace vorby::zudezodez::reduzado_vured
