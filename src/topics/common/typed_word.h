#pragma once

#include <string>

#include "engine/core/strings.h"

namespace vorby::topics {

/// What has been typed of a word that is being spelt. It takes no more characters than the word has.
class TypedWord {
 public:
  explicit TypedWord(std::string word = "") : word_(std::move(word)) {}

  void Type(const std::string& character) {
    if (missing() > 0) text_ += character;
  }
  void Delete() { text_ = WithoutLastCharacter(text_); }

  const std::string& text() const { return text_; }
  /// How many characters are still to come.
  int missing() const { return CharacterCount(word_) - CharacterCount(text_); }
  /// With a "_" for each of those.
  std::string Padded() const { return text_ + std::string(missing(), '_'); }
  /// Capitals do not count.
  bool IsRight() const { return EqualIgnoringCase(text_, word_); }

 private:
  std::string word_, text_;
};

}  // namespace vorby::topics
