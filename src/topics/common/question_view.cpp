/*
 * Puts one question at a time on the screen and passes its answer on. Show clears the last
 * question, builds the answer pad, then the card in the area that the pad gives it, and then the
 * buttons, whose places depend on the card. The question is kept as it was made, while the pad and
 * the card work from a copy in the pupil's marks, so a chosen option is turned back before
 * onAnswer receives it. Reveal closes the pad and writes any correction into the card's own label.
 */
#include "topics/common/question_view.h"

#include <algorithm>

#include "engine/audio/output.h"
#include "engine/audio/speech.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "texts/app_words.h"
#include "texts/language.h"
#include "topics/common/choice_pad.h"
#include "topics/common/number_pad.h"
#include "topics/common/question_card.h"
#include "topics/common/read_aloud.h"
#include "topics/common/word_pad.h"

namespace vorby::topics {
namespace {

template <class Pad, class... Args>
Ref<Pad> AddPad(Ref<Node> parent, Args... args) {
  const Ref<Pad> pad = NewObject(parent, "AnswerPad")->Add<Pad>(args...);
  pad->Build();
  return pad;
}

/// Whether the word to spell, or the sounds to choose between, can only be heard.
bool NeedsHearing(const Question& question) {
  if (question.sound) return true;
  const auto* choice = std::get_if<Choice>(&question.answer);
  return choice && std::any_of(choice->options.begin(), choice->options.end(),
                               [](const Option& option) { return option.hidden && option.sound; });
}

/// The size of the largest words on the question's card, its picture's included.
float LargestWords(Ref<Node> card) {
  float largest = 0;
  for (const Ref<Label>& label : card->GetAllInChildren<Label>()) {
    if (!label->text.empty()) largest = std::max(largest, label->shownFontSize());
  }
  // A card without words sets no limit, where 0 would leave the options no size at all.
  return largest > 0 ? largest : INFINITY;
}

}  // namespace

Ref<QuestionView> AddQuestionView(Ref<Node> parent) {
  const Ref<Object> view = NewObject(parent, "QuestionView");
  view->SetLayer(Layer::Hud);
  return view->Add<QuestionView>();
}

void QuestionView::Show(Question question, TextType speech) {
  Hide();
  // When nothing can be heard, the question is put in writing before it is stored, so that the
  // steps below work from that form. If it still needs hearing, the notice is added.
  question_ = NeedsHearing(question) && !audio::Audible() ? InWriting(std::move(question)) : std::move(question);
  speech_ = speech;
  shownAt_ = Now();
  AddPadAndCard();
  if (question_.hint) AddHintButton();
  AddListenButtons();
  if (NeedsHearing(question_) && !audio::Audible()) SayNothingCanBeHeard();
  // `onAnswer` is looked up when the answer comes, so it may be set after Show, but it must be set
  // by then: calling an empty std::function throws.
  pad_->onAnswer = [view = Ref(this)](const Answer& answer) { view->onAnswer(view->AsMade(answer)); };
  // Has to follow AddListenButtons, which makes the source that plays the sound.
  if (question_.sound) PlaySound(kSoundDelay);
}

void QuestionView::Hide() {
  speech::Stop();
  DestroyChildren();
  pad_ = {};
}

void QuestionView::AddPadAndCard() {
  // The pad offers and takes the answers as the child reads them; `AsMade` turns the answer back.
  Question shown = AsShown(question_);
  if (const auto* number = std::get_if<NumberEntry>(&shown.answer)) {
    pad_ = AddPad<NumberPad>(this, *number);
  } else if (const auto* choice = std::get_if<Choice>(&shown.answer)) {
    pad_ = AddPad<ChoicePad>(this, *choice, static_cast<bool>(question_.picture));
  } else {
    pad_ = AddPad<WordPad>(this, std::get<WordEntry>(shown.answer), shown.text);
  }
  const Ref<WordPad> wordPad = pad_.As<WordPad>();
  // The card shows the sentence as the word pad sets it out, and the pad then writes into the
  // card's label, so the pad is built first and the card drawn in between.
  if (wordPad) shown.text = wordPad->ShownSentence();
  card_ = NewObject(this, "Card");
  text_ = DrawQuestionCard(card_, shown, pad_->cardArea());
  if (wordPad) wordPad->WriteIn(text_);
  if (const Ref<ChoicePad> choices = pad_.As<ChoicePad>()) choices->NoLargerThan(LargestWords(card_));
}

Rect QuestionView::shownCard() const {
  const Ref<Panel> card = text_->GetInParents<Panel>();
  return Rect::Around(card->localPosition().xy(), card->size);
}

void QuestionView::AddHintButton() {
  hintShown_ = false;
  hint_ = kit::IconButton(this, {}, "Hint", "help", kit::kAttention);
  hint_->OnTap(this, &QuestionView::ToggleHint);
  PlaceHintButton();
}

void QuestionView::PlaceHintButton() {
  constexpr Vec2 kInset{1.2, 1.2};
  hint_->SetLocalPosition(shownCard().max - kInset);
}

void QuestionView::ToggleHint() {
  // Once the pad has closed, a redraw would replace the label and lose the correction that Reveal
  // wrote.
  if (!asking()) return;
  hintShown_ = !hintShown_;
  Question shown = AsShown(question_);
  // Only the copy takes the hint as its picture, so the next tap brings back the question's own. A
  // card with a picture fills its whole area and one without may be smaller, so the button is
  // placed again.
  if (hintShown_) shown.picture = question_.hint;
  card_->DestroyChildren();
  text_ = DrawQuestionCard(card_, shown, pad_->cardArea());
  PlaceHintButton();
}

void QuestionView::AddListenButtons() {
  Vec2 place = pad_->listenPlace();
  // Those in the column beside the card keep beside it, however narrow it is, and on a wider screen move out with the
  // exit key to the screen's right edge rather than float in its middle.
  const float beside = place.x - pad_->cardArea().max.x;
  // If the card area ends at 10 and the pad's place is at 12, `beside` is 2, and a card that ends
  // at 7 has its buttons at 9.
  if (beside > 0) place.x = shownCard().max.x + beside;
  const auto toTheEdge = [beside](Ref<GenericMenus> button) {
    if (beside > 0) KeepToEdges(button, {1, 0});
    return button;
  };
  if (question_.sound) {
    const auto button = toTheEdge(kit::IconButton(this, place, "Hear", "speaker", kit::kAttention));
    button->OnTap(this, &QuestionView::PlaySound, 0.f)->clicked.clear();
    voice_ = button->Add<AudioSource>();
    voice_->soundGroup = SoundGroup::Voice;
    place.y -= 2;
  }
  if (!question_.readAloud || !speech::Available(kLanguages[ReadingLanguage(question_)].voice)) return;
  const auto button =
      toTheEdge(kit::IconButton(this, place, "Listen", question_.sound ? "book" : "speaker", kit::kCalm));
  button->OnTap(this, &QuestionView::ReadAloud)->clicked.clear();
}

void QuestionView::SayNothingCanBeHeard() {
  // Small, on one line in the top bar between the clock and the way out: clear of the question, its answers and the
  // controls on every screen shape, and still in sight of a grown-up.
  constexpr float kRightEdge = 29.3f, kBarMiddle = 16.75f;
  constexpr Vec2 kMostWords{10.4, 1};
  // The qualifier is needed: within the class the bare name finds the member function, not the
  // free one.
  const Ref<Object> box =
      vorby::SayNothingCanBeHeard(this, {kRightEdge, kBarMiddle, 0}, kMostWords, AppText(kNothingHeard));
  if (!box) return;
  const float width = box->Get<Panel>()->size.x;
  // The width is known only once the box is built. The position is that of its middle, so a width
  // of 10 puts it at 24.3 and its right edge at 29.3.
  box->SetPosition({kRightEdge - width / 2, kBarMiddle, 0});
  KeepToEdges(box, {1, 1});
}

void QuestionView::PlaySound(float delay) {
  speech::Stop();
  voice_->Play(question_.sound, delay);
}

void QuestionView::ReadAloud() {
  speech::Say(ReadAloudText(question_, speech_), kLanguages[ReadingLanguage(question_)].voice);
}

void QuestionView::Reveal() {
  pad_->Close();
  pad_->Reveal();
  if (question_.correction.empty()) return;
  // Fixes the size before the text changes; read afterwards, it would be measured on the
  // correction.
  text_->fontSize = text_->shownFontSize();
  text_->text = AsShown(question_).correction;
  text_->colour = kit::kGoText;
}

Answer QuestionView::AsMade(Answer answer) const {
  const auto* made = std::get_if<Choice>(&question_.answer);
  if (!made || answer.recorded) return answer;
  const Question read = AsShown(question_);
  const std::vector<Option>& shown = std::get<Choice>(read.answer).options;
  // Pairs the options by index, so AsShown must keep their number and order. Of two that read the
  // same the first is taken, and a text that matches none stays as it is.
  const auto asMade = [&](const std::string& text) {
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].text == text) return made->options[i].text;
    }
    return text;
  };
  std::vector<std::string> recorded;
  for (const std::string& text : answer.selected.empty() ? std::vector{answer.given} : answer.selected)
    recorded.push_back(asMade(text));
  // Set only where the marks differ: "0,5" chosen for an option made as "0.5" records "0.5", while
  // "7" leaves `recorded` empty.
  if (const std::string text = Join(recorded, ", "); text != answer.given) answer.recorded = text;
  return answer;
}

}  // namespace vorby::topics
