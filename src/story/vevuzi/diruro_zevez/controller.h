// Diruro Zevez: Vorby crosses a partly frozen river, seen from above. From the near bank he hops onto a row of
// drifting ice, onto the middle bank, onto a second row and onto the far bank, where a gem lies. Only the block with
// the missing number of the count back holds him; the others break and he falls in and starts again. Mammoths charge
// along the middle bank and knock him back. Each gem scores, and the river scrolls on to a fresh stretch. With the
// place-value sheet each row asks a question instead, and its blocks carry the answers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vevuzi/diruro_zevez/counting.h"

namespace vorby::vevuzi::diruro_zevez {

class LevelThreeSettings_Vevuzi;

/// A block of ice that drifts along its row and wraps round; its first child is the label with its number.
class Ice : public Component {
 public:
  int dir = 1;  ///< 1 drifts right, -1 left
  float max = 35, spawn = -3;
  float speed = 1;    ///< units a second
  bool good = false;  ///< it holds Vorby
  bool broken = false;
  Ref<Label> label;
  Ref<Panel> face;

  void Sink();
  void Reset();
  void Update() override;
};

/// One stretch of river: its two rows of ice and its gem.
struct RiverMap {
  Ref<Object> root;
  std::array<std::vector<Ref<Ice>>, kRows> rows;
  Ref<Object> gem;
};

/// The flick on Vorby: up to jump forwards, down to jump back.
class VorbyFrogger : public Component {
 public:
  Ref<LevelThreeSettings_Vevuzi> settings;
  bool pressed = false;
  int direction = 0;  ///< 0 none, 1 forwards, 2 back

  void OnPress() override;
  void Update() override;
};

class LevelThreeSettings_Vevuzi : public GenericSettings {
 public:
  static constexpr float kWalkSpeed = 4;  ///< units a second
  static constexpr float kLeftmost = 0.5f, kRightmost = 30.5f;
  static constexpr int kGemPoints = 100, kQuestionPoints = 5;

  Ref<kit::Character> vorby;
  int currentIce = 0;  ///< 0 near bank, 1 first row, 2 middle bank, 3 second row, 4 far bank
  Vec3 vorbyPos;
  bool running = false, stageComplete = false;
  std::array<RiverMap, 2> maps;  ///< [0] is in view, [1] waits above it
  std::vector<int> allMults;
  std::array<float, 5> jumpSpots{};  ///< Vorby's height at each spot
  bool onIce = false;
  Ref<Ice> riding;
  std::vector<Ref<Object>> mammoth;
  float mammothStart = 0, mammothEnd = 0, mammothSpeed = 6;  ///< the leading mammoth's x, from its start to its turn
  bool preparingJump = false;
  /// Asks from the place-value sheet, the question of the row ahead on `clue`.
  bool storedText = false;
  Ref<Label> clue;
  /// "Count back: {0}", for the count on `clue`.
  std::string countBackWording;
  Ref<GennericTutorial> tutorial;
  bool hasBeganRun = true;
  float timeUntilRun = 8.5f;

  void StartGame() override;
  void update() override;
  void JumpForward();
  void JumpBack();
  void MoveVorby(int direction);
  const Crossing& crossing() const { return crossing_; }

 private:
  void GenerateMap();
  /// The next question of the sheet, on that row of the map in view; the other row waits with no numbers.
  void GenerateMapHome(int row);
  Routine ChangeStage(float time);
  Routine Hop(Vec3 destination, float time);
  Routine Fall();
  Routine MoveMammoth();
  Ref<Ice> IceUnderVorby(int row) const;
  void Land();

  Crossing crossing_;
  float vorbyXPos_ = 0;
  float ridingX_ = 0;  ///< where the block that he rides was in the last frame
};

}  // namespace vorby::vevuzi::diruro_zevez
