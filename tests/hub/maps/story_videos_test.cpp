/*
 * Checks the films that open and close a story map: which ones StoryVideos gives each app, their
 * words in each language, and how they play on the page. The playing tests go through a Pilot from
 * the hub into the multiplication app's menu and on to its map, and compare a film's tick there
 * with a preference stored per pupil and film. Film texts come in the language that TextReader was
 * last switched to, so the language tests gather whole lists through EveryFilmIn, which leaves
 * that switch changed behind it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "hub/hub_driver.h"
#include "hub/maps/story_levels.h"
#include "hub/maps/story_videos.h"
#include "hub/menu/menu_catalogue.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "texts/language.h"
#include "texts/sheet.h"
#include "texts/text_reader.h"

namespace vorby::maps {
namespace {

using menu::Go;

constexpr char kArrival[] = "Vid_meso_arrival";
constexpr char kFarewell[] = "Vid_meso_farewell";

// The pupil's number runs straight into the film's id, so pupil 12 gives "12Vid_meso_arrival". The
// number is read at each call, so the key follows whoever is in the save at that moment.
std::string WatchedKey(const char* film) { return std::to_string(ZavadSave::save->pInfo.pupil_id) + film; }

// Needs the story map open, since the film's stop is looked up and followed straight to its child.
// A missing mark and a hidden one both read as no tick.
bool TickShownOn(const char* film) {
  const Ref<Object> mark = Find(std::string("Chart/Map/") + film)->FindChild("Watched");
  return mark && mark->activeSelf();
}

TEST(StoryVideos, EveryStoryMapOpensWithAFilmAndEndsWithAnother) {
  Pilot pilot;
  // Kept across all apps, so two apps sharing a film fail the insert below. The watched key names
  // no app, and a shared id would be ticked on both maps after one viewing.
  std::set<std::string> ids;
  for (const ZavadApp& app : ZavadSave::Create()->allAppInfo) {
    const std::vector<StoryVideo> videos = StoryVideos(app);
    const bool hasAMap =
        app.storyMode && !PlanetLevels(app).empty() && menu::SettingsOfApp(app.id).map == MapKind::Planet;
    SCOPED_TRACE(app.id);
    if (!hasAMap) {
      EXPECT_TRUE(videos.empty()) << "a film that no map shows";
      continue;
    }
    // Asserted rather than expected, because the lines below index both films and would read past
    // the end of a shorter list.
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].after, "");
    EXPECT_EQ(videos[0].plot, Plot::Arrival);
    EXPECT_EQ(videos[1].after, kAtTheEnd);
    EXPECT_EQ(videos[1].plot, Plot::Farewell);
    for (const StoryVideo& video : videos) {
      EXPECT_TRUE(ids.insert(video.id).second) << video.id;
      EXPECT_NE(Lower(video.id)[0], 'l') << "an id that starts with L is a level's";
    }
  }
}

TEST(StoryVideos, AFilmIsPausedSkippedAndWatchedAgainAndTheMapRemembersItForThatPupil) {
  Pilot pilot({.pupil = "sam"});
  hub::OpenHub(pilot);
  menu::EnterFromHub(pilot, ZavadSave::save->allAppInfo.at(kMultiplicationApp));
  Go(pilot, "Story Mode");
  EXPECT_EQ(pilot.Read("CurrentLevel"), "Welcome to Meso");
  EXPECT_FALSE(prefs::Has(WatchedKey(kArrival)));
  EXPECT_FALSE(TickShownOn(kArrival));

  pilot.Tap("Play video");
  pilot.WaitFor("Deep in the jungle of Meso");
  pilot.Wait(2);
  EXPECT_EQ(prefs::GetInt(WatchedKey(kArrival)), 1) << "a film counts as seen once it has started";
  Inspect(pilot, "story-film");
  pilot.Tap("Pause");
  // Six seconds outlast the four allowed below for the next line, so a story that ran on during
  // the pause would have changed its caption by now.
  pilot.Wait(6);
  EXPECT_TRUE(pilot.Sees("Deep in the jungle of Meso")) << "the story waits while the film is paused";
  pilot.Tap("Play");
  pilot.WaitFor("only for those who know their times tables", 4);
  pilot.WaitFor("Vezizodav has locked them", 6);
  pilot.Wait(3);
  Inspect(pilot, "story-film-mischief");
  pilot.Tap("Skip");
  pilot.WaitUntil([] { return !Find("Film"); });
  EXPECT_TRUE(TickShownOn(kArrival));

  // Watched again, it starts from the beginning and ends by itself.
  pilot.Tap("Play video");
  pilot.WaitFor("Deep in the jungle of Meso");
  pilot.WaitFor("One table at a time!", 25);
  pilot.WaitUntil([] { return !Find("Film"); }, 5);
  EXPECT_TRUE(pilot.CanTap("Play video"));

  // The film at the far end of the map is reached by ship, once the map is dragged along to it.
  const Vec2 middle{16, 9.5};
  // Each swipe pulls from x = 28 to x = 4 at height 9.5, moving the map left and bringing its far
  // end into view. It stops as soon as the film's stop can be tapped, and after eight swipes at
  // the latest.
  for (int swipe = 0; swipe < 8 && !pilot.CanTap(kFarewell); ++swipe) {
    pilot.Drag(middle + Vec2{12, 0}, middle - Vec2{12, 0});
  }
  pilot.Tap(kFarewell);
  pilot.WaitFor("The Temple Opens");
  EXPECT_TRUE(pilot.CanTap("Play video"));
  // Reaching the stop is not watching: the tick stays off until the film is played.
  EXPECT_FALSE(TickShownOn(kFarewell));

  // Another pupil on the same device has seen neither.
  menu::OpenMenu(pilot, kMultiplicationApp, 4, [] { ++ZavadSave::save->pInfo.pupil_id; });
  Go(pilot, "Story Mode");
  // With the pupil's number one higher, WatchedKey names a different preference, so the tick seen
  // earlier on this map must be gone.
  EXPECT_FALSE(TickShownOn(kArrival));
}

/// Every film in the catalogue, in that language, as the maps of its planet read it.
std::vector<StoryVideo> EveryFilmIn(int language) {
  // The planet is the second part of an id split at its underscores, "meso" in "Vid_meso_arrival".
  // A set asks for each planet once though it has two films, and keeps one order, so that the
  // lists of two languages can be compared index by index.
  std::set<std::string> planets;
  ForEachRow("catalogues/menus/story_videos",
             [&](const SheetRow& row) { planets.insert(Split(row.Text(1), "_").at(1)); });
  // Has to come before PlanetVideos reads the texts. It is not undone, so a caller that goes on to
  // show pages must choose its own language afterwards.
  TextReader::ChangeLanguage(language);
  std::vector<StoryVideo> videos;
  for (const std::string& planet : planets) {
    for (StoryVideo& video : PlanetVideos(planet)) videos.push_back(std::move(video));
  }
  return videos;
}

TEST(StoryVideos, EveryFilmHasItsTitleAndLinesInEveryLanguage) {
  Pilot pilot;
  int films = 0;
  // Counted from the raw rows, not from PlanetVideos, so that a film dropped on the way shows up
  // as a difference.
  ForEachRow("catalogues/menus/story_videos", [&](const SheetRow&) { ++films; });
  const std::vector<StoryVideo> english = EveryFilmIn(kEnglish);
  ASSERT_EQ(std::ssize(english), films) << "a film that lacks some of its words is left out";
  for (int language = kEnglish + 1; language < kLanguageCount; ++language) {
    const std::vector<StoryVideo> local = EveryFilmIn(language);
    ASSERT_EQ(local.size(), english.size());
    for (size_t film = 0; film < local.size(); ++film) {
      SCOPED_TRACE(std::string(kLanguages[language].id) + " " + local[film].id);
      // A text equal to the English one is taken as not translated.
      EXPECT_NE(local[film].title, english[film].title);
      for (size_t line = 0; line < local[film].lines.size(); ++line) {
        EXPECT_NE(local[film].lines[line], english[film].lines[line]) << "line " << line + 1;
      }
    }
  }
}

TEST(StoryVideos, AFilmIsShownAndToldInThePupilsLanguage) {
  Pilot pilot;
  // Gathered before the hub opens, since each call switches the language; French is chosen only
  // after the last of them.
  std::vector<std::vector<StoryVideo>> everyLanguage;
  for (int language = 0; language < kLanguageCount; ++language) everyLanguage.push_back(EveryFilmIn(language));
  TextReader::ChangeLanguage(kFrench);
  hub::OpenHub(pilot);
  menu::EnterFromHub(pilot, ZavadSave::save->allAppInfo.at(kMultiplicationApp));
  Go(pilot, "Story Mode");
  EXPECT_EQ(pilot.Read("CurrentLevel"), "Bienvenue sur Meso");
  pilot.Tap("Select Level");
  constexpr char kFirstLine[] = "Au cœur de la jungle de Meso";
  pilot.WaitFor(kFirstLine);
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Heard(kFirstLine));
  EXPECT_TRUE(pilot.Sees("Passer"));
  EXPECT_FALSE(pilot.Sees("Deep in the jungle"));
  Inspect(pilot, "story-film-french");

  // Every title and line of every film, in every language, is whole and big enough to read where the film shows it.
  pilot.Tap("Pause");
  // With the film paused, the test can put other texts into its two labels and measure them on the
  // real page.
  const Ref<Label> title = Find("FilmTitle")->Get<Label>(), caption = Find("Caption")->Get<Label>();
  for (int language = 0; language < kLanguageCount; ++language) {
    for (const StoryVideo& video : everyLanguage[language]) {
      for (const std::string& line : video.lines) {
        title->text = video.title;
        caption->text = line;
        // A frame has to pass before the labels are checked, so that the new texts are the ones
        // laid out.
        pilot.Step();
        EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty()) << kLanguages[language].id << " " << video.id;
      }
    }
  }
}

}  // namespace
}  // namespace vorby::maps
