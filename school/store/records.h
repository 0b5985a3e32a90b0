// Writes of a pupil's progress, shared by the game's uploads and by the history in an import file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "school/common/dates.h"
#include "school/store/database.h"

namespace vorby::school {

/// Where a result came from, as the column `results.kind` has it.
namespace result_kind {
constexpr std::string_view kGame = "game";
constexpr std::string_view kEndless = "endless";
constexpr std::string_view kTopics = "topics";
constexpr std::string_view kLevel = "level";
}  // namespace result_kind

/// The records that are kept whole, as the column `saves.kind` has it.
namespace save_kind {
constexpr std::string_view kPet = "pet";
constexpr std::string_view kExperience = "experience";
constexpr std::string_view kLearn = "learn";
}  // namespace save_kind

/// How one topic went in one game.
struct TopicResult {
  std::string key;
  int asked = 0;
  int correct = 0;
  double average_seconds = 0;
  double seconds = 0;
};

/// One played game.
struct Result {
  Id pupil_id = 0;
  std::string_view kind = result_kind::kGame;
  int galaxy_id = 0;
  std::optional<Id> homework_id;
  std::string platform;  ///< Begins with the mode word: "Practice", "Rating", "Learn", "Duel" and so on.
  std::optional<int> level_reached;
  std::optional<int> rating;
  bool custom = false;  ///< The questions were the teacher's own.
  std::string answers;  ///< JSON, as sent.
  std::vector<TopicResult> topics;
  Time created_at = 0;

  int Asked() const;
  int Correct() const;
};

void RecordResult(Database& db, const Result& result);
void RecordRating(Database& db, Id pupil_id, int galaxy_id, int rating, Time now);
/// Keeps the better of this score and the stored one.
void RecordLevelScore(Database& db, Id pupil_id, std::string_view level_id, int score);
/// The same for a card of the spelling or grammar map.
void RecordTopicScore(Database& db, Id pupil_id, std::string_view topic_key, int score);
void RecordSave(Database& db, Id pupil_id, std::string_view kind, const Json& save);

/// Makes a duel that the challenger has accepted and the opponent has not.
Id RecordDuel(Database& db, Id challenger_id, Id opponent_id, int galaxy_id, const Json& topic_keys, Time now);
/// Does nothing unless the pupil has accepted that duel and has no score in it yet.
void RecordDuelScore(Database& db, Id duel_id, Id pupil_id, int correct, int incorrect);

}  // namespace vorby::school
