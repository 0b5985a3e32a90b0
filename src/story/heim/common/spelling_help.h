// Help pages that Heim's spelling games share.
#pragma once

#include "framework/kit/minigame.h"

namespace vorby::heim {

/// What the two buttons of the word card do.
kit::HelpPage ListeningHelp();
/// Ways to work out and check a spelling.
std::vector<kit::HelpPage> SpellingTheory();

}  // namespace vorby::heim
