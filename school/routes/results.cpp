// Played games: their upload, and the pupil's own statistics over them.
#include <algorithm>

#include <fmt/format.h>

#include "school/common/text.h"
#include "school/routes/rows.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

constexpr int kMostTopics = 2000;
/// An answer as the game lists it, its question and what the pupil gave: the longest question that the game asks is
/// under 1 KiB.
constexpr std::size_t kMostAnswerBytes = 2 * 1024;
/// Every field that the game sends with a played game, beside its topics. Any other is refused, so that the form is
/// no bigger than the game makes it.
constexpr std::string_view kSubmissionFields[] = {"platform", "level_reached",     "rating",  "custom",  "homework_id",
                                                  "game_id",  "questionsAnswered", "is_duel", "duel_id", "upload_id"};
constexpr const char* kTopicMembers[] = {"topic_key",        "game_key",         "num_asked",   "num_correct",
                                         "average_ans_time", "total_time_taken", "homework_id", "rating"};

std::string TopicField(int index, const char* member) { return fmt::format("topicstats[{}][{}]", index, member); }

/// How many topics were sent. A field that belongs to none of them would be lost, so it refuses the request.
int CountTopics(const Form& form) {
  int topics = 0;
  std::size_t fields = 0;
  for (; topics < kMostTopics && form.Has(TopicField(topics, "topic_key")); ++topics) {
    for (const char* member : kTopicMembers) fields += form.Has(TopicField(topics, member));
  }
  if (fields != form.CountBeginningWith("topicstats")) throw BadField("topicstats");
  return topics;
}

TopicResult ReadTopic(const Form& form, int index) {
  const int asked = form.Integer(TopicField(index, "num_asked"), limit::kAsked);
  return {.key = form.Text(TopicField(index, "topic_key")),
          .asked = asked,
          .correct = form.Integer(TopicField(index, "num_correct"), {.least = 0, .most = asked}),
          .average_seconds = form.Seconds(TopicField(index, "average_ans_time"), false),
          .seconds = form.Seconds(TopicField(index, "total_time_taken"), true)};
}

/// The answers that a game lists, `{"qlist": [...]}`: no more than the questions that it asked, and a few notes beside
/// them, whose question begins with "#" (how confident the pupil felt with a paper).
void CheckAnswers(const std::string& text, int asked) {
  constexpr int kMostNotes = 4;
  if (text.empty()) return;
  const Json answers = ParseSentJson(text);
  const bool listed = answers.size() == 1 && answers.contains("qlist") && answers["qlist"].is_array();
  if (!listed) throw BadField("questionsAnswered");
  int notes = 0;
  for (const Json& answer : answers["qlist"]) {
    if (!answer.is_object() || answer.dump().size() > kMostAnswerBytes) throw BadField("questionsAnswered");
    const Json question = answer.value("question", Json());
    notes += question.is_string() && question.get<std::string>().starts_with('#');
  }
  const int answered = static_cast<int>(answers["qlist"].size()) - notes;
  if (answered > asked || notes > kMostNotes) throw BadField("questionsAnswered");
}

/// A submission as it was sent: not yet known to be any pupil's.
struct Submission {
  Result result;
  std::optional<int> homework_id;
  std::optional<int> duel_id;
};

Submission ReadSubmission(const Call& call, std::string_view kind) {
  const Form& form = call.form;
  Result result{.kind = kind,
                .galaxy_id = RequireApp(AppOfGalaxy(form.Integer("game_id")), "game_id").galaxy_id,
                .platform = form.RequiredText("platform"),
                .level_reached = form.OptionalInteger("level_reached", limit::kLevel),
                .rating = form.OptionalInteger("rating", limit::kRating),
                .custom = form.Bytes("custom") == "true",
                .answers = form.JsonText("questionsAnswered", Json::value_t::object),
                .created_at = call.now};
  for (int i = 0, count = CountTopics(form); i < count; ++i) result.topics.push_back(ReadTopic(form, i));
  // No topics is a game in which nothing was answered: a learn game just begun, a duel or a race that the pupil
  // watched go by. No more questions in all than one game can ask.
  const bool is_duel = form.Bytes("is_duel") == "true";
  if (!limit::kAsked.Holds(result.Asked())) throw BadField("topicstats");
  CheckAnswers(result.answers, result.Asked());
  for (const std::string& name : form.NamesBeginningWith("")) {
    const bool known =
        name.starts_with("topicstats") || std::ranges::find(kSubmissionFields, name) != std::end(kSubmissionFields);
    if (!known) throw BadField(name);
  }
  return {.result = std::move(result),
          .homework_id = form.OptionalInteger("homework_id"),
          .duel_id = is_duel ? std::optional(form.Integer("duel_id")) : std::nullopt};
}

