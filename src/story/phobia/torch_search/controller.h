// Torch Search: the pupil steers a torch round a dark house, finds the two hidden cards and taps the spoken word's.
#pragma once

#include "framework/kit/characters.h"
#include "framework/widgets/steering.h"
#include "story/phobia/common/phonics_game.h"
#include "story/phobia/torch_search/torch.h"

namespace vorby::phobia::torch_search {

/// Its words are shown in pictures at this level and the next.
inline constexpr int kFirstPictureLevel = 3;

class SearchMainGame : public PhonicsGame {
 public:
  Ref<TorchRestrictions> Torch;
  Ref<Joystick> stick;
  std::array<Ref<Option>, 2> options;
  std::array<std::vector<Vec2>, 2> hidingPlaces;  ///< of each option
  /// Of each option for the first question: just past the edge of the pool of light where the torch starts, so that
  /// both glimmer in the dark at once.
  std::array<std::vector<Vec2>, 2> firstPlaces;
  /// Hidden at first, in the order in which they come.
  std::array<Ref<GhostMovement>, 3> ghosts;
  std::vector<Ref<Object>> BackgroundSets;  ///< one is shown at a time
  Ref<Node> Skelly;
  Ref<Node> tapHint;  ///< the pointing hand for the first card that is lit
  Ref<kit::Character> vorby;
  Ref<Label> diffLevelText;

  void Start() override;
  void StartGame() override;
  void update() override;
  void Choose(Ref<Option> option);

 private:
  void NewQuestion() override;
  void SetNewButtonSpawn();
  void CheckSpawnGhost();
  void MovementUpdate();
  bool IsUnderCrosshair(const Option& option) const;
  void LightOptions();
  void ShowBackgroundSet();
  Routine ChangeBackSet();
  Routine PlaySkellyAnim();
  void HelpSparkle();

  int currentDifLevel_ = 0;
  int rightAnswers_ = 0;
  int ghostCount_ = 0;
  bool firstQuestion_ = true;
};

}  // namespace vorby::phobia::torch_search
