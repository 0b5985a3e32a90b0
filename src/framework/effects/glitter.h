// Things that twinkle, flicker and flutter down.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace vorby {

/// Keeps pieces falling from a band around its object, on real time. For a single burst see kit/bursts.h.
class Confetti : public Component {
 public:
  float camerWidth = 16;    ///< half the band's width
  float cameraHeight = 20;  ///< how far a piece falls
  /// The shortest and longest fall, in seconds. The shortest is also the time taken to release all the pieces.
  Vec2 time{3, 5};
  int noConfetti = 10;
  std::vector<Ref<Object>> confetti;  ///< templates

  void CreateConfetti();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine fetti();
  Routine Drop(Ref<Object> piece);

  std::vector<Ref<Object>> falling_;
};

/// Makes its object's sprite a star that turns, swells and fades.
class Sparkle : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  float firstAngle_ = 0;
  float halfCycleSeconds_ = 1;
  Vec2 scaleRange_;
  float time_ = 0;
};

/// Flickers its object's sprite with the waveform of a clip when Return is pressed. It does not play the clip.
class AudioPulse : public Component {
 public:
  AudioClip pulse;
  float amplifier = 1;

  void Update() override;

 private:
  Routine Pulse();
};

}  // namespace vorby
