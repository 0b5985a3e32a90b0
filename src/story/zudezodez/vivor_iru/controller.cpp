/*
 * Runs a round of the pen-building game from the first dropped tile to the last answer. Tiles
 * dropped on the field change cells, lions step between the same cells, and both end in a grid
 * check that freezes the lions once none shares a region with another. The map then notices that
 * all are frozen, closes the field and hands the first pen's area to the answer part, which asks
 * one question per lion and at last calls for the next round. The cells' types are the shared
 * state: lions, drops and pen counting all read the field from them, so each arrival or removal
 * has to be written there first.
 */
#include "story/zudezodez/vivor_iru/controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/zudezodez/vivor_iru/villa.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::vivor_iru {
namespace {

/// Meat is eaten up after this long unless a lion gets there first; a speaker falls silent sooner.
constexpr float kMeatSeconds = 15, kSpeakerSeconds = 5;
/// A speaker's pulse, a share of the way between its sizes each frame.
constexpr float kPulseStep = 0.05f, kPulseGrowth = 0.15f;
/// A lion that has eaten moves this slowly for a while.
constexpr float kEatingSpeed = 0.01f, kEatingSeconds = 2;
// In seconds; a lion's speed is taken off the longest pause, so faster lions also rest less.
constexpr float kShortestPause = 0.1f, kLongestPause = 3;
constexpr int kStepTries = 7;
/// The pause between the last answer of a round and the next lions.
constexpr float kBeforeNextRound = 0.8f;
/// The paragraph before the first pen's question.
constexpr int kPenQuestions = 119;
/// The paragraph of the word for 0, after which come those for 1 to 99.
constexpr int kNumberWords = 133;
/// The sentence that a listening box says its area in.
constexpr int kAreaSentence = 248;
/// How long an answer box shows whether it was right, and stays shut after a right one.
constexpr float kFeedbackSeconds = 1;
constexpr Colour kBoxColour = kit::kAttention;

/// The stages of the first steps: build, see the pens coloured; then nothing, once the panel asks for an area.
enum Stage { kBuildStage, kPenStage, kDoneStage };

}  // namespace

std::string SpokenArea(int area) {
  return fmt::format(fmt::runtime(TableText(kTable, 0, kAreaSentence)), AreaInWords(kTable, area));
}

// The number words lie in order from the word for 0, so an area of 12 reads paragraph 133 + 12 =
// 145. The area must stay within 0 to 99.
std::string AreaInWords(std::string_view table, int area) {
  return Lower(TableText(table, 0, kNumberWords + area) + " " + CountedNoun(table, area, kSquareForms));
}

// Counts as not playing while there are no current settings, so callers need no null check of
// their own.
bool Playing() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  return game && game->playing();
}

// The cells.

void Block_Lions::PlaceBlock(const std::string& tool) {
  // Building, luring and scaring need an empty cell, and removing needs a wall; any other pairing
  // leaves the cell as it was.
  if (blockType == CellType::Empty) {
    if (tool == "Meat") {
      blockType = CellType::Meat;
      emptying_.Stop();
      emptying_ = After(kMeatSeconds, [self = Ref<Block_Lions>(this)] { self->EmptyBlock(); });
    } else if (tool == "Speaker") {
      blockType = CellType::Speaker;
      emptying_.Stop();
      emptying_ = After(kSpeakerSeconds, [self = Ref<Block_Lions>(this)] { self->EmptyBlock(); });
      pulse_ = 0;
      growing_ = true;
    } else if (tool == "Build") {
      blockType = CellType::Block;
    }
  } else if (tool == "Remove" && blockType == CellType::Block && !indestructable) {
    // The walls of a counted pen stay, since opening one would make the area already stored for
    // its lion wrong.
    blockType = CellType::Empty;
  }
  SetupSprite();
}

