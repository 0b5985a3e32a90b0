// One question as a plain value: what is shown and heard, how it is answered, and what is right.
// Every text may hold a label's tags; `<frac=3/4>` is a stacked fraction.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio.h"
#include "topics/common/figure.h"

namespace vorby::topics {

/// An answer typed on the keypad, into one box or several.
struct NumberEntry {
  /// What each box holds, in the order of the form.
  using Boxes = std::vector<std::string>;

  /// What stands round the boxes, each of which is a "#": "#", "0.#", "£#", "# cm", "# r #". A word with both "#" and
  /// "/" is stacked: "#/#", "#/10", "2 #/4".
  std::string form = "#";
  /// Any of these is right, and the first is the correction. A box takes as many characters as its longest answer.
  std::vector<Boxes> accepted;
  /// The keypad has these keys whenever an accepted answer needs them. Set them to offer the keys regardless.
  bool point = false, minus = false;
  /// A box takes this many characters more, so that it does not tell how long the answer is.
  int spare = 0;
  /// Zeros typed first stay where they are: 0 then 5 reads "05". Otherwise a digit typed after a lone 0 replaces it,
  /// unless a right answer starts with a zero.
  bool keepsZeros = false;
};

/// A word spelt on the letter keyboard, into the first "$" of the question's text, or after the text when it has none.
/// Capitals do not count.
struct WordEntry {
  std::string word;
  /// When set, only these letters can be typed and the other keys are greyed.
  std::string liveKeys;
};

struct Option {
  /// Shown on the button unless it has a picture or `hidden` is set; always what is recorded.
  std::string text;
  Figure picture;
  /// Played when the option is tapped.
  AudioClip sound;
  /// The button shows a loudspeaker, and its text only in the correction.
  bool hidden = false;
  bool right = false;
};

/// Two to six options, in the order shown.
struct Choice {
  enum class Picking {
    Tap,      ///< the first tap answers
    PickOne,  ///< a tap selects, and "Submit" answers
    PickAll,  ///< taps select and unselect; exactly the right ones must be selected at "Submit"
  };
  std::vector<Option> options;
  Picking picking = Picking::Tap;
  /// Where an option is only part of the answer, what stands round it on the feedback page: "2 #/8".
  std::string form;
};

struct Question {
  /// The topic that the answer is counted under, and its level. Left alone, they are those of the sheet's row.
  std::string key;
  int level = 0;

  std::string text;
  /// Shown large under the text: the sum, the sequence or the sentence to work on.
  std::string secondLine;
  Figure picture;
  /// Gives the card a help button, which shows this in the place of the picture and hides it again.
  Figure hint;

  /// What the listen button says. Left empty, it reads both lines by the subject's speech rules.
  std::string spoken;
  /// False hides the listen button.
  bool readAloud = true;
  /// Its words are in the pupil's language, not English, so that it is read aloud in that language's voice.
  bool translated = false;
  /// The word to spell or to find. It plays when the question appears, and has a button of its own.
  AudioClip sound;
  /// Where nothing can be heard, these ask the same in writing in the place of `text` and `secondLine`, and the
  /// options that are only heard show their words. Left empty, the question is asked as it is, with a notice.
  std::string writtenText, writtenSecondLine;

  std::variant<NumberEntry, WordEntry, Choice> answer;

  /// Replaces `text` while the right answer is shown after a mistake; see `WithAnswer`. The boxes and buttons show
  /// the right answer in any case.
  std::string correction;
  /// For the feedback page of a missed question: a line of working, and a picture in place of the question's own.
  std::string explanation;
  Figure helpPicture;
  /// Makes that picture instead, where it shows what the child answered.
  std::function<Figure(const std::string& given)> helpPictureFor;
  /// The question as the teacher reads it in the results. Left empty, it is both lines.
  std::string recorded;
};

// Making answers.

/// One box: `Typed("12")`, `Typed("50", "0.#")`, `Typed("7", "# cm")`.
NumberEntry Typed(std::string answer, std::string form = "#");
NumberEntry Typed(int answer, std::string form = "#");
/// Two boxes: `TypedPair(3, 4, "#/#")`, `TypedPair(7, 2, "# r #")`.
NumberEntry TypedPair(int first, int second, std::string form);
/// The right option among wrong ones, shuffled. A wrong one that is empty or reads like an earlier one is dropped.
Choice OneOf(const std::string& right, const std::vector<std::string>& wrong, RandomSource& random);
/// The same for options with pictures or sounds, or with several right ones. The right ones are never dropped.
Choice Shuffled(std::vector<Option> options, RandomSource& random, Choice::Picking picking = Choice::Picking::Tap);
inline constexpr double kNoEnd = 1e300;
/// Up to `count` different wrong answers from `draw`, which is given up on after a bounded number of tries. Among
/// them is one that looks like the right one, as `WithALookAlike` has it.
std::vector<std::string> WrongAnswers(const std::string& right, int count, const std::function<std::string()>& draw);
/// Wrong numbers among which the right one does not stand out at a glance. When no wrong one shares the right one's
/// number of digits, power of ten and sign, the last gives way to the right one's nearest neighbour, `step` apart,
/// that does: 10 among 5, 7 and 9 becomes 10 among 5, 7 and 11; 0.9 among 0.85, 0.87 and 0.99 has 0.8 for 0.99.
/// The neighbour keeps the right one's unit, sign, currency and places, and lies within `lowest` and `highest`. Texts
/// that are not numbers are left alone.
std::vector<std::string> WithALookAlike(const std::string& right, std::vector<std::string> wrong, double step = 0,
                                        double lowest = -kNoEnd, double highest = kNoEnd);

/// `count` different wrong answers taken from `slips`, the mistakes a child makes on the way to `right` (a place too
/// many, the wrong operation, a neighbouring fact), so that the right one's number of digits and its roundness (a
/// multiple of 10, of 100) are not its own alone: 40 among 400, 14 and 50, not among 44, 38 and 32. Slips that are
/// the right one, negative or repeated are passed over; fewer come back when too few are left.
std::vector<int> ChosenSlips(int right, std::vector<int> slips, int count, RandomSource& random);

// Writing texts.

/// Stacks the fractions of a sheet's text: "3/4", and mixed numbers written "2|3/4". A part may be "?" or "□".
std::string StackFractions(const std::string& text);
/// A sum with its answer: in the blank ("_", "□", or a "?" that stands alone) or else at the end, after " =".
std::string WithAnswer(const std::string& text, const std::string& answer);
/// Without tags, as a child would read it: a stacked fraction is "3/4", a mixed number "2 3/4".
std::string PlainText(const std::string& text);

// Reading a question.

/// A form with its boxes filled in: "0.50", "7 r 2".
std::string Filled(const std::string& form, const NumberEntry::Boxes& boxes);
/// The right answer as it is shown; several right options are joined by ", ".
std::string RightAnswer(const Question& question);
/// The question as it goes into the results.
std::string RecordedText(const Question& question);
/// The question as it is asked where nothing can be heard: in writing, where it can be.
Question InWriting(Question question);
/// The question as the child reads it: each number of its texts, its options and its typed answer written in the
/// pupil's marks, "2,5" and "1 000" in French. The game speaks and records the question as it was made.
Question AsShown(Question question);
/// A form's decimal point in the pupil's mark: "0.#" is "0,#" in French.
std::string FormInMarks(const std::string& form);

}  // namespace vorby::topics
