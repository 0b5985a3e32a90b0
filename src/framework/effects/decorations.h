// Small touches that give a menu or a game some life. Each runs by itself, and does nothing when its list is empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

/// Puts a copy of one of its templates on its object.
class RandomPlanetSpawner : public Component {
 public:
  std::vector<Ref<Object>> planets;

  void Start() override;
};

/// Gives its object's sprite one of these colours.
class ChangeTheColour : public Component {
 public:
  std::vector<Colour> colours;

  void Start() override;
};

/// Every few seconds, a gleam crosses one of its coins.
class CoinRandomSparkle : public Component {
 public:
  std::vector<Ref<Object>> coins;

  void Start() override;

 private:
  Routine Sparkle();
};

/// Adds a line to the caption that the main camera carries.
class ZavadGameIntro : public Component {
 public:
  std::string message;

  void Start() override;
};

/// Plays one of its sound effects in each frame in which some of its object's particles have died. It hides that
/// object when the pupil has switched animations off.
class MissileAudio : public Component {
 public:
  std::vector<std::string> sounds;
  /// It is silent once this holds.
  std::function<bool()> gameEnded;

  void Start() override;
  void Update() override;

 private:
  int numOfParticles_ = 0;
};

}  // namespace vorby
