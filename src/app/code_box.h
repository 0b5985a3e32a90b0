// The pop-up in which a pupil types a short code, such as a worksheet's or a PIN.
#pragma once

#include "framework/widgets/generic_menus.h"
#include "framework/widgets/text_field.h"

namespace vorby::app {

struct CodeBoxOptions {
  /// The field's. The pop-up is "<name>Box" and its close button "Close<name>".
  std::string name;
  std::string title, help, placeholder, enterText;
  Picture picture;
  std::function<void()> onEnter, onClose;
};

struct CodeBox {
  Ref<Object> root;
  Ref<TextField> field;
  Ref<GenericMenus> enterButton;

  /// Shows it, empty and ready for typing.
  void Open() const;
};

/// It starts closed.
CodeBox AddCodeBox(Ref<Node> parent, const CodeBoxOptions& options);

}  // namespace vorby::app
