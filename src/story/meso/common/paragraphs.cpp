/*
 * Reads paragraphs from the scene's text and joins their lines with spaces, so that the box
 * decides where they wrap.
 */
#include "story/meso/common/paragraphs.h"

#include <vector>

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby::meso {

std::string Paragraph(int number) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(SceneText(0, number), "\n")) {
    // An empty line is left out, or `Join` would put two spaces in a row.
    if (!line.empty()) lines.emplace_back(Trim(line));
  }
  return Join(lines, " ");
}

std::string Paragraphs(std::initializer_list<int> numbers) {
  std::vector<std::string> lines;
  for (int number : numbers) lines.push_back(Paragraph(number));
  return Join(lines, "\n");
}

std::string Lesson(int heading, int text) { return "<b>" + Paragraph(heading) + "</b>\n" + Paragraph(text); }

}  // namespace vorby::meso
