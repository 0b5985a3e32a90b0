#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::hub {

/// Covers the hub while it waits for the school service, or shows a short warning.
class RequestPopup : public Component {
 public:
  /// It starts hidden, and lies over every other pop-up of the hub.
  static Ref<RequestPopup> Create(Ref<Node> parent);

  /// With a busy sign. A league request can be cancelled.
  void ShowWait(const std::string& message);
  /// With a button, and Escape, that closes it.
  void ShowWarning(const std::string& message);
  void Hide() { SetActive(false); }

 private:
  void Show(const std::string& message, bool waiting);

  Ref<Label> message_;
  Ref<Node> spinner_, warning_;
  Ref<GenericMenus> cancel_, close_;
};

}  // namespace vorby::hub
