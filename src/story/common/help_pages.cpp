#include "story/common/help_pages.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/strings.h"
#include "framework/kit/minigame.h"
#include "texts/text_reader.h"

namespace vorby::story {

std::string Unwrapped(std::string_view text) {
  std::vector<std::string> words = Split(Replace(text, "\n", " "), " ");
  std::erase(words, "");
  return Join(words, " ");
}

std::string Paragraph(int number) { return Unwrapped(SceneText(0, number)); }

std::string Paragraphs(std::initializer_list<int> numbers) {
  std::vector<std::string> lines;
  for (int number : numbers) lines.push_back(Paragraph(number));
  return Join(lines, "\n");
}

std::string Lesson(int heading, int text) { return "<b>" + Paragraph(heading) + "</b>\n" + Paragraph(text); }

std::string StageTitle(const std::string& title, int stage) {
  constexpr MenuWord kStageNames[] = {MenuWord::Stage1, MenuWord::Stage2, MenuWord::Stage3, MenuWord::Stage4};
  return stage == 1 ? title : title + ": " + MenuText(kStageNames[stage - 1]);
}

std::function<void(Ref<Node>)> PointsPicture(int won, int lost) {
  return kit::PictureRow({"art/ui/right-mark", fmt::format("+{}", won), "art/ui/wrong-mark", fmt::format("−{}", lost)});
}

}  // namespace vorby::story
