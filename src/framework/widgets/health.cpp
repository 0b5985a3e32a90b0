#include "framework/widgets/health.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/layout.h"

namespace vorby {
namespace {

constexpr char kHeart[] = "stock/red-heart";
constexpr int kMostHeartsShown = 5;
/// Where the row of hearts stands in its pill when the count is written beside it.
constexpr float kHeartsBesideCount = -0.55f;
constexpr float kHeartSize = 0.9f;
/// From the middle of the first heart to that of the last: beside the count, and alone in the pill.
constexpr float kWidestHeartRow = 1.9f, kWidestLoneHeartRow = 3.2f;
/// From one heart's middle to the next, for each heart's width: the hearts of a row never touch.
constexpr float kHeartPitch = 1.15f;
constexpr float kLostHeartOpacity = 0.3f;
constexpr float kDeathSeconds = 1;
constexpr float kBarEdge = 0.09f;

void EndGame() {
  if (const Ref<Object> player = Find("Player")) player->Send("EndGame");
}

Ref<Panel> TopBarPill(Ref<Node> parent, const char* name, Vec3 centre) {
  const Ref<Panel> pill = kit::Pill(parent, centre, kit::kLivesSize);
  pill->SetName(name);
  pill->SetLayer(Layer::Hud);
  return pill;
}

}  // namespace

void Morvik_LifeSystem::SetLives(int lives) {
  lives_ = maxLives_ = lives;
  Show();
}

void Morvik_LifeSystem::AddLife() {
  maxLives_ = std::max(maxLives_, ++lives_);
  Show();
}

void Morvik_LifeSystem::RemoveLife() {
  if (lives_ < 1) return;
  --lives_;
  Show();
  StopAllRoutines();
  StartRoutine(PopIn(text, 0.4f, Clock::Real));
  if (lives_ == 0) EndGame();
}

void Morvik_LifeSystem::Show() {
  text->text = fmt::format("×{}", lives_);
  // With none left the pill shows nothing, as a counter at nothing does.
  if (const Ref<Panel> pill = Get<Panel>()) pill->SetEnabled(lives_ > 0);
  // Where there are no more lives than hearts, the hearts alone say the count, and take the middle of the pill.
  const bool written = maxLives_ > kMostHeartsShown;
  text->SetEnabled(lives_ > 0 && written);
  hearts->SetActive(lives_ > 0);
  hearts->SetLocalPosition({written ? kHeartsBesideCount : 0, 0, 0});
  hearts->DestroyChildren();
  const int count = std::min(maxLives_, kMostHeartsShown);
  const float widest = written ? kWidestHeartRow : kWidestLoneHeartRow;
  const float pitch = std::min(kHeartSize * kHeartPitch, widest / std::max(count - 1, 1));
  // A long row takes smaller hearts rather than piling them on one another.
  const float size = std::min(kHeartSize, pitch / kHeartPitch);
  for (int i = 0; i < count; ++i) {
    const Ref<Sprite> heart = AddSprite(hearts, kHeart, {kit::FromMiddle(i, count) * pitch, 0}, size);
    heart->SetGrey(i >= lives_);
    heart->SetOpacity(i >= lives_ ? kLostHeartOpacity : 1);
  }
}

void Morvik_LifeSystem::ListMessages(Messages& messages) const {
  messages.Add("AddLife", &Morvik_LifeSystem::AddLife);
  messages.Add("RemoveLife", &Morvik_LifeSystem::RemoveLife);
}

void HealthSystem::Start() {
  if (!changed_) health = maxHealth;
  Redraw();
  if (!changed_ && fadeDuration > 0) bar->SetActive(false);
}

void HealthSystem::TakeDamage(int damage) {
  changed_ = true;
  health = std::min(maxHealth, health - damage);
  if (damage > 0 && health <= minHealth) RunOut();
  Redraw();
  bar->SetActive(true);
  fading_.Stop();
  if (fadeDuration > 0) fading_ = After(fadeDuration, [shown = bar] { shown->SetActive(false); });
}

void HealthSystem::RunOut() {
  health = lives ? maxHealth : minHealth;
  if (lives) return lives->RemoveLife();
  // The controller does the waiting, because whatever has just been beaten may be destroyed meanwhile.
  const Ref<Object> player = Find("Player");
  if (endGameOnDeath && player) player->Get<Component>()->After(kDeathSeconds, EndGame);
}

void HealthSystem::SetHealth(int value) {
  maxHealth = value;
  SetCurrentHealth(value);
}

void HealthSystem::SetCurrentHealth(int value) {
  health = value;
  TakeDamage(0);
}

void HealthSystem::Redraw() {
  bar->SetShare(maxHealth > 0 ? static_cast<float>(health) / maxHealth : 0);
  bar->fill->colour = healthColours[health * 5 <= maxHealth ? 2 : health * 2 <= maxHealth ? 1 : 0];
  if (healthText) healthText->text = fmt::format("{}/{} {}", health, maxHealth, word);
}

Ref<Morvik_LifeSystem> kit::Lives(Ref<Node> parent, int lives, Vec3 centre) {
  const auto counter = TopBarPill(parent, "Lives", centre)->Add<Morvik_LifeSystem>();
  counter->hearts = NewObject(counter, "Hearts", {kHeartsBesideCount, 0});
  counter->text = AddLabel(counter, "", {1.45, 0}, {.size = 7, .colour = kWhite, .box = {1.25, 1.4}});
  counter->text->wrap = false;
  counter->SetLives(lives);
  return counter;
}

Ref<HealthSystem> kit::HealthBar(Ref<Node> parent, Vec3 centre, Vec2 size, int maxHealth) {
  const auto system = NewObject(parent, "HealthBar", centre)->Add<HealthSystem>();
  system->health = system->maxHealth = maxHealth;
  system->bar = Bar(system, {}, size, kGo, kSoftText);
  system->bar->SetShare(1);
  const Vec2 edgeSize = size + Vec2{2, 2} * kBarEdge;
  const Ref<Panel> edge = AddPanel(system->bar, {}, edgeSize, kInk.WithAlpha(0), edgeSize.y / 2);
  edge->borderWidth = kBarEdge * 1.2f;
  edge->borderColour = kInk;
  return system;
}

Ref<HealthSystem> kit::TopBarHealth(Ref<Node> parent, int maxHealth) {
  const Ref<Panel> pill = TopBarPill(parent, "Health", kLivesPlace);
  AddSprite(pill, kHeart, {-1.4, 0}, 1);
  return HealthBar(pill, {0.55, 0}, {2.6, 0.6}, maxHealth);
}

}  // namespace vorby
