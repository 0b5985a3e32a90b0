// How far the pupil has come on each planet: the gems of their first attempts at its levels, those of their best
// scores, and a mark at two gems for every level tried. Also the level that the menu suggests playing next.
#pragma once

#include <string>
#include <vector>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"

namespace vorby::legacy {

/// A planet's gems, over the levels whose game is on it.
struct WorldProgress {
  int maxGems = 0;  ///< three a level
  int played = 0;   ///< levels with a first score
  int firstTryGems = 0, bestGems = 0;

  float FirstTryShare() const { return maxGems ? static_cast<float>(firstTryGems) / maxGems : 0; }
  float BestShare() const { return maxGems ? static_cast<float>(bestGems) / maxGems : 0; }
  /// Two gems for each level played, as a share of all.
  float PlayedMark() const { return maxGems ? 2.f * played / maxGems : 0; }
};
WorldProgress ProgressIn(const std::vector<Level>& levels, const std::string& world, int buildYear);

/// Of the worlds in order, the first level that has not been passed; when all have, the lowest scored of all. Only a
/// level that the build's maps show and count is suggested: one of a planet, whose game is there, of the build's year.
const Level* SuggestedLevel(const std::vector<Level>& levels, const std::vector<std::string>& worlds, int buildYear);

class ProgressPanel : public Component {
 public:
  Ref<Object> rows;
  void Open();
  void Close();
};

Ref<ProgressPanel> AddProgressPanel(Ref<Node> parent);

}  // namespace vorby::legacy
