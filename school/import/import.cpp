#include "school/import/import.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <fmt/format.h>

#include "school/import/sections.h"
#include "school/school.h"

namespace vorby::school {
namespace {

constexpr int kCupGalaxies[] = {galaxy::kTablesCheck, galaxy::kSpellingSats, galaxy::kInfantArithmetic};
constexpr std::string_view kCupModes[] = {"", "class", "trust", "y3"};

Json ParseFile(std::string_view json) {
  try {
    return Json::parse(json);
  } catch (const Json::parse_error& error) {
    const std::string_view before = json.substr(0, error.byte);
    throw Error(fmt::format("The file is not JSON: see line {}.", 1 + std::count(before.begin(), before.end(), '\n')));
  }
}

/// A shorter one is guessed in a few tries, however slowly the service answers.
constexpr std::size_t kShortestPassword = 6;

/// The characters of UTF-8 text: every byte but those that carry on a character.
std::size_t CountCharacters(std::string_view text) {
  return std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

/// Whether it is a stand-in for a password that the teacher was to choose, as in the example file.
bool IsPlaceholder(std::string_view password) {
  std::string lower;
  for (const char letter : password) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower.find("password") != lower.npos || lower.starts_with("choose") || lower == "changeme";
}

/// A pupil of the file who is given a password.
struct NewPassword {
  Id school_id;
  std::string username;
  std::string password;
  std::optional<std::string> stored;  ///< The pupil's hash now, if any.
};

/// Checks every pupil's password, and gives them with what is stored, without hashing any.
std::vector<NewPassword> ReadPasswords(const Entry& file, Store& store, Mistakes& mistakes) {
  std::vector<NewPassword> all;
  for (const Entry& school : file["schools"].Items()) {
    const Id school_id = school["id"].Count();
    for (const Entry& classroom : school["classes"].Items()) {
      for (const Entry& pupil : classroom["pupils"].Items()) {
        if (!pupil["password"].Present()) continue;
        try {
          const std::string password = pupil["password"].Text();
          // The demonstration school's passwords are printed for anyone to read, and it is served on loopback only.
          if (!school["demonstration"].Flag(false)) {
            if (CountCharacters(password) < kShortestPassword) {
              pupil["password"].Fail(fmt::format("must have at least {} characters", kShortestPassword));
            }
            if (IsPlaceholder(password)) pupil["password"].Fail("is still the example's: choose one for this pupil");
          }
          all.push_back({school_id, pupil["username"].Text(), password});
        } catch (const Error& mistake) {
          mistakes.Note(mistake.what());
        }
      }
    }
  }
  store.Read([&](Database& db) {
    for (NewPassword& each : all) {
      each.stored = db.Text("SELECT password_hash FROM pupils WHERE school_id = ? AND username = ?",
                            {each.school_id, each.username});
    }
  });
  return all;
}

/// Hashing is slow on purpose, so it is done on every core before the transaction, while a running service goes on
/// answering. An unchanged password keeps its hash, which is how the import later knows not to sign the pupil out.
PasswordHashes HashPasswords(const std::vector<NewPassword>& all, Passwords& passwords,
                             const std::function<void(int, int)>& progress) {
  std::vector<Passwords::Wanted> wanted;
  for (const NewPassword& each : all) wanted.push_back({each.password, each.stored});
  const auto done = [&](std::size_t count) {
    if (progress) progress(static_cast<int>(count), static_cast<int>(all.size()));
  };
  const std::vector<std::string> hashes = passwords.HashAll(wanted, done);
  PasswordHashes by_pupil;
  for (std::size_t i = 0; i < all.size(); ++i) by_pupil[{all[i].school_id, all[i].username}] = hashes[i];
  return by_pupil;
}

void ImportSettings(const Importing& importing, const Entry& settings) {
  settings.Allow({"versions", "season_end", "no_story_mode", "bad_words"});
  const auto keep = [&](const char* name, const Json& value) {
    importing.db.Execute("REPLACE INTO settings VALUES (?, ?)", {name, value.dump()});
  };
  for (const char* list : {"versions", "bad_words"}) {
    if (settings[list].Present()) keep(list, settings[list].Texts());
  }
  if (settings["season_end"].Present()) keep("season_end", settings["season_end"].Date(importing.now, DayEdge::kEnd));
  if (settings["no_story_mode"].Present()) keep("no_story_mode", ReadGalaxies(settings["no_story_mode"]));
}

void ImportTopicNames(Database& db, const Entry& group) {
  group.Allow({"app", "topics"});
  for (const Entry& topic : group["topics"].Items()) ImportTopic(db, group["app"].ToApp(), topic);
}

void ImportQuestion(const Importing& importing, const Entry& question) {
  question.Allow({"app", "key", "fields"});
  importing.db.Execute(R"(
      INSERT INTO question_lines VALUES (?1, ?2, ?3, ?4)
      ON CONFLICT DO UPDATE SET fields = ?3, changed_at = ?4 WHERE fields != ?3)",
                       {question["app"].ToApp().galaxy_id, question["key"].Text(),
                        Json(question["fields"].Texts()).dump(), importing.now});
}

Json ReadSchoolIds(Database& db, const Entry& schools) {
  Json ids = Json::array();
  for (const Entry& school : schools.Items()) {
    if (!db.Any("SELECT 1 FROM schools WHERE id = ?", {school.Count()})) school.Fail("is not the id of a school");
    if (std::count(ids.begin(), ids.end(), school.Count()) > 0) school.Fail("is used twice");
    ids.push_back(school.Count());
  }
  return ids;
}

void ImportCompetition(const Importing& importing, const Entry& competition) {
  competition.Allow({"key", "app", "mode", "starts", "ends", "schools"});
  const int galaxy_id = competition["app"].ToApp().galaxy_id;
  if (std::count(std::begin(kCupGalaxies), std::end(kCupGalaxies), galaxy_id) == 0) {
    competition["app"].Fail("must be an app that has a cup");
  }
  const std::string mode = competition["mode"].Text("");
  if (std::count(std::begin(kCupModes), std::end(kCupModes), mode) == 0) {
    competition["mode"].Fail(R"(must be "class", "trust" or "y3")");
  }
  const Period period = ReadPeriod(competition, importing.now);
  importing.db.Execute(R"(
      INSERT INTO competitions (key, galaxy_id, mode, starts_at, ends_at, school_ids) VALUES (?1, ?2, ?3, ?4, ?5, ?6)
      ON CONFLICT DO UPDATE SET (galaxy_id, mode, starts_at, ends_at, school_ids) = (?2, ?3, ?4, ?5, ?6))",
                       {competition["key"].Text(), galaxy_id, mode, period.starts_at, period.ends_at,
                        ReadSchoolIds(importing.db, competition["schools"]).dump()});
}

/// A kind of row that the summary of an import counts.
struct Counted {
  const char* one;
  const char* many;
  Sql rows;
};
/// The place of the pupils in kCounted.
constexpr std::size_t kPupils = 2;
constexpr Counted kCounted[] = {
    {"school", "schools", "SELECT * FROM schools"},
    {"class", "classes", "SELECT * FROM classes"},
    {"pupil", "pupils", "SELECT * FROM pupils"},
    {"homework", "homework", "SELECT * FROM homework"},
    {"competition", "competitions", "SELECT * FROM competitions"},
};

/// Every counted row as text, by kind and id.
using Snapshot = std::vector<std::map<Id, std::string>>;

Snapshot Take(Database& db) {
  Snapshot snapshot;
  for (const Counted& kind : kCounted) {
    std::map<Id, std::string>& rows = snapshot.emplace_back();
    for (const Json& row : db.Rows(kind.rows)) rows[row["id"].get<Id>()] = row.dump();
  }
  return snapshot;
}

/// Such as "2 pupils and 1 homework"; empty when all are 0.
std::string Listed(const std::vector<int>& counts) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] > 0)
      parts.push_back(fmt::format("{} {}", counts[i], counts[i] == 1 ? kCounted[i].one : kCounted[i].many));
  }
  if (parts.size() < 2) return parts.empty() ? "" : parts.front();
  const std::string last = parts.back();
  parts.pop_back();
  return fmt::format("{} and {}", fmt::join(parts, ", "), last);
}

