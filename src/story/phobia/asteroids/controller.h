// Asteroids: the pupil shoots, or flies into, the meteor that carries the spoken word or the answer to a fraction sum.
#pragma once

#include "story/phobia/asteroids/ship.h"
#include "story/phobia/common/phonics_game.h"
#include "topics/fractions/story_questions.h"

namespace vorby::phobia::asteroids {

/// A drifting rock with an option on it. The bigger it is, the slower.
class AsteroidPhonicsMeteor : public Component {
 public:
  Ref<Option> option;
  Ref<Node> rock;
  Rect inSight;    ///< where its option can be read
  Ref<Node> ship;  ///< a rock that comes round passes it by

  void Launch(float heading);
  bool Touches(Vec3 point, float reach) const;
  /// Slides round another that is in its way, so that neither option hides the other, but never towards the ship.
  void KeepClearOf(const AsteroidPhonicsMeteor& other, Vec2 ship);
  void Update() override;

 private:
  Vec2 velocity_;
};

class AsteroidPhonicSettings : public PhonicsGame {
 public:
  Ref<AsteroidPhonicsMeteor> meteor;  ///< the template
  Ref<AsteroidPhonicsHealGem> gem;    ///< the template
  Ref<AsteroidPhonicsShip> ship;
  /// Where a sum is written. A scene that has it plays with numbers instead of words.
  Ref<Label> questionText;

  void update() override;

 private:
  void NewQuestion() override;
  void NewEasyQuestion();
  void SpawnMeteors(int count);
  Routine DelayMeteorSpawn(std::vector<topics::fractions::NumberOption> options);
  bool IsHit(const AsteroidPhonicsMeteor& target);
  void Hit(Ref<AsteroidPhonicsMeteor> target);

  std::vector<Ref<AsteroidPhonicsMeteor>> mets_;
  topics::fractions::FractionsEasyQuestionsGeneration easyStoredText_;
};

}  // namespace vorby::phobia::asteroids
