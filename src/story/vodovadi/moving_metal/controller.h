// Moving Metal: stacks of metal pieces arrive on a platform, a pusher shoves them off it, and the pupil lifts each one
// with the magnet crane into the bin of the unit fraction that it equals.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::moving_metal {

/// Only objects with these names are pieces of metal: the denominators of the unit fractions.
bool IsPiece(const Node& node);

/// How far the pusher travels from its home, beyond the widest screen, to where it shoves the pieces.
inline constexpr float kPusherSweep = 24;

class LevelOneSettings_Vodovadi : public GenericSettings {
 public:
  /// 2 and 3 choose a bin after a pick-up, 3 pays more, 4 says the fractions.
  int stage = 1;
  Ref<Node> pusher;
  /// Its children are the pieces that have not been picked up.
  Ref<Node> spawner;
  /// One template for each kind of piece, named for its unit fraction's denominator, with its label first.
  std::vector<Ref<Object>> metalTypes;
  Ref<GennericTutorial> tutorial;
  /// In stage 4, what reads a piece's name aloud: `introClip`, then the name.
  Ref<GenericSpeechHandler> voice;
  std::string introClip;
  /// The names of the fractions, five to a unit fraction from one half: "One Half", "Two over Four" ...
  std::vector<std::string> metalNames;

  void Begin() override;
  void update() override;
  /// Starts a sweep of the pusher unless one is under way.
  void MetalOnTrack();
  /// Scores one piece that has reached a bin.
  using GenericSettings::Answer;
  void Answer(bool correct, Vec3 where);
  /// Puts a piece that was never lifted back on the track, still and level, at that place of a stack from the bottom.
  void PutBack(Ref<Object> piece, int place);
  /// In stage 4, says the name of the fraction at that place of `metalNames`; nothing in another stage.
  void SayMetal(int index);

  void ListMessages(Messages& messages) const override;

 private:
  void SpawnMetal();
  Routine CleanUp(float seconds);

  bool running_ = false;
};

/// A piece's fraction, which says itself aloud when the piece is tapped.
class MetalName : public Component {
 public:
  Ref<LevelOneSettings_Vodovadi> player;
  int index = 0;  ///< in `metalNames`

  void OnTap() override { player->SayMetal(index); }
};

/// Keeps a piece's label level, however the piece lies, so that it can always be read.
class KeepLevel : public Component {
 public:
  void LateUpdate() override { SetRotation({}); }
};

/// A bin: it takes in each piece that the magnet lets fall into it, and scores it. A piece that was never lifted and
/// spills in over the end of the track is nobody's answer: it goes back on the track.
class MetalBin : public Component {
 public:
  std::string target;  ///< "2" to "5"
  Ref<LevelOneSettings_Vodovadi> player;

  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Where the stacks arrive: while a piece stays there, the pusher sweeps again.
class CallVorby : public Component {
 public:
  Ref<LevelOneSettings_Vodovadi> player;

  void OnTriggerStay(Ref<Collider> other) override;
};

}  // namespace vorby::vodovadi::moving_metal
