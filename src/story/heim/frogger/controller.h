// River hop: Vorby crosses a river for each letter of a word, by the boat that carries it, and then balances over a
// log.
#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"
#include "story/heim/frogger/river.h"

namespace vorby::heim::frogger {

inline constexpr Vec2 kStartSpot{16, kNearBank};

class SpellingFroggerSettings : public LiteracySettings {
 public:
  /// The stages of the tutorial.
  enum Hint { kFindTheBoat, kJumpAshore, kCarryOn, kKeepYourBalance };

  Ref<WordCard> card;
  std::array<Ref<River>, 2> boatMaps;  ///< they take turns
  Ref<River> logMap;
  Ref<kit::Character> vorby;
  Ref<ArrowPad> arrows;
  Ref<Node> balanceSlider, balanceNeedle;
  Ref<GennericTutorial> tutorial;

  void JumpForward();

  void Start() override;
  void StartGame() override;
  void update() override;

 private:
  /// False when there is none to ask, which ends the game.
  bool NewWord();
  void GenerateMap(Ref<River> map);
  std::string WantedLetter() const;

  int Direction() const;
  void SailBoats();
  void MoveVorby();
  /// Keeps him on the stage.
  void PlaceVorby(float x, float y);
  void Footsteps();

  /// Runs one of the routines below. Until it ends the pupil cannot walk or jump.
  Routine Act(Routine action);
  Routine HopAboard();
  Routine HopAshore();
  Routine Hop(float toY);
  Routine WalkTo(Vec2 place, float seconds);
  Routine Fall();
  void CollectGem(int points);
  Routine ChangeStage(Ref<River> next);
  Routine CrossLog();
  /// One try, which ends at the gem or in the water.
  Routine WalkLog();
  void ShowLean(float lean);

  SpellingWord word_;
  int currentLevel_ = 0;
  int currentLetter_ = 0;
  Ref<River> currentMap_;
  Ref<Longboat> boat_;  ///< the one he stands on
  float walkSpeed_ = 0;
  float speedMult_ = 1;
  float sinceFootstep_ = 0;
  bool running_ = false;
};

}  // namespace vorby::heim::frogger
