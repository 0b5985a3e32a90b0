// One planet's map of levels in the story menu: its continents one at a time, the levels joined by a drawn path, the
// ship that stands on the chosen level and flies to the next one tapped, and the card that plays it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editions/legacy/map_rules.h"
#include "editions/legacy/records.h"
#include "engine/scene/component.h"
#include "hub/maps/story_videos.h"

namespace vorby {
class GenericMenus;
class Label;
struct PageArrows;
}  // namespace vorby

namespace vorby::maps {
class StoryFilm;
}

namespace vorby::legacy {

class LevelCard;

class LevelMap : public Component {
 public:
  /// Called when the pupil leaves the planet.
  std::function<void()> onClose;

  /// Lays the map out for one of the carousel's planets, with the ship where the pupil goes on (`StartStop`).
  /// `yearScreenApplied` once this menu has shown the planet's year screen before.
  void Setup(int planet, bool yearScreenApplied = false);
  /// Shows the continent of a stop and puts the ship on it.
  void PlaceAt(int stop);
  void GoToLevel(int stop);
  void Left() { ChangeContinent(-1); }
  void Right() { ChangeContinent(1); }
  /// Opens the card of the level where the ship stands, or plays the film there.
  void PopUp();
  void ClosePlanet();
  int currentStop() const { return currentStop_; }
  int planet() const { return planet_; }
  /// The continent shown, 0 for the first.
  int continent() const { return continent_; }
  /// The level where the ship stands; for a film, its id and title, always open.
  const Level& levelHere() const;
  /// Whether a film plays over the map.
  bool filmShown() const;
  /// While the ship flies, the map slides to another continent or the card opens or closes, taps are let go by.
  bool animating() const;

 private:
  struct Icon {
    int level = -1;  ///< in the save's table; -1 for a break or a film
    int number = 0;  ///< of a level, on its icon
    std::optional<maps::StoryVideo> video;
    Level film;  ///< a film's id and title
    Ref<Object> stop;
    Ref<Object> padlock;
    Ref<Object> watchedMark;  ///< of a film
    Vec2 place;
    std::vector<Vec2> path;  ///< to the next stop of its continent
  };

  bool isBreak(const Icon& icon) const { return icon.level < 0 && !icon.video; }
  void LayOut(const std::vector<int>& levels);
  void AddIcon(Icon& icon);
  void AddFilmIcon(Icon& icon);
  void RefreshPadlocks();
  /// Names each continent's year in a single year's build, and keeps the pupil on their own the first time.
  void YearScreen(bool applied);
  void ChangeContinent(int step);
  void ShowArrows();
  void SetPlayButton();
  /// What opens the level where the ship stands, in words of what the map shows; nothing when it is open.
  std::string WhyLockedHere() const;
  void Select();
  Routine TravelToID(int end);
  Routine Slide(float to);
  /// Flies the ship up off the planet, then gives the pupil back to the carousel.
  Routine ExitFlight();

  int planet_ = 0;
  std::vector<MapStop> stops_;
  std::vector<Icon> icons_;
  int currentStop_ = 0;
  int continent_ = 0;
  bool animating_ = false;
  bool arrowsHeld_ = false;  ///< no way to another continent
  Ref<Object> route_, ship_;
  Ref<Label> levelName_;
  Ref<GenericMenus> playButton_, previous_, next_;
  Ref<LevelCard> card_;
  Ref<maps::StoryFilm> film_;
};

/// A planet's map, over everything else of `parent`.
Ref<LevelMap> AddLevelMap(Ref<Node> parent, int planet, bool yearScreenApplied = false);

}  // namespace vorby::legacy
