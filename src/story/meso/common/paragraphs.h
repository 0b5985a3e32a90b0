// The paragraphs of a level's text table, made ready for boxes that wrap by themselves.
#pragma once

#include <initializer_list>
#include <string>

namespace vorby::meso {

/// That paragraph of the scene's first file, without the line breaks that it was written with.
std::string Paragraph(int number);
/// Several, each on a line of its own.
std::string Paragraphs(std::initializer_list<int> numbers);
/// A heading in bold above its text.
std::string Lesson(int heading, int text);

}  // namespace vorby::meso
