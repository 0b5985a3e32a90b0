/*
 * Runs the round as a circle of calls between maze, Vorby, dinosaurs and question box. A finished
 * step of Vorby's goes to PacMaze::Entered, which hands over tiles and opens or shuts the box. A
 * letter put into the box passes through UpdateCurrentAnswer to CheckAnswer, and the right answer
 * sends Vorby walking out, which ends in GenerateNewMaze. Meanwhile the dinosaurs read Vorby's
 * position and his stunned and escaping flags, and stun him on contact. Positions are in world
 * units; CentreOf and InCells convert between them and the cells of the grid.
 */
#include "story/vevuzi/voruruzo_dezar/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "framework/kit/layout.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::voruruzo_dezar {
namespace {

constexpr const char* kLetters[] = {"I", "X", "L", "C", "V"};
constexpr float kArrived = 0.001f, kTouch = 0.95f, kSightUnits = 7.5f, kBlinkSeconds = 0.05f;
constexpr float kTapNotDrag = 0.4f, kNearBox = 1.1f, kBoxPitch = 2.05f;

/// At most `step` nearer to `to`.
Vec2 Towards(Vec2 from, Vec2 to, float step) {
  // Testing the distance first lands exactly on `to` rather than past it, and keeps a distance of
  // 0 out of the division. From (0, 0) to (3, 4) with a step of 1 the result is (0.6, 0.8).
  const Vec2 along = to - from;
  const float distance = Length(along);
  return distance <= step ? to : from + along / distance * step;
}

}  // namespace

// The question box and the inventory.

void PacUIManager::UpdateInventory(const std::vector<std::string>& carried) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const bool shown = i < carried.size();
    tiles[i]->object()->SetActive(shown);
    if (shown) tiles[i]->object()->GetInChildren<Label>()->text = carried[i];
  }
}

void PacUIManager::OpenQuestion() {
  log::Debug("opened Question");
  questionBox->SetActive(true);
  // One box for each letter, so XXI shows three. Letters placed on an earlier visit to the same
  // exit are still in their boxes.
  shown_ = static_cast<int>(maze->question().requiredTiles.size());
  // The boxes of the answer, centred under the question.
  for (int i = 0; i < static_cast<int>(answerTiles.size()); ++i) {
    const Ref<Object> box = answerTiles[i]->parent();
    box->SetActive(i < shown_);
    box->SetLocalPosition({kBoxPitch * kit::FromMiddle(i, std::max(shown_, 1)), box->localPosition().y, 0});
  }
  question->text = maze->question().text;
  exitSign->SetActive(false);
}

// The sign follows exitOpen(), so callers settle that flag first: CheckAnswer sets it and the sign
// stays hidden, GenerateNewMaze clears it and the sign shows the new question.
void PacUIManager::CloseQuestion() {
  questionBox->SetActive(false);
  exitQuestion->text = maze->question().text + " = ?";
  exitSign->SetActive(!maze->exitOpen());
}

void PacUIManager::RemoveAllPlacedTiles() {
  for (int i = 0; i < static_cast<int>(answerTiles.size()); ++i) answerTiles[i]->text = "";
}

// The letter is copied and the carried list is left alone, so a single X can fill all the boxes of
// XXX.
void PacUIManager::Dropped(Ref<GenericAnswerBoxes> tile) {
  if (!questionBox->activeSelf() || !maze->gs->playing()) return;
  const std::string letter = tile->object()->GetInChildren<Label>()->text;
  const Vec2 at = tile->position().xy();
  int box = -1;
  if (Length(tile->localPosition() - tile->boxPos) < kTapNotDrag) {
    for (int i = 0; i < shown_ && box < 0; ++i) {
      if (answerTiles[i]->text.empty()) box = i;
    }
  } else {
    // The reach of 1.1 is just over half the pitch of 2.05, so neighbouring boxes overlap a little
    // and the later one takes a drop between them. A letter already there is replaced.
    for (int i = 0; i < shown_; ++i) {
      if (Length(answerTiles[i]->position().xy() - at) < kNearBox) box = i;
    }
  }
  if (box >= 0) AddTile(box, letter);
}

