/*
 * Takes Vorby from rope to rope across a stretch, then scrolls on to the next. A tapped leaf asks
 * CheckEggs, which starts Hop: a strong rope moves `currentEgg_` on, a weak one costs an attempt.
 * Meanwhile `update` wears the grip down and starts Teleport when it is nearly gone, the last hop
 * to the gem, and ChangeStage after it. Those three routines share `running_` as a lock: each
 * gives up at once if it is set, and sets it before its first wait.
 */
#include "story/vevuzi/deda_rezuruvu/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "framework/kit/backdrops.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::deda_rezuruvu {
namespace {

// Paragraphs of the level's table.

/// From a point of a rope to Vorby's feet, when his hands hold it there.
constexpr Vec3 kHangFront{-0.45f, -2.3f, 0}, kHangBack{-0.35f, -1.75f, 0};
// Hop also tells by this scale where Vorby set out from, since only at the front is his scale 1.
constexpr float kBackScale = 0.75f;
constexpr Vec3 kRopeBelowHolder{0, -0.3f, 0};
constexpr float kHopHeight = 1.5f, kHopSeconds = 1, kFadeInSeconds = 0.75f;
constexpr float kSettleSeconds = 0.55f, kGemSeconds = 0.5f, kEndWaitSeconds = 2, kScrollSeconds = 2;
constexpr int kPoints = 30;
constexpr float kDangerSeconds = 2, kTeleportSeconds = 1;
/// How far the next stretch waits to the right.
constexpr float kStretchWidth = 32;
/// From a strong rope's holder to the point on Vorby's route below it.
constexpr Vec3 kRouteBelowHolder{0, -6, 3};
constexpr float kMonsterLeft = 9.4f, kMonsterRight = 21;
constexpr Vec3 kScreenCentre{16, 9, 0};
constexpr Vec3 kLeavingPush{300, 100, 0}, kGrabbingPush{300, 0, 0}, kSnapPush{400, 250, 0};
constexpr Vec3 kLeafTorque{0, 0, -50};
constexpr float kLeafBeat = 0.08f, kLeafBeatSeconds = 0.45f;
constexpr float kMonsterBob = 0.25f, kMonsterRise = 1.2f;

}  // namespace

// The force alone would leave the rope hanging: its top link can only fly off once the hinge is
// off and its axes are free.
void Rope::Snap(Vec3 push) {
  topHinge->SetEnabled(false);
  FreeAllAxes(*top);
  top->AddForce(push);
}

void VineHolder::Pulse(bool on) {
  // Stopping first keeps two beats from running on one leaf, and the scale is put back because the
  // beat may have been cut off in mid-swell.
  StopRoutine("EggPulse");
  leaf->SetLocalScale(1);
  if (on) StartRoutine(Beat(), "EggPulse");
}

Routine VineHolder::Beat() {
  for (;;) {
    co_await ScaleTo(leaf, 1 + kLeafBeat, kLeafBeatSeconds, Ease::InOut);
    co_await ScaleTo(leaf, 1, kLeafBeatSeconds, Ease::InOut);
  }
}

void Vines::Start() {
  myPos_ = localPosition();
  myRot_ = localRotation();
}

void Vines::OnTap() {
  if (!player->playing() || player->running()) return;
  StartRoutine(Jump());
}

Routine Vines::Jump() {
  const Choice choice = player->CheckEggs(order);
  // An ignored tap leaves the leaf in place and still able to take taps.
  if (choice == Choice::Ignored) co_return;
  TakeTaps(false);
  // This lasts as long as the hop that CheckEggs has just started, so the leaf drops, and a weak
  // rope snaps, about when Vorby would arrive.
  co_await Seconds(1);
  body->kinematic = false;
  body->AddTorque(kLeafTorque);
  if (choice == Choice::Strong) co_return;
  PlayEffect(snapSound);
  holder->myVine->Snap(kSnapPush);
}

