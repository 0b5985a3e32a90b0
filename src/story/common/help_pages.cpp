/*
 * Turns numbered paragraphs of the scene's text into the words of help pages, and builds the
 * pictures that go with them. The picture makers draw nothing themselves: they return a function
 * that owns its content and draws when it is handed a page. The text helpers build on `Unwrapped`,
 * which must come last wherever the written line breaks still matter. `WorkedFigure` and
 * `Workings` both give `AddWorking` a box, and it shrinks the lines to fit.
 */
#include "story/common/help_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "texts/text_reader.h"

namespace vorby::story {
namespace {

/// Writes it within a box, with the lines' first equals signs under one another.
void AddWorking(Ref<Node> page, const std::string& working, Rect box) {
  // Sizes are at full scale. Each equals sign starts at x = 0 in the block, and the words before
  // it end `kSpace` to the left.
  constexpr float kFontSize = 13, kLinePitch = 1.7f, kSpace = 0.4f;
  const Ref<Object> block = NewObject(page, "Working");
  const std::vector<std::string> lines = Split(working, "\n");
  // The lines are centred on the block's origin: three of them stand at 1.7, 0 and -1.7.
  float left = 0, right = 0, y = kLinePitch * (lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    // A line without " =" counts as all left side, since the failed search is cut down to the
    // line's length.
    const size_t equals = std::min(line.find(" ="), line.size());
    const auto write = [&](std::string text, float x, Align align) {
      return AddLabel(block, std::move(text), {x, y}, {.size = kFontSize, .align = align})->localBounds().size().x;
    };
    left = std::max(left, kSpace + write(line.substr(0, equals), -kSpace, Align::Right));
    // Skips the space but keeps the sign, so that the sign itself stands at x = 0.
    if (equals < line.size()) right = std::max(right, write(line.substr(equals + 1), 0, Align::Left));
    y -= kLinePitch;
  }
  // Small workings are never enlarged; a large one shrinks by whichever of width and height is
  // tighter.
  const float scale = std::min({1.f, box.size().x / (left + right), box.size().y / (kLinePitch * lines.size())});
  block->SetLocalScale(scale);
  // The sign is rarely in the middle, so the block is shifted to centre what is written: with 6 to
  // the left and 4 to the right, it moves right by 1 at full scale.
  block->SetLocalPosition(box.centre() + Vec2{scale * (left - right) / 2, 0});
}

std::string Joined(std::initializer_list<int> numbers, const char* between) {
  std::vector<std::string> texts;
  for (int number : numbers) texts.push_back(Paragraph(number));
  return Join(texts, between);
}

}  // namespace

std::string Unwrapped(std::string_view text) {
  std::vector<std::string> words = Split(Replace(text, "\n", " "), " ");
  // Runs of breaks or spaces leave empty words behind; dropping them keeps the joined text to
  // single spaces.
  std::erase(words, "");
  return Join(words, " ");
}

std::string Paragraph(int number) { return Unwrapped(SceneText(0, number)); }

std::string Paragraphs(std::initializer_list<int> numbers) { return Joined(numbers, "\n"); }

std::string RunOn(std::initializer_list<int> numbers) { return Joined(numbers, " "); }

std::string Lesson(int heading, int text) { return "<b>" + Paragraph(heading) + "</b>\n" + Paragraph(text); }

kit::HelpPage LeadingInToExample(int paragraph, std::function<void(Ref<Node>)> example, int heading) {
  constexpr float kLeadInY = 2.75f, kLowered = 0.55f;
  const std::string text = SceneText(0, paragraph);
  // The last blank line has to be found before unwrapping, which would remove it. Without one, the
  // whole paragraph is the method and the lead-in is empty.
  const size_t gap = text.rfind("\n\n");
  const std::string method = Unwrapped(gap == std::string::npos ? text : text.substr(0, gap));
  const std::string leadIn = gap == std::string::npos ? "" : Unwrapped(text.substr(gap + 2));
  return {heading < 0 ? method : "<b>" + Paragraph(heading) + "</b>\n" + method,
          [leadIn, example = std::move(example)](Ref<Node> page) {
            AddLabel(page, leadIn, {0, kLeadInY}, {.size = 7.5f, .box = {kit::kHelpPictureSize.x, 1}});
            example(NewObject(page, "Example", {0, -kLowered}));
          }};
}

std::string StageTitle(const std::string& title, int stage) {
  constexpr MenuWord kStageNames[] = {MenuWord::Stage1, MenuWord::Stage2, MenuWord::Stage3, MenuWord::Stage4};
  if (stage == 1) return title;
  // Stages count from 1, so stage 2 reads the second name. A stage outside 1 to 4 would read
  // beyond the table.
  const std::string stageWords = MenuText(kStageNames[stage - 1]);
  return StageComesFirst(title) ? Labelled(stageWords, title) : Labelled(title, stageWords);
}

std::function<void(Ref<Node>)> PointsPicture(int won, int lost) {
  // A wrong answer that costs nothing shows 0, not a minus nought.
  const std::string cost = lost == 0 ? "0" : fmt::format("−{}", lost);
  return kit::PictureRow({"art/ui/right-mark", fmt::format("+{}", won), "art/ui/wrong-mark", cost});
}

std::function<void(Ref<Node>)> WorkedFigure(topics::Figure figure, std::string working, float figureShare) {
  return [figure = std::move(figure), working = std::move(working), figureShare](Ref<Node> page) {
    constexpr float kLeft = -11, kRight = 11.3f, kGap = 0.8f;
    // An even share puts the split at 0.15, so the figure ends at -0.25 and the working starts at
    // 0.55.
    const float split = kLeft + (kRight - kLeft) * figureShare;
    topics::DrawFigure(page, figure, {{kLeft, -3}, {split - kGap / 2, 3}});
    AddWorking(page, working, {{split + kGap / 2, -3}, {kRight, 3}});
  };
}

std::function<void(Ref<Node>)> Workings(std::vector<std::string> workings) {
  return [workings = std::move(workings)](Ref<Node> page) {
    // A tall working keeps a little below the room's top, clear of the page's title.
    constexpr float kGap = 1.5f, kHeadroom = 0.6f;
    // Counting one gap extra makes the columns fill the width exactly, as n columns have only n -
    // 1 gaps between them.
    const float pitch = (kit::kHelpPictureSize.x + kGap) / workings.size();
    for (size_t i = 0; i < workings.size(); ++i) {
      const Vec2 centre{pitch * kit::FromMiddle(i, workings.size()), 0};
      AddWorking(page, workings[i], Rect::Around(centre, {pitch - kGap, kit::kHelpPictureSize.y - kHeadroom}));
    }
  };
}

std::function<void(Ref<Node>)> OnBlue(std::function<void(Ref<Node>)> picture) {
  return [picture = std::move(picture)](Ref<Node> page) {
    // The panel is added before the picture, which has to lie over it.
    AddPanel(page, {}, kit::kHelpPictureSize - Vec2{0, 0.8}, Hex(0x9AD2F5), 0.8f);
    picture(page);
  };
}

std::function<void(Ref<Node>)> PictureRowOnBlue(std::vector<std::string> items) {
  return OnBlue(kit::PictureRow(std::move(items)));
}

}  // namespace vorby::story
