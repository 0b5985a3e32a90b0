/*
 * Runs the rounds of the banquet, from the offer of a word to the verdict on the food that is
 * served. NewWord labels the foods and opens the choice, LetGo starts CheckAnswer for a food
 * dropped on the table, and CheckAnswer scores it and then goes back to NewWord or on to Ending.
 * The flag choosing_ ties these steps together: it gates both the drop and the loss of patience in
 * update.
 */
#include "story/heim/banquet/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/layout.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::heim::banquet {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -10, kImpatiencePoints = -25;
constexpr int kRightAnswersPerLevel = 2;
/// The third food joins for good when a word is drawn from one of these levels.
constexpr int kFirstImpatientLevel = 4;
// A full bar of 100 lasts 100 / 2.5 = 40 seconds of choosing.
constexpr float kPatienceLostPerSecond = 2.5f;
constexpr float kShowAnswerSeconds = 1, kEndingStepSeconds = 2;
constexpr float kTraySpacing = 8.3f, kTrayHeight = 2.7f, kTrayBelowStage = -4, kCarrySeconds = 0.4f;
constexpr float kHallNoiseSeconds = 10, kHallNoiseVolume = 0.3f;
constexpr const char* kHallNoises[] = {"clang", "door", "pet-burp"};

}  // namespace

void GodsBanquetteSettings::StartGame() {
  LiteracySettings::StartGame();
  Every(kHallNoiseSeconds, kHallNoiseSeconds, [] { PlayEffect(Decor().Pick(kHallNoises), kHallNoiseVolume); });
  NewWord();
}

void GodsBanquetteSettings::NewWord() {
  if (currentDifLevel_ >= kFirstLevelOfThirdFood && currentDifLevel_ <= kLastLevelOfThirdFood) {
    foodsInPlay_ = static_cast<int>(foods.size());
  }
  word_ = PickWord(currentDifLevel_);
  // The level follows the word that was drawn, so the label and the patience bar agree with the
  // word. Levels count from 0 and are shown from 1.
  currentDifLevel_ = LevelOf(word_);
  // The translated pattern is known only at run time, so it needs fmt::runtime to get past fmt's
  // compile-time check.
  lvlDifText->text = fmt::format(fmt::runtime(OwnText("Level {}")), currentDifLevel_ + 1);
  PatienceBarGO->SetActive(currentDifLevel_ >= kFirstImpatientLevel);
  card->Ask(word_);
  card->SayWord();
  LabelFoods();
  PlayTrayAnim();
  SetChoosing(true);
}

void GodsBanquetteSettings::LabelFoods() {
  // Has to hold at least foodsInPlay_ spellings, as the loop indexes it without a check.
  const std::vector<std::string> spellings = SpellingsToOffer(word_, foodsInPlay_, Random());
  for (int i = 0; i < foodsInPlay_; ++i) {
    foods[i]->spelling->text = spellings[i];
    foods[i]->serving->picture = Decor().Pick(foodSprites);
    // Puts a food that was dragged away back on its tray; the next line undoes the hiding in
    // AddFood.
    foods[i]->SetLocalPosition({});
    foods[i]->SetActive(true);
  }
}

void GodsBanquetteSettings::PlayTrayAnim() {
  for (int i = 0; i < foodsInPlay_; ++i) {
    const Ref<Object> tray = foods[i]->parent();
    const float x = kStageCentre.x + kTraySpacing * kit::FromMiddle(i, foodsInPlay_);
    tray->SetActive(true);
    tray->SetLocalPosition({x, kTrayBelowStage});
    StartRoutine(MoveTo(tray, {x, kTrayHeight}, kCarrySeconds, Ease::Back));
  }
}

void GodsBanquetteSettings::SetChoosing(bool choosing) {
  choosing_ = choosing;
  for (const Ref<FoodDrag>& food : foods) food->grabable = choosing;
}

void GodsBanquetteSettings::LetGo(Ref<FoodDrag> food) {
  if (choosing_ && playing() && table.Contains(food->position().xy())) StartRoutine(CheckAnswer(food));
}

