// Searching the Temple: a clue says how to combine two charts, and the results are the heights of an invisible path.
#pragma once

#include "story/rurore/common/crossing.h"
#include "story/rurore/common/temple_halls.h"
#include "story/rurore/searching_the_temple/paths.h"
#include "story/rurore/searching_the_temple/props.h"

namespace vorby::rurore::searching_the_temple {

/// How a stage differs from the others.
struct Stage {
  int number;
  const char* level;
  int points;         ///< for a crossing
  bool locksCrossed;  ///< a point that has held Vorby cannot be moved again
  bool spokenClue;    ///< the clue is heard, and its board is scrambled
  Hall hall;          ///< where it is played
};

enum TutorialStage { kDragAPoint, kPressGo, kTutorialOver };

/// Each map has two charts, a clue and a line graph to set.
class LevelThreeSettings_Rurore : public CrossingSettings {
 public:
  Stage stage{};
  std::vector<Ref<Fire>> torches;

  /// Reads the clue aloud, at most once in three seconds, and from then on its key shows the clue's words too.
  void SayClue();

 private:
  void GenerateMap(Ref<Node> map) override;
  std::vector<Foothold> Route() const override { return RouteAlong(*graph_, perfectPlaces_); }
  void OnSetOff() override { tutorial->ChangeStage(kTutorialOver); }
  void OnFoothold(int index) override;
  void OnGem() override;
  void AddClueBoard(Ref<Node> map);

  std::string clue_;
  Ref<GenericMenus> clueKey_;
  std::vector<int> perfectPlaces_;
  Ref<LineGraph> graph_;
  double quietUntil_ = 0;
};

}  // namespace vorby::rurore::searching_the_temple