void Vines::Reset() {
  // The body is taken from the physics and stilled before it is put back, so that no leftover
  // speed or spin carries the leaf off again.
  body->kinematic = true;
  body->velocity = body->angularVelocity = {};
  SetLocalPosition(myPos_);
  SetLocalRotation(myRot_);
}

void SeaMonster::PlayNoise(int which) {
  log::Debug("Sounds");
  if (which >= 0 && which < static_cast<int>(sounds.size())) PlayEffect(sounds[which]);
}

void SeaMonster::Update() {
  time_ += DeltaTime();
  const float wanted = restHeight + (go ? kMonsterRise : 0);
  const Vec3 at = head->localPosition();
  // The head chases its bobbing goal at no more than 2 units a second, so a change of `go` makes
  // it rise or sink by 1.2 smoothly instead of jumping.
  const float rise = MoveTowards(at.y, wanted + kMonsterBob * std::sin(time_ * 2), DeltaTime() * 2);
  head->SetLocalPosition({at.x, rise, at.z});
  // `wasGoing_` lets the noise sound only on the frame in which `go` turns true; the next line
  // readies it for another rise.
  if (go && std::exchange(wasGoing_, true) == false) PlayNoise(0);
  if (!go) wasGoing_ = false;
}

void LevelTwoSettings_Vevuzi::Start() {
  GenericSettings::Start();
  vorbyBody_ = vorbyCenter->Get<Body2D>();
  hands_ = vorbyCenter->Get<FixedJoint2D>();
  vorbyPos_ = vorbyCenter->position();
  currentMap_ = maps[0];
  currentGem_ = allGems[0];
  clue_ = allClues[0];
  // Taken once, from the first gem: every later stretch ends at this same point, as it lies there
  // after scrolling.
  endPoint_ = currentGem_->position();
  std::copy_n(allEggs.begin(), eggs_.size(), eggs_.begin());
  for (int i = 0; i < static_cast<int>(allMults.size()); ++i)
    multNames_.push_back(SceneText(0, kFirstMultipleWord + i));
  // GenerateMap reads the leaves, the names, the clue, the map and both end points, so all of them
  // must be set by now.
  GenerateMap();
  PulseEggs();
}

void LevelTwoSettings_Vevuzi::Begin() {
  if (!began) {
    ScaleByScore();
    // The first hint lies on the lagoon above the teleporter's panel until the first leaf is tapped.
    if (tutorial) tutorial->ChangeStage(0);
  }
  GenericSettings::Begin();
}

void LevelTwoSettings_Vevuzi::GenerateMap() {
  // ChangeStage has already counted the finished stretch, so a full count here moves on to the
  // next multiple and starts the count again.
  if (coursesCompleted_ == kStretchesPerMultiple) {
    if (currentMult_ + 1 == static_cast<int>(allMults.size())) {
      log::Debug("Shouldn't go here");
      return;
    }
    coursesCompleted_ = 0;
    ++currentMult_;
  }
  clue_->text = Replace(SceneText(0, kClueParagraph), "?", multNames_[currentMult_]);
  pairs_ = LayOutStretch(allMults[currentMult_], currentMult_, coursesCompleted_, Random());
  // The route holds the start, one point for each pair, then the gem. So the point for pair k is
  // at k + 1.
  hopToPoints_.front() = vorbyPos_;
  hopToPoints_.back() = endPoint_;
  for (int k = 0; k < kPairs; ++k) {
    for (const bool back : {false, true}) {
      const Ref<VineHolder> holder = Holder(k, back);
      if (holder->myVine) Destroy(holder->myVine);
      holder->myVine = Instantiate(vine, currentMap_);
      holder->myVine->SetPosition(holder->position() + kRopeBelowHolder);
      const float scale = back ? kBackScale : 1.f;
      holder->myVine->SetLocalScale(scale);
      holder->myVine->SetOrder(back ? -2 : 0);
      holder->myVine->line->lineWidth = vine->line->lineWidth * scale;
      holder->myVine->line->line->colour = back ? vine->line->line->colour.Darker(0.2f) : vine->line->line->colour;
      holder->leaf->number->text = std::to_string(back ? pairs_[k].back : pairs_[k].front);
    }
    Vec3 route = Holder(k, pairs_[k].strong == kBack)->position() + kRouteBelowHolder;
    // During ChangeStage the new stretch still waits 32 units to the right, and `currentEgg_` is
    // not yet back at 0. A holder at x = 42 thus gives a route point at 10, where it will be after
    // scrolling. Setting `currentEgg_` to 0 before this call would leave the points a stretch too
    // far off.
    if (currentEgg_ > 0) route.x -= kStretchWidth;
    hopToPoints_[k + 1] = route;
  }
}

