// A question's words and picture on a sheet of paper: in a game, and again on a feedback page.
#pragma once

#include "engine/text/label.h"
#include "topics/common/question.h"

namespace vorby::topics {

/// The smallest lettering that a child is asked to read.
inline constexpr float kLeastFontSize = 5.5f;
/// "<", ">" and "=" are small in the font, so an answer that is one of them is set at this size.
inline constexpr float kSignFontSize = 22;
bool IsSign(const std::string& text);

/// Fills a local area, with the picture under or beside the words, whichever shows it larger. Returns the label of the
/// question's text, named "QuestionText"; the second line is "ExtraQText".
Ref<Label> DrawQuestionCard(Ref<Node> parent, const Question& question, Rect area);

/// The text of a spelling question with `filling` in its gap.
std::string WithGapFilled(const std::string& text, const std::string& filling);

}  // namespace vorby::topics
