#include "topics/exams/papers/inputs.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "texts/units.h"
#include "topics/common/question_card.h"
#include "topics/exams/common/desks.h"

namespace vorby::exams {
namespace {

constexpr Rect kCardAboveBoxes{{0.8, 6.3}, {21.6, 15.3}}, kCardBesideOptions{{0.8, 1}, {20.2, 15.3}};
/// The card of the boxes for a typed number, beside Vorby, who stands below the question as on a page of options.
constexpr Rect kForm{{5.9, 0.6}, {21.5, 5.8}};
constexpr Vec2 kVorbyFeet{3.2, 0.8};
constexpr float kVorbyHeight = 4.8f;

/// The boxes of a typed answer, of which the keypad types into the one last tapped. Tab moves to the next.
class NumberBoxes : public Component {
 public:
  NumberBoxes(InputType input, StoreAnswer store) : input_(input), store_(std::move(store)) {}

  void AddBox(Vec2 place, Vec2 size, const std::string& text) {
    const Ref<Label> box = kit::AnswerBox(this, place, size);
    box->SetName(fmt::format("Box{}", boxes_.size() + 1));
    typed_.push_back(text);
    box->text = InMarks(text);
    kit::MakeTappable(box, size)->OnTap(this, &NumberBoxes::SelectBox, boxes_.size());
    boxes_.push_back(box);
  }

  void SelectBox(size_t chosen) {
    chosen_ = chosen;
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const Ref<Panel> frame = boxes_[i]->GetInChildren<Panel>();
      frame->borderColour = i == chosen ? kit::kOrange : kit::kLilac;
      frame->borderWidth = i == chosen ? 0.28f : 0.08f;
    }
  }

  /// The point key types the pupil's decimal mark, which counts as the point.
  void Type(const std::string& key) { Show(AfterKey(typed_[chosen_], TypedNumber(key))); }
  void Delete() { Show(AfterDelete(typed_[chosen_])); }

  void Update() override {
    if (input::KeyPressed("tab")) SelectBox((chosen_ + 1) % boxes_.size());
  }

 private:
  /// A box shows its number in the pupil's marks, a point just typed included: "1 234," in French.
  static std::string InMarks(const std::string& typed) {
    const std::string shown = NumberMarks(typed);
    return shown.ends_with(".") ? shown.substr(0, shown.size() - 1) + DecimalMark() : shown;
  }

  void Show(std::string text) {
    boxes_[chosen_]->text = InMarks(text);
    typed_[chosen_] = std::move(text);
    store_(StoredAnswer(input_, typed_));
  }

