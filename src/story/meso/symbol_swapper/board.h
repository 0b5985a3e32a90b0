// The match-three board: swapping, clearing, bombs and the fall.
#pragma once

#include <optional>

#include "engine/text/label.h"
#include "story/meso/symbol_swapper/rules.h"

namespace vorby::meso::symbol_swapper {

inline constexpr int kColumns = 8, kRows = 7;
inline constexpr float kCellSize = 1.68f;

class Board;

/// A symbol or a bomb. A tap selects it and a swipe swaps it.
class God1 : public Component {
 public:
  Ref<Board> board;
  Cell pos;
  int digit = kBomb;
  Ref<Sprite> picture;
  Ref<Label> label;
  Ref<Node> highlight;

  void OnRelease() override;
};

/// Its object's origin is the middle of the board.
class Board : public Component {
 public:
  Ref<God1> tile;  ///< the template
  /// Told how many of a digit the pupil has earned, and when a digit's stock doubles.
  std::function<void(int digit, int count)> onEarn;
  std::function<void(int digit)> onDouble;

  static Vec2 PlaceOf(Cell cell);
  static std::string PictureOf(int digit);

  void Deal();
  /// Clears and pays for every line, again and again, until the board is at rest.
  void Settle();
  /// False while the only matches have been those that were dealt.
  bool played() const { return played_; }
  /// Has the symbols show their digits in that place: 7, 70, 700.
  void ShowPlace(int place);

  void Select(Ref<God1> tapped);
  void Deselect();
  /// Exchanges two neighbours, whether or not that makes a line. Nothing happens while the board is busy.
  void SwapGods(Cell from, Cell to);

 private:
  enum class Bomb { ThreeByThree, RemoveID, BoardClear };

  Ref<God1>& At(Cell cell) { return gods_[cell.x][cell.y]; }
  Ref<God1> Spawn(Cell cell, int digit, int rowsAbove = 0);
  void ShowNumber(God1& symbol) const;
  void Slide(Ref<God1> moved, Cell to, float seconds);
  Digits digits() const;

  Routine Search();
  void Clear(const std::vector<Cell>& match);
  void Remove(Cell cell);
  /// Returns how many seconds the longest fall takes.
  float MoveDown();
  Routine Fuse(Ref<God1> bomb, Bomb kind, int digit);
  void Explode(Cell centre, Bomb kind, int digit);

  std::vector<std::vector<Ref<God1>>> gods_;
  Ref<God1> selected_;
  int place_ = 0;
  bool transitioning_ = false;
  bool played_ = false;
};

}  // namespace vorby::meso::symbol_swapper