void PacUIManager::AddTile(int box, const std::string& letter) {
  answerTiles[box]->text = letter;
  PlayEffect("drop");
  UpdateCurrentAnswer();
}

void PacUIManager::RemoveTile(int box) {
  if (box < shown_) answerTiles[box]->text = "";
}

// An empty box adds nothing to the string, but there are as many boxes as letters in the answer,
// so a row with a gap is too short to match. That is also why RemoveTile needs no check.
void PacUIManager::UpdateCurrentAnswer() {
  std::string current;
  bool full = true;
  for (int i = 0; i < shown_; ++i) {
    current += answerTiles[i]->text;
    full = full && !answerTiles[i]->text.empty();
  }
  // Comes before the shake, because a right answer sets exitOpen() and the test below relies on
  // it.
  maze->CheckAnswer(current);
  // A full row that is not the answer: the box shakes, and costs nothing.
  if (full && !maze->exitOpen()) StartRoutine(Shake(questionBox, 0.2f, 0.4f), "Shake");
}

// Vorby.

void PacVorby::PlaceAt(Cell cell) {
  // Dropping any step under way keeps Vorby from walking on towards a cell of the previous maze.
  cell_ = cell;
  stepping_ = false;
  SetPosition(Vec3(maze->CentreOf(cell)));
}

// Tries the axis with the larger distance first and the other when a wall blocks it. An axis
// counts beyond half a cell, so a finger over his own cell moves him nowhere. From cell (3, 2)
// with the finger at (5.2, 2.8) the distances are 2.2 and 0.8: he tries (4, 2), then (3, 3).
std::optional<Cell> PacVorby::StepTowards(Vec2 finger) const {
  const Vec2 d = maze->InCells(finger) - Vec2{static_cast<float>(cell_.col), static_cast<float>(cell_.row)};
  const Cell across{d.x > 0 ? 1 : -1, 0}, upDown{0, d.y > 0 ? 1 : -1};
  const bool acrossFirst = std::abs(d.x) >= std::abs(d.y);
  const float first = acrossFirst ? std::abs(d.x) : std::abs(d.y), second = acrossFirst ? std::abs(d.y) : std::abs(d.x);
  std::vector<Cell> tries;
  if (first > 0.5f) tries.push_back(acrossFirst ? across : upDown);
  if (second > 0.5f) tries.push_back(acrossFirst ? upDown : across);
  for (const Cell step : tries) {
    const Cell next{cell_.col + step.col, cell_.row + step.row};
    if (!maze->map().IsWall(next)) return next;
  }
  return std::nullopt;
}

void PacVorby::Update() {
  // A stun leaves cell_ and stepping_ as they were, so afterwards he finishes the step it
  // interrupted.
  if (!maze->gs->playing() || stunned_ || escaping_) return;
  if (stepping_) {
    const Vec2 to = maze->CentreOf(cell_);
    SetPosition(Vec3(Towards(at(), to, movementSpeed * DeltaTime())));
    if (Length(at() - to) > kArrived) return;
    stepping_ = false;
    // Reported on arrival, not when the step is chosen, so a tile is picked up once he stands on
    // it.
    maze->Entered(cell_);
  }
  // A finger held anywhere leads him, and so does one that takes hold of Vorby himself and drags him along.
  std::optional<Vec2> held = surface->HeldPoint();
  if (!held && PressedObject() == object()) held = input::PointerPosition();
  const std::optional<Cell> next = held ? StepTowards(*held) : std::nullopt;
  if (!next) {
    // Walk alone gives way to Idle here; a Sad or Cheer pose is left as it is.
    if (body->move() == kit::Move::Walk) body->Play(kit::Move::Idle);
    return;
  }
  // From here cell_ is the target and runs ahead of at() until he arrives.
  cell_ = *next;
  stepping_ = true;
  body->FaceTowards(maze->CentreOf(cell_).x);
  body->Play(kit::Move::Walk);
}