  InputType input_;
  StoreAnswer store_;
  std::vector<Ref<Label>> boxes_;
  /// What each box holds, with English marks, as the answer is stored.
  std::vector<std::string> typed_;
  size_t chosen_ = 0;
};

void AddFraction(Ref<NumberBoxes> form, float x, const std::string& numerator, const std::string& denominator) {
  constexpr Vec2 kBox{4.2, 2};
  form->AddBox({x, 1.25}, kBox, numerator);
  AddPanel(form, {x, 0}, {kBox.x + 0.4f, 0.16f}, kit::kInk, 0.08f);
  form->AddBox({x, -1.25}, kBox, denominator);
}

/// A pound sign, or the start of an equation, stands before the boxes; any other unit after them.
void AddUnit(Ref<Node> form, const std::string& unit) {
  constexpr float kBesideBoxes = 5.4f;
  const bool before = unit == "£" || Contains(unit, "=");
  AddLabel(form, unit, {before ? -kBesideBoxes : kBesideBoxes, 0},
           {.size = 14, .align = before ? Align::Right : Align::Left, .name = "Unit"});
}

void LayOutBoxes(Ref<NumberBoxes> form, InputType input, const std::vector<std::string>& texts) {
  if (input == InputType::Number) {
    form->AddBox({}, {10, 2.8}, texts[0]);
  } else if (input == InputType::Fraction) {
    AddFraction(form, 0, texts[0], texts[1]);
  } else if (input == InputType::MixedNumber) {
    form->AddBox({-2.6, 0}, {4.2, 3}, texts[0]);
    AddFraction(form, 2.4f, texts[1], texts[2]);
  } else {
    form->AddBox({-2.5, 0}, {5, 2.8}, texts[0]);
    AddLabel(form, "r", {0.85, 0}, {.size = 14});
    form->AddBox({3.35, 0}, {3.3, 2.8}, texts[1]);
  }
  // A mixed number starts at its numerator, as a fraction does.
  form->SelectBox(input == InputType::MixedNumber ? 1 : 0);
}

void AddNumberInput(Ref<Node> page, const PaperQuestion& question, const std::string& stored, StoreAnswer store) {
  const auto form = kit::Card(page, kForm.centre(), kForm.size())->Add<NumberBoxes>(question.input, std::move(store));
  LayOutBoxes(form, question.input, BoxesOf(question.input, stored));
  AddUnit(form, question.unit);

  kit::KeypadOptions options{.pitch = 3, .submit = false, .tray = true};
  if (question.input == InputType::Number) options.extraKeys = {"."};
  const Ref<Keypad> keypad = kit::NumberKeypad(page, {26.8, 8}, options);
  keypad->onKey = [form](const std::string& key) { form->Type(key); };
  keypad->onDelete = Call(form, &NumberBoxes::Delete);
}

void MarkChosen(Ref<Node> options, Ref<GenericMenus> chosen) {
  for (const Ref<GenericMenus>& button : options->GetAllInChildren<GenericMenus>()) {
    button->SetToggled(button == chosen);
    button->SetColour(button == chosen ? kit::kAttention : kit::kPaper);
  }
}

/// A column, in a new order each time. The digit keys choose by place.
void AddOptions(Ref<Node> page, std::vector<std::string> options, const std::string& stored, StoreAnswer store) {
  constexpr float kPitch = 3.6f;
  Random().Shuffle(options);
  constexpr Vec2 kOption{10.4, 3.1};
  constexpr float kTrayMargin = 0.8f;
  constexpr Vec2 kColumn{26, kCardBesideOptions.centre().y};
  // On a tray, as the keys are, so that no peak or tree of the place behind shows in scraps between them.
  const float rows = static_cast<float>(options.size());
  kit::Pill(page, kColumn, {kOption.x + kTrayMargin, (rows - 1) * kPitch + kOption.y + kTrayMargin})->radius = 0.6f;
  const Ref<Object> column = NewObject(page, "Options", kColumn);
  for (size_t i = 0; i < options.size(); ++i) {
    const Ref<GenericMenus> button =
        kit::Button(column, {0, -kit::FromMiddle(i, options.size()) * kPitch}, NumberMarks(ShownOption(options[i])),
                    {.size = kOption, .fontSize = 11, .name = fmt::format("Option{}", i + 1)});
    button->hotkey = std::to_string(i + 1);
    button->OnTap([column, button, store, option = options[i]] {
      MarkChosen(column, button);
      store(option);
    });
    if (options[i] == stored) MarkChosen(column, button);
  }
}

void AddWordInput(Ref<Node> page, const PaperQuestion& question, const std::string& stored, StoreAnswer store) {
  const WordDesk desk = AddWordDesk(page, {.submitKey = false});
  desk.sentence->text = question.text;
  desk.answer->text = stored;
  desk.voice->SetActive(!question.audio.empty());
  if (!question.audio.empty()) desk.voice->Say(question.audio);
  const auto keep = [store, box = desk.answer] { store(box->text); };
  desk.keyboard->onKey = [type = desk.keyboard->onKey, keep](const std::string& key) {
    type(key);
    keep();
  };
  desk.keyboard->onDelete = [erase = desk.keyboard->onDelete, keep] {
    erase();
    keep();
  };
}

/// What follows the first line is the sum or the sentence to work on, and is shown large.
void AddCard(Ref<Node> page, const PaperQuestion& question, Rect area) {
  topics::Question shown{.text = Replace(ShownQuestion(question.text), "<br>", "\n"), .picture = question.picture};
  if (const size_t lineEnd = shown.text.find('\n'); lineEnd != std::string::npos) {
    shown.secondLine = Trim(shown.text.substr(lineEnd));
    shown.text.erase(lineEnd);
  }
  topics::DrawQuestionCard(page, topics::AsShown(shown), area);
  if (!question.audio.empty()) AddWordVoice(page, {area.centre().x, area.min.y + 2.2f})->Say(question.audio);
}

}  // namespace

void FillPage(Ref<Node> page, const PaperQuestion& question, const std::string& stored, const StoreAnswer& store) {
  if (question.input == InputType::Word) return AddWordInput(page, question, stored, store);
  kit::StandInFrontOfScenery(kit::Vorby(page, kVorbyFeet, kVorbyHeight));
  if (question.input == InputType::Choice) {
    // Below a card of words alone; a card with a picture fills the area and is drawn over him.
    AddCard(page, question, kCardBesideOptions);
    return AddOptions(page, question.answers, stored, store);
  }
  AddCard(page, question, kCardAboveBoxes);
  AddNumberInput(page, question, stored, store);
}

}  // namespace vorby::exams
