// Mummy Maze: the pupil gathers the keys with the spoken word's letters, then walks through that word's door.
#pragma once

#include "story/phobia/common/phonics_game.h"
#include "story/phobia/mummy_maze/walkers.h"

namespace vorby::phobia::mummy_maze {

/// From one picked-up key to the next, in their row.
inline constexpr float kKeyPitch = 2;

/// A key with a letter on it.
class MummyKeyScript : public Component {
 public:
  Ref<Label> keyText;
  bool correctKey = false;
};

/// A way out, with an option beside it.
class MummyDoorScript : public Component {
 public:
  Ref<Option> option;
  Ref<Node> leaf;        ///< rattles while it is locked
  bool entered = false;  ///< the figure is standing in it
};

class MMSettings : public PhonicsGame {
 public:
  Ref<Object> contents;           ///< the parent of this question's walls, keys and gems
  Ref<Object> wall, gem;          ///< templates
  Ref<MummyKeyScript> keyprefab;  ///< the template
  std::array<Ref<MummyDoorScript>, 2> Doors;
  Ref<MummyVorby> vorby;
  Ref<EnemyScript> mummy;
  Ref<Node> firstStep;  ///< the pointing hand, which starts where the figure does
  Ref<Node> keyRow;     ///< where the first key that is picked up goes
  /// The tray's hollows, one shown for each letter of the word being asked.
  std::vector<Ref<Object>> hooks;

  void update() override;

 private:
  void NewQuestion() override;
  void LayOutMaze();
  void PlaceKeys(const std::string& word);
  bool Reached(Ref<Node> thing) const;
  void PickUp(Ref<MummyKeyScript> key);
  void PickUpGem(Ref<Object> found);
  void Caught();
  void TryDoor(const MummyDoorScript& door);

  Maze maze_;
  std::vector<Ref<MummyKeyScript>> keys_;  ///< those still lying in the maze
  std::vector<Ref<Object>> gems_;
  int wordLength_ = 0;
  int keysCollected_ = 0, rightKeysCollected_ = 0;
};

}  // namespace vorby::phobia::mummy_maze
