/*
 * Runs an endless chain of rooms in which Vorby pushes mirrors until the beam through them draws
 * the right graph. StartVorby brings him in, builds the room and starts the first beam; a beam
 * that arrives calls CheckAnswers, and a solved room goes on through OpenDoor and MoveBackground
 * to StartVorby again. puzzling_ is the gate for walking, checking and resetting, and is set only
 * while the room can be played. room_ holds the true positions, which the mirror objects follow by
 * animation.
 */
#include "story/rurore/rezure/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/scene_props.h"

namespace vorby::rurore::rezure {

int ColumnsAt(int firstColumns, int scoreThreshold, int score) {
  // The division drops the remainder: with a threshold of 100, a score of 250 adds two columns.
  // The threshold must not be zero.
  return std::min(firstColumns + score / scoreThreshold, kMostColumns);
}

namespace {

constexpr float kStepSeconds = 0.13f;
/// An arrow that is held for longer than this keeps Vorby walking.
constexpr float kHoldSeconds = 0.4f;
constexpr float kBeamDelay = 0.75f, kResetSeconds = 0.5f;
constexpr float kDoorSeconds = 0.3f, kDoorwaySeconds = 0.5f, kCrossingSeconds = 0.9f, kScrollSeconds = 0.5f;
constexpr Vec3 kScroll{25, 0};
constexpr float kMirrorLift = 16;
constexpr Stroke kGridLine{Hex(0x6C63A8), 0.05f}, kAxisLine{kit::kPaper, 0.12f};
// The numbers of the rows keep clear of Vorby, who walks up the y axis.
// The Y numbers stand left of the axis, clear of Vorby, who walks up it just right of the line.
constexpr Vec2 kXLabelOffset{0, -0.75}, kYLabelOffset{-1.25, 0};

/// A door's slab slides up into its frame.
Routine SlideDoor(Ref<Object> slab, bool open) {
  PlayEffect("door", 0.5f);
  // The slide starts from the slab's present height, so it also works from halfway. Scale 0 is
  // open and 1 is shut.
  const float from = slab->localScale().y;
  return Tween(kDoorSeconds, [=](float share) { slab->SetLocalScale({1, Lerp(from, open ? 0 : 1, share), 1}); });
}

}  // namespace

void GameSettings::Start() {
  GenericSettings::Start();
  LineGraph->onArrive = Call(this, &GameSettings::CheckAnswers);
  arrows->onPress = [this](Vec2 direction) { Walk(direction); };
  StartRoutine(StartVorby());
}

void GameSettings::update() {
  if (!playing()) return;
  arrowHeldFor_ = arrows->IsGrabbed() ? arrowHeldFor_ + DeltaTime() : 0;
  if (arrowHeldFor_ > kHoldSeconds) Walk(arrows->direction());
}

Vec2 GameSettings::PlaceOf(Spot spot) const {
  // A room has two steps to each column, and step 0 lies on the y axis. The width depends on
  // room_, so the room must be set before any place is worked out.
  return {kGrid.min.x + kGrid.size().x * spot.step / (2 * room_.columns()), HeightOfRow(spot.row)};
}

Routine GameSettings::WalkTo(Vec2 place, float seconds) {
  vorby->FaceTowards(place.x);
  vorby->Play(kit::Move::Walk);
  co_await MoveTo(walker, place, seconds, Ease::Linear);
  vorby->Play(kit::Move::Idle);
}

Routine GameSettings::StartVorby() {
  // At this point room_ is still empty or the previous one, so the places below come from
  // kGrid.min.x, which is where step 0 lies for any number of columns.
  spot_ = {0, kDoorRow};
  walker->SetLocalPosition({kEntranceX, HeightOfRow(kDoorRow)});
  entranceDoor->SetLocalScale({1, 0, 1});
  exitDoor->SetLocalScale(1);
  walker->SetOpacity(1);
  co_await WalkTo({kGrid.min.x, HeightOfRow(kDoorRow)}, kDoorwaySeconds);
  CreateBoxes();
  StartRoutine(SlideDoor(entranceDoor, false));
  co_await DelayBeam();
}

Room GameSettings::CreateNewGraph() const {
  const int columns = ColumnsAt(firstColumns, ScoreThreshold, scoreCount);
  if (MyStage == Stage::Stage2X3) return NewClueRoom(columns, Random());
  return NewRoom(columns, MyStage == Stage::Stage1 ? kMostWrongMirrors : 1, Random());
}

void GameSettings::CreateBoxes() {
  room_ = CreateNewGraph();
  // This copy is what a reset returns to, as pushes change room_.rows itself.
  startRows_ = room_.rows;
  for (int i = 0; i < room_.columns(); ++i) {
    // Mirror i must stay at index i, since pushes and resets use the column as index. That needs
    // boxes_ to be empty here, and OpenDoor sees to it.
    boxes_.push_back(InstantiateAt(Box, PlaceOf(room_.SpotOf(i)), mirrorHolder));
    boxes_.back()->SetName(fmt::format("Mirror{}", i));
    StartRoutine(PopIn(boxes_.back()));
  }
  // The multiplier changes only what is written on the axis and what the guide is given. With 2,
  // row 3 is labelled 6 but is still row 3 in room_.
  const int multiplier = MyStage == Stage::Stage1 ? Random().Between(1, kHighestMultiplier) : 1;
  MoveGridAxis(multiplier);
  guide->Show(room_, multiplier);
}

void GameSettings::MoveGridAxis(int multiplier) {
  const Ref<Drawing> lines = AddDrawing(axes);
  for (int column = 0; column < room_.columns(); ++column) {
    const Vec2 foot = PlaceOf({room_.SpotOf(column).step, 0});
    lines->Line(foot, {foot.x, kGrid.max.y}, kGridLine);
    AddLabel(axes, std::to_string(column + 1), foot + kXLabelOffset, {.size = 7, .colour = kit::kCalm});
  }
  for (int row = kLowestRow; row <= kHighestRow; ++row) {
    const Vec2 start = PlaceOf({0, row});
    lines->Line(start, {kGrid.max.x, start.y}, kGridLine);
    AddLabel(axes, std::to_string(row * multiplier), start + kYLabelOffset,
             {.size = 6.5f, .colour = kit::kAttention, .align = Align::Right, .name = "CoordY"});
  }
  lines->Arrow(kGrid.min, {kGrid.max.x, kGrid.min.y}, kAxisLine);
  lines->Arrow(kGrid.min, {kGrid.min.x, kGrid.max.y}, kAxisLine);
}

Routine GameSettings::DelayBeam() {
  puzzling_ = true;
  co_await Seconds(kBeamDelay);
  // The room may have been solved or reset during the wait.
  if (puzzling_) LineGraph->Check(boxes_);
}

void GameSettings::Walk(Vec2 direction) {
  // A call during a step is dropped, not queued, so a held arrow can call this in every frame and
  // still move one step at a time.
  if (!puzzling_ || !stepping_.done()) return;
  const int across = static_cast<int>(std::round(direction.x));
  // Sideways wins over up and down: a direction of 0.7, 0.7 rounds to 1, 1 and becomes one step to
  // the right in the same row.
  const Spot to{spot_.step + across, spot_.row + (across == 0 ? static_cast<int>(std::round(direction.y)) : 0)};
  if (CanStep(room_, spot_, to)) stepping_ = StartRoutine(StepTo(to));
}

Routine GameSettings::StepTo(Spot to) {
  const std::optional<int> pushed = room_.MirrorAt(to);
  if (pushed) {
    // The mirror moves by as many rows as Vorby does, so spot_ must still be the old one here.
    // Stepping from row 2 onto a mirror in row 3 sends it to row 4.
    room_.rows[*pushed] += to.row - spot_.row;
    StartRoutine(MoveTo(boxes_[*pushed], PlaceOf(room_.SpotOf(*pushed)), kStepSeconds, Ease::Linear));
    tutorial->ChangeStage(moveStep + 1);
  }
  PlayEffect(pushed ? "drop" : "step", 0.6f);
  spot_ = to;
  co_await WalkTo(PlaceOf(to), kStepSeconds);
}

void GameSettings::Check() {
  if (!puzzling_) return;
  if (tutorial->currentStage() == moveStep + 1) tutorial->Finish();
  LineGraph->Check(boxes_);
}

void GameSettings::ResetBoxes() {
  if (puzzling_) StartRoutine(DelayReset());
}

Routine GameSettings::DelayReset() {
  puzzling_ = false;
  LineGraph->RemoveLine();
  PlayEffect("whoosh");
  // A step under way is allowed to finish, so that its movement of a mirror does not compete with
  // the one back to the start.
  co_await stepping_;
  room_.rows = startRows_;
  for (int i = 0; i < room_.columns(); ++i) StartRoutine(MoveTo(boxes_[i], PlaceOf(room_.SpotOf(i)), kResetSeconds));
  // A returning mirror may land where Vorby stands, so he makes way to the left. That step takes
  // 0.13 seconds and is over before puzzling_ allows another.
  if (room_.MirrorAt(spot_)) StartRoutine(StepTo({spot_.step - 1, spot_.row}));
  co_await Seconds(kResetSeconds);
  co_await DelayBeam();
}

void GameSettings::CheckAnswers() {
  // The rows are read when the beam arrives, so a push made while it travels counts. An unsolved
  // room simply stays open to more tries.
  if (!room_.solved()) return;
  puzzling_ = false;
  tutorial->Finish();
  GiveFeedback(kGrid.centre(), true);
  // The next room takes its number of columns from the score, so the points are added before it is
  // made.
  IncreaseScore(kPointsPerRoom);
  if (yunna) yunna->Play(kit::Move::Cheer);
  StartRoutine(OpenDoor());
}

Routine GameSettings::OpenDoor() {
  kit::Sparkles(exitDoor->position(), {.size = 1.5f});
  co_await SlideDoor(exitDoor, true);
  // The beam follows the mirrors in every frame and would be drawn upwards with them if it were
  // still there.
  LineGraph->RemoveLine();
  for (const Ref<Object>& box : std::exchange(boxes_, {})) box->Get<props::MoveUp>()->Lift(kMirrorLift);
  co_await WalkTo({kExitX, HeightOfRow(kDoorRow)}, kCrossingSeconds);
  co_await FadeTo(walker, 0, kDoorSeconds);
  co_await MoveBackground();
}

Routine GameSettings::MoveBackground() {
  co_await MoveTo(chamber, -kScroll, kScrollSeconds, Ease::In);
  // The old axes go and the door shuts while the chamber is out of view. It then jumps from the
  // left side to the right and slides in as the next room.
  axes->DestroyChildren();
  exitDoor->SetLocalScale(1);
  chamber->SetLocalPosition(kScroll);
  co_await MoveTo(chamber, {}, kScrollSeconds, Ease::Out);
  // The next room is started, not awaited, so this room's routines can end.
  StartRoutine(StartVorby());
}

}  // namespace vorby::rurore::rezure
