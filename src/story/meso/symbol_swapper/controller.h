// Symbol Swapper: matching symbols earns their digit in every place, to fill in long multiplications.
#pragma once

#include "story/meso/common/written_method_game.h"
#include "story/meso/symbol_swapper/board.h"

namespace vorby::meso::symbol_swapper {

class L7Settings1 : public WrittenMethodGame {
 public:
  Ref<Board> board;
  Ref<kit::Character> vorby;

  void Start() override;
  void StartGame() override;

 private:
  WrittenCalculation GenerateQuestion() override { return NewQuestion(scoreCount, Random()); }
  void ShowPage(int page) override { board->ShowPlace(page); }
  void Celebrate() override { vorby->Play(kit::Move::Cheer); }

  void AddToNums(int digit, int count);
  void DoubleNums(int digit);
};

}  // namespace vorby::meso::symbol_swapper
