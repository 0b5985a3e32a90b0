/*
 * Builds characters from separate sprites and moves them by formula. Make adds the component and
 * at once calls Assemble, which must come before any other use because it creates the parts. Play
 * chooses a move, whose row in kActs gives its pose function, length, eyes and mouth. Each frame
 * Update advances the time, asks that function for a pose and blends the shown pose towards it,
 * and ShowPose turns the result into positions, angles and scales.
 */
#include "framework/kit/characters.h"

#include <cmath>

#include "framework/effects/animation_switches.h"

namespace vorby::kit {

/// In hundredths of the height, from between the feet. Each part's picture is centred on its joint.
struct Character::Build {
  const char* name;
  // Ends in a slash, since PartOf joins the part's name straight on to it.
  const char* folder;
  float top, eyes, mouth;
  // That of the front arm; the back arm uses the same point with x negated.
  Vec2 shoulder;
  float foot;
  bool hasBack = false;     ///< a cape or a tail
  bool bodyInFront = true;  ///< of its arms and its top
  float armLift = 1;        ///< less for arms that would cover the face
};

namespace {

using Pose = Character::Pose;

constexpr Character::Build kVorby{"Vorby", "art/characters/vorby/", 74, 51, 37, {26, 39}, 12};
constexpr Character::Build kYunna{"Yunna", "art/characters/yunna/", 76, 58, 47, {15, 31}, 9, true, false, 0.58f};
constexpr Character::Build kVezizodav{"Vezizodav", "art/characters/vezizodav/", 75, 59, 40, {22, 32}, 11, true, false,
                                      0.7f};
constexpr Character::Build kVezling{"Vezling", "art/characters/vezling/", 72, 50, 27, {30, 38}, 15};

constexpr float kRigHeight = 100;
constexpr float kAnkleHeight = 8;
constexpr Vec2 kHandFromShoulder{13, -14};
constexpr float kBlendPerSecond = 22;
constexpr float kBlinkSeconds = 0.16f;

// Runs between -1 and 1, starting from 0, with `perSecond` full cycles each second.
float Swing(float time, float perSecond) { return std::sin(time * perSecond * 2 * kPi); }

Pose Idling(float time) {
  const float breath = Swing(time, 0.4f);
  return {.stretch = 1.8f * breath, .topTilt = 4 * Swing(time, 0.27f), .frontArm = 5 * breath, .backArm = 5 * breath};
}

Pose Walking(float time) {
  constexpr float kStridesPerSecond = 2;
  const float stride = Swing(time, kStridesPerSecond);
  // A quarter of a cycle ahead of `stride`, so a foot is highest midway through its forward swing.
  // At time 0 the front foot is at {-4, 5}, in the air, and the back foot at {4, -2}, on the
  // ground. The fmax below keeps each foot down for the other half of the cycle.
  const float lift = Swing(time + 0.25f / kStridesPerSecond, kStridesPerSecond);
  return {.hop = 2.5f * std::abs(lift),
          .lean = -5 + 3 * stride,
          .topTilt = 6 + 5 * lift,
          .frontArm = 15 - 32 * stride,
          .backArm = 15 + 32 * stride,
          .look = 4,
          .frontFoot = {9 * stride - 4, 7 * std::fmax(0.f, lift) - 2},
          .backFoot = {4 - 9 * stride, 7 * std::fmax(0.f, -lift) - 2}};
}

// A fixed pose; the movement comes from blending into it.
Pose Jumping(float) {
  return {.lean = -4,
          .stretch = 9,
          .topTilt = 10,
          .frontArm = 105,
          .backArm = 20,
          .look = 3,
          .frontFoot = {4, 5},
          .backFoot = {-2, 2}};
}

Pose Falling(float time) {
  const float flap = Swing(time, 4);
  return {.stretch = 3,
          .topTilt = -8 + 4 * flap,
          .frontArm = 90 + 25 * flap,
          .backArm = 90 - 25 * flap,
          .frontFoot = {3, 2 + 2 * flap},
          .backFoot = {-3, 2 - 2 * flap}};
}

Pose Cheering(float time) {
  // The absolute value makes two hops a second. The 1.5 seconds that a cheer lasts are thus three
  // whole hops, and it ends on the ground.
  const float bounce = std::abs(Swing(time, 1));
  return {.hop = 16 * bounce,
          .lean = 5 * Swing(time, 1),
          .stretch = 16 * bounce - 9,
          .topTilt = 9 * Swing(time, 2),
          .frontArm = 80 + 35 * bounce,
          .backArm = 80 + 35 * bounce,
          .frontFoot = {3 * bounce, 0},
          .backFoot = {-3 * bounce, 0}};
}

Pose Sulking(float time) {
  return {.lean = -3, .stretch = -7, .topTilt = -18, .frontArm = -22, .backArm = -22, .look = 2 * Swing(time, 1.25f)};
}

Pose Waving(float time) {
  const float wave = Swing(time, 2.5f);
  return {.lean = 4, .stretch = 2, .topTilt = 4 * wave, .frontArm = 88 + 26 * wave};
}

struct Act {
  Pose (*pose)(float time);
  float seconds;  ///< 0 for one that goes on
  const char* eyes;
  const char* mouth;
  // Hides the shadow, and lets a looping move go on while the scenery rests.
  bool airborne = false;
};

/// In the order of `Move`.
constexpr Act kActs[] = {
    {Idling, 0, "eyes", "smile"},
    {Walking, 0, "eyes", "smile"},
    {Jumping, 0.8f, "eyes", "laugh", true},
    {Falling, 0, "eyes", "laugh", true},
    {Cheering, 1.5f, "eyes-happy", "laugh"},
    {Sulking, 1.6f, "eyes-sad", "frown"},
    {Waving, 1.6f, "eyes", "laugh"},
};

// The value of the move is the index, so a new move needs a row at the same place in kActs.
const Act& ActOf(Move move) { return kActs[static_cast<int>(move)]; }

Pose Blend(Pose from, const Pose& to, float share) {
  // A field added to Pose must be added to one of these two lists, or it keeps its old value
  // whatever the move.
  for (auto value :
       {&Pose::hop, &Pose::lean, &Pose::stretch, &Pose::topTilt, &Pose::frontArm, &Pose::backArm, &Pose::look}) {
    from.*value = Lerp(from.*value, to.*value, share);
  }
  for (auto foot : {&Pose::frontFoot, &Pose::backFoot}) from.*foot = Lerp(from.*foot, to.*foot, share);
  return from;
}

Picture PartOf(const Character::Build& build, const char* part) { return std::string(build.folder) + part; }

Ref<Character> Make(const Character::Build& build, Ref<Node> parent, Vec3 feet, float height,
                    const CharacterOptions& options) {
  auto character = NewObject(parent, build.name, feet)->Add<Character>();
  character->Assemble(build, height, options);
  return character;
}

}  // namespace

void Character::Assemble(const Build& build, float height, const CharacterOptions& options) {
  // Only the address is kept, so the Build must outlive the character, as the constants above do.
  build_ = &build;
  // A character 5 high gets 0.05. Everything under the rig is then placed in hundredths of the
  // height, and the rig's scale does the rest.
  unit_ = height / kRigHeight;
  clock = options.clock;
  // Hangs from the character and not from the rig, so it stays on the ground during a hop. That is
  // why its measures are multiplied by the unit here.
  if (options.shadow) shadow_ = AddOval(this, {0, unit_}, Vec2{58, 9} * unit_, kBlack.WithAlpha(0.16f));

  rig_ = NewObject(this, "Rig");
  torso_ = NewObject(rig_, "Torso");
  if (build.hasBack) AddSprite(torso_, PartOf(build, "back"), {0, 40}, 84);
  const auto body = AddSprite(torso_, PartOf(build, "body"), {0, 45}, 90);
  top_ = AddSprite(torso_, PartOf(build, "top"), {0, build.top}, 64);
  frontArm_ = AddSprite(torso_, PartOf(build, "arm"), build.shoulder, 56);
  backArm_ = AddSprite(torso_, PartOf(build, "arm"), {-build.shoulder.x, build.shoulder.y}, 56);
  // Moves the body to the place of the last part so far, in front of the top and both arms. The
  // face is made afterwards and so still lies over the body.
  if (build.bodyInFront) body->SetSiblingIndex(backArm_->siblingIndex());
  face_ = NewObject(torso_, "Face");
  eyes_ = AddSprite(face_, PartOf(build, "eyes"), {0, build.eyes}, 36);
  mouth_ = AddSprite(face_, PartOf(build, "smile"), {0, build.mouth}, 28);
  backFoot_ = AddSprite(rig_, PartOf(build, "foot"), {}, 20);
  frontFoot_ = AddSprite(rig_, PartOf(build, "foot"), {}, 20);
  backArm_->flipX = backFoot_->flipX = true;

  // A random start keeps characters made together from blinking in step.
  untilBlink_ = Decor().Real(1, 4);
  Face(options.facing);
  // The feet were added at the origin, so this puts them in place before the first Update.
  ShowPose();
}

void Character::Play(kit::Move move) {
  // Cleared even when the move stays the same: Play after Loop with one move ends the repeating
  // without starting the move again.
  looping_ = false;
  if (move == move_) return;
  move_ = move;
  time_ = 0;
  ShowFace();
  if (shadow_) shadow_->SetEnabled(!ActOf(move).airborne);
}

void Character::Loop(kit::Move move) {
  Play(move);
  // Has to follow Play, which clears it.
  looping_ = true;
}

void Character::Face(Facing facing) {
  facing_ = facing;
  // A negative width mirrors all parts at once, along with whatever the hand holds. Poses can
  // therefore treat positive x as ahead.
  rig_->SetLocalScale({facing == Facing::Left ? -unit_ : unit_, unit_, 1});
}

void Character::FaceTowards(float x) {
  if (x != position().x) Face(x < position().x ? Facing::Left : Facing::Right);
}

Ref<Sprite> Character::Hold(Picture picture, float height) {
  // The arm lies inside the scaled rig, so the height is converted: 1 unit on a character 5 high
  // becomes 1 / 0.05 = 20. As a child of the arm the picture swings with it.
  return AddSprite(frontArm_, picture, kHandFromShoulder, height / unit_);
}

void Character::Recolour(const std::vector<Picture::Swap>& swaps) {
  // Kept for ShowFace, which loads plain pictures for the eyes and mouth at each change of move.
  swaps_ = swaps;
  for (const auto& part : rig_->GetAllInChildren<Sprite>()) part->picture = part->picture.Recoloured(swaps);
}

void Character::Update() {
  const float seconds = DeltaTime(clock) * speed;
  // While its clock stands still the character keeps its pose, and no time counts towards the move
  // or the next blink.
  if (seconds <= 0) return;
  time_ += seconds;
  const float length = ActOf(move_).seconds;
  // With animations off a character still answers what happens, once, but does not fidget; nor does it while the
  // screen is left alone, where a looping wave or cheer ends with the round it is in.
  const bool calm = AnimationsOff();
  // A move in the air is exempt, so that resting scenery does not drop a looping jump into the
  // idle pose.
  const bool repeats = looping_ && (!SceneryResting() || ActOf(move_).airborne);
  // Play changes both `move_` and `time_`, so the pose below has to be looked up after this.
  if (!repeats && length > 0 && time_ >= length) Play(kit::Move::Idle);
  const bool still = move_ == kit::Move::Idle && SceneryResting();
  const Pose pose = still ? Pose{} : ActOf(move_).pose(time_);
  // At 60 frames a second each frame covers 22 / 60, about 37 percent, of the way that is left.
  // The clamp stops a long frame from overshooting.
  pose_ = Blend(pose_, pose, Clamp01(seconds * kBlendPerSecond));
  ShowPose();
  if (still) {
    // Rest can begin in the middle of a blink, and nothing else would open the eyes again while it
    // lasts.
    eyes_->SetLocalScale({1, 1, 1});
  } else if (!calm) {
    Blink(seconds);
  }
}

void Character::ShowPose() {
  // A stretch of 9 makes the torso 1.09 times as high and 0.955 times as wide.
  const float stretch = pose_.stretch / kRigHeight;
  // The rig's own position lies outside its scale, so the hop needs the unit; the positions below
  // are inside it and do not.
  rig_->SetLocalPosition({0, pose_.hop * unit_});
  torso_->SetLocalScale({1 - stretch / 2, 1 + stretch, 1});
  torso_->SetLocalAngle(pose_.lean);
  top_->SetLocalAngle(pose_.topTilt);
  frontArm_->SetLocalAngle(pose_.frontArm * build_->armLift);
  // Negated so that a positive value raises this arm on the opposite side from the front one.
  backArm_->SetLocalAngle(-pose_.backArm * build_->armLift);
  face_->SetLocalPosition({pose_.look, 0});
  // The feet belong to the rig and not to the torso, so they hop along but do not lean or stretch.
  frontFoot_->SetLocalPosition(Vec2{build_->foot, kAnkleHeight} + pose_.frontFoot);
  backFoot_->SetLocalPosition(Vec2{-build_->foot, kAnkleHeight} + pose_.backFoot);
}

void Character::ShowFace() {
  const auto coloured = [this](const char* part) {
    const Picture picture = PartOf(*build_, part);
    return swaps_.empty() ? picture : picture.Recoloured(swaps_);
  };
  eyes_->picture = coloured(ActOf(move_).eyes);
  mouth_->picture = coloured(ActOf(move_).mouth);
}

void Character::Blink(float seconds) {
  untilBlink_ -= seconds;
  if (untilBlink_ <= 0) untilBlink_ = Decor().Real(2, 5);
  // The blink fills the last 0.16 seconds of the countdown. With 0.08 left the sine is 1 and the
  // eyes are at a tenth of their height; by zero they are open again, ready for the new wait.
  const float shut = untilBlink_ < kBlinkSeconds ? std::sin(kPi * untilBlink_ / kBlinkSeconds) : 0;
  eyes_->SetLocalScale({1, Lerp(1, 0.1f, shut), 1});
}

Ref<Character> Vorby(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options) {
  return Make(kVorby, parent, feet, height, options);
}

Ref<Character> Yunna(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options) {
  return Make(kYunna, parent, feet, height, options);
}

Ref<Character> Vezizodav(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options) {
  return Make(kVezizodav, parent, feet, height, options);
}

Ref<Character> Vezling(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options) {
  return Make(kVezling, parent, feet, height, options);
}

}  // namespace vorby::kit
