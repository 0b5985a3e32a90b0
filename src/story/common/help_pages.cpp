#include "story/common/help_pages.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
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

std::function<void(Ref<Node>)> WorkedFigure(topics::Figure figure, std::string working) {
  return [figure = std::move(figure), working = std::move(working)](Ref<Node> page) {
    topics::DrawFigure(page, figure, {{-11, -3}, {-0.5, 3}});
    AddLabel(page, working, {5.8, 0}, {.size = 12, .box = {11, 6}})->wrap = false;
  };
}

std::function<void(Ref<Node>)> PictureRowOnBlue(std::vector<std::string> items) {
  return [row = kit::PictureRow(std::move(items))](Ref<Node> page) {
    AddPanel(page, {}, kit::kHelpPictureSize - Vec2{0, 0.8}, Hex(0x9AD2F5), 0.8f);
    row(page);
  };
}

}  // namespace vorby::story
