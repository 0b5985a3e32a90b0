/*
 * Lays out two ready-made desks, one for sums and one for words, and returns their parts for the
 * caller to fill and listen to. Question texts start empty. The word desk also carries a button
 * that repeats the word given last to its voice, so a word has to be said once before the button
 * has anything to play.
 */
#include "topics/exams/common/desks.h"
#include "framework/kit/whole_scenery.h"

#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/panels.h"
#include "topics/common/answer_pad.h"
#include "topics/words/voice.h"

namespace vorby::exams {
namespace {

constexpr int kLongestTypedWord = 30;

}  // namespace

SumDesk AddSumDesk(Ref<Node> parent, int longestAnswer, const SumDeskOptions& options) {
  SumDesk desk{.root = NewObject(parent, "SumDesk")};
  // A sum is one line: the card is no taller than it needs, so the place shows round it.
  desk.card = kit::Card(desk.root, {11, 10.6}, {19, 6.4});
  desk.question = AddLabel(desk.card, "", {}, {.size = 28, .box = {18, 5.4}, .name = "QuestionText"});
  // Keeps the sum on its one line, where wrapping could break it in two.
  desk.question->wrap = false;
  desk.answer = kit::AnswerBox(desk.root, {11, 3.6}, {9, 3}, 18);
  desk.keypad = kit::NumberKeypad(desk.root, {26.4, 7.9}, {.submit = options.submitKey, .tray = options.tray});
  desk.keypad->TypeInto(desk.answer, longestAnswer);
  return desk;
}

void WordVoice::Say(const std::string& word) {
  // The source is made with the first word and used again for later ones.
  if (!source_) source_ = Add<AudioSource>();
  source_->soundGroup = SoundGroup::Voice;
  source_->Play(words::WordClip(word), topics::kSoundDelay);
}

void WordVoice::PlayAudio() {
  // Plays the source again as `Say` left it, this time without passing a delay. Before the first
  // word there is no source, and a tap does nothing.
  if (source_) source_->Play();
}

Ref<WordVoice> AddWordVoice(Ref<Node> parent, Vec2 position) {
  const Ref<GenericMenus> button = kit::IconButton(parent, position, "HearWord", "speaker", kit::kAttention, 2.6f);
  const Ref<WordVoice> voice = button->Add<WordVoice>();
  // Drops the handlers that the button came with, before the tap is bound to the voice.
  button->clicked.clear();
  button->OnTap(voice, &WordVoice::PlayAudio);
  return voice;
}

WordDesk AddWordDesk(Ref<Node> parent, const WordDeskOptions& options) {
  WordDesk desk{.root = NewObject(parent, "WordDesk")};
  // The keyboard lies under the card and as wide as it, so that Vorby stands on the ground in the column beside them.
  constexpr Vec2 kCardPlace{17.9, 11.4}, kCardSize{23, 7.6};
  constexpr float kKeyPitch = 2.05f;
  kit::StandInFrontOfScenery(kit::Vorby(desk.root, {3, 1}, 4.4f));
  const Ref<Panel> card = kit::Card(desk.root, kCardPlace, kCardSize);
  desk.voice = AddWordVoice(card, {-9.6, 0});
  // With an answer box the sentence moves up by 1.5 and its room shrinks from 6.6 to 3.8 high,
  // which leaves the lower part of the card to the box.
  const Vec2 place{1.6, options.answerBox ? 1.5 : 0}, room{18.8, options.answerBox ? 3.8 : 6.6};
  desk.sentence = AddLabel(card, "", place, {.size = 12, .box = room, .name = "QuestionText"});
  desk.keyboard =
      kit::LetterKeyboard(desk.root, {kCardPlace.x, 3.8}, {.pitch = kKeyPitch, .submit = options.submitKey});
  // Without the box `desk.answer` is not set and the keyboard is tied to no text here, so its keys
  // are left for the caller to connect.
  if (options.answerBox) {
    desk.answer = kit::AnswerBox(card, {place.x, -2}, {16, 2.4});
    desk.keyboard->TypeInto(desk.answer, kLongestTypedWord);
  }
  return desk;
}

}  // namespace vorby::exams
