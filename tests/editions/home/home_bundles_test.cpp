/*
 * Runs the home edition against a made-up home service and checks which bundles are cached, when
 * the whole set counts as fetched and what the family is told. A test starts a device through
 * StartWith, sets the fields of its HomeService, then calls VisitThePlanets so that the first menu
 * loads and fetches again. The transport reads those fields at the time of each request, so a
 * change takes effect from the next visit. Results are read from the stored preferences, the
 * bundle cache, the screen and the shared ZavadSave and HomeAppSettings objects.
 */
#include <gtest/gtest.h>

#include "editions/home/at_home.h"
#include "editions/home/home_settings.h"
#include "engine/net/http.h"
#include "engine/platform/data_files.h"
#include "engine/platform/preferences.h"
#include "pilot/inspection.h"
#include "school/scratch_folder.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

constexpr char kSite[] = "http://home.test";
constexpr char kHeader[] = "name\taddress\thash1\thash2\thash3\thash4\tcacheName\tcrc";
/// A bundle of one small text file.
constexpr char kBundle[] = R"({"texts/extra.txt":"aGVsbG8="})";

// Fills the eight columns of kHeader and leaves the last, crc, empty after its tab.
// Row("extra-sums") has the address /bundles/extra-sums.json, hashes 1 to 4 and extra-sums again
// as cacheName.
std::string Row(const std::string& name, const std::string& address = "") {
  return name + "\t" + (address.empty() ? "/bundles/" + name + ".json" : address) + "\t1\t2\t3\t4\t" + name + "\t";
}

/// The home service as the test would have it: what it publishes, and whether it answers.
struct HomeService {
  std::string list = kHeader;
  bool listFails = false, bundlesFail = false, offline = false;

  void Listen() {
    // The lambda keeps a pointer to this object, so the service must stay alive and in place while
    // requests can come. The tests declare it before the pilot, which is therefore destroyed
    // first.
    http::SetTransport([this](const HttpRequest& request) {
      // Tested first, so offline overrides the other two switches; status 0 means that no reply
      // came at all.
      if (offline) return HttpResponse{.status = 0};
      if (request.url == std::string(kSite) + "/bundles.tsv") {
        return listFails ? HttpResponse{.status = 500} : HttpResponse{.status = 200, .body = list};
      }
      if (request.url.starts_with(std::string(kSite) + "/bundles/")) {
        return bundlesFail ? HttpResponse{.status = 500} : HttpResponse{.status = 200, .body = kBundle};
      }
      return AskSchool(PilotSchool(), request);
    });
  }
};

std::unique_ptr<Pilot> StartWith(HomeService& service, const std::string& folder) {
  auto pilot = StartAtHome({.dataFolder = folder, .settings = {{"home_site", kSite}}});
  service.Listen();
  // What the first start fetched, with nothing published yet, is forgotten; and no question interrupts.
  prefs::Remove("downloadedAllBundles");
  HomeAppSettings::settings->hasGivenFeedback = true;
  return pilot;
}

/// A device whose addition app has one bundle, "extra-sums", which the service publishes.
std::unique_ptr<Pilot> StartWithExtraSums(HomeService& service, const std::string& folder) {
  auto pilot = StartWith(service, folder);
  ZavadSave::save->allAppInfo.at(1).zavadBundles.levelPack = "extra-sums";
  service.list = std::string(kHeader) + "\n" + Row("extra-sums");
  return pilot;
}

/// The family is told once, closes the notice, and finds the menus as ever on its next visit.
void ExpectToldOnce(Pilot& pilot, const std::string& title) {
  // The notice must already be showing. The service is left failing during the visit, so the
  // notice's absence afterwards shows that it is not repeated.
  EXPECT_TRUE(pilot.Sees(title));
  pilot.Tap("OK");
  VisitThePlanets(pilot);
  EXPECT_FALSE(pilot.Sees(title));
}

