/*
 * Runs the ramp-building round: pieces are dragged onto two chains, creatures roll over them, and
 * the whole puzzle is then replaced. Start and ResetLevel call Spawn, which fills the tray; a
 * released piece goes to Dropped, which appends it to a chain or sends it home. Release starts the
 * run, in which each creature steps itself through its phases, reads the chains directly and
 * reports to Input. Two flags order this: resetting holds from Go until the new tray is ready, and
 * setup from the start of the teardown until the next Go. Finishes and run time count only while
 * setup is false.
 */
#include "story/reravezud/rivavovuz_ovuvo/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::rivavovuz_ovuvo {
namespace {

/// How near a free point a piece's start must be let go to attach, and how fast a piece slides home.
constexpr float kReach = 1.1f, kSlideSpeed = 20;
/// How near a ramp a falling creature lands on it.
constexpr float kLanding = 0.35f;
constexpr Colour kRight = Hex(0x3DDC97), kWrong = Hex(0xFF6B6B);

// Projects the point onto the line and clamps the result to the segment, so beyond either end the
// distance is to that end. The two ends must differ, since the squared length is the divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float t =
      Clamp01(((point.x - from.x) * along.x + (point.y - from.y) * along.y) / (along.x * along.x + along.y * along.y));
  return Length(Vec3(point - (from + along * t), 0));
}

}  // namespace

// The scale matters because a piece in the tray is enlarged; once attached its scale is 1 and the
// end lies exactly one piece length from its start.
Vec2 RampConnector::End() const { return position().xy() + Offset(angle) * localScale().x; }

void RampConnector::SetAngle(float degrees) {
  angle = degrees;
  body->SetLocalAngle(degrees);
  // Without clearing, a second call would draw the new angle over the old one.
  arc->Clear();
  // The arc turns from the ground on the right up to the ramp, so that is where the ground's line goes, obtuse or not.
  arc->Line({}, {kGroundLine, 0}, {kit::kInk.WithAlpha(0.6f), 0.07f, 0.14f});
  arc->Arc({}, kArcRadius, 0, degrees, {kit::kInk, 0.08f});
}

// Safe to repeat: showing the orb again changes nothing, and Fall ignores a piece that has already
// fallen.
void RampConnector::Indicate(bool right) {
  orb->SetActive(true);
  for (const Ref<Panel>& light : orb->GetAllInChildren<Panel>()) light->colour = right ? kRight : kWrong;
  if (!right) Fall();
}

// Leaves the chain lists alone, so the caller must already have removed the piece or be about to.
// The flags change before Look, which reads connected to hide the dot and orb.
void RampConnector::Return() {
  sliding_ = true;
  connected = correct = false;
  chain = -1;
  Look(true);
}

// The piece stays in its chain's list after falling, which is why creatures test fallen before
// they use a ramp.
void RampConnector::Fall() {
  if (fallen) return;
  fallen = true;
  PlayEffect("fall", 0.5f);
  connected = false;
  grabable = false;
  fallSpeed_ = 0.1f;
}

void RampConnector::Look(bool inTray) {
  SetLocalScale(inTray ? RapidRampsSettings::kTrayScale : 1.0f);
  markers->SetActive(inTray);
  dot->SetActive(connected);
  if (!connected) orb->SetActive(false);
}

void RampConnector::Update() {
  const float dt = DeltaTime();
  // A fallen piece skips the sliding and pillar steps for good; nothing sets fallen back, and the
  // object goes when its parent is destroyed.
  if (fallen) {
    // Down into the water, turning as it goes.
    fallSpeed_ += 20 * dt;
    Move({0, -fallSpeed_ * dt, 0});
    body->SetLocalAngle(body->localAngle() + (rev ? 40 : -40) * dt);
    pillar->SetActive(false);
    return;
  }
  if (sliding_ && !isGrabbed) {
    const Vec3 at = localPosition();
    const float step = kSlideSpeed * dt;
    // Snapping within one step prevents overshoot, and also keeps the branch below from dividing
    // by a zero distance.
    if (Distance(at, boxPos) <= step) {
      SetLocalPosition(boxPos);
      sliding_ = false;
    } else {
      SetLocalPosition(at + (boxPos - at) / Distance(at, boxPos) * step);
    }
  }
  // A pillar rises under the end of each piece of a whole chain.
  const bool propped = connected;
  // Connection alone decides this, so a wrong piece gets its pillar too and the pillars give no
  // hint before the run.
  pillar->SetActive(propped);
  if (propped) {
    // The foot stands 0.6 below the water's surface. With the end at 6.2 and the water at 2.2 the
    // full height is 4.6, and growing by twice that per second takes about half a second.
    const float height = std::max(0.f, End().y - RapidRampsSettings::kWaterTop + 0.6f);
    const Vec3 size = pillar->localScale();
    pillar->SetPosition({End().x, RapidRampsSettings::kWaterTop - 0.6f, position().z + 0.2f});
    pillar->SetLocalScale({1, std::min(height, size.y + height * 2 * dt), 1});
  } else {
    // Flattened while unattached, so that the pillar grows from the bottom again at the next
    // connection.
    pillar->SetLocalScale({1, 0.01f, 1});
  }
}

