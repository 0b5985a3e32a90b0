// A school with its classes and pupils.
#include <set>

#include "school/common/secrets.h"
#include "school/import/sections.h"

namespace vorby::school {
namespace {

// Brings one school of the file into the database: its own row first, then class by class the
// pupils, the homework and the histories of pupils just made, and last the duels of a new school.
// One ClassReader serves all the classes, so that a pupil listed in two of them is noticed.
// Classes, pupils, homework, histories and duels are each read through Attempt: while the file is
// checked a mistake in one is noted and the next is read, and in the real import it ends
// everything.
std::optional<Id> FindPupil(Database& db, Id school_id, const std::string& username) {
  return db.Number("SELECT id FROM pupils WHERE school_id = ? AND username = ?", {school_id, username});
}

/// A new password signs the pupil out everywhere.
void ImportPassword(Database& db, Id pupil_id, const std::string& hash) {
  // IS NOT compares NULL as a value, so a pupil without a hash gets one, while an equal hash
  // updates no row, returns no id and leaves the tokens alone. During the check the hash is an
  // empty string, and what that does is undone with the transaction.
  if (db.Any("UPDATE pupils SET password_hash = ?1 WHERE id = ?2 AND password_hash IS NOT ?1 RETURNING id",
             {hash, pupil_id})) {
    db.Execute("DELETE FROM tokens WHERE pupil_id = ?", {pupil_id});
  }
}

void ImportIdentity(Database& db, Id pupil_id, const Entry& identity) {
  const std::string digest = Digest(identity.Text());
  // The pupil's own row is left out, so that importing the same file again does not clash with
  // itself.
  if (db.Any("SELECT 1 FROM pupils WHERE identity_digest = ? AND id != ?", {digest, pupil_id})) {
    identity.Fail("belongs to another pupil");
  }
  db.Execute("UPDATE pupils SET identity_digest = ? WHERE id = ?", {digest, pupil_id});
}

/// Reads the classes of one school, remembering whom it has met.
class ClassReader {
 public:
  ClassReader(const Importing& importing, Id school_id)
      : importing_(importing), db_(importing.db), school_id_(school_id) {}

  void Read(const Entry& classroom) {
    classroom.Allow({"name", "settings", "pupils", "homework"});
    const Id class_id = ReadClass(classroom);
    // Held back until the loop over homework is done, so each history is read with the class's
    // homework in place.
    std::vector<std::pair<Id, Entry>> histories;
    for (const Entry& pupil : classroom["pupils"].Items()) {
      Attempt(importing_, [&] {
        // Must be asked before ReadMember, which inserts the pupil: afterwards everyone would be
        // found, and no history would be read. A pupil who was there already keeps what is stored.
        const bool is_new = !FindPupil(db_, school_id_, pupil["username"].Text());
        const Id id = ReadMember(class_id, pupil);
        if (is_new) histories.emplace_back(id, pupil["history"]);
      });
    }
    for (const Entry& homework : classroom["homework"].ItemsUniqueBy("key")) {
      Attempt(importing_, [&] { ImportHomework(importing_, school_id_, class_id, homework); });
    }
    for (const auto& history : histories) {
      Attempt(importing_, [&] { ImportHistory(importing_, history.first, history.second); });
    }
  }

 private:
  Id ReadClass(const Entry& classroom) {
    const Entry settings = classroom["settings"];
    settings.Allow({"pet", "story_mode", "disabled_apps"});
    const std::string name = classroom["name"].Text();
    const auto known = db_.Number("SELECT id FROM classes WHERE school_id = ? AND name = ?", {school_id_, name});
    // Without settings a known class is left as it is. With them all three are written, so one
    // left out returns to its default: giving only "pet" turns a switched-off story mode on again.
    if (known && !settings.Present()) return *known;
    return *db_.Number(R"(
        INSERT INTO classes VALUES (NULL, ?1, ?2, ?3, ?4, ?5)
        ON CONFLICT DO UPDATE SET (pet_enabled, story_mode_enabled, disabled_galaxies) = (?3, ?4, ?5) RETURNING id)",
                       {school_id_, name, settings["pet"].Flag(true), settings["story_mode"].Flag(true),
                        ReadGalaxies(settings["disabled_apps"]).dump()});
  }

