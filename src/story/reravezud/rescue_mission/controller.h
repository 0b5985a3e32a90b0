// Rescue Mission: rabbits and moles are on their way up to the holes of a coordinate grid. The list says which
// creature comes to which hole, and when. Before its time is up the pupil drags a net onto a mole's hole, or the carrot
// onto a rabbit's; when the creature comes up, a net that caught a mole is fetched by a hand from the cannon.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/rescue_mission/calls.h"

namespace vorby::reravezud::rescue_mission {

class CreatureSettings;

/// A net or the carrot: let go over a hole it stays there, and counts for that hole; anywhere else it slides home.
class NetAnswerBox : public GenericAnswerBoxes {
 public:
  Ref<CreatureSettings> settings;
  bool attached = false;

  void OnPress() override;
  void OnRelease() override;
  /// Back home, and free.
  void ResetValues();
};

/// A row of the list of calls.
struct CallRow {
  Ref<Label> name, time, hole;
};

class CreatureSettings : public GenericSettings {
 public:
  // Set by the scene.
  Vec3 centerPos{16, 8, 0};  ///< the hole of (0, 0)
  Vec2 gap{2.3, 2.3};        ///< between neighbouring holes
  float spawnTime = 15;
  std::array<CallRow, 3> questions;
  /// The card under the list of calls, which grows and shrinks with it; its top stays where it is.
  Ref<Panel> listCard;
  std::vector<Ref<NetAnswerBox>> nets;
  Ref<NetAnswerBox> carrot;
  Ref<Object> cannon, hand;
  Picture rabbit, mole;
  std::string rabbitName, moleName;
  Ref<GennericTutorial> tut;

  std::vector<Item> items;  ///< the open calls, oldest first

  void StartGame() override;
  void update() override;
  void IncreaseScore(int newPoints) override;

  /// The hole under a marker, if it is over one.
  std::optional<Cell> CellOf(Vec3 at) const;
  Vec3 WorldOf(Cell cell) const;

 private:
  void FitTheList();
  Routine Rabbit(float spawnT);
  Routine Mole(float spawnT);
  Routine FireHand(Ref<NetAnswerBox> net);
  Routine FillHole(Ref<Object> creature);
  Ref<Object> PopUp(Picture picture, Cell cell);

  bool begun_ = false;
};

}  // namespace vorby::reravezud::rescue_mission
