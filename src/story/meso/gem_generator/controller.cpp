/*
 * Plays rounds of sorting gems onto pillar slots. NewQuestion fills the tray from the template
 * gem, and Drop ties a gem to a free slot or lets it slide back. The submit button opens only
 * while all gems are placed. Submit then starts GenerateGems, which judges, scores, shows the
 * result and deals the next round, with judging_ barring a second submit meanwhile.
 */
#include "story/meso/gem_generator/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::meso::gem_generator {
namespace {

constexpr int kPointsPerGem = 12;
/// How far from a free slot a gem may be let go, in units.
constexpr float kDropReach = 3.2f;
constexpr float kShowResultSeconds = 1;
constexpr float kTraySlideSeconds = 0.35f;
constexpr Vec3 kTrayAway{0, -5};
constexpr Vec3 kFeedbackPlace{16, 2.4};
constexpr char kNotAllPlaced[] = "Put every gem on a pillar first.";

}  // namespace

// The pattern comes from OwnText at run time, so fmt cannot check it while compiling and needs
// fmt::runtime.
std::string Only(int number) { return fmt::format(fmt::runtime(OwnText("{} <size=55%>only</size>")), number); }

void GGSettings::Start() {
  GenericSettings::Start();
  NewQuestion();
}

void GGSettings::NewQuestion() {
  round_ = gem_generator::NewRound(Random());
  leftPillar->text = Only(round_.left);
  rightPillar->text = Only(round_.right);

  gemsSpawned_.clear();
  // Centres the row on the tray: four gems start at -1.5 spacings and end at 1.5.
  float x = -gemSpacing * (round_.gems.size() - 1) / 2;
  for (int number : round_.gems) {
    const Ref<GGGem> made = gemsSpawned_.emplace_back(Instantiate(gem, slider));
    made->SetLocalPosition({x, 0});
    made->number = number;
    made->label->text = std::to_string(number);
    made->onLetGo = [this, made](auto) { Drop(made); };
    x += gemSpacing;
  }
  judging_ = false;
  submit->DisableButton(OwnText(kNotAllPlaced));
}

void GGSettings::Drop(Ref<GGGem> dropped) {
  // The gem gives up its old slot before a new one is sought. It can then go back to the same
  // slot, and AllPlaced does not count it twice.
  for (const Ref<GGPillar>& slot : slots) {
    if (slot->gemInside == dropped) slot->gemInside = {};
  }
  const Ref<GGPillar> slot = FreeSlotNear(dropped->position());
  dropped->SlideBack = !slot;
  if (slot) {
    slot->gemInside = dropped;
    dropped->SetPosition(slot->position());
    PlayEffect("drop");
    tut->ChangeStage(1);
  }
  // This also runs when a placed gem is dragged off again, which closes the button once more.
  if (!AllPlaced()) return submit->DisableButton(OwnText(kNotAllPlaced));
  submit->EnableButton();
  tut->ChangeStage(2);
}

Ref<GGPillar> GGSettings::FreeSlotNear(Vec3 position) const {
  Ref<GGPillar> nearest;
  // The reach shrinks to the best distance so far. With free slots at 3 and 1.2 units, the first
  // is taken and then replaced by the second; one at 2 units after that is passed over.
  float reach = kDropReach;
  for (const Ref<GGPillar>& slot : slots) {
    const float distance = Distance(slot->position(), position);
    if (slot->gemInside || distance > reach) continue;
    nearest = slot;
    reach = distance;
  }
  return nearest;
}

bool GGSettings::AllPlaced() const {
  return std::count_if(slots.begin(), slots.end(), [](auto& slot) { return bool(slot->gemInside); }) ==
         std::ssize(gemsSpawned_);
}

void GGSettings::Submit() {
  if (judging_) return;
  if (!AllPlaced()) return log::Debug("place all the gems");
  judging_ = true;
  tut->Finish();
  StartRoutine(GenerateGems());
}

Routine GGSettings::GenerateGems() {
  const int placed = static_cast<int>(gemsSpawned_.size());
  int correct = 0;
  for (const Ref<GGPillar>& slot : slots) {
    if (slot->gemInside) correct += Judge(*slot);
  }
  if (correct > 0) PlayEffect("gem");
  if (correct < placed) PlayEffect("shatter");

  // Each wrong gem cancels a right one: three right out of four give 12 * (3 - 1) = 24 points, two
  // give none, and one gives -24.
  const int points = kPointsPerGem * (correct - (placed - correct));
  if (points != 0) IncreaseScore(points);
  GiveFeedback(kFeedbackPlace, correct == placed);
  vorby->Play(correct == placed ? kit::Move::Cheer : kit::Move::Sad);
  // Not awaited, so the great gem grows while the result is shown. Both sequences last about 1.7
  // seconds, so it has shrunk away by the time the tray is back.
  StartRoutine(ScaleGem(static_cast<float>(correct) / placed));
  co_await Seconds(kShowResultSeconds);

  for (const Ref<GGGem>& judged : gemsSpawned_) DestroyNow(judged);
  // Read before the tray moves, as the second slide must end where the first began.
  const Vec3 home = slider->localPosition();
  co_await MoveTo(slider, home + kTrayAway, kTraySlideSeconds, Ease::In);
  // The new gems are made as children of the tray while it is away, and ride in with it.
  NewQuestion();
  co_await MoveTo(slider, home, kTraySlideSeconds, Ease::Out);
}

// The slot must hold a gem, which GenerateGems checks first. A right gem stays with its mark, a
// wrong one vanishes, and neither can be dragged any more.
bool GGSettings::Judge(const GGPillar& slot) {
  GGGem& judged = *slot.gemInside;
  const bool right = PillarFor(judged.number, round_.left, round_.right) == slot.kind;
  judged.grabable = false;
  judged.rightMark->SetActive(right);
  judged.SetActive(right);
  right ? kit::Sparkles(judged.position()) : kit::Explosion(judged.position());
  return right;
}

Routine GGSettings::ScaleGem(float share) {
  kit::Sparkles(gemSpot->position(), {.size = 2});
  // The share of right gems sets the size: three out of four grow it to 0.75, and none right
  // leaves it at zero.
  co_await ScaleTo(gemSpot, share, 0.5f, Ease::Back);
  co_await Seconds(kShowResultSeconds);
  co_await ScaleTo(gemSpot, 0, 0.2f);
}

}  // namespace vorby::meso::gem_generator
