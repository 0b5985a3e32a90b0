#include "story/learn/phonics/controller.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/layout.h"
#include "service/current_game.h"
#include "service/game_choice.h"
#include "story/learn/phonics/sounds.h"
#include "texts/text_reader.h"
#include "topics/words/voice.h"

namespace vorby::learn::phonics {
namespace {

constexpr Colour kRed = Hex(0xFF9494), kYellow = Hex(0xFFE066), kGreen = Hex(0x7DEBB4), kBlue = Hex(0x8FCBFF);
/// The first round's ghost, by the shots that it has had. One more finishes its word.
constexpr Colour kColoursByShots[] = {kRed, kYellow, kGreen, kWhite};
constexpr Colour kSpeakerColours[] = {kBlue, kRed};
constexpr Colour kSoundColours[] = {kYellow, kGreen, kRed, kBlue};

constexpr Vec2 kMiddle{16, 9.4};
constexpr float kWordGhostScale = 1.5f;
/// Ghosts stand this far apart, and each drifts in an area of its own so that none hides another.
constexpr float kSpeakerSpacing = 8, kSoundSpacing = 5;
constexpr Vec2 kHauntSize{1.2, 3.4};

constexpr int kPointsForHearing = 10;
constexpr Stakes kWordStakes{100, -50}, kSoundPoints{50, -10};
constexpr int kWordsToChoose = 12;
constexpr float kChargeRate = 1.5f, kQuickChargeRate = 3.5f;
constexpr float kBeatSeconds = 1, kNextQuestionSeconds = 0.5f;

Vec2 PlaceInRow(int slot, int slots, float spacing) {
  return kMiddle + Vec2{kit::FromMiddle(slot, slots) * spacing, 0};
}

}  // namespace

bool FourRoundPhonicsSettings::LoadTopic() {
  topic_ = words::PhonicsSheet().OfTopic(MenuChoices() ? MenuChoices()->LearnSpellingTopic : "isqu");
  return !topic_.empty();
}

void FourRoundPhonicsSettings::SetLearnQuestions() {
  allQuestions_ = ChooseWords(topic_, Random());
  answered_ = 0;
  gun->ghosts->DestroyChildren();
  gun->chargeRate = round == kChoosingWords ? kQuickChargeRate : kChargeRate;
  questionText->SetActive(round >= kChoosingWords);
  listenButton->SetActive(round >= kMissingSound);
  NewQuestion();
}

int FourRoundPhonicsSettings::QuestionsInRound() const {
  return round == kChoosingWords ? kWordsToChoose : static_cast<int>(allQuestions_.size());
}

void FourRoundPhonicsSettings::NewQuestion() {
  questionCounter->text = fmt::format(fmt::runtime(OwnText("Word {} out of {}")), answered_ + 1, QuestionsInRound());
  word_ = round == kChoosingWords ? Random().Pick(allQuestions_) : allQuestions_[answered_];
  step_ = round == kMissingSound ? Random().Index(word_.sounds) : 0;
  gun->canShoot = round != kChoosingWords;
  if (round < kChoosingWords) return ShowWordGhost();
  if (round == kChoosingWords) {
    StartRoutine(SpawnRound3Ghosts());
  } else {
    Speak(words::WordClip(word_.word));
    ShowGap();
    StartRoutine(SpawnSoundGhosts());
  }
}

Ref<FourRoundPhonicsGhost> FourRoundPhonicsSettings::SpawnGhost(Vec2 place, Colour colour) {
  const Ref<Ghost> made = InstantiateAt(ghost, place, gun->ghosts);
  made->body->colour = colour;
  made->onTap = [this](Ref<Ghost> tapped) { GhostTapped(tapped); };
  if (round >= kChoosingWords) made->haunt = Rect::Around(place, kHauntSize);
  made->SetOpacity(0);
  StartRoutine(FadeTo(made, 1, 0.2f));
  return made;
}

void FourRoundPhonicsSettings::GhostTapped(Ref<Ghost> tapped) {
  gun->Follow(tapped);
  if (round == kChoosingWords) Speak(words::WordClip(tapped->word));
}

void FourRoundPhonicsSettings::ShowWordGhost() {
  const Ref<Ghost> carrier = SpawnGhost(kMiddle, round == kHearing ? kColoursByShots[0] : kWhite);
  carrier->SetLocalScale(kWordGhostScale);
  if (round == kSoundingOut) return UpdateRound2Text(carrier);
  carrier->label->text = word_.word;
  Speak(words::WordClip(word_.word));
}

void FourRoundPhonicsSettings::UpdateRound2Text(Ref<Ghost> carrier) {
  const bool finished = step_ == soundCount();
  carrier->label->text = finished ? "" : Highlighted(word_, step_);
  Speak(finished ? words::WordClip(word_.word) : words::SoundClip(word_.sounds[step_].name));
}

Routine FourRoundPhonicsSettings::SpawnRound3Ghosts() {
  StartAnswerClock();
  questionText->text = word_.word;
  std::vector<std::string> sayings{word_.word, word_.wrongWord};
  std::vector<Ref<Ghost>> speakers;
  for (const Colour colour : kSpeakerColours) {
    const Ref<Ghost> speaker =
        SpawnGhost(PlaceInRow(std::ssize(speakers), std::ssize(kSpeakerColours), kSpeakerSpacing), colour);
    speakers.push_back(speaker);
    speaker->word = Random().Take(sayings);
    speaker->speaking->SetActive(true);
    Speak(words::WordClip(speaker->word));
    co_await Seconds(kBeatSeconds);
    speaker->SetActive(false);
    co_await Seconds(kBeatSeconds);
  }
  for (const Ref<Ghost>& speaker : speakers) speaker->SetActive(true);
  gun->canShoot = true;
}

void FourRoundPhonicsSettings::ShowGap() {
  questionText->text = Blanked(word_, step_, round == kMissingSound ? step_ + 1 : soundCount());
}

Routine FourRoundPhonicsSettings::SpawnSoundGhosts() {
  ClearGhosts();
  co_await Seconds(kBeatSeconds);
  const std::vector<words::WordSound> choices = SoundChoices(word_.sounds[step_], Random());
  for (int slot = 0; slot < std::ssize(choices); ++slot) {
    const Ref<Ghost> carrier = SpawnGhost(PlaceInRow(slot, std::ssize(choices), kSoundSpacing), kSoundColours[slot]);
    carrier->word = choices[slot].name;
    carrier->label->text = choices[slot].letters;
  }
}

void FourRoundPhonicsSettings::OnShot(Ref<Ghost> shot) {
  DismissHint();
  if (round == kHearing) return HearAgain(shot);
  if (round == kSoundingOut) return HearNextSound(shot);
  if (round == kChoosingWords) return SetAnswer(shot->word);
  CheckSound(shot->word);
}

void FourRoundPhonicsSettings::HearAgain(Ref<Ghost> shot) {
  ReadMessage();
  if (++step_ < std::ssize(kColoursByShots)) {
    shot->body->colour = kColoursByShots[step_];
  } else {
    StartRoutine(FinishHearing());
  }
}

void FourRoundPhonicsSettings::HearNextSound(Ref<Ghost> shot) {
  ++step_;
  UpdateRound2Text(shot);
  if (step_ == soundCount()) StartRoutine(FinishHearing());
}

Routine FourRoundPhonicsSettings::FinishHearing() {
  gun->canShoot = false;
  IncreaseScore(kPointsForHearing);
  rounds[round].vorby->Play(kit::Move::Cheer);
  co_await Seconds(kBeatSeconds);
  co_await Submit();
}

void FourRoundPhonicsSettings::SetAnswer(const std::string& said) {
  const bool correct = said == word_.word;
  gun->canShoot = false;
  Record({word_.word + (word_.pictures ? ".png" : ""), correct, said});
  Mark(correct, kWordStakes);
  StartRoutine(Submit());
}

void FourRoundPhonicsSettings::CheckSound(const std::string& name) {
  const bool correct = name == word_.sounds[step_].name;
  IncreaseScore(correct ? kSoundPoints.right : kSoundPoints.wrong);
  React(correct);
  if (!correct) return;
  if (round == kBuilding && ++step_ < soundCount()) {
    ShowGap();
    StartRoutine(SpawnSoundGhosts());
  } else {
    questionText->text = word_.word;
    StartRoutine(Submit());
  }
}

Routine FourRoundPhonicsSettings::Submit() {
  ClearGhosts();
  const bool more = ++answered_ < QuestionsInRound();
  co_await Seconds(more ? kNextQuestionSeconds : kBeatSeconds);
  if (more) {
    NewQuestion();
  } else {
    NewRound();
  }
}

void FourRoundPhonicsSettings::ClearGhosts() {
  for (const Ref<Object>& leaving : gun->ghosts->children()) {
    if (leaving->activeSelf()) kit::Puff(leaving->position());
  }
  gun->ghosts->DestroyChildren();
}

}  // namespace vorby::learn::phonics