void PacVorby::Stun(float seconds) {
  // A touch during a stun does not lengthen it.
  if (stunned_ || escaping_) return;
  StartRoutine(Stunned(seconds), "Stun");
}

Routine PacVorby::Stunned(float seconds) {
  stunned_ = true;
  body->Play(kit::Move::Sad);
  PlayEffect("hit");
  // A pass lasts 0.1 seconds, so a stun of 2 seconds blinks about twenty times, and a pass ends at
  // full opacity.
  for (float t = 0; t < seconds; t += 2 * kBlinkSeconds) {
    body->object()->SetOpacity(0.25f);
    co_await Seconds(kBlinkSeconds);
    body->object()->SetOpacity(1);
    co_await Seconds(kBlinkSeconds);
  }
  stunned_ = false;
}

void PacVorby::StartEscaping(Cell through, Vec2 outside) {
  // Set before the routine starts, so that Update stops steering and Stun refuses from this
  // moment.
  escaping_ = true;
  StartRoutine(Escaping(through, outside), "Escaping");
}

Routine PacVorby::Escaping(Cell through, Vec2 outside) {
  body->Play(kit::Move::Walk);
  // Goes straight from point to point without asking the grid, since `outside` lies where IsWall
  // reports a wall.
  for (const Vec2 to : {maze->CentreOf(through), outside}) {
    body->FaceTowards(to.x);
    while (Length(at() - to) > kArrived) {
      SetPosition(Vec3(Towards(at(), to, movementSpeed * DeltaTime())));
      co_await NextFrame();
    }
  }
  body->Play(kit::Move::Cheer);
  co_await Seconds(0.6f);
  log::Debug("Generate new maze");
  // Cleared before the new maze is built, because PlaceAt does not reset it and Update would go on
  // ignoring the finger.
  escaping_ = false;
  maze->Escaped();
}

// The dinosaurs.

void PacDino::Spawn(Cell cell) {
  node_ = nextNode_ = cell;
  SetPosition(Vec3(maze->CentreOf(cell)));
  state = State::Roam;
  movingToNode_ = false;
}

// Without a first step there is no heading, and so no sight. Otherwise `along` is the distance
// ahead and `aside` the distance from the line of sight: facing right, with Vorby 3 units right
// and 0.5 up, they are 3 and 0.5. With cells of 1.7 units `aside` may reach 1.02.
bool PacDino::FoundPlayer() const {
  if (vorby->stunned() || vorby->escaping() || directionMoved_ < 0) return false;
  const Vec2 to = vorby->at() - position().xy();
  if (Length(to) >= kSightUnits) return false;
  // Ahead of it, along the way it walks, and no more than a cell aside.
  const Vec2 ahead =
      directionMoved_ < 2 ? Vec2{0, directionMoved_ == 0 ? 1.f : -1.f} : Vec2{directionMoved_ == 2 ? 1.f : -1.f, 0};
  const float along = to.x * ahead.x + to.y * ahead.y, aside = std::abs(to.x * ahead.y - to.y * ahead.x);
  if (along <= 0 || aside > maze->cellSize * 0.6f) return false;
  return maze->map().ClearLine(maze->InCells(position().xy()), maze->InCells(vorby->at()));
}

void PacDino::Roam(float step) {
  if (!movingToNode_) {
    const std::optional<Cell> next = NextRoamCell(maze->map(), node_, directionMoved_, Random());
    if (!next) return;  // Boxed in, it waits a frame.
    nextNode_ = *next;
    const Cell moved{nextNode_.col - node_.col, nextNode_.row - node_.row};
    // The same codes that NextRoamCell and FoundPlayer read: 0 up, 1 down, 2 right, 3 left. They
    // must change together.
    directionMoved_ = moved.row > 0 ? 0 : moved.row < 0 ? 1 : moved.col > 0 ? 2 : 3;
    movingToNode_ = true;
  }
  const Vec2 to = maze->CentreOf(nextNode_);
  SetPosition(Vec3(Towards(position().xy(), to, step)));
  if (Length(position().xy() - to) > kArrived) return;
  node_ = nextNode_;
  movingToNode_ = false;
}

