/*
 * Fetches the menu's words by the number behind an enumerator, so the values of Word and Say have
 * to match the places of the texts.
 */
#include "editions/legacy/planets.h"

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby::legacy {

std::string WordOf(Word word) { return SceneText(kMenuWords, static_cast<int>(word)); }

std::string Said(Say what, int first, int second) {
  const std::string text = TableText("StoryMenu", 0, static_cast<int>(what));
  return ReplaceFirst(ReplaceFirst(text, "#", std::to_string(first)), "%", std::to_string(second));
}

}  // namespace vorby::legacy
