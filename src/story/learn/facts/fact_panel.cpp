#include "story/learn/facts/fact_panel.h"

#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/panels.h"

namespace vorby::learn {
namespace {

/// The usual keypad, with a key that empties the answer in place of the one that deletes.
Ref<Keypad> AddKeypad(Ref<FactGame> game) {
  const Ref<Keypad> keypad = kit::NumberKeypad(game->questionPanel, {27.5, 8.2}, {.pitch = 2.75f});
  const Ref<GenericMenus> replaced = keypad->deleteKey;
  // The usual key's picture of rubbing out, which needs no word in any language.
  kit::IconButton(keypad, replaced->localPosition(), "Clear", "delete", kit::kStop, 2.5f)
      ->OnTap(game, &FactGame::Clear);
  DestroyNow(replaced);
  keypad->onKey = [game](const std::string& digit) { game->TypeDigit(digit); };
  keypad->onSubmit = Call(game, &FactGame::Submit);
  return keypad;
}

}  // namespace

void AddFactPanel(Ref<FactGame> game) {
  const Ref<Object> panel = game->questionPanel;
  game->factList = kit::Sign(panel, {4.9, 9.2}, {8.6, 12.2}, "", 11);
  game->factList->SetName("Facts");
  game->factList->bold = game->factList->wrap = false;
  // A long list of facts keeps clear of the card's top and bottom edges.
  game->factList->box.y -= 1.2f;
  game->countdown = kit::Counter(panel, {4.9, 13.2}, 3.6f, "stock/hourglass-not-done", "", "Countdown");
  game->countdown->parent()->SetLocalScale(1.6f);

  const Ref<Panel> card = kit::Card(panel, {16.2, 13.2}, {13, 4.2});
  game->questionbox = AddLabel(card, "", {0, 0.55}, {.size = 20, .box = {12, 2.8}, .name = "Question"});
  game->questionbox->wrap = false;
  game->answeredtext =
      AddLabel(card, "", {0, -1.4}, {.size = 6.5, .colour = kit::kSoftText, .box = {12.4, 1}, .name = "Progress"});
  game->answerbox = kit::AnswerBox(panel, {16.2, 9.4});
  kit::ListenButton(panel, {11.4, 9.4}, game->questionbox);
  game->feedbackPlace = {21.2, 9.4};
  game->keypad = AddKeypad(game);
}

std::vector<kit::HelpPage> FactHelp(const std::string& solved, const std::string& hidden, kit::HelpPage lastRound) {
  return {{"In rounds 1 and 2 you see all the facts. Then one answer hides: type it and tap the green tick.",
           kit::PictureRow({solved, "art/ui/next", hidden})},
          {"In round 3 there is no list. A fact that you get wrong comes back, so you can try it again.",
           kit::PictureRow({"stock/brain", hidden, "art/ui/right-mark"})},
          std::move(lastRound)};
}

}  // namespace vorby::learn
