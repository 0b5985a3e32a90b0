/*
 * Turns a right or wrong answer into taps on the pad that the question shows. The public functions
 * wait for a question, and GiveAnswer then chooses between number boxes, options and a typed word
 * by the type of the answer. Right answers come from the question itself, and the solver only
 * checks them.
 */
#include "topics/common/player.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "topics/common/choice_pad.h"
#include "topics/common/number_pad.h"

namespace vorby::topics {
namespace {

void TapKeys(Pilot& pilot, Ref<AnswerPad> pad, const std::string& keys, const std::string& text) {
  // Each key is a child named after its character in lower case, so a capital in the text finds
  // the same key.
  for (const std::string& character : Characters(text)) pilot.Tap(pad->Child(keys)->Child(Lower(character)));
}

void TypeNumbers(Pilot& pilot, Ref<NumberPad> pad, const NumberEntry::Boxes& boxes) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The first box gets its digits without a tap, and each later box is tapped before it is
    // filled.
    if (i > 0) pilot.Tap(pad->boxes().at(i));
    TapKeys(pilot, pad, "Keypad", boxes[i]);
  }
  pilot.Tap(pad->Child("Keypad/Submit"));
}

void TypeWord(Pilot& pilot, Ref<AnswerPad> pad, const std::string& word) {
  TapKeys(pilot, pad, "Keyboard", word);
  pilot.Tap(pad->Child("Keyboard/Submit"));
}

void Choose(Pilot& pilot, Ref<ChoicePad> pad, Choice::Picking picking, bool rightly) {
  // Walks a copy of the list, so a tap that changes the pad's buttons cannot disturb the loop.
  for (const Ref<GeometrySelect>& button : std::vector(pad->buttons())) {
    if (button->option.right != rightly) continue;
    pilot.Tap(button);
    // PickAll needs every button of the wanted kind, and the other ways of picking take the first
    // one.
    if (picking != Choice::Picking::PickAll) break;
  }
  if (picking != Choice::Picking::Tap) pilot.Tap(pad->Child("Submit"));
}

// Fills all the boxes with the same number and counts up until the result is not accepted. If "1"
// is right, it gives "2". The accepted list is finite, so the loop ends.
NumberEntry::Boxes WrongBoxes(const NumberEntry& entry) {
  for (int digit = 1;; ++digit) {
    const NumberEntry::Boxes boxes(entry.accepted.front().size(), std::to_string(digit));
    if (std::find(entry.accepted.begin(), entry.accepted.end(), boxes) == entry.accepted.end()) return boxes;
  }
}

// "cat" becomes "ca". A single letter cannot be shortened without leaving nothing to type, so it
// becomes "a", or "e" when "a" is the answer.
std::string WrongWord(const std::string& word) {
  return CharacterCount(word) > 1 ? WithoutLastCharacter(word) : EqualIgnoringCase(word, "a") ? "e" : "a";
}

void GiveAnswer(Pilot& pilot, Ref<QuestionView> view, bool rightly) {
  // A copy, because the view may have moved on by the time the error below names the question.
  const Question question = view->question();
  const Ref<AnswerPad> pad = view->pad();
  if (const auto* entry = std::get_if<NumberEntry>(&question.answer)) {
    TypeNumbers(pilot, pad.As<NumberPad>(), rightly ? entry->accepted.front() : WrongBoxes(*entry));
  } else if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    Choose(pilot, pad.As<ChoicePad>(), choice->picking, rightly);
  } else {
    const std::string& word = std::get<WordEntry>(question.answer).word;
    TypeWord(pilot, pad, rightly ? word : WrongWord(word));
  }
  // A pad that is still open has not taken the answer. Stopping here names the question, where a
  // later wait would only run out.
  if (pad && pad->open()) throw std::runtime_error("no answer was taken for " + RecordedText(question));
}

}  // namespace

Ref<QuestionView> WaitForQuestion(Pilot& pilot) {
  pilot.WaitUntil([] {
    const Ref<QuestionView> view = FindFirst<QuestionView>();
    return view && view->asking();
  });
  return FindFirst<QuestionView>();
}

void AnswerRightly(Pilot& pilot, const Solver& solver, Mode mode) {
  const Ref<QuestionView> view = WaitForQuestion(pilot);
  // Checked before the taps, while the view still holds this question. A disagreement is recorded,
  // and play goes on with the game's own answer.
  EXPECT_EQ(Disagreement(view->question(), mode, solver), "") << RecordedText(view->question());
  GiveAnswer(pilot, view, true);
}

void AnswerWrongly(Pilot& pilot) { GiveAnswer(pilot, WaitForQuestion(pilot), false); }

int AnswersAtSchool(Pilot& pilot) {
  const Ref<ZavadSave> save = ZavadSave::save;
  // Uploads must end before the figures are fetched, or the latest answers would be missing from
  // the total.
  WaitForService(pilot, [&] { return !save->isSaving; });
  const RoutineHandle request = save->GetTopicStats();
  WaitForService(pilot, [&] { return request.done(); });
  int asked = 0;
  for (const TopicStat& topic : save->topicStats) asked += topic.num_asked;
  return asked;
}

}  // namespace vorby::topics
