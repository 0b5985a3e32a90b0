// The numbers that a pupil has earned, kept on a page for each place value and dragged out one at a time.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::meso {

class NumberStore : public Component {
 public:
  static constexpr int kMostStock = 9;

  /// A digit's piece, which shows its number and its stock on the open page.
  struct Item {
    Ref<GenericAnswerBoxes> piece;
    Ref<Panel> card;
    Ref<Label> number, stock;
  };
  std::vector<Item> items;
  std::vector<Ref<GenericMenus>> pageButtons;

  std::function<void(int digit, Vec3 position)> onDrop;
  std::function<void()> onPageTurned;

  int pageNo() const { return pageNo_; }
  int pageCount() const { return static_cast<int>(pageButtons.size()); }
  void SetPage(int page);

  int Stock(int digit, int page) const { return stocks_.at(page).at(digit); }
  /// Adds to a stock, or takes from it, within what it can hold.
  void AddToNums(int digit, int page, int count);

 private:
  void Show();

  std::array<std::array<int, 10>, 4> stocks_{};
  int pageNo_ = 0;
};

/// The store along the foot of the stage, and its row of page buttons around `barCentre`.
Ref<NumberStore> AddNumberStore(Ref<Node> parent, int pageCount, Vec2 barCentre);

/// For a help page: a piece of the ones, with that many in stock.
Ref<Object> AddItemPicture(Ref<Node> parent, Vec2 centre, int digit, int stock);

}  // namespace vorby::meso