  Id ReadMember(Id class_id, const Entry& pupil) {
    pupil.Allow({"username", "name", "password", "identity", "active", "history"});
    const std::string username = pupil["username"].Text();
    if (username.starts_with(' ') || username.ends_with(' '))
      pupil["username"].Fail("must not begin or end in a space");
    // A pupil already known is moved to this class, and is active again unless the file says
    // otherwise. RequireNoMoves compares the classes after everything is read.
    const Id id = *db_.Number(R"(
        INSERT INTO pupils (school_id, username, class_id, name, active) VALUES (?1, ?2, ?3, ?4, ?5)
        ON CONFLICT DO UPDATE SET (class_id, name, active) = (?3, ?4, ?5) RETURNING id)",
                              {school_id_, username, class_id, pupil["name"].Text(), pupil["active"].Flag(true)});
    // The upsert above accepts a second listing without complaint, so only this set can tell it
    // from a pupil stored by an earlier import.
    if (!met_.insert(id).second) {
      pupil["username"].Fail("is used twice in the school: list each pupil once, in their own class");
    }
    if (pupil["password"].Present()) {
      // There is none only while the file is checked, for a password that the check refused.
      const auto hash = importing_.hashes.find({school_id_, username});
      if (hash != importing_.hashes.end()) ImportPassword(db_, id, hash->second);
    }
    if (pupil["identity"].Present()) ImportIdentity(db_, id, pupil["identity"]);
    return id;
  }

  const Importing& importing_;
  Database& db_;
  Id school_id_;
  std::set<Id> met_;
};

/// Makes or updates the school's own row, and says whether it is new.
bool ImportSchoolDetails(Database& db, Id id, const Entry& school) {
  const Json stored = db.Row("SELECT * FROM schools WHERE id = ?", {id});
  if (stored.is_null()) {
    db.Execute("INSERT INTO schools VALUES (?, ?, ?, ?, ?)",
               {id, school["name"].Text(), school["postcode"].Text(""), school["trust"].Text(""),
                school["demonstration"].Flag(false)});
    return true;
  }
  // Pupils whose passwords are printed in the README must not end up in a real school.
  const bool is_demonstration = stored["demonstration"] == 1;
  // The stored value is the default, so leaving the flag out passes and only a differing one is
  // refused.
  if (school["demonstration"].Flag(is_demonstration) != is_demonstration) {
    school["demonstration"].Fail("cannot be changed for a school that exists");
  }
  const auto detail = [&](const char* name) { return school[name].Text(stored[name].get<std::string>()); };
  db.Execute("UPDATE schools SET (name, postcode, trust) = (?, ?, ?) WHERE id = ?",
             {detail("name"), detail("postcode"), detail("trust"), id});
  return false;
}

}  // namespace

Id ReadPupil(Database& db, Id school_id, const Entry& username) {
  const std::optional<Id> id = FindPupil(db, school_id, username.Text());
  // Fail throws, so the id is there to be read below.
  if (!id) username.Fail("is not the user name of a pupil of this school");
  return *id;
}

void ImportSchool(const Importing& importing, const Entry& school) {
  school.Allow({"id", "name", "postcode", "trust", "demonstration", "classes", "duels"});
  const Id id = school["id"].Count();
  if (id == 0) school["id"].Fail("must be 1 or more");
  const bool is_new = ImportSchoolDetails(importing.db, id, school);
  ClassReader reader(importing, id);
  for (const Entry& classroom : school["classes"].ItemsUniqueBy("name")) {
    Attempt(importing, [&] { reader.Read(classroom); });
  }
  // Importing a known school again therefore does not read its duels a second time.
  if (!is_new) return;
  for (const Entry& duel : school["duels"].Items()) {
    Attempt(importing, [&] { ImportDuel(importing, id, duel); });
  }
}

}  // namespace vorby::school