/// A pupil may keep only so much each hour: whatever one device sends, the school's disk holds the others' work too.
void TakeStorage(const Call& call, const Pupil& pupil) {
  const Time wait = call.allowances.storage.Take(fmt::format("pupil {}", pupil.id),
                                                 static_cast<double>(call.request.body.size()), call.now);
  if (wait) throw Refusal::TryAgainAfter(wait, "Too much has been sent: wait before sending more.");
}

void Record(Database& db, const Pupil& pupil, Submission& submission) {
  Result& result = submission.result;
  result.pupil_id = pupil.id;
  result.homework_id = OwnHomework(db, pupil, submission.homework_id);
  RecordResult(db, result);
  if (submission.duel_id) {
    const int incorrect = std::max(0, result.Asked() - result.Correct());
    RecordDuelScore(db, *submission.duel_id, pupil.id, result.Correct(), incorrect);
  }
}

/// A whole class submits at once, so each request is read on its own thread and only the writing is queued.
Handler SaveSubmission(std::string_view kind) {
  return [kind](const Call& call) {
    Submission submission;
    try {
      submission = ReadSubmission(call, kind);
    } catch (const Refusal&) {
      call.store.Run([&](Database& db) { Authenticate(call, db); });  // A stranger gets 401, whatever was sent.
      throw;
    }
    call.store.Run([&](Database& db) {
      const Pupil pupil = Authenticate(call, db);
      if (!IsNewUpload(call, db, pupil)) return;
      TakeStorage(call, pupil);
      Record(db, pupil, submission);
    });
    return SavedReply();
  };
}

const App& AppOfGameKey(const Form& form, const std::string& field) {
  constexpr std::string_view kPrefix = "basic_";
  const std::string_view key = form.Bytes(field);
  return RequireApp(key.starts_with(kPrefix) ? AppWithId(key.substr(kPrefix.size())) : nullptr, field);
}

/// Statistics of games that made no submission. They may come from several games: a result is made for each run of
/// topics with the same app and homework.
Response SaveTopicStatistics(const Call& call, Database& db, const Pupil& pupil) {
  if (!IsNewUpload(call, db, pupil)) return SavedReply();
  TakeStorage(call, pupil);
  std::vector<Result> results;
  for (int i = 0, count = CountTopics(call.form); i < count; ++i) {
    const int galaxy_id = AppOfGameKey(call.form, TopicField(i, "game_key")).galaxy_id;
    const auto homework_id = OwnHomework(db, pupil, call.form.OptionalInteger(TopicField(i, "homework_id")));
    if (results.empty() || results.back().galaxy_id != galaxy_id || results.back().homework_id != homework_id) {
      results.push_back({.pupil_id = pupil.id,
                         .kind = result_kind::kTopics,
                         .galaxy_id = galaxy_id,
                         .homework_id = homework_id,
                         .platform = "Story",
                         .rating = call.form.OptionalInteger(TopicField(i, "rating"), limit::kRating),
                         .created_at = call.now});
    }
    results.back().topics.push_back(ReadTopic(call.form, i));
  }
  if (results.empty()) throw BadField("topicstats");
  for (const Result& result : results) RecordResult(db, result);
  return SavedReply();
}

/// A difficulty of -1 has the game look the level up in its own sheet of topics.
Response TopicStatistics(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(db.Rows(R"(
      SELECT CAST(r.galaxy_id AS TEXT) AS galaxy_id, t.topic_key, coalesce(named.name, t.topic_key) AS name,
             sum(t.asked) AS num_asked, sum(t.correct) AS num_correct, -1 AS difficulty
      FROM results r JOIN result_topics t ON t.result_id = r.id
      LEFT JOIN topics named ON named.galaxy_id = r.galaxy_id AND named.topic_key = t.topic_key
      WHERE r.pupil_id = ? AND r.kind != 'level' AND NOT r.custom
      GROUP BY r.galaxy_id, t.topic_key)",
                           {pupil.id}));
}

/// The furthest endless run in each app. Here, unlike in the league, the game expects the galaxy as `game_id`.
Response EndlessRankings(const Call&, Database& db, const Pupil& pupil) {
  return JsonReply(WithDateTexts(db.Rows(R"(
      SELECT id, id AS submission_id, pupil_id, galaxy_id AS game_id, max(coalesce(level_reached, 0)) AS level_reached,
             correct AS score, created_at, created_at AS updated_at
      FROM results WHERE pupil_id = ? AND kind = 'endless' GROUP BY galaxy_id)",
                                         {pupil.id})));
}

}  // namespace

Routes ResultRoutes() {
  return {
      {"POST", "/api/submissions", SaveSubmission(result_kind::kGame)},
      {"POST", "/api/endlesssubmission", SaveSubmission(result_kind::kEndless)},
      {"POST", "/api/topicstats", ForPupil(SaveTopicStatistics)},
      {"GET", "/api/topicstats/stats", ForPupil(TopicStatistics)},
      {"GET", "/api/endlessrankings", ForPupil(EndlessRankings)},
  };
}

}  // namespace vorby::school