Routine GodsBanquetteSettings::CheckAnswer(Ref<FoodDrag> food) {
  // Closed before the wait, so LetGo ignores a second food and no patience is lost until NewWord
  // opens the choice again.
  SetChoosing(false);
  tut->Finish();
  const bool right = food->spelling->text == word_.word;
  // Comes before Correct, Incorrect and the test for the end, which all read the counts in
  // record().
  RecordAnswer(word_, right, food->spelling->text);
  GiveFeedback(food->parent()->position(), right);  // on the tray that it has left, and so on no other spelling
  card->ShowWord();
  AddFood(*food);
  right ? Correct() : Incorrect();
  if (std::max(record().right(), record().wrong()) >= kFoodsToEnd) {
    // Only the count that this answer raised can have just reached 20, so right also tells which
    // ending is due.
    co_await Ending(right);
    co_return;
  }
  co_await Seconds(kShowAnswerSeconds);
  // The level rises at 2, 4, 6 right answers in all, not in a row. Without the test of right, a
  // wrong answer after the fourth right one would raise it again, as the count is still 4.
  if (right && record().right() % kRightAnswersPerLevel == 0) LevelUp();
  NewWord();
}

void GodsBanquetteSettings::Correct() {
  IncreaseScore(kRightPoints);
  RealFoodBar->SetCurrentHealth(record().right());
  PlayEffect("pet-woohoo");
  Vorby->Play(kit::Move::Cheer);
  Decor().Pick(Gods)->React(God::Mood::Chewing);
}

void GodsBanquetteSettings::Incorrect() {
  IncreaseScore(kWrongPoints);
  FakeFoodBar->SetCurrentHealth(record().wrong());
  LokiLaughs();
  Vorby->Play(kit::Move::Sad);
  Vezizodav->Play(kit::Move::Cheer);
}

void GodsBanquetteSettings::LevelUp() {
  if (currentDifLevel_ >= kFirstImpatientLevel) patienceTime_ = kFullPatience;
  currentDifLevel_ = std::min(currentDifLevel_ + 1, kTopLevel);
}

void GodsBanquetteSettings::AddFood(FoodDrag& food) {
  food.SetActive(false);
  // The game ends at 20 foods of one kind, with at most 19 of the other, so 39 slots are enough; a
  // food beyond the last slot is hidden but not laid out.
  if (tableSlot_ == foodSlot.size()) return;
  const Ref<Sprite> slot = foodSlot[tableSlot_++];
  slot->picture = food.serving->picture;
  slot->SetActive(true);
  kit::Puff(slot->position(), {.size = 0.7f});
}

void GodsBanquetteSettings::LokiLaughs() {
  PlayEffect("laugh");
  loki->React(God::Mood::Laughing);
}

void GodsBanquetteSettings::update() {
  if (playing() && choosing_ && currentDifLevel_ >= kFirstImpatientLevel) LosePatience();
}

void GodsBanquetteSettings::LosePatience() {
  patienceTime_ -= kPatienceLostPerSecond * DeltaTime();
  if (patienceTime_ <= 0) {
    // Refilled at once, so the points are lost once for each emptied bar and not on every frame
    // after it.
    patienceTime_ = kFullPatience;
    IncreaseScore(kImpatiencePoints);
    LokiLaughs();
    for (const Ref<God>& god : Gods) god->React(God::Mood::Upset);
  }
  PatienceBar->SetCurrentHealth(static_cast<int>(patienceTime_));
}

Routine GodsBanquetteSettings::Ending(bool good) {
  PlayEffect("eat");
  SetGodsMood(God::Mood::Chewing);
  co_await Seconds(kEndingStepSeconds);
  SetGodsMood(good ? God::Mood::Full : God::Mood::Upset);
  good ? Vorby->Loop(kit::Move::Cheer) : Vezizodav->Loop(kit::Move::Cheer);
  co_await Seconds(kEndingStepSeconds);
  EndGame();
}

void GodsBanquetteSettings::SetGodsMood(God::Mood mood) {
  for (const Ref<God>& god : Gods) {
    // Drops the timer left by God::React. After a right answer it would still find Chewing, the
    // mood it had set, and would calm that god after one second, halfway through the first step of
    // the ending.
    god->CancelCalls();
    god->mood = mood;
  }
}

}  // namespace vorby::heim::banquet
