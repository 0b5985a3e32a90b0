// Small changes that are made to a text before it is shown or compared.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace vorby {

/// Between a label's colour tags.
std::string Coloured(std::string_view text, Colour colour);
std::string FirstCharToUpper(std::string_view text);
/// For comparing names whatever their capitals and spaces.
std::string Squashed(std::string_view name);

}  // namespace vorby
