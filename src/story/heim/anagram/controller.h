// Anagram spelling: the pupil puts a longboat's shields in order. A right word sails away, and a wrong one sinks.
#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/palette.h"
#include "framework/minigame/tutorial.h"
#include "story/heim/anagram/longboat.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"

namespace vorby::heim::anagram {

class AnagramSpellingSettings : public LiteracySettings {
 public:
  Ref<WordCard> card;
  Ref<Longboat> boat;
  Ref<AnagramShield> shieldObject;  ///< the template
  Ref<kit::Character> vorby;
  Ref<Label> levelText, livesText;
  Ref<GennericTutorial> tutorial;

  /// Selects the shield, or swaps it with the one that is selected.
  void Clicked(Ref<AnagramShield> shield);
  /// In place of any other.
  void Select(Ref<AnagramShield> shield);
  void Deselect();
  void CheckWord();

  void Start() override;
  void StartGame() override;

 private:
  void NewWord();
  void UpdateShields();
  std::string WordInProgress() const;
  Routine Correct();
  Routine Incorrect();
  Routine Dock();

  SpellingWord word_;
  int currentLevel_ = 0;
  /// Spare boats: the game ends when one sinks with none left.
  int lives_ = 3;
  /// From left to right.
  std::vector<Ref<AnagramShield>> shields_;
  Ref<AnagramShield> selectedShield_;
  float slotWidth_ = 0;
  /// The boat is on the move, and cannot be touched.
  bool running_ = false;
};

}  // namespace vorby::heim::anagram