// Derives what is visible from the cell's state, so it has to run after each change of type or
// highlight. Lions are objects of their own, so a cell holding one shows nothing here.
void Block_Lions::SetupSprite() {
  wall->SetActive(blockType == CellType::Block);
  meat->SetActive(blockType == CellType::Meat && !highlighted);
  speaker->SetActive(blockType == CellType::Speaker && !highlighted);
  // The pulse may have stopped at any size, so the scale goes back to 1 for the next speaker.
  if (blockType != CellType::Speaker) speaker->object()->SetLocalScale({1, 1, 1});
}

void Block_Lions::ShowWall(WallShape shape) {
  // Up, down, left, right.
  static constexpr std::array<std::array<bool, 4>, 6> kArms{{
      {false, false, true, true},  // horizontal
      {true, true, false, false},  // vertical
      {false, true, false, true},  // top left corner: down and right
      {false, true, true, false},  // top right corner: down and left
      {true, false, true, false},  // bottom right corner: up and left
      {true, false, false, true},  // bottom left corner: up and right
  }};
  // The shape is used as an index, so the rows above must keep the order of WallShape.
  const auto& shown = kArms[static_cast<int>(shape)];
  for (int i = 0; i < 4; ++i) arms[i]->object()->SetActive(shown[i]);
}

void Block_Lions::EmptyBlock() {
  emptying_.Stop();
  blockType = CellType::Empty;
  SetupSprite();
}

// Without stopping the timer, meat eaten after 4 seconds would still run out at 15 and mark the
// cell empty under the lion, which the pen check would then overlook.
void Block_Lions::TakeLion() {
  emptying_.Stop();
  blockType = CellType::Lion;
  SetupSprite();
}

// Stopping the timer keeps meat or a speaker in a counted pen from changing the cell later. The
// type itself stays, and only its picture is hidden.
void Block_Lions::Highlight(Colour colour) {
  emptying_.Stop();
  highlighted = true;
  floor->colour = colour.WithAlpha(0.55f);
  floor->object()->SetActive(true);
  SetupSprite();
}

void Block_Lions::Clear() {
  emptying_.Stop();
  indestructable = highlighted = false;
  floor->object()->SetActive(false);
  blockType = CellType::Empty;
  SetupSprite();
}

void Block_Lions::Update() {
  if (blockType != CellType::Speaker || highlighted || TimeScale() == 0) return;
  // The speaker swells and shrinks as it blares.
  pulse_ += kPulseStep;
  // One swing takes about 20 frames at 0.05 a frame. Turning round with the pulse back at 0 causes
  // no jump: growth ends near a share of 1, and shrinking starts at 1 - 0 = 1.
  if (pulse_ >= 1) {
    pulse_ = 0;
    growing_ = !growing_;
  }
  const float share = growing_ ? pulse_ : 1 - pulse_;
  const float scale = 1 + kPulseGrowth * share;
  speaker->object()->SetLocalScale({scale, scale, 1});
}

// The tiles.

const char* Tile_Lions::ToolName(Type type) {
  // The names must keep the order of Type and match the strings that PlaceBlock compares.
  constexpr const char* kNames[] = {"Meat", "Speaker", "Build", "Remove"};
  return kNames[static_cast<int>(type)];
}

void Tile_Lions::Start() {
  defaultLocation = localPosition();
  Refresh();
}

void Tile_Lions::Refresh() {
  if (amountNumber) amountNumber->text = std::to_string(static_cast<int>(amount));
  // A limited tile that has run out is faded, and OnPress refuses it on the same condition.
  if (look) look->colour = limited && amount <= 0 ? kWhite.WithAlpha(0.25f) : kWhite;
}

void Tile_Lions::ReduceAmount() {
  if (!limited) return;
  amount -= 1;
  Refresh();
}

void Tile_Lions::AddAmount(float a) {
  if (amount < max) amount += a;
  Refresh();
}

void Tile_Lions::ReturnToStart() {
  held_ = false;
  SetLocalPosition(defaultLocation);
}

