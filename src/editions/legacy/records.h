// The story menu's records: its levels, trophies, avatars and ships, the player's profile, the two short assessments
// and the homework that is a story level. Those that go to the school service read and write themselves as JSON.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/dates.h"

namespace vorby {
class JsonFields;
}

namespace vorby::legacy {

/// Scores fall into bands shared by every game: none, below 400, below 800, and from 800.
inline constexpr int kPassScore = 400;
inline constexpr int kTopScore = 800;
/// 0 for no score, else 1 to 3.
int ScoreToGems(int score);

struct Level {
  std::string id;  ///< such as "Lvl_a01"; its planet is told by the prefix
  int year = 0;
  std::string name, description;
  std::string levelPath;  ///< empty when this build has no game for it
  bool unlocked = false;
  bool overrideLock = false;
  int firstScore = 0;  ///< the first score above 0
  int score = 0;       ///< the best
  std::string myScoreAch;
  std::string screenshot;  ///< a picture's resource; empty for the planet's own

  bool playable() const { return !levelPath.empty(); }
};

enum class AchievementType { Scorebased, PlanetAchievement, Undefined };

struct Achievement {
  std::string id;
  AchievementType achType = AchievementType::Scorebased;
  int year = 0;
  std::string name, description;
  int unlocked = 0;  ///< the band reached, 0 to 3
  bool overrideLock = false;
};

enum class CollectableType { Avatar, ShipSkin };

struct Collectable {
  std::string id;  ///< "Col1_aNN" for an avatar, "Col2_xNN" for a ship skin
  std::string name, description;
  CollectableType colType = CollectableType::Avatar;
  int shipStyle = 0;    ///< which of the menu's big ships a skin shows
  std::string picture;  ///< an avatar's picture; a ship skin's model
  uint32_t hull = 0;    ///< a ship skin's colour, 0xRRGGBB
  int cost = 0;         ///< coins
  bool unlocked = false;
  bool overrideLock = false;  ///< owned from the start
};

/// The profile, as the device stores it and the service sends it.
struct PlayerInfo {
  std::string name;
  std::string Daily_Coins;   ///< the date of the last daily reward
  std::string Avatar, Ship;  ///< collectable ids
  int coins = 0;
  int Coin_Streak = 0;

  bool operator==(const PlayerInfo&) const = default;
  void Fields(JsonFields& f);
};

/// A small ordered map of ids to values, which waits for the next upload.
struct PlayerSaves {
  struct SaveNode {
    std::string id, value;
  };
  std::vector<SaveNode> allNodes;

  void SetString(const std::string& id, const std::string& value);
  void SetInt(const std::string& id, int value) { SetString(id, std::to_string(value)); }
  std::string GetString(const std::string& id) const;
  int GetInt(const std::string& id) const;
  bool HasKey(const std::string& id) const;
  void ClearList() { allNodes.clear(); }
  bool empty() const { return allNodes.empty(); }
};

/// One planet's summary over its counted levels.
struct Planet {
  int total = 0;        ///< levels counted
  int lowestScore = 0;  ///< the lowest best score among them
  int gemsCollected = 0;
};

struct AssessmentQuestion {
  std::string questionID, question, learningOutcome, subject;
  std::array<std::string, 4> answers;
  std::string levelID;  ///< the story level that the question belongs to
  bool correct = false;
  int firstScore = 0, bestScore = 0, timesPlayed = 0;
};

struct Assessment {
  std::vector<AssessmentQuestion> allQuestions;
  std::string assessmentID;
  bool assessmentCompleted = false;
  int assessmentLength = 0;  ///< days it stays open after its start
  DateTime startDate, endDate;
};

/// Homework that is a story level.
struct Assignment {
  struct aLevel {
    std::string level_ref;
    int highscore = 0;
    void Fields(JsonFields& f);
  };
  int id = 0;
  std::string name;
  std::string expires_at;
  std::vector<aLevel> levels;

  /// Finished once its first level has been passed.
  bool finished() const { return !levels.empty() && levels.front().highscore >= kPassScore; }
  void Fields(JsonFields& f);
};

/// An assessment's results as the service keeps them.
struct OnlineAssessment {
  struct aQuestion {
    std::string question_id;
    int correct = 0;  ///< 1 for right
    int first_score = 0, best_score = 0, times_played = 0;
    void Fields(JsonFields& f);
  };
  int pupil_id = 0;
  std::string assessment_id;
  std::string started_at;
  std::vector<aQuestion> answers;
  void Fields(JsonFields& f);
};

}  // namespace vorby::legacy
