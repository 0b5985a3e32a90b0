// Diraru Dodo: the pupil lays platforms by their corner coordinates, then steers a rabbit over them to the flag.
#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "story/reravezud/diraru_dodo/grid.h"

namespace vorby {
class Animator;
class Body2D;
}  // namespace vorby

namespace vorby::reravezud::diraru_dodo {

class BlueSettings;

/// The rabbit: hops towards a held finger, jumps when it is tapped, and scores for new ground to the right.
class FluffParent : public Component {
 public:
  Ref<BlueSettings> sett;
  Ref<Body2D> body;
  Ref<Collider> collider;
  Ref<Sprite> sprite;
  Ref<Animator> anim;
  float timer = 0;  ///< seconds since the last hop or jump
  bool grounded = false;
  int xPos = 0;  ///< the best place reached, in quarter units
  int previousDir = 1;
  int moving = 0;  ///< 0 with no press; 1 or 2 from the frame a press begins
  bool tutorial = false;

  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  /// Back at the start, and still.
  void Restart();

 private:
  void Steer();
  void Hop();
  void Jump();
};

/// Fills a finished outline and makes it solid.
class ShapePrint : public Component {
 public:
  Colour colour;
  Picture picture;
  void Print(const Corners& outline);
};

class BlueSettings : public GenericSettings {
 public:
  Ref<FluffParent> monster;
  std::array<Ref<Object>, 2> maps;
  /// The ground tiles of the second map's rows, in half grid steps.
  std::vector<std::vector<float>> groundRows;
  Ref<Object> keypad;
  Ref<Label> entry;
  std::array<Ref<Object>, kMostCorners> cornerRows;
  std::array<Ref<Label>, kMostCorners> cornerLabels;
  Ref<GenericMenus> skipKey;
  std::vector<Ref<GenericMenus>> digitKeys;  ///< 0 to 9
  Ref<Object> preset;
  std::array<Ref<Label>, kMostCorners> presetLabels;
  Ref<GenericMenus> presetCreate;  ///< "Create shape" beside the listed corners
  Ref<Object> shape;               ///< template: a line, child "Print" with `ShapePrint`, child "Delete"
  Ref<Object> point;               ///< template of a corner marker
  Ref<GenericMenus> addShape, playButton, retry, cancel;
  std::array<Ref<Object>, 2> arrows;  ///< right, left
  Vec2 cameraBounds;                  ///< lowest and highest camera x
  Ref<Camera> cam;
  Ref<Object> numbers;
  std::vector<Ref<Label>> numberLabels;
  Ref<Object> referancePoint;
  Vec2 gridSize;
  Vec3 rabbitStart;
  Ref<Object> waiting;  ///< Vorby looking on while the platforms are built, and not while he runs
  Ref<GennericTutorial> tutorial;
  Ref<Object> firstCornerHand;  ///< the first steps' hand, on the first shape's first corner
  bool mode1 = false;           ///< the second map, where corners are typed
  bool canMove = false;
  int shapeid = 0;

  void StartGame() override;
  void update() override;

  void AddShape();
  void InputNumber(int digit);
  void Skip();
  void ResetPoint();
  void AddPoint();
  void RemovePoint(int index);
  void Cancel();
  void CreateShape();
  void DestroyShape(Ref<Object> created);
  void FinBuild();
  void ChangeMap();
  void NewBunny();
  void Retry();

  int column() const;
  const std::vector<Corners>& presetPoints() const { return presetPoints_; }
  const Corners& points() const { return points_; }
  const std::vector<Ref<Object>>& createdShapes() const { return allShapes_; }
  Vec3 WorldOf(Vec2 levelPoint) const;

 private:
  void FillPreset();
  void PointAtNextCorner();
  bool CheckInView();
  void Snap();
  void ShowEntry();
  void ShowCorners();
  void RedrawLine();
  void Append(Vec2 corner);
  void Pan();
  void TapStep();
  void SetCameraX(float x);
  void FadeNumbers(float alpha);
  Routine CamTrack();
  Routine ReturnToStart();

  std::vector<Corners> presetPoints_;
  CoordinateEntry typed_;
  Corners points_;
  std::vector<Ref<Object>> pointObjects_;
  Ref<Object> currentShape_;
  std::vector<Ref<Object>> allShapes_;
  RoutineHandle follow_;
  bool camReturn_ = false;
  bool setUp_ = false;
};

}  // namespace vorby::reravezud::diraru_dodo
