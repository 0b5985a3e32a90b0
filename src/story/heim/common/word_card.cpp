/*
 * Builds the card that asks a word and keeps its sentence, reading button and voice clip on the
 * same word. `AddWordCard` makes the label, voice and buttons that `Ask` fills in, so it comes
 * first. After that the ear calls `SayWord`, while `ShowLetters` and `ShowWord` rewrite the
 * sentence from the word last asked.
 */
#include "story/heim/common/word_card.h"

#include "engine/audio/speech.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "story/heim/common/props.h"
#include "topics/words/voice.h"

namespace vorby::heim {
namespace {

constexpr float kHeight = 2.2f;
constexpr float kButtonRoom = 2.3f, kMargin = 0.3f;
constexpr float kSpeltWordSeconds = 2;
constexpr char kSpeltWordName[] = "SpeltWord";

}  // namespace

void WordCard::Ask(const SpellingWord& word) {
  // Stored first, because `ShowLetters` reads `word_` and would otherwise show the previous
  // sentence.
  word_ = word;
  ShowLetters(0);
  ttsAudioButton->SetMessage(word.Whole());
  voice->Stop();
  voice->clip = words::WordClip(word.word);
}

void WordCard::SayWord(float delay) {
  if (!active()) return;
  // Silences the sentence being read, so that it does not talk over the word.
  speech::Stop();
  voice->Play(delay);
  // Called as soon as the clip is started, without waiting for `delay` or for the end of the word.
  if (onSaid) onSaid();
}

void ShowSpeltWord(Vec3 place, const std::string& word) {
  // One word at a time: a quick speller's next word takes the place of the last, which would lie under it.
  if (const Ref<Object> last = Find(kSpeltWordName)) DestroyNow(last);
  const Ref<Label> sign = kit::Sign({}, place, {8, 1.8}, word, 11);
  sign->SetName(kSpeltWordName);
  sign->colour = kit::kGoText;
  sign->wrap = false;
  sign->SetLayer(Layer::Effects);
  sign->Add<kit::PopsUp>();
  Destroy(sign, kSpeltWordSeconds);
}

Ref<WordCard> AddWordCard(Ref<Node> parent, Vec2 centre, float width) {
  const auto card = NewObject(parent, "WordCard", centre)->Add<WordCard>();
  card->SetLayer(Layer::Hud);
  kit::Card(card, {}, {width, kHeight});
  // Leaves room for a button and a margin at both ends: a card 28 wide gives the sentence 28 − 2 ×
  // 2.6 = 22.8.
  const Vec2 room{width - 2 * (kButtonRoom + kMargin), kHeight};
  card->questionText = AddLabel(card, "", {}, {.size = 11, .box = room, .name = "Sentence"});
  card->questionText->wrap = false;
  card->questionText->letterSpacing = 0.06f;  // so that the blanks can be counted
  card->voice = card->Add<AudioSource>();
  card->voice->soundGroup = SoundGroup::Voice;

  const float buttonX = (width - kButtonRoom) / 2;
  AddSayWordButton(card, {-buttonX, 0})->OnTap(card, &WordCard::SayWord, 0.f);
  card->ttsAudioButton = kit::ListenButton(card, {buttonX, 0});
  card->ttsAudioButton->textType = TextType::Literacy;
  return card;
}

}  // namespace vorby::heim
