/*
 * Runs an assessment in which the subjects of a round take turns to ask, while the ladder decides
 * when a level is won or the game is lost. Start waits on the start page and Begin opens the first
 * level. From then on control circles from ScalePlanet, which shows a question, through Submit,
 * which scores it, and back to ScalePlanet or to StartLevel. EndGame breaks the circle when the
 * lives or the levels run out, and saves the result. The maths and literacy scenes share this path
 * and differ by `literacy_`.
 */
#include "topics/hosts/catch_up_game.h"

#include <climits>

#include "engine/core/numbers.h"
#include "framework/kit/planet_picture.h"
#include "framework/scene_change.h"
#include "framework/widgets/speech_handler.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "texts/units.h"
#include "topics/common/question_bank.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/lines.h"
#include "topics/hosts/pages.h"

namespace vorby::topics {
namespace {

constexpr int kLiteracyLives = 3, kFirstLiteracyStreak = 4;
constexpr float kCorrectionSeconds = 1;

// The save is created first because Start reads it. Start also needs `cockpit` and `view`, so both
// have to be filled in here before it runs.
void BuildScene(Scene& scene, bool literacy) {
  ZavadSave::Create();
  const auto game = NewObject(scene, "Setup")->Add<CatchUpAssessmentSettings>(literacy);
  game->cockpit = AddCockpit(scene);
  game->view = game->cockpit->view;
}

const SceneEntry kMaths(kMathsCatchUpScene, [](Scene& scene) { BuildScene(scene, false); });
const SceneEntry kLiteracy(kLiteracyCatchUpScene, [](Scene& scene) { BuildScene(scene, true); });

void ExitGame() {
  LoadingScreen::doesSave = false;
  QuitToMenu();
}

/// The ladder counts levels from 0 and the sheets from 1.
std::vector<Row> RowsFor(const Subject& subject, int level) {
  return QuestionBank::Of(subject).RowsAt(Mode::CatchUp, level + 1);
}

// Leaves out an app without a subject as well as a subject whose sheet has no row for this level.
// The result can therefore be empty, but whatever is in it has a row to pick.
std::vector<const Subject*> SubjectsAt(int level, bool literacy) {
  std::vector<const Subject*> subjects;
  for (const int app : CatchUpApps(literacy)) {
    const Subject* subject = SubjectOfApp(app);
    if (subject && !RowsFor(*subject, level).empty()) subjects.push_back(subject);
  }
  return subjects;
}

}  // namespace

std::vector<int> CatchUpApps(bool literacy) {
  if (literacy) return {kGrammarApp, kSpellingApp};
  return {kAdditionApp,       kFractionsApp,  kGeometryApp, kMeasurementApp,
          kMultiplicationApp, kPlaceValueApp, kAlgebraApp,  kStatisticsApp};
}

void CatchUpAssessmentSettings::Start() {
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(literacy_ ? kLiteracyCatchUpApp : kMathsCatchUpApp);
  answers_ = AnswerLog(AnswerLog::Timing::Rolling, ZavadSave::save->useHWID);
  view->onAnswer = [game = Ref(this)](const Answer& answer) { game->Submit(answer); };
  cockpit->exit->OnTap(ExitGame);
  cockpit->SetPlace(app.planetName);
  cockpit->ShowInstruments(false);
  ShowStartPage({app.fullAppName, "Assessment", TextManager::GetText(lines::kCatchUpHelp), kit::PlanetPicture(app)},
                Call(this, &CatchUpAssessmentSettings::Begin), ExitGame);
}

void CatchUpAssessmentSettings::Begin() {
  begun_ = true;
  cockpit->ShowInstruments(true);
  StartLevel();
  ShowStanding();
}

// The clock also runs through the flights and the corrections, so the pace on the end page covers
// more than the time spent thinking.
void CatchUpAssessmentSettings::Update() {
  if (begun_ && !ended_) ansTime_ += DeltaTime();
}

void CatchUpAssessmentSettings::StartLevel() {
  // A level for which no sheet has a row is passed over.
  while (ladder_.level < kCatchUpLevels && SubjectsAt(ladder_.level, literacy_).empty()) ++ladder_.level;
  if (ladder_.level == kCatchUpLevels) return EndGame();
  round_ = SubjectsAt(ladder_.level, literacy_);

  // Eight maths subjects give a streak of 8, 16 right answers and ceil(16 / 3.0) = 6 lives;
  // dividing by 3.0 keeps the fraction that ceil needs. Literacy has at most two subjects, so its
  // level 0 asks for a streak of 4 and 8 right answers instead of 2 and 4.
  const int count = static_cast<int>(round_.size());
  const int streak = literacy_ && ladder_.level == 0 ? kFirstLiteracyStreak : count;
  ladder_.boostStreak = ladder_.correctInARowNeeded = streak;
  ladder_.correctAmountNeeded = 2 * streak;
  ladder_.lives = literacy_ ? kLiteracyLives : static_cast<int>(std::ceil(2 * count / 3.0));
  questionCycle_ = 0;
  cockpit->ShowProgress(static_cast<float>(ladder_.level) / kCatchUpLevels);
  StartRoutine(ScalePlanet(false));
}

Routine CatchUpAssessmentSettings::ScalePlanet(bool afterMistake) {
  if (afterMistake && !literacy_) {
    view->Reveal();
    co_await Seconds(kCorrectionSeconds);
  }
  view->Hide();
  // StartLevel has left at least one subject in `round_`, so the remainder is defined. With 8
  // subjects the ninth question goes back to the first.
  subject_ = round_[questionCycle_++ % round_.size()];
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(subject_->app);
  co_await cockpit->FlyTo(kit::PlanetPicture(app), subject_);

  // The state is made at a subject's first turn and kept for the rest of the game, so its random
  // sequence carries on from level to level instead of starting again.
  if (!asking_.contains(subject_)) {
    asking_[subject_] = {.mode = Mode::CatchUp, .random = RandomSource(Random().Range(0, INT_MAX))};
  }
  Asking& asking = asking_[subject_];
  view->Show(Ask(*subject_, asking.random.Pick(RowsFor(*subject_, ladder_.level)), asking), subject_->speech);
}

void CatchUpAssessmentSettings::Submit(const Answer& answer) {
  answers_.Add(view->question(), answer, view->seconds());
  PlayEffect(answer.right ? "right" : "wrong");
  cockpit->React(answer.right);
  if (!answer.right) ladder_.Wrong();
  // Right() can raise the level, so it has to run before the test for the end of the game.
  const Ladder::Climb climb = answer.right ? ladder_.Right() : Ladder::Climb::None;
  if (ladder_.lives == 0 || ladder_.level >= kCatchUpLevels) {
    EndGame();
  } else if (climb == Ladder::Climb::None) {
    StartRoutine(ScalePlanet(!answer.right));
  } else {
    cockpit->LevelUp(climb, ladder_.level);
    StartLevel();
  }
  ShowStanding();
}

void CatchUpAssessmentSettings::ShowStanding() {
  cockpit->Show(ladder_, AppText("Level: {}", std::to_string(ladder_.level)));
}

void CatchUpAssessmentSettings::EndGame() {
  ended_ = true;
  view->Hide();
  cockpit->ShowInstruments(false);
  // The game can end without an answer, when no level has a sheet with rows, hence a divisor of at
  // least 1.
  const float average = ansTime_ / std::max(1, answers_.answered());
  EndPage::Show(
      {.heading = AppText("Level Reached: {}/{}", {std::to_string(ladder_.level), std::to_string(kCatchUpLevels)}),
       .remark = "Well done for completing the assessment.\n\n"
                 "Why don't you explore some of the subjects and try the rating games?",
       .tiles = {{"FinalScore", "stock/star", fmt::format("{}/{}", answers_.right(), answers_.answered()), "Score"},
                 EndPage::RightTile(answers_.right()),
                 EndPage::WrongTile(answers_.wrong()),
                 {"Pace", "stock/stopwatch", InSeconds(FixedText(average, 2)), "Per question"}},
       .missed = answers_.missed(),
       .leave = ExitGame});

  ZavadSave& save = *ZavadSave::save;
  const std::vector<TopicInfoHolder>& topics = answers_.answeredTopics();
  // Homework is graded by the level reached, which only a submission carries.
  if (literacy_ && save.useHWID.empty()) {
    save.topics.insert(save.topics.end(), topics.begin(), topics.end());
  } else {
    save.aSub = Submission(save.useHWID, ladder_.level, topics);
  }
  save.DoSave();
}

}  // namespace vorby::topics
