// Rovove Daverir: numbered baby dinosaurs wander in a nursery pen, and the teacher's request at the top asks for a
// digit with a value in a place. The pupil holds a finger on the pen to walk Vorby about; the grab button sends out
// his tongue, which catches a baby in front of him, and then turns into the drop button, which launches the baby the
// way he faces. A baby that rolls into the tree stump is judged: the right one scores and brings a new request, a
// wrong one costs points and wanders off again. With the place-value sheet the request is a question and the babies
// carry its answers. The clock ends the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/touch_surface.h"
#include "story/vevuzi/rovove_daverir/place_values.h"

namespace vorby::vevuzi::rovove_daverir {

class NurserySettings;

/// A baby dinosaur. It wanders from waypoint to waypoint, slowing as it nears each, until Vorby's tongue catches it;
/// launched, it rolls, and for a second the stump can take it; then it wanders again.
class BabyDino : public Component {
 public:
  Ref<NurserySettings> settings;
  /// The number or answer on its tag, and its picture, which faces the way it goes and spins as it rolls.
  Ref<Label> label;
  Ref<Sprite> body;
  /// Its walking gain, a second: its speed is its distance to the waypoint times this, up to `mostSpeed`.
  float speed = 0.8f, mostSpeed = 2.2f;
  /// How far apart, across and up, the babies keep, so that no tag lies over another baby or its tag.
  Vec2 personalSpace{3, 3};
  int number = 0;
  std::string answer;
  /// Held or just launched: it does not steer itself, and only a launched one can roll into the stump.
  bool spatOut = false, held = false;

  void Start() override;
  void Update() override;
  void SetWayPoint();
  /// Sent off from where it is, rolling at `velocity` units a second.
  void Launch(Vec2 velocity);

 private:
  Routine BackToRNG();

  Vec2 targetLocation_, velocity_;
};

/// The teacher's request as the child reads it, in the player's language: "Catch the dinosaur that has a digit with
/// a value of 3 tens.", with the place word of one after a digit of 1.
std::string RequestText(const Request& request);

class NurserySettings : public GenericSettings {
 public:
  Ref<Object> dinos, babyDino;
  /// The request at the top.
  Ref<Label> request;
  /// The stump's opening, where a rolling baby is judged.
  Vec2 stump;
  float stumpRadius = 1.4f;
  /// The pen, in which the babies wander and Vorby walks, and where the babies come in at its edges.
  Rect pen, wander;
  /// The babies ask the place-value sheet's questions.
  bool storedText = false;
  Ref<GennericTutorial> tutorial;

  void Begin() override;
  /// A baby rolls into the stump.
  void Captured(Ref<BabyDino> dino);
  bool carries(const BabyDino& dino) const;

 private:
  Ref<BabyDino> NewDino();
  void SpawnDino();
  void SpawnEasyDino(const std::string& answer);
  Routine SQ();
  void SpawnEasyQuestion();
  std::vector<Ref<BabyDino>> Babies() const;

  Request request_;
  std::string correctAnswerString_;
  bool extra1_ = false, extra2_ = false;
};

/// Vorby walks towards a finger held on the pen, faces it, and leaves footprints that fade.
class TapToWalk : public Component {
 public:
  Ref<story::TouchSurface> surface;
  Ref<kit::Character> vorby;
  /// The arrow at his feet that shows the way he faces, which is the way his tongue goes and a baby flies.
  Ref<Node> aim;
  Ref<NurserySettings> settings;
  Ref<Object> footprint;
  /// The walking gain, a second, and the fastest walk, in units a second.
  float speed = 3, mostSpeed = 7;

  Vec2 facing() const { return facing_; }
  void Update() override;

 private:
  Vec2 facing_{0, 1};
  float sinceFootprint_ = 0;
  bool leftFoot_ = false;
};

/// Vorby's tongue and the grab button: a tap sends the tongue out the way he faces to catch a baby, whom he then
/// carries above his head while its value shows below; the next tap launches it.
class Tongue : public Component {
 public:
  Ref<NurserySettings> settings;
  Ref<TapToWalk> walker;
  Ref<Line> tongue;
  Ref<GenericMenus> fireButton;
  /// The held baby's value, at the bottom, and its words before the number; the button's two words.
  Ref<Label> dinoText;
  std::string valueWords, grabWord, dropWord;
  /// How far the tongue reaches, how near a baby must be to its tip, and how fast a launched baby starts.
  float reach = 4.5f, catchRadius = 1.3f, launchSpeed = 11;

  bool eaten() const { return babyGO_.get() != nullptr; }
  void GrabOrDrop();

 private:
  Routine TongueOut();
  Vec3 Mouth() const;

  Ref<BabyDino> babyGO_;
  bool busy_ = false;
};

/// A footprint: it stays two seconds, then fades over half a second.
class FadeOutFP : public Component {
 public:
  void Start() override;

 private:
  Routine Fade();
};

}  // namespace vorby::vevuzi::rovove_daverir