void PacDino::Update() {
  if (!maze->gs->playing()) return;
  const Vec2 before = position().xy();
  // Tied to Vorby's own speed: 0.9 of 4.5 is 4.05 units a second, so he can outrun a chase.
  const float dt = DeltaTime(), chase = chaseSpeedPercent * vorby->movementSpeed * dt;
  switch (state) {
    case State::Roam:
      Roam(moveSpeed * dt);
      if (FoundPlayer()) state = State::Chase;
      break;
    case State::Chase:
      SetPosition(Vec3(Towards(position().xy(), vorby->at(), chase)));
      // Noted before sight is tested, so Return heads for where he was when the line broke.
      vorbyLatestPosition_ = vorby->at();
      if (vorby->stunned() || vorby->escaping() ||
          !maze->map().ClearLine(maze->InCells(position().xy()), maze->InCells(vorby->at()))) {
        state = State::Return;
      }
      break;
    case State::Return: {
      SetPosition(Vec3(Towards(position().xy(), vorbyLatestPosition_, chase)));
      // A stunned Vorby ends the return at once, wherever the dinosaur is.
      if (Length(position().xy() - vorbyLatestPosition_) > kArrived && !vorby->stunned()) break;
      // Back onto the nearest floor cell, and roaming from there.
      node_ = nextNode_ = maze->map().NearestFloor(maze->InCells(position().xy()));
      // With node_ and nextNode_ equal, this makes Roam walk to that cell's centre before it
      // chooses a neighbour, which brings the dinosaur back onto the grid after a chase in a
      // straight line.
      movingToNode_ = true;
      state = State::Roam;
      break;
    }
  }
  const float moved = position().x - before.x;
  // Movement straight up or down leaves the picture facing as it was.
  if (std::abs(moved) > 1e-4f) body->flipX = moved > 0;
  if (!vorby->stunned() && !vorby->escaping() && Length(vorby->at() - position().xy()) < kTouch) {
    vorby->Stun(knockoutTime);
    // Its own position, so that the return has no distance left to cover.
    vorbyLatestPosition_ = position().xy();
    state = State::Return;
  }
}

// The maze.

Vec2 PacMaze::CentreOf(Cell cell) const {
  // The inverse of InCells. With the origin at (0.8, 1.5) and cells of 1.7, cell (0, 0) has its
  // centre at (1.65, 2.35).
  return origin + Vec2{(cell.col + 0.5f) * cellSize, (cell.row + 0.5f) * cellSize};
}

