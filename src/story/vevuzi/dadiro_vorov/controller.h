// Dadiro Vorov: the blizzard cools the fires that keep the mammoths alive, and the pupil drags logs and ice onto them
// to bring every fire near the temperature that the question names.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/vevuzi/dadiro_vorov/temperature.h"

namespace vorby::vevuzi::dadiro_vorov {

/// One fire, with its thermometer.
struct MammothFireStats {
  Ref<HealthSystem> fireHP;
  int temperature = 0;
  Ref<Node> fireSprite;  ///< the flame, scaled with the heat
  Ref<Node> gameObject;  ///< the fire, where an item is dropped
  Ref<Label> reading;    ///< "-12°"
  Ref<Panel> mercury;    ///< the thermometer's column, from its foot
  Ref<Panel> band;       ///< the thermometer's mark of the wanted temperatures
};

/// The thermometer's scale, in units: its foot at -50° and its top at 50°.
inline constexpr float kThermometerHeight = 5.4f;

class MammothHeatingSettings : public GenericSettings {
 public:
  std::vector<MammothFireStats> fires;
  Vec2 minmaxDelay{1, 10};
  std::string question;  ///< empty when a new one is due
  Ref<Label> questionObject;
  int temperatureWanted = 0;
  Ref<GennericTutorial> tutorial;
  int tutorialCount = 0;
  /// How near to a fire an item must be let go.
  float dropReach = 2.6f;
  /// The texts of the three wordings, with "{0}" and "{1}" for the numbers.
  std::vector<std::string> wordings;

  void Start() override;
  void StartGame() override;
  void update() override;
  /// 0 after a warming drop, 1 after a cooling one: moves the first steps on.
  void NextTutorial(int step);
  /// Applies an item let go at `where` to the fire there; false when none is near.
  bool DropOn(Vec3 where, int change);
  const Target& target() const { return target_; }

 private:
  Routine TemperatureDecrease();
  Routine GenerateQuestions();
  void NewQuestion();
  void Redraw(MammothFireStats& fire);
  std::vector<int> Temperatures() const;

  Target target_;
  bool ended_ = false;
};

/// A log or a block of ice: `change` lowers a fire's temperature, and a negative one raises it.
class Heating : public GenericAnswerBoxes {
 public:
  int change = 10;
  Ref<MammothHeatingSettings> game;

  void Start() override;
};

}  // namespace vorby::vevuzi::dadiro_vorov
