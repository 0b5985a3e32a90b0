#pragma once

#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "story/heim/common/word_picker.h"

namespace vorby {
class GenericSpeechHandler;
}

namespace vorby::heim {

/// The card that asks a spelling word: its sentence with a gap, a button that says the word and one that reads the
/// whole sentence.
class WordCard : public Component {
 public:
  Ref<Label> questionText;
  Ref<GenericSpeechHandler> ttsAudioButton;
  Ref<AudioSource> voice;
  /// Called whenever the word is said.
  std::function<void()> onSaid;

  /// Shows the sentence with the word blanked out, in silence.
  void Ask(const SpellingWord& word);
  void ShowLetters(int known) { questionText->text = SentenceSoFar(word_, known); }
  void ShowWord() { questionText->text = SentenceSolved(word_); }
  /// Heard only while the card is shown.
  void SayWord(float delay = 0);

 private:
  SpellingWord word_;
};

/// Shows a word for a moment, for a game whose card has already moved on to the next.
void ShowSpeltWord(Vec3 place, const std::string& word);

/// An object named "WordCard" in `Layer::Hud`, 2.2 units high. Its label is named "Sentence".
Ref<WordCard> AddWordCard(Ref<Node> parent, Vec2 centre = {16, 14.5}, float width = 28);

}  // namespace vorby::heim
