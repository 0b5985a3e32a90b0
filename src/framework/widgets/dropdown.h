#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby {

class CustomScrollView;
class GenericMenus;

/// A button that shows one of several entries and opens a list of them all, five at a time.
/// A press anywhere else closes the list.
class GenericDropdown : public Component {
 public:
  /// Called when the pupil picks an entry.
  std::function<void(int index)> onSelect;

  Ref<GenericMenus> button;
  Ref<Object> panel;
  Ref<CustomScrollView> list;
  std::vector<Ref<GenericMenus>> items;

  int selectedItemIndex() const { return selected_; }
  void SetSelected(int index);
  bool isOpen() const { return panel->activeSelf(); }
  void Toggle();
  /// What a tap on that entry does.
  void Select(int index);

  void Update() override;

 private:
  void SetOpen(bool open);

  int selected_ = 0;
};

namespace kit {

/// `size` is that of the button; the list hangs below it. It needs at least one entry.
Ref<GenericDropdown> Dropdown(Ref<Node> parent, Vec3 centre, Vec2 size, const std::vector<std::string>& entries,
                              Picture icon = {});

}  // namespace kit
}  // namespace vorby
