// Opens story games as a topic card or a homework would.
#pragma once

#include <stdexcept>

#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby {

/// Opens a game on that topic and starts it: as a homework when it has an id, else from a story map.
inline void PlayTopic(Pilot& pilot, std::string_view scene, const std::string& topicKey,
                      const std::string& homeworkId = "") {
  pilot.Open(scene, [&] {
    ZavadSave::save->worksheetTopics = {{.topic_key = topicKey}};
    ZavadSave::save->useHWID = homeworkId;
    ZavadSave::save->storyModeMap = homeworkId.empty();
  });
  pilot.Tap("Play");
}

/// The first that the demonstration school sets.
inline std::shared_ptr<Homework> HomeworkOfType(const std::string& type) {
  for (const auto& homework : ZavadSave::save->allHomework) {
    if (homework->assessment_type == type) return homework;
  }
  throw std::runtime_error("no homework of the type " + type);
}

}  // namespace vorby
