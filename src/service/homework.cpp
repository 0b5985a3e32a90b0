// The homework list, worksheets, and the progress that results make in them.
#include <tuple>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "service/current_game.h"
#include "service/internals.h"

namespace vorby {
namespace {

using notices::Tell;

constexpr int kClashWarningSeconds = 3 * 60;
constexpr float kStartingTaskSeconds = 2;

/// A test that is marked as a whole, and has no topics that a game must know.
bool IsAssessment(const Homework& homework) {
  return homework.galaxy_id == galaxy::kMathsCatchUp || homework.galaxy_id == galaxy::kLiteracyCatchUp ||
         homework.galaxy_id == galaxy::kAssessments;
}

// Topics, a subject or a word list are each enough to play. The galaxy and the two types named
// last need none of them.
bool HasNothingToPlay(const Homework& homework) {
  return homework.topics.empty() && homework.subject.empty() && homework.custom_list.empty() &&
         homework.galaxy_id != galaxy::kAssessments && homework.assessment_type != "drope" &&
         homework.assessment_type != "ytoi";
}

/// Its questions come with the homework or the game, not from a sheet's topics.
bool BringsItsOwnQuestions(const Homework& homework) {
  return homework.galaxy_id == galaxy::kTablesCheck || !homework.custom_list.empty();
}

// A single unknown topic rules the homework out. With no topics at all the answer is true;
// `HasNothingToPlay` deals with that case.
bool CanPlayEveryTopic(const Homework& homework, const std::vector<TopicId>& known) {
  const bool isLearnGame = Contains(homework.assessment_type, "learn");
  if (IsAssessment(homework) || BringsItsOwnQuestions(homework) || isLearnGame) return true;
  return std::all_of(homework.topics.begin(), homework.topics.end(), [&](const HwTopic& topic) {
    return Contains(topic.name, "WR") || FindBy(known, &TopicId::topic_key, topic.topic_key);
  });
}

// A recorded level wins whenever it is a number, even 0. Otherwise the best attempts are added up:
// topics at 4 and 7 give 11, but with a recorded "9" the result is 9.
int Progress(const Homework& homework) {
  if (const std::optional<int> best = ParseInt(homework.highest_level_reached)) return *best;
  if (BringsItsOwnQuestions(homework)) return 0;
  int sum = 0;
  for (const HwTopic& topic : homework.topics) sum += topic.best_attempt;
  return sum;
}

// Works out a homework's score and whether it can be listed, and counts it for its app. It adds to
// the app's counters, so they must have been set to zero before the first homework, as
// `SortAllHomework` does.
void Prepare(ZavadSave& save, Homework& homework) {
  ZavadApp* app = save.AppOfGalaxy(homework.galaxy_id);
  const bool playable = app && !HasNothingToPlay(homework) && CanPlayEveryTopic(homework, save.workingIDs);
  if (!playable) log::Debug("Homework {} has no game, or topics that no game knows", homework.id);
  homework.combinedScore = Progress(homework);
  // Homework with a code counts as broken too, which keeps it out of the app's counts and of
  // `currentHomework`.
  homework.broken = !playable || !homework.code.empty();
  // Past this line `app` cannot be null, since homework without an app is broken.
  if (homework.broken) return;
  ++app->totalHomework;
  if (homework.Unfinished() && !IsClash(homework)) ++app->homeworkDue;
}

/// The school's list lacks an attempt that is still waiting here.
void KeepUnsentAttempts(ZavadSave& save, const HomeworkList& former) {
  // `former` still holds the old objects, because `TakeHomework` makes new ones. Only homework
  // with an upload still in the queue gets its old attempts back; for the rest the school's
  // version stands.
  for (const auto& known : former) {
    const std::string id = std::to_string(known->id);
    const std::shared_ptr<Homework> fetched = save.GetHomeworkFromID(id);
    if (!fetched || !save.internals().queue.Holds("homework_id", id)) continue;
    fetched->submissions = known->submissions;
    fetched->highest_level_reached = known->highest_level_reached;
  }
  // The restored levels change the scores, and with them the order and the counts.
  save.SortAllHomework();
}

/// It counts from now, whenever the school hears of it: a test is taken once, and a clash has only so many attempts.
void CountAttempt(Homework& homework, const Submission& submission) {
  LeagueSubmission& attempt = homework.submissions.emplace_back();
  attempt.platform = submission.incomplete ? "|incomplete" : "";
  attempt.sub_topicstats = submission.topics;
  // Comes last because it works on the attempt's topics, set just above.
  attempt.GenerateStats();
}

Routine GetHomeworkRequest(ZavadSave& save) {
  NoteAsked(save, Listing::Homework);
  // A list fetched ahead of the last game's result would show that homework as still to do.
  co_await SendWhatWaits(save);
  const Reply reply = co_await save.internals().client.Get("/api/homework");
  NoteAnswer(save, Listing::Homework, reply.ok());
  // A failure leaves the lists as they were; only the listing's state changes.
  if (!reply.ok()) co_return;
  // Copied before `TakeHomework` clears the list, or the unsent attempts would be lost with it.
  const HomeworkList former = save.allHomework;
  TakeHomework(save, reply);
  KeepUnsentAttempts(save, former);
  // Until this call `currentHomework` still points to the old objects, so the page is told only
  // afterwards.
  save.FilterHomework();
  Tell(notices::kHomework, "ArrangeHomework");
}

// A task already on the page keeps its present object. Otherwise an entry with the same id gives
// way to the new one, which goes into both lists: `GetHomeworkFromID` searches `allHomework` only.
void ListWorksheet(ZavadSave& save, const std::shared_ptr<Homework>& task) {
  const auto isTask = [&](const auto& homework) { return homework->id == task->id; };
  if (std::any_of(save.currentHomework.begin(), save.currentHomework.end(), isTask)) return;
  std::erase_if(save.allHomework, isTask);
  save.allHomework.push_back(task);
  save.currentHomework.push_back(task);
}

Routine GetWorkSheetTaskRequest(ZavadSave& save, std::string code) {
  const HttpFields form = {{"id", std::to_string(save.pInfo.pupil_id)}, {"code", code}};
  const Reply reply = co_await save.internals().client.Post("/api/getworksheettask", form, Auth::Token);
  if (!reply.ok() || !reply.json.Has("id")) {
    // A good reply without an id means that the code matched no task; any other failure is
    // reported as one.
    co_await (reply.ok() ? notices::Flash("Invalid Code") : notices::ReportFailure());
    co_return;
  }
  const auto task = std::make_shared<Homework>(reply.As<Homework>());
  // Keeps the task from raising `unfinishedImportantHw`.
  task->important = 0;
  save.worksheetTask = task;
  Tell(notices::kHub, "ShowRequestPopup", "Starting Task");
  co_await RealSeconds(kStartingTaskSeconds);
  // Listed after the wait, not before, since a refresh that ends in the meantime rebuilds both
  // lists and would drop the task.
  ListWorksheet(save, task);
  if (EqualIgnoringCase(code, "mtc")) save.practiceGame = false;
  Tell(notices::kHomework, "PlayGame", std::to_string(task->id));
}

}  // namespace

// Replaces every object, so pointers from before the call no longer belong to the list.
void TakeHomework(ZavadSave& save, const Reply& reply) {
  save.allHomework.clear();
  for (Homework& homework : reply.As<std::vector<Homework>>()) {
    save.allHomework.push_back(std::make_shared<Homework>(std::move(homework)));
  }
  save.SortAllHomework();
}

// Updates the homework on this device without waiting for the school. With a best of 12, topics of
// 8 and 6 correct raise it to 14; answers on topics outside the homework are not counted. For an
// assessment only `level_achieved` can raise the best.
void RecordHomeworkProgress(ZavadSave& save, const Submission& submission) {
  const std::shared_ptr<Homework> homework = save.GetHomeworkFromID(submission.homework_id);
  if (!homework) return;
  CountAttempt(*homework, submission);
  // A result without topics still counts as an attempt but cannot change the best.
  if (submission.topics.empty()) return;
  int correct = 0;
  for (const TopicInfoHolder& topic : submission.topics) {
    if (FindBy(homework->topics, &HwTopic::topic_key, topic.topic_key)) correct += topic.num_correct;
  }
  // Once a level is written, `Progress` no longer adds up the topics, so the sum made so far must
  // go into the first one.
  const int before = ParseInt(homework->highest_level_reached).value_or(homework->combinedScore);
  const int best = std::max({before, submission.level_achieved, IsAssessment(*homework) ? 0 : correct});
  homework->highest_level_reached = std::to_string(best);
}

// Shows in `combinedScore` only after the next sort, and only while no level is recorded for the
// homework.
void RecordBestAttempt(ZavadSave& save, const TopicInfoHolder& topic) {
  const std::shared_ptr<Homework> homework = save.GetHomeworkFromID(topic.homework_id);
  if (!homework) return;
  for (HwTopic& set : homework->topics) {
    if (set.topic_key == topic.topic_key) set.best_attempt = std::max(set.best_attempt, topic.num_correct);
  }
}

// Does not refill `currentHomework`, but that list shares its objects with `allHomework`, so the
// new scores and flags show there too.
void RefreshHomework(ZavadSave& save) {
  save.SortAllHomework();
  save.RecalculateUnfinished();
}

RoutineHandle ZavadSave::UpdateHomework() { return StartRoutine(GetHomeworkRequest(*this)); }

void ZavadSave::SortAllHomework() {
  // `Prepare` only adds to these counts, so without the reset each sort would count all the
  // homework again.
  for (ZavadApp& app : allAppInfo) app.homeworkDue = app.totalHomework = 0;
  for (const auto& homework : allHomework) Prepare(*this, *homework);
  const auto order = [](const Homework& homework) {
    // The least progress comes first, then the higher `important`, then the earlier due date.
    // Homework at 0 and due next week stands before homework at 5 and due today.
    return std::tuple(homework.combinedScore, -homework.important, homework.dueDate.unixSeconds());
  };
  std::stable_sort(allHomework.begin(), allHomework.end(),
                   [&](const auto& a, const auto& b) { return order(*a) < order(*b); });
}

void ZavadSave::FilterHomework() {
  currentHomework.clear();
  for (const auto& homework : allHomework) {
    // A combined app lists the homework of every galaxy; otherwise only that of the current one.
    const bool forThisApp = combinedApp || std::to_string(homework->galaxy_id) == GetCurrentGalaxyId();
    if (forThisApp && !homework->broken) currentHomework.push_back(homework);
  }
  RecalculateUnfinished();
}

// Reads `currentHomework`, so it has to run again whenever that list or an attempt in it changes.
void ZavadSave::RecalculateUnfinished() {
  const DateTime now = DateTime::Now();
  unfinishedImportantHw = unfinishedClash = false;
  for (const auto& homework : currentHomework) {
    // Any attempt counts, since a test that was left at once cannot be opened again.
    const bool untouched = homework->Unfinished() && homework->submissions.empty();
    if (homework->broken || homework->unavailable || !untouched) continue;
    // Positive before the start, zero or negative once it has begun.
    const int64_t startsIn = homework->startDate.SecondsSince(now);
    if (homework->important != 0 && startsIn <= 0) unfinishedImportantHw = true;
    // A clash that starts in 170 seconds already raises the flag, one in 200 seconds does not yet,
    // and it stays raised until the due date.
    const bool nearOrRunning = startsIn <= kClashWarningSeconds && now < homework->dueDate;
    if (homework->assessment_type == "clash" && nearOrRunning) unfinishedClash = true;
  }
}

// Compares as text, so the empty id that stands for no homework matches nothing and gives null.
std::shared_ptr<Homework> ZavadSave::GetHomeworkFromID(std::string_view id) const {
  for (const auto& homework : allHomework) {
    if (std::to_string(homework->id) == id) return homework;
  }
  return nullptr;
}

RoutineHandle ZavadSave::GetWorkSheetTask(std::string code) {
  return StartRoutine(GetWorkSheetTaskRequest(*this, std::move(code)));
}

// Once the topics are cleared, `WorksheetTopicKey` answers with an empty key, so later games no
// longer count as played for the task.
void ZavadSave::EmptyWorksheetTopics() {
  if (!save) return;
  save->worksheetTask = nullptr;
  save->worksheetTopics.clear();
}

}  // namespace vorby
