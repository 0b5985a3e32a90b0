// What a game hands to the save object when it ends, and the statistics that come back.
#pragma once

#include <string>
#include <vector>

namespace vorby {

class JsonFields;

/// Stands for a level or a rating that a result does not have.
inline constexpr int kNoRating = -1;

struct QuestionAnswered {
  std::string question;
  bool correct = false;
  std::string answer;

  void Fields(JsonFields& f);
};

/// How one topic went in one game.
struct TopicInfoHolder {
  std::string topic_key;
  int num_asked = 0;
  int num_correct = 0;
  float average_ans_time = 0;  ///< seconds
  float total_time_taken = 0;  ///< seconds
  std::string homework_id;

  void Fields(JsonFields& f);
};

/// The result of one game. Make it, set what else applies, store it in `ZavadSave::aSub` and call `DoSave`.
struct Submission {
  Submission() = default;
  Submission(std::string homeworkId, std::vector<TopicInfoHolder> allTopics,
             std::vector<QuestionAnswered> answers = {});
  /// An assessment's result: it has a level, and a rating of 0.
  Submission(std::string homeworkId, int levelAchieved, std::vector<TopicInfoHolder> allTopics);

  std::string homework_id;
  int level_achieved = kNoRating;  ///< without a level, the rating is not sent either
  int rating = kNoRating;
  std::vector<TopicInfoHolder> topics;
  std::vector<QuestionAnswered> questionsAnswered;
  bool exists = false;      ///< false only for the empty submission
  bool learnMode = false;   ///< a four-round learn game
  bool incomplete = false;  ///< the pupil left early
};

/// One row of the pupil's statistics.
struct TopicStat {
  std::string galaxy_id;
  std::string topic_key;
  std::string name;
  int num_asked = 0;
  int num_correct = 0;
  int difficulty = -1;

  void Fields(JsonFields& f);
};

/// A topic that some game can play.
struct TopicId {
  std::string topic_key;
  int level = -1;
};

/// The best result of a spelling topic.
struct SpellingSave {
  std::string topic_key;
  int score = 0;

  void Fields(JsonFields& f);
};

/// A pupil's rating in one app.
struct RatingsObject {
  int pupil_id = 0;
  std::string service_id;  ///< the app's `backendID`
  int rating = 0;
  int progress = 0;

  void Fields(JsonFields& f);
};

}  // namespace vorby
