// Where the home edition reaches beyond the device: the service that takes a family's feedback and publishes the list
// of content bundles, and the address that tells whether the internet can be reached at all. It signs nobody in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// Each time the home menu opens: reads the list of content bundles that the home service publishes, asks whether the
/// internet can be reached (and tells `HomeAppSettings`), and then fetches, app by app, the bundles that are missing or
/// that failed before. Until the answer comes, or when it cannot, the menus offer nothing that needs the internet.
/// With no internet before everything has been fetched once, or when some games fail to come, it says so once a
/// run; the family goes on playing what the device has.
class HomeDownloads : public Component {
 public:
  /// Whether everything was fetched once, on this device.
  static bool FetchedAll();

  void Start() override;

 private:
  Routine DownloadingAll();
  /// A notice over the menu, from the home table's menu file: its title and, after it, its words.
  void Tell(const char* name, int title);
};

/// The rows of a published bundle list that can be read, its header first, with addresses on the home site made
/// whole. A row "REMOVE" removes the cached copies of the bundle that it names, and is not kept.
std::vector<std::string> ReadPublishedList(std::string_view text, const std::string& site);

}  // namespace vorby
