#include "framework/widgets/parental_gate.h"

#include <array>

#include "engine/core/random.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

/// The gate's words, which every edition shares, are kept with the home edition's: its heading and its questions.
constexpr char kWords[] = "Home";
constexpr int kHeadingFile = 3, kQuestionFile = 5;
constexpr int kQuestions = 5;
/// A question's paragraph in the table, and its answers after it.
constexpr int kParagraphsPerQuestion = 5;

/// The two-by-two grid of answers, on the gate's card.
constexpr std::array<Vec3, 4> kAnswerPlaces{Vec3{-4.2, -0.9}, Vec3{4.2, -0.9}, Vec3{-4.2, -3.2}, Vec3{4.2, -3.2}};

}  // namespace

void ParentalGate::Open(std::function<void()> passed, std::function<void()> failed) {
  passed_ = std::move(passed);
  failed_ = std::move(failed);
  const int asked = Random().Range(0, kQuestions) * kParagraphsPerQuestion;
  title->text = TableText(kWords, kHeadingFile, 0);
  question->text = TableText(kWords, kQuestionFile, asked);
  std::vector<Vec3> places(kAnswerPlaces.begin(), kAnswerPlaces.end());
  for (size_t i = 0; i < answers.size(); ++i) {
    answers[i]->SetLocalPosition(Random().Take(places));
    answers[i]->label->text = TableText(kWords, kQuestionFile, asked + 1 + static_cast<int>(i));
  }
  object()->SetActive(true);
}

void ParentalGate::Cancel() {
  object()->SetActive(false);
  passed_ = failed_ = nullptr;
}

void ParentalGate::Answer(bool right) {
  object()->SetActive(false);
  const std::function<void()> next = right ? std::move(passed_) : std::move(failed_);
  passed_ = failed_ = nullptr;
  if (next) next();
}

Ref<ParentalGate> AddParentalGate(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "ParentalGate", "For grown-ups", {19, 10.4}, Layer::Top);
  const auto gate = dialog.root->Add<ParentalGate>();
  gate->title = dialog.title;
  gate->question = AddLabel(dialog.card, "", {0, 1.6}, {.size = 8, .box = {17, 2.2}, .name = "GateQuestion"});
  for (size_t i = 0; i < kAnswerPlaces.size(); ++i) {
    const Ref<GenericMenus> button =
        kit::Button(dialog.card, kAnswerPlaces[i], "",
                    {.size = {8, 1.9}, .colour = kit::kCalm, .fontSize = 6.5f, .name = "Answer"});
    button->OnTap([gate = gate, right = i == 0] { gate->Answer(right); });
    gate->answers.push_back(button);
  }
  // A grown-up who did not mean to come here goes back to what stood behind the gate.
  const Ref<GenericMenus> close = kit::IconButton(dialog.card, {8.3, 4}, "Close", "close");
  close->hotkey = "escape";
  close->OnTap(gate, &ParentalGate::Cancel);
  dialog.root->SetActive(false);
  return gate;
}

}  // namespace vorby
