// A subject is its sheets and the rules that turn a row into a question. See docs/adding-a-subject.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/kit/places.h"
#include "service/records/app.h"
#include "texts/speech_text.h"
#include "topics/common/question.h"
#include "topics/common/sheet.h"

namespace vorby::topics {

/// What a game hands to a subject with each row. It lasts for the whole game.
struct Asking {
  Mode mode = Mode::Practice;
  /// Draw from nothing else: in a race every player's source starts alike.
  RandomSource random{1};
  /// True in a pupil's own practice; false in a race, a rated game or a teacher's own list, where aids are withheld.
  bool helped = false;

  std::string key, previousKey;  ///< of this question's row and of the last one's
  int previousInt = -1;

  /// A number from `draw` that differs from the last one taken this way, when the same key comes twice running.
  int Fresh(const std::function<int()>& draw);
  int FreshBetween(int low, int high);
};

/// How the practice game picks among the chosen rows.
enum class Dealing {
  AtRandom,  ///< any row, each time: for rows that generate their numbers
  ByTopic,   ///< any topic and then any of its rows, also when it comes back; an extra row counts as a topic
  EachOnce,  ///< each row once before any comes again
  FromBag,   ///< the same, with a change of topic whenever there can be one
};

struct Subject {
  std::string name;  ///< its id in the catalogue of apps, and its name to the pilot
  int app = 0;       ///< its place in that catalogue

  /// The one name that its scene and sheets are named after, such as "PlaceValue". `SubjectEntry` derives from it the
  /// scene "Levels/Vadoriraru/PlaceValue/PlaceValueLevel", the sheet "PlaceValue" for practice, rating and catch-up,
  /// and "PlaceValueExtra" for extra questions, each as the three below allow.
  std::string stem;
  bool ownScene = true;  ///< else it plays in another subject's scene with sheets of its own
  bool catchUp = true;   ///< it has a catch-up game
  bool extras = false;   ///< it has a sheet of extra questions

  /// Its `gamePath` in the catalogue. Empty for a subject that plays in another's scene.
  std::string scene;
  /// Names in content/sheets/Vadoriraru/. One sheet can serve all three; a mode with no sheet is not played.
  std::string practiceSheet, ratingSheet, catchUpSheet;
  /// The comma-separated sheet of extra questions, asked in practice only.
  std::string extraSheet;
  /// How long its practice game lasts, in seconds, outside homework and duels.
  float practiceSeconds = 60;

  /// The question for a row.
  std::function<Question(const Row&, Asking&)> make;
  /// The question for an extra row; `PlainExtraQuestion` when not set.
  std::function<Question(const ExtraTopicQuestionAdditions&, Asking&)> makeExtra;
  /// What is wrong with a row, extra rows included, or "". A faulty row is logged with its file and line and skipped.
  std::function<std::string(const Row&)> fault;
  /// Whether a sound row is asked in a mode; all are when not set.
  std::function<bool(const Row&, Mode)> suits;
  /// The rows of the teacher's own list, for a homework that has one.
  std::function<std::vector<Row>()> customRows;

  Dealing dealing = Dealing::AtRandom;
  /// Whether practice asks missed and slow questions again.
  bool recycles = true;
  /// The number that the rating game gives to the level that asks the sheet's level 1.
  int firstRatingLevel = 0;
  /// Whether that game starts a little below the pupil's ability level, and not always at the bottom.
  bool startsNearAbility = false;
  /// Which rules put its signs into words for the voice.
  TextType speech = TextType::Numeracy;
  /// Whether the second line is a thing to look at. The voice then leaves it out, as it could give the answer away,
  /// and a practice game records it after a colon.
  bool secondLineApart = false;
  /// Whether a prop of its place goes once the answers hide its foot, as `WholeScenery` has it: for a row of answers
  /// that ends in a key, where a tree would stand on it.
  bool nothingStandsOnTheAnswers = false;
  /// A line for the practice game's start page, where answering takes more than reading the question.
  std::string howToAnswer;
  /// Draws the practice game's mascot in place of Vorby, standing on the origin within 5 by 6 units. `form` follows the
  /// run of right answers from 0 to 4.
  std::function<void(Ref<Node> parent, int form)> mascot;
  /// What makes its planet's place its own in the practice game, clear of the cards.
  kit::SubjectProps props;
};

/// Declared at namespace scope, makes a subject known to every game.
struct SubjectEntry {
  explicit SubjectEntry(Subject subject);
};

/// Null when there is none.
const Subject* FindSubject(std::string_view name);
const Subject* SubjectOfApp(int app);
/// In the order of their apps.
std::vector<const Subject*> AllSubjects();
/// Calls `visit` for the subjects known so far and for each later one, so it can be used as the program starts.
void ForEverySubject(std::function<void(const Subject&)> visit);

/// Makes the question for a row, extra or not, and fills in its key and level.
Question Ask(const Subject& subject, const Row& row, Asking& asking);

/// An extra row as it stands: its first two lines, and options when it has a wrong answer, else the keypad.
Question PlainExtraQuestion(const ExtraTopicQuestionAdditions& extra, Asking& asking);

}  // namespace vorby::topics