void RampConnector::OnPress() {
  if (!grabable || !player->playing() || player->resetting) return;
  isGrabbed = true;
  sliding_ = false;
  // Must come before Look, so that connected is already false and the dot and orb disappear while
  // the piece is held.
  if (connected) player->Lifted(Ref<RampConnector>(this));
  Look(false);
  // Keeping the distance between pointer and start stops the piece from jumping to the pointer on
  // the first drag.
  offset_ = position() - PointerAt(object());
}

void RampConnector::OnDrag() {
  if (!isGrabbed) return;
  const Vec3 at = PointerAt(object()) + offset_;
  SetPosition({at.x, at.y, position().z});
}

void RampConnector::OnRelease() {
  if (!isGrabbed) return;
  isGrabbed = false;
  player->Dropped(Ref<RampConnector>(this));
}

// A random first wait keeps the creatures of a group from blinking in unison.
void RollingFluff::Start() { blinkIn_ = Decor().Real(1, 4); }

void RollingFluff::OnTap() {
  // A blink resets the wait to 3 or 4 seconds, so taps go unanswered for the first 0.5 or 1.5
  // seconds after it. A tap leaves the wait itself unchanged.
  if (blinkIn_ < 2.5f) blinkFor_ = 0.2f;
}

void RollingFluff::Flinch() { blinkFor_ = 0.4f; }

void RollingFluff::Splash() {
  phase = Phase::Floating;
  kit::Splash(position() + Vec3{0, 0, -0.5f}, {.size = 0.6f});
  PlayEffect("splash", 0.6f);
  Flinch();
  settings->Input(false, Ref<RollingFluff>(this));
}

