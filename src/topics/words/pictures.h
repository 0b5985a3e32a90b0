// Pictures that a five-year-old names at once, from content/sheets/Words/Pictures.tsv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace vorby::words {

struct PictureWord {
  std::string word;
  /// Another picture word, to offer beside it: it sounds alike and looks different.
  std::string wrongTwin;
  std::string resource;
};

const std::vector<PictureWord>& PictureWords();

bool HasPicture(std::string_view word);
/// No picture for a word that has none.
Picture WordPicture(std::string_view word);

}  // namespace vorby::words
