/*
 * Pays what the board earns into the stock of every page, and starts the board clearing only when
 * the game starts.
 */
#include "story/meso/symbol_swapper/controller.h"

namespace vorby::meso::symbol_swapper {

void L7Settings1::Start() {
  board->onEarn = [this](int digit, int count) { AddToNums(digit, count); };
  board->onDouble = [this](int digit) { DoubleNums(digit); };
  board->Deal();
  WrittenMethodGame::Start();
}

void L7Settings1::StartGame() {
  WrittenMethodGame::StartGame();
  board->Settle();
}

void L7Settings1::AddToNums(int digit, int count) {
  for (int page = 0; page < store().pageCount(); ++page) Earn(digit, page, count);
  // Matches that were dealt already in line must not dismiss the hint before the first swap.
  if (board->played()) LeaveFirstHint();
  vorby->Play(kit::Move::Jump);
}

void L7Settings1::DoubleNums(int digit) {
  for (int page = 0; page < store().pageCount(); ++page) Earn(digit, page, store().Stock(digit, page));
}

}  // namespace vorby::meso::symbol_swapper
