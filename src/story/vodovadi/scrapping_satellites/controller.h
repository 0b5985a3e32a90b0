// Scrapping Satellites: a pool table in space. A question asks for a decimal; satellites on the table carry its digits
// among filler digits. The pupil pulls back and lets go to shoot the robot ball, knocks satellites into the portals,
// lines up the collected digits on the bar around its fixed decimal point, sends the ones not needed to the disposal
// portal, and submits. Each shot uses fuel; refuelling starts a new question.
#pragma once

#include <vector>

#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/scrapping_satellites/decimals.h"

namespace vorby {
class Body2D;
class Label;
class Panel;
}  // namespace vorby
namespace vorby::kit {
class ProgressBar;
}  // namespace vorby::kit

namespace vorby::vodovadi::scrapping_satellites {

inline constexpr int kRightPoints = 150, kWrongPoints = -50;

class PoolSettings;

/// A satellite on the table, with its digit.
class Satellite : public Component {
 public:
  Ref<Label> label;
  int digit = 0;
};

/// The table's cloth: pressing on it starts the pull, letting go shoots.
class PoolTable : public Component {
 public:
  Ref<PoolSettings> game;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }
};

class PoolSettings : public GenericSettings {
 public:
  Ref<Node> robot;
  Ref<Body2D> ballRigid;
  Ref<Satellite> satellite;  ///< template
  Ref<Node> satellites;
  std::vector<Vec2> rack;  ///< where the satellites start
  std::vector<Vec2> pockets;
  float pocketReach = 1.25f;
  Rect table;  ///< where balls can roll, their middles kept inside
  Vec3 returnPos;
  /// Where a returned digit rolls back onto the table.
  Vec2 returnEntry;
  Ref<Label> question;
  std::string divisionText = "What is X ÷ Y?", tenthsText, hundredthsText;
  /// The bar: its slots from `barOrigin`, its point ball, and a template of the balls on it.
  Vec3 barOrigin;
  float slotSpacing = 2.2f;
  Ref<GenericAnswerBoxes> dotBall, barBall;
  Ref<Node> bar;
  Rect disposal;
  Ref<kit::ProgressBar> fuelLine;
  Ref<Node> refuel, blocker, aimMarker;
  Ref<Panel> indicator;
  /// Ready, and busy.
  Colour readyLight, busyLight;
  float speed = 18;      ///< the fastest shot, units a second
  float drawLength = 3;  ///< units of pull for a full shot
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void update() override;

  void MouseDrag(Vec2 point);
  void Drag(Vec2 point);
  void Fire();
  void Submit();
  void Refuel();

  const PoolQuestion& current() const { return question_; }

 private:
  void SetupQuestion();
  bool Ready() const;
  /// Whether the robot or any satellite is still moving, or rolling back in from the side.
  bool Rolling() const;
  void Pot(Ref<Satellite> potted, Vec2 pocket);
  Routine RobotPotted();
  Routine Next();
  Routine ReturnDigit(int digit, float wait);
  void Dropped(Ref<GenericAnswerBoxes> ball);
  void LayOutBar();
  Vec3 Slot(int index) const;

  PoolQuestion question_;
  std::vector<std::pair<int, int>> previousQuestions_;
  std::vector<Ref<GenericAnswerBoxes>> arrangeBalls_;
  float fuel_ = 1;
  Vec2 pullStart_, tension_;
  float fuelUse_ = 0;
  bool moving_ = false, animating_ = false, next_ = false;
};

}  // namespace vorby::vodovadi::scrapping_satellites
