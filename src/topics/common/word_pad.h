// The letter keyboard, which spells into the gap of the question's sentence.
#pragma once

#include "engine/text/label.h"
#include "topics/common/answer_pad.h"
#include "topics/common/typed_word.h"

namespace vorby::topics {

class WordPad : public AnswerPad {
 public:
  WordPad(WordEntry entry, std::string sentence) : entry_(std::move(entry)), sentence_(std::move(sentence)) {}
  void Build();
  /// Hands it the label that shows the sentence.
  void WriteIn(Ref<Label> label);
  /// The sentence with what has been typed, and a "_" for each letter still to come.
  std::string ShownSentence() const;

  Rect cardArea() const override;
  void Reveal() override;

 private:
  void Type(const std::string& character);
  void Delete();
  void Submit();

  WordEntry entry_;
  std::string sentence_;
  TypedWord typed_{entry_.word};
  Ref<Label> label_;
};

}  // namespace vorby::topics
