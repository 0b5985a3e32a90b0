/*
 * Finds the picture of a word in a list loaded from a sheet. HasPicture and WordPicture both go
 * through Find, so they agree on which words have one.
 */
#include "topics/words/pictures.h"

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "texts/sheet.h"

namespace vorby::words {
namespace {

enum Column { kWord, kWrongTwin, kResource };

struct Loaded {
  std::vector<PictureWord> words = LoadSheet("Words/Pictures", [](const SheetRow& row) {
    row.Require(resources::Exists(row.Text(kResource)), "there is no such picture");
    return PictureWord{row.Text(kWord), row.Text(kWrongTwin), row.Text(kResource)};
  });
};

const PictureWord* Find(std::string_view word) {
  // Only the word asked for is lowered, so a listed word must be in small letters to be found. If
  // a word is listed twice, the first wins.
  const std::string wanted = Lower(word);
  for (const PictureWord& entry : PictureWords()) {
    if (entry.word == wanted) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::vector<PictureWord>& PictureWords() { return RunWide<Loaded>().words; }

bool HasPicture(std::string_view word) { return Find(word) != nullptr; }

Picture WordPicture(std::string_view word) {
  const PictureWord* entry = Find(word);
  return entry ? Picture(entry->resource) : Picture();
}

}  // namespace vorby::words
