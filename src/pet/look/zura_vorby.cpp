/*
 * Puts the pet together from sprites for one life stage, dresses it and animates it. Assemble must
 * come first, since it picks the body's measurements and creates the nodes that all the rest
 * writes to; Dress may then be repeated. On each frame Update advances the act, eases the shared
 * pose towards the act's script, and passes it on to the limbs, face and meal. An egg has a shell
 * and a hidden hatchling in place of a face, so Dress and the later part of Update leave it alone.
 */
#include "pet/look/zura_vorby.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/effects/animation_switches.h"

namespace vorby::pet {

/// In hundredths of an adult's height, from between the feet.
struct ZuraVorby::Body {
  const char* picture;
  float halfWidth, crown;
  float eyes, faceScale;
  float limbScale;  ///< 0 for no arms, feet or ears
  float shoulder;
  float portraitCentre;
};

namespace {

using CosmeticStorage::FindCosmetic;
using CosmeticStorage::FindOrDefault;

/// In the order of `LifeState`.
constexpr ZuraVorby::Body kBodies[] = {
    {"egg", 28, 66, 42, 0, 0, 0, 33},
    {"baby", 28, 56, 35, 0.85f, 0, 0, 34},
    {"toddler", 29, 62, 42, 0.9f, 0.62f, 26, 40},
    {"child", 30, 70, 48, 0.92f, 0.8f, 29, 46},
    {"teenager", 28, 80, 56, 0.88f, 0.98f, 38, 54},
    {"adult", 34, 80, 57, 1, 1, 35, 60},
};

constexpr float kRigHeight = 100;
// Body pictures are 100 tall, so this centre puts their lower edge at the origin between the feet.
constexpr Vec2 kBodyCentre{0, 50};
// Serves both hands, because the left shoulder is mirrored.
constexpr Vec2 kHandFromShoulder{13, -17};
constexpr Vec2 kMouthFromEyes{0, -14}, kCheeksFromEyes{0, -12};
constexpr float kArmSize = 52;
constexpr float kFarthestGaze = 2.4f;
constexpr float kBlendPerSecond = 20;
constexpr float kBlinkSeconds = 0.12f;

Picture BodyPicture(std::string_view name) { return fmt::format("art/pet/body/{}", name); }
Picture FacePicture(std::string_view name) { return fmt::format("art/pet/face/{}", name); }

// The second flag picks which of the two body colour slots is read. When its id finds nothing, the
// slot's own EmptyId decides the fallback, so the two slots need not share one.
uint32_t BodyColourIn(CurrentCustomisation outfit, bool second) {
  const Slot slot{CosmeticType::VorbyColour, second};
  const Cosmetic* chosen = FindCosmetic(slot.In(outfit), slot.type);
  return (chosen ? *chosen : FindOrDefault(slot.EmptyId(), slot.type)).colours.at(0);
}

}  // namespace

void ZuraVorby::Assemble(LifeState state, float adultHeight) {
  state_ = state;
  body_ = &kBodies[static_cast<int>(state)];
  unit_ = adultHeight / kRigHeight;
  // The shadow hangs on the pet itself and not on the rig, so it stays on the ground during a hop.
  // That is why it has to be multiplied by unit_, while everything under the rig is placed in
  // hundredths.
  AddOval(this, {0, unit_}, Vec2{2.1f * body_->halfWidth, 9} * unit_, kBlack.WithAlpha(0.16f));
  rig_ = NewObject(this, "Rig");
  rig_->SetLocalScale(unit_);
  torso_ = NewObject(rig_, "Torso");
  if (state == LifeState::Egg) return AssembleEgg();

  // The spots are created between the body's own layers, from the back to the hat, so that an item
  // put on later still lands at its proper depth.
  backSpot_ = NewObject(torso_, "Back");
  ears_ = NewObject(torso_, "Ears");
  AddPart(torso_, body_->picture, kBodyCentre, kRigHeight);
  sprout_ = AddSprite(torso_, BodyPicture(fmt::format("{}-top", body_->picture)), {0, body_->crown - 1}, 80);
  clothesSpot_ = NewObject(torso_, "Clothes");
  AssembleFace();
  accessorySpot_ = NewObject(torso_, "Accessory");
  hatSpot_ = NewObject(torso_, "Hat");
  if (body_->limbScale > 0) AssembleLimbs();
  meal_ = AddSprite(torso_, {}, {}, 26);
  // Chooses between the open and the shut eyes now, so that both are not active before the first
  // Update.
  ShowFace();
}

Ref<Sprite> ZuraVorby::AddPart(Ref<Node> parent, std::string_view picture, Vec2 centre, float height) {
  const Ref<Sprite> sprite = AddSprite(parent, BodyPicture(picture), centre, height);
  // The untouched picture is kept because each recolouring starts from it. The sprout is not added
  // here and so keeps its own colours.
  parts_.push_back({sprite, sprite->picture});
  return sprite;
}

void ZuraVorby::AssembleEgg() {
  // A whole pet inside the egg, with an adult height of 80 rig units. Age 1 must not be an egg, or
  // this would nest without end.
  hatchling_ = DressedPet(torso_, {}, kRigHeight * 0.8f, {.age = 1})->object();
  hatchling_->SetName("Hatchling");
  hatchling_->SetActive(false);
  AddSprite(torso_, BodyPicture("egg"), kBodyCentre, kRigHeight);
  lid_ = AddSprite(torso_, BodyPicture("egg-lid"), kBodyCentre, kRigHeight);
  cracks_ = AddSprite(torso_, {}, kBodyCentre, kRigHeight);
}

void ZuraVorby::AssembleFace() {
  constexpr float kEyesHeight = 36;
  // The origin is at the eyes, so faceScale shrinks the face around them. A baby's mouth ends up
  // at 35 - 14 * 0.85 = 23.1.
  const Ref<Object> face = NewObject(torso_, "Face", {0, body_->eyes});
  face->SetLocalScale(body_->faceScale);
  cheeks_ = AddSprite(face, FacePicture("cheeks"), kCheeksFromEyes, 16);
  openEyes_ = AddSprite(face, FacePicture("eyes"), {}, kEyesHeight)->object();
  // Irises and pupils move together under this node, and being inside the open eyes they vanish
  // with them in a blink.
  gaze_ = NewObject(openEyes_, "Gaze");
  irises_ = AddSprite(gaze_, FacePicture("irises"), {}, kEyesHeight);
  AddSprite(gaze_, FacePicture("pupils"), {}, kEyesHeight);
  shutEyes_ = AddSprite(face, FacePicture("eyes-shut"), {}, kEyesHeight);
  brows_ = AddSprite(face, FacePicture("brows"), {}, kEyesHeight);
  mouth_ = AddSprite(face, FacePicture("smile"), kMouthFromEyes, 24);
}

void ZuraVorby::AssembleLimbs() {
  const float scale = body_->limbScale;
  for (const float side : {-1, 1}) {
    const Ref<Sprite> ear = AddPart(ears_, "ear", {side * body_->halfWidth * 0.7f, body_->crown - 10}, 24);
    const Ref<Sprite> foot = AddPart(rig_, "foot", {side * 14 * scale, 5.5f * scale}, 16);
    const Ref<Object> shoulder = NewObject(torso_, "Shoulder", {side * (body_->halfWidth - 3.5f), body_->shoulder});
    for (const Ref<Object>& limb : {ear->object(), foot->object(), shoulder}) {
      // The left side is mirrored by a negative x scale. For the arm this sits on the shoulder, so
      // the arm's own angle stays free for ShowPose and means the same on both sides.
      limb->SetLocalScale({side * scale, scale, 1});
    }
    (side < 0 ? leftArm_ : rightArm_) = AddPart(shoulder, "arm", {}, kArmSize);
  }
}

void ZuraVorby::Dress(const CurrentCustomisation& outfit) {
  if (state_ == LifeState::Egg) return;
  SetupEyeColour(MayWear(state_, CosmeticType::EyeColour) ? outfit.eyeColourId : "");
  if (state_ != LifeState::Adult) return;

  // Has to run before anything is put on, since it destroys all that is in worn_ and restores the
  // parts that items hide.
  ClearAll();
  const std::vector<Picture::Swap> colours = BodyColours(BodyColourIn(outfit, false), BodyColourIn(outfit, true));
  SetupVorbyColour(colours);
  const Cosmetic* hat = FindCosmetic(outfit.hatId, CosmeticType::Hat);
  // A hood takes the place of the hat, which is then not shown at all.
  if (hat && !IsHooded(outfit)) SetupHat(*hat);
  if (const Cosmetic* clothes = FindCosmetic(outfit.clothesId, CosmeticType::Clothes)) SetupClothes(*clothes);
  if (const Cosmetic* gloves = FindCosmetic(outfit.gloveId, CosmeticType::Gloves)) SetupGloves(*gloves, colours);
  if (const Cosmetic* extra = FindCosmetic(outfit.accessoriesId, CosmeticType::Accessories)) SetupAccessory(*extra);
}

// Whatever an item changes on the pet itself must be undone here, or it would outlast the item.
void ZuraVorby::ClearAll() {
  for (const Ref<Sprite>& item : std::exchange(worn_, {})) DestroyNow(item);
  cheeks_->picture = FacePicture("cheeks");
  ears_->SetActive(true);
  sprout_->SetActive(true);
}

void ZuraVorby::SetupEyeColour(std::string_view id) {
  irises_->colour = Hex(FindOrDefault(id, CosmeticType::EyeColour).colours.at(0));
}

void ZuraVorby::SetupVorbyColour(const std::vector<Picture::Swap>& colours) {
  // Starts from the original, as the colours to be swapped are no longer in a picture that was
  // recoloured before.
  for (const VorbyPart& part : parts_) part.sprite->picture = part.original.Recoloured(colours);
}

void ZuraVorby::SetupHat(const Cosmetic& hat) {
  PutOn(hatSpot_, hat);
  sprout_->SetActive(false);
}

Ref<Sprite> ZuraVorby::PutOn(Ref<Node> spot, const Cosmetic& item) {
  const Ref<Sprite> sprite = AddSprite(spot, item.sprite(), item.fit.centre, item.fit.height);
  sprite->SetName(item.id);
  sprite->SetLocalAngle(item.fit.angle);
  if (item.Is("no cheeks")) cheeks_->picture = {};
  // Being listed in worn_ is what lets the next ClearAll remove it.
  return worn_.emplace_back(sprite);
}

void ZuraVorby::SetupClothes(const Cosmetic& clothes) {
  PutOn(clothesSpot_, clothes);
  if (clothes.Is("hood")) {
    ears_->SetActive(false);
    sprout_->SetActive(false);
  }
  if (clothes.colours.empty()) return;
  for (const Ref<Sprite>& arm : {leftArm_, rightArm_}) {
    // Same size and centre as the arm, so it covers it and turns with it. Clothes without colours
    // leave the arms bare.
    worn_.emplace_back(AddSprite(arm, BodyPicture("sleeve"), {}, kArmSize))->colour = Hex(clothes.colours.front());
  }
}

void ZuraVorby::SetupGloves(const Cosmetic& gloves, const std::vector<Picture::Swap>& colours) {
  for (const Ref<Sprite>& arm : {leftArm_, rightArm_}) {
    const Ref<Sprite> glove = PutOn(arm, gloves);
    glove->picture = glove->picture.Recoloured(colours);
    // Replaces the position that PutOn gave, which was measured from the shoulder, by one measured
    // from the hand.
    glove->SetLocalPosition(kHandFromShoulder + gloves.fit.centre);
  }
}

void ZuraVorby::SetupAccessory(const Cosmetic& accessory) {
  // Changes the existing cheeks and adds no sprite. Dress comes here last, so these cheeks win
  // over a worn item that is marked "no cheeks".
  if (accessory.Is("cheeks")) {
    cheeks_->picture = accessory.sprite();
  } else {
    PutOn(accessory.Is("behind") ? backSpot_ : accessorySpot_, accessory);
  }
}

void ZuraVorby::Play(Act act) {
  act_ = act;
  // Restarts even an act that is already playing. The pose is not reset, so the new act blends in
  // from wherever the body is.
  time_ = 0;
  if (const AudioClip sound = ScriptOf(act).sound) PlayOneShot(sound);
}

void ZuraVorby::Consume(Picture food) {
  meal_->picture = std::move(food);
  Play(state_ == LifeState::Baby ? Act::BabyDrink : Act::Eat);
}

void ZuraVorby::Crack(int taps) { cracks_->picture = BodyPicture(taps > 1 ? "crack2" : "crack1"); }

Rect ZuraVorby::bodyArea() const {
  // Leaves out arms, hat and the current pose. With an adultHeight of 6, unit_ is 0.06 and an
  // adult's area is 4.08 wide and 4.8 high.
  return {Vec2{-body_->halfWidth, 0} * unit_, Vec2{body_->halfWidth, body_->crown} * unit_};
}

float ZuraVorby::eyeLevel() const { return body_->eyes * unit_; }

Rect ZuraVorby::portraitArea() const {
  const float side = body_->crown + 22;
  return Rect::Around(Vec2{0, body_->portraitCentre} * unit_, Vec2{side, side} * unit_);
}

void ZuraVorby::Update() {
  const float seconds = DeltaTime(Clock::Real);
  time_ += seconds;
  // A hatched egg stays open until the baby takes its place.
  if (act_ != resting && act_ != Act::Hatch && time_ >= ScriptOf(act_).seconds) Play(resting);
  // Between acts, on a screen left alone, it settles into the pose that its act starts from and stops blinking and
  // looking about, as the scenery rests, so that nobody's screen is drawn again for it.
  const bool still = act_ == resting && SceneryResting();
  // Closes a share of the gap on each frame: a third at 60 frames a second, and all of it once a
  // frame takes 0.05 seconds or longer.
  pose_ = pose_.Towards(ScriptOf(act_).pose(still ? 0 : time_), Clamp01(seconds * kBlendPerSecond));
  ShowPose();
  if (state_ == LifeState::Egg) return;
  // The countdown stands still while the pet rests, so one caught in a blink would keep its eyes
  // shut. A new wait opens them.
  if (still && untilBlink_ < kBlinkSeconds) untilBlink_ = Decor().Real(2, 5);
  LookAround(still ? 0 : seconds);
  ShowFace();
  ShowMeal();
}

void ZuraVorby::ShowPose() {
  rig_->SetLocalPosition({0, pose_.hop * unit_});
  torso_->SetLocalAngle(pose_.lean);
  // Stretching makes it narrower by half as much: a stretch of 10 gives a height of 1.1 and a
  // width of 0.95. The feet are outside the torso and keep their shape.
  torso_->SetLocalScale(Vec3{1, 1, 1} + Vec3{-0.5, 1, 0} * (pose_.stretch / kRigHeight));
  if (sprout_) sprout_->SetLocalAngle(pose_.sproutTilt);
  if (leftArm_) leftArm_->SetLocalAngle(pose_.leftArm);
  if (rightArm_) rightArm_->SetLocalAngle(pose_.rightArm);
  if (!lid_) return;
  constexpr float kHighestPeep = 18;
  // Once the lid has lifted by more than 1, the hatchling replaces the cracks. It rises with the
  // lid up to 18, while the lid goes on.
  const bool open = pose_.lid > 1;
  lid_->SetLocalPosition(kBodyCentre + Vec2{0, pose_.lid});
  lid_->SetLocalAngle(pose_.lid / 3);
  cracks_->SetActive(!open);
  hatchling_->SetActive(open);
  hatchling_->SetLocalPosition({0, std::min(pose_.lid, kHighestPeep)});
}

void ZuraVorby::ShowFace() {
  const ActScript& script = ScriptOf(act_);
  // Null means open eyes. An act with an eye picture of its own shows that throughout and does not
  // blink.
  const char* shut = untilBlink_ < kBlinkSeconds && !script.eyes ? "eyes-shut" : script.eyes;
  // The mouth chews while the body is squashed, which keeps it in time with the pose.
  const bool chewing = act_ == Act::Eat && pose_.stretch < 0;
  openEyes_->SetActive(!shut);
  shutEyes_->SetActive(shut);
  if (shut) shutEyes_->picture = FacePicture(shut);
  brows_->SetActive(script.tearful);
  mouth_->picture = FacePicture(chewing ? "chew" : script.mouth);
}

/// Food goes bite by bite; a bottle is held by its teat.
void ZuraVorby::ShowMeal() {
  constexpr float kBites = 4;
  const bool drinking = act_ == Act::BabyDrink;
  meal_->SetActive(drinking || act_ == Act::Eat);
  if (!meal_->activeSelf()) return;
  const Vec2 mouth = Vec2{0, body_->eyes} + kMouthFromEyes * body_->faceScale;
  // Steps down in quarters: after 30% of the act, 4 * 0.7 = 2.8 rounds up to 3, so three quarters
  // are left. The offset below shrinks along with it and keeps the food's top near the mouth.
  const float left = std::ceil(kBites * (1 - time_ / ScriptOf(act_).seconds)) / kBites;
  meal_->SetLocalPosition(mouth + (drinking ? Vec2{13, 1} : Vec2{0, -3 - 9 * left}));
  meal_->SetLocalAngle(drinking ? 55 : 0);
  meal_->SetLocalScale(drinking ? 1 : left);
}

void ZuraVorby::LookAround(float seconds) {
  untilBlink_ -= seconds;
  // The last 0.12 seconds of each wait are the blink itself, so a new wait also opens the eyes.
  if (untilBlink_ < 0) untilBlink_ = Decor().Real(2, 5);
  Vec2 gaze;
  if (watchesPointer && input::PointerPresent()) {
    // Half the distance to the pointer, capped: 2 units away moves the irises by 1, and from 4.8
    // units on they stay at 2.4. Without a pointer to watch, the gaze drifts back to the centre.
    gaze = MoveTowards(Vec2{}, (PointerAt(this) - openEyes_->position()).xy() * 0.5f, kFarthestGaze);
  }
  gaze_->SetLocalPosition(Lerp(gaze_->localPosition().xy(), gaze, Clamp01(seconds * kBlendPerSecond)));
}

Ref<ZuraVorby> DressedPet(Ref<Node> parent, Vec3 feet, float adultHeight, const ZuraStats& pet) {
  const auto vorby = NewObject(parent, "Vorby", feet)->Add<ZuraVorby>();
  // The stage comes from the age, and pet.state is not read.
  vorby->Assemble(ZuraStats::StateForAge(pet.age), adultHeight);
  vorby->Dress(pet.customisation);
  return vorby;
}

ZuraStats OtherPet(int age, std::string_view outfitJson) {
  const LifeState state = ZuraStats::StateForAge(age);
  // Stores the stage's number as the age, whatever age was sent. DressedPet turns it back into a
  // stage, so StateForAge must map each stage's number to that same stage.
  return {.state = state, .age = static_cast<int>(state), .customisation = CurrentCustomisation::FromJson(outfitJson)};
}

}  // namespace vorby::pet
