#pragma once

#include "engine/text/label.h"
#include "multiplayer/players.h"

namespace vorby::topics {

/// The track beside the questions, up which each player's pet climbs with their score. When there are more players
/// than lanes, the pupil's two nearest rivals have a lane each and the rest share the last.
class RaceBar : public Component {
 public:
  explicit RaceBar(Ref<multiplayer::GameManager> manager) : manager_(manager) {}

  void Start() override;
  void LateUpdate() override;

 private:
  struct Icon {
    Ref<Object> root;
    Ref<Sprite> picture;
    Ref<Label> label;
  };

  Icon NewIcon(bool own);
  /// The players who have a lane to themselves, from left to right.
  std::vector<int> LaneHolders(const std::vector<int>& scores, int own) const;

  Ref<multiplayer::GameManager> manager_;
  std::vector<Icon> icons_;  ///< one for each of the manager's players
  int maxRange_ = 0;
};

}  // namespace vorby::topics
