#include "story/heim/common/enchanted_forest.h"

#include "engine/animation/tween.h"

namespace vorby::heim {
namespace {

constexpr float kWalkSeconds = 6;

}  // namespace

void EnchantedForestSettings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("Move", &EnchantedForestSettings::Walk);
}

void EnchantedForestSettings::Walk(const std::vector<std::string>& values) {
  if (std::exchange(isMoving_, true)) return;
  const float distance = values.at(0) == "left" ? -kStage.max.x : kStage.max.x;
  vorby->FaceTowards(vorby->position().x + distance);
  vorby->Play(kit::Move::Walk);
  StartRoutine(MoveTo(vorby, vorby->localPosition() + Vec3{distance, 0}, kWalkSeconds, Ease::Linear));
}

}  // namespace vorby::heim
