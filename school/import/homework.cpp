// One piece of homework: a task, an assessment, a class clash or a worksheet.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "school/common/known_keys.h"
#include "school/common/text.h"
#include "school/import/sections.h"

namespace vorby::school {
namespace {

/// The longest worksheet code that the game lets a pupil type.
constexpr std::size_t kLongestCode = 20;

constexpr int kMultiplicationGalaxy = 9;
constexpr int kAnyApp = 0;
/// As many tables as the tables check has: a homework of them all needs no table named.
constexpr std::size_t kEveryTable = 11;

/// What a homework's game must be given, or the game would hide the homework or open with nothing to ask.
enum class Needs {
  kNothing,
  kPaper,          ///< a type that names the paper
  kTables,         ///< topics named with their table as the third word, "Multiply by 7", or all of them
  kTopics,         ///< topics that the game knows
  kTopicsOrWords,  ///< topics that the game knows, or the teacher's own words
  kWords,
  kLearnTopic,  ///< one topic
  kLearnTable,  ///< one table, "mult7", and a type "learn|lower" or "learn|higher"
};

/// The games that homework can open, by its app and a word of its type, as the game routes it: the first that fits.
struct Task {
  int galaxy_id;
  const char* word;
  Needs needs;
};
constexpr Task kTasks[] = {
    {galaxy::kMathsCatchUp, "", Needs::kNothing},
    {galaxy::kLiteracyCatchUp, "", Needs::kNothing},
    {galaxy::kSpellingSats, "", Needs::kNothing},
    {galaxy::kInfantArithmetic, "", Needs::kNothing},
    {galaxy::kTablesCheck, "", Needs::kTables},
    {galaxy::kAssessments, "", Needs::kPaper},
    {galaxy::kSpelling, "learn", Needs::kLearnTopic},
    {galaxy::kPhonics, "learn", Needs::kLearnTopic},
    {galaxy::kAddition, "learn", Needs::kLearnTopic},
    {kAnyApp, "learn", Needs::kLearnTable},
    // A clash is played as topic practice, unless it is one of the above.
    {kAnyApp, "clash", Needs::kTopicsOrWords},
    {kAnyApp, "snake", Needs::kTopics},
    {kAnyApp, "frogger", Needs::kTopics},
    {kAnyApp, "anagram", Needs::kTopics},
    {kAnyApp, "sailing", Needs::kTopics},
    {kAnyApp, "feast", Needs::kTopics},
    {kAnyApp, "drope", Needs::kNothing},
    {kAnyApp, "ytoi", Needs::kNothing},
    {kMultiplicationGalaxy, "alpacas", Needs::kTopics},
    {kMultiplicationGalaxy, "maze", Needs::kTopics},
    {kMultiplicationGalaxy, "runner", Needs::kTopics},
    {kAnyApp, "pirate", Needs::kTopics},
    {kAnyApp, "cannon", Needs::kTopics},
    {kAnyApp, "wordonce", Needs::kWords},
    {kAnyApp, "", Needs::kTopicsOrWords},
};

Needs NeedsOf(const App& app, const std::string& type) {
  for (const Task& task : kTasks) {
    if ((task.galaxy_id == kAnyApp || task.galaxy_id == app.galaxy_id) && Contains(type, task.word)) return task.needs;
  }
  return Needs::kTopicsOrWords;
}

constexpr std::string_view kClash = "clash";

/// Whether the game routes a homework of this app by its type, which then must name one of its games: an app whose
/// game ignores the type, such as a catch-up, takes none.
bool RoutedByType(const App& app) {
  return std::none_of(std::begin(kTasks), std::end(kTasks),
                      [&](const Task& task) { return task.galaxy_id == app.galaxy_id && *task.word == '\0'; });
}

/// Refuses a type that names no game of the homework's app, which the game would quietly play as something else,
/// naming the types that the app takes. An assessment's type names its paper, which is checked with it.
void CheckType(const App& app, const Entry& entry) {
  const std::string type = entry.Text("");
  if (type.empty() || app.galaxy_id == galaxy::kAssessments || Contains(type, kClash)) return;
  if (type.starts_with("Lvl_")) {
    if (!IsKnownLevel(type)) entry.Fail("is not the id of a story level");
    return;
  }
  std::vector<std::string_view> types;
  for (const Task& task : kTasks) {
    const bool applies = task.galaxy_id == kAnyApp || task.galaxy_id == app.galaxy_id;
    if (!applies || *task.word == '\0' || !RoutedByType(app)) continue;
    if (Contains(type, task.word)) return;
    if (std::find(types.begin(), types.end(), task.word) == types.end()) types.emplace_back(task.word);
  }
  if (types.empty()) types.push_back(kClash);
  entry.Fail(fmt::format(
      "is not a type that {} homework takes, which are {}, or a story level's id such as Lvl_a01; with none it is {}",
      app.id, fmt::join(types, ", "), RoutedByType(app) ? "topic practice" : "the app's own game"));
}

/// A topic whose name has "WR" is one that the game makes up itself.
bool IsOwnTopic(const Entry& topic) { return Contains(topic["name"].Text(""), "WR"); }

/// The spelling games of Heim play whatever homework sets them from spelling's words.
constexpr const char* kSpellingGames[] = {"snake", "frogger", "anagram", "sailing", "feast"};

/// The app whose questions the game plays a homework's topics from: its own, but spelling's in a spelling game.
std::string_view TopicsApp(const App& app, const std::string& type) {
  const bool spelling_game = std::any_of(std::begin(kSpellingGames), std::end(kSpellingGames),
                                         [&](const char* word) { return Contains(type, word); });
  return spelling_game && NeedsOf(app, type) == Needs::kTopics ? "spelling" : std::string_view(app.id);
}

/// Refuses a topic that the game would not play from the homework's app, which it would play from that app's first
/// level instead; names whose topic it is.
void CheckTopicOf(std::string_view app_id, const Entry& topic) {
  if (IsOwnTopic(topic)) return;
  const std::string key = topic["key"].Text();
  if (IsTopicOf(app_id, key)) return;
  const std::string owner = OwnerOfTopic(key);
  if (owner.empty()) topic["key"].Fail("is not a topic that the game knows");
  topic["key"].Fail(fmt::format("is a topic of {}, not of {}: `vorby-school topics {}` lists those of {}", owner,
                                app_id, app_id, app_id));
}

/// Refuses a topic that the app's learn game does not teach, so that it would hide the homework.
void CheckLearnTopic(std::string_view app_id, const Entry& topic) {
  const std::string key = topic["key"].Text();
  if (IsLearnTopicOf(app_id, key)) return;
  const std::vector<std::string> offered = LearnTopicsOf(app_id);
  if (offered.empty()) return CheckTopicOf(app_id, topic);
  topic["key"].Fail(fmt::format("is not one that learning {} teaches, which are {}", app_id, fmt::join(offered, ", ")));
}

/// Refuses a homework that the game would hide, or open with nothing to do, naming what is wrong.
void CheckTask(Database& db, const App& app, const Entry& homework) {
  const std::string type = homework["type"].Text("");
  const std::vector<Entry> topics = homework["topics"].Items();
  const bool has_words = !homework["words"].Items().empty();
  const Needs needs = NeedsOf(app, type);
  const auto need_topic = [&] {
    if (topics.empty()) homework["topics"].Fail("must list a topic, or the game has nothing to ask");
  };
  // The learn games teach the first topic alone.
  const auto need_one_topic = [&] {
    need_topic();
    if (topics.size() > 1)
      homework["topics"].Fail("must list one topic: give each topic to learn a homework of its own");
  };
  switch (needs) {
    case Needs::kNothing:
      return;
    case Needs::kPaper:
      if (!NamesAKnownPaper(type)) homework["type"].Fail("must name a paper that the game has");
      return;
    case Needs::kWords:
      if (!has_words) homework["words"].Fail("must list the words to spell");
      return;
    case Needs::kTables:
      need_topic();
      for (const Entry& topic : topics) CheckTopicOf(app.id, topic);
      if (topics.size() == kEveryTable) return;
      for (const Entry& topic : topics) {
        const std::string name =
            topic["name"].Text(db.Text("SELECT name FROM topics WHERE galaxy_id = ? AND topic_key = ?",
                                       {app.galaxy_id, topic["key"].Text()})
                                   .value_or(""));
        const std::vector<std::string_view> words = Split(name, " ");
        if (words.size() < 3 || !ParseInteger(words[2])) {
          topic["name"].Fail(R"(must have the table as its third word, such as "Multiply by 7")");
        }
      }
      return;
    case Needs::kLearnTable:
      need_one_topic();
      if (!IsLearnTopicOf("multiplication", topics.front()["key"].Text()))
        topics.front()["key"].Fail(R"(must be a table, such as "mult7")");
      if (Split(type, "|").size() < 2) homework["type"].Fail(R"(must be "learn|lower" or "learn|higher")");
      return;
    case Needs::kLearnTopic:
      need_one_topic();
      CheckLearnTopic(app.id, topics.front());
      return;
    case Needs::kTopics:
    case Needs::kTopicsOrWords:
      if (has_words) return;
      if (needs == Needs::kTopics || topics.empty()) need_topic();
      for (const Entry& topic : topics) CheckTopicOf(TopicsApp(app, type), topic);
      return;
  }
}

Json ReadTopicIds(Database& db, const App& app, const Entry& topics) {
  Json ids = Json::array();
  for (const Entry& topic : topics.ItemsUniqueBy("key")) ids.push_back(ImportTopic(db, app, topic));
  return ids;
}

/// A text with its curly apostrophes straightened, as the game compares a word and its sentence.
std::string Straightened(std::string_view text) {
  std::string straight;
  for (const std::string_view piece : Split(text, "’")) straight += std::string(piece) + "'";
  straight.pop_back();
  return straight;
}

/// Whether the sentence holds the word whole, with the same capitals, where the game leaves the gap for it. Without
/// one the game puts the gap after the sentence, which then shows the word in another case: "Because it rained."
bool HoldsWord(std::string_view sentence, std::string_view word) {
  const std::size_t first = word.find_first_not_of(' '), last = word.find_last_not_of(' ');
  const std::string text = Straightened(sentence);
  const std::string whole = first == word.npos ? "" : Straightened(word.substr(first, last - first + 1));
  const auto is_letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = text.find(whole); !whole.empty() && at != text.npos; at = text.find(whole, at + 1)) {
    const std::size_t end = at + whole.size();
    if ((at == 0 || !is_letter(text[at - 1])) && (end == text.size() || !is_letter(text[end]))) return true;
  }
  return false;
}

/// The teacher's own spelling list, in the form that the game reads; empty when there is none.
std::string ReadWordList(const Entry& words) {
  Json list = Json::array();
  for (const Entry& word : words.Items()) {
    word.Allow({"word", "question"});
    const std::string spelt = word["word"].Text(), question = word["question"].Text();
    if (!HoldsWord(question, spelt)) {
      word["question"].Fail(
          "must have the word in it, spelt as the word is with the same capitals, where the game "
          "leaves its gap");
    }
    list.push_back({{"id", list.size() + 1}, {"question", question}, {"word", spelt}});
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

/// The options that the game reads, joined as it splits them.
std::string ReadOptions(const Entry& options) {
  for (const Entry& option : options.Items()) {
    const std::string text = option.Text();
    if (text != "access" && text != "disable_submit") option.Fail(R"(must be "access" or "disable_submit")");
  }
  return fmt::format("{}", fmt::join(options.Texts(), "|"));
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
  CheckType(app, homework["type"]);
  CheckTask(db, app, homework);
  const std::string key = homework["key"].Text();
  // Replacing the row under its old id keeps its results.
  const auto id = db.Number("SELECT id FROM homework WHERE class_id = ? AND key = ?", {class_id, key});
  db.Execute(R"(
      REPLACE INTO homework (id, class_id, key, name, galaxy_id, type, starts_at, ends_at, important, code, pin, options,
                             time_limit, minimum, max_attempts, topic_ids, custom_list, pupil_ids, active)
      VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
             {id, class_id, key, homework["name"].Text(""), app.galaxy_id, homework["type"].Text(""), period.starts_at,
              period.ends_at, homework["important"].Flag(false), ReadCode(homework["code"]), ReadPin(homework["pin"]),
              ReadOptions(homework["options"]), homework["time_limit"].Count(0), homework["minimum"].Count(0),
              homework["max_attempts"].Count(0), ReadTopicIds(db, app, homework["topics"]).dump(),
              ReadWordList(homework["words"]), ReadPupilIds(db, school_id, homework["pupils"]).dump(),
              homework["active"].Flag(true)});
}

}  // namespace vorby::school
