// The readers of an import file's sections, and what they share.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "school/import/entry.h"

namespace vorby::school {

/// The hash to store for each pupil who is given a password, by school id and user name.
using PasswordHashes = std::map<std::pair<Id, std::string>, std::string>;

/// The mistakes that a check of the whole file finds, so that a teacher can mend them all before importing again.
class Mistakes {
 public:
  /// The most that are told: a file copied from the example, or of the wrong shape, could have thousands.
  static constexpr std::size_t kMostTold = 20;

  /// Throws TooMany once there are more than kMostTold. A mistake already told, as one that two sections read, is
  /// told once.
  void Note(std::string mistake);
  bool Any() const { return !told_.empty(); }
  /// All of them in one text, or the one alone as it was told.
  std::string Told(bool more) const;

  struct TooMany {};

 private:
  std::vector<std::string> told_;
};

/// What every section is read with.
struct Importing {
  Database& db;
  Time now;
  const PasswordHashes& hashes;
  /// While the file is being checked, where each item's mistake is noted before going on to the next item.
  Mistakes* mistakes = nullptr;
};

/// Reads one item of the file. While the file is being checked, a mistake in it is noted and the next is read.
void Attempt(const Importing& importing, const std::function<void()>& read);

/// When something begins and ends.
struct Period {
  Time starts_at;
  Time ends_at;
};

/// The members "starts" and "ends".
Period ReadPeriod(const Entry& entry, Time now);
/// A list of app ids as a JSON array of their galaxies.
Json ReadGalaxies(const Entry& apps);
/// The pupil of that school whose user name this entry is.
Id ReadPupil(Database& db, Id school_id, const Entry& username);
/// Stores a topic's key and name, and gives its id.
Id ImportTopic(Database& db, const App& app, const Entry& topic);

void ImportSchool(const Importing& importing, const Entry& school);
void ImportHomework(const Importing& importing, Id school_id, Id class_id, const Entry& homework);
/// What a pupil has already done: ratings, scores, coins, experience and results.
void ImportHistory(const Importing& importing, Id pupil_id, const Entry& history);
void ImportDuel(const Importing& importing, Id school_id, const Entry& duel);

}  // namespace vorby::school
