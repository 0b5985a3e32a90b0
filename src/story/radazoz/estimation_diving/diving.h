// Estimation Diving, the second stage: Vorby dives from the surface to the sea floor past a column of rising bubbles,
// each labelled with a number. A sum is shown, and the pupil touches the sea to swim: to the side to swim across,
// above Vorby to slow the dive and below to speed it up, into the bubble that carries the answer to the nearest ten.
// A right bubble refills his oxygen and brings a new sum; sea creatures cost oxygen. On the floor three number boxes
// are dragged into three slots to turn a sum round and prove it; when the oxygen runs out first, Vorby is pulled up.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/radazoz/estimation_diving/estimates.h"

namespace vorby::radazoz::estimation_diving {

class DivingSettings;

/// An answer bubble, or a sea creature that swims from side to side.
class DivingItems : public Component {
 public:
  Ref<DivingSettings> settings;
  bool enemy = false;
  float speed = 1;  ///< a creature's, units a second; the sign is its way
  Ref<Label> number;
  Ref<Object> looks;
  bool touching = false;  ///< Vorby, now

  void Update() override;
};

class DivingSettings : public GenericSettings {
 public:
  // Set by the scene.
  Ref<Object> background;  ///< the sea, which rises past Vorby as he dives
  Ref<Object> player;
  Ref<kit::Character> vorby;
  Ref<Object> bubble, bubbleHolder;
  Ref<Label> question;
  Ref<Object> questionCard;
  Ref<kit::ProgressBar> oxygenBar, reductionBar;
  Ref<Object> treasureLid;
  /// The inverse question: its sum, the inverse sign, three boxes and three slots.
  Ref<Object> iquestionBox;
  Ref<Label> proveText, inverseSign;
  std::array<Ref<GenericAnswerBoxes>, 3> boxes;
  std::array<Ref<Label>, 3> boxLabels;
  std::array<Ref<Object>, 3> slots;
  Ref<GennericTutorial> tutorial;
  std::string provePrefix = "Invert to prove";  ///< followed by the sum

  // Tuning.
  int bubbles = 80;
  float floorY = 150;                   ///< how far the sea rises before Vorby reaches the floor
  float tankSeconds = 40;               ///< that a full tank lasts
  float holderRise = 1.1f;              ///< units a second that the bubbles rise by themselves
  float reach = 1.5f;                   ///< within which a bubble or a creature touches Vorby
  float leftOfSea = 7, rightOfSea = 6;  ///< how far Vorby may swim from the middle
  Vec3 floorPlace{27.4f, 3.6f, 0};

  float fallSpeed = 1, moveSpeed = 0;
  bool control = false, surfacing = false;
  float oxygen = 1, reduction = 0;
  int answer = 0;
  bool iaddition = true;
  /// The numbers of the boxes in the slots; empty where no box lies.
  std::array<std::optional<int>, 3> ianswer;

  void Start() override;
  void StartGame() override;
  void update() override;
  /// The pupil touches the sea at that point; or lets go, with none.
  void Touch(std::optional<Vec2> point);
  /// Whether the pupil has touched the sea yet; until then a bubble that rises into the sinking diver answers nothing.
  bool steered() const { return steered_; }
  /// Vorby touched a bubble with that number.
  void ReciveAnswer(int attempt);
  /// A creature touched Vorby.
  void Hit();
  /// The Check button of the inverse question.
  void IAnswer();

 private:
  void SetupBubbles();
  bool SomethingRisesIntoTheHint() const;
  void GenerateQuestion();
  void GenerateInvertQuestion();
  void Steer(float seconds);
  void Breathe(float seconds);
  void Placed(Ref<GenericAnswerBoxes> box);
  void WatchTheSlots();
  Routine Fall();
  Routine Surface();
  Routine ChangeAnswers();
  Routine Finish(float after);

  DivingSum sum_;
  BubbleDeal deal_;
  std::optional<Vec2> touch_;
  std::array<int, 3> inSlot_{-1, -1, -1};  ///< the box in each slot
  bool proved_ = false, once_ = false, steered_ = false;
  /// Something has risen into the hints along the foot of the sea, which now give way for the rest of the dive.
  bool gaveWay_ = false;
};

/// The sea, where the pupil touches to swim.
class DivingWater : public Component {
 public:
  Ref<DivingSettings> settings;
  void OnPress() override;
  void OnDrag() override { OnPress(); }
  void OnRelease() override { settings->Touch(std::nullopt); }
  void OnPressCancelled() override { settings->Touch(std::nullopt); }
};

/// The clam on the sea bed of the wreck. A tap opens it with a rush of bubbles; the next shows the pearl inside,
/// which the child can drag up out of it. Let go, or lifted well clear, the pearl sinks back to the sand and fades.
class ClamBehaviour : public Component {
 public:
  Ref<Object> pearl, altClam;
  Ref<Sprite> shell;   ///< the closed clam
  int clickCount = 0;  ///< taps and pearl stages so far

  /// How high above the clam a pearl is lifted before it slips away, and where it comes to rest.
  static constexpr float kLiftLimit = 3.5f, kRestY = -0.2f;

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void Update() override;

 private:
  void PearlFall();
  float gape_ = 0;  ///< how far the opening has gone, from 0 to 1
  bool falling_ = false;
};

}  // namespace vorby::radazoz::estimation_diving
