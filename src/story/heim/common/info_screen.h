#pragma once

#include "framework/widgets/generic_menus.h"

namespace vorby::heim {

/// A panel of tabs, of which one shows its contents at a time.
class InfoScreen : public Component {
 public:
  struct Tab {
    Ref<GenericMenus> button;
    Ref<Object> contents;
  };
  std::vector<Tab> tabs;
  /// The stage that the panel starts at; `Stage` ignores those up to it.
  int currentID = 0;

  /// Beyond the last tab, none is chosen.
  void Switch(int tab);
  /// Reveals the tabs up to that one and chooses it. Once all are there, the panel's `GenericPulse` pulses.
  void Stage(int id);
};

}  // namespace vorby::heim
