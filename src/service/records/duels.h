// Duels: a timed topic game that two schoolmates play apart. Fields are named as the school service names them.
#pragma once

#include <string>
#include <vector>

namespace vorby {

class JsonFields;

struct Pupil {
  int id = 0;
  std::string username;

  void Fields(JsonFields& f);
};

struct ClassroomData {
  int id = 0;
  std::string name;
  std::vector<Pupil> pupils;

  void Fields(JsonFields& f);
};

struct DuelPupilPivot {
  int pupil_id = 0;
  int duel_id = 0;
  bool accepted = false;

  void Fields(JsonFields& f);
};

struct DuelPupil {
  int id = 0;
  std::string username;
  DuelPupilPivot pivot;

  void Fields(JsonFields& f);
};

struct DuelTopic {
  int id = 0;
  std::string topic_key;

  void Fields(JsonFields& f);
};

struct DuelScoreData {
  int pupil_id = 0;
  int correct = 0;
  int incorrect = 0;

  void Fields(JsonFields& f);
};

struct DuelData {
  int id = 0;
  int galaxy_id = 0;
  std::vector<DuelPupil> pupils;
  std::vector<DuelTopic> topics;
  std::vector<DuelScoreData> scores;  ///< one for each pupil who has played
  bool pupil_accepted = false;        ///< by the pupil who is signed in
  bool is_expired = false;
  bool is_complete = false;

  void Fields(JsonFields& f);
};

struct DuelScoresResponse {
  int duel_id = 0;
  std::vector<DuelScoreData> scores;

  void Fields(JsonFields& f);
};

}  // namespace vorby
