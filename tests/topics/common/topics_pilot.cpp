// Tells the pilot how the topic games are opened and how their questions are listed.
// A script can say `pref subject geometry` before it opens the rating or endless game, and `pref topics add1|add2`
// before it opens a practice game.
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "service/pilot_sign_in.h"
#include "service/zavad_save.h"
#include "texts/language.h"
#include "topics/common/question_bank.h"
#include "topics/common/read_aloud.h"
#include "topics/common/stored_values.h"

namespace vorby::topics {
namespace {

const Opening kGames("Levels/Vadoriraru/", [](Pilot&, const std::string& scene) {
  ZavadSave& save = SignedInSave();
  const auto app = std::find_if(save.allAppInfo.begin(), save.allAppInfo.end(),
                                [&](const ZavadApp& each) { return each.gamePath == scene; });
  if (app == save.allAppInfo.end()) return;
  save.currentApp = app->appPosition;
  if (!SubjectOfApp(save.currentApp)) return;

  save.practiceGame = true;
  const Ref<GenericGetZavadText> stored = GenericGetZavadText::StartThis();
  for (const Topic& topic : stored->Topics()) stored->SelectedTopic.push_back(topic.key);
  if (prefs::Has("topics")) stored->FillSelected(Split(prefs::GetString("topics"), "|"));
});

const Opening kInterventions("Levels/Vadoriraru/Intervention/", [](Pilot&, const std::string& scene) {
  const Subject* chosen = FindSubject(prefs::GetString("subject", "addition"));
  ZavadSave& save = SignedInSave();
  save.currentApp = chosen ? chosen->app : AllSubjects().at(0)->app;
  save.EndlessMode = Contains(scene, "Endless");
});

Mode ModeNamed(const std::string& name) {
  if (name == "practice") return Mode::Practice;
  if (name == "rating") return Mode::Rating;
  if (name == "catch-up") return Mode::CatchUp;
  throw std::runtime_error("there is no mode " + name);
}

/// As the child reads it, in the pupil's marks; the picture is described as it was made. A question read aloud in the
/// pupil's language other than English is followed by what the voice says, which is not the words shown.
ListedQuestion Listed(const Question& made, TextType speech) {
  const Question question = AsShown(made);
  ListedQuestion listed{.key = question.key,
                        .level = question.level,
                        .text = Trim(PlainText(question.text + "\n" + question.secondLine)),
                        .answer = PlainText(RightAnswer(question))};
  if (question.picture) listed.text += " [" + question.picture.description + "]";
  if (made.readAloud && ReadingLanguage(made) != kEnglish)
    listed.text += " " + PictureFacts("[heard: {}]", ReadAloudText(made, speech));
  if (const auto* choice = std::get_if<Choice>(&question.answer)) {
    for (const Option& option : choice->options) listed.options.push_back(PlainText(option.text));
  }
  return listed;
}

const QuestionLister kLister([](Pilot&, const std::string& name, const std::string& modeName, int count) {
  const Subject* subject = FindSubject(name);
  if (!subject) throw std::runtime_error("there is no subject " + name);
  Asking asking{.mode = ModeNamed(modeName), .random = Random()};
  const std::vector<Row>& rows = QuestionBank::Of(*subject).rows(asking.mode);
  if (rows.empty()) throw std::runtime_error(fmt::format("{} has no {} questions", name, modeName));

  std::vector<ListedQuestion> questions;
  std::vector<Row> unasked;
  while (std::ssize(questions) < count) {
    if (unasked.empty()) unasked = rows;
    questions.push_back(Listed(Ask(*subject, asking.random.Take(unasked), asking), subject->speech));
  }
  return questions;
});

}  // namespace
}  // namespace vorby::topics
