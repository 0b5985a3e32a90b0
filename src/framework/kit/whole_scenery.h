// A place behind cards shows its props whole or not at all.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace vorby::kit {

/// Puts away each prop of a place (a tree, a house, the sun, a cloud) that the cards, pads and keys in front of it
/// would leave showing only in part, as a scrap round their edges, and brings it back once they have left it clear
/// for a while, so that nothing blinks as one question's card gives way to the next. A cloud goes while its drift
/// would take it behind one, a shoal while it swims behind one and smoke while it rises behind one; a long rail or
/// girder hides as a card does. The land stays, since it runs behind everything. It looks a few times a second, and
/// weighs a prop again only once it or the cards have moved or changed.
class WholeScenery : public Component {
 public:
  /// Takes in the characters that were said to stand in front of the scene's places before this one was made, as when
  /// a round puts up a new place behind the same Vorby.
  void Start() override;
  void LateUpdate() override;

  /// Cards that lie in front of the place but below the game's layer, as a tray of pieces does, and cover it as well.
  std::vector<Ref<Node>> alsoCovering;
  /// Characters standing in front of the place, as Vorby does on a menu: a tree that would rise out of one's head goes
  /// as one behind a card does.
  std::vector<Ref<Node>> standingInFront;
  /// A prop with more than this share of itself behind a card shows in scraps; one with less still reads as whole, like
  /// a tree whose leaves tuck behind a card's corner. Much of a picture's box is clear, so a little of the box is a lot
  /// of what shows. A scene whose cards stand in a column down the side, where the crown of a tree would peep below
  /// one, asks for less.
  float mostThatMayHide = 0.15f;
  /// Whether a prop that stands behind one of `standingInFront` and rises above it goes however little of it he
  /// covers, as a palm or house behind a small Vorby in a corner would rise out of his head.
  bool nothingRisesOutOfThem = false;
  /// Whether a prop that stands on the ground goes once a card hides its foot, where it would seem to stand on the card
  /// however little of it is hidden, as a tree does on a key at the end of a row of answers.
  bool nothingStandsOnThem = false;

 private:
  struct PutAway {
    Ref<Object> prop;
    double clearSince = -1;
  };
  /// What a prop showed when last weighed against the covers, and whether it was a scrap then.
  struct Weighed {
    std::optional<Rect> shown;
    bool scrap = false;
  };
  std::vector<PutAway> putAway_;
  std::vector<Rect> covers_;
  std::vector<Rect> standing_;  ///< where `standingInFront` stand, when `nothingRisesOutOfThem`
  std::unordered_map<const Node*, Weighed> weighed_;
  double lookedAt_ = -1;
};

/// Marks smoke or steam of a place as rising out of `source`, another of its props: while that is put away, so is it,
/// since puffs from nothing look like a mistake.
class RisesOutOf : public Component {
 public:
  explicit RisesOutOf(Ref<Node> source) : source(std::move(source)) {}
  Ref<Node> source;
};

/// `place` as `PlaceOn` returns it.
Ref<WholeScenery> KeepSceneryWhole(Ref<Node> place);

/// Lets every place in the scene, and every place made after, keep its props clear of `character`, who stands still in
/// front of it.
void StandInFrontOfScenery(Ref<Node> character);

/// How much of `area`, from 0 to 1, lies under the union of `covers`.
float CoveredShare(const Rect& area, const std::vector<Rect>& covers);

}  // namespace vorby::kit
