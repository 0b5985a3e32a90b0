// The run and jump keys of Zudezodez's runs on foot: a run key in the bottom right corner, which runs while it is held,
// and a jump key in the bottom left, each keeping to its edge of a wide screen.
//
//     zudezodez::RunAndJumpKeys(parent, {.run = "Run", .jump = "Jump", .runIcon = "art/ui/up"},
//                               [=](bool held) { vorby->Hold(held); }, [=] { vorby->Jump(); });
#pragma once

#include <functional>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace vorby {
class GenericMenus;
}

namespace vorby::zudezodez {

struct RunKeyWords {
  std::string run, jump;
  Picture runIcon;  ///< the way that the run goes
};

struct RunKeys {
  Ref<GenericMenus> run, jump;
};

/// `hold` hears true when the run key goes down and false when it is let go; `jump` a press of the jump key. The keys
/// are named "Run" and "Jump", and Space presses the jump key; a game reads its own arrow key for running, which is
/// held rather than pressed.
RunKeys RunAndJumpKeys(Ref<Node> parent, const RunKeyWords& words, std::function<void(bool held)> hold,
                       std::function<void()> jump);

}  // namespace vorby::zudezodez
