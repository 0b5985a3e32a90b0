// What Heim's grammar games share: how a question is dealt, shown and recorded, and their theory pages.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/minigame.h"
#include "framework/widgets/generic_menus.h"
#include "story/heim/common/literacy_settings.h"
#include "topics/words/grammar_questions.h"

namespace vorby::heim {

using words::GrammarQuestion;

/// At most `count` of the question's options in a random order, always with a right one among them.
std::vector<std::string> OptionsToShow(const GrammarQuestion& question, size_t count, RandomSource& random);

/// The controller of a game that asks the card's grammar topic, or else the pupil's own level.
class GrammarSettings : public LiteracySettings {
 public:
  Ref<Label> questionText;

  void Start() override;

 protected:
  /// Replaces `currentGrammarQuestion`, and shows it.
  void DrawQuestion();
  void RecordOption(const std::string& option);

  int currentLevel = 0;
  GrammarQuestion currentGrammarQuestion;

 private:
  words::GrammarGameQuestionGeneration grammarQuestionGenerator_;
};

/// A row of buttons for a question's options.
class AnswerButtons : public Component {
 public:
  std::vector<Ref<GenericMenus>> buttons;
  float pitch = 0;
  std::function<void(const std::string& option)> onAnswer;

  void Offer(const GrammarQuestion& question);
  void Hide();
};

/// Gives the game its question on a card under the top bar. The label is named "Question".
void AddQuestionCard(Scene& scene, Ref<GrammarSettings> game);
/// An object named "Answers" in `Layer::Hud`, with four buttons of that size.
Ref<AnswerButtons> AddAnswerButtons(Scene& scene, Vec2 centre, Vec2 buttonSize);
std::vector<kit::HelpPage> GrammarTheory();

}  // namespace vorby::heim
