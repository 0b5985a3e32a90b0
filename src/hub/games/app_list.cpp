/*
 * Decides which apps get a tile, and builds and updates those tiles. ListApps joins the
 * catalogue's rows to the app records and drops what cannot be played; each ListedApp it returns
 * is then handed to SelectApp::Create. A tile keeps only the app's position, and LateUpdate looks
 * the record up in the save object again, so a change to the lock or the homework shows without
 * building the tile anew.
 */
#include "hub/games/app_list.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "framework/kit/planet_picture.h"
#include "hub/pages.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/sheet.h"
#include "texts/text_reader.h"
#include "texts/utilities.h"

namespace vorby::hub {
namespace {

constexpr int kHomeworkOnlyApps[] = {kMathsCatchUpApp, kLiteracyCatchUpApp, kAssessmentsApp};
constexpr float kTileRadius = 0.7f;
constexpr float kHaloWidth = 0.17f;

bool CanBePlayed(const ZavadApp& app) {
  const bool homeworkOnly = std::count(std::begin(kHomeworkOnlyApps), std::end(kHomeworkOnlyApps), app.appPosition) > 0;
  // An empty menu path means that the app has no menu scene to check, so its game scene alone
  // decides.
  return !homeworkOnly && SceneExists(app.gamePath) && (app.menuPath.empty() || SceneExists(app.menuPath));
}

/// The app's name over its planet's. A name too long for one line takes both.
void Caption(Ref<GenericMenus> tile, const std::string& planet) {
  constexpr float kSmallestName = 6, kPlanetFont = 6.2f;
  const Ref<Label> name = tile->label;
  // Clear of the tile's sides, so that a long name shrinks or takes two lines before it fills the tile.
  name->box = {kTileSize.x - 0.5f, 1.6};
  name->minFontSize = kSmallestName;
  name->lineSpacing = 0.8f;
  name->wrap = false;
  // The box, the smallest font and the lack of wrapping are set before this test, because it asks
  // whether the name fits on one line under those limits.
  if (name->overflows()) {
    name->wrap = true;
    name->SetLocalPosition({0, -0.95});
    return;
  }
  // Arabic letters reach further above and below their line, so the two lines stand a little further apart.
  const bool tall = std::any_of(planet.begin(), planet.end(), [](unsigned char c) { return c >= 0xD8 && c <= 0xDB; });
  name->SetLocalPosition({0, tall ? -0.5f : -0.63f});
  AddLabel(tile->face, planet, {0, tall ? -1.4f : -1.28f}, {.size = kPlanetFont, .bold = false});
}

}  // namespace

std::vector<ListedApp> ListApps(const std::vector<ZavadApp>& apps) {
  std::vector<ListedApp> listed;
  // The rows are the outer loop, which is what puts the result in the catalogue's order rather
  // than that of `apps`.
  ForEachRow("catalogues/hub", [&](const SheetRow& row) {
    for (const ZavadApp& app : apps) {
      if (app.backendID != row.Text(0) || !CanBePlayed(app)) continue;
      listed.push_back({app.appPosition, Utilities::HexToColor(row.Text(1)), row.Text(2)});
    }
  });
  const auto isApp = [](int position) { return [position](const ListedApp& app) { return app.position == position; }; };
  // This waits until the list is complete, so the order of the two rows does not matter. If the
  // Canadian app was left out above, the other one stays.
  if (std::any_of(listed.begin(), listed.end(), isApp(kCanadianMeasurementApp))) {
    std::erase_if(listed, isApp(kMeasurementApp));
  }
  return listed;
}

std::string AppLock(const ZavadApp& app) {
  return ZavadSave::save->classSettings.AppEnabled(app.backendID) ? "" : "Your teacher has disabled this service.";
}

Ref<SelectApp> SelectApp::Create(Ref<Node> parent, Vec3 centre, const ListedApp& listed) {
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(listed.position);
  const auto tile = NewObject(parent, app.id, centre)->Add<SelectApp>();
  tile->appPosition_ = listed.position;
  // The halo reaches 0.17 past the tile on each side, hence the doubling. Its radius grows by the
  // same amount, to 0.87, so that its corners run parallel to the tile's.
  tile->halo_ = AddPanel(tile, {}, kTileSize + Vec2{kHaloWidth, kHaloWidth} * 2, kWhite, kTileRadius + kHaloWidth);
  kit::Dress(tile, AppText(app.shortName),
             {.size = kTileSize, .colour = listed.colour, .fontSize = 6.5f, .radius = kTileRadius});
  Caption(tile, PlanetName(app.planetName));
  AddSprite(tile->face, kit::PlanetPicture(app), {1, 0.72}, 1.85f);
  AddSprite(AddOval(tile->face, {-0.65, 0.68}, {1.85, 1.85}, kWhite), app.appIcon, {}, 1.35f);
  tile->homeworkMarker_ = Badge(tile->face, {-1.9, 1.15}, "");
  AddSprite(tile->homeworkMarker_, "art/ui/book", {}, 0.65f);
  return tile;
}

void SelectApp::LateUpdate() {
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(appPosition_);
  Lock(this, AppLock(app));
  homeworkMarker_->SetActive(app.homeworkDue > 0);
}

}  // namespace vorby::hub