void RollingFluff::Update() {
  const float dt = DeltaTime();
  // It blinks every three or four seconds.
  if ((blinkIn_ -= dt) <= 0) {
    blinkIn_ = Decor().Chance() ? 3 : 4;
    blinkFor_ = 0.2f;
  }
  blinkFor_ -= dt;
  eyes->SetLocalScale({1, blinkFor_ > 0 ? 0.15f : 1, 1});
  // No movement on a zero step. On a ramp along_ would stay 0, and the entry branch below would
  // take another use from the piece every frame.
  if (dt <= 0) return;

  Vec2 at = position().xy();
  const auto& acute = settings->chains[0];
  const auto& obtuse = settings->chains[1];
  // ResetLevel empties both chains at once, so a creature still in the obtuse phase would index a
  // list that no longer holds its piece.
  if (settings->setup && (phase == Phase::Acute || phase == Phase::Obtuse)) {
    // The ramps are going: it falls with them.
    velocity_ = {};
    phase = Phase::Flying;
  }
  switch (phase) {
    case Phase::Waiting:
      // The delay is tested last, so it runs down only during a run and not while the creature
      // waits for Go.
      if (settings->resetting && !settings->setup && (delay -= dt) <= 0) phase = Phase::ToStart;
      break;
    case Phase::ToStart: {
      const Vec2 start = settings->StartOf(0);
      at.x = std::min(start.x, at.x + RapidRampsSettings::kRollSpeed * dt);
      if (at.x >= start.x) {
        phase = Phase::Acute;
        piece_ = 0;
        along_ = 0;
      }
      break;
    }
    case Phase::Acute: {
      // Also covers a gap left by a fallen piece: the creature launches from there in the
      // direction of the last piece it rolled on. With an empty chain that direction is still the
      // initial {1, 0}, a level launch.
      if (piece_ >= static_cast<int>(acute.size()) || acute[piece_]->fallen) {
        // Off the end of the ramp, on the flight that the puzzle planned.
        velocity_ = direction_ * kLaunchSpeed;
        PlayEffect("boing", 0.4f, 1 + 0.1f * Decor().Real(-1, 1));
        phase = Phase::Flying;
        break;
      }
      const Ref<RampConnector> ramp = acute[piece_];
      // Exactly 0 marks the first step on a piece, because leaving the previous one resets it.
      // Each creature thus takes one use per piece.
      if (along_ == 0) {
        --ramp->uses;
        // Uses start at 7, so the seventh creature brings them to 0 and still passes; an eighth
        // would make them -1 and the piece would fall.
        if (!ramp->correct || ramp->uses < 0) {
          ramp->Indicate(false);
          Flinch();
          velocity_ = {};
          phase = Phase::Flying;
          break;
        }
        ramp->Indicate(true);
      }
      direction_ = Offset(ramp->angle) / kPieceLength;
      // Rolling at launch speed means that the speed does not jump when the creature leaves the
      // ramp.
      along_ += kLaunchSpeed * dt;
      if (along_ >= kPieceLength) {
        // Any overshoot is dropped, so the next piece begins with exactly 0 and its entry check
        // runs.
        at = ramp->End();
        along_ = 0;
        ++piece_;
      } else {
        at = ramp->position().xy() + direction_ * along_;
      }
      break;
    }
    case Phase::Flying: {
      // Steps the same parabola that Flight gives in closed form, which the puzzle was planned
      // with. A creature dropped by a wrong piece starts here with zero velocity and falls
      // straight down.
      velocity_.y -= kFallAcceleration * dt;
      at += velocity_ * dt;
      // Landing is tested on the way down only, so a rising creature passes the ramps. The loop
      // starts with the last piece attached, the one farthest from the island.
      if (velocity_.y < 0 && !settings->setup) {
        for (int k = static_cast<int>(obtuse.size()) - 1; k >= 0; --k) {
          const Ref<RampConnector> ramp = obtuse[k];
          if (ramp->fallen || DistanceToSegment(at, ramp->position().xy(), ramp->End()) > kLanding) continue;
          if (ramp->correct) {
            ramp->Indicate(true);
            phase = Phase::Obtuse;
            piece_ = k;
          } else {
            // A wrong piece falls, and every piece beyond it.
            Flinch();
            for (const Ref<RampConnector>& other : obtuse) {
              // The obtuse chain grows to the left from the island, so a smaller or equal x means
              // this piece and those attached after it. None of them can be correct, as Dropped
              // requires a correct predecessor.
              if (other->position().x <= ramp->position().x) other->Indicate(false);
            }
            velocity_.x = 0;
          }
          break;
        }
        const Vec2 island = settings->StartOf(1);
        // The landing band reaches one unit below the island's top, so a fast step that dips under
        // the edge still counts as a landing.
        if (phase == Phase::Flying && at.x >= island.x && at.y <= island.y && at.y > island.y - 1) {
          at.y = island.y;
          phase = Phase::Island;
        }
      }
      if (phase == Phase::Flying && at.y <= RapidRampsSettings::kWaterTop) {
        at.y = RapidRampsSettings::kWaterTop;
        // The position is stored first because Splash and the feedback in Input read it from the
        // object.
        SetPosition(Vec3(at, position().z));
        Splash();
        return;
      }
      break;
    }
    case Phase::Obtuse: {
      // Down the obtuse ramp, from piece to piece, to the island.
      if (piece_ < 0) {
        phase = Phase::Island;
        break;
      }
      const Ref<RampConnector> ramp = obtuse[piece_];
      ramp->Indicate(true);
      // Heads for the piece's start, its lower end, which is also the end of the piece before it.
      // No check for wrong pieces is needed, since all those before a correct one are correct.
      const Vec2 to = ramp->position().xy();
      const float step = RapidRampsSettings::kRollSpeed * 1.5f * dt;
      const float left = Length(Vec3(to - at, 0));
      at = left <= step ? to : at + (to - at) / left * step;
      if (left <= step) --piece_;
      break;
    }
    case Phase::Island: {
      at.y = settings->StartOf(1).y;
      at.x = std::min(settings->parentsX, at.x + RapidRampsSettings::kRollSpeed * dt);
      if (at.x >= settings->parentsX) {
        phase = Phase::Finished;
        // Input destroys this object on success, so nothing may touch it afterwards.
        settings->Input(true, Ref<RollingFluff>(this));
        return;
      }
      break;
    }
    case Phase::Floating:
      // It bobs on the water and drifts away to the left.
      at.x -= dt;
      // Using x in the sine sets creatures at different places bobbing out of step.
      at.y = RapidRampsSettings::kWaterTop - 0.15f + 0.08f * std::sin(Now() * 3 + at.x);
      if (at.x < -3) {
        Destroy(object());
        return;
      }
      break;
    case Phase::Finished:
      break;
  }
  SetPosition(Vec3(at, position().z));
}