void LevelTwoSettings_Vevuzi::ScaleByScore() { gripSpeed_ = GripSeconds(scoreCount, gripSpeed_); }

void LevelTwoSettings_Vevuzi::PulseEggs() {
  for (int k = 0; k < kPairs; ++k) {
    for (const bool back : {false, true}) Holder(k, back)->Pulse(k == currentEgg_);
  }
}

Choice LevelTwoSettings_Vevuzi::CheckEggs(Side which) {
  // Once the last pair is passed there is nothing to choose, though the first pair's leaves may take taps again.
  if (running_ || currentEgg_ >= kPairs) return Choice::Ignored;
  if (tutorial) tutorial->ChangeStage(1);
  // Set before the hop starts, since Hop picks its rope and its final scale by it.
  atBack_ = which == kBack;
  const bool strong = which == pairs_[currentEgg_].strong;
  StartRoutine(Hop(hopToPoints_[currentEgg_ + 1], kHopSeconds, !strong));
  holding_ = false;
  grip_ = 1;
  return strong ? Choice::Strong : Choice::Weak;
}

Vec3 LevelTwoSettings_Vevuzi::TargetOn(const VineHolder& holder) const {
  const bool back = holder.leaf->order == kBack;
  return holder.myVine->grip->position() + (back ? kHangBack : kHangFront);
}

Vec3 LevelTwoSettings_Vevuzi::HangingPlace(const VineHolder& holder, bool top) const {
  const std::vector<Vec3>& points = holder.myVine->line->points();
  const int n = static_cast<int>(points.size());
  // With no points in the rope's line to hang from, the grip link serves instead.
  if (n == 0) return TargetOn(holder);
  // A teleport aims at the middle of the rope, index 4 of 9 points; otherwise the place follows
  // the grip that is left.
  const int index = top ? n / 2 : HangingPoint(n, grip_);
  return points[index] + (holder.leaf->order == kBack ? kHangBack : kHangFront);
}

void LevelTwoSettings_Vevuzi::update() {
  // After the last pair the hop to the gem needs no tap. It raises `currentEgg_` to kPairs + 1, so
  // this can't start it twice.
  if (currentEgg_ == kPairs && !running_) {
    atBack_ = false;
    StartRoutine(Hop(hopToPoints_.back(), kHopSeconds, false));
    holding_ = false;
    grip_ = 1;
  }
  // `stageComplete_` stays true until the scrolling ends; `running_` is what keeps a second
  // ChangeStage from starting meanwhile.
  if (stageComplete_ && !running_) StartRoutine(ChangeStage(kScrollSeconds));
  if (running_ && !midPort_) grip_ = 1;
  if (currentEgg_ < 1 || currentEgg_ > kPairs) return;
  // `grip_` falls from 1 to 0 in `gripSpeed_` seconds. If that is 10, the danger shows from 0.2,
  // with 2 seconds left, and the teleport comes at 0.1.
  if (!running_ && !midPort_) grip_ = std::max(grip_ - DeltaTime() / gripSpeed_, 0.f);
  if (holding_) {
    Hang();
    const float secondsLeft = grip_ * gripSpeed_;
    ShowDanger(secondsLeft <= kDangerSeconds);
    // This is reached again on the frames of the fade, while the grip is still low; the lock in
    // Teleport ends those extra calls at once. With one attempt left he goes back to land instead
    // of up the rope.
    if (secondsLeft <= kTeleportSeconds) StartRoutine(Teleport(HangingPlace(*HeldHolder(), true), lives_ < 2));
  }
  FollowMonster();
}

