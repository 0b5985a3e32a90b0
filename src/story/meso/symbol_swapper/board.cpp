/*
 * Keeps a grid of tiles that runs ahead of what is seen: a swap or a fall changes the grid at
 * once, and the tiles slide after it. A swap or a blast ends in Settle, whose routine lets the
 * columns fall, clears the matches and repeats until none are left. Meanwhile transitioning_ holds
 * back both swaps and bombs whose fuse has burnt out. Earnings leave through onEarn and onDouble,
 * which must be set before the first Settle, since calling an empty std::function throws.
 */
#include "story/meso/symbol_swapper/board.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/kit/layout.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::symbol_swapper {
namespace {

/// A slide by one cell, and the shrinking of a cleared tile.
constexpr float kStepSeconds = 0.2f;
constexpr int kFuseSeconds = 3;
constexpr int kMostEarnedByAMatch = 4;
constexpr float kFontSizeByPlace[] = {10, 8.5, 6.8, 5.5};
// In the order of Board::Bomb, as is kBombYields, because the kind's value is the index.
constexpr const char* kBombPictures[] = {"bomb-small", "bomb-symbol", "bomb-board"};
/// The chance that a symbol caught by each kind of bomb is earned.
constexpr float kBombYields[] = {1.f / 6, 1, 0.5f};
constexpr char kArt[] = "art/meso/symbol_swapper/";

bool OnBoard(Cell cell) { return cell.x >= 0 && cell.y >= 0 && cell.x < kColumns && cell.y < kRows; }

}  // namespace

void God1::OnRelease() {
  const Vec3 swipe = PointerAt(this) - position();
  // A release within half a cell, 0.84, on both axes is a tap. Beyond that the longer axis wins:
  // (-1.2, 0.5) swaps with the left neighbour, and a tie counts as vertical.
  if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= kCellSize / 2) return board->Select(this);
  const bool sideways = std::abs(swipe.x) > std::abs(swipe.y);
  const int sign = (sideways ? swipe.x : swipe.y) > 0 ? 1 : -1;
  board->Deselect();
  board->SwapGods(pos, pos + (sideways ? Cell{sign, 0} : Cell{0, sign}));
}

Vec2 Board::PlaceOf(Cell cell) {
  return Vec2{kit::FromMiddle(cell.x, kColumns), kit::FromMiddle(cell.y, kRows)} * kCellSize;
}

std::string Board::PictureOf(int digit) { return fmt::format("{}symbol-{}", kArt, digit); }

void Board::Deal() {
  gods_.assign(kColumns, std::vector<Ref<God1>>(kRows));
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) Spawn({x, y}, Random().Between(1, 9));
  }
}

Ref<God1> Board::Spawn(Cell cell, int digit, int rowsAbove) {
  const Ref<God1> made = At(cell) = Instantiate(tile, this);
  made->board = this;
  made->pos = cell;
  made->digit = digit;
  // The grid already holds the tile at its cell; only its visible place starts rowsAbove higher,
  // for MoveDown to slide in.
  made->SetLocalPosition(PlaceOf(cell + Cell{0, rowsAbove}));
  if (digit != kBomb) {
    made->picture->picture = PictureOf(digit);
    ShowNumber(*made);
  }
  return made;
}

void Board::ShowNumber(God1& symbol) const {
  symbol.label->text = std::to_string(symbol.digit * PlaceValue(place_));
  symbol.label->fontSize = kFontSizeByPlace[place_];
}

void Board::ShowPlace(int place) {
  place_ = place;
  for (const Ref<God1>& symbol : GetAllInChildren<God1>()) {
    if (symbol->digit != kBomb) ShowNumber(*symbol);
  }
}

Digits Board::digits() const {
  Digits all;
  for (const std::vector<Ref<God1>>& column : gods_) {
    all.emplace_back();
    for (const Ref<God1>& symbol : column) all.back().push_back(symbol ? symbol->digit : kBomb);
  }
  return all;
}

void Board::Select(Ref<God1> tapped) {
  const Ref<God1> before = selected_;
  Deselect();
  // This comes before the bomb test, so a bomb can be swapped as the second tile tapped, though it
  // is never selected.
  if (before && std::abs(before->pos.x - tapped->pos.x) + std::abs(before->pos.y - tapped->pos.y) == 1) {
    return SwapGods(tapped->pos, before->pos);
  }
  if (tapped->digit == kBomb) return;
  selected_ = tapped;
  selected_->highlight->SetActive(true);
  PlayEffect("click");
}

void Board::Deselect() {
  if (selected_) selected_->highlight->SetActive(false);
  selected_ = {};
}

