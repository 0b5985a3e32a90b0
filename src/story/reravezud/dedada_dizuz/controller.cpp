/*
 * Runs each swamp as two questions joined by Vorby's movement. Taps gather marked points in the
 * settings object, and Submit compares them with the expected corners. A right answer raises a
 * lilypad and sets a target, which update approaches frame by frame. Once he lands on the first
 * lilypad, update asks the second question; a right answer to that starts jumpToPlatform, which
 * takes him to the bank and on to the next swamp or the end of the level. The flags questionActive
 * and doneTranslationOrReflect keep these steps in order.
 */
#include "story/reravezud/dedada_dizuz/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/common/shape_picture.h"

namespace vorby::reravezud::dedada_dizuz {
namespace {

/// Units a second: Vorby's hops and walks, and the camera on its way to the next swamp.
constexpr float kVorbySpeed = 12, kCameraSpeed = 18;
constexpr float kHopHeight = 1.6f;
/// Vorby's feet stand a little below the middle of a lilypad, so that he looks to stand on it.
constexpr float kFootBelowMiddle = 0.35f;
constexpr Colour kPad = Hex(0x4CB944);
constexpr char kNoBreakSpace[] = "\u00A0";

}  // namespace

// Removes only the picture; the caller must also take the point out of selectedPoints, as OnTap
// and ClearGrid do.
void SpookySwampGridPoint::Unmark() {
  if (d_) Destroy(d_);
  d_ = {};
}

void SpookySwampGridPoint::OnTap() {
  if (!settings->playing()) return;
  if (d_) {
    Unmark();
    settings->Mark(gridPoint, false);
    PlayEffect("pop");
  } else {
    d_ = Instantiate(dot, object());
    d_->SetActive(true);
    d_->SetLocalPosition({});
    settings->Mark(gridPoint, true);
    PlayEffect("click");
  }
}

void SpookySwampSettings::Start() {
  GenericSettings::Start();
  camX = mapcam->position().x;
  // With all three equal, update leaves Vorby where he stands until HeadFor sets another target.
  track_ = from_ = targetPosition = vorby->position();
  doneTranslationOrReflect = false;
  DrawShape();
  // Comes after DrawShape, which chooses startingPoint.
  if (tutorialHand) kit::PointAtDot(tutorialHand, WorldOf(startingPoint), {gridStep, gridStep});
}

// Follows the grid as it moves between swamps: with a step of 2.3, point (-3, 1) lies 6.9 left of
// the grid's position and 2.3 above it.
Vec3 SpookySwampSettings::WorldOf(Point point) const {
  return grid->position() + Vec3(static_cast<float>(point.x) * gridStep, static_cast<float>(point.y) * gridStep, 0);
}

std::vector<Ref<SpookySwampGridPoint>> SpookySwampSettings::Points() const {
  std::vector<Ref<SpookySwampGridPoint>> points;
  for (const Ref<Object>& child : grid->children()) {
    // Children without the component, such as the axis numbers, are skipped.
    if (const auto point = child->Get<SpookySwampGridPoint>()) points.push_back(point);
  }
  return points;
}

void SpookySwampSettings::Ask(const std::string& text) {
  questionActive = true;
  // A point is never split between two lines: the space inside its brackets does not break.
  std::string shown;
  int depth = 0;
  for (const char c : text) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    shown += c == ' ' && depth > 0 ? std::string(kNoBreakSpace) : std::string(1, c);
  }
  question->text = shown;
  questionCard->SetActive(true);
}

void SpookySwampSettings::DrawShape() {
  randomShape = Random().Between(0, kShapeKinds - 1);
  startingPoint = standingOn = DrawFirstCorner(Random());
  // The kind and first corner are kept, because TranslateOrReflect builds the second answer from
  // them.
  answerPoints = Corners(randomShape, startingPoint);
  Ask(drawWords + PointsText(answerPoints));
}

void SpookySwampSettings::TranslateOrReflect() {
  doneTranslationOrReflect = true;
  move = DrawMove(Random(), standingOn);
  answerPoints = Moved(randomShape, standingOn, move);
  startingPoint = answerPoints.front();
  // Only a translation needs numbers, so PointText is added to translateWords alone.
  Ask(move.reflect ? reflectWords : translateWords + PointText(move.by));
}

void SpookySwampSettings::Mark(Point point, bool on) {
  if (on) {
    selectedPoints.push_back(point);
  } else {
    std::erase(selectedPoints, point);
  }
}

void SpookySwampSettings::ClearGrid() {
  selectedPoints.clear();
  for (const Ref<SpookySwampGridPoint>& point : Points()) point->Unmark();
}

