// Voruruzo Dezar: Vorby is lost in ancient ruins, seen from above. The pupil holds a finger where he should go, and he
// walks the maze cell by cell towards it. Five tiles, I, X, L, C and V, lie about the maze; walking over one carries
// it. Dinosaurs roam, chase him when they see him and stun him for two seconds at a touch. At the exit a box asks a sum
// or difference in Roman numerals; dragging (or tapping) carried tiles into its boxes spells the answer, which opens
// the exit, and a new maze follows with larger numbers as the score grows. The clock ends the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/touch_surface.h"
#include "story/vevuzi/voruruzo_dezar/maze.h"

namespace vorby::vevuzi::voruruzo_dezar {

class PacMaze;
class PacVorby;

/// The inventory and the exit's question box: its question, its answer boxes, and the carried tiles that are dragged
/// or tapped into them.
class PacUIManager : public Component {
 public:
  Ref<Object> questionBox;
  Ref<Label> question;
  /// Above the carried tiles, the exit's question while its box is shut, so that the tiles are gathered for it.
  Ref<Object> exitSign;
  Ref<Label> exitQuestion;
  /// The answer boxes in reading order (eight, for LXXXVIII), and the inventory's slots (five).
  std::vector<Ref<Label>> answerTiles;
  std::vector<Ref<GenericAnswerBoxes>> tiles;
  Ref<PacMaze> maze;

  void UpdateInventory(const std::vector<std::string>& carried);
  void OpenQuestion();
  void CloseQuestion();
  void RemoveAllPlacedTiles();
  /// A carried tile let go: into the box under it, or, when it was only tapped, into the first empty box.
  void Dropped(Ref<GenericAnswerBoxes> tile);
  /// A tap on a box empties it.
  void RemoveTile(int box);

 private:
  void AddTile(int box, const std::string& letter);
  void UpdateCurrentAnswer();
  int shown_ = 0;
};

/// Vorby: he steps from cell to cell towards a held finger, turning along the corridors, carries the tiles he walks
/// over, and walks out by himself when the exit opens. A dinosaur's touch stuns him.
class PacVorby : public Component {
 public:
  Ref<story::TouchSurface> surface;
  Ref<kit::Character> body;
  Ref<PacMaze> maze;
  float movementSpeed = 4.5f;  ///< units a second

  bool stunned() const { return stunned_; }
  bool escaping() const { return escaping_; }
  /// Where he stands now, and the cell he stands in or is stepping into.
  Vec2 at() const { return position().xy(); }
  Cell cell() const { return cell_; }
  void PlaceAt(Cell cell);
  void Stun(float seconds);
  void StartEscaping(Cell through, Vec2 outside);
  void Update() override;

 private:
  Routine Stunned(float seconds);
  Routine Escaping(Cell through, Vec2 outside);
  std::optional<Cell> StepTowards(Vec2 finger) const;

  Cell cell_;
  bool stepping_ = false, stunned_ = false, escaping_ = false;
};

/// A dinosaur of the maze: it roams from cell to cell, preferring those walked least and going on ahead until a wall
/// turns it; when it sees Vorby it chases him, and when it loses him it goes to where it saw him last and roams on.
class PacDino : public Component {
 public:
  enum class State { Roam, Chase, Return };
  Ref<PacMaze> maze;
  Ref<PacVorby> vorby;
  Ref<Sprite> body;
  float moveSpeed = 2;  ///< units a second, roaming
  float chaseSpeedPercent = 0.9f, knockoutTime = 2;
  State state = State::Roam;

  void Spawn(Cell cell);
  void Update() override;

 private:
  void Roam(float step);
  bool FoundPlayer() const;

  Cell node_, nextNode_;
  bool movingToNode_ = false;
  Vec2 vorbyLatestPosition_;
  int directionMoved_ = -1;
};

/// The maze in play and its round: its walls, tiles and dinosaurs, the question at its exit and the check of the
/// answer; a new maze from the templates when Vorby has walked out.
class PacMaze : public Component {
 public:
  Ref<GenericSettings> gs;
  Ref<PacUIManager> ui;
  Ref<PacVorby> vorby;
  std::vector<std::vector<std::string_view>> templates;
  Ref<Object> tilePrefab, dinoPrefab;
  /// The bottom left corner of the maze and the size of a cell, in units.
  Vec2 origin;
  float cellSize = 1.8f;
  std::vector<Colour> wallColours;
  int scoreIncrease = 80;
  Ref<GennericTutorial> tutorial;

  void GenerateNewMaze();
  const MazeMap& map() const { return *map_; }
  const MazeQuestion& question() const { return question_; }
  Vec2 CentreOf(Cell cell) const;
  /// A cell's place in cell units, so that cell (c, r) is at (c, r).
  Vec2 InCells(Vec2 point) const { return (point - origin) / cellSize - Vec2{0.5f, 0.5f}; }
  const std::vector<std::string>& carried() const { return carried_; }
  bool exitOpen() const { return exitOpen_; }

  /// Vorby has stepped into a cell.
  void Entered(Cell cell);
  /// Vorby has walked out: the next maze.
  void Escaped();
  void CheckAnswer(const std::string& currentAnswer);

 private:
  void PlaceTiles();
  Ref<Object> built_, exitDoor_;
  std::optional<MazeMap> map_;
  MazeQuestion question_;
  std::vector<std::pair<Cell, Ref<Object>>> tilesInPlay_;
  std::vector<std::string> carried_;
  bool exitOpen_ = false;
};

}  // namespace vorby::vevuzi::voruruzo_dezar