void Board::SwapGods(Cell from, Cell to) {
  if (transitioning_ || !OnBoard(to)) return;
  // Both are fetched first, since the first Slide overwrites the cell of the second.
  const Ref<God1> first = At(from), second = At(to);
  Slide(first, to, kStepSeconds);
  Slide(second, from, kStepSeconds);
  PlayEffect("flip");
  played_ = true;
  Settle();
}

void Board::Slide(Ref<God1> moved, Cell to, float seconds) {
  At(to) = moved;
  moved->pos = to;
  moved->StopAllRoutines();
  moved->StartRoutine(MoveTo(moved, PlaceOf(to), seconds));
}

void Board::Settle() {
  transitioning_ = true;
  StartRoutine(Search());
}

Routine Board::Search() {
  co_await Seconds(kStepSeconds);
  while (true) {
    co_await Seconds(MoveDown());
    const std::vector<std::vector<Cell>> matches = FindMatches(digits());
    if (matches.empty()) break;
    for (const std::vector<Cell>& match : matches) Clear(match);
    PlayEffect("gem");
    co_await Seconds(kStepSeconds);
  }
  transitioning_ = false;
}

void Board::Clear(const std::vector<Cell>& match) {
  const int digit = At(match[0])->digit, size = static_cast<int>(match.size());
  kit::Sparkles(At(match[0])->position());
  for (Cell cell : match) Remove(cell);
  // Three, four and five symbols earn 2, 3 and 4; a longer match still earns 4.
  onEarn(digit, std::min(size - 1, kMostEarnedByAMatch));
  if (size == 3) return;

  const Bomb kind = size == 4 ? Bomb::ThreeByThree : size == 5 ? Bomb::RemoveID : Bomb::BoardClear;
  if (kind == Bomb::BoardClear) onDouble(digit);
  // The routine belongs to the board, since Slide stops the tile's own routines and a falling bomb
  // would lose its fuse.
  StartRoutine(Fuse(Spawn(Random().Pick(match), kBomb), kind, digit));
}

void Board::Remove(Cell cell) {
  const Ref<God1> removed = std::exchange(At(cell), {});
  removed->StartRoutine(ScaleTo(removed, 0, kStepSeconds));
  Destroy(removed, kStepSeconds);
}

float Board::MoveDown() {
  // As under steady gravity, four rows take twice as long as one: 0.4 seconds against 0.2.
  const auto fallSeconds = [](int rows) { return kStepSeconds * std::sqrt(static_cast<float>(rows)); };
  int longestDrop = 0;
  for (int x = 0; x < kColumns; ++x) {
    int drop = 0;
    // Works upwards, so the cell a tile falls to is vacant by then. With rows 2 and 4 empty, row 3
    // drops by one, rows 5 and 6 by two, and the new tiles slide from rows 7 and 8 down to 5 and
    // 6.
    for (int y = 0; y < kRows; ++y) {
      if (!At({x, y})) {
        ++drop;
      } else if (drop > 0) {
        Slide(std::exchange(At({x, y}), {}), {x, y - drop}, fallSeconds(drop));
      }
    }
    for (int y = kRows - drop; y < kRows; ++y) {
      Slide(Spawn({x, y}, Random().Between(1, 9), drop), {x, y}, fallSeconds(drop));
    }
    longestDrop = std::max(longestDrop, drop);
  }
  return fallSeconds(longestDrop);
}

Routine Board::Fuse(Ref<God1> bomb, Bomb kind, int digit) {
  bomb->picture->picture = std::string(kArt) + kBombPictures[static_cast<int>(kind)];
  bomb->label->colour = kWhite;
  for (int left = kFuseSeconds; left > 0; --left) {
    bomb->label->text = std::to_string(left);
    PlayEffect("tick");
    co_await Seconds(1);
  }
  // A Settle during a search would start a second one, and the first to end would lower the flag
  // under the other.
  bomb->label->text = "0";
  while (transitioning_) co_await NextFrame();

  PlayEffect("boom");
  kit::Explosion(bomb->position(), {.size = kind == Bomb::BoardClear ? 5.f : 2.f});
  // The cell is read only now, as the bomb may have fallen or been swapped meanwhile.
  Explode(bomb->pos, kind, digit);
  Settle();
}

void Board::Explode(Cell centre, Bomb kind, int digit) {
  Remove(centre);
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const Ref<God1> symbol = At({x, y});
      if (!symbol || symbol->digit == kBomb) continue;
      if (kind == Bomb::ThreeByThree && std::max(std::abs(x - centre.x), std::abs(y - centre.y)) > 1) continue;
      if (kind == Bomb::RemoveID && symbol->digit != digit) continue;
      if (Random().Chance(kBombYields[static_cast<int>(kind)])) onEarn(symbol->digit, 1);
      Remove({x, y});
    }
  }
}

}  // namespace vorby::meso::symbol_swapper