void BubbleGen::Update() {
  // Turning animations off also freezes the bubbles already rising; they go on from where they
  // stopped.
  if (AnimationsOff()) return;
  const float dt = DeltaTime();
  if ((next_ -= dt) <= 0) {
    next_ = Decor().Real(genTime.x, genTime.y);
    const float across = Decor().Real(size.x, size.y);
    const Ref<Object> bubble = NewObject(object(), "Bubble", {Decor().Real(xPos.x, xPos.y), bottom, -0.05f});
    AddOval(bubble, {}, {across, across}, kWhite.WithAlpha(0.55f));
    bubbles_.push_back({bubble, Decor().Real(speed.x, speed.y)});
  }
  for (Bubble& bubble : bubbles_) {
    bubble.object->Move({0, bubble.speed * dt, 0});
    if (bubble.object->position().y < top) continue;
    // At the surface it pops.
    PlayEffect("pop", 0.12f, Decor().Real(0.9f, 1.3f));
    Destroy(bubble.object);
    bubble.object = {};
  }
  // Popped bubbles are only marked in the loop, as erasing there would invalidate its iterators.
  std::erase_if(bubbles_, [](const Bubble& bubble) { return !bubble.object; });
}

// The island takes its height after Spawn has computed it. Spawn itself needs just the island's x,
// which does not change.
void RapidRampsSettings::Start() {
  GenericSettings::Start();
  currFluffs = Instantiate(fluffs);
  currFluffs->SetActive(true);
  for (const Ref<RollingFluff>& fluff : currFluffs->GetAllInChildren<RollingFluff>()) fluff->settings = this;
  Spawn();
  cliffs->SetPosition({cliffs->position().x, puzzle.islandY, cliffs->position().z});
}

Vec2 RapidRampsSettings::StartOf(int chain) const {
  return chain == 0 ? startSnap->position().xy() : cliffs->position().xy();
}

Vec2 RapidRampsSettings::FreePoint(int chain) const {
  return chains[chain].empty() ? StartOf(chain) : chains[chain].back()->End();
}

// Gives an empty list while ResetLevel has the parents cleared.
std::vector<Ref<RampConnector>> RapidRampsSettings::Set(bool rev) const {
  std::vector<Ref<RampConnector>> pieces;
  const Ref<Object> parent = rev ? angleParentRev : angleParent;
  if (parent) {
    for (const Ref<Object>& child : parent->children()) pieces.push_back(child->Get<RampConnector>());
  }
  return pieces;
}

