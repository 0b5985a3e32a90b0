// The pet itself, dressed and alive:
//
//     pet::DressedPet(scene, {4, 2}, 6)->Play(pet::Act::Happy);           // the pupil's own
//     pet::DressedPet(lane, {}, 3, pet::OtherPet(age, outfitJson));       // another player's
#pragma once

#include "engine/render/sprite.h"
#include "pet/catalogue.h"
#include "pet/look/acts.h"

namespace vorby::pet {

/// A pet at one life stage. Its object's origin lies between its feet and is not scaled. It moves on real time.
class ZuraVorby : public Component {
 public:
  /// Where one life stage has its parts.
  struct Body;

  /// What it does between acts.
  Act resting = Act::Idle;
  bool watchesPointer = false;

  void Assemble(LifeState state, float adultHeight);
  /// Puts on as much of the outfit as its life stage may wear, in place of what it wore.
  void Dress(const CurrentCustomisation& outfit);

  void Play(Act act);
  Act act() const { return act_; }
  /// Eats it, or drinks it when it is a baby.
  void Consume(Picture food);
  /// For an egg: shows the cracks of that many taps.
  void Crack(int taps);

  /// In local units: its body, the height of its eyes, and the square that a portrait shows.
  Rect bodyArea() const;
  float eyeLevel() const;
  Rect portraitArea() const;

  void Update() override;

 private:
  /// A sprite that takes the body colours.
  struct VorbyPart {
    Ref<Sprite> sprite;
    Picture original;
  };

  Ref<Sprite> AddPart(Ref<Node> parent, std::string_view picture, Vec2 centre, float height);
  void AssembleEgg();
  void AssembleFace();
  void AssembleLimbs();

  Ref<Sprite> PutOn(Ref<Node> spot, const Cosmetic& item);
  void ClearAll();
  void SetupEyeColour(std::string_view id);
  void SetupVorbyColour(const std::vector<Picture::Swap>& colours);
  void SetupHat(const Cosmetic& hat);
  void SetupClothes(const Cosmetic& clothes);
  void SetupGloves(const Cosmetic& gloves, const std::vector<Picture::Swap>& colours);
  void SetupAccessory(const Cosmetic& accessory);

  void ShowPose();
  void ShowFace();
  void ShowMeal();
  void LookAround(float seconds);

  LifeState state_ = LifeState::Egg;
  const Body* body_ = nullptr;
  float unit_ = 1;  ///< a hundredth of an adult's height
  std::vector<VorbyPart> parts_;
  std::vector<Ref<Sprite>> worn_;

  Ref<Object> rig_, torso_, backSpot_, clothesSpot_, accessorySpot_, hatSpot_;
  Ref<Object> ears_, openEyes_, gaze_, hatchling_;
  Ref<Sprite> sprout_, shutEyes_, irises_, brows_, mouth_, cheeks_, leftArm_, rightArm_, meal_, lid_, cracks_;

  Act act_ = Act::Idle;
  Pose pose_;
  float time_ = 0;
  float untilBlink_ = 2;
};

/// It stands at a local position. An adult is `adultHeight` units tall with its flower; younger pets are smaller.
Ref<ZuraVorby> DressedPet(Ref<Node> parent, Vec3 feet, float adultHeight, const ZuraStats& pet = PetStats());

/// The record of a pet from what another player sent, which may be anything.
ZuraStats OtherPet(int age, std::string_view outfitJson);

}  // namespace vorby::pet
