// British and Canadian coins and notes, in their own colours, shapes and relative sizes.
#pragma once

#include <string_view>

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// Names read "1p coin" to "£2 coin" and "£5 note" to "£50 note"; "5 cent" to "25 cent" and "1 dollar" to "50 dollar".
bool IsMoney(std::string_view name);
/// In rows no wider than `width`; a coin on its own is drawn larger. Throws for a name that is no coin or note.
Figure Purse(const std::vector<std::string>& names, float width = 18);

}  // namespace vorby::topics::pictures