void LevelTwoSettings_Vevuzi::Hang() { vorbyCenter->SetPosition(HangingPlace(*HeldHolder(), false)); }

void LevelTwoSettings_Vevuzi::FollowMonster() {
  const Vec3 at = monster->position();
  const Vec3 target{std::clamp(vorbyCenter->position().x, kMonsterLeft, kMonsterRight), at.y, at.z};
  // Each frame covers a share of the distance left, so the monster lags behind Vorby and slows as
  // it nears him.
  monster->SetPosition(Lerp(at, target, Clamp01(DeltaTime())));
}

void LevelTwoSettings_Vevuzi::ShowDanger(bool danger) {
  dangerText->SetActive(danger);
  textBack->colour = backColours[danger ? 1 : 0];
  for (const Ref<Label>& text : allAttemptTexts) text->SetActive(false);
  // Each lost attempt shows the next text: 2 lives show index 2, 1 life index 3, none index 4.
  // `lives_` must not exceed 4.
  if (!danger) allAttemptTexts[4 - lives_]->SetActive(true);
}

void LevelTwoSettings_Vevuzi::LoseAttempt() {
  // The count must change before ShowDanger, which picks its text by it.
  lives_ = std::max(lives_ - 1, 0);
  for (int i = lives_; i < static_cast<int>(healthBars.size()); ++i) healthBars[i]->SetActive(false);
  ShowDanger(false);
}

void LevelTwoSettings_Vevuzi::SetVorbyColour(float opacity) { vorbyFigure->SetOpacity(opacity); }

void LevelTwoSettings_Vevuzi::Hold(Ref<Body2D> link) {
  heldLink_ = link;
  // While he hangs, the physics moves his body with the joint; LetGo undoes both, so that the
  // routines can place him themselves.
  vorbyBody_->kinematic = false;
  vorbyBody_->velocity = {};
  hands_->connectedBody = link;
  hands_->SetEnabled(true);
}

void LevelTwoSettings_Vevuzi::LetGo() {
  hands_->SetEnabled(false);
  hands_->connectedBody = {};
  heldLink_ = {};
  vorbyBody_->kinematic = true;
  vorbyBody_->velocity = {};
}

Routine LevelTwoSettings_Vevuzi::FadeIn() {
  for (float t = 0; t < 1; t += DeltaTime() / kFadeInSeconds) {
    SetVorbyColour(t);
    grip_ = 1;
    co_await EndOfFrame();
  }
  // The loop stops short of 1, so full opacity is set here.
  SetVorbyColour(1);
}

