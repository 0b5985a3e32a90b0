// The rows of a subject's question sheets, which lie in content/sheets/Vadoriraru/.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorby::topics {

/// Which game is asking. The endless game asks as `Rating` does.
enum class Mode { Practice, Rating, CatchUp };

inline constexpr int kLevels = 10;
inline constexpr int kCatchUpLevels = 6;

/// One line of an extra-question sheet: a question that its author wrote out in full.
struct ExtraTopicQuestionAdditions {
  std::string category, topic_key, question_key, question_no, difficulty, topic, task_code;
  std::string questionline1, questionline2, questionline3, questionline4;
  std::string units, correct_answer, incorrect_answer_1, incorrect_answer_2, incorrect_answer_3;
  std::string image_type, value_for_images, value_for_images_2, value_for_images_3, value_for_images_4;
};

/// Columns 0 to 4 are the same in every sheet: category (the school year), topic key, question id, level, topic name.
struct Row {
  std::string category, key, id, name;
  /// From 1 to `kLevels`; in the catch-up assessment it is the category, from 1 to `kCatchUpLevels`.
  int level = 0;
  /// Its place among the sheet's rows, from 0. Skipped rows keep their places.
  int position = 0;
  std::vector<std::string> cells;
  /// Set when the row comes from the extra-question sheet.
  std::optional<ExtraTopicQuestionAdditions> extra;

  /// Empty beyond the row's end.
  const std::string& operator[](int column) const;
};

/// A topic as the menus offer it; the first row that has its key names it.
struct Topic {
  std::string key, name, category;
  int level = 0;
  bool extra = false;
};

}  // namespace vorby::topics
