#pragma once

#include "story/learn/learn_mode.h"
#include "story/learn/phonics/gun.h"
#include "topics/words/phonics_words.h"

namespace vorby::learn::phonics {

/// The phonics learn game, in five rounds of ghost hunting: hear a word, hear its sounds, tell it from another word,
/// find its missing sound, and build it. Only the answers of the third round go to the school.
class FourRoundPhonicsSettings : public LearnmodeSettings {
 public:
  using Ghost = FourRoundPhonicsGhost;

  Ref<LaserGun> gun;
  Ref<Ghost> ghost;         ///< the template
  Ref<Label> questionText;  ///< its object is the card
  Ref<Label> questionCounter;
  Ref<Node> listenButton;

  void OnShot(Ref<Ghost> shot);

 private:
  enum Round { kHearing, kSoundingOut, kChoosingWords, kMissingSound, kBuilding };

  bool LoadTopic() override;
  void SetLearnQuestions() override;
  void NewQuestion();
  void ShowWordGhost();
  /// Lights and says the word's next sound, and after the last one the whole word.
  void UpdateRound2Text(Ref<Ghost> carrier);
  /// Two ghosts say a word each, in turn.
  Routine SpawnRound3Ghosts();
  void ShowGap();
  Routine SpawnSoundGhosts();
  Ref<Ghost> SpawnGhost(Vec2 place, Colour colour);
  void GhostTapped(Ref<Ghost> tapped);

  void HearAgain(Ref<Ghost> shot);
  void HearNextSound(Ref<Ghost> shot);
  Routine FinishHearing();
  void SetAnswer(const std::string& said);
  void CheckSound(const std::string& name);
  /// Ends the question, and goes on to the next or to the end of the round.
  Routine Submit();
  void ClearGhosts();

  int QuestionsInRound() const;
  int soundCount() const { return static_cast<int>(word_.sounds.size()); }

  std::vector<words::PhonicsWord> topic_, allQuestions_;
  words::PhonicsWord word_;
  int answered_ = 0;
  /// How far the word has got: the shots in the first round, and in the others the sound that is heard or sought.
  int step_ = 0;
};

}  // namespace vorby::learn::phonics
