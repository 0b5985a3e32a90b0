/*
 * Runs one game from start page to end page, with the mode worked out once in `Start` from the
 * save object, the homework and the chosen topics. Each answer goes from the view to `Judge`,
 * which scores it and leads to `NewQuestion`, directly when right and through `ShowCorrect` when
 * wrong. The game ends by the clock or by a question count, never both. `state_` guards every way
 * out, so that a result is sent once: by `EndGame` when finished, or by `ExitGame` when left
 * halfway. Duels part from the other games in `EndGame`, as their page must wait for scores.
 */
#include "topics/hosts/practice_game.h"

#include <algorithm>
#include <climits>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "framework/edition.h"
#include "framework/kit/message_box.h"
#include "framework/kit/planet_picture.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "texts/units.h"
#include "topics/common/question_bank.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/leaving.h"
#include "topics/hosts/lines.h"
#include "topics/hosts/scoring.h"
#include "topics/hosts/subject_place.h"

namespace vorby::topics {
namespace {

constexpr float kDuelSeconds = 90;
constexpr float kCorrectionSeconds = 0.5f, kWordCorrectionSeconds = 2;
constexpr int kWrongPenalty = 10;
constexpr int kDuelWinCoins = 100, kDuelDrawCoins = 10;

// A single slot made on first use, so a `RaceEntry` in another file can fill it during static
// initialisation. A later entry replaces an earlier one.
std::function<void(Ref<GenericZavadGameSetup>)>& RaceSetUp() {
  static std::function<void(Ref<GenericZavadGameSetup>)> setUp;
  return setUp;
}

bool InDuel() { return ZavadSave::save->currentActiveDuel && ZavadSave::save->currentActiveDuel->id > 0; }

uint32_t NewSeed() { return Random().Range(0, INT_MAX); }

// A negative lobby difficulty means no limit and gives the top level, while 0 is raised to 1.
int RaceDifficulty(int lobbyDifficulty) {
  return lobbyDifficulty < 0 ? kLevels : std::clamp(lobbyDifficulty, 1, kLevels);
}

void BuildScene(Scene& scene, const Subject& owner) {
  // An app can play in another's scene with sheets of its own.
  const Subject* current = SubjectOfApp(ZavadSave::Create()->currentApp);
  // The current app's subject takes over only when it has no scene of its own. If it has one, or
  // if the app has no subject, the scene's owner is played.
  const Subject& subject = current && current->scene.empty() ? *current : owner;
  AddSubjectPlace(scene, subject);
  const auto game = scene.camera()->Add<GenericZavadGameSetup>(subject);
  game->hud = NewObject(scene, "Hud")->Add<PracticeHud>();
  game->hud->Build(subject);
  game->view = AddQuestionView(scene);
}

// Runs during static initialisation, and the comma expression merely gives the constant a value.
// Each builder holds its subject by reference, so the subjects must live as long as the scenes can
// be opened.
const bool kScenesRegistered = (ForEverySubject([](const Subject& subject) {
                                  if (subject.scene.empty()) return;
                                  SceneEntry(subject.scene, [&subject](Scene& scene) { BuildScene(scene, subject); });
                                }),
                                true);

}  // namespace

RaceEntry::RaceEntry(std::function<void(Ref<GenericZavadGameSetup>)> setUp) { RaceSetUp() = std::move(setUp); }

// Setting up.

void GenericZavadGameSetup::Start() {
  ZavadSave& save = *ZavadSave::save;
  const Ref<GenericGetZavadText> stored = GenericGetZavadText::Current();
  homework_ = CurrentHomework();
  rated_ = stored->RatingGame;
  answers_ = AnswerLog(AnswerLog::Timing::MeanOfRight, save.useHWID);
  // Must come before the rows are chosen and the random stream is seeded, as both read `race`.
  if (stored->Multiplayer) SetUpRace();

  // Such homework asks each row once: it outranks custom questions, never recycles its rows, and
  // takes its question count from the size of the bag.
  const bool eachOnce = homework_ && homework_->assessment_type == "wordonce";
  const Dealing dealing = eachOnce                  ? Dealing::EachOnce
                          : save.useCustomQuestions ? Dealing::AtRandom
                                                    : subject_->dealing;
  bag_ = RowBag(ChosenRows(), dealing, subject_->recycles && !eachOnce);
  // Other homework brings its own minimum, and 0 leaves the game to the clock.
  questionCount_ = eachOnce ? bag_.size() : homework_ ? homework_->minimum : 0;
  asking_.random.Seed(race ? race->seed : NewSeed());
  // Help is kept to plain practice and ordinary homework or duels, and is off where results are
  // raced, rated or drawn from a set list.
  asking_.helped = !race && !rated_ && !eachOnce && !save.useCustomQuestions;
  SetLength();

  view->onAnswer = [game = Ref(this)](const Answer& answer) { game->Judge(answer); };
  // A clash gets no back button, just as its end page offers no second try.
  hud->back->OnTap(this, &GenericZavadGameSetup::BackFromGame)->SetActive(!(homework_ && IsClash(*homework_)));
  // There is no pause page: Escape is the way out, which homework asks about first.
  hud->back->hotkey = "escape";
  race ? Begin() : ShowStart();
}

void GenericZavadGameSetup::SetUpRace() {
  // The defaults go in first, so that the registered set-up can overwrite any of them, the seed
  // included.
  race = Race{.seed = NewSeed(), .maxDifficulty = RaceDifficulty(ZavadSave::save->currentDifficulty)};
  if (RaceSetUp()) RaceSetUp()(this);
}

// A race ignores the pupil's chosen topics and takes all rows up to its difficulty, leaving out
// the extra ones. Custom questions come next, if the subject can supply them, and the selected
// topics last.
std::vector<Row> GenericZavadGameSetup::ChosenRows() const {
  QuestionBank& bank = QuestionBank::Of(*subject_);
  const std::vector<Row>& all = bank.rows(Mode::Practice);
  std::vector<Row> rows;
  if (race) {
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [&](const Row& row) { return !row.extra && row.level <= race->maxDifficulty; });
  } else if (ZavadSave::save->useCustomQuestions && subject_->customRows) {
    rows = subject_->customRows();
  } else {
    rows = bank.RowsOf(GenericGetZavadText::Current()->SelectedTopic);
  }
  if (!rows.empty()) return rows;
  log::Warning("None of the chosen topics is in the {} sheet, so its first level is asked", subject_->name);
  return bank.RowsNear(Mode::Practice, 1);
}

