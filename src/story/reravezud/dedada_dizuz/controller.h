// Dedada Dizuz: Vorby crosses eight swamps on lilypads. At each, the pupil marks the corners of a shape on the grid,
// and a lilypad of that shape rises there for Vorby to jump on; then the corners of the same shape translated or
// reflected in the y axis, for a second lilypad and the far bank.
#pragma once

#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/dedada_dizuz/swamp.h"

namespace vorby::reravezud::dedada_dizuz {

class SpookySwampSettings;

/// A point of the grid, which a tap marks, or unmarks.
class SpookySwampGridPoint : public Component {
 public:
  Point gridPoint;
  Ref<Object> dot;  ///< the mark's template
  Ref<SpookySwampSettings> settings;

  bool marked() const { return static_cast<bool>(d_); }
  void Unmark();
  void OnTap() override;

 private:
  Ref<Object> d_;  ///< the mark shown
};

class SpookySwampSettings : public GenericSettings {
 public:
  static constexpr int kSwamps = 8;
  static constexpr int kRightScore = 40, kWrongCost = 10;

  // Set by the scene.
  Ref<kit::Character> vorby;
  Ref<Object> grid;  ///< the grid points are its children; it moves to each swamp
  float gridStep = 2.3f;
  Ref<Label> question;
  Ref<Object> questionCard;  ///< shown while a question waits for its answer
  Ref<Camera> mapcam;
  float swampWidth = 32;  ///< the camera moves this far to the next swamp
  /// The far bank of each swamp, and where Vorby walks to after it, for swamps 1 to 8.
  std::vector<Vec3> endPos, startPos;
  Ref<GennericTutorial> tut;
  Ref<Object> tutorialHand;  ///< points at the first corner of the first question
  std::string drawWords, translateWords, reflectWords;

  // The question.
  std::vector<Point> selectedPoints;
  std::vector<Point> answerPoints;
  Point startingPoint;  ///< the first corner of the shape asked for, where its lilypad is anchored
  int randomShape = 0;
  ShapeMove move;       ///< the swamp's second question
  Point standingOn;     ///< the first corner of the shape Vorby stands on
  Ref<Object> lilypad;  ///< the newest
  Vec3 targetPosition;  ///< where Vorby is heading
  bool doneTranslationOrReflect = false;
  bool questionActive = false;
  int swampsAnswered = 0;
  float camX = 16;

  void Start() override;
  void update() override;

  void DrawShape();
  void TranslateOrReflect();
  /// The submit control: judges the marks against the corners.
  void Submit();
  void ClearGrid();
  /// A point was marked or unmarked.
  void Mark(Point point, bool on);

  /// Where a point of the grid is in the world.
  Vec3 WorldOf(Point point) const;
  const std::vector<Ref<Object>>& lilypads() const { return lilypads_; }

 private:
  void Ask(const std::string& text);
  /// A lilypad of the shape with those corners rises, and Vorby jumps onto it.
  void RaiseLilypad(const std::vector<Point>& corners);
  void HeadFor(Vec3 target, float hop);
  Routine jumpToPlatform();
  std::vector<Ref<SpookySwampGridPoint>> Points() const;

  std::vector<Ref<Object>> lilypads_;
  Vec3 from_;      ///< where Vorby's present hop or walk began
  float hop_ = 0;  ///< its height, in units
  Vec3 track_;     ///< where he is along the straight way, below the hop
};

}  // namespace vorby::reravezud::dedada_dizuz
