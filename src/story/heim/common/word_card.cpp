#include "story/heim/common/word_card.h"

#include "engine/audio/speech.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "topics/words/voice.h"

namespace vorby::heim {
namespace {

constexpr float kHeight = 2.2f;
constexpr float kButtonRoom = 2.3f;

}  // namespace

void WordCard::Ask(const SpellingWord& word) {
  word_ = word;
  ShowLetters(0);
  ttsAudioButton->SetMessage(word.Whole());
  voice->Stop();
  voice->clip = words::WordClip(word.word);
}

void WordCard::SayWord(float delay) {
  if (!active()) return;
  speech::Stop();
  voice->Play(delay);
  if (onSaid) onSaid();
}

Ref<WordCard> AddWordCard(Ref<Node> parent, Vec2 centre, float width) {
  const auto card = NewObject(parent, "WordCard", centre)->Add<WordCard>();
  card->SetLayer(Layer::Hud);
  kit::Card(card, {}, {width, kHeight});
  const Vec2 room{width - 2 * kButtonRoom, kHeight};
  card->questionText = AddLabel(card, "", {}, {.size = 11, .box = room, .name = "Sentence"});
  card->questionText->letterSpacing = 0.04f;  // so that the blanks can be counted
  card->voice = card->Add<AudioSource>();
  card->voice->soundGroup = SoundGroup::Voice;

  const float buttonX = (width - kButtonRoom) / 2;
  const auto sayWord =
      kit::Button(card, {-buttonX, 0.1}, "",
                  {.size = {1.7, 1.7}, .colour = kit::kSpaceLight, .icon = "stock/ear", .name = "SayWord"});
  sayWord->OnTap(card, &WordCard::SayWord, 0.f)->clicked.clear();
  card->ttsAudioButton = kit::ListenButton(card, {buttonX, 0.1});
  card->ttsAudioButton->textType = TextType::Literacy;
  return card;
}

}  // namespace vorby::heim
