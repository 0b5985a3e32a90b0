// Homework. Fields are named as the school service names them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/dates.h"
#include "service/records/competitions.h"

namespace vorby {

class JsonFields;

struct HwTopic {
  int id = 0;
  std::string name;
  std::string topic_key;
  int galaxy_id = 0;
  int best_attempt = 0;  ///< most right answers so far

  void Fields(JsonFields& f);
};

/// One word of a teacher's own list.
struct SpellingQuestion {
  int id = 0;
  std::string question;
  std::string word;

  void Fields(JsonFields& f);
};

struct Homework {
  int id = 0;
  std::string homework_name;
  int classroom_id = 0;
  int galaxy_id = 0;
  DateTime startDate;
  DateTime dueDate;
  int important = 0;  ///< 1 locks the games until it is done
  std::string subject;
  std::string code;  ///< a worksheet's code; such homework is not listed
  std::string pin;
  std::string assessment_type;  ///< such as "learn" or "clash"
  std::string options;          ///< words separated by "|"
  int timelimit = 0;            ///< seconds
  int minimum = 0;              ///< questions to ask; 0 for no set number
  int max_attempts = 0;         ///< at a clash; 0 for no limit
  std::vector<HwTopic> topics;  ///< with one for each word of `customlist`
  std::string custom_list;      ///< the teacher's word list as it was sent
  std::vector<SpellingQuestion> customlist;
  std::vector<LeagueSubmission> submissions;
  std::string highest_level_reached;  ///< the best result as text; empty when never played
  int combinedScore = 0;              ///< the progress to show
  bool broken = false;                ///< no game can play it, so it is not listed
  bool unavailable = false;           ///< it is listed, but the hub has no game to open, so it locks nothing

  bool Unfinished() const { return subject.empty() ? combinedScore == 0 : highest_level_reached.empty(); }
  void Fields(JsonFields& f);
};

/// The entries are shared, so that progress shows in every list that holds them.
using HomeworkList = std::vector<std::shared_ptr<Homework>>;

}  // namespace vorby