void Tile_Lions::OnPress() {
  // A tile without a map is not held back by the field's phase; one with a map can be picked up
  // only while lions roam.
  if (!Playing() || (map && !map->lionPart) || (limited && amount <= 0)) return;
  held_ = true;
  PlayEffect("pick-up", 0.5f);
}

void Tile_Lions::OnDrag() {
  if (!held_) return;
  const Vec3 pointer = PointerAt(this);
  SetPosition({pointer.x, pointer.y, position().z});
}

void Tile_Lions::OnRelease() {
  // A press that OnPress refused also ends here, and so does a cancelled one, which drops the tile
  // just as a normal release does.
  if (!held_) return;
  const Vec3 pointer = PointerAt(this);
  ReturnToStart();
  if (part2) return part2->Drop(pointer);
  map->Drop(this, pointer);
}

// The lions.

void Lion::Update() {
  if (frozen_ || !Playing()) return;
  // The eating time runs down even while the lion rests, so part of the slowness may pass before
  // its next step.
  if (slowFor_ > 0) slowFor_ -= DeltaTime();
  if (state == LionState::Moving) return Move();
  // A lion that has just run, whether to meat or from a speaker, looks again at once instead of
  // pausing.
  if (goingTowardsMeat) return Idle();
  pause_ -= DeltaTime();
  if (pause_ > 0) return;
  Idle();
  // At a speed of 0.5 the pause is 0.1 to 2.5 seconds. From a speed of 2.9 on, the longest falls
  // to the shortest or below, so min and max keep the bounds in order; a negative pause simply
  // means none.
  const float longest = kLongestPause - lionspeed;
  pause_ = Random().Real(std::min(kShortestPause, longest), std::max(kShortestPause, longest));
}

void Lion::Idle() {
  // Meat comes before speakers, and both before wandering. The first two steps are chosen without
  // asking whether the cell is free; Move finds that out and turns the lion back.
  const Field here = map->field();
  if (const std::optional<Cell> meat = StepTowardsMeat(here, cell())) return StartMove(*meat, true);
  if (const std::optional<Cell> away = StepFromSpeaker(here, cell())) {
    // Cornered against the edge, it stays where it is.
    if (*away != cell()) {
      PlayEffect("roar", 0.3f);
      return StartMove(*away, true);
    }
    goingTowardsMeat = false;
    return;
  }
  goingTowardsMeat = false;
  // Wandering tries random neighbours and takes the first empty one. If all 7 tries hit an edge or
  // a filled cell, the lion stays put until its next turn.
  for (int i = 0; i < kStepTries; ++i) {
    const bool alongColumn = Random().Chance();
    const int sign = Random().Chance() ? 1 : -1;
    const Cell to = alongColumn ? Cell{row + sign, column} : Cell{row, column + sign};
    if (Inside(to) && here[to.row][to.col] == CellType::Empty) return StartMove(to, false);
  }
}

// Row and column keep the old cell until the lion arrives, so during the step the field still
// counts it where it came from.
void Lion::StartMove(Cell to, bool running) {
  destination_ = to;
  goingTowardsMeat = running;
  state = LionState::Moving;
  FaceTarget();
}

void Lion::FaceTarget() {
  if (!look) return;
  // A step up or down keeps the way the lion last faced.
  if (destination_.col != column) look->flipX = destination_.col < column;
}

