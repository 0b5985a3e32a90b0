// What the shells of Rurore's games share: their titles and the learning pages on counting and on charts.
#pragma once

#include "framework/kit/minigame.h"
#include "story/rurore/common/graph_objects.h"

namespace vorby::rurore {

/// The paragraphs of content/texts/tables/Rurore/Titles.tsv.
enum class Title { CountingAnimals, FollowingTheClues, SearchingTheTemple };
/// From the second stage on, with the stage's name after it.
std::string TitleText(Title title, int stage = 1);

/// A chart on a help page, which is itself of paper, is drawn on this.
inline constexpr Colour kLessonPaper = Hex(0xFFEFC9);

/// The page of number cards, from zero to ten.
kit::HelpPage CountingLesson();
/// Counting, the animals' names, and one list of animals as each kind of chart.
std::vector<kit::HelpPage> AnimalLessons();
/// A page for each kind of chart, which shows `counts` beside the `list` that puts them into words.
void AddChartLessons(std::vector<kit::HelpPage>& pages, const std::string& list, const std::vector<int>& counts,
                     const ChartLayout& layout);

}  // namespace vorby::rurore