void SpookySwampSettings::Submit() {
  // Between questions there is nothing to answer.
  if (!questionActive || !playing()) return;
  // Judged before ClearGrid, which empties selectedPoints. After a wrong answer the question stays
  // active with the same corners, so the pupil can try again.
  const bool right = IsRight(selectedPoints, answerPoints);
  ClearGrid();
  if (!right) {
    IncreaseScore(-kWrongCost);
    GiveFeedback(grid->position() + Vec3(0, 0, -3), false);
    vorby->Play(kit::Move::Sad);
    return;
  }
  IncreaseScore(kRightScore);
  tut->ChangeStage(1);
  RaiseLilypad(answerPoints);
  // RaiseLilypad takes this vector by reference and reads its first corner, so it must be emptied
  // only afterwards.
  answerPoints.clear();
  questionCard->SetActive(false);
  questionActive = false;
  if (doneTranslationOrReflect) {
    ++swampsAnswered;
    StartRoutine(jumpToPlatform(), "jumpToPlatform");
  }
}

void SpookySwampSettings::RaiseLilypad(const std::vector<Point>& corners) {
  std::vector<Vec2> shape;
  Vec2 middle;
  for (const Point corner : corners) {
    const Vec2 offset{static_cast<float>(corner.x - corners[0].x), static_cast<float>(corner.y - corners[0].y)};
    shape.push_back(offset);
    // Sums to the average of the corners, relative to the first. Offsets (0, 0), (1, 0), (1, -1)
    // and (0, -1) give (0.5, -0.5), which is 1.15 right and 1.15 down at a step of 2.3.
    middle = middle + offset / static_cast<float>(corners.size());
  }
  const Vec3 anchor = WorldOf(corners.front());
  lilypad = ShapePicture(NewObject({}, "Lilypads"), shape, {.size = gridStep, .fill = kPad, .outline = 0.1f}, anchor);
  lilypad->SetName("Lilypad");
  lilypad->SetOrder(-1);
  // Its outline shows over Vorby, so that the shape he stands on can still be read.
  lilypad->FindChild("Outline")->SetLayer(Layer::Effects);
  lilypads_.push_back(lilypad);
  StartRoutine(PopIn(lilypad));
  GiveFeedback(anchor + Vec3(middle * gridStep, -3), true);
  standingOn = corners.front();
  vorby->Play(kit::Move::Jump);
  PlayEffect("boing");
  HeadFor(anchor + Vec3(middle * gridStep - Vec2{0, kFootBelowMiddle}, 0), kHopHeight);
}

void SpookySwampSettings::HeadFor(Vec3 target, float hop) {
  // Starts from the straight track, not the drawn position, so a hop's height never carries into
  // the next move.
  from_ = track_;
  targetPosition = Vec3(target.xy(), vorby->position().z);
  hop_ = hop;
  vorby->FaceTowards(target.x);
}

void SpookySwampSettings::update() {
  const float step = kVorbySpeed * DeltaTime();
  if (track_ != targetPosition) {
    track_ = MoveTowards(track_, targetPosition, step);
    const float whole = Distance(from_, targetPosition);
    const float done = whole > 0 ? 1 - Distance(track_, targetPosition) / whole : 1;
    // The sine is 0 at both ends and 1 halfway, so a hop of 1.6 peaks at mid-journey, and a walk
    // with hop 0 stays level.
    vorby->SetPosition(track_ + Vec3(0, hop_ * std::sin(kPi * done), 0));
  } else if (!doneTranslationOrReflect && !questionActive && lilypad) {
    // Once Vorby has landed on the swamp's first lilypad.
    vorby->SetPosition(track_);
    TranslateOrReflect();
  }
  const Vec3 camera = mapcam->position();
  if (camera.x != camX)
    mapcam->SetPosition(MoveTowards(camera, {camX, camera.y, camera.z}, kCameraSpeed * DeltaTime()));
}

Routine SpookySwampSettings::jumpToPlatform() {
  // Submit has already counted this swamp, so the first gives 1 and reads index 0 of both position
  // lists.
  const int swamp = swampsAnswered;
  co_await Seconds(2);
  vorby->Play(kit::Move::Jump);
  PlayEffect("boing");
  HeadFor(endPos.at(swamp - 1), kHopHeight);
  co_await Seconds(1.5f);
  grid->SetActive(false);
  vorby->Play(kit::Move::Walk);
  HeadFor(startPos.at(swamp - 1), 0);
  if (swamp < kSwamps) {
    // update glides the camera towards camX: 32 units at 18 a second take about 1.8 seconds,
    // within the two seconds waited before the grid reappears.
    camX += swampWidth;
    co_await Seconds(1);
    co_await Seconds(1);
    vorby->Play(kit::Move::Idle);
    vorby->Face(kit::Facing::Right);
    grid->Move({swampWidth, 0});
    grid->SetActive(true);
    // Drops only the newest reference; lilypads_ still holds the old ones. DrawShape then sets
    // questionActive, so update waits for the new swamp's first answer.
    lilypad = {};
    doneTranslationOrReflect = false;
    DrawShape();
  } else {
    // The last bank is his ship's.
    camX += swampWidth / 2;
    co_await Seconds(1);
    vorby->Play(kit::Move::Cheer);
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
  }
}

}  // namespace vorby::reravezud::dedada_dizuz