void Lion::Move() {
  const Ref<Block_Lions> target = map->At(destination_);
  // Checked each frame, because a wall or speaker may be dropped on the target, or another lion
  // may reach it, while this one is on its way.
  if (target->blockType != CellType::Empty && target->blockType != CellType::Meat) {
    // Something got there first: back to its own cell.
    SetPosition(map->CellCentre(cell()));
    state = LionState::Idle;
    goingTowardsMeat = false;
    return;
  }
  // Turns cells a second into units a second: a lion of speed 0.5 running over cells of 2 units
  // covers 0.5 * 2 * 2 = 2 units, one cell a second.
  const float speed = (slowFor_ > 0 ? kEatingSpeed : lionspeed) * (goingTowardsMeat ? 2 : 1) * map->cellSize;
  const Vec3 goal = map->CellCentre(destination_);
  SetPosition(MoveTowards(position(), goal, speed * DeltaTime()));
  if (Distance(position(), goal) >= 1e-5f) return;
  // The old cell has to be emptied before row and column change, because cell() is made from them.
  map->At(cell())->EmptyBlock();
  row = destination_.row;
  column = destination_.col;
  if (target->blockType == CellType::Meat) {
    slowFor_ = kEatingSeconds;
    PlayEffect("eat", 0.5f);
  }
  // The meat was checked above because this overwrites the type. Cell and state are settled before
  // the grid check, which reads the field and may freeze this very lion.
  target->TakeLion();
  state = LionState::Idle;
  // A lion that walks off on its own may leave every lion penned.
  map->CheckGrid();
}

void Lion::TrapLion(Colour colour) {
  frozen_ = true;
  state = LionState::Idle;
  // The lion may be caught halfway through a step, so it is put back on the cell that the field
  // counts it in.
  SetPosition(map->CellCentre(cell()));
  const Field here = map->field();
  const std::vector<Cell> pen = Region(here, cell());
  for (const Cell square : pen) {
    map->At(square)->Highlight(colour);
    for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
      const Cell next{square.row + step.row, square.col + step.col};
      if (Inside(next) && here[next.row][next.col] == CellType::Block) map->At(next)->indestructable = true;
    }
  }
  // Counts every square that is not a wall, including the lion's own and those with meat or a
  // speaker: a pen of 3 by 4 gives 12.
  area = static_cast<int>(pen.size());
  trapped = true;
  ++map->lionsFrozen;
}

// The field.

Vec3 Map_Lions::CellCentre(Cell cell) const {
  // World y falls as rows grow. With cells of 2 units, cell (3, 3) has its centre 7 units right of
  // and 7 below the top left corner.
  return {topLeft.x + cellSize * (static_cast<float>(cell.col) + 0.5f),
          topLeft.y - cellSize * (static_cast<float>(cell.row) + 0.5f), -0.2f};
}

// Returns a copy: a cell changed afterwards does not show in it, so callers fetch it anew after a
// change.
Field Map_Lions::field() const {
  Field here = EmptyField();
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) here[r][c] = rows[r][c]->blockType;
  }
  return here;
}

void Map_Lions::Start() {
  ClearMap();
  SummonLions();
  inventory->SetActive(true);
}

void Map_Lions::Update() {
  // Closing the lions' phase here makes the handover happen once, although the frozen count stays
  // equal until the field is cleared.
  if (!lionPart || lions.empty() || lionsFrozen != std::ssize(lions)) return;
  lionPart = false;
  GenericSettings::Current()->IncreaseScore(kRoundPoints);
  answerPart->SetupAnswer(lions[0]->area, static_cast<int>(lions.size()));
}

// Stages only move forward, and skipped ones are still passed one by one. Asking again for a stage
// already reached does nothing, so callers need not keep track.
void Map_Lions::Advance(int stage) {
  if (!tutorial) return;
  while (tutorialStage_ < stage) tutorial->ChangeStage(++tutorialStage_);
}

void Map_Lions::Drop(Ref<Tile_Lions> tile, Vec3 point) {
  if (!lionPart || !Playing()) return;
  // The floor matters left of and above the field: a plain cast would turn -0.5 into 0 and put a
  // tile dropped outside into the first column.
  const int col = static_cast<int>(std::floor((point.x - topLeft.x) / cellSize));
  const int row = static_cast<int>(std::floor((topLeft.y - point.y) / cellSize));
  if (!Inside({row, col})) return;
  const Ref<Block_Lions> cell = At({row, col});
  if (cell->highlighted) return;
  // Kept because PlaceBlock may change the type; comparing the two tells whether the drop did
  // anything and which sound fits.
  const CellType before = cell->blockType;
  if (before == CellType::Empty) tile->ReduceAmount();
  cell->PlaceBlock(Tile_Lions::ToolName(tile->tileType));
  if (cell->blockType != before) {
    PlayEffect(cell->blockType == CellType::Empty ? "whoosh" : "build", 0.5f);
    if (cell->blockType == CellType::Block) Advance(kPenStage);
  }
  CheckGrid();
}