std::string Summary(const Snapshot& before, const Snapshot& after) {
  std::vector<int> added, changed;
  for (std::size_t kind = 0; kind < after.size(); ++kind) {
    int new_rows = 0, changed_rows = 0;
    for (const auto& [id, row] : after[kind]) {
      const auto old = before[kind].find(id);
      new_rows += old == before[kind].end();
      changed_rows += old != before[kind].end() && old->second != row;
    }
    added.push_back(new_rows);
    changed.push_back(changed_rows);
  }
  std::vector<std::string> sentence;
  if (const std::string list = Listed(added); !list.empty()) sentence.push_back("added " + list);
  if (const std::string list = Listed(changed); !list.empty()) sentence.push_back("changed " + list);
  if (sentence.empty()) return "Nothing was added or changed.";
  std::string text = fmt::format("{}.", fmt::join(sentence, "; "));
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

/// Thrown to undo an import that was only to be checked.
struct CheckedOnly {};

/// The name of a class and its school, as a teacher would say it.
std::string ClassName(Database& db, Id class_id) {
  const Json row = db.Row(
      "SELECT c.name, s.name AS school FROM classes c JOIN schools s ON s.id = c.school_id WHERE c.id = ?", {class_id});
  return fmt::format(R"("{}" of {})", row["name"].get<std::string>(), row["school"].get<std::string>());
}

/// Refuses an import that would move pupils to another class, or leave a class that had pupils with none: a class
/// name mistyped in a file does both. Names them, and what to do.
void RequireNoMoves(Database& db, const Snapshot& before) {
  std::vector<std::string> moved;
  std::set<Id> left;
  for (const auto& [id, text] : before[kPupils]) {
    const Json was = Json::parse(text);
    const Json now = db.Row("SELECT class_id, name, username FROM pupils WHERE id = ?", {id});
    if (now["class_id"] == was["class_id"]) continue;
    moved.push_back(fmt::format("{} ({}) from {} to {}", now["name"].get<std::string>(),
                                now["username"].get<std::string>(), ClassName(db, was["class_id"]),
                                ClassName(db, now["class_id"])));
    left.insert(was["class_id"].get<Id>());
  }
  std::vector<std::string> emptied;
  for (const Id class_id : left) {
    if (!db.Any("SELECT 1 FROM pupils WHERE class_id = ? AND active", {class_id}))
      emptied.push_back(ClassName(db, class_id));
  }
  if (moved.empty()) return;
  throw Error(fmt::format(
      "This would move {}{}. Nothing was changed. If a class's name is mistyped, correct it in the file; if the pupils "
      "are really to move, import again with --yes.",
      fmt::join(moved, ", "),
      emptied.empty() ? "" : fmt::format(", and leave {} with no pupils", fmt::join(emptied, " and "))));
}

}  // namespace

