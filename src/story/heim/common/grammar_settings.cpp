/*
 * Provides the parts of a grammar game: drawing and recording questions, a row of answer buttons,
 * the question card and the help pages. DrawQuestion sets currentGrammarQuestion and shows it,
 * Offer puts a question's options on the buttons, and a tap passes the chosen text to onAnswer.
 * RecordOption judges against currentGrammarQuestion, so it must run before the next draw replaces
 * it.
 */
#include "story/heim/common/grammar_settings.h"

#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "story/heim/common/info_screen.h"
#include "story/heim/common/word_picker.h"
#include "texts/text_reader.h"

namespace vorby::heim {
namespace {

constexpr int kAnswerButtons = 4;
constexpr float kButtonGap = 0.3f;

/// A help picture with a tab for each of the main kinds of word.
void WordClasses(Ref<Node> page) {
  struct WordClass {
    const char *name, *picture, *words;
  };
  constexpr WordClass kClasses[] = {
      {"Noun", "stock/dragon", "A noun names something.\nThe <u>dragon</u> sleeps in a <u>cave</u>."},
      {"Verb", "stock/eagle", "A verb tells you what happens.\nThe eagle <u>flies</u> home."},
      {"Adjective", "stock/gem-stone", "An adjective describes a noun.\nVorby found a <u>shiny</u> gem."},
      {"Adverb", "stock/snail", "An adverb tells you how or when.\nThe snail crawls <u>slowly</u>."},
  };
  const auto screen = NewObject(page, "InfoScreen")->Add<InfoScreen>();
  for (const WordClass& kind : kClasses) {
    // Read before the push, so it is the place that this tab will have in tabs. The 1.5 centres
    // exactly four buttons, at -9.15, -3.05, 3.05 and 9.15, and must change with the number of
    // kinds.
    const int index = static_cast<int>(screen->tabs.size());
    const auto button =
        kit::Button(screen, {(index - 1.5f) * 6.1f, 2.2}, OwnText(kind.name), {.size = {5.8, 1.7}, .name = kind.name});
    // A long name shrinks on one line rather than breaking inside the word.
    button->label->wrap = false;
    button->OnTap(screen, &InfoScreen::Switch, index);
    const Ref<Object> contents = NewObject(screen, "Contents", {0, -1});
    AddSprite(contents, kind.picture, {-8, 0}, 3.4f);
    AddLabel(contents, OwnText(kind.words), {2, 0}, {.size = 9});
    screen->tabs.push_back({button, contents});
  }
  screen->Switch(0);
}

}  // namespace

// Gives at most count options in random order, with a right one among them. Of six options for
// four buttons, the shuffle decides which two are cut; if the only right one goes, a random one of
// the four left is overwritten with a correct answer. Neither Options nor CorrectAnswers may be
// empty then, as one entry is picked from each.
std::vector<std::string> OptionsToShow(const GrammarQuestion& question, size_t count, RandomSource& random) {
  std::vector<std::string> options = question.Options;
  random.Shuffle(options);
  options.resize(std::min(count, options.size()));
  if (std::none_of(options.begin(), options.end(), [&](const auto& option) { return question.IsRight(option); })) {
    options[random.Index(options)] = random.Pick(question.CorrectAnswers);
  }
  return options;
}

void GrammarSettings::Start() {
  LiteracySettings::Start();
  currentLevel = AbilityLevel();
}

void GrammarSettings::DrawQuestion() {
  currentGrammarQuestion = grammarQuestionGenerator_.NextQuestion(currentLevel + 1);
  questionText->text = currentGrammarQuestion.BothLines();
}

void GrammarSettings::RecordOption(const std::string& option) {
  const GrammarQuestion& asked = currentGrammarQuestion;
  RecordAnswer(asked.topicKey, {asked.QuestionText, asked.IsRight(option), option});
}

void AnswerButtons::Offer(const GrammarQuestion& question) {
  // Without this, a question with two options after one with four would leave two old buttons on
  // show.
  Hide();
  const std::vector<std::string> options = OptionsToShow(question, buttons.size(), Random());
  for (size_t i = 0; i < options.size(); ++i) {
    buttons[i]->SetActive(true);
    buttons[i]->SetLocalPosition({kit::FromMiddle(i, options.size()) * pitch, 0});
    buttons[i]->SetText(options[i]);
    // The option is copied into the handler, because the options vector is gone by the time of a
    // tap.
    buttons[i]->OnTap([this, option = options[i]] { onAnswer(option); });
  }
}

void AnswerButtons::Hide() {
  for (const Ref<GenericMenus>& button : buttons) button->SetActive(false);
}

void AddQuestionCard(Scene& scene, Ref<GrammarSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 14.4}, {26, 2.6});
  card->SetLayer(Layer::Hud);
  // The centred text ends at 10.8, which leaves room for the listen button around 11.8, inside the
  // card's edge at 13.
  game->questionText = AddLabel(card, "", {}, {.size = 8.5, .box = {21.6, 2.5}, .name = "Question"});
  kit::ListenButton(card, {11.8, 0}, game->questionText)->textType = TextType::Literacy;
  game->controls.push_back(card);
}

Ref<AnswerButtons> AddAnswerButtons(Scene& scene, Vec2 centre, Vec2 buttonSize) {
  const auto row = NewObject(scene, "Answers", centre)->Add<AnswerButtons>();
  row->SetLayer(Layer::Hud);
  // Counted from middle to middle: buttons 6 wide get a pitch of 6.3 and stay 0.3 apart.
  row->pitch = buttonSize.x + kButtonGap;
  for (int i = 0; i < kAnswerButtons; ++i) {
    // The place and the text given here do not matter, as Offer sets both, along with the tap,
    // before it shows a button.
    row->buttons.push_back(kit::Button(row, {}, "Answer", {.size = buttonSize, .fontSize = 9}));
  }
  return row;
}

std::vector<kit::HelpPage> GrammarTheory() {
  return {{"Every word in a sentence has a job. Tap each kind of word to find out what it does.", WordClasses},
          {"A sentence starts with a <b>capital letter</b>. It ends with a full stop, a question mark or an "
           "exclamation mark.",
           kit::PictureRow({"stock/dragon", "Dragons can fly.\nCan you see one?\nHow big it is!"})},
          {"Not sure? Say the sentence to yourself with each answer in the gap, and listen for the one that fits.",
           kit::PictureRow({"We was late.", "art/ui/wrong-mark", "We were late.", "art/ui/right-mark"})}};
}

}  // namespace vorby::heim
