#include "pilot/pilot.h"
#include "service/pilot_sign_in.h"
#include "service/zavad_save.h"

namespace vorby::menu {
namespace {

/// The multiplication app has every kind of page.
const Opening kMenu("App/Menu", [](Pilot&, const std::string&) { SignedInSave().currentApp = kMultiplicationApp; });

}  // namespace
}  // namespace vorby::menu
