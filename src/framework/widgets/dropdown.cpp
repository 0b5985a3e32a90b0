/*
 * Builds a button with a list of entries below it, and keeps the two in step. Select is the
 * pupil's way in: it records the choice, closes the list and then calls onSelect. SetSelected only
 * changes what is shown, so code can preset an entry without setting off the callback.
 */
#include "framework/widgets/dropdown.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"

namespace vorby {
namespace {

constexpr int kItemsShown = 5;
constexpr float kItemPitch = 1.65f;
constexpr float kMargin = 0.2f;
constexpr float kRoomForBar = 0.6f;
constexpr float kRoomForIcon = 1.5f;
constexpr int kOverItsNeighbours = 50;

void AddList(Ref<GenericDropdown> dropdown, Vec2 buttonSize, const std::vector<std::string>& entries) {
  const int count = static_cast<int>(entries.size());
  // Two entries give a window 3.3 high; eight give 5 * 1.65 = 8.25, and the rest is scrolled to.
  const Vec2 window{buttonSize.x, std::min(count, kItemsShown) * kItemPitch};
  const Vec2 size = window + Vec2{0, 2 * kMargin};
  // Leaves a gap of 0.2 under the button: with a button 2 high and a card 3.7 high the middle is
  // at -3.05, so the card's top is at -1.2 and the button's bottom at -1.
  const Ref<Panel> card = kit::Card(dropdown, {0, -(buttonSize.y + size.y) / 2 - kMargin}, size, kit::kCalm);
  // Reads the button, which must therefore be set before AddList is called.
  card->radius = dropdown->button->panel->radius;
  dropdown->panel = card->object();
  dropdown->panel->SetName("DropdownPanel");
  dropdown->panel->SetOrder(kOverItsNeighbours);
  dropdown->panel->SetActive(false);
  dropdown->list = kit::ScrollList(dropdown->panel, {}, window);

  const float barRoom = count > kItemsShown ? kRoomForBar : 0;
  const kit::ButtonStyle style{.size = {window.x - barRoom - 2 * kMargin, kit::kLeastTarget}, .fontSize = 7};
  for (int i = 0; i < count; ++i) {
    // Items that make room for the bar are 0.6 narrower and move 0.3 to the left, so their left
    // edge stays put and the room is all on the right.
    const Vec2 place = dropdown->list->NextPlace(kItemPitch) - Vec2{barRoom / 2, 0};
    const auto item = kit::Button(dropdown->list->content, place, entries[i], style);
    item->SetName("Item_" + entries[i]);
    dropdown->items.push_back(item->OnTap(dropdown, &GenericDropdown::Select, i));
  }
}

}  // namespace

void GenericDropdown::SetSelected(int index) {
  // at() throws on an index out of range, before any state has changed.
  const Ref<GenericMenus> chosen = items.at(index);
  // The old ring goes before the new one comes, so choosing the same entry again leaves it ringed.
  items[selected_]->SetToggled(false);
  selected_ = index;
  chosen->SetToggled(true);
  button->SetText(chosen->label->text);
}

void GenericDropdown::Toggle() { SetOpen(!isOpen()); }

void GenericDropdown::Select(int index) {
  SetSelected(index);
  SetOpen(false);
  // Called last, so the handler finds the new index in place and the list closed.
  if (onSelect) onSelect(index);
}

void GenericDropdown::SetOpen(bool open) {
  panel->SetActive(open);
  button->face->Child("down")->SetLocalAngle(open ? 180 : 0);
  if (open) list->JumpTo(items[selected_]);
}

void GenericDropdown::Update() {
  if (isOpen() && input::KeyPressed("escape")) return SetOpen(false);
  // The button and the list are both inside this object. Were a press on the button to count as
  // elsewhere, it would close the list and the tap that follows would open it again. A press over
  // nothing does count.
  const bool pressedElsewhere = input::PointerPressed() && !(HoveredObject() && HoveredObject()->IsInside(object()));
  if (pressedElsewhere) SetOpen(false);
}

Ref<GenericDropdown> kit::Dropdown(Ref<Node> parent, Vec3 centre, Vec2 size, const std::vector<std::string>& entries,
                                   Picture icon) {
  const auto dropdown = NewObject(parent, "Dropdown", centre)->Add<GenericDropdown>();
  const auto button = Button(dropdown, {}, "", {.size = size, .name = "DropdownButton"});
  button->label->box.x = size.x - 2 * kRoomForIcon;
  const float iconX = size.x / 2 - kRoomForIcon * 0.6f;
  AddSprite(button->face, "art/ui/down", {iconX, 0}, 0.8f)->colour = kInk;
  if (icon) AddSprite(button->face, icon, {-iconX, 0}, 0.95f)->colour = kInk;
  dropdown->button = button->OnTap(dropdown, &GenericDropdown::Toggle);
  AddList(dropdown, size, entries);
  // Entry 0 gives the button its first text, which is why an empty list of entries would throw
  // here.
  dropdown->SetSelected(0);
  return dropdown;
}

}  // namespace vorby
