// A place behind cards shows its props whole or not at all.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorby::kit {

/// Puts away each prop of a place (a tree, a house, the sun, a cloud) that the cards, pads and keys in front of it
/// would leave showing only in part, as a scrap round their edges, and brings it back once they have left it clear
/// for a while, so that nothing blinks as one question's card gives way to the next. A cloud goes while its drift
/// would take it behind one, a shoal while it swims behind one and smoke while it rises behind one; a long rail or
/// girder hides as a card does. The land stays, since it runs behind everything.
class WholeScenery : public Component {
 public:
  void LateUpdate() override;

 private:
  struct PutAway {
    Ref<Object> prop;
    double clearSince = -1;
  };
  std::vector<PutAway> putAway_;
};

/// `place` as `PlaceOn` returns it.
void KeepSceneryWhole(Ref<Node> place);

/// How much of `area`, from 0 to 1, lies under the union of `covers`.
float CoveredShare(const Rect& area, const std::vector<Rect>& covers);

}  // namespace vorby::kit
