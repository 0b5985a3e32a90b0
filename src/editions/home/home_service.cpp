#include "editions/home/home_service.h"

#include "editions/home/home_settings.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/runtime.h"
#include "service/site.h"

namespace vorby {
namespace {

constexpr char kProbePath[] = "/options/app_version_number";
constexpr float kProbeSeconds = 10;

std::string Setting(const char* key) {
  const auto& settings = CurrentRun().settings;
  const auto found = settings.find(key);
  return found == settings.end() ? "" : Trim(found->second);
}

}  // namespace

std::string HomeSite() {
  std::string address = Setting(setting::kHomeSite);
  if (address.empty()) address = Site::FromSettings().address;
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string InternetProbe() {
  const std::string probe = Setting(setting::kInternetProbe);
  return probe.empty() ? HomeSite() + kProbePath : probe;
}

std::string PlatformName() {
  if (CurrentRun().platform == Platform::Browser) return "Browser";
#if defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "Linux";
#endif
}

void ConnectionCheck::Start() { StartRoutine(Probe()); }

Routine ConnectionCheck::Probe() {
  HttpRequest request = HttpRequest::Get(InternetProbe());
  request.timeoutSeconds = kProbeSeconds;
  const http::Call call = http::Send(std::move(request));
  co_await call;
  const bool connected = call.response().ok();
  if (connected) {
    log::Debug("You have an internet connection");
  } else {
    log::Debug("No internet connection: {}", call.response().error);
  }
  if (HomeAppSettings::settings) HomeAppSettings::settings->hasInternetConnection = connected;
}

}  // namespace vorby