// Pieces are indexed through both sets: the first positions are acute, the rest obtuse. With 3
// positions, index 4 is obtuse[1] and gets number 2.
void RapidRampsSettings::Spawn() {
  puzzle = rivavovuz_ovuvo::Spawn(Random(), StartOf(0), StartOf(1).x, positions);
  log::Debug("Rivavovuz Ovuvo: a puzzle after {} attempts{}", puzzle.attempts,
             puzzle.accepted ? "" : ", kept at the limit");
  angleParent = NewObject(object()->parent() ? object()->parent() : Ref<Node>(), "Acute");
  angleParentRev = NewObject(object()->parent() ? object()->parent() : Ref<Node>(), "Obtuse");
  for (const Ref<Object>& parent : {angleParent, angleParentRev}) parent->SetLayer(Layer::Game);
  const auto degreesOf = [&](int piece) {
    return piece >= positions ? puzzle.obtuse[piece - positions] : puzzle.acute[piece];
  };
  std::vector<Stretch> stretches;
  for (int piece = 0; piece < 2 * positions; ++piece) {
    // Stretches are computed at building size and enlarged here, because the tray shows the pieces
    // at kTrayScale.
    const Stretch reach = TrayStretch(degreesOf(piece));
    stretches.push_back({reach.left * kTrayScale, reach.right * kTrayScale});
  }
  const std::vector<TraySlot> tray = ShuffleTray(Random(), stretches, kTrayFrom, kTrayTo);
  for (const TraySlot& slot : tray) {
    const bool rev = slot.piece >= positions;
    const int index = rev ? slot.piece - positions : slot.piece;
    const Ref<Object> made = Instantiate(angle, rev ? angleParentRev : angleParent);
    made->SetActive(true);
    const Ref<RampConnector> piece = made->Get<RampConnector>();
    piece->player = this;
    piece->number = index + 1;
    piece->rev = rev;
    piece->SetAngle(degreesOf(slot.piece));
    piece->body->Child(0)->SetName(fmt::format("{}{}", rev ? "Rev" : "", index + 1));
    // Each piece in the tray stands on its own stretch of it, its start low on the left for an acute one and low on
    // the right for an obtuse one.
    const Vec2 offset = Offset(piece->angle);
    // Lowering the start by half the enlarged height centres every plank on the same level. For an
    // offset of 2 upwards that is 14.6 - 1.15 - 0.5 = 12.95.
    piece->boxPos = {slot.x, kTrayY - offset.y * kTrayScale / 2 - 0.5f, 0};
    made->SetLocalPosition(piece->boxPos);
    // Big enough for a finger, however steep or flat the ramp.
    made->Get<BoxCollider>()->size = {std::max(std::abs(offset.x) + 0.9f, 2.f), std::max(offset.y + 0.9f, 2.f), 1};
    // Its shadow spans its stretch of the tray and no more.
    const Stretch reach = TrayStretch(piece->angle);
    piece->markers->SetLocalPosition({(reach.left + reach.right) / 2, -0.25f, 0.3f});
    piece->markers->SetLocalScale({reach.right - reach.left, 1, 1});
    // The object's origin is the ramp's start, so the collider is moved to the middle of the
    // plank.
    made->Get<BoxCollider>()->centre = Vec3(offset / 2, 0);
    piece->Look(true);
    // The tray's own order among siblings stays that of the numbers.
    made->SetSiblingIndex(0);
  }
  for (const Ref<Object>& parent : {angleParent, angleParentRev}) {
    // Works on a copy, since changing sibling indices reorders the children themselves. Set relies
    // on the resulting order by number.
    std::vector<Ref<Object>> pieces = parent->children();
    std::sort(pieces.begin(), pieces.end(), [](const Ref<Object>& a, const Ref<Object>& b) {
      return a->Get<RampConnector>()->number < b->Get<RampConnector>()->number;
    });
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) pieces[i]->SetSiblingIndex(i);
  }
}

// The near chain is tried first and wins if both points are within reach. A full chain accepts
// nothing more.
void RapidRampsSettings::Dropped(Ref<RampConnector> piece) {
  const Vec2 start = piece->position().xy();
  for (int chain = 0; chain < 2; ++chain) {
    const Vec2 point = FreePoint(chain);
    if (static_cast<int>(chains[chain].size()) >= positions || Length(Vec3(start - point, 0)) > kReach) continue;
    // Right only next to the piece before it in the same set, itself right; the start points count as piece 0.
    const bool prevRev = chain == 1;
    const int prevNumber = chains[chain].empty() ? 0 : chains[chain].back()->number;
    const bool prevCorrect = chains[chain].empty() || chains[chain].back()->correct;
    const bool sameSet = chains[chain].empty() ? prevRev == piece->rev : chains[chain].back()->rev == piece->rev;
    // Correct pieces therefore form an unbroken run from the start point. If 2 is attached first
    // it is wrong, and 3 after it is wrong as well, although 3 follows 2.
    piece->correct = piece->number == prevNumber + 1 && sameSet && prevCorrect;
    piece->connected = true;
    piece->chain = chain;
    // Snaps to the exact free point, so that a loose drop does not shift the rest of the chain.
    piece->SetPosition({point.x, point.y, piece->position().z});
    piece->Look(false);
    chains[chain].push_back(piece);
    kit::Sparkles(Vec3(point, -1), {.size = 0.4f});
    PlayEffect("click", 0.6f);
    if (tutorial) tutorial->ChangeStage(1);
    return;
  }
  piece->Return();
}

void RapidRampsSettings::Lifted(Ref<RampConnector> piece) {
  for (int chain = 0; chain < 2; ++chain) {
    const auto at = std::find(chains[chain].begin(), chains[chain].end(), piece);
    if (at != chains[chain].end()) Detach(chain, static_cast<int>(at - chains[chain].begin()));
  }
  piece->connected = piece->correct = false;
  piece->chain = -1;
}

