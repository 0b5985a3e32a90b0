/*
 * Carries a learn game through its rounds, from the saved round to the final result. Start
 * restores the pupil's choices, loads the topic and opens the first round. After that NewRound
 * closes a round and shows the card for the next, and StartNewRound opens it, in turns that
 * isTransitioning_ enforces. The deriving game supplies the questions, passes its answers to Mark
 * or React, and hands those meant for the school to Record. EndGame and OnQuit store how far the
 * pupil came.
 */
#include "story/learn/learn_mode.h"

#include <algorithm>

#include "engine/audio/speech.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/kit/hud.h"
#include "framework/minigame/reset.h"
#include "framework/minigame/tutorial.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"

namespace vorby::learn {
namespace {

constexpr int kCoinsForFinishing = 100;
constexpr float kVoiceDelay = 0.1f;
constexpr char kHomeworkWarning[] =
    "Warning! If you leave this task part done, it will show as incomplete and you will have to start again.";

// A homework in use is matched by its id alone. Without one, subject and topic decide, and that
// can also find an unfinished homework, whose id Resume then takes up.
bool IsChosen(const PlayerLearnSave& game, ZavadSave& save) {
  if (!save.useHWID.empty()) return game.homeworkID == save.useHWID;
  return game.subject == save.CurrentApp().backendID && game.topic == save.LearnSpellingTopic;
}

/// Chooses the half of a times table that a topic such as "7|higher" names. False when it names none.
bool ChooseTable(const std::string& topic, ZavadSave& save) {
  const std::vector<std::string> parts = Split(topic, "|");
  const std::optional<int> table = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
  // A topic without exactly two parts, or without a number in front, leaves the save as it was.
  if (!table) return false;
  save.LearnMultNumber = *table;
  save.LearnMultLevel = parts[1];
  return true;
}

/// Takes up the choices of the pupil's unfinished game, if there is one, and returns the round that it reached.
int Resume(ZavadSave& save) {
  const auto game = std::find_if(save.playerLearnSaves.begin(), save.playerLearnSaves.end(),
                                 [&](const PlayerLearnSave& each) { return IsChosen(each, save); });
  if (game == save.playerLearnSaves.end()) return 0;

  // A homework has a key of its own for its table, and has chosen that table already.
  const bool timesTable = game->subject == save.allAppInfo[kMultiplicationApp].backendID;
  // ChooseTable is called for its effect on the save: "7|higher" sets table 7 and the half
  // "higher". Only a topic that names no table and is not the one already chosen is given up, and
  // the game then starts from the first round.
  if (timesTable && !ChooseTable(game->topic, save) && game->topic != save.LearnSpellingTopic) {
    log::Warning("The saved learn game \"{}\" names no times table", game->topic);
    return 0;
  }
  save.LearnSpellingTopic = game->topic;
  if (!game->homeworkID.empty()) save.useHWID = game->homeworkID;
  return game->round;
}

void StoreProgress(ZavadSave& save, int round, bool completed) {
  save.UpdatePlayerLearnSave(save.CurrentApp().backendID, save.LearnSpellingTopic, round, save.useHWID, completed);
}

Submission LearnSubmission(Submission submission) {
  submission.learnMode = true;
  return submission;
}

}  // namespace

void LearnmodeSettings::Start() {
  // Each round's place is named after its number, "Round1" onwards, so that one can tell which is shown.
  for (size_t place = 0; place < rounds.size(); ++place) rounds[place].art->SetName(fmt::format("Round{}", place + 1));
  learnMode = true;
  timeCount = rounds.front().seconds;
  GenericSettings::Start();

  const Ref<ZavadSave> save = ZavadSave::save;
  // This comes before LoadTopic, since Resume may change the choices that the topic is read from.
  // The limit keeps a saved round inside the list: with four rounds, a saved 6 becomes 3.
  const int reached = save ? std::min(Resume(*save), static_cast<int>(rounds.size()) - 1) : 0;
  const bool playable = LoadTopic();
  if (save) save->playingLearnMode = playable;
  if (!playable) return ShowNothingToLearn();

  record_ = AnswerRecord(AnswerRecord::Timing::MeanOfRight, HomeworkId());
  if (!record_.homeworkId().empty()) exitText->text = OwnText(kHomeworkWarning);
  ReportRound();
  OpenRound();
  // Passes through the earlier rounds one by one. StartNewRound must follow each NewRound: while
  // isTransitioning_ is set, NewRound returns at once, so round would stand still and the loop
  // would not end.
  while (round < reached) {
    NewRound();
    StartNewRound();
  }
}

void LearnmodeSettings::ShowNothingToLearn() {
  log::Warning("The chosen topic has nothing for {} to ask", CurrentScenePath());
  rounds.front().art->SetActive(true);
  exitText->text = OwnText("There is nothing to learn in this topic yet.");
  stayButton->SetActive(false);
  OpenExit();
}

void LearnmodeSettings::update() { answerTime_ += DeltaTime(); }

void LearnmodeSettings::OpenRound() {
  const LearnRound& opened = rounds[round];
  opened.art->SetActive(true);
  questionPanel->SetActive(true);
  ShowClock(opened.showsClock);
  const Ref<GennericTutorial> firstSteps = kit::Tutorial(questionPanel);
  firstSteps->AddStage({kit::Hint(firstSteps, opened.hintPlace, OwnText(opened.hint))});
  hint_ = firstSteps->object();
  SetLearnQuestions();
}

void LearnmodeSettings::NewRound() {
  // A second call before StartNewRound does nothing, so a round that is ended twice does not skip
  // the next one.
  if (std::exchange(isTransitioning_, true)) return;
  GenericSettings::NewRound();
  if (round + 1 == std::ssize(rounds)) return EndGame();

  StopAllRoutines();
  DismissHint();
  ShowClock(false);
  questionPanel->SetActive(false);
  rounds[round].art->SetActive(false);

  // The number goes up already here, so leaving from the card stores the round to come.
  const LearnRound& next = rounds[++round];
  next.transition->SetActive(true);
  transitionCard->SetActive(true);
  roundTitle->text =
      fmt::format(fmt::runtime(OwnText("Round {} of {}: {}")), round + 1, rounds.size(), OwnText(next.title));
  roundInstruction->text = OwnText(next.instruction);
  if (playing()) AnnounceRound();
  if (ReportsEachRound()) ReportRound();
}

void LearnmodeSettings::AnnounceRound() {
  PlayEffect("level-up");
  if (menu->options.speakGoal) roundListen->ReadMessage();
}

void LearnmodeSettings::StartNewRound() {
  isTransitioning_ = false;
  if (playing()) speech::Stop();
  transitionCard->SetActive(false);
  rounds[round].transition->SetActive(false);
  timeCount = rounds[round].seconds;
  setTime();
  OpenRound();
}

void LearnmodeSettings::ShowClock(bool shown) { topBar->ShowClock(shown); }

void LearnmodeSettings::ReportRound() const {
  const Ref<ZavadSave> save = ZavadSave::save;
  // In a clash each report would use up an attempt, and leave none for the result.
  const std::shared_ptr<Homework> homework = CurrentHomework();
  if (!save || (homework && IsClash(*homework))) return;
  save->currentPlatform = fmt::format("LearnRound{}", round + 1);
  save->EarlySubmission(LearnSubmission({save->useHWID, {}}));
}

void LearnmodeSettings::EndGame() {
  if (reachedEndGame) return;
  StopAllRoutines();
  // First, so that the score and the experience go with the upload below.
  GenericSettings::EndGame();

  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save) return;
  save->aSub = LearnSubmission(record_.ToSubmission());
  // A game can end with no answer recorded; the topic is then entered by hand, so that the result
  // still names it and its homework.
  if (record_.answered() == 0)
    save->aSub.topics = {{.topic_key = save->LearnSpellingTopic, .homework_id = save->useHWID}};
  save->ChangeCoins(kCoinsForFinishing);
  StoreProgress(*save, round, true);
}

