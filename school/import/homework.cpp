// One piece of homework: a task, an assessment, a class clash or a worksheet.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "school/import/sections.h"

namespace vorby::school {
namespace {

/// The longest worksheet code that the game lets a pupil type.
constexpr std::size_t kLongestCode = 20;

Json ReadTopicIds(Database& db, const App& app, const Entry& topics) {
  Json ids = Json::array();
  for (const Entry& topic : topics.ItemsUniqueBy("key")) ids.push_back(ImportTopic(db, app, topic));
  return ids;
}

/// The teacher's own spelling list, in the form that the game reads; empty when there is none.
std::string ReadWordList(const Entry& words) {
  Json list = Json::array();
  for (const Entry& word : words.Items()) {
    word.Allow({"word", "question"});
    list.push_back({{"id", list.size() + 1}, {"question", word["question"].Text()}, {"word", word["word"].Text()}});
  }
  return list.empty() ? "" : Json{{"list", list}}.dump();
}

Json ReadPupilIds(Database& db, Id school_id, const Entry& usernames) {
  Json ids = Json::array();
  for (const Entry& username : usernames.Items()) ids.push_back(ReadPupil(db, school_id, username));
  return ids;
}

/// The game lower-cases what the pupil types before it compares, so a capital in a PIN could never be matched.
std::string ReadPin(const Entry& entry) {
  std::string pin = entry.Text("");
  std::transform(pin.begin(), pin.end(), pin.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return pin;
}

std::string ReadCode(const Entry& entry) {
  std::string code = entry.Text("");
  if (code.size() > kLongestCode) entry.Fail(fmt::format("must have at most {} characters", kLongestCode));
  return code;
}

}  // namespace

Id ImportTopic(Database& db, const App& app, const Entry& topic) {
  topic.Allow({"key", "name"});
  return *db.Number(R"(
      INSERT INTO topics VALUES (NULL, ?1, ?2, coalesce(nullif(?3, ''), ?2))
      ON CONFLICT DO UPDATE SET name = coalesce(nullif(?3, ''), name) RETURNING id)",
                    {app.galaxy_id, topic["key"].Text(), topic["name"].Text("")});
}

void ImportHomework(const Importing& importing, Id school_id, Id class_id, const Entry& homework) {
  homework.Allow({"key", "name", "app", "type", "starts", "ends", "important", "code", "pin", "options", "time_limit",
                  "minimum", "max_attempts", "topics", "words", "pupils", "active"});
  Database& db = importing.db;
  const App& app = homework["app"].ToApp();
  const Period period = ReadPeriod(homework, importing.now);
  const std::string key = homework["key"].Text();
  // Replacing the row under its old id keeps its results.
  const auto id = db.Number("SELECT id FROM homework WHERE class_id = ? AND key = ?", {class_id, key});
  db.Execute(R"(
      REPLACE INTO homework (id, class_id, key, name, galaxy_id, type, starts_at, ends_at, important, code, pin, options,
                             time_limit, minimum, max_attempts, topic_ids, custom_list, pupil_ids, active)
      VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
             {id, class_id, key, homework["name"].Text(""), app.galaxy_id, homework["type"].Text(""), period.starts_at,
              period.ends_at, homework["important"].Flag(false), ReadCode(homework["code"]), ReadPin(homework["pin"]),
              fmt::format("{}", fmt::join(homework["options"].Texts(), "|")), homework["time_limit"].Count(0),
              homework["minimum"].Count(0), homework["max_attempts"].Count(0),
              ReadTopicIds(db, app, homework["topics"]).dump(), ReadWordList(homework["words"]),
              ReadPupilIds(db, school_id, homework["pupils"]).dump(), homework["active"].Flag(true)});
}

}  // namespace vorby::school
