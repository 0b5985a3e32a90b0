/*
 * Builds help pages, each a text read at once and a function that draws the picture on the page it
 * is handed. AnimalLessons puts the counting and animal pages first, then has AddChartLessons
 * append one for each kind of chart.
 */
#include "story/rurore/common/lessons.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "framework/kit/panels.h"
#include "story/common/help_pages.h"
#include "texts/text_reader.h"

namespace vorby::rurore {
namespace {

constexpr int kCountingTitle = 6, kAnimalsTitle = 7, kFirstChartTitle = 8;
constexpr int kOneCard = 23, kFirstAnimalName = 35, kZeroCard = 40, kAnimalList = 42;

/// The games' tables all repeat these words, so they are read from one.
std::string LessonText(int paragraph) { return TableText("Rurore/CountingAnimals", 0, paragraph); }

void NumberCards(Ref<Node> page) {
  constexpr int kTopRow = 6;
  constexpr Vec2 kCard{3.4, 2.7};
  constexpr float kPitch = 3.7f;
  for (int number = 0; number <= kMostOfAKind; ++number) {
    // Zero to five stand in the top row, centred on 2.5, and six to ten below, centred on 8: x
    // runs from -9.25 to 9.25 and from -7.4 to 7.4.
    const Vec2 place = number < kTopRow ? Vec2{(number - 2.5f) * kPitch, 1.6} : Vec2{(number - 8) * kPitch, -1.6};
    kit::Sign(page, place, kCard, LessonText(number == 0 ? kZeroCard : kOneCard + number - 1), 8, kit::kCalm);
  }
}

void NamedAnimals(Ref<Node> page) {
  for (int kind = 0; kind < kAnimalKinds; ++kind) {
    const float x = (kind - 1.5f) * 5.5f;
    AddSprite(page, kAnimals[kind], {x, 0.8}, 4.2f);
    AddLabel(page, LessonText(kFirstAnimalName + kind), {x, -2.3}, {.size = 8, .box = {5.2, 1.4}});
  }
}

}  // namespace

std::string TitleText(Title title, int stage) {
  return story::StageTitle(TableText("Rurore/Titles", 0, static_cast<int>(title)), stage);
}

kit::HelpPage CountingLesson() { return {LessonText(kCountingTitle), NumberCards}; }

std::vector<kit::HelpPage> AnimalLessons() {
  std::vector<kit::HelpPage> pages{CountingLesson(), {LessonText(kAnimalsTitle), NamedAnimals}};
  // The counts follow the order of kAnimals, so the 9 is for the lions, and they must agree with
  // the words of the list.
  AddChartLessons(pages, LessonText(kAnimalList), {0, 5, 9, 1},
                  {.pictures = kAnimals, .cell = {1, 1.1}, .paper = kLessonPaper});
  return pages;
}

void AddChartLessons(std::vector<kit::HelpPage>& pages, const std::string& list, const std::vector<int>& counts,
                     const ChartLayout& layout) {
  for (const ChartKind kind : kChartKinds) {
    // Copies list, counts and layout, so that it can draw after this call has returned. The copied
    // layout still refers to the caller's array of pictures, which must outlive the pages, as
    // kAnimals does.
    const auto picture = [=](Ref<Node> page) {
      kit::Sign(page, {-7, 0}, {8, 5.6}, list, 7.5f, kit::kCalm);
      AddChart(page, {4.6, 0}, {kind, counts}, layout);
    };
    const int index = static_cast<int>(kind);
    const std::string answer = TableText("Rurore/ChartLessons", 0, index);
    pages.push_back({fmt::format("<b>{}</b>\n{}", LessonText(kFirstChartTitle + index), answer), picture});
  }
}

}  // namespace vorby::rurore
