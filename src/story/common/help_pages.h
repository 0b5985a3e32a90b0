// What start and help pages are made of. The paragraphs are those of the scene's text table.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/kit/minigame.h"
#include "topics/common/figure.h"

namespace vorby::story {

/// Without the line breaks that it was written with, for a box that wraps by itself.
std::string Unwrapped(std::string_view text);
/// That paragraph of the scene's first file, unwrapped.
std::string Paragraph(int number);
/// Several, each on a line of its own.
std::string Paragraphs(std::initializer_list<int> numbers);
/// Several, run on as one: for a box of advice in two lines, where a sentence need not start a line of its own.
std::string RunOn(std::initializer_list<int> numbers);
/// A heading in bold above its text.
std::string Lesson(int heading, int text);

/// A page whose paragraph ends on a block that leads in to the example in its picture ("For example:"): that block is
/// written above the picture, lowered to make room, so that the page's text does not end on it. With a heading, the
/// heading is in bold above the text.
kit::HelpPage LeadingInToExample(int paragraph, std::function<void(Ref<Node>)> example, int heading = -1);

/// From the second stage to the fourth, the stage's name follows the title.
std::string StageTitle(const std::string& title, int stage);

/// A help picture: what a right answer wins and a wrong one loses.
std::function<void(Ref<Node>)> PointsPicture(int won, int lost);
/// A help picture: a figure, with its working beside it. A wide figure, such as a grid of four places, takes a larger
/// share of the width so that its words stay readable.
std::function<void(Ref<Node>)> WorkedFigure(topics::Figure figure, std::string working, float figureShare = 0.5f);
/// A help picture: pieces of working side by side, each with its lines one above the other.
std::function<void(Ref<Node>)> Workings(std::vector<std::string> workings);
/// A help picture on blue, for one with white parts that would vanish on the page's paper.
std::function<void(Ref<Node>)> OnBlue(std::function<void(Ref<Node>)> picture);
/// `kit::PictureRow` on blue.
std::function<void(Ref<Node>)> PictureRowOnBlue(std::vector<std::string> items);

}  // namespace vorby::story
