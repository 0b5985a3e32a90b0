// The ghosts, and the laser gun that is aimed at them.
#pragma once

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/panels.h"
#include "framework/widgets/steering.h"

namespace vorby::learn::phonics {

class FourRoundPhonicsGhost : public Component {
 public:
  /// Half of its width and height, before any scaling.
  static constexpr float kRadius = 2;

  Ref<Sprite> body;
  Ref<Label> label;
  Ref<Node> speaking;  ///< shown on a ghost that says its word
  /// What it stands for: a word, or the name of a sound.
  std::string word;
  /// Where it drifts; without one it stays put.
  std::optional<Rect> haunt;
  std::function<void(Ref<FourRoundPhonicsGhost>)> onTap;

  /// Above its letters, so that a crosshair there hides none of them.
  Vec2 face() const { return ToWorld({0, 1.5}).xy(); }
  bool Covers(Vec2 point) const { return Distance(position().xy(), point) < kRadius * localScale().x; }
  void Start() override { targetLocation_ = position().xy(); }
  void Update() override;
  void OnTap() override { onTap(this); }

 private:
  Vec2 targetLocation_;
};

/// It must charge before each shot, and its crosshair can be steered only while it is charged.
class LaserGun : public Component {
 public:
  Ref<Sprite> crosshair;
  Ref<Node> barrel, muzzle;
  Ref<kit::ProgressBar> meterBar;
  Ref<Steering> arrows;
  Ref<Node> ghosts;  ///< their parent
  Vec2 restPosition;
  Rect aimingArea;
  std::function<void(Ref<FourRoundPhonicsGhost>)> onShot;

  /// While off, the gun is empty.
  bool canShoot = false;
  float chargeRate = 0;  ///< charges a second

  /// Steers the crosshair to a ghost and keeps it there, until the pupil steers by hand.
  void Follow(Ref<FourRoundPhonicsGhost> ghost) { followed_ = ghost; }
  /// Shoots the ghost under the crosshair, if the gun is charged.
  void FireGun();
  void Update() override;

 private:
  bool charged() const { return canShoot && meter_ == 1; }
  void Charge();
  void ShootLaser(Colour ghostColor) const;
  Vec2 Steered(Vec2 aim);
  Ref<FourRoundPhonicsGhost> HighlightedGhost() const;

  float meter_ = 0;
  Ref<FourRoundPhonicsGhost> followed_;
};

}  // namespace vorby::learn::phonics
