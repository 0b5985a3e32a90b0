// For an edition that is entered from another's menus, and gives the pupil back to them when they leave.
#pragma once

#include <memory>

#include "framework/edition.h"

namespace vorby {

/// Hands back the edition registered last, leaving in its place the one that has no menus.
std::unique_ptr<Edition> TakeEdition();

}  // namespace vorby
