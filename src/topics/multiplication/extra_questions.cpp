/*
 * Turns a row that is written out in full into a question, and tells beforehand whether such a row
 * can be asked. MakeExtra starts from the plain question and lays a picture over it, then swaps
 * the answer for number boxes where the row is typed. The topic key or the image type decides
 * which cells feed the picture. ExtraFault runs the same picture and answer helpers, so a row it
 * passes has an answer that fits the boxes.
 */
#include "topics/multiplication/extra_questions.h"

#include <map>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/models.h"

namespace vorby::topics::multiplication {
namespace {

using Extra = ExtraTopicQuestionAdditions;

constexpr int kMostBoxes = 10, kMostInABox = 12;

/// The cells that say how many boxes of gems there are and how many gems each holds.
struct GemCells {
  std::string Extra::*boxes;
  std::string Extra::*each;
};

// In the first two topics one of the counts is the right answer itself, so the boxes drawn agree
// with the answer.
const std::map<std::string, GemCells> kGemTopics = {
    {"multdiv2Sp2S01", {&Extra::correct_answer, &Extra::value_for_images_2}},
    {"multdiv2Sp2S02", {&Extra::value_for_images_3, &Extra::correct_answer}},
    {"multdiv2Sp2S03", {&Extra::value_for_images_3, &Extra::value_for_images_2}},
    {"multdiv33S01", {&Extra::value_for_images, &Extra::value_for_images_2}},
};

bool HasNamedPicture(const Extra& extra) {
  return extra.topic_key == "multdiv2Sp2S06" || extra.topic_key == "multdiv2Sp2S08";
}

bool HasNumberTrack(const Extra& extra) {
  return extra.topic_key == "multdiv33S03" || extra.topic_key == "multdiv33S04";
}

bool HasRemainder(const Extra& extra) { return extra.image_type == "Remainder"; }

Figure GemBoxes(const Extra& extra, GemCells cells) {
  const int boxes = ParseInt(extra.*cells.boxes).value_or(0), each = ParseInt(extra.*cells.each).value_or(0);
  // A cell that is empty or no number has become 0, so it too ends in an empty figure, which
  // ExtraFault reports.
  if (boxes < 1 || boxes > kMostBoxes || each < 1 || each > kMostInABox) return {};
  return pictures::EqualGroups("stock/gem-stone", boxes, each);
}

/// A name is a number of rows, a number in each, and a stock picture: "3x5 red-apple".
Figure NamedPicture(const std::string& name) {
  // Only 1 to 5 rows of 1 to 10 match, so both groups are digits and their parsed values can be
  // used unchecked below.
  static const Pattern kName(R"(^([1-5])x(10|[1-9]) (\S+)$)");
  const auto match = kName.Find(name);
  if (!match) return {};
  return pictures::Array(*ParseInt(match->groups[1]), *ParseInt(match->groups[2]), "stock/" + match->groups[3]);
}

Figure PictureOf(const Extra& extra) {
  if (const auto gems = kGemTopics.find(extra.topic_key); gems != kGemTopics.end())
    return GemBoxes(extra, gems->second);
  if (HasNamedPicture(extra)) return NamedPicture(extra.value_for_images);
  if (HasNumberTrack(extra)) {
    return pictures::NumberTrack(
        {extra.value_for_images, extra.value_for_images_2, extra.value_for_images_3, extra.value_for_images_4});
  }
  if (extra.image_type != "Part Whole") return {};
  return pictures::PartWhole(extra.value_for_images_3, {extra.value_for_images_2, extra.value_for_images});
}

/// The numbers that a typed answer is made of: one, or a quotient and a remainder. Empty when it is neither.
NumberEntry::Boxes TypedNumbers(const Extra& extra) {
  static const Pattern kWhole(R"(^-?\d+$)"), kWithRemainder(R"(^\d+r\d+$)");
  const std::string answer = Replace(extra.correct_answer, " ", "");
  // "7 r 2" loses its spaces, matches as "7r2" and splits into 7 and 2. A whole answer has no "r",
  // so it stays in one box.
  return (HasRemainder(extra) ? kWithRemainder : kWhole).Matches(answer) ? Split(answer, "r") : NumberEntry::Boxes{};
}

/// Multiplying by 0 and by 1, where zeros typed first are kept as they are typed.
constexpr char kKeepsZerosTopic[] = "multdiv44S11";

// A remainder row is typed even when it has wrong answers.
bool IsTyped(const Extra& extra) { return HasRemainder(extra) || extra.incorrect_answer_1.empty(); }

std::string FormOf(const Extra& extra) {
  if (HasRemainder(extra)) return "# r #";
  // A pound sign goes before the box, "£#", and other units after it, "# cm"; without units the
  // trim leaves "#".
  return Contains(extra.units, "£") ? extra.units + "#" : Trim("# " + extra.units);
}

}  // namespace

Question MakeExtra(const Extra& extra, Asking& asking) {
  Question question = PlainExtraQuestion(extra, asking);
  question.text = Replace(Replace(question.text, "^2", "²"), "^3", "³");
  question.picture = PictureOf(extra);
  if (IsTyped(extra)) {
    question.answer = NumberEntry{
        .form = FormOf(extra), .accepted = {TypedNumbers(extra)}, .keepsZeros = extra.topic_key == kKeepsZerosTopic};
  }
  return question;
}

std::string ExtraFault(const Extra& extra) {
  if (IsTyped(extra) && TypedNumbers(extra).empty()) return "its answer cannot be typed";
  // Number tracks and part-whole pictures are not checked here, so a row may go without them.
  const bool needsPicture = kGemTopics.contains(extra.topic_key) || HasNamedPicture(extra);
  return needsPicture && !PictureOf(extra) ? "its picture cannot be drawn" : "";
}

}  // namespace vorby::topics::multiplication
