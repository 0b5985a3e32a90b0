// A pop-up with a short message and a row of buttons:
//
//     const auto box = kit::ShowMessageBox({}, {.name = "Leaving", .title = "Leave?", .message = "It is not
//     finished."},
//                                          {{"Leave", kit::kStop, Call(game, &Game::Leave)}, {"Stay", kit::kGo}});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/buttons.h"

namespace vorby::kit {

struct MessageBoxOptions {
  std::string name;  ///< the object's
  std::string title, message;
  Vec2 size{18, 8.5};
  float fontSize = 8;  ///< of the message
  /// What all its buttons have in common, and the distance between their middles.
  ButtonStyle buttons{.size = {7, 2.2}};
  float pitch = 8.4f;
};

struct MessageChoice {
  std::string text;
  Colour colour;
  /// Without one, the button destroys the box, and so does Escape.
  std::function<void()> action;
  Picture icon;
  /// The button's name, by which it can be found; its words when empty.
  std::string name;
};

struct MessageBox {
  Ref<Object> root;  ///< show, hide or destroy this
  Ref<Label> message;
  std::vector<Ref<GenericMenus>> buttons;
};

/// The choices stand from left to right.
MessageBox ShowMessageBox(Ref<Node> parent, const MessageBoxOptions& options,
                          const std::vector<MessageChoice>& choices);

}  // namespace vorby::kit