Routine LevelTwoSettings_Vevuzi::Hop(Vec3 dest, float time, bool fail) {
  if (running_) co_return;
  holding_ = false;
  running_ = true;
  ShowDanger(fail);

  if (currentEgg_ < kPairs) {
    if (currentEgg_ == 0)
      monster->SetPosition({std::max(dest.x, kMonsterLeft), monster->position().y, monster->position().z});
    if (!fail) monster->go = true;
  } else {
    monster->go = false;
  }
  // The push needs `heldLink_`, which LetGo clears below; `oldRope` keeps the link for a failed
  // hop's return.
  if (heldLink_) heldLink_->AddForce(kLeavingPush);
  jumpingVorby->Play(kit::Move::Jump);
  PlayEffect("jump");

  const Vec3 start = vorbyCenter->position(), startScale = vorbyCenter->localScale();
  const float endScale = atBack_ ? kBackScale : 1;
  if (fail) {
    teleportEffect->SetActive(true);
    PlayEffect("teleport");
  }
  const Ref<Body2D> oldRope = heldLink_;
  LetGo();

  for (float t = 0; t <= 1; t += DeltaTime() / time) {
    // The rope swings, so its grip is sought again each frame. On the hop to the gem `dest` stays
    // as given.
    if (currentEgg_ < kPairs) dest = TargetOn(*Holder(currentEgg_, atBack_));
    if (fail) SetVorbyColour(1 - t);
    vorbyCenter->SetPosition(Lerp(start, dest, t) + Vec3{0, kHopHeight * std::sin(t * kPi), 0});
    const Vec3 scale = Lerp(startScale, Vec3{endScale, endScale, 1}, t);
    vorbyCenter->SetLocalScale(scale);
    monster->SetLocalScale(scale);
    co_await EndOfFrame();
  }

  if (fail) {
    vorbyCenter->SetLocalScale(startScale);
    monster->SetLocalScale(startScale);
    // CheckEggs has set `atBack_` to the side he tried for; the scale he left with tells the side
    // he returns to.
    atBack_ = startScale.x != 1;
    PlayEffect("teleport");
    jumpingVorby->Play(kit::Move::Idle);
    // He goes back to land if he left no rope, or if this miss takes his last attempt. The test
    // reads `lives_` before LoseAttempt lowers it.
    if (currentEgg_ == 0 || lives_ == 1) {
      vorbyCenter->SetPosition(vorbyPos_);
      vorbyCenter->SetLocalScale(1);
      holding_ = false;
      atBack_ = false;
    } else {
      holding_ = true;
      Hold(oldRope);
    }
    grip_ = 1;
    LoseAttempt();
    co_await FadeIn();
    teleportEffect->SetActive(false);
    GiveFeedback(kScreenCentre, false);
    IncreaseScore(-kPoints);
    NewChallenge(false);
    ScaleByScore();
    if (lives_ == 0) {
      monster->go = false;
      co_await Seconds(kEndWaitSeconds);
      EndGame();
    }
    running_ = false;
    co_return;
  }

  // The last step of the loop may fall short of `dest`, so he is put there exactly.
  vorbyCenter->SetPosition(dest);
  vorbyCenter->SetLocalScale({endScale, endScale, 1});
  jumpingVorby->Play(kit::Move::Idle);
  // From here `currentEgg_` counts the landings: kPairs means he hangs on the last rope, one more
  // that he has reached the gem.
  ++currentEgg_;
  if (currentEgg_ <= kPairs) {
    Hold(HeldHolder()->myVine->grip);
    heldLink_->AddForce(kGrabbingPush);
  }
  grip_ = 1;
  if (Distance(dest, endPoint_) < 1e-5f) {
    holding_ = false;
    LetGo();
    currentGem_->SetActive(false);
    PlayEffect("gem");
    jumpingVorby->Play(kit::Move::Cheer);
    co_await Seconds(kGemSeconds);
    // ChangeStage can't start yet: `update` waits for `running_` to clear at the end of this
    // routine.
    stageComplete_ = true;
  } else {
    holding_ = true;
    co_await Seconds(kSettleSeconds);
    IncreaseScore(kPoints);
    NewChallenge(true);
    ScaleByScore();
    GiveFeedback(kScreenCentre, true);
  }
  // All leaves are shut first, so that those of pairs already passed take no more taps; then only
  // the next pair is opened.
  for (const Ref<VineHolder>& holder : eggs_) {
    holder->Pulse(false);
    holder->leaf->TakeTaps(false);
  }
  const int nextPair = currentEgg_ < kPairs ? currentEgg_ : stage == 1 || stage == 4 ? 0 : -1;
  if (currentEgg_ < kPairs) PulseEggs();
  if (nextPair >= 0) {
    for (const bool back : {false, true}) Holder(nextPair, back)->leaf->TakeTaps(true);
  }
  running_ = false;
}

