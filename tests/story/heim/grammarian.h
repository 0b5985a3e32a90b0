// What a child who knows their grammar makes of the screen in Heim's games.
#pragma once

#include "story/heim/speller.h"
#include "topics/words/grammar_questions.h"

namespace vorby::heim {

/// The first of the options that is right, or wrong, for the question on the screen.
inline Ref<Label> GrammarOption(const Pilot& pilot, std::vector<Ref<Label>> options, bool right) {
  const std::string asked = pilot.Read("Question");
  const auto fits = [&](const words::GrammarQuestion& row) {
    return row.BothLines() == asked && std::all_of(options.begin(), options.end(), [&](Ref<Label> option) {
             return std::count(row.Options.begin(), row.Options.end(), option->text);
           });
  };
  const words::GrammarQuestion question = words::GrammarSheet().Where(fits).at(0);
  std::erase_if(options, [&](Ref<Label> option) { return question.IsRight(option->text) != right; });
  return options.at(0);
}

inline void TapAnswer(Pilot& pilot, bool right) {
  std::vector<Ref<Label>> options;
  for (const SeenText& seen : pilot.TextsOn("Answers")) options.push_back(seen.label);
  pilot.Tap(GrammarOption(pilot, options, right));
}

}  // namespace vorby::heim
