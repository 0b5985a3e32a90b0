// The rotten egg, and the water that flies between him and Vorby.
#pragma once

#include <optional>

#include "engine/text/label.h"
#include "framework/widgets/health.h"
#include "story/daverod/derara/ratios.h"

namespace vorby::daverod::derara {

class RottenReceptionSettings;

/// A bubble of the boss's. A numbered one offers an answer; a small one only hurts.
class RottenReceptionBossWater : public Component {
 public:
  Ref<RottenReceptionSettings> settings;
  float radius = 0;
  std::optional<int> answer;

  void Fire(Vec2 velocity);
  void Update() override;

 private:
  Vec2 velocity_;
};

/// He drifts up and down, asks the questions and blows both kinds of bubble.
class RottenReceptionBoss : public Component {
 public:
  Ref<RottenReceptionSettings> settings;
  Ref<HealthSystem> health;
  Ref<Sprite> cracks;
  Ref<Object> firePoint;
  Ref<RottenReceptionBossWater> miniWater, answerWater;  ///< templates
  Ref<Label> questionText;

  int answer() const { return question_.answer(); }
  void NewQuestion();
  /// Vorby's water has reached him.
  void Soak();

  void Start() override;

 private:
  Routine Drift();
  Routine FireCannon();
  Routine FireCannonQ();
  /// A numbered bubble swells at the nozzle before it flies, so that there is time to read it.
  Ref<RottenReceptionBossWater> BlowBubble();

  RatioQuestion question_;
  BubbleNumbers numbers_;
};

/// The water that Vorby sends back, which cannot miss.
class RottenReceptionVorbyWater : public Component {
 public:
  Ref<RottenReceptionBoss> target;

  void Update() override;
};

}  // namespace vorby::daverod::derara
