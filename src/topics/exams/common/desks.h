// The two layouts in which a test takes a typed answer.
#pragma once

#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "framework/kit/places.h"
#include "framework/widgets/keypad.h"

namespace vorby::exams {

/// A sum on a card, the box for its answer, and a keypad that types into the box.
struct SumDesk {
  Ref<Object> root;
  Ref<Panel> card;
  Ref<Label> question, answer;
  Ref<Keypad> keypad;
};
struct SumDeskOptions {
  bool submitKey = true;
  /// The keys lie on a dark tray, unless the test colours them itself on a plain page.
  bool tray = true;
};
SumDesk AddSumDesk(Ref<Node> parent, int longestAnswer, const SumDeskOptions& options = {});

/// Says a word, and again whenever its button is tapped.
class WordVoice : public Component {
 public:
  /// The word is a clip's name, as `words::WordClip` takes it.
  void Say(const std::string& word);
  void PlayAudio();

 private:
  Ref<AudioSource> source_;
};
Ref<WordVoice> AddWordVoice(Ref<Node> parent, Vec2 position);

/// A sentence on a card, the button that says its missing word, and the letter keyboard.
struct WordDesk {
  Ref<Object> root;
  Ref<Label> sentence;
  /// The box that the keyboard types into; empty when the word is spelt in the sentence's gap.
  Ref<Label> answer;
  Ref<WordVoice> voice;
  Ref<Keypad> keyboard;
};
struct WordDeskOptions {
  bool answerBox = true;
  bool submitKey = true;
};
WordDesk AddWordDesk(Ref<Node> parent, const WordDeskOptions& options = {});
/// What a spelling test's place shows around the word desk, whose keyboard fills the foot: fliers over Vorby, and
/// books and a pencil beyond the stage on a wide screen.
inline constexpr kit::SubjectProps kWordDeskProps{.aloft = {"stock/kite", "stock/butterfly"},
                                                  .aside = {"stock/books", "stock/pencil"}};

}  // namespace vorby::exams
