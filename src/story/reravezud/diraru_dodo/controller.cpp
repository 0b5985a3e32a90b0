/*
 * Runs the game over two maps: on each the pupil builds platforms from corners, then releases a
 * rabbit that has to cross them. AddShape opens a shape, AddPoint collects its corners from taps
 * or typed digits, and CreateShape makes it solid; FinBuild then starts CamTrack, which brings in
 * the rabbit and follows it. What the rabbit hits decides what comes next, and ChangeMap either
 * opens the second map or ends the run there. Corners are held relative to the view's column, so
 * the view must not move while a shape is open; canMove keeps panning and building apart.
 */
#include "story/reravezud/diraru_dodo/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "framework/kit/palette.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"

namespace vorby::reravezud::diraru_dodo {
namespace {

/// The first platform lies this near the start, or the view does not move to it.
constexpr int kMostColumnsToFirst = 8;
// Numbers of the tutorial's steps, as handed to ChangeStage.
enum Stage {
  kTapping = 1,
  kPlaced = 2,
  kCreated = 3,
  kNextShape = 4,
  kReleased = 5,
  kJumped = 6,
  kSecondMap = 7,
  kTyping = 8
};

// The margin is the distance either side of the view's centre within which a held pointer does not
// pan. Speeds are in world units a second.
constexpr float kPanMargin = 3, kPanSpeed = 10, kRunBackSpeed = 30, kSwingSpeed = 60;
constexpr float kFollowSlack = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kMarkerDepth = -0.5f;
constexpr float kDeleteAbove = 0.6f;
constexpr Colour kGreyKey = Hex(0xC9C4D6);
// The rabbit.
constexpr float kFarTurn = 5, kNearTurn = 1.5f;
constexpr float kHopForce = 4000, kTopSpeed = 10, kRunSpeed = 10.5f;
constexpr Vec3 kJumpImpulse{3.5f, 7.5f};
constexpr float kUnstickForce = 100;
constexpr int kLeastGain = 5;
constexpr float kFidgetSeconds = 5;

// Rounds down rather than towards zero, so quarters left of the origin are as wide as the others:
// 2.6 gives 10 and -0.1 gives -1.
int Quarter(float x) { return static_cast<int>(std::floor(4 * x)); }

/// Ground below, not a wall beside or a ceiling above.
bool StandsOn(const Collision& collision) {
  // The 0.1 lets slopes a little steeper than 45 degrees count as ground: a normal of (0.7, 0.65)
  // passes, as 0.75 > 0.7.
  return collision.normal.y > 0 && std::abs(collision.normal.y) + 0.1f > std::abs(collision.normal.x);
}

}  // namespace

// The rabbit.

void FluffParent::Restart() {
  // xPos is left alone, so ground covered before a fall does not score a second time.
  SetPosition(sett->rabbitStart);
  body->velocity = {};
}

void FluffParent::Update() {
  if (!sett || !sett->playing()) return;
  const int q = Quarter(position().x);
  // Gains are paid in lumps: from xPos 0, quarter 5 pays nothing yet and quarter 6 pays 6 points.
  // Going back costs nothing, as xPos only rises here.
  if (xPos < q - kLeastGain) {
    sett->IncreaseScore(q - xPos);
    xPos = q;
  }
  timer += DeltaTime();
  // Hop and Jump set the timer back to zero, so the idle animations come only after five seconds
  // without either.
  if (timer > kFidgetSeconds) {
    timer = 0;
    anim->Play(Decor().Chance() ? "Idle1" : "Idle2");
  }
  Steer();
  // Platforms let a jumping rabbit up through them, and hold it once it comes down.
  const bool rising = !grounded && body->velocity.y > 0;
  for (const Ref<Object>& shape : sett->createdShapes()) {
    IgnoreCollisions(collider, shape->Child("Print")->Get<PolygonCollider2D>(), rising);
  }
}

// The first frame of a press decides what it means: close to the rabbit it is a jump, further off
// it is a run to that side. From then on `moving` stays above zero until release, so a finger that
// is held after a jump makes the rabbit run on once it lands.
void FluffParent::Steer() {
  if (!input::PointerHeld()) {
    moving = 0;
    return;
  }
  const float x = position().x, w = PointerAt(this).x;
  if (moving > 0) {
    // While the press lasts, the rabbit turns only when the pointer is more than 5 units past it.
    // In between it keeps its heading, so it does not flicker round when it runs under the finger.
    if (w > x + kFarTurn && previousDir != 1) previousDir = 1;
    if (w < x - kFarTurn && previousDir != -1) previousDir = -1;
  } else if (w > x + kNearTurn) {
    previousDir = 1;
    moving = 1;
  } else if (w < x - kNearTurn) {
    previousDir = -1;
    moving = 2;
  } else {
    moving = 1;
    Jump();
    // The step is reported for the first tap only, even if Jump refuses it because the rabbit is
    // in the air.
    if (!std::exchange(tutorial, true)) sett->tutorial->ChangeStage(kJumped);
    return;
  }
  sprite->flipX = previousDir < 0;
  Hop();
}

void FluffParent::Hop() {
  if (!grounded) return;
  timer = 0;
  // Force builds the speed up to 10, and from there the velocity is set outright. A rabbit told to
  // turn at full speed therefore reverses at once instead of braking first.
  if (std::abs(body->velocity.x) < kTopSpeed) {
    body->AddForce({kHopForce * DeltaTime() * previousDir, 0, 0});
  } else {
    body->velocity.x = previousDir * kRunSpeed;
  }
}

void FluffParent::Jump() {
  if (!grounded) return;
  timer = 0;
  body->AddImpulse({kJumpImpulse.x * previousDir, kJumpImpulse.y, 0});
  anim->Play("Rabbit");
  // Cleared here and not left to the physics, so that the next Update already sees a rising rabbit
  // and lets it pass up through the platforms.
  grounded = false;
}

void FluffParent::OnCollisionEnter(const Collision& collision) {
  const std::string& other = collision.other->name();
  // Scene objects are told apart by name: "Side" finishes the map, while "Bottom" is a fall, which
  // sends the rabbit to the start and the camera swinging after it.
  if (other == "Side") return sett->ChangeMap();
  if (other == "Bottom") {
    Restart();
    sett->NewBunny();
    return;
  }
  if (StandsOn(collision)) {
    grounded = true;
    // A landing stops dead, but a jump that brushes a corner on its way up goes on.
    body->velocity.y = std::max(body->velocity.y, 0.f);
  }
}

void FluffParent::OnCollisionStay(const Collision& collision) {
  // A rabbit that touches something without standing on it could hang there, so it is nudged to
  // the right until it comes free.
  if (!grounded) body->AddForce({kUnstickForce * DeltaTime(), 0, 0});
  // The velocity test keeps a jump from being grounded again while the rabbit is still leaving the
  // platform.
  if (StandsOn(collision) && body->velocity.y <= 0) grounded = true;
}

// Shapes.

void ShapePrint::Print(const Corners& outline) {
  const Ref<Mesh> mesh = Add<Mesh>();
  mesh->picture = picture;
  mesh->Fill(outline, colour);
  AddPolygon2D(this, outline)->pickable = false;
  Add<Body2D>()->kinematic = true;
}

// The controller.

Vec3 BlueSettings::WorldOf(Vec2 levelPoint) const {
  // Level points count grid steps from the reference point, whatever the view shows. Points
  // relative to the view need column() added to x first.
  return referancePoint->position() + Vec3{gridSize.x * levelPoint.x, gridSize.y * levelPoint.y, 0};
}

int BlueSettings::column() const { return ViewColumn(cam->position().x, gridSize.x); }

void BlueSettings::StartGame() {
  // Set-up runs on the first call only; a later call goes straight to the base class and keeps the
  // platforms already drawn.
  if (!std::exchange(setUp_, true)) {
    // Scoring counts from where the rabbit stands now, so its starting place earns nothing.
    monster->xPos = Quarter(monster->position().x);
    const auto shapes = PresetShapes(Random());
    presetPoints_.assign(shapes.begin(), shapes.end());
    canMove = true;
    preset->SetActive(false);
    keypad->SetActive(false);
    playButton->SetActive(false);
    addShape->SetActive(false);
    // The view opens on the first platform's gap, so "Add shape" is there to tap from the first moment.
    int first = 0;
    while (!PlatformInView(presetPoints_[0], first).inView && first < kMostColumnsToFirst) ++first;
    // Each form of the first platform spans x 8 to 11, so the search stops at column 1, where 11
    // is just within 1 + 10. The camera starts one grid step past its lowest x, or at its highest
    // if that is nearer.
    SetCameraX(std::min(cameraBounds.x + gridSize.x * static_cast<float>(first), cameraBounds.y));
    FillPreset();
    Snap();
    GenericSettings::StartGame();
    // The first shape is begun at once: its corners are listed and the hint says where to tap them.
    AddShape();
    return;
  }
  GenericSettings::StartGame();
}

void BlueSettings::update() {
  // Set ahead of the playing check, so that it also stays right while the game is not being
  // played.
  if (waiting) waiting->SetActive(!monster->activeSelf() && !keypad->activeSelf());
  if (!playing()) return;
  // Pan needs canMove and TapStep needs it unset, so a press cannot both move the view and place a
  // corner.
  Pan();
  TapStep();
}

void BlueSettings::FillPreset() {
  // Once the last platform is built shapeid is past the end of the list, and the labels stay as
  // they are.
  if (shapeid >= kShapesToBuild) return;
  for (int i = 0; i < kMostCorners; ++i) {
    // The labels count from the view's column, as the axis numbers do: level x 8 reads 7 when the
    // column is 1.
    const Vec2 corner = presetPoints_[shapeid][i];
    presetLabels[i]->text = CornerText({corner.x - column(), corner.y});
  }
}

// Also sets the two arrows, except when all platforms are built; then it reports true and leaves
// them to the caller.
bool BlueSettings::CheckInView() {
  if (shapeid >= kShapesToBuild) return true;
  const InView view = PlatformInView(presetPoints_[shapeid], column());
  arrows[0]->SetActive(view.right);
  arrows[1]->SetActive(view.left);
  return view.inView;
}

void BlueSettings::AddShape() {
  canMove = false;
  addShape->SetActive(false);
  playButton->SetActive(false);
  // The view stays put while a shape is built, so there is nowhere to point.
  arrows[0]->SetActive(false);
  arrows[1]->SetActive(false);
  // mode1 serves as the index of the map in use: false is 0, the first map, and true is 1.
  currentShape_ = Instantiate(shape, maps[mode1]);
  // With its origin at the view's column and y 0, a corner's view coordinates times the grid size
  // are also its place within the shape.
  currentShape_->SetPosition(WorldOf({static_cast<float>(column()), 0}));
  FillPreset();
  if (mode1) {
    keypad->SetActive(true);
    tutorial->ChangeStage(kTyping);
    ResetPoint();
  } else {
    preset->SetActive(true);
    presetCreate->SetActive(true);
    PointAtNextCorner();
    tutorial->ChangeStage(kTapping);
  }
  // Only the second map offers a way out of an open shape; on the first, the corners are
  // prescribed.
  cancel->SetActive(mode1);
}

// Leads the hand to the first corner not yet placed, in the listed order, whatever order the pupil
// taps in. It serves only the first platform of the first map.
void BlueSettings::PointAtNextCorner() {
  if (!firstCornerHand || mode1 || shapeid != 0 || !currentShape_) return;
  for (const Vec2 prescribed : presetPoints_[0]) {
    const Vec2 corner{prescribed.x - column(), prescribed.y};
    if (std::find(points_.begin(), points_.end(), corner) != points_.end()) continue;
    // The tutorial's layer stays on the stage while the view moves over the grid.
    const Vec3 at = WorldOf(prescribed);
    kit::PointAtDot(firstCornerHand, {at.x - (cam->position().x - 16), at.y, firstCornerHand->position().z}, gridSize);
    return;
  }
}

// The grey only shows which digits the entry would refuse; the refusing itself is done by
// CoordinateEntry.
void BlueSettings::ShowEntry() {
  entry->text = typed_.display();
  skipKey->SetActive(typed_.skipShown());
  for (int digit = 4; digit <= 9; ++digit) {
    const bool grey = digit <= 5 ? typed_.greyFourAndFive() : typed_.greySixToNine();
    digitKeys[digit]->SetColour(grey ? kGreyKey : kit::kPaper);
  }
}

void BlueSettings::ResetPoint() {
  typed_.Reset();
  ShowEntry();
}

void BlueSettings::InputNumber(int digit) {
  typed_.Digit(digit);
  ShowEntry();
}

void BlueSettings::Skip() {
  typed_.Skip();
  ShowEntry();
}

void BlueSettings::TapStep() {
  if (canMove || mode1 || !currentShape_ || monster->activeSelf() || !input::PointerPressed()) return;
  // A tap that hits something pickable belongs to that object and must not place a corner behind
  // it.
  if (Pick(input::PointerPosition())) return;
  const Vec3 world = PointerAt(referancePoint);
  const Vec3 origin = referancePoint->position();
  // Goes to the nearest grid point and then counts from the view: 4.6 steps from the origin round
  // to 5, which is 4 at column 1.
  const int x = RoundHalfEven((world.x - origin.x) / gridSize.x) - column();
  const int y = RoundHalfEven((world.y - origin.y) / gridSize.y);
  if (x < 0 || x > kHighestX || y < 0 || y > kHighestY) return;
  // Taps go through the same entry as typed digits, so AddPoint has one source for both maps.
  typed_.Set(x, y);
  AddPoint();
}

void BlueSettings::AddPoint() {
  if (!currentShape_) return;
  const Vec2 corner{static_cast<float>(typed_.x()), static_cast<float>(typed_.y())};
  // An entry still at its x places nothing and stays as typed.
  if (mode1 && !typed_.typingY()) return;
  // Typing a corner inside the ground costs a point. The entry is not cleared, so the pupil can
  // see what was wrong.
  if (mode1 && Buried(groundRows, typed_.x(), typed_.y(), column())) {
    IncreaseScore(-1);
    return;
  }
  // On the first map a second tap on a corner takes it away again; on the second map a corner
  // typed twice is ignored.
  const auto placed = std::find(points_.begin(), points_.end(), corner);
  if (placed != points_.end()) {
    if (!mode1) RemovePoint(static_cast<int>(placed - points_.begin()));
    return;
  }
  if (points_.size() >= kMostCorners) return;
  Append(corner);
  PointAtNextCorner();
  if (points_.size() == kMostCorners) tutorial->ChangeStage(kPlaced);
  // Corners may be tapped in any order, but the outline joins them in list order.
  if (!mode1 && points_.size() == kMostCorners && AllPlaced(presetPoints_[shapeid], points_, column())) {
    // The prescribed corners go back in their own order, so that the outline cannot cross.
    while (!points_.empty()) RemovePoint(static_cast<int>(points_.size()) - 1);
    for (const Vec2 prescribed : presetPoints_[shapeid]) Append({prescribed.x - column(), prescribed.y});
  }
  if (mode1) {
    if (points_.size() == kMostCorners && CheckIntersections(points_) == Outline::Crossed) {
      // Moving the second corner to the end can undo a crossing: (0, 0), (2, 0), (0, 2), (2, 2)
      // becomes (0, 0), (0, 2), (2, 2), (2, 0), a square. CreateShape tests the outline again in
      // any case.
      const Vec2 second = points_[1];
      RemovePoint(1);
      Append(second);
    }
    ShowCorners();
    ResetPoint();
  }
}

// points_ and pointObjects_ grow together and share their indices, which RemovePoint relies on to
// destroy the right marker.
void BlueSettings::Append(Vec2 corner) {
  points_.push_back(corner);
  const Ref<Object> marker = Instantiate(point, maps[mode1]);
  marker->SetPosition(currentShape_->position() + Vec3{gridSize.x * corner.x, gridSize.y * corner.y, kMarkerDepth});
  pointObjects_.push_back(marker);
  RedrawLine();
}

void BlueSettings::RedrawLine() {
  const Ref<Line> line = currentShape_->Get<Line>();
  line->points.clear();
  for (const Vec2 corner : points_) line->points.push_back({gridSize.x * corner.x, gridSize.y * corner.y, 0});
  // The first corner is repeated at the end to close the outline.
  if (!points_.empty()) line->points.push_back(line->points.front());
}

void BlueSettings::ShowCorners() {
  for (int i = 0; i < kMostCorners; ++i) {
    const bool shown = i < static_cast<int>(points_.size());
    cornerRows[i]->SetActive(shown);
    if (shown) cornerLabels[i]->text = CornerText(points_[i]);
  }
}

void BlueSettings::RemovePoint(int index) {
  // An index outside the list is ignored. After a removal the later corners move up one place, and
  // so do their rows.
  if (index < 0 || index >= static_cast<int>(points_.size())) return;
  points_.erase(points_.begin() + index);
  DestroyNow(pointObjects_[index]);
  pointObjects_.erase(pointObjects_.begin() + index);
  RedrawLine();
  ShowCorners();
}

void BlueSettings::Cancel() {
  while (!points_.empty()) RemovePoint(static_cast<int>(points_.size()) - 1);
  // The shape goes after its corners, because each RemovePoint redraws the line on it.
  if (currentShape_) DestroyNow(currentShape_);
  currentShape_ = {};
  keypad->SetActive(false);
  cancel->SetActive(false);
  addShape->SetActive(true);
  playButton->SetActive(true);
  // The view is free again at once, so that the pupil can pan to another place.
  canMove = true;
}

void BlueSettings::CreateShape() {
  if (!currentShape_) return;
  // The first map accepts exactly the prescribed corners.
  if (!mode1 && (points_.size() != kMostCorners || !AllPlaced(presetPoints_[shapeid], points_, column()))) return;
  // This also refuses fewer than three corners, which count as crossed, so the second map takes
  // triangles and quadrilaterals.
  if (CheckIntersections(points_) != Outline::Simple) return;

  const Ref<Object> remover = currentShape_->Child("Delete");
  remover->SetActive(mode1);
  // From here on FillPreset and CheckInView speak of the next platform, so the count must go up
  // before they are called.
  if (!mode1) ++shapeid;
  Corners outline;
  for (const Vec2 corner : points_) outline.push_back({gridSize.x * corner.x, gridSize.y * corner.y});
  currentShape_->Child("Print")->Get<ShapePrint>()->Print(outline);
  currentShape_->Get<Line>()->SetEnabled(false);

  Vec3 best{};
  for (const Ref<Object>& marker : pointObjects_) {
    const Vec3 at = marker->position();
    // Finds the highest corner, and the rightmost of equals: of (4, 6) and (8, 6) it takes (8, 6),
    // and the delete button goes to y 6.6.
    if (at.y > best.y || (at.y == best.y && at.x > best.x)) best = at;
    DestroyNow(marker);
  }
  pointObjects_.clear();
  remover->SetPosition({best.x, best.y + kDeleteAbove, remover->position().z});

  canMove = true;
  allShapes_.push_back(currentShape_);
  currentShape_ = {};
  keypad->SetActive(false);
  // Between shapes the next one's corners stay listed, counted from the view, so that the child sees which way it lies.
  preset->SetActive(!mode1 && shapeid < kShapesToBuild);
  presetCreate->SetActive(false);
  FillPreset();
  cancel->SetActive(false);
  points_.clear();
  ShowCorners();
  if (mode1) addShape->SetActive(true);
  if (!mode1 && shapeid < kShapesToBuild) addShape->SetActive(CheckInView());
  // On the first map the rabbit can be released only when all platforms stand; on the second,
  // after any finished shape.
  if (mode1 || shapeid >= kShapesToBuild) playButton->SetActive(true);
  if (!mode1 && shapeid >= kShapesToBuild) arrows[0]->SetActive(false), arrows[1]->SetActive(false);
  tutorial->ChangeStage(kCreated);
}

void BlueSettings::DestroyShape(Ref<Object> created) {
  const auto found = std::find(allShapes_.begin(), allShapes_.end(), created);
  // A shape that is not in the list is left alone. It leaves the list before it is destroyed,
  // since the rabbit's Update walks that list.
  if (found == allShapes_.end()) return;
  allShapes_.erase(found);
  DestroyNow(created);
}

void BlueSettings::SetCameraX(float x) {
  const Vec3 at = cam->position();
  cam->SetPosition({x, at.y, at.z});
}

void BlueSettings::Pan() {
  if (!canMove || monster->activeSelf() || !input::PointerHeld()) return;
  const float pointer = PointerAt(referancePoint).x, x = cam->position().x;
  const float step = kPanSpeed * DeltaTime();
  if (pointer > x + kPanMargin) {
    SetCameraX(std::clamp(x + step, cameraBounds.x, cameraBounds.y));
  } else if (pointer < x - kPanMargin) {
    SetCameraX(std::clamp(x - step, cameraBounds.x, cameraBounds.y));
  } else {
    return;
  }
  Snap();
}

void BlueSettings::Snap() {
  const Vec3 at = numbers->position();
  // The axis numbers jump by whole columns while the camera glides, so they stay on the grid
  // lines.
  numbers->SetPosition({16 + column() * gridSize.x, at.y, at.z});
  // Past this point it is all about the next prescribed platform, which the second map does not
  // have.
  if (mode1 || shapeid >= kShapesToBuild) return;
  FillPreset();
  const bool inView = CheckInView();
  addShape->SetActive(inView && canMove);
  if (inView && shapeid != 0) tutorial->ChangeStage(kNextShape);
}

void BlueSettings::FinBuild() {
  // Refused while a shape is still open or the rabbit is already out.
  if (currentShape_ || monster->activeSelf()) return;
  canMove = false;
  follow_ = StartRoutine(CamTrack());
  // Platforms cannot be deleted during a run; Retry brings the buttons back.
  for (const Ref<Object>& created : allShapes_) created->Child("Delete")->SetActive(false);
}

void BlueSettings::FadeNumbers(float alpha) {
  for (const Ref<Label>& label : numberLabels) label->colour = label->colour.WithAlpha(alpha);
}

// First runs the camera back to its lowest x while the axis numbers fade, then follows the rabbit
// frame by frame until it is switched off, as ChangeMap does on the first map and Retry on the
// second.
Routine BlueSettings::CamTrack() {
  addShape->SetActive(false);
  playButton->SetActive(false);
  arrows[0]->SetActive(false);
  arrows[1]->SetActive(false);
  float timer = 0;
  // Waits for the slower of the two, so the fade finishes even if the camera is already at the
  // start.
  while (cam->position().x > cameraBounds.x || timer < kFadeSeconds) {
    if (cam->position().x > cameraBounds.x) {
      SetCameraX(std::max(cameraBounds.x, cam->position().x - kRunBackSpeed * DeltaTime()));
    }
    timer += DeltaTime();
    FadeNumbers(1 - std::clamp(timer / kFadeSeconds, 0.f, 1.f));
    Snap();
    co_await NextFrame();
  }
  tutorial->ChangeStage(kReleased);
  // Placed before it is shown, so the rabbit does not appear where its last run ended.
  monster->Restart();
  monster->SetActive(true);
  if (mode1) retry->SetActive(true);
  while (monster && monster->activeSelf()) {
    const float rabbit = monster->position().x, x = cam->position().x;
    if (!camReturn_) {
      // The camera moves only as far as it must to keep the rabbit within 1 of its centre: with
      // the camera at 20 and the rabbit at 22, it goes to 21.
      if (rabbit > x + kFollowSlack) SetCameraX(std::clamp(rabbit - kFollowSlack, cameraBounds.x, cameraBounds.y));
      if (rabbit < x - kFollowSlack) SetCameraX(std::clamp(rabbit + kFollowSlack, cameraBounds.x, cameraBounds.y));
    } else if (rabbit > x + kFollowSlack) {
      // After a fall the camera swings back at a fixed speed rather than jumping with the rabbit,
      // and returns to plain following once it is within 1 of it.
      SetCameraX(std::clamp(x + kSwingSpeed * DeltaTime(), cameraBounds.x, cameraBounds.y));
    } else if (rabbit < x - kFollowSlack) {
      SetCameraX(std::clamp(x - kSwingSpeed * DeltaTime(), cameraBounds.x, cameraBounds.y));
    } else {
      camReturn_ = false;
    }
    co_await NextFrame();
  }
}

void BlueSettings::ChangeMap() {
  if (mode1) {
    retry->SetActive(false);
    // The rabbit stays at the flag while the time left is paid out.
    monster->body->kinematic = true;
    monster->body->velocity = {};
    // With the component off, Update no longer steers or scores.
    monster->SetEnabled(false);
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
    return;
  }
  // Switching the rabbit off is also what ends CamTrack's following loop.
  monster->SetActive(false);
  monster->Restart();
  for (const Ref<Object>& created : allShapes_) DestroyNow(created);
  allShapes_.clear();
  // Read after Restart, so that scoring on the second map begins again from the start.
  monster->xPos = Quarter(monster->position().x);
  StartRoutine(ReturnToStart());
}

Routine BlueSettings::ReturnToStart() {
  maps[0]->SetActive(false);
  maps[1]->SetActive(true);
  // Set before the first Snap, which then moves only the axis numbers. Retry comes here with the
  // second map already in use.
  mode1 = true;
  SetCameraX(cameraBounds.x);
  for (float timer = 0; timer < kFadeSeconds; timer += DeltaTime()) {
    FadeNumbers(std::clamp(timer / kFadeSeconds, 0.f, 1.f));
    Snap();
    co_await NextFrame();
  }
  FadeNumbers(1);
  ResetPoint();
  addShape->SetActive(true);
  // Empty when coming from the first map, so the button stays hidden until a shape is made. After
  // Retry the kept platforms offer it at once.
  playButton->SetActive(!allShapes_.empty());
  // The view is released only when the numbers have faded back in.
  canMove = true;
  tutorial->ChangeStage(kSecondMap);
}

// Keeps the platforms so that they can be mended. xPos is kept too, so another run scores only
// beyond the best place reached.
void BlueSettings::Retry() {
  monster->SetActive(false);
  monster->Restart();
  retry->SetActive(false);
  for (const Ref<Object>& created : allShapes_) created->Child("Delete")->SetActive(true);
  StartRoutine(ReturnToStart());
}

// Only raises a flag; CamTrack acts on it in its next frame.
void BlueSettings::NewBunny() { camReturn_ = true; }

}  // namespace vorby::reravezud::diraru_dodo
