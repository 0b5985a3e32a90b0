// The readers of an import file's sections, and what they share.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "school/import/entry.h"

namespace vorby::school {

/// The hash to store for each pupil who is given a password, by school id and user name.
using PasswordHashes = std::map<std::pair<Id, std::string>, std::string>;

/// What every section is read with.
struct Importing {
  Database& db;
  Time now;
  const PasswordHashes& hashes;
};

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
