// The games in which Vorby hops over a chasm on the points of a chart, from a ledge on the left to a gem on the right.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/rurore/common/line_graph.h"

namespace vorby::rurore {

inline constexpr int kFallPoints = -50;

/// Moves Vorby and the maps. A game puts its puzzle on each new map and says where Vorby can stand.
class CrossingSettings : public GenericSettings {
 public:
  Colour ledgeColour;
  Ref<Object> maps;  ///< their parent
  Ref<kit::Character> vorby;
  Ref<GenericMenus> subButton;
  Ref<GennericTutorial> tutorial;
  /// How far along the near ledge Vorby waits, clear of what a game stands above him.
  float homeX = 3;

  /// As `GenericSettings::Start`, then makes the first map. An override calls the base.
  void Start() override;
  /// The go button: Vorby hops as far as the chart is right.
  void CheckPlatforms();

 protected:
  struct Foothold {
    Vec2 place;
    bool holds = true;
  };

  /// At the start, and as each finished map is left: puts a new puzzle on the map that is about to come in.
  virtual void GenerateMap(Ref<Node> map) = 0;
  /// Before each hop: the chart as the pupil has built it, from left to right.
  virtual std::vector<Foothold> Route() const = 0;
  /// When the go button sets Vorby off. The base does nothing.
  virtual void OnSetOff() {}
  /// When Vorby has landed on the foothold of that index, and it held. The base does nothing.
  virtual void OnFoothold(int index) {}
  /// When Vorby has reached the gem, before the challenge is counted and the next map comes in: score it here.
  virtual void OnGem() = 0;
  /// The next map has come to rest, and Vorby may set off again. The base does nothing.
  virtual void OnNewMap() {}

  /// Whether Vorby is on the move; the chart cannot be changed meanwhile.
  bool running() const { return !move_.done(); }
  /// Vorby hops on by one foothold, or from the last to the gem.
  void HopOn();
  /// Feedback and points for an answer.
  void Judge(bool correct, int points);
  /// The points of a line graph, which hold where they have the values given.
  static std::vector<Foothold> RouteAlong(const LineGraph& graph, const std::vector<int>& perfectPlaces);

 private:
  Ref<Object> NewMap(float x);
  Routine Run();
  Routine Advance();
  Routine Hop(Vec2 dest);
  Routine Fall();
  Routine ChangeStage();

  Ref<Object> currentMap_;
  int jumpsCompleted_ = 0;
  RoutineHandle move_;
};

/// Gives the game its maps, Vorby, and a go button named "Submit" with those words.
void SetUpCrossing(Scene& scene, Ref<CrossingSettings> game, Colour ledgeColour, std::string goText);

}  // namespace vorby::rurore