// The piece at from is cut off the list but not sent home, because the pointer is holding it.
void RapidRampsSettings::Detach(int chain, int from) {
  for (int i = from + 1; i < static_cast<int>(chains[chain].size()); ++i) chains[chain][i]->Return();
  chains[chain].resize(from);
}

// Locks every piece, in the tray or attached, so the chains cannot change under the creatures.
// Delays come out as 0, 0.5, 1 and so on.
void RapidRampsSettings::Release() {
  if (resetting || !playing()) return;
  setup = false;
  UIBox->SetActive(false);
  for (const bool rev : {false, true}) {
    for (const Ref<RampConnector>& piece : Set(rev)) piece->grabable = false;
  }
  gate->SetActive(false);
  if (tutorial) tutorial->ChangeStage(2);
  resetting = true;
  runFor_ = 0;
  int order = 0;
  for (const Ref<RollingFluff>& fluff : currFluffs->GetAllInChildren<RollingFluff>()) {
    fluff->delay = 0.5f * order++;
  }
}

void RapidRampsSettings::Input(bool correct, Ref<RollingFluff> fluff) {
  NewChallenge(correct);
  // The third finish of a run, right or wrong, begins the reset. Later arrivals find setup true
  // and still get feedback and score, but do not count towards the next run.
  if (!setup && ++done >= kCountedFinishes) StartRoutine(ResetLevel());
  GiveFeedback(fluff->position() + Vec3{0, 1, -1}, correct);
  if (!correct) return;
  IncreaseScore(kRightScore);
  kit::Confetti(fluff->position() + Vec3{0, 0.5f, -1}, {.size = 0.5f});
  Destroy(fluff->object());
}

void RapidRampsSettings::update() {
  const float dt = DeltaTime();
  if (!playing()) return;
  if ((played_ += dt) >= kDunkSeconds && !dunked_) {
    dunked_ = true;
    vorby->Play(kit::Move::Cheer);
  }
  // However the run went, it ends after its seconds.
  if (resetting && !setup && (runFor_ += dt) >= kRunSeconds) StartRoutine(ResetLevel());
}

// The guard at the top lets the finish count and the timer both ask for a reset while just one
// runs.
Routine RapidRampsSettings::ResetLevel() {
  if (setup) co_return;
  setup = true;
  gate->SetActive(true);
  // The old parents are kept in locals, so the fields are free for Spawn while the old pieces are
  // still sinking.
  const Ref<Object> oldAcute = angleParent, oldObtuse = angleParentRev;
  angleParent = angleParentRev = {};
  chains[0].clear();
  chains[1].clear();
  co_await Seconds(0.5f);
  done = 0;
  for (const Ref<Object>& parent : {oldAcute, oldObtuse}) {
    for (const Ref<Object>& child : parent->children()) child->Get<RampConnector>()->Fall();
  }
  co_await Seconds(1.5f);
  Destroy(oldAcute);
  Destroy(oldObtuse);
  // Babies left behind the gate go home with the old group; those out in the world go on their way.
  for (const Ref<RollingFluff>& fluff : currFluffs->GetAllInChildren<RollingFluff>()) {
    if (fluff->phase == RollingFluff::Phase::Waiting) Destroy(fluff->object());
  }
  currFluffs = Instantiate(fluffs);
  currFluffs->SetActive(true);
  for (const Ref<RollingFluff>& fluff : currFluffs->GetAllInChildren<RollingFluff>()) fluff->settings = this;
  Spawn();
  StartRoutine(MoveIsland(puzzle.islandY));
  UIBox->SetActive(true);
  // Cleared last, because Go and dragging are both refused while it is set. From here setup alone
  // keeps the new creatures behind the gate.
  resetting = false;
}

Routine RapidRampsSettings::MoveIsland(float y) {
  const Vec3 from = cliffs->position(), to{from.x, y, from.z};
  for (float elapsed = 0; elapsed < 0.5f; elapsed += DeltaTime()) {
    // Reaches halfway at 0.25 seconds. The loop can end short of the target, so the exact height
    // is set after it.
    cliffs->SetPosition(Lerp(from, to, std::min(1.f, 2 * elapsed)));
    co_await NextFrame();
  }
  cliffs->SetPosition(to);
}

}  // namespace vorby::reravezud::rivavovuz_ovuvo
