// Class clashes, leagues, cups and ranks. Fields are named as the school service names them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/dates.h"
#include "service/records/results.h"

namespace vorby {

class JsonFields;

/// One result of a classmate, with its totals worked out as it is read.
struct LeagueSubmission {
  int id = 0;
  int pupil_id = 0;
  std::string pname;
  std::string classroomname;
  DateTime date_created_at;
  DateTime date_updated_at;
  int game_id = 0;
  int homework_id = 0;
  int level_reached = 0;
  int rating = 0;
  std::string platform;  ///< begins with the mode: "Practice", "Rating", "Duel", "Learn" or "Endless"
  std::string answers;
  std::vector<TopicInfoHolder> sub_topicstats;
  int correctAmount = 0;
  int totalAnswered = 0;
  float average_answer_time = 0;  ///< seconds
  float total_time_taken = 0;     ///< seconds

  /// Works out the four totals from `sub_topicstats`.
  void GenerateStats();
  void Fields(JsonFields& f);
};

/// One pupil's totals over all class clashes.
struct ClashData {
  int pupil_id = 0;
  std::string pname;
  int totalscore = 0;
  int battlecount = 0;

  void Fields(JsonFields& f);
};

/// A cup. There is none while `id` is 0.
struct War {
  int id = 0;
  int galaxy_id = 0;
  std::string starts_at;
  std::string ends_at;
  std::string mode;     ///< who competes besides pupils: schools when empty, or "class", or "trust"
  bool active = false;  ///< running, as against upcoming

  void Fields(JsonFields& f);
};

/// One pupil's entry in a cup.
struct WarScore {
  int id = 0;
  int war_id = 0;
  int pupil_id = 0;
  std::string pname;
  int classroom_id = 0;
  std::string classroom_name;
  int school_id = 0;
  std::string school_name;
  std::string trust_name;
  int total_asked = 0;
  int total_correct = 0;
  int rank = 0;  ///< from 1

  void Fields(JsonFields& f);
};

/// The total of a class, a school or a trust in a cup.
struct WarSchool {
  int school_id = 0;
  std::string school_name;
  int total_asked = 0;
  int total_correct = 0;
  int total_students = 0;
  int total_rank = 0;
  float average_rank = 0;
};

struct PupilRank {
  int pupil_id = 0;
  int correct = 0;
  int rank = 0;

  void Fields(JsonFields& f);
};

/// The pupil's best endless game in one app.
struct EndlessRank {
  int game_id = 0;  ///< the app's `backendID`
  int level_reached = 0;
  int score = 0;

  void Fields(JsonFields& f);
};

}  // namespace vorby
