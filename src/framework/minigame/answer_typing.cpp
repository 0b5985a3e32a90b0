/*
 * Sends keypad keys to one chosen slot and keeps its mark in step. `SetTextmesh` has to choose a
 * slot before `AnswerAttempt` is called, whereas `InputKey` ignores keys until there is one.
 */
#include "framework/minigame/answer_typing.h"

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"

namespace vorby {

Ref<AnswerTyping> AnswerTyping::Current() {
  const Ref<Object> player = Find("Player");
  return player ? player->Get<AnswerTyping>() : Ref<AnswerTyping>();
}

void AnswerTyping::SetTextmesh(Ref<Label> text, Ref<GenericSelection> relatedSelection) {
  // The slot being left loses its Selected or Wrong mark, but a Right one stays for good.
  if (selection && selection->mark() != GenericSelection::Mark::Right) selection->SetMark(GenericSelection::Mark::None);
  currentText = text;
  selection = relatedSelection;
  if (selection->mark() != GenericSelection::Mark::Right) selection->SetMark(GenericSelection::Mark::Selected);
  selection->UpdateText(text);
}

void AnswerTyping::AnswerAttempt(bool success) {
  selection->SetMark(success ? GenericSelection::Mark::Right : GenericSelection::Mark::Wrong);
}

void AnswerTyping::InputKey(const std::string& key) {
  if (!currentText || !selection) return;
  std::string& text = currentText->text;
  if (key == "Clear") {
    text.clear();
  } else if (key == "Delete") {
    text = WithoutLastCharacter(text);
  } else if (CharacterCount(text) < selection->characterLimit) {
    text += key;
  }
  // Runs after every key, even one dropped at the limit, so overrides must bear unchanged text.
  selection->UpdateText(currentText);
}

}  // namespace vorby