// Later lines win: where a subject allows 60 seconds, a duel makes it 90, and homework with a
// limit of 120 makes it 120. With a question count the limit is set but never ends the game.
void GenericZavadGameSetup::SetLength() {
  timeLength_ = subject_->practiceSeconds;
  if (InDuel()) timeLength_ = kDuelSeconds;
  if (homework_ && homework_->timelimit > 0) timeLength_ = homework_->timelimit;
  questionCount_ > 0 ? hud->ShowQuestionsLeft(questionCount_) : hud->ShowSeconds(timeLength_);
}

void GenericZavadGameSetup::ShowStart() {
  const ZavadApp& app = ZavadSave::save->allAppInfo.at(subject_->app);
  const int help = InDuel() ? lines::kDuelHelp : questionCount_ > 0 ? lines::kCountedHelp : lines::kPracticeHelp;
  const std::string kind = InDuel() ? "Duel" : homework_ ? homework_->homework_name : "Practice";
  hud->SetActive(false);
  // One paragraph, so that a language whose sentences are longer than English's still fits it in three lines.
  const std::string howToPlay = Trim(AppText(subject_->howToAnswer) + " " + AppText(TextManager::GetText(help)));
  ShowStartPage({app.fullAppName, kind, howToPlay, kit::PlanetPicture(app)}, Call(this, &GenericZavadGameSetup::Begin),
                Call(this, &GenericZavadGameSetup::ExitGame));
}

// Playing.

void GenericZavadGameSetup::Begin() {
  state_ = State::Playing;
  hud->SetActive(true);
  NewQuestion();
}

void GenericZavadGameSetup::Update() {
  if (state_ != State::Playing) return;
  // Counted games add up their time too, because the pace on the end page is worked out from it.
  timePlayed_ += DeltaTime();
  if (questionCount_ > 0) return;
  // Capping at the limit makes the equality test below exact, and keeps the seconds shown from
  // going below 0.
  timePlayed_ = std::min(timePlayed_, timeLength_);
  hud->ShowSeconds(static_cast<int>(timeLength_ - timePlayed_));
  if (timePlayed_ == timeLength_) EndGame();
}

