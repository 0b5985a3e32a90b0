/*
 * Plays the rating game and the endless game on one subject, with `endless_` choosing the ladder,
 * the displays and the rewards. Submit logs an answer and splits the path: CountRight leads to the
 * next question, directly or through ScalePlanet at a new level, while a mistake leads through
 * ShowCorrect. Both branches come back to NewQuestion or finish in EndGame. In the timed endless
 * levels Update calls Submit as well, when the clock runs out.
 */
#include "topics/hosts/intervention_game.h"

#include <algorithm>
#include <climits>

#include "framework/kit/panels.h"
#include "framework/kit/planet_picture.h"
#include "framework/widgets/speech_handler.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "texts/units.h"
#include "topics/common/question_bank.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/leaving.h"
#include "topics/hosts/lines.h"
#include "topics/hosts/rewards.h"

namespace vorby::topics {
namespace {

constexpr int kStartingLives = 3, kBoostStreak = 4;
constexpr Ladder kRatingLadder{
    .lives = kStartingLives, .correctAmountNeeded = 7, .correctInARowNeeded = 4, .boostStreak = kBoostStreak};
constexpr Ladder kEndlessLadder{
    .lives = kStartingLives, .correctAmountNeeded = 10, .correctInARowNeeded = 10, .boostStreak = kBoostStreak};

constexpr int kEndlessLevels = 15, kLastLevelAnswers = 50;
constexpr int kSpreeForLife = 10, kMostLives = 10;
constexpr int kEndlessPoints = 10;
constexpr int kFewestMilesFlown = 70, kMostMilesFlown = 89;
/// Kept back for each level still to be played, so that the planet is never passed.
constexpr int kLeastMilesPerLevel = 20;
/// Seconds for a question at each endless level from `kLevels` on.
constexpr int kTimeToAnswer[] = {20, 10, 5, 3, 2};

constexpr float kBonusSeconds = 330;
constexpr int kAnswerAllowance = 110, kPointsPerSpareAnswer = 3, kAnswersPerLevel = 9;
constexpr float kCorrectionSeconds = 1, kWordCorrectionSeconds = 1.5f, kPauseAtNewLevel = 1;
constexpr int kLevelsBelowAbility = 2;

void BuildScene(Scene& scene, bool endless) {
  const int app = ZavadSave::Create()->currentApp;
  const Subject* subject = SubjectOfApp(app);
  // Without a subject there is nothing to ask, so the scene is left before the game component is
  // added.
  if (!subject) {
    log::Error("App {} has no rating game", app);
    return LeaveTopicGame();
  }
  const auto game = NewObject(scene, "Setup")->Add<GenericInterventionSettings>(*subject, endless);
  game->cockpit = AddCockpit(scene);
  game->view = game->cockpit->view;
}

const SceneEntry kRating(kRatingScene, [](Scene& scene) { BuildScene(scene, false); });
const SceneEntry kEndless(kEndlessScene, [](Scene& scene) { BuildScene(scene, true); });

}  // namespace

int GenericInterventionSettings::maxDifficultyLevel() const { return endless_ ? kEndlessLevels : kLevels; }

void GenericInterventionSettings::Start() {
  const ZavadApp& app = ZavadSave::save->CurrentApp();
  ladder_ = endless_ ? kEndlessLadder : kRatingLadder;
  ladder_.level = subject_->firstRatingLevel;
  // With an ability level of 6 the ladder starts at 4, provided the subject's first level is no
  // higher. A low ability cannot push the start below that first level.
  if (subject_->startsNearAbility) ladder_.level = std::max(ladder_.level, app.abilityLevel - kLevelsBelowAbility);
  asking_.random.Seed(Random().Range(0, INT_MAX));
  view->onAnswer = [game = Ref(this)](const Answer& answer) { game->Submit(answer); };
  cockpit->exit->OnTap(LeaveTopicGame);
  cockpit->SetPlanet(kit::PlanetPicture(app));
  cockpit->SetSubject(*subject_);
  cockpit->ShowInstruments(false);
  // ShowStanding writes to `milesText_` in an endless game, so the displays must exist before it
  // runs.
  if (endless_) AddEndlessDisplays();
  ShowStanding();
  ShowStartPage({app.fullAppName, endless_ ? "Endless game" : "Climb the levels",
                 TextManager::GetText(endless_ ? lines::kEndlessHelp : lines::kRatingHelp), kit::PlanetPicture(app)},
                Call(this, &GenericInterventionSettings::Begin), LeaveTopicGame);
}

void GenericInterventionSettings::AddEndlessDisplays() {
  milesText_ = cockpit->ReplaceDashboardByDisplay();
  milesText_->SetName("Miles");
  endlessTimer_ = kit::Counter(cockpit->topBar, {10.6, 16.75}, 3.6f, "stock/alarm-clock", "", "EndlessTimer");
  endlessTimer_->colour = kit::kAttention;
  endlessTimer_->parent()->SetActive(false);
}

void GenericInterventionSettings::Begin() {
  begun_ = true;
  cockpit->ShowInstruments(true);
  NewQuestion();
}

void GenericInterventionSettings::Update() {
  if (!begun_ || ended_) return;
  ansTime_ += DeltaTime();
  if (!endless_) return;
  const bool timed = ladder_.level >= kLevels && view->asking();
  endlessTimer_->parent()->SetActive(timed);
  if (!timed) return;
  // Reaching level 15 ends the game, so 14 is the highest level that is timed. The table has five
  // entries, which means `kLevels` must be at least 10 for the index to stay inside it.
  const float left = kTimeToAnswer[ladder_.level - kLevels] - view->seconds();
  endlessTimer_->text = std::to_string(static_cast<int>(left));
  if (left <= 0) Submit({false, "ran out of time"});
}

void GenericInterventionSettings::NewQuestion() {
  // Turns a ladder level into a sheet level counted from 1: with a first level of 0, ladder level
  // 3 gives sheet level 4. The cap lets the higher endless levels go on drawing from the sheets up
  // to `kLevels`.
  const int sheetLevel = std::min(ladder_.level - subject_->firstRatingLevel + 1, kLevels);
  const std::vector<Row> rows = QuestionBank::Of(*subject_).RowsAtOrBelow(Mode::Rating, sheetLevel);
  if (rows.empty()) return EndGame();
  view->Show(Ask(*subject_, asking_.random.Pick(rows), asking_), subject_->speech);
}

void GenericInterventionSettings::Submit(const Answer& answer) {
  // This answer is not in the log yet, hence the + 1: 30 seconds with two earlier answers make 10
  // per question. The log receives this running average, not the time of the single question.
  averageAnsTime_ = ansTime_ / (answers_.answered() + 1);
  // Has to run before CountRight, which can put another question on show or end the game using the
  // log's totals.
  answers_.Add(view->question(), answer, averageAnsTime_);
  PlayEffect(answer.right ? "right" : "wrong");
  cockpit->React(answer.right);
  if (answer.right) {
    CountRight();
  } else {
    ladder_.Wrong();
    endlessSpree_ = 0;
    StartRoutine(ShowCorrect());
  }
  ShowStanding();
}

void GenericInterventionSettings::CountRight() {
  // The tenth right answer in a row earns a life and starts the spree again. At ten lives the
  // spree counts on without paying out, until a mistake clears it.
  if (endless_ && ++endlessSpree_ >= kSpreeForLife && ladder_.lives < kMostLives) {
    ++ladder_.lives;
    endlessSpree_ = 0;
  }
  const Ladder::Climb climb = ladder_.Right();
  if (climb == Ladder::Climb::None) return NewQuestion();

  if (endless_) {
    // At level 13 at least 20 * 2 = 40 miles must remain, so a flight of 80 from 100 miles stops
    // at 40. At level 15 the floor is 0.
    const int leastMiles = kLeastMilesPerLevel * (kEndlessLevels - ladder_.level);
    milesToPlanet_ = std::max(leastMiles, milesToPlanet_ - Decor().Between(kFewestMilesFlown, kMostMilesFlown));
  } else {
    ladder_.lives = kStartingLives;
  }
  // On level 14, the last of the endless game, both the total and the streak needed rise to 50.
  if (ladder_.level == kEndlessLevels - 1) {
    ladder_.correctAmountNeeded = ladder_.correctInARowNeeded = kLastLevelAnswers;
  }
  if (ladder_.level >= maxDifficultyLevel()) return EndGame();
  StartRoutine(ScalePlanet(climb));
}

void GenericInterventionSettings::ShowStanding() {
  cockpit->Show(ladder_, endless_ ? AppText("Score: {}", std::to_string(kEndlessPoints * answers_.right()))
                                  : AppText("Level: {}", std::to_string(ladder_.level)));
  if (endless_) milesText_->text = AppCount("{} {one:mile|other:miles} to the planet", milesToPlanet_);
}

Routine GenericInterventionSettings::ShowCorrect() {
  view->Reveal();
  const bool isWord = std::holds_alternative<WordEntry>(view->question().answer);
  co_await Seconds(isWord ? kWordCorrectionSeconds : kCorrectionSeconds);
  // Submit has already counted the mistake, so the lives are up to date here. Testing them after
  // the pause means that the last mistake gets its correction too.
  ladder_.lives < 1 ? EndGame() : NewQuestion();
}

Routine GenericInterventionSettings::ScalePlanet(Ladder::Climb climb) {
  view->Hide();
  cockpit->LevelUp(climb, ladder_.level);
  cockpit->ShowProgress(static_cast<float>(ladder_.level) / maxDifficultyLevel());
  co_await cockpit->GrowPlanet(ladder_.level);
  co_await Seconds(kPauseAtNewLevel);
  NewQuestion();
}

// The time bonus starts at 330, loses one a second and stops at 0. Reaching the top in 200 seconds
// with 60 right answers adds 3 * 50 + 130 = 280. Below the top, four right answers on the
// unfinished level add four ninths of a level's points; multiplying before dividing keeps integer
// division from dropping them.
int GenericInterventionSettings::Score() const {
  const int bonus = static_cast<int>(std::max(0.f, kBonusSeconds - ansTime_));
  const int extra = ladder_.level >= maxDifficultyLevel()
                        ? kPointsPerSpareAnswer * (kAnswerAllowance - answers_.right()) + bonus
                        : kPointsPerLevel * ladder_.correctAmount / kAnswersPerLevel;
  return kPointsPerLevel * ladder_.level + extra;
}

void GenericInterventionSettings::EndGame() {
  ended_ = true;
  view->Hide();
  cockpit->ShowInstruments(false);
  const int score = Score();
  ShowEndPage(score);
  AwardRatingTrophy(score);

  ZavadSave& save = *ZavadSave::save;
  // The end page and the trophy go by Score(), but an endless game pays and reports ten points for
  // each right answer.
  const int playerScore = endless_ ? kEndlessPoints * answers_.right() : score;
  if (endless_) {
    if (playerScore > 0 && ladder_.level >= 1) save.ChangeCoins(playerScore);
    save.CurrentApp().endlessRating = std::max(save.CurrentApp().endlessRating, ladder_.level);
  } else {
    RecordRating(score);
  }
  EarnExperience(playerScore);
  // Assigning a new submission replaces the old one, so the rating and level are filled in
  // afterwards. DoSave comes last to store the whole result together.
  save.aSub = Submission(save.useHWID, answers_.answeredTopics(), answers_.qAnswers());
  save.aSub.rating = playerScore;
  save.aSub.level_achieved = ladder_.level;
  save.DoSave();
}

void GenericInterventionSettings::ShowEndPage(int score) {
  const bool topWithMistakes = ladder_.level == maxDifficultyLevel() && answers_.wrong() > 0;
  // The pace is the average worked out at the last Submit, so the pause for a closing correction
  // is not part of it.
  const Ref<EndPage> page = EndPage::Show(
      {.heading =
           AppText("Level Reached: {}/{}", {std::to_string(ladder_.level), std::to_string(maxDifficultyLevel())}),
       .remark =
           TextManager::GetText(lines::kClosingRemarks + ClosingRemark(score, answers_.answered(), topWithMistakes)),
       .gems = GemsFor(score),
       .tiles = {{"FinalScore", "stock/star", std::to_string(score), "Score"},
                 EndPage::RightTile(answers_.right()),
                 EndPage::WrongTile(answers_.wrong()),
                 {"Pace", "stock/stopwatch", InSeconds(SecondsText(averageAnsTime_)), "Per question"}},
       .missed = answers_.missed(),
       .leave = LeaveTopicGame});
  if (ladder_.level >= 1) page->Stamp("Level", std::to_string(ladder_.level));
}

}  // namespace vorby::topics
