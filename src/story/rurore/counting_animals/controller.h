// Counting Animals: the pupil counts the animals on the savannah and enters them in a chart.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/rurore/common/graph_objects.h"
#include "story/rurore/counting_animals/animal_map.h"

namespace vorby::rurore::counting_animals {

inline constexpr ChartLayout kChartLayout{.pictures = kAnimals, .cell = {0.8, 1.8}, .endRoom = 3.1f};

inline constexpr int kWrongPoints = -50;

enum TutorialStage { kEnterACount, kTryTheMagnifier, kPutItAway, kSubmit, kTutorialOver };

/// Shows a map and a chart, and brings new ones when the chart is right.
class LevelOneSettings_Rurore : public GenericSettings {
 public:
  int pointsPerMap = 0;
  float largeBlockRate = 0;  ///< the share of obstacles that are trees
  Ref<Object> MapHolder, chartHolder;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  /// Adds 1 or -1 to the pupil's count of a kind.
  void SetAnimal(int kind, int change);
  void CheckValues();

 private:
  void CreateMap();
  /// Returns where the animal's picture lies.
  Rect PlaceAnimal(const Cell& cell);
  void PlaceObstacle(const Cell& cell, const std::vector<Rect>& animals);
  /// Daisies among the grass, clear of the animals.
  void Bloom(const std::vector<Rect>& animals);
  void UpdateGraph();

  std::vector<int> cValues_;  ///< the true counts
  GraphObjects entered_;
  /// The last wrong answer on this map, which costs nothing a second time.
  std::vector<int> previousAnswer_;
};

}  // namespace vorby::rurore::counting_animals
