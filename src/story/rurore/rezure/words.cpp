#include "story/rurore/rezure/words.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "story/common/help_pages.h"
#include "texts/text_reader.h"

namespace vorby::rurore::rezure {
namespace {

/// What follows a tilde is a second wording of the same text.
std::string FirstWording(std::string_view text) { return story::Unwrapped(text.substr(0, text.find('~'))); }

}  // namespace

std::string Text(Word word) { return FirstWording(TableText(kTextTable, 0, static_cast<int>(word))); }

std::string Text(Extra extra) {
  return FirstWording(TableText("Rurore/TempleOfMirrorsExtras", 0, static_cast<int>(extra)));
}

std::string ClueText(ClueKind kind, std::optional<Clue> clue) {
  if (!clue) return Text(kind == ClueKind::YLess ? Extra::Highest : Extra::Lowest);
  const bool comparesY = kind == ClueKind::YLess || kind == ClueKind::YGreater;
  // A height that is no more and no less than the other's is the same as it.
  std::string text = comparesY && clue->number == 0
                         ? Text(Extra::SameY)
                         : Text(static_cast<Word>(static_cast<int>(Word::FirstClue) + static_cast<int>(kind)));
  // Some languages' rows keep an "s" after the mark that is no part of their sentence.
  if (TextReader::getLang() != kEnglish) text = Replace(text, "&s", "&");
  return Replace(Replace(text, "&", std::to_string(clue->otherX)), "%", std::to_string(clue->number));
}

std::string Instruction(const Room& room) {
  return fmt::format("{} {} {} {} {}", Text(Extra::MoveMirror), room.wrongBox + 1, Text(Extra::To), Text(Extra::YValue),
                     room.answers[room.wrongBox]);
}

}  // namespace vorby::rurore::rezure