void Mistakes::Note(std::string mistake) {
  if (std::find(told_.begin(), told_.end(), mistake) != told_.end()) return;
  if (told_.size() == kMostTold) throw TooMany();
  told_.push_back(std::move(mistake));
}

std::string Mistakes::Told(bool more) const {
  if (told_.size() == 1 && !more) return told_.front();
  const std::string heading =
      more ? fmt::format("It has more than {0} mistakes, and nothing was changed. The first {0}:", told_.size())
           : fmt::format("It has {} mistakes, and nothing was changed:", told_.size());
  return fmt::format("{}\n  {}", heading, fmt::join(told_, "\n  "));
}

void Attempt(const Importing& importing, const std::function<void()>& read) {
  if (importing.mistakes == nullptr) return read();
  try {
    read();
  } catch (const Error& mistake) {
    importing.mistakes->Note(mistake.what());
  }
}

Period ReadPeriod(const Entry& entry, Time now) {
  const Period period{entry["starts"].Date(now), entry["ends"].Date(now, DayEdge::kEnd)};
  if (period.ends_at <= period.starts_at) entry["ends"].Fail("must be after the start");
  return period;
}

Json ReadGalaxies(const Entry& apps) {
  Json galaxies = Json::array();
  for (const Entry& app : apps.Items()) galaxies.push_back(app.ToApp().galaxy_id);
  return galaxies;
}

std::string ImportFile(std::string_view json, Time now, const ImportOptions& options, Passwords& passwords,
                       Store& store) {
  const Json root = ParseFile(json);
  const Entry file(root);
  file.Allow({"settings", "topic_names", "questions", "schools", "competitions"});
  Mistakes checked;
  std::vector<NewPassword> new_passwords;
  try {
    new_passwords = ReadPasswords(file, store, checked);
  } catch (const Mistakes::TooMany&) {
    throw Error(checked.Told(true));
  }
  const auto import = [&](Database& db, const PasswordHashes& hashes, Mistakes* mistakes) {
    const Snapshot before = Take(db);
    const Importing importing{db, now, hashes, mistakes};
    // Each section is read whole before the next, as the later ones name what the earlier made.
    const auto each = [&](const std::vector<Entry>& items, const std::function<void(const Entry&)>& read) {
      for (const Entry& item : items) Attempt(importing, [&] { read(item); });
    };
    Attempt(importing, [&] { ImportSettings(importing, file["settings"]); });
    Attempt(importing,
            [&] { each(file["topic_names"].Items(), [&](const Entry& group) { ImportTopicNames(db, group); }); });
    Attempt(importing, [&] {
      each(file["questions"].Items(), [&](const Entry& question) { ImportQuestion(importing, question); });
    });
    Attempt(importing, [&] {
      each(file["schools"].ItemsUniqueBy("id"), [&](const Entry& school) { ImportSchool(importing, school); });
    });
    Attempt(importing, [&] {
      each(file["competitions"].ItemsUniqueBy("key"), [&](const Entry& cup) { ImportCompetition(importing, cup); });
    });
    if (mistakes != nullptr && mistakes->Any()) return std::string();
    if (!options.moves_allowed) RequireNoMoves(db, before);
    return Summary(before, Take(db));
  };
  // The whole file is read once, and undone, before any hashing, so that its mistakes are told at once, all together.
  PasswordHashes unhashed;
  for (const NewPassword& each : new_passwords) unhashed[{each.school_id, each.username}] = "";
  try {
    store.Run([&](Database& db) {
      import(db, unhashed, &checked);
      throw CheckedOnly();
    });
  } catch (const CheckedOnly&) {
  } catch (const Mistakes::TooMany&) {
    throw Error(checked.Told(true));
  }
  if (checked.Any()) throw Error(checked.Told(false));
  const PasswordHashes hashes = HashPasswords(new_passwords, passwords, options.progress);
  return store.Run([&](Database& db) { return import(db, hashes, nullptr); });
}

}  // namespace vorby::school
