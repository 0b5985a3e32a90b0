// Where the home edition reaches beyond the device: the service that takes a family's feedback and publishes the list
// of content bundles, and the address that tells whether the internet can be reached at all. It signs nobody in.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorby {

namespace setting {
/// The service's base address, such as "http://127.0.0.1:8642". Unset, the school site's address serves (the page's
/// own in the browser); the desktop's home edition starts a service of its own on this machine and names it here.
inline constexpr char kHomeSite[] = "home_site";
/// Fetched to learn whether the internet can be reached. Unset, the home site's version page.
inline constexpr char kInternetProbe[] = "internet_probe";
}  // namespace setting

/// With no "/" at its end; empty when neither setting names one.
std::string HomeSite();
std::string InternetProbe();
/// What the feedback form calls this device, such as "Linux" or "Browser".
std::string PlatformName();

/// Asks, each time the home menu opens, whether the internet can be reached, and tells `HomeAppSettings`. Until it
/// answers, or when it cannot, the menus offer nothing that needs it.
class ConnectionCheck : public Component {
 public:
  void Start() override;

 private:
  Routine Probe();
};

}  // namespace vorby
