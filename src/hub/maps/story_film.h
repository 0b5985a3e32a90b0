// A story film that plays over the planet map: it grows out of its place on the map, acts its plot with the cast on the
// planet's own ground while the story is told beneath, and can be paused, skipped, and watched again.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "hub/maps/story_videos.h"

namespace vorby {
class GenericMenus;
class Label;
namespace kit {
class Character;
class ProgressBar;
}  // namespace kit
}  // namespace vorby

namespace vorby::maps {

/// The moves of one plot.
struct Script;

class StoryFilm : public Component {
 public:
  /// After the film has ended, or been skipped, and shrunk away.
  std::function<void()> onClose;
  /// Keeps that the pupil has seen the film of this id, as soon as it starts.
  std::function<void(const std::string&)> markWatched = MarkWatched;

  /// Grows out of `from` and starts playing. Nothing happens while a film is open.
  void Open(Ref<Node> from, const StoryVideo& video, std::string_view planet);
  /// Plays, or pauses when it plays.
  void PlayClip();
  /// Stops the film and shrinks it away; it counts as watched.
  void EndClip();

  bool open() const { return static_cast<bool>(overlay_); }
  bool playing() const { return playing_; }
  /// Seconds of the film played since it started.
  float playedDur() const { return playedDur_; }
  /// How long the film lasts, in seconds.
  float length() const;

  void Update() override;

 private:
  void Build(const StoryVideo& video, std::string_view planet);
  /// Puts every actor where the plot has it at `playedDur_`, and tells the line of that moment.
  void ShowMoment();
  void ShowPlaying();
  Routine Grow();
  Routine Shrink();

  const Script* script_ = nullptr;
  std::vector<std::string> lines_;
  Ref<Object> overlay_, card_, stage_;
  std::vector<Ref<Node>> actors_;
  std::vector<int> cuesShown_;
  Ref<Label> caption_;
  int lineShown_ = -1;
  Ref<GenericMenus> pauseButton_;
  Ref<kit::ProgressBar> progress_;
  Vec2 origin_;
  bool playing_ = false, animating_ = false;
  float playedDur_ = 0;
  std::string videoId_;
  /// The menu's tune, silent while the film plays.
  std::string tune_;
};

}  // namespace vorby::maps
