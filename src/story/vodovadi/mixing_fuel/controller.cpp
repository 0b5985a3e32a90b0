/*
 * Runs three beakers whose liquid the pupil keeps level with moving targets. While the game is
 * played, update first has CheckValues score and colour the beakers, then counts down the timers
 * that move the targets. A tool let go calls Drop, which finds the beaker under it, and FixLiquid
 * takes or refuses the step. Level and target are the state they share: CheckValues turns a
 * difference into an alarm and falling purity. The beakers and tools must be filled in before
 * Start.
 */
#include "story/vodovadi/mixing_fuel/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/vodovadi/mixing_fuel/tenths.h"

namespace vorby::vodovadi::mixing_fuel {
namespace {

/// The extra time that a spoken target gives, to listen to it.
constexpr float kListeningSeconds = 2;

}  // namespace

void LevelTwoSettings_Vodovadi::Start() {
  GenericSettings::Start();
  for (int i = 0; i < std::ssize(beakers); ++i) {
    const int value = FirstTarget(Random());
    beakers[i].target = value;
    beakers[i].purity = 0;
    beakers[i].timer = 1;
    // Level and target begin equal, so no beaker opens with its alarm on.
    SetLiquid(i, value);
    ShowTarget(i);
  }
  const Ref<LevelTwoSettings_Vodovadi> self = this;
  for (const Ref<GenericAnswerBoxes>& tool : {flask, dropper}) {
    tool->onLetGo = [self](Ref<GenericAnswerBoxes> letGo) { self->Drop(letGo); };
  }
  CheckValues();
}

void LevelTwoSettings_Vodovadi::StartGame() {
  GenericSettings::StartGame();
  if (tutorial) tutorial->ChangeStage(0);
}

void LevelTwoSettings_Vodovadi::update() {
  if (!playing()) return;
  CheckValues();
  for (int i = 0; i < std::ssize(beakers); ++i) {
    Beaker& beaker = beakers[i];
    // The timer stands still while the level is off, so a target does not move again until the
    // pupil has caught up.
    if (beaker.level != beaker.target) continue;
    if (beaker.timer > 0) beaker.timer -= DeltaTime();
    if (beaker.timer > 0) continue;
    // A beaker that has not cooked at all yet keeps its target.
    if (beaker.purity > 0) {
      beaker.target += TargetChange(beaker.target, Random());
      ShowTarget(i);
      PlayEffect("bubble", 0.5f);
    }
    beaker.timer = ChangeInterval(scoreCount) + (spoken ? kListeningSeconds : 0);
  }
}

void LevelTwoSettings_Vodovadi::CheckValues() {
  std::vector<float> purities;
  for (const Beaker& beaker : beakers) purities.push_back(beaker.purity);
  // Scored before the loop below changes the purities, so the points trail by one call.
  SetScore(PurityPoints(purities));
  for (Beaker& beaker : beakers) {
    const bool right = beaker.level == beaker.target;
    beaker.card->colour = right ? kit::kPaper : kit::kStopText;
    beaker.requirement->colour = right ? kit::kInk : kWhite;
    beaker.alarm->SetActive(!right);
    // Gains a second for each second right and loses one for each second wrong, without leaving 0
    // to howLongToSpoil.
    beaker.purity = std::clamp(beaker.purity + (right ? 1 : -1) * DeltaTime(), 0.f, howLongToSpoil);
    // With howLongToSpoil at 36, a purity of 9 gives 1 - 0.25 = 0.75, three quarters of the way to
    // the second colour.
    beaker.liquid->colour =
        Lerp(liquidColours[0], liquidColours[1], std::clamp(1 - beaker.purity / howLongToSpoil, 0.f, 1.f));
    beaker.bubbles->SetActive(right && playing());
  }
}

void LevelTwoSettings_Vodovadi::Drop(Ref<GenericAnswerBoxes> tool) {
  if (!playing()) return;
  const Vec3 at = tool->position();
  for (int i = 0; i < std::ssize(beakers); ++i) {
    const Vec3 beaker = beakers[i].mask->position();
    // With a reach of 1.8, a beaker at x = 10 takes drops from 8.2 to 11.8. Upwards the band runs
    // from 1 below its foot to 3 above its full height.
    if (std::abs(at.x - beaker.x) <= beakerReach && at.y >= beaker.y - 1 && at.y <= beaker.y + beakerHeight + 3) {
      if (tutorial) tutorial->ChangeStage(2);
      return FixLiquid(i, tool == flask ? 1 : -1);
    }
  }
}

void LevelTwoSettings_Vodovadi::FixLiquid(int beaker, int change) {
  Beaker& which = beakers[beaker];
  const int level = which.level + change;
  const Vec3 feedback = which.card->position() + Vec3{0, 0, -2};
  // The step must land exactly on the target: at level 6 with target 7 the flask passes and the
  // dropper is refused. Once the level is right, both are refused. A refused step leaves the
  // liquid as it was.
  if (level < kLeastTenths || level > kMostTenths || level != which.target) {
    vorby->Play(kit::Move::Sad);
    GiveFeedback(feedback, false);
    return;
  }
  SetLiquid(beaker, level);
  PlayEffect(change > 0 ? "splash" : "drop", 0.6f);
  vorby->Play(kit::Move::Cheer);
  GiveFeedback(feedback, true);
}

void LevelTwoSettings_Vodovadi::SetLiquid(int beaker, int value) {
  Beaker& which = beakers[beaker];
  which.level = value;
  const float share = static_cast<float>(value) / kMostTenths;
  which.mask->SetLocalScale({1, share, 1});
  // Moved by hand to the top of the scaled liquid: a share of 0.7 in a beaker 6.4 high puts it at
  // 4.48.
  which.surface->SetLocalPosition({0, beakerHeight * share, -0.2f});
}

void LevelTwoSettings_Vodovadi::ShowTarget(int beaker) {
  const int target = beakers[beaker].target;
  if (spoken) {
    beakers[beaker].requirement->text = "?";
    // The words start at index 0 for one tenth, hence target - 1.
    sayers[beaker]->SetMessage(leadIn + tenthWords[target - 1]);
    return;
  }
  beakers[beaker].requirement->text = "<frac=" + std::to_string(target) + "/10>";
}

}  // namespace vorby::vodovadi::mixing_fuel
