/*
 * Turns a row of the extra questions into a question. The topic key picks a presentation from a
 * table, which names the function that draws the picture from the row's cells and says whether the
 * child types the answer or chooses it. Picture functions refuse unfit cells by throwing
 * std::invalid_argument, and ExtraFault relies on this: it makes the question once as a trial and
 * reports what was thrown.
 */
#include "topics/place_value/extras.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "topics/common/cell_numbers.h"
#include "topics/common/pictures/groups.h"
#include "topics/common/pictures/models.h"
#include "topics/common/pictures/place_value.h"
#include "topics/common/question_template.h"
#include "topics/place_value/extra_pictures.h"

namespace vorby::topics::place_value {
namespace {

using Extra = ExtraTopicQuestionAdditions;
using Texts = std::vector<std::string>;

constexpr const char* kMissingSymbolKey = "num1Sp1S11";
constexpr int kTeensFrom = 10, kTeensTo = 20;
/// A typed answer takes this many characters beyond the sheet's right answer as it is written, commas and all.
constexpr int kSpareCharacters = 5;

int Right(const Extra& extra) { return WholeNumber(extra.correct_answer); }

// The order counts, because a model takes the first value as its whole and the rest as its parts.
Texts Values(const Extra& extra) {
  return {extra.value_for_images, extra.value_for_images_2, extra.value_for_images_3, extra.value_for_images_4};
}

Figure GroupedModel(Texts values, int boxes) {
  // Checked before the resize, which would otherwise fill missing boxes with empty texts; surplus
  // values are cut off.
  if (std::ssize(values) < boxes) throw std::invalid_argument("its model has too few values");
  values.resize(boxes);
  for (std::string& value : values) value = templates::ToString(value);
  return Model(values);
}

Figure NoPicture(const Extra&) { return {}; }
Figure NamedInFirst(const Extra& extra) {
  // "MC" in this cell means no picture; without this test it would be taken for the name of a
  // stock picture.
  return extra.value_for_images == "MC" ? Figure() : NamedPicture(extra.value_for_images);
}
Figure NamedInSecond(const Extra& extra) { return NamedPicture(extra.value_for_images_2); }
Figure NamedInType(const Extra& extra) { return NamedPicture(extra.image_type); }
Figure AnswerOnFrames(const Extra& extra) { return Frames(Right(extra)); }
Figure AnswerOffTrack(const Extra& extra) { return TrackFrom(WholeNumber(extra.value_for_images), Right(extra)); }
Figure Track(const Extra& extra) { return pictures::NumberTrack(Values(extra)); }
Figure TeensLine(const Extra& extra) { return LabelledLine(kTeensFrom, kTeensTo, Right(extra)); }
// A single step leaves only the ends, 10 and 20, marked. An answer of 14 is pointed at four tenths
// of the way along.
Figure BareTeensLine(const Extra& extra) { return PointedLine(kTeensFrom, kTeensTo, 1, Right(extra)); }

Figure LineWithGap(const Extra& extra) {
  return LabelledLine(WholeNumber(extra.value_for_images_2), WholeNumber(extra.value_for_images_3), Right(extra));
}

Figure EstimateLine(const Extra& extra) {
  return PointedLine(WholeNumber(extra.value_for_images_2), WholeNumber(extra.value_for_images_3), 1, Right(extra));
}

// The number of places is a template argument so that each size is a plain function of the row,
// which the table can point to.
template <int places>
Figure ValueOnGrid(const Extra& extra) {
  return pictures::PlaceValueGrid(WholeNumber(extra.value_for_images), places);
}

template <int places>
Figure AnswerOnGrid(const Extra& extra) {
  return pictures::PlaceValueGrid(Right(extra), places);
}

Figure TensAndOnes(const Extra& extra) {
  // The digits are taken from the answer as it is written, so "47" fills the table with "4" and
  // "7".
  const Texts digits = Characters(extra.correct_answer);
  if (digits.size() != 2) throw std::invalid_argument("its answer must have two digits");
  return pictures::PlaceValueTable({"Tens", "Ones"}, {digits});
}

template <int boxes>
Figure ModelOfValues(const Extra& extra) {
  return GroupedModel(Values(extra), boxes);
}

/// All its values are in the first cell: "PW?|3000|400|5".
template <int boxes>
Figure SplitModel(const Extra& extra) {
  // With "PW" removed, the example splits into "?", "3000", "400" and "5", so the unknown whole
  // comes first, as Model expects.
  return GroupedModel(Split(Replace(extra.value_for_images, "PW", ""), "|"), boxes);
}

// Here the whole is in the fourth cell and the parts are in the third and second; the first is not
// used.
Figure ReversedModel(const Extra& extra) {
  return Model({extra.value_for_images_4, extra.value_for_images_3, extra.value_for_images_2});
}

template <Figure (*model)(const Extra&)>
Figure BesideFrames(const Extra& extra) {
  // One frame to a row keeps the frames narrow beside the model. They show the right answer, and
  // an answer above 50 gives an empty figure in their place.
  return SideBySide({Frames(Right(extra), 1), model(extra)});
}

enum Answering { kKeypad, kOptions };

struct Presentation {
  Figure (*picture)(const Extra&);
  Answering answering;
  const char* keys;  ///< separated by spaces
};

/// Any other key has options and no picture.
constexpr Presentation kPlain{NoPicture, kOptions, ""};
// A key belongs in one row only, since the search stops at the first match.
constexpr Presentation kPresentations[] = {
    {NoPicture, kKeypad,
     "num1A1S07 num1A1S09 num1Sp1S07 num1Sp3S03 num1S4S02 num1S4S03 num1S4S05 num2A1S06 num2A1S07 num2A1S08 "
     "num3A1S04 num3A1S07 num3A1S09 num4A1S04 num4A1S08 num4A1S14 num4A1S15 num4A1S16 num4A1S17 num54S05 num5A1S05 "
     "num5A1S06 num5A1S07 num5A1S08 num5A1S12 num5A1S13 num5A1S14 num6A1S04 num6A1S07"},
    {NamedInFirst, kKeypad,
     "num1AS015 num1Sp3S04 num1Sp3S08 num3A1S05 num4A1S01 num4A1S03 num4A1S09 num5A1S09 num6A1S05"},
    {NamedInFirst, kOptions, "num4A1S10 num54S02"},
    {NamedInSecond, kKeypad, "num1A1S02 num1A1S03 num1A1S04 num3A1S01"},
    {NamedInSecond, kOptions, "num1A1S05b"},
    {NamedInType, kKeypad, "num1S4S04 num2A1S01 num2A1S02 num2A1S03 num2A1S09 num2AS010"},
    {NamedInType, kOptions, "num3A1S03 num3A1S10 num3A1S11"},
    {AnswerOnFrames, kKeypad, "num1Sp1S03 num1Sp1S05"},
    {AnswerOffTrack, kKeypad, "num1Sp1S01"},
    {Track, kKeypad, "num1A1S06 num1A1S08 num1Sp3S01 num1S4S01 num2AS015 num2AS016 num3A1S14"},
    {TeensLine, kKeypad, "num1Sp1S09"},
    {BareTeensLine, kOptions, "num1Sp1S10"},
    {LineWithGap, kKeypad, "num1Sp3S06"},
    {EstimateLine, kOptions, "num1Sp3S07 num2AS011"},
    {TensAndOnes, kKeypad, "num2A1S04"},
    {AnswerOnGrid<3>, kKeypad, "num3A1S08"},
    {AnswerOnGrid<4>, kKeypad, "num4A1S05"},
    {ValueOnGrid<4>, kKeypad, "num5A1S02"},
    {ValueOnGrid<5>, kKeypad, "num5A1S03"},
    {ValueOnGrid<6>, kKeypad, "num5A1S04 num6A1S01"},
    {ValueOnGrid<7>, kKeypad, "num6A1S02"},
    {ModelOfValues<3>, kKeypad, "num2A1S05 num3A1S02"},
    {ModelOfValues<4>, kKeypad, "num3A1S06"},
    {SplitModel<4>, kKeypad, "num4A1S02"},
    {BesideFrames<ModelOfValues<3>>, kKeypad, "num1Sp1S04"},
    {BesideFrames<ReversedModel>, kKeypad, "num1Sp3S05"},
    {BesideFrames<ModelOfValues<4>>, kKeypad, "num6A1S03"},
    {BesideFrames<SplitModel<5>>, kKeypad, "num4A1S06 num4A1S07"},
};

const Presentation& PresentationOf(const std::string& key) {
  for (const Presentation& presentation : kPresentations) {
    const Texts keys = Split(presentation.keys, " ");
    // Whole keys are compared, not parts of them, so "num1A1S05" does not find the row of
    // "num1A1S05b".
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return presentation;
  }
  return kPlain;
}

}  // namespace

Question NewExtraQuestion(const Extra& extra, Asking& asking) {
  const Presentation& presentation = PresentationOf(extra.topic_key);
  Question question{.text = extra.questionline1, .secondLine = extra.questionline2};
  // Replaces the whole question, so it must come before the picture and answer are set. The second
  // line moves into the text and is not shown twice.
  if (extra.topic_key == kMissingSymbolKey) question = {.text = "What symbol is missing: " + extra.questionline2};
  question.picture = presentation.picture(extra);
  if (presentation.answering == kKeypad) {
    NumberEntry entry = Typed(Right(extra));
    // The spare room is counted from the accepted text but meant to go beyond the sheet's. If
    // "1,000" is accepted as "1000", it is 5 + 5 - 4 = 6, which allows 10 characters, five more
    // than the sheet's five.
    entry.spare = kSpareCharacters + CharacterCount(Trim(extra.correct_answer)) - CharacterCount(entry.accepted[0][0]);
    question.answer = entry;
  } else {
    // A third wrong answer counts only when there is a second.
    const std::string third = extra.incorrect_answer_2.empty() ? "" : extra.incorrect_answer_3;
    question.answer =
        OneOf(extra.correct_answer, {extra.incorrect_answer_1, extra.incorrect_answer_2, third}, asking.random);
  }
  return question;
}

std::string ExtraFault(const Extra& extra) {
  try {
    // The trial question is thrown away; only whether it can be made matters.
    Asking trial;
    const Question question = NewExtraQuestion(extra, trial);
    const auto* choice = std::get_if<Choice>(&question.answer);
    // The right answer is itself an option, so fewer than two means that no wrong one was given.
    // Typed answers hold no Choice and pass this test.
    return choice && choice->options.size() < 2 ? "it needs a wrong answer" : "";
  } catch (const std::invalid_argument& fault) {
    return fault.what();
  }
}

}  // namespace vorby::topics::place_value
