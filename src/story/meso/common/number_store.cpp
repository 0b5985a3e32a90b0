/*
 * Builds a tray of ten digit cards whose stocks are kept for each place value, and shows one page
 * of them at a time. `AddNumberStore` makes the tray, the page buttons and the pieces, then opens
 * the first page; after that `SetPage` and `AddToNums` change the state and `Show` redraws the
 * cards from it. A dropped piece reports its digit and position through `onDrop` and leaves the
 * stock as it is, so the handler has to take the number out with a negative count. `items` is
 * indexed by digit and `pageButtons` by page, so the order in which they are filled matters.
 */
#include "story/meso/common/number_store.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "story/meso/common/place_words.h"
#include "story/meso/common/written_method.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

constexpr Vec2 kTrayCentre{16, 1.4}, kTraySize{29, 2.3};
constexpr Vec2 kItemSize{2.1, 1.7}, kPageButtonSize{2.8, 1.5};
constexpr float kItemPitch = 2.45f, kPageButtonPitch = 2.9f;
/// The digits keep to the tray's right; at its left end a label says whose they are.
constexpr float kLastItemX = kTrayCentre.x + kTraySize.x / 2 - 0.3f - kItemSize.x / 2;
// Worked back from the last card, which stands at 16 + 14.5 - 0.3 - 1.05 = 29.15, so the first
// stands at 29.15 - 9 × 2.45 = 7.1.
constexpr float kFirstItemX = kLastItemX - 9 * kItemPitch;
constexpr float kLabelLeft = kTrayCentre.x - kTraySize.x / 2 + 0.2f, kLabelRight = kFirstItemX - kItemSize.x / 2 - 0.2f;
constexpr float kReturnSpeed = 3;
constexpr Colour kTrayColour = Hex(0x5B4A3A), kSoldOut = Hex(0xD8D0C0);

/// A digit's card and the circle for its stock, with no words on them yet.
NumberStore::Item AddFace(Ref<Node> parent, int digit) {
  NumberStore::Item item;
  item.card = AddPanel(parent, {}, kItemSize, kWhite, 0.4f);
  // A number of several digits shrinks to keep a margin inside its card.
  item.number = AddLabel(parent, "", {0, -0.1}, {.size = 11, .box = kItemSize - Vec2{0.5, 0.1}});
  item.number->wrap = false;

  const Ref<Panel> circle = AddOval(parent, {0.95, 0.85}, {1, 1}, kit::kStopText);
  item.stock = AddLabel(circle, "", {}, {.size = 7, .colour = kWhite, .name = "Stock"});
  // Zeros are never used up, and say so, so that the one card in colour before any bug is eaten reads as always
  // there, not as chosen.
  if (digit == 0) AddSprite(circle, "art/ui/infinity", {}, 0.72f)->SetName("Always");
  return item;
}

NumberStore::Item AddItem(Ref<NumberStore> store, int digit) {
  const Vec2 place{kFirstItemX + static_cast<float>(digit) * kItemPitch, kTrayCentre.y - 0.15f};
  const auto piece = NewObject(store, fmt::format("Item{}", digit), place)->Add<GenericAnswerBoxes>();
  piece->speedMod = kReturnSpeed;
  // `onDrop` is looked up at the moment of the drop, so a game can set it after the store is
  // built. It must be set before a piece is let go, since calling an empty `std::function` throws.
  piece->onLetGo = [store, digit](Ref<GenericAnswerBoxes> dropped) { store->onDrop(digit, dropped->position()); };
  AddBox(piece, kItemSize);
  NumberStore::Item item = AddFace(piece, digit);
  item.piece = piece;
  return item;
}

}  // namespace

Ref<Object> AddItemPicture(Ref<Node> parent, Vec2 centre, int digit, int stock) {
  const Ref<Object> picture = NewObject(parent, "ItemPicture", centre);
  const NumberStore::Item item = AddFace(picture, digit);
  item.card->colour = kPlaceColours[0];
  item.number->text = std::to_string(digit);
  item.stock->text = std::to_string(stock);
  return picture;
}

void NumberStore::SetPage(int page) {
  pageNo_ = page;
  Show();
  // Still empty when `AddNumberStore` opens the first page, before a game can have set it.
  if (onPageTurned) onPageTurned();
}

void NumberStore::AddToNums(int digit, int page, int count) {
  const int before = Stock(digit, page);
  // With 8 in stock, adding 3 gives 9. `Stock` has just checked both indices with `at`, which the
  // plain indexing here does not.
  stocks_[page][digit] = std::clamp(before + count, 0, kMostStock);
  Show();
  // A stock that was already full does not pop, nor does one on a page that is not open.
  if (page == pageNo_ && Stock(digit, page) > before) StartRoutine(PopIn(items[digit].stock->parent()));
}

void NumberStore::Show() {
  for (int digit = 0; digit < std::ssize(items); ++digit) {
    const int stock = Stock(digit, pageNo_);
    // On page 2 the 7 reads 700, but drops and stocks still go by the digit 7.
    items[digit].number->text = std::to_string(digit * PlaceValue(pageNo_));
    if (digit > 0) items[digit].stock->text = std::to_string(stock);
    items[digit].stock->parent()->SetActive(digit == 0 || stock > 0);  // an empty stock shows no badge
    items[digit].card->colour = digit == 0 || stock > 0 ? kPlaceColours[pageNo_] : kSoldOut;
  }
  for (int page = 0; page < pageCount(); ++page) pageButtons[page]->SetToggled(page == pageNo_);
}

Ref<NumberStore> AddNumberStore(Ref<Node> parent, int pageCount, Vec2 barCentre) {
  const auto store = NewObject(parent, "Store")->Add<NumberStore>();
  kit::Card(store, kTrayCentre, kTraySize, kTrayColour);
  AddLabel(store, OwnText("Your numbers"), {(kLabelLeft + kLabelRight) / 2, kTrayCentre.y, -0.1f},
           {.size = 7.5f, .colour = kWhite, .box = {kLabelRight - kLabelLeft, kTraySize.y - 0.3f}, .name = "Whose"});
  // Four pages at most, as the place colours and the stocks have four entries each.
  for (int page = 0; page < pageCount; ++page) {
    const Vec2 place = barCentre + Vec2{-kit::FromMiddle(page, pageCount) * kPageButtonPitch, 0};
    const kit::ButtonStyle style{
        .size = kPageButtonSize, .colour = kPlaceColours[page], .fontSize = 6.5f, .name = fmt::format("Page{}", page)};
    store->pageButtons.push_back(
        kit::Button(store, place, PlaceName(page), style)->OnTap(store, &NumberStore::SetPage, page));
  }
  for (int digit = 0; digit <= 9; ++digit) store->items.push_back(AddItem(store, digit));
  // Comes last, because `Show` writes on cards and marks buttons that must already be in the
  // lists.
  store->SetPage(0);
  return store;
}

}  // namespace vorby::meso
