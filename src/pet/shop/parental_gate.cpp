/*
 * Builds the page for grown-ups and the question that covers it, both hidden at first.
 * `OpenParentHelp` shows the two together. A right answer hides only the question and so uncovers
 * the page, while a wrong answer or the close button hides both.
 */
#include "pet/shop/parental_gate.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"
#include "texts/sheet.h"

namespace vorby::pet {
namespace {

// Shared by both pages, so that the question covers the other fully.
constexpr Vec2 kPageSize{24, 13};
// One button is made for each place, and each takes one answer, so there may be no more places
// than `ReadQuestion` gives answers.
constexpr Vec2 kAnswerPlaces[] = {{-5, -1.2}, {5, -1.2}, {-5, -3.9}, {5, -3.9}};

struct GateQuestion {
  std::string text;
  std::vector<std::string> answers;  ///< the right one first
};

// Column 0 of the sheet holds the question, column 1 the right answer and columns 2 to 4 the wrong
// ones.
GateQuestion ReadQuestion(const SheetRow& row) {
  return {row.Text(0), {row.Text(1), row.Text(2), row.Text(3), row.Text(4)}};
}

Ref<GenericMenus> CloseButton(const kit::Dialog& page, std::string name) {
  const auto button = kit::IconButton(page.card, {10.5, 5}, std::move(name), "close", kit::kStop);
  button->hotkey = "escape";
  return button;
}

void GrownUpsPage(Ref<ParentalGate> gate) {
  const kit::Dialog page = kit::Popup(gate, "CashShop", AppText("For grown-ups"), kPageSize);
  // Kept on the gate because opening and closing the page go through this reference.
  gate->cashShop = page.root;
  AddSprite(page.card, "art/pet/chest", {-8.4, -0.8}, 4.6f);
  AddLabel(
      page.card,
      AppText(
          "<b>Nothing here costs real money.</b> Coins are earned by playing the maths and English games, and by "
          "signing in each day.\n\nThe pet grows a stage each day that your child visits. It gets hungry while they "
          "are away, but never comes to harm."),
      {2.8, -0.8}, {.size = 7.5f, .box = {16, 9}, .align = Align::Left, .bold = false});
  CloseButton(page, "CloseCashShop")->OnTap(gate, &ParentalGate::CloseCashShop);
}

}  // namespace

void ParentalGate::OpenParentHelp() {
  const GateQuestion chosen = Random().Pick(LoadSheet("catalogues/pet/gate_questions", ReadQuestion));
  question->text = AppText(chosen.text);
  // The buttons are shuffled, not the texts. The right answer goes to whichever button is now
  // first in the list, and that button may stand in any of the four places.
  Random().Shuffle(answers);
  for (size_t i = 0; i < answers.size(); ++i) {
    // Whether the button is right is fixed in its action here, so the answer is not compared as
    // text later.
    answers[i]->OnTap(this, &ParentalGate::CheckParentAnswer, i == 0)->SetText(AppText(chosen.answers[i]));
  }
  OpenCashShop();
  parentHelp->SetActive(true);
}

void ParentalGate::CheckParentAnswer(bool right) {
  parentHelp->SetActive(false);
  if (!right) CloseCashShop();
}

Ref<ParentalGate> AddParentalGate(Ref<Node> parent) {
  const auto gate = NewObject(parent, "ParentalGate")->Add<ParentalGate>();
  // Made before the question, which has to lie over it, and before `CloseCashShop` below, which
  // needs its root.
  GrownUpsPage(gate);
  const kit::Dialog lock = kit::Popup(gate, "ParentHelp", AppText("Ask a grown-up"), kPageSize);
  gate->parentHelp = lock.root;
  gate->question = AddLabel(lock.card, "", {0, 2.2}, {.size = 9, .box = {21, 3}, .bold = false, .name = "Question"});
  for (const Vec2 place : kAnswerPlaces) {
    gate->answers.push_back(
        kit::Button(lock.card, place, "", {.size = {9.4, 2.2}, .colour = kit::kCalm, .name = "Answer"}));
  }
  // Closing the question counts as a wrong answer, or the page beneath would be left open.
  CloseButton(lock, "CloseGate")->OnTap(gate, &ParentalGate::CheckParentAnswer, false);
  gate->CloseCashShop();
  lock.root->SetActive(false);
  return gate;
}

}  // namespace vorby::pet
