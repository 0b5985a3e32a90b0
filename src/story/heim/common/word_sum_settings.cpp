/*
 * Runs the suffix games' round: a level's sums are put in a deck, dealt one at a time, said aloud
 * and marked. `AddWordSumHud` has to run before `Start`, which already writes to the level label.
 * A game then alternates `NextQuestion` and `Mark`, and calls `NextLevel` to move on.
 */
#include "story/heim/common/word_sum_settings.h"

#include "story/heim/common/props.h"
#include "texts/text_reader.h"
#include "topics/words/voice.h"

namespace vorby::heim {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -10;
constexpr int kCoinsPerRightAnswer = 25;
constexpr float kCorrectionSeconds = 4;

}  // namespace

void WordSumSettings::Start() {
  LiteracySettings::Start();
  coinsPerRightAnswer = kCoinsPerRightAnswer;
  questionPool_ = LoadQuestionsFromCSV(csvFile);
  NextLevel();
}

void WordSumSettings::NextLevel() {
  // The difficulty starts at 0 and is raised before use, so the first deck is level 1. Past the
  // sheet's last level the deck is empty, which `levelHasQuestions` tells before a question is
  // dealt.
  deck_ = WordSumDeck(questionPool_, ++currentDifficulty_);
  answeredThisLevel_ = 0;
  levelText->text = fmt::format(fmt::runtime(OwnText("Level {}")), currentDifficulty_);
}

void WordSumSettings::NextQuestion() {
  question_ = deck_.PopNextQuestion(Random());
  ReadMessage();
}

void WordSumSettings::ReadMessage() { voice->Play(words::WordClip(question_.audioRef)); }

// Works on the sum dealt last, so it must come before the next `NextQuestion`.
void WordSumSettings::Mark(bool right, std::string answer) {
  ++answeredThisLevel_;
  RecordAnswer(ownTopicKey, {question_.baseWord + " + " + question_.suffix, right, std::move(answer)});
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  NewChallenge(right);
  right ? correction->SetActive(false) : ShowCorrection();
}

void WordSumSettings::ShowCorrection() {
  correction->text = fmt::format("{} = {}", question_.wordSum, question_.correctWord);
  correction->SetActive(true);
  // Stops the earlier timer. After mistakes at 0 and 3 seconds, it would hide the second
  // correction at 4 instead of 7.
  hidingCorrection_.Stop();
  hidingCorrection_ = After(kCorrectionSeconds, [sign = correction] { sign->SetActive(false); });
}

void AddWordSumHud(Ref<Node> parent, Ref<WordSumSettings> game, Vec2 correctionPlace) {
  const Ref<Object> hud = NewObject(parent, "Counters");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  game->hearts = kit::Lives(hud, WordSumSettings::kHearts);
  game->levelText = AddLevelCounter(hud);

  game->correction = kit::Sign(hud, correctionPlace, {12, 1.7}, "", 9, kit::kAttention);
  game->correction->wrap = false;
  game->correction->SetName("Correction");
  game->correction->SetActive(false);

  game->voice = game->Add<AudioSource>();
  game->voice->soundGroup = SoundGroup::Voice;
}

}  // namespace vorby::heim
