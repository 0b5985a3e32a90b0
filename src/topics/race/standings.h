#pragma once

#include "framework/widgets/scroll_view.h"
#include "multiplayer/players.h"
#include "topics/hosts/pages.h"

namespace vorby::topics {

/// Everybody's place, beside the end page of a race. It follows the scores of those who have yet to finish.
class Standings : public Component {
 public:
  Standings(Ref<multiplayer::GameManager> manager, Ref<EndPage> page) : manager_(manager), page_(page) {}

  void Start() override;
  void LateUpdate() override;

 private:
  struct Row {
    Ref<Node> root;
    Ref<Sprite> picture;
    Ref<Label> place, name, score;
    std::string shownName;
  };

  Row NewRow(bool own);

  Ref<multiplayer::GameManager> manager_;
  Ref<EndPage> page_;
  Ref<CustomScrollView> list_;
  Ref<Label> title_, ownPlace_;
  std::vector<Row> rows_;  ///< one for each of the manager's players
};

}  // namespace vorby::topics
