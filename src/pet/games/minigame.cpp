/*
 * Builds the card that the pet's games share and carries each round from start to reward. A game
 * calls Assemble first, since the start row and its own pieces hang on the card made there.
 * BeginRound then clears the last result, Finish pays and shows the new one, and OfferNewGame
 * brings the start button back. The rules and the result occupy the same place, so showing one
 * means hiding the other.
 */
#include "pet/games/minigame.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "pet/account.h"
#include "pet/room/zura_ai.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

constexpr Vec2 kCardCentre{26.1, 8.1}, kCardSize{11, 14.8};
constexpr Vec2 kRulesPlace{0, 4.6};
constexpr float kStartRow = -6.1f;

struct Reward {
  int happiness;
  const char* words;
  Colour colour;
  const char* sound;
};

/// In the order of `Outcome`. The pet likes to win, so a loss is worth more than a draw.
constexpr Reward kRewards[] = {{20, "You win!", kit::kGo, "audio/effects/right"},
                               {15, "Your pet wins!", kit::kAttention, "audio/effects/drop"},
                               {10, "It's a draw!", kit::kCalm, "audio/effects/chime"}};

}  // namespace

Ref<Object> ZuraGenericMinigame::Assemble(Ref<ZuraAI> ai, std::string title, std::string howToPlay) {
  ai_ = ai;
  // Inactive while it is being built, because OnEnable uses the labels, and the pieces that each
  // game adds later, without testing for null.
  SetActive(false);
  card_ = kit::Card(this, kCardCentre, kCardSize)->object();
  AddBox(card_, kCardSize);
  AddLabel(card_, AppText(title), {-0.8, 6.4}, {.size = 8, .box = {8.4, 1.4}})->wrap = false;
  kit::IconButton(card_, {4.4, 6.4}, "CloseGame", "close", kit::kStop, kit::kLeastTarget)
      ->OnTap(this, &ZuraGenericMinigame::CloseMiniGameMenu);
  rules_ = AddLabel(card_, AppText(howToPlay), kRulesPlace, {.size = 6, .box = {10.2, 2}, .bold = false});
  vstext_ = kit::Sign(card_, kRulesPlace, {9.6, 1.6}, "", 9, kit::kGo);
  vstext_->SetName("Result");
  vstext_->Add<kit::PopsUp>();
  return card_;
}

// Optional: a game that skips it leaves `winstreak_` and `startGameButton_` null, which is why the
// methods below test them.
Ref<GenericMenus> ZuraGenericMinigame::AddStartRow() {
  AddLabel(card_, AppText("Wins in\na row"), {-3.8, kStartRow}, {.size = 5.8f, .bold = false});
  winstreak_ = AddLabel(card_, "0", {-1.6, kStartRow}, {.size = 12, .name = "WinStreak"});
  return startGameButton_ = kit::Button(card_, {2.5, kStartRow}, AppText("Start"),
                                        {.size = {4.8, 1.8}, .colour = kit::kGo, .name = "Start"});
}

void ZuraGenericMinigame::OnEnable() {
  // Must come before OfferNewGame, as it hides the button that OfferNewGame shows.
  BeginRound();
  OfferNewGame();
}

void ZuraGenericMinigame::CloseMiniGameMenu() {
  if (!busy()) ai_->CloseMiniGameMenu();
}

void ZuraGenericMinigame::BeginRound() {
  vstext_->SetActive(false);
  rules_->SetActive(true);
  if (startGameButton_) startGameButton_->SetActive(false);
}

void ZuraGenericMinigame::OfferNewGame() {
  if (startGameButton_) startGameButton_->SetActive(true);
}

void ZuraGenericMinigame::Finish(Outcome outcome) {
  const Reward& reward = kRewards[static_cast<int>(outcome)];
  PetStats().happiness = std::min(kFull, PetStats().happiness + reward.happiness);
  // A draw leaves the streak as it was: two wins, a draw and a win make 3. Showing the card again
  // does not reset it either.
  if (outcome != Outcome::Draw) winsInARow_ = outcome == Outcome::Win ? winsInARow_ + 1 : 0;
  if (winstreak_) winstreak_->text = std::to_string(winsInARow_);

  rules_->SetActive(false);
  vstext_->SetActive(true);
  vstext_->text = AppText(reward.words);
  vstext_->Get<Panel>()->colour = reward.colour;
  vstext_->Get<Panel>()->lipColour = kit::LipOf(reward.colour);
  PlayOneShot(reward.sound);
  if (outcome == Outcome::Win) kit::Confetti(vstext_->position(), {.layer = Layer::Menu});
  UnlockTrophy(trophy::kPlayed);
  // Comes last, so that the new happiness and the trophy are already in place when the save is
  // made.
  DoSave();
}

void ZuraGenericMinigame::CheerVorby() { ai_->vorby->Play(Act::Happy); }

}  // namespace vorby::pet