void PacMaze::GenerateNewMaze() {
  // Walls, gate, tiles and dinosaurs all hang under built_, so this one call clears the old maze.
  if (built_) Destroy(built_);
  built_ = NewObject(object(), "Ruins");
  map_.emplace(templates.at(Random().Between(0, static_cast<int>(templates.size()) - 1)));
  const MazeMap& maze = *map_;
  for (int row = 0; row < maze.rows(); ++row) {
    for (int col = 0; col < maze.cols(); ++col) {
      if (!maze.IsWall({col, row})) continue;
      const Vec2 centre = CentreOf({col, row});
      const Colour stone = Decor().Pick(wallColours);
      const Ref<Panel> lip =
          AddPanel(built_, {centre.x, centre.y - 0.12f, 0}, {cellSize, cellSize - 0.1f}, stone.Darker(0.25f), 0.3f);
      lip->object()->SetName("Wall");
      lip->object()->SetTag("Wall");
      AddPanel(lip, {0, 0.12f, 0}, {cellSize - 0.08f, cellSize - 0.2f}, stone, 0.28f);
    }
  }
  // The gate beyond the exit, which opens with the right answer.
  const Cell exit = maze.exit();
  // Row 0 is the bottom, so an exit there faces down; an exit on none of the first three edges is
  // taken to be in the top row.
  const Vec2 outward = exit.col == maze.cols() - 1 ? Vec2{1, 0}
                       : exit.col == 0             ? Vec2{-1, 0}
                       : exit.row == 0             ? Vec2{0, -1}
                                                   : Vec2{0, 1};
  exitDoor_ = NewObject(built_, "Gate", Vec3(CentreOf(exit) + outward * (cellSize * 0.5f)));
  AddPanel(exitDoor_, {}, outward.x != 0 ? Vec2{0.5f, cellSize} : Vec2{cellSize, 0.5f}, kit::kStop, 0.2f);
  tilesInPlay_.clear();
  PlaceTiles();
  std::vector<Cell> spawns = maze.dinoSpawns();
  for (const Cell cell : spawns) {
    const Ref<PacDino> dino = Instantiate(dinoPrefab, built_)->Get<PacDino>();
    // The links come before Spawn, which already asks the maze for the cell's centre.
    dino->maze = this;
    dino->vorby = vorby;
    dino->Spawn(cell);
  }
  // The question and the cleared state must be in place before the calls to ui below, which
  // display them.
  question_ = GenerateQuestion(gs->scoreCount, Random());
  log::Debug("Voruruzo Dezar: {} = {}", question_.text, question_.requiredTiles);
  exitOpen_ = false;
  carried_.clear();
  ui->UpdateInventory(carried_);
  ui->RemoveAllPlacedTiles();
  ui->CloseQuestion();
  vorby->PlaceAt(maze.start());
}

void PacMaze::PlaceTiles() {
  // A copy, so the map keeps its own list. With fewer spots than letters, the last letters are
  // left out.
  std::vector<Cell> spots = map_->tileSpawns();
  for (const char* letter : kLetters) {
    if (spots.empty()) break;
    const Cell cell = Random().Take(spots);
    const Ref<Object> tile = Instantiate(tilePrefab, built_);
    tile->SetPosition(Vec3(CentreOf(cell)));
    tile->GetInChildren<Label>()->text = letter;
    tilesInPlay_.push_back({cell, tile});
  }
}

void PacMaze::Entered(Cell cell) {
  for (auto& [at, tile] : tilesInPlay_) {
    // A collected tile stays in the list but inactive, so walking over its cell again gives
    // nothing.
    if (!(at == cell) || !tile || !tile->activeSelf()) continue;
    tile->SetActive(false);
    carried_.push_back(tile->GetInChildren<Label>()->text);
    gs->IncreaseScore(1);
    PlayEffect("pick-up");
    ui->UpdateInventory(carried_);
  }
  if (cell == map_->exit() && !exitOpen_) {
    ui->OpenQuestion();
    if (tutorial) tutorial->ChangeStage(1);
  } else {
    // Runs on entering any other cell, which shuts the box when he walks away from the exit.
    ui->CloseQuestion();
  }
}

void PacMaze::CheckAnswer(const std::string& currentAnswer) {
  if (currentAnswer != question_.requiredTiles || exitOpen_) return;
  log::Debug("Correct!");
  exitOpen_ = true;
  // Scored before the next maze is built, so its question is drawn for the raised score.
  gs->IncreaseScore(scoreIncrease);
  gs->GiveFeedback(Vec3(CentreOf(map_->exit())) + Vec3{0, 1.5f, 0}, true);
  gs->NewChallenge(true);
  if (tutorial) tutorial->ChangeStage(2);
  Destroy(exitDoor_);
  ui->CloseQuestion();
  const Cell exit = map_->exit();
  // One and a half cells beyond the exit, in the direction from its inner neighbour: 2.55 units
  // for cells of 1.7. The exit must have an open neighbour, or front() has nothing to return.
  const Vec2 outside = CentreOf(exit) + (CentreOf(exit) - CentreOf(map_->OpenNeighbours(exit).front())) * 1.5f;
  vorby->StartEscaping(exit, outside);
}

void PacMaze::Escaped() { GenerateNewMaze(); }

}  // namespace vorby::vevuzi::voruruzo_dezar
