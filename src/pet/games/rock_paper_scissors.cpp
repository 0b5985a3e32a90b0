/*
 * Plays rock, paper, scissors against a pet that learns from earlier throws. A tap on a throw
 * makes Opponent choose, and one routine then shakes the fists, shows both hands, scores the turn
 * and holds the result. Only after that choice is the pupil's throw passed to Remember, so the pet
 * never plays on the throw it is facing. There is no start row: a turn can begin whenever the last
 * routine is done.
 */
#include "pet/games/rock_paper_scissors.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "framework/kit/buttons.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

struct ThrowLooks {
  const char* name;
  const char* picture;
};
/// In the order of `Throw`.
constexpr ThrowLooks kThrows[] = {{"Rock", "stock/rock"}, {"Paper", "stock/scroll"}, {"Scissors", "stock/scissors"}};

/// After this many wins in a row the pet is rattled, and throws at random.
constexpr int kRattlingStreak = 3;
constexpr int kShakes = 3;
constexpr float kShakeSeconds = 0.3f, kResultSeconds = 1;
constexpr float kBeatenScale = 0.6f;

Throw RandomiseVorby() { return static_cast<Throw>(Random().Index(kThrows)); }

/// A player's side of the card. Returns the hand; the score is the label beside it.
Ref<Sprite> Side(Ref<Node> card, float x, const char* player, Colour colour, Ref<Label>& score) {
  AddLabel(card, AppText(player), {x, 2.8}, {.size = 7});
  score = AddLabel(card, "0", {x, 1.7}, {.size = 11, .name = player});
  return AddSprite(AddOval(card, {x, -1.4}, {4.6, 4.6}, colour), {}, {}, 3);
}

}  // namespace

// Relies on each throw being beaten by the next, with a wrap at the end: for Scissors, (2 + 1) % 3
// gives 0, Rock.
Throw WhatBeats(Throw other) { return static_cast<Throw>((static_cast<int>(other) + 1) % std::size(kThrows)); }

Outcome CheckWhoWon(Throw yours, Throw vorbys) {
  if (yours == vorbys) return Outcome::Draw;
  return yours == WhatBeats(vorbys) ? Outcome::Win : Outcome::Loss;
}

Throw Opponent::Choose(int pupilsWinsInARow) {
  // Random only at a streak of exactly 3; at 2 or 4 the pet reads habits. `ownLast_` is assigned
  // after the choice is made, so DumbVorby still finds the previous throw in it.
  return ownLast_ = pupilsWinsInARow == kRattlingStreak ? RandomiseVorby() : SmartVorby();
}

Throw Opponent::SmartVorby() const {
  // Also the way for the very first turn, since `latestOutcome_` starts as a draw.
  if (latestOutcome_ == Outcome::Draw) return DumbVorby();
  // Copying is aimed at a pupil who switches to what would have won. If Rock lost to Paper, the
  // pupil may try Scissors next, and Rock beats that.
  const bool copies = latestOutcome_ == Outcome::Loss && Random().Chance();
  return copies ? yourLast_ : WhatBeats(yourLast_);
}

Throw Opponent::DumbVorby() const {
  const auto most = std::max_element(timesThrown_.begin(), timesThrown_.end());
  // Counts how many throws share the top score. With {5, 2, 1} Rock is the one favourite and Paper
  // answers it; with {4, 4, 1} the pet repeats its own last throw; with three equal, as at the
  // start, it throws at random.
  const auto favourites = std::count(timesThrown_.begin(), timesThrown_.end(), *most);
  if (favourites == 1) return WhatBeats(static_cast<Throw>(most - timesThrown_.begin()));
  return favourites == 2 ? ownLast_ : RandomiseVorby();
}

void Opponent::Remember(Throw yours, Outcome outcome) {
  ++timesThrown_[static_cast<int>(yours)];
  yourLast_ = yours;
  latestOutcome_ = outcome;
}

void RockPaperScissors::OnEnable() {
  ZuraGenericMinigame::OnEnable();
  yourHand->picture = "stock/right-facing-fist";
  vorbysHand->picture = "stock/left-facing-fist";
  for (const Ref<Sprite>& hand : {yourHand, vorbysHand}) {
    hand->SetLocalPosition({});
    hand->SetLocalScale(1);
  }
}

void RockPaperScissors::Answer(Throw yours) {
  if (!busy()) turn_ = StartRoutine(AnimationToPlay(yours, opponent_.Choose(winsInARow())));
}

Routine RockPaperScissors::AnimationToPlay(Throw yours, Throw vorbys) {
  // Called at each turn, not just when the card appears, to bring back the fists, the rules and
  // the full size of a hand that was beaten last time.
  OnEnable();
  for (int shake = 0; shake < kShakes; ++shake) {
    // Not awaited, so both fists hop together; the wait for the pet's equally long hop covers the
    // two.
    StartRoutine(HopTo(yourHand, {}, 0.8f, kShakeSeconds));
    co_await HopTo(vorbysHand, {}, 0.8f, kShakeSeconds);
    PlayOneShot("audio/effects/tick");
  }
  ShowHands(yours, vorbys);
  co_await Seconds(2 * kShakeSeconds);

  const Outcome outcome = CheckWhoWon(yours, vorbys);
  opponent_.Remember(yours, outcome);
  Finish(outcome);
  if (outcome == Outcome::Win) wins->text = std::to_string(++wins_);
  // The pet cheers for its own win here, so on the pupil's loss.
  if (outcome == Outcome::Loss) {
    losses->text = std::to_string(++losses_);
    CheerVorby();
  }
  const Ref<Sprite> beaten = outcome == Outcome::Win ? vorbysHand : yourHand;
  if (outcome != Outcome::Draw) StartRoutine(ScaleTo(beaten, kBeatenScale, kShakeSeconds));
  // Keeps the turn busy for another second, so that a quick tap cannot wipe the result at once.
  co_await Seconds(kResultSeconds);
}

void RockPaperScissors::ShowHands(Throw yours, Throw vorbys) {
  yourHand->picture = kThrows[static_cast<int>(yours)].picture;
  vorbysHand->picture = kThrows[static_cast<int>(vorbys)].picture;
  for (const Ref<Sprite>& hand : {yourHand, vorbysHand}) StartRoutine(PopIn(hand));
}

Ref<Object> RockPaperScissorsMenu(Ref<Node> parent, Ref<ZuraAI> ai) {
  const auto game = NewObject(parent, "RockPaperScissors")->Add<RockPaperScissors>();
  const Ref<Object> card = game->Assemble(ai, "Rock, paper, scissors",
                                          "Rock beats scissors. Scissors beat\npaper. Paper beats rock. Pick one!");
  game->yourHand = Side(card, -2.6f, "You", kit::kCalm, game->wins);
  game->vorbysHand = Side(card, 2.6f, "Your pet", kit::kLilac, game->losses);
  // The index serves as the Throw as well, so kThrows must keep the order of the enum.
  for (int i = 0; i < std::ssize(kThrows); ++i) {
    const auto button = kit::Button(card, {3.4f * (i - 1), -5.6}, "",
                                    {.size = {3.1, 2.9}, .colour = kit::kGo, .name = kThrows[i].name});
    AddSprite(button->face, kThrows[i].picture, {0, 0.35}, 1.6f);
    AddLabel(button->face, AppText(kThrows[i].name), {0, -0.85}, {.size = 5.5f});
    button->OnTap(game, &RockPaperScissors::Answer, static_cast<Throw>(i));
  }
  return game->object();
}

}  // namespace vorby::pet
