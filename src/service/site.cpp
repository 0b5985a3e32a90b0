/*
 * Builds the Site from the current run's settings. FromSettings lets the backend setting choose
 * which address to read, cuts the slashes off its end, and uses the address as the name when no
 * name is set. A missing setting reads as empty text, just like a blank one.
 */
#include "service/site.h"

#include "engine/core/strings.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

std::string Setting(const char* key) {
  const auto& settings = CurrentRun().settings;
  const auto found = settings.find(key);
  return found == settings.end() ? "" : Trim(found->second);
}

const char* AddressKey(std::string_view backend) {
  if (EqualIgnoringCase(backend, "local")) return setting::kTestSite;
  if (EqualIgnoringCase(backend, "upgraded")) return setting::kUpgradedSite;
  return setting::kLiveSite;
}

}  // namespace

Site Site::FromSettings() {
  std::string address = Setting(AddressKey(Setting(setting::kBackend)));
  while (address.ends_with('/')) address.pop_back();
  const std::string name = Setting(setting::kSiteName);
  return {address, name.empty() ? address : name, Setting(setting::kPasswordClientSecret),
          Setting(setting::kIdentityClientSecret), Setting(setting::kTrustedCertificate)};
}

}  // namespace vorby