void LearnmodeSettings::OnQuit() {
  const Ref<ZavadSave> save = ZavadSave::save;
  // An empty topic left playingLearnMode false in Start, and nothing is stored for it.
  if (save && save->playingLearnMode) StoreProgress(*save, round, false);
}

void LearnmodeSettings::OpenExit() {
  HelpMenu();
  exitScreen->SetActive(true);
}

void LearnmodeSettings::CloseExit() {
  exitScreen->SetActive(false);
  ContinueGame();
}

void LearnmodeSettings::Mark(bool correct, Stakes stakes) {
  // Only whole seconds count: a right answer worth 50 that took 4.6 seconds earns 46. A wrong one
  // costs the same however long it took.
  IncreaseScore(correct ? stakes.right - static_cast<int>(answerTime_) : stakes.wrong);
  React(correct);
}

void LearnmodeSettings::React(bool correct) {
  DismissHint();
  GiveFeedback(feedbackPlace, correct);
  const LearnRound& current = rounds[round];
  current.vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  // A round may leave onRight unset, and calling an empty std::function would throw.
  if (correct && current.onRight) current.onRight();
}

void LearnmodeSettings::Record(QuestionAnswered answer) {
  record_.Add(ZavadSave::save ? ZavadSave::save->LearnSpellingTopic : "", std::move(answer), answerTime_);
}

void LearnmodeSettings::Speak(AudioClip clip) {
  voice->Stop();
  voice->clip = std::move(clip);
  StartRoutine(PlayVoiceLine());
}

// NewRound stops this along with the other routines, so a line still in its delay is not heard
// over the card.
Routine LearnmodeSettings::PlayVoiceLine() {
  co_await Seconds(kVoiceDelay);
  ReadMessage();
}

void LearnmodeSettings::ReadMessage() { voice->Play(); }

}  // namespace vorby::learn
