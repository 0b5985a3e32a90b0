// Flappy Bat: the pupil flaps through a haunted house, and answers a question at the gate after each wave of obstacles.
#pragma once

#include <optional>

#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "story/phobia/common/phonics_game.h"
#include "story/phobia/flappy_bat/bat.h"

namespace vorby::phobia::flappy_bat {

/// The seconds allowed for an answer: no limit while there are new words to come, then half as many at each level.
std::optional<float> QuestionSeconds(int level);

/// Something to fly past. Its object is its middle.
class Obstacle : public Component {
 public:
  Vec2 size;                        ///< of the part that can be bumped
  std::vector<const char*> sounds;  ///< the effects that a bump plays
};

class FlappySettings : public PhonicsGame {
 public:
  std::vector<Ref<Obstacle>> items;      ///< templates, each at its own height
  std::vector<Ref<Object>> backgrounds;  ///< templates of rooms, a stage wide
  Ref<Object> background;                ///< the parent of the two rooms in sight
  Ref<Object> question;                  ///< the gate
  std::array<Ref<Option>, 2> options;
  Ref<BatVorby> batVorby;
  Ref<GenericMenus> upButton;
  Ref<Morvik_LifeSystem> lives;
  Ref<Label> answeredText, levelText, questionTimer;
  float baseSpeed = 10;  ///< units a second

  void Start() override;
  void StartGame() override;
  void update() override;
  void Flap();
  void GroundHit();
  void Choose(Ref<Option> option);

 private:
  void NewQuestion() override;
  Routine SpawnItems();
  Routine VorbyAnswering();
  void SetAnswering(bool answering);
  void Answered(bool correct, Vec3 place);
  Routine PlayableDelay();
  void ScrollRooms(float distance);
  void ScrollObstacles(float distance);
  void ObstacleHit(const Obstacle& obstacle);
  void UpdateQuestionTimer();

  std::vector<Ref<Obstacle>> obstacles_;
  std::optional<float> questionTime_;  ///< seconds left
  float obstacleSpeed_ = 0;
  int currentLevel_ = 0;
  int questionsAnswered_ = 0;  ///< rightly, in this level
  bool answering_ = false;
};

}  // namespace vorby::phobia::flappy_bat
