/*
 * Builds a pop-up on a dialog, adds the message and one button per choice to its card, and hands
 * back the parts for the caller to change.
 */
#include "framework/kit/message_box.h"

#include "framework/kit/layout.h"
#include "framework/kit/panels.h"

namespace vorby::kit {

MessageBox ShowMessageBox(Ref<Node> parent, const MessageBoxOptions& options,
                          const std::vector<MessageChoice>& choices) {
  constexpr float kButtonsAboveFoot = 1.85f;
  // What the margins, the title and the buttons take from the card.
  constexpr Vec2 kRoundMessage{2, 6};
  const Dialog dialog = Popup(parent, options.name, options.title, options.size);
  MessageBox box{.root = dialog.root};
  box.message = AddLabel(dialog.card, options.message, {0, 0.4},
                         {.size = options.fontSize, .box = options.size - kRoundMessage, .bold = false});
  // Holds the root itself and not the local box, since a tap comes after this function has
  // returned.
  const std::function<void()> close = [root = box.root] { Destroy(root); };
  for (const MessageChoice& choice : choices) {
    // The count of buttons made so far is the index, so each is pushed before the next is placed:
    // two choices at a pitch of 8.4 stand at -4.2 and 4.2.
    const Vec2 place{options.pitch * FromMiddle(box.buttons.size(), choices.size()),
                     kButtonsAboveFoot - options.size.y / 2};
    ButtonStyle style = options.buttons;
    style.colour = choice.colour;
    style.icon = choice.icon;
    style.name = choice.name;
    box.buttons.push_back(Button(dialog.card, place, choice.text, style)->OnTap(choice.action ? choice.action : close));
    if (!choice.action) box.buttons.back()->hotkey = "escape";
  }
  return box;
}

}  // namespace vorby::kit
