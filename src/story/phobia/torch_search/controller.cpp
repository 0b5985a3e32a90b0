#include "story/phobia/torch_search/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::phobia::torch_search {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -25;
constexpr int kAnswersPerLevel = 2, kMaxLevel = 10;
constexpr int kGhostLevels[] = {3, 5, 7};
constexpr int kMostGhostVisits = 3;
constexpr float kFullTorch = 6;
/// How near to a card's middle the crosshair must rest, in units.
constexpr float kSpotRadius = 2.8f;
constexpr float kDarkSeconds = 2, kAmbientSeconds = 10, kFirstSparkleSeconds = 15, kSparkleSeconds = 16;
constexpr float kPeepSeconds = 2, kSecondsBetweenPeeps = 10, kPeepDepth = 3.6f;

void PlayRandomClip() { PlayEffect(Decor().Pick({"door", "chime", "howl", "whoosh"}), 0.2f); }

void KeepCardLook(GenericMenus& button) {
  button.SetGrey(false);
  if (button.panel) button.panel->SetTint(kWhite);
  if (button.label) button.label->SetOpacity(1);
}

}  // namespace

void SearchMainGame::Start() {
  // The room is dark from the first moment; the first two cards lie just past the edge of the pool of light, where
  // they glimmer, so that the child sees at once what there is to look for and steers the torch onto them.
  Torch->SetSizeAtOnce(kFullTorch);
  ShowBackgroundSet();
  PhonicsGame::Start();
}

void SearchMainGame::StartGame() {
  PhonicsGame::StartGame();
  Every(kAmbientSeconds, kAmbientSeconds, PlayRandomClip);
  Every(kFirstSparkleSeconds, kSparkleSeconds, Call(this, &SearchMainGame::HelpSparkle));
  StartRoutine(PlaySkellyAnim());
}

void SearchMainGame::NewQuestion() {
  diffLevelText->text = std::to_string(currentDifLevel_ + 1);
  SetNewButtonSpawn();
  CheckSpawnGhost();
  Ask(LevelQuestion(currentDifLevel_, kFirstPictureLevel, Random()), options);
  firstQuestion_ = false;
}

void SearchMainGame::SetNewButtonSpawn() {
  for (size_t i = 0; i < options.size(); ++i) {
    // Never under the crosshair, where a second tap would answer a word that has not been heard yet.
    std::vector<Vec2> places = firstQuestion_ ? firstPlaces[i] : hidingPlaces[i];
    std::erase_if(places, [&](Vec2 place) { return Distance(place, Torch->position()) <= kSpotRadius; });
    options[i]->SetPosition(Random().Pick(places));
  }
}

void SearchMainGame::CheckSpawnGhost() {
  if (ghostCount_ >= kMostGhostVisits || rightAnswers_ % kAnswersPerLevel == 0) return;
  for (size_t i = 0; i < ghosts.size(); ++i) {
    if (kGhostLevels[i] != currentDifLevel_) continue;
    ghosts[i]->SetActive(true);
    --Torch->size;
    ++ghostCount_;
  }
}

void SearchMainGame::update() {
  MovementUpdate();
  LightOptions();
}

void SearchMainGame::MovementUpdate() {
  if (!playing() || stick->direction() == Vec2{}) return;
  Torch->Steer(stick->direction());
  tutorial->ChangeStage(1);
}

bool SearchMainGame::IsUnderCrosshair(const Option& option) const {
  const Vec3 crosshair = Torch->position();
  const bool touchedGhost =
      std::any_of(ghosts.begin(), ghosts.end(), [&](auto& ghost) { return ghost->Covers(crosshair); });
  return Torch->size > 0 && !touchedGhost && Distance(option.position(), crosshair) <= kSpotRadius;
}

void SearchMainGame::LightOptions() {
  tapHint->SetActive(false);
  for (const Ref<Option>& option : options) {
    const bool found = IsUnderCrosshair(*option);
    const Ref<GenericMenus> button = option->Get<GenericMenus>();
    option->SetOpacity(Torch->LightAt(option->position()));
    button->SetPressable(found);
    // A card the torch is not on still reads as a card: the dark dims it, not a switched-off grey.
    if (!found) KeepCardLook(*button);
    button->SetColour(found ? kit::kAttention : kit::kPaper);
    if (!found) continue;
    tapHint->SetPosition(option->position());
    tapHint->SetActive(true);
  }
}

void SearchMainGame::Choose(Ref<Option> option) {
  if (!playing() || !IsUnderCrosshair(*option)) return;
  tutorial->Finish();
  Mark(option->correct, option->correct ? kRightPoints : kWrongPoints, option->position());
  vorby->Play(option->correct ? kit::Move::Cheer : kit::Move::Sad);
  if (option->correct && ++rightAnswers_ % kAnswersPerLevel == 0) {
    if (++currentDifLevel_ >= kMaxLevel) return EndGame();
    StartRoutine(ChangeBackSet());
  }
  NewQuestion();
}

void SearchMainGame::ShowBackgroundSet() {
  const int count = static_cast<int>(BackgroundSets.size());
  for (int i = 0; i < count; ++i) BackgroundSets[i]->SetActive(i == currentDifLevel_ % count);
}

Routine SearchMainGame::ChangeBackSet() {
  Torch->size = 0;
  ShowBackgroundSet();
  co_await Seconds(kDarkSeconds);
  Torch->size = kFullTorch;
  PlayEffect("click");
}

Routine SearchMainGame::PlaySkellyAnim() {
  for (;;) {
    const bool isTop = Decor().Chance();
    const float x = Decor().Real(9, 23), outwards = isTop ? 1 : -1;
    // It hides, and peeps in, past the screen's own top or bottom edge, which a tablet shows beyond the stage's.
    const Rect screen = Screen();
    const Vec2 hidden{x, isTop ? screen.max.y + kPeepDepth : screen.min.y - kPeepDepth};
    Skelly->SetPosition(hidden);
    Skelly->SetAngle(isTop ? 180 : 0);
    co_await MoveTo(Skelly, hidden - Vec2{0, outwards * (kPeepDepth + 1)}, kPeepSeconds / 2, Ease::Out);
    co_await MoveTo(Skelly, hidden, kPeepSeconds / 2, Ease::In);
    co_await Seconds(kSecondsBetweenPeeps);
  }
}

void SearchMainGame::HelpSparkle() {
  for (const Ref<Option>& option : options) kit::Sparkles(option->position(), {.size = 1.6f});
}

}  // namespace vorby::phobia::torch_search
