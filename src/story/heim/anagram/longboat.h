// The boat and the shields along its side.
#pragma once

#include "engine/audio/audio.h"
#include "engine/text/label.h"

namespace vorby::heim::anagram {

class AnagramSpellingSettings;

inline constexpr float kShieldSize = 2.8f;

/// A shield with one character. It is swapped by a tap on it and then on another, or by a drag onto another.
class AnagramShield : public Component {
 public:
  Ref<AnagramSpellingSettings> game;
  Ref<Label> label;
  Ref<Panel> face;
  Ref<Node> halo;
  Vec3 slot;  ///< the local place to which it slides

  /// Vowels, consonants and punctuation each have their colour.
  void SetCharacter(const std::string& character);
  void SetSelected(bool selected) { halo->SetActive(selected); }

  void Update() override;
  void OnPress() override { dragging_ = false; }
  void OnDrag() override;
  void OnRelease() override;
  void OnTap() override;

 private:
  bool dragging_ = false;
};

class Longboat : public Component {
 public:
  struct Hull {
    int mostCharacters;
    float rowLength;
    Ref<Object> picture;
  };
  /// From the shortest to the longest.
  std::vector<Hull> hulls;
  /// The shields' parent; its origin is the middle of their row.
  Ref<Object> shieldRow;
  Ref<AudioSource> sailSound;

  /// Shows the hull for a word of that length, and returns the room that each shield has.
  float FitTo(int characters);
  /// Gathers speed until it is out of sight on the right.
  Routine SailShip();
  Routine SinkShip();
  /// Glides in from the left, and stops where it first lay.
  Routine NewShip();

  void OnCreate() override { dock_ = localPosition(); }

 private:
  Vec3 dock_;
};

}  // namespace vorby::heim::anagram
