// What the players of Heim's spelling games share: a pupil who knows every word of the sheet.
#pragma once

#include "pilot/players.h"

namespace vorby::heim {

/// The word that fits the sentence on the card, and how many of its letters the card shows.
struct AskedWord {
  std::string word;
  int known = 0;
  std::string NextLetter() const { return word.substr(known, 1); }
};

/// Whether the card shows a sentence with a gap.
bool IsAsking(const Pilot& pilot);
AskedWord ReadWordCard(const Pilot& pilot);

/// The best score that the save object holds under that key; -1 for none.
int StoryScore(const std::string& topicKey);

/// Waits until the condition holds, or the game is over. Returns whether the game goes on.
bool PlayingWhen(Pilot& pilot, const std::function<bool()>& condition);

}  // namespace vorby::heim
