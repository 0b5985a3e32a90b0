/*
 * Runs the rules of the potion game. Start ties each drop to its handler and empties the stock
 * before the base class begins. A jar let go near the cauldron is marked and a new question
 * follows, and a right one adds a potion; a potion let go near a shown werewolf is spent for
 * points. The count, its label and the bottle change together in SetPotions, so the count must
 * only be changed through it.
 */
#include "story/phobia/potions/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "texts/text_reader.h"

namespace vorby::phobia::potions {
namespace {

constexpr int kRightPoints = 25, kWrongPoints = -15, kPotionPoints = 20;
constexpr int kWerewolfLevels[] = {1, 4, 8};
/// How near to its target a jar, and a potion, must be let go, in units.
constexpr float kCauldronReach = 3.6f, kWerewolfReach = 3.4f;

}  // namespace

void HPSettings::Start() {
  for (const Ref<PotionIngredientScript>& ingredient : Ingredients) {
    ingredient->onLetGo = [this, ingredient](auto) { DropIngredient(ingredient); };
  }
  bottle->onLetGo = [this](auto) { ThrowPotion(); };
  bottle->boxPos = bottle->localPosition();
  SetPotions(0);
  PhonicsGame::Start();
}

void HPSettings::NewQuestion() {
  const int level = LevelForScore(scoreCount);
  // The size test comes first, as it keeps the index inside kWerewolfLevels. At most one werewolf
  // joins per question: a score that jumps from level 0 to 4 brings the first now and the second
  // with the next question.
  if (numWerewolves_ < std::ssize(Werewolves) && level >= kWerewolfLevels[numWerewolves_]) {
    Werewolves[numWerewolves_++]->SetActive(true);
    tutorial->ChangeStage(2);
  }
  // Pictures are taken from a copy, so the full set is there again for the next question.
  std::vector<Picture> unused = Sprites;
  for (const Ref<PotionIngredientScript>& ingredient : Ingredients) {
    ingredient->jar->picture = Decor().Take(unused);
    StartRoutine(PopIn(ingredient, 0.3f, Clock::Real));
  }
  Ask(LevelQuestion(level, kFirstPictureLevel, Random()), {Ingredients[0]->option, Ingredients[1]->option});
}

void HPSettings::DropIngredient(Ref<PotionIngredientScript> ingredient) {
  if (!playing() || Distance(ingredient->position(), cauldron->position()) > kCauldronReach) return;
  const bool correct = ingredient->option->correct;
  ingredient->SetLocalPosition(ingredient->boxPos);
  kit::Splash(cauldron->position(), {.size = 1.6f, .colour = correct ? kit::kGo : kit::kSoftText});
  PlayEffect("bubble");
  Mark(correct, correct ? kRightPoints : kWrongPoints, cauldron->position());
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  if (correct) SetPotions(numPotions_ + 1);
  tutorial->ChangeStage(1);
  NewQuestion();
}

void HPSettings::ThrowPotion() {
  if (!playing()) return;
  for (const Ref<WerewolfScript>& werewolf : Werewolves) {
    if (!werewolf->active() || Distance(bottle->position(), werewolf->position()) > kWerewolfReach) continue;
    werewolf->PotionHit();
    IncreaseScore(kPotionPoints);
    bottle->SetLocalPosition(bottle->boxPos);
    SetPotions(numPotions_ - 1);
    // Returning here lets one potion reach one werewolf, even if two stand within reach.
    return tutorial->Finish();
  }
}

void HPSettings::SetPotions(int count) {
  numPotions_ = count;
  // A count of nothing shows nothing, not even its sign: the empty stump says so.
  potionText->text = count > 0 ? fmt::format(fmt::runtime(OwnText("Potions: {}")), count) : "";
  potionText->object()->SetActive(count > 0);
  bottle->SetActive(count > 0);
}

}  // namespace vorby::phobia::potions