void GenericZavadGameSetup::NewQuestion() {
  // An empty bag ends the game as well, so a subject without rows goes to its results instead of
  // drawing from nothing.
  if (bag_.size() == 0 || (questionCount_ > 0 && answers_.answered() >= questionCount_)) return EndGame();
  view->Show(Ask(*subject_, bag_.Draw(asking_.random), asking_), subject_->speech);
}

void GenericZavadGameSetup::Judge(const Answer& answer) {
  // Read before anything else, while the view still shows the question that was answered.
  const float seconds = view->seconds();
  // Points depend on the streak before this answer, so the first right answer counts as a streak
  // of 0. A wrong answer that breaks a streak costs just the streak, and the next wrong one costs
  // 10 points. From 15 points after a streak, three wrong answers give 15, 5 and then 0, as the
  // score stops at 0.
  if (answer.right) {
    playerScore_ += PointsAfterStreak(combo_++);
  } else if (std::exchange(combo_, 0) == 0) {
    playerScore_ = std::max(0, playerScore_ - kWrongPenalty);
  }
  answers_.Add(view->question(), answer, seconds);
  bag_.Answered(answer.right, seconds);
  hud->React(answer.right, seconds, combo_);
  hud->ShowCounts(playerScore_, answers_.right(), answers_.wrong());
  // The answer is already in the log, so the number left includes it.
  if (questionCount_ > 0) hud->ShowQuestionsLeft(questionCount_ - answers_.answered());
  if (answer.right) return NewQuestion();
  // The clock keeps running during the correction, as the state is still `Playing`.
  StartRoutine(ShowCorrect());
}

Routine GenericZavadGameSetup::ShowCorrect() {
  view->Reveal();
  const bool isWord = std::holds_alternative<WordEntry>(view->question().answer);
  co_await Seconds(isWord ? kWordCorrectionSeconds : kCorrectionSeconds);
  // Time can run out during the wait, and a new question would then appear behind the end page.
  if (!ended()) NewQuestion();
}

// Leaving.

void GenericZavadGameSetup::BackFromGame() {
  if (ZavadSave::save->useHWID.empty()) return ExitGame();
  kit::ShowMessageBox(
      {},
      {.name = "BackPopup", .title = AppText("Leave your homework?"), .message = AppText("It is not finished yet.")},
      {{AppText("Leave"), kit::kStop, Call(this, &GenericZavadGameSetup::ExitGame), {}, "Leave"},
       {AppText("Keep going"), kit::kGo, {}, {}, "Keep going"}});
}

void GenericZavadGameSetup::ExitGame() {
  // Swapping the state and testing the old one sends a partial result just for a game under way.
  // From the start page nothing is sent, and after `EndGame` the result has already gone.
  if (std::exchange(state_, State::Ended) == State::Playing) Submit(false);
  view->Hide();
  // A duel that was never begun stays open at the school, but must not make the next game a duel.
  ZavadSave::save->currentActiveDuel.reset();
  GenericGetZavadText::Current()->ToMainMenu();
  race && race->onExit ? race->onExit() : LeaveTopicGame();
}

void GenericZavadGameSetup::Submit(bool finished) {
  // The homework id goes along even when it is empty, as it is outside homework.
  Submission answers(ZavadSave::save->useHWID, answers_.answeredTopics(), answers_.qAnswers());
  answers.incomplete = !finished;
  CurrentEdition().TakeResult({.kind = GameKind::Topic,
                               .score = playerScore_,
                               .gems = GemsFor(playerScore_),
                               .finished = finished,
                               .rated = finished && rated_ && !InDuel(),
                               .answers = std::move(answers)});
}

// The end.

void GenericZavadGameSetup::EndGame() {
  // Set before anything else, so that the clock stops and a waiting `ShowCorrect` asks nothing
  // more.
  state_ = State::Ended;
  view->Hide();
  hud->SetActive(false);
  // The question about leaving homework may still be open when the game ends, and would otherwise
  // stay over the results.
  Destroy(Find("BackPopup"));
  if (InDuel()) return DuelEndgame();

  endPage_ = EndPage::Show(Results());
  endPage_->Lock();
  endPage_->WaitToAllow();
  if (rated_) endPage_->Stamp("Rating", std::to_string(ScoreToRating(playerScore_)));
  Submit(true);
  if (race && race->onEnd) race->onEnd(endPage_);
}