void Map_Lions::CheckGrid() {
  // All walls are redrawn, since one added or removed also changes how its neighbours join.
  const Field here = field();
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      if (here[r][c] == CellType::Block) rows[r][c]->ShowWall(WallShapeAt(here, {r, c}));
    }
  }
  if (!lionPart || lions.empty()) return;
  // Nothing is frozen until every lion is alone, so a lion already penned keeps moving while two
  // others share a region.
  for (const Ref<Lion>& lion : lions) {
    if (!Alone(here, lion->cell())) return;
  }
  // The index ties lion, colour and question together: question 1 asks about the first lion's pen.
  // Pens beyond the listed colours turn white.
  for (int i = 0; i < std::ssize(lions); ++i) {
    lions[i]->TrapLion(i < std::ssize(penColours) ? penColours[i] : kWhite);
  }
  PlayEffect("chime", 0.6f);
}

void Map_Lions::ClearMap() {
  lionsFrozen = 0;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      rows[r][c]->row = r;
      rows[r][c]->col = c;
      rows[r][c]->Clear();
    }
  }
}

void Map_Lions::SummonLions() {
  ++round_;
  lionPart = true;
  lions.clear();
  for (const Cell cell : LionCells(LionsInRound(round_), Random())) {
    const Ref<Lion> lion = InstantiateAt(lionPrefab, CellCentre(cell), lionParent);
    lion->object()->SetActive(true);
    lion->map = this;
    lion->row = cell.row;
    lion->column = cell.col;
    lion->lionspeed = lionDefaultSpeed;
    lion->object()->SetName("Lion" + std::to_string(lions.size() + 1));
    At(cell)->TakeLion();
    lions.push_back(lion);
  }
}

// The speed rises before the new lions copy it, and the field is cleared before they are summoned,
// since clearing afterwards would empty their cells.
void Map_Lions::Setup() {
  lionDefaultSpeed += speedStep;
  inventory->SetActive(true);
  for (const Ref<Lion>& lion : lions) DestroyNow(lion->object());
  lions.clear();
  ClearMap();
  SummonLions();
  for (const Ref<Tile_Lions>& tile : tiles) {
    if (tile->limited) tile->AddAmount(2);
  }
}

// The questions.

void ShowSquares(Ref<Label> unit, Ref<Label> typed) {
  if (!unit) return;
  // The empty text is handled apart because std::stoi throws on it.
  unit->text =
      typed->text.empty() ? SceneText(0, kSquareForms.plural) : CountedNoun(std::stoi(typed->text), kSquareForms);
}

void AnswerPart_Lions::SetupAnswer(int are, int maxAnswers) {
  // Questions count from 1, so the first one reads paragraph 120, and its lion has index
  // currentQuestion_ - 1.
  ++currentQuestion_;
  area_ = are;
  numberOfQuestions_ = maxAnswers;
  map->inventory->SetActive(false);
  answerBox->SetActive(true);
  // Every stage names the pen, so that the pupil knows which one to count.
  question->text = SceneText(0, kPenQuestions + currentQuestion_);
  typing->SetActive(stage == Stage::Stage1);
  if (stage == Stage::Stage1) {
    display->text.clear();
    ShowUnit();
    keypad->accepting = true;
  } else {
    FillBoxes();
  }
  map->Advance(kDoneStage);
}