Routine LevelTwoSettings_Vevuzi::Teleport(Vec3 dest, bool toLand) {
  if (running_) co_return;
  // `midPort_` keeps `update` from filling the grip during the fade out; it is filled below, once
  // he has been moved.
  midPort_ = running_ = true;
  if (toLand) dest = vorbyPos_;
  teleportEffect->SetActive(true);
  PlayEffect("teleport");
  for (float t = 0; t <= 1; t += DeltaTime()) {
    SetVorbyColour(1 - t);
    co_await EndOfFrame();
  }

  LoseAttempt();
  vorbyCenter->SetPosition(dest);
  PlayEffect("teleport");
  if (toLand) {
    holding_ = false;
    LetGo();
    jumpingVorby->Play(kit::Move::Idle);
    vorbyCenter->SetLocalScale(1);
  }
  grip_ = 1;
  co_await FadeIn();

  // On a rope `update` keeps placing him by the grip, so only on land is he set down again.
  if (!holding_) vorbyCenter->SetPosition(dest);
  teleportEffect->SetActive(false);
  GiveFeedback(kScreenCentre, false);
  IncreaseScore(-kPoints);
  ScaleByScore();
  if (lives_ == 0) {
    monster->go = false;
    co_await Seconds(kEndWaitSeconds);
    EndGame();
  }
  running_ = midPort_ = false;
}

Routine LevelTwoSettings_Vevuzi::ChangeStage(float time) {
  if (running_) co_return;
  ++coursesCompleted_;
  if (coursesCompleted_ == kStretchesPerMultiple && currentMult_ + 1 == static_cast<int>(allMults.size())) {
    log::Debug("End");
    // The lock is never released on this path, so no hop, teleport or scrolling can follow the
    // last stretch.
    running_ = true;
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
    co_return;
  }
  running_ = true;
  jumpingVorby->Face(kit::Facing::Right);
  jumpingVorby->Play(kit::Move::Walk);
  PlayEffect("step");

  // The coming stretch is read from index 1 before the swaps; after them index 0 is the one in
  // play and index 1 the one leaving.
  clue_ = allClues[1];
  currentMap_ = maps[1];
  currentGem_ = allGems[1];
  std::swap(allClues[0], allClues[1]);
  std::swap(maps[0], maps[1]);
  std::swap(allGems[0], allGems[1]);
  currentGem_->SetActive(true);
  maps[0]->FindChild(kOverhead)->SetActive(true);
  // A copy, because `eggs_` is refilled before the old ropes are destroyed at the end.
  const std::array<Ref<VineHolder>, 2 * kPairs> leaving = eggs_;
  // `allEggs` is not swapped as the maps are, so `map_` flips between 0 and 1 to choose which half
  // of it is in play.
  map_ = 1 - map_;
  for (size_t j = 0; j < eggs_.size(); ++j) eggs_[j] = allEggs[j + map_ * eggs_.size()];
  GenerateMap();

  const Vec3 from = vorbyCenter->position();
  const std::array<Vec3, 2> mapsFrom{maps[0]->position(), maps[1]->position()};
  const Vec3 shift{-kStretchWidth, 0, 0};
  for (float t = 0; t <= 1; t += DeltaTime() / time) {
    vorbyCenter->SetPosition(Lerp(from, vorbyPos_, t));
    for (int i = 0; i < 2; ++i) maps[i]->SetPosition(mapsFrom[i] + shift * t);
    co_await EndOfFrame();
  }
  vorbyCenter->SetPosition(vorbyPos_);
  maps[0]->SetPosition(mapsFrom[0] + shift);
  // Subtracting the leftward shift puts the stretch that has left 32 units to the right, ready to
  // scroll in next time.
  maps[1]->SetPosition(maps[0]->position() - shift);
  maps[1]->FindChild(kOverhead)->SetActive(false);
  stageComplete_ = false;
  currentEgg_ = 0;
  jumpingVorby->Play(kit::Move::Idle);
  // The stretch that has gone by gets new ropes when it comes round again.
  for (const Ref<VineHolder>& holder : leaving) Destroy(std::exchange(holder->myVine, {}));
  // Puts the fallen leaves back on both maps, as their places are relative to what they hang from
  // and so survive the scrolling.
  for (const Ref<VineHolder>& holder : allEggs) holder->leaf->Reset();
  PulseEggs();
  running_ = false;
}

}  // namespace vorby::vevuzi::deda_rezuruvu