bool Cached(std::string_view name) {
  for (const std::string& file : data_files::List("bundles")) {
    // The "@" ends the name, so "extra" does not match a file of "extra-sums".
    if (file.starts_with(std::string(name) + "@")) return true;
  }
  return false;
}

BundleInfo& AdditionBundles() { return ZavadSave::save->allAppInfo.at(1).zavadBundles; }

TEST(HomeBundles, OnlyReadableRowsAreKeptAndARemoveRowEmptiesTheCache) {
  const school::ScratchFolder folder;
  HomeService service;
  const auto pilot = StartWith(service, folder.File("device"));
  AdditionBundles().levelPack = "old-sums";
  service.list = std::string(kHeader) + "\n" + Row("old-sums");
  VisitThePlanets(*pilot);
  // Without this, the later check that old-sums is gone could pass on a bundle that was never
  // cached.
  ASSERT_TRUE(Cached("old-sums"));

  // Four rows with Windows line ends: one good, one with two columns, one whose first hash is a
  // word, and a REMOVE row that names old-sums in its cacheName column.
  service.list = std::string(kHeader) + "\r\n" + Row("extra-sums") + "\r\n" + "broken\tab\r\n" +
                 "bad-hash\t/x.json\tone\t2\t3\t4\tbad-hash\t\r\n" + "REMOVE\t/gone.json\t1\t2\t3\t4\told-sums\t\r\n";
  VisitThePlanets(*pilot);
  EXPECT_EQ(ZavadSave::save->lines,
            (std::vector<std::string>{kHeader, Row("extra-sums", std::string(kSite) + "/bundles/extra-sums.json")}));
  EXPECT_FALSE(Cached("old-sums"));
}

TEST(HomeBundles, AllIsMarkedFetchedOnlyOnceEveryBundleHasCome) {
  const school::ScratchFolder folder;
  HomeService service;
  const auto pilot = StartWithExtraSums(service, folder.File("device"));
  service.bundlesFail = true;
  VisitThePlanets(*pilot);
  EXPECT_FALSE(prefs::Has("downloadedAllBundles"));
  EXPECT_EQ(AdditionBundles().updatesRequired, 1);
  ExpectToldOnce(*pilot, "Some games did not download");

  // Bundles would now come, so the missing list alone keeps the mark from being set.
  service.bundlesFail = false;
  service.listFails = true;
  VisitThePlanets(*pilot);
  EXPECT_FALSE(prefs::Has("downloadedAllBundles")) << "the list did not come";

  service.listFails = false;
  VisitThePlanets(*pilot);
  EXPECT_TRUE(Cached("extra-sums"));
  EXPECT_EQ(prefs::GetInt("downloadedAllBundles"), 1);

  service.offline = true;
  VisitThePlanets(*pilot);
  // The lost connection is still noticed; only the notice is held back, because the mark was set
  // on the visit before.
  EXPECT_FALSE(HomeAppSettings::settings->hasInternetConnection);
  EXPECT_FALSE(pilot->Sees("No internet")) << "everything came once already";
}

TEST(HomeBundles, WithNoInternetBeforeAnythingCameTheFamilyIsToldOnceAndPlaysOn) {
  const school::ScratchFolder folder;
  HomeService service;
  const auto pilot = StartWithExtraSums(service, folder.File("device"));
  service.offline = true;
  VisitThePlanets(*pilot);
  EXPECT_TRUE(pilot->Sees("Every game already on this device is ready to play."));
  Inspect(*pilot, "home-no-internet");
  ExpectToldOnce(*pilot, "No internet");
  EXPECT_FALSE(Cached("extra-sums"));

  // What is on the device plays as ever.
  pilot->Tap("Planets");
  pilot->WaitForScene(kHomePlanets);
  pilot->Tap("Choose this planet");
  pilot->Wait(1);
  EXPECT_TRUE(Find("Levels")->activeSelf());
}

}  // namespace
}  // namespace vorby
