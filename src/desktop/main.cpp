// vorby: the game in a desktop window.
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "desktop/settings.h"
#include "editions/home/home_edition.h"
#include "editions/home/home_service.h"
#include "editions/school/school_edition.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "school/school.h"
#include "service/site.h"

namespace vorby::desktop {
namespace {

constexpr char kFirstScene[] = "App/Intro";
constexpr char kDemonstrationDatabase[] = "demonstration-school.db";
constexpr char kHomeDatabase[] = "home-service.db";
constexpr const char* kSiteSettings[] = {setting::kLiveSite, setting::kTestSite, setting::kUpgradedSite};

/// Stands in for a real school, for this machine only. Its passwords are no secret, and hashing them the slow way would
/// hold up the first start.
class DemonstrationSchool {
 public:
  explicit DemonstrationSchool(const std::filesystem::path& database)
      : school_(database.string(), {.cheap_password_hashing = true}), server_(school_) {
    school_.AddDemonstration();
    fmt::print(
        "No school is set up, so this is the demonstration. Sign in with:\n"
        "  school:   {}\n  username: {}\n  password: {}\n",
        school::kDemonstrationSchoolName, school::kOpenPupil.username, school::kOpenPupil.password);
    std::fflush(stdout);
  }

  const std::string& address() const { return server_.url(); }

 private:
  school::School school_;
  school::Server server_;
};

/// A damaged database is set aside, so that the game still starts; the window then says why the demonstration begins
/// anew. Gives whether it did so.
bool StartDemonstration(std::optional<DemonstrationSchool>& demonstration, const std::filesystem::path& database) {
  const bool renewed = school::SetAsideIfDamaged(database.string());
  if (renewed)
    fmt::print(stderr, "The demonstration school's database was damaged: it is set aside and a new one made.\n");
  demonstration.emplace(database);
  return renewed;
}

/// What a family's home edition reaches when no setting names another service: one on this machine, which keeps the
/// feedback that they send and publishes the list of content bundles. No pupil is ever in it.
class HomeService {
 public:
  explicit HomeService(const std::filesystem::path& database) : school_(database.string()), server_(school_) {}

  const std::string& address() const { return server_.url(); }

 private:
  school::School school_;
  school::Server server_;
};

bool NamesASite(const Settings& settings) {
  return std::any_of(std::begin(kSiteSettings), std::end(kSiteSettings),
                     [&](const char* key) { return settings.contains(key) && !settings.at(key).empty(); });
}

Window OpenWindow() {
  try {
    return {};
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("it needs a display with OpenGL ES 3, and found none ({})", error.what()));
  }
}

/// `vorby home` plays the home edition, for a family with no school; `vorby` the school's.
void Play(bool home) {
  Settings settings = ReadSettings();
  Window window = OpenWindow();
  const std::filesystem::path dataFolder = DataFolder(settings);

  std::optional<DemonstrationSchool> demonstration;
  if (!home && !NamesASite(settings)) {
    if (StartDemonstration(demonstration, dataFolder / kDemonstrationDatabase)) {
      settings[setting::kDemonstrationRenewed] = "yes";
    }
    for (const char* key : kSiteSettings) settings[key] = demonstration->address();
    settings[setting::kSiteName] = "demonstration";  // its port is another each time
  }

  std::optional<HomeService> homeService;
  if (home && (!settings.contains(setting::kHomeSite) || settings.at(setting::kHomeSite).empty())) {
    try {
      homeService.emplace(dataFolder / kHomeDatabase);
      settings[setting::kHomeSite] = homeService->address();
    } catch (const school::Error& error) {
      // The game plays on without it, as on a device with no internet.
      fmt::print(stderr, "The home service could not start ({}); feedback cannot be sent.\n", error.what());
    }
  }

  if (home) {
    UseEdition(std::make_unique<HomeEdition>());
  } else {
    UseEdition(std::make_unique<SchoolEdition>());
  }
  Runtime runtime(
      {.seed = std::random_device()(), .dataFolder = dataFolder.string(), .devices = true, .settings = settings});
  LoadScene(kFirstScene);
  window.Run(runtime);
}

}  // namespace
}  // namespace vorby::desktop

int main(int argc, char** argv) {
  // A connection that closes early is an error to handle, not a reason to end.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const bool home = argc > 1 && std::string_view(argv[1]) == "home";
    if (argc > 2 || (argc == 2 && !home)) {
      fmt::print(stderr, "Usage: vorby [home]\n");
      return EXIT_FAILURE;
    }
    vorby::desktop::Play(home);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Vorby cannot run: {}.\n", error.what());
    return EXIT_FAILURE;
  }
}
