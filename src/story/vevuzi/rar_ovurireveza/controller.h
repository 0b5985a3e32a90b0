// Rar Ovurireveza: Vorby and Yunna sail down an icy river, and walls of ice bar the way. Each wall has four rows of
// numbered blocks, each row labelled ascending or descending. The pupil swaps two blocks of a row at a time until it
// reads in order; then Yunna leaps up and shoots an arrow along it, the row melts and scores, and the rows above drop
// down. Once all four are gone the wall melts away and the boat sails on, a little faster. The controller on "Player"
// is `GenericSettings` itself.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "story/common/road.h"
#include "story/vevuzi/rar_ovurireveza/ordering.h"

namespace vorby::vevuzi::rar_ovurireveza {

class IceCube;

/// The boat, "IceVorby": how fast the river slides past it.
class IceVorby : public Component {
 public:
  float speed = 3;  ///< units a second
  float multiplier = 1;
  float defaultSpeed = 0;
  Ref<RandomRoadGenerator> road;
  /// Land far off, which slides past at a share of the river's speed: it stands still while the boat waits at a wall.
  struct FarLand {
    Ref<kit::LandScroller> scroller;
    float share = 0;
  };
  std::vector<FarLand> farLand;

  /// Back to cruising, a little faster than before.
  void ResetSpeed();
  void Start() override;
  void Update() override;
};

/// A numbered block of a row. Press it and let go over another block of the same row to swap the two.
class IceCubeDrag : public Component {
 public:
  int value = 0;
  int order = 0;       ///< the place it must take, 0 leftmost
  int currentPos = 0;  ///< the place it has now
  int row = 0;
  bool beingSwapped = false;
  Ref<IceCube> icecube;
  Ref<Label> label;

  void OnPress() override;
  void OnRelease() override;
};

struct Row {
  Ref<Object> gameObject;
  std::vector<Ref<IceCubeDrag>> cubes;  ///< left to right as they were made
  bool ascending = true;
  Ref<Label> orderText;
  bool completed = false;
  bool shot = false;  ///< its arrow is flying
};

/// A wall of four rows across the river, carried along by it.
class IceCube : public Component {
 public:
  int scoreIncrease = 50;
  std::vector<Row> rows;
  std::vector<Vec3> slots;  ///< the rows' local places, from the bottom
  bool yunnaJumping = false, melting = false;
  Ref<IceVorby> vorby;
  Ref<kit::Character> yunna;
  Ref<Object> arrow;    ///< the template that she shoots
  Ref<Object> barrier;  ///< the wall of ice behind the rows
  std::string ascendingWord, descendingWord;
  /// Where the boat stops short of the wall.
  float haltAt = 17, goneAt = 13;

  void Start() override;
  void Update() override;
  /// Swaps two blocks of one row; blocks of different rows, or a swap during Yunna's shot, do nothing.
  void Swap(Ref<IceCubeDrag> first, Ref<IceCubeDrag> second);
  /// Shoots the first row that is in order, if Yunna is free.
  void CheckRows();

 private:
  void GenerateBlocks();
  Routine Swapping(Ref<IceCubeDrag> from, Ref<IceCubeDrag> to, bool first);
  Routine YunnaJumping(int row);
  Routine MoveArrow(Ref<Object> shot, int row);
  Routine DestroyRow(int row);
  Routine Melt();
  void MoveDownRows();
  bool RowInOrder(const Row& row) const;
};

}  // namespace vorby::vevuzi::rar_ovurireveza
