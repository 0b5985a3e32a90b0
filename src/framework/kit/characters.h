// The cast, drawn in parts and ready to move:
//
//     auto vorby = kit::Vorby(scene, {4, 2}, 5);
//     vorby->Play(kit::Move::Cheer);
//
// For a still picture of one of them use "art/characters/vorby" (yunna, vezizodav, vezling, ship, ship-with-vorby).
#pragma once

#include "engine/render/sprite.h"

namespace vorby::kit {

/// `Idle`, `Walk` and `Fall` go on until the next move; the others return to `Idle`. None moves the object itself.
enum class Move { Idle, Walk, Jump, Fall, Cheer, Sad, Wave };
enum class Facing { Left, Right };

struct CharacterOptions {
  Facing facing = Facing::Right;
  /// `Clock::Real` keeps it moving in a menu, where game time stands still.
  Clock clock = Clock::Game;
  bool shadow = true;
};

/// A character that breathes, blinks and acts. Its object's origin lies between its feet and is not scaled, so
/// colliders can be added to it in ordinary units.
class Character : public Component {
 public:
  /// Where one member of the cast has its joints.
  struct Build;
  /// How the parts lie at one moment: hundredths of the character's height, and degrees.
  struct Pose {
    float hop = 0, lean = 0, stretch = 0;
    float topTilt = 0;                ///< of the leaf, aerial or helmet
    float frontArm = 0, backArm = 0;  ///< raised from hanging
    float look = 0;                   ///< how far the face is turned ahead
    Vec2 frontFoot, backFoot;
  };

  Clock clock = Clock::Game;
  float speed = 1;

  /// Asking for the move that it is already making changes nothing, so this can be called every frame.
  void Play(kit::Move move);
  /// Repeats even a one-off move until the next `Play`.
  void Loop(kit::Move move);
  kit::Move move() const { return move_; }

  void Face(Facing facing);
  /// Turns to look at a world x; it stays as it is when that is its own.
  void FaceTowards(float x);
  Facing facing() const { return facing_; }

  /// Puts a picture in its leading hand.
  Ref<Sprite> Hold(Picture picture, float height);
  /// Exchanges colours in all its parts: another team's Vezling.
  void Recolour(const std::vector<Picture::Swap>& swaps);

  void Assemble(const Build& build, float height, const CharacterOptions& options);
  void Update() override;

 private:
  void ShowPose();
  void ShowFace();
  void Blink(float seconds);

  const Build* build_ = nullptr;
  float unit_ = 1;  ///< a hundredth of its height
  Ref<Object> rig_, torso_, face_;
  Ref<Sprite> top_, frontArm_, backArm_, frontFoot_, backFoot_, eyes_, mouth_;
  Ref<Panel> shadow_;
  std::vector<Picture::Swap> swaps_;

  kit::Move move_ = kit::Move::Idle;
  Facing facing_ = Facing::Right;
  bool looping_ = false;
  Pose pose_;
  float time_ = 0;
  float untilBlink_ = 0;
};

/// Each stands with its feet at a local position and is `height` units tall, leaf or aerial included.
Ref<Character> Vorby(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options = {});
Ref<Character> Yunna(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options = {});
Ref<Character> Vezizodav(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options = {});
Ref<Character> Vezling(Ref<Node> parent, Vec3 feet, float height, const CharacterOptions& options = {});

}  // namespace vorby::kit
