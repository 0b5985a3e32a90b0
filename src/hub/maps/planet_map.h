#pragma once

#include <optional>

#include "hub/maps/level_popup.h"
#include "hub/maps/story_videos.h"

namespace vorby {
class CustomScrollView;
class GenericMenus;
class Label;
class Renderer;
}  // namespace vorby

namespace vorby::maps {

class StoryFilm;

/// The preference that keeps where the signed-in pupil's ship waits on the story map of `app`: the id of the stop that
/// it last reached.
std::string ShipStopKey(const ZavadApp& app);

/// The planet map: the planet's own ground, over which a path winds from stop to stop, one for each level and all of
/// them open, and along which the ship flies. Its story films stand on the path too, each as a little screen.
class StorymodeMap : public Component {
 public:
  /// Hidden while the ship travels.
  Ref<Node> backButton;

  /// The ship starts where this pupil's ship last stopped on this subject's map, or at the first stop. `levels` must
  /// not be empty; each film goes where it says.
  void Setup(std::vector<Levels> levels, const std::vector<StoryVideo>& videos = {});
  /// Each does nothing while the ship travels.
  void GoToLevel(int id);
  void PopUp();
  /// Whether the ship is flying from one level to another.
  bool travelling() const { return animating_; }

  void LateUpdate() override;

 private:
  /// One stop on the map: a level, or a film whose id and title stand in `level`.
  struct StorymodeNode {
    Levels level;
    std::optional<StoryVideo> video;
    /// On a film that the pupil has seen.
    Ref<Object> watchedMark;
    Ref<Object> world;
    /// Shown only while the whole of it is in sight.
    Ref<Label> name;
    Ref<Renderer> plate;
    /// On a level's stop, and shown only while the whole of it is in sight.
    Ref<Label> number;
    std::vector<Vec2> path;  ///< to the next node
  };

  void AddWorld(int id, Vec2 place);
  Ref<Object> AddScreen(Ref<Object> world, int id);
  Ref<Object> AddStop(Ref<Object> world, int id);
  void ShowWatched();
  void AddInformationBar();
  void SetPlayButton();
  Routine TravelToID(int end);
  /// Hides each name that the edge of the map would cut, while the map scrolls.
  void ShowWholeNames();

  std::vector<StorymodeNode> nodes_;
  int currentLevel_ = 0;
  bool animating_ = false;
  Ref<CustomScrollView> view_;
  Ref<Object> route_;  ///< holds the paths and the worlds
  Ref<Object> ship_;
  Ref<Label> levelName_;
  Ref<GenericMenus> playButton_;
  Ref<LevelPopup> popup_;
  Ref<StoryFilm> film_;
};

}  // namespace vorby::maps
