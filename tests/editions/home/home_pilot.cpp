#include <memory>

#include "editions/home/home_edition.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// The home edition's menus are played in the home edition, as `vorby home` starts it.
const Opening kAtHome("HomeApp/", [](Pilot&, const std::string&) { UseEdition(std::make_unique<HomeEdition>()); });

}  // namespace
}  // namespace vorby