void AnswerPart_Lions::FillBoxes() {
  const std::vector<int> areas = BoxAreas(area_, static_cast<int>(answerBoxes.size()), Random());
  for (size_t i = 0; i < answerBoxes.size(); ++i) {
    AnswerBox_Lions& box = answerBoxes[i];
    box.numberValue = areas[i];
    box.box->SetColour(kBoxColour);
    box.box->SetPressable(true);
    if (stage == Stage::Stage2) {
      box.box->SetText(AreaInWords(kTable, box.numberValue));
    } else {
      box.box->SetText("?");
      box.listen->SetMessage(SpokenArea(box.numberValue));
    }
  }
}

int AnswerPart_Lions::RandomNumberFromArea() const { return vivor_iru::RandomNumberFromArea(area_, Random()); }

void AnswerPart_Lions::InputAnswerNumber() {
  if (waiting_ || display->text.empty() || !Playing()) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  // Read before the display is cleared below, whether the answer is right or wrong.
  const int typed = std::stoi(display->text);
  const Ref<Lion> lion = map->lions[currentQuestion_ - 1];
  display->text.clear();
  ShowUnit();
  if (typed != area_) {
    game->IncreaseScore(kWrongPoints);
    game->GiveFeedback(lion->position(), false);
    game->NewChallenge(false);
    // The question stays open after a wrong answer, so the pupil can try again.
    return;
  }
  game->IncreaseScore(PointsForArea(area_, scoreIncrease));
  game->GiveFeedback(lion->position(), true);
  game->NewChallenge(true);
  if (vorby) vorby->Play(kit::Move::Cheer);
  NextQuestion();
}

void AnswerPart_Lions::InputAnswerStage2(int box) {
  if (waiting_ || !Playing()) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  const Ref<Lion> lion = map->lions[currentQuestion_ - 1];
  const bool right = answerBoxes[box].numberValue == area_;
  game->GiveFeedback(lion->position(), right);
  game->NewChallenge(right);
  // Feedback runs beside the game: after a wrong box the others can be picked at once, while a
  // right one starts the delay below.
  StartRoutine(ShowFeedback(answerBoxes[box].box, right));
  if (!right) return game->IncreaseScore(kWrongBoxPoints);
  game->IncreaseScore(scoreIncrease);
  if (vorby) vorby->Play(kit::Move::Cheer);
  StartRoutine(DelayNextQuestion());
}

Routine AnswerPart_Lions::ShowFeedback(Ref<GenericMenus> box, bool right) {
  box->SetColour(right ? kit::kGo : kit::kStop);
  co_await Seconds(kFeedbackSeconds);
  // The box is tested again because it may be gone after the wait.
  if (box) box->SetColour(kBoxColour);
}

Routine AnswerPart_Lions::DelayNextQuestion() {
  waiting_ = true;
  for (AnswerBox_Lions& box : answerBoxes) box.box->SetPressable(false);
  co_await Seconds(kFeedbackSeconds);
  for (AnswerBox_Lions& box : answerBoxes) box.box->SetPressable(true);
  // Input is let through one frame after the boxes open, so a press in the frame of their opening
  // is still ignored.
  co_await NextFrame();
  waiting_ = false;
  NextQuestion();
}

void AnswerPart_Lions::NextQuestion() {
  if (stage == Stage::Stage1) display->text.clear();
  if (currentQuestion_ < numberOfQuestions_) {
    // Counted from 1, the current question's number is also the index of the next lion.
    return SetupAnswer(map->lions[currentQuestion_]->area, numberOfQuestions_);
  }
  // Back to 0, so that the next round begins with question 1 and the first lion. Waiting then
  // blocks answers until Setup has been called.
  area_ = numberOfQuestions_ = currentQuestion_ = 0;
  answerBox->SetActive(false);
  keypad->accepting = false;
  waiting_ = true;
  kit::Confetti(map->CellCentre({3, 3}));
  After(kBeforeNextRound, [self = Ref<AnswerPart_Lions>(this)] {
    self->waiting_ = false;
    self->map->Setup();
  });
}

}  // namespace vorby::zudezodez::vivor_iru
