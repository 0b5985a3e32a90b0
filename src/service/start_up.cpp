// The four things that the game asks the service before anyone signs in. The Loading scene waits for the version and
// the schools, so those two are set whatever comes back.
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "service/internals.h"

namespace vorby {
namespace {

Request Ask(ZavadSave& save, const std::string& path, Expect expect) {
  return save.internals().client.Send(HttpRequest::Get(path), Auth::None, expect);
}

bool IsVersionList(std::string_view text) {
  // Ask accepts any body for this path, so a web page could arrive with a good status.
  // "1.2.3|1.2.4" passes; "<html>" fails, as "<" is not in the list.
  return Contains(text, ".") && Lower(text).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz.-+| ") == text.npos;
}

Routine CheckVersionNumber(ZavadSave& save) {
  save.appVersionNo = device::Version();
  const Reply reply = co_await Ask(save, "/options/app_version_number", Expect::Anything);
  const std::string versions = Trim(reply.body);
  const bool untrusted = reply.error == http::kUntrustedCertificate;
  // A good reply whose text is not a version list also ends as kUnreachableService.
  save.storeVersionNo = reply.ok() && IsVersionList(versions) ? versions
                        : untrusted                           ? kUntrustedService
                                                              : kUnreachableService;
}

Routine CheckSeasonEnd(ZavadSave& save) {
  const Reply reply = co_await Ask(save, "/options/season_end", Expect::Anything);
  // A failed request gives the present time, while a reply that holds no readable date gives the
  // default DateTime.
  save.seasonEnd = reply.ok() ? DateTime::Parse(Trim(reply.body)).value_or(DateTime()) : DateTime::Now();
}

Routine CheckStoryModes(ZavadSave& save) {
  const Reply reply = co_await Ask(save, "/options/app_storymodes", Expect::Anything);
  if (!reply.ok()) co_return;
  const std::vector<std::string> flags = Split(reply.body, ",");
  // Flags belong to apps by position, so the order of allAppInfo matters. Surplus flags or apps
  // are left alone.
  for (size_t i = 0; i < flags.size() && i < save.allAppInfo.size(); ++i) {
    const std::optional<int> flag = ParseInt(flags[i]);
    // "1,0,x,1" sets the first two apps and leaves the rest as they were.
    if (!flag) break;
    ZavadApp& app = save.allAppInfo[i];
    app.storyMode = *flag != 0 || app.forceStoryModeEnable;
  }
}

Routine GetSchools(ZavadSave& save) {
  const Reply reply = co_await Ask(save, "/avaliableschools", Expect::JsonOrNothing);
  // Assigned after a failure too, which gives an empty list.
  save.allSchools = reply.As<std::vector<SchoolDetails>>();
}

}  // namespace

void StartChecks(ZavadSave& save) {
  // The checks run side by side and none waits for another. A new one needs the same signature,
  // since the list has a single function pointer type.
  for (auto check : {CheckVersionNumber, CheckSeasonEnd, CheckStoryModes, GetSchools}) save.StartRoutine(check(save));
}

}  // namespace vorby