EndPage::Contents GenericZavadGameSetup::Results() {
  const int right = answers_.right();
  // The whole playing time is shared among the right answers, time lost on wrong ones included: 60
  // seconds with 20 right shows a pace of 3. With none right, a text stands in for the division by
  // zero.
  const std::string pace =
      right > 0 ? InSeconds(SecondsText(timePlayed_ / right)) : AppText(TextManager::GetText(lines::kNoRightAnswer));
  return {.heading = race                 ? "You have finished!"
                     : questionCount_ > 0 ? "All done!"
                                          : "Time's up!",
          .remark = TextManager::GetText(lines::kPracticeRemarks + PracticeRemark(right, answers_.answered())),
          .gems = GemsFor(playerScore_),
          .tiles = {{"FinalScore", "stock/star", std::to_string(playerScore_), "Score"},
                    EndPage::RightTile(right),
                    EndPage::WrongTile(answers_.wrong()),
                    {"Pace", "stock/stopwatch", pace, "Per right answer"}},
          .missed = answers_.missed(),
          .playAgain = !race && !(homework_ && IsClash(*homework_)),
          .leave = Call(this, &GenericZavadGameSetup::ExitGame)};
}

void GenericZavadGameSetup::DuelEndgame() {
  endPage_ = EndPage::Show({.heading = "Retrieving final duel scores...",
                            .tiles = {{"OwnScore", "art/characters/vorby", std::to_string(answers_.right()), "You"}},
                            .missed = answers_.missed(),
                            .playAgain = false,
                            .leave = Call(this, &GenericZavadGameSetup::ExitGame)});
  // Stays locked until `OnScoresFetched` starts the countdown.
  endPage_->Lock();
  AddSprite(endPage_->card, "stock/crossed-swords", {0, 2.3}, 3);
  endPage_->heading->box.x = endPage_->remark->box.x;  // no stamp needs the corner
  endPage_->heading->wrap = false;
  endPage_->remark->SetLocalPosition({0, -0.3});
  ZavadSave::save->FetchDuelFinalScoresAndCallback(this, answers_.right());
  // Not held back for the reply: a pupil who tires of waiting may close the game.
  Submit(true);
}

void GenericZavadGameSetup::OnScoresFetched(int ownScore) {
  ZavadSave& save = *ZavadSave::save;
  // A missing response becomes an empty list, and so is treated like an opponent who has not
  // played yet.
  const std::vector<DuelScoreData> scores = save.currentDuelScores.value_or(DuelScoresResponse()).scores;
  const auto opponent = std::find_if(scores.begin(), scores.end(),
                                     [&](const DuelScoreData& score) { return score.pupil_id != save.pInfo.pupil_id; });
  if (opponent == scores.end()) {
    endPage_->heading->text = AppText("You now need to wait for your opponent to play.");
    endPage_->remark->text = AppText("Look in your duels later to see who won.");
  } else {
    // With 14 right against 11 the lead is 3, a win worth 100 coins. A draw brings 10, and a loss
    // changes and saves nothing.
    const int lead = ownScore - opponent->correct;
    endPage_->heading->text = AppText(lead > 0 ? "You Won!" : lead < 0 ? "You Lost" : "Draw!");
    endPage_->remark->text = AppText(lead > 0 ? "Opponent Lost" : lead < 0 ? "Opponent Won" : "Draw!");
    endPage_->SetTiles({{"OwnScore", "art/characters/vorby", std::to_string(ownScore), "You"},
                        {"OpponentScore", "art/characters/yunna", std::to_string(opponent->correct), "Opponent"}});
    if (lead >= 0) {
      save.ChangeCoins(lead > 0 ? kDuelWinCoins : kDuelDrawCoins);
      save.DoSave();
    }
  }
  // Dropped once read, so that a later duel cannot take these for its own.
  save.currentDuelScores.reset();
  endPage_->WaitToAllow();
}

void GenericZavadGameSetup::ListMessages(Messages& messages) const {
  // The name is the link to the handler, which nothing in this class calls directly, so a rename
  // must change both ends.
  messages.Add("OnScoresFetched", &GenericZavadGameSetup::OnScoresFetched);
}

}  // namespace vorby::topics
