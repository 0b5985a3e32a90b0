// Snap: Vorby (the pupil) plays snap against the Vezizodav. Statement cards from Vorby's pile and shape cards from the
// Vezizodav's are dealt in turn onto the table; when the statement on top is true for the shape on top, the pupil
// hits Snap before the Vezizodav does and wins the table. The Vezizodav sometimes snaps without knowing, and the pupil
// may call his bluff. The game ends when a pile runs out or the clock does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/snap/shapes.h"

namespace vorby::reravezud::snap {

/// The first paragraph of the statements in the level's text table.
inline constexpr int kFirstStatement = 46;

class SnapSettings : public GenericSettings {
 public:
  /// A statement card: its words, and the shapes for which it is true.
  struct QuestionCard {
    std::string question;
    std::vector<int> answers;
    bool contains(int shape) const;
  };
  static constexpr int kPointsPerCard = 14, kCaughtBluffPoints = 30, kStartingCards = 30;

  std::vector<QuestionCard> qCards;
  /// How many shapes the shape cards can show; a shape card is an index among them.
  int aCards = 0;
  /// Vorby's pile, the Vezizodav's pile, and the table's piles of statements and of shapes.
  Ref<Node> qStack, aStack, qDeck, aDeck;
  Ref<Label> qCount, aCount;
  Ref<Object> exampleCard;
  /// Writes a statement, or draws a shape, on a card's face.
  std::function<void(Ref<Object> card, const std::string& words)> writeStatement;
  std::function<void(Ref<Object> card, int shape)> drawShape;

  int currentQ = -1, currentA = -1;
  int sCards = kStartingCards, eCards = kStartingCards;
  /// Cards that have landed on the table.
  int deck = 0;
  /// The table is frozen: a snap, a bluff or a take is under way.
  bool takingDeck = false;
  Ref<kit::Character> vorby, vezizodav;
  Ref<Node> vorbyHand, vezizodavHand;
  /// The Vezizodav's faces: three moods by his cards, then cross and pleased.
  std::vector<Picture> emotions;
  Ref<Sprite> emoticon;
  float emotionTimer = 0;
  /// False statements dealt in a row; pairs since the Vezizodav's last bluff.
  int stack = 0, sStack = 0;
  /// Whether his next bluff falls on a true pair.
  bool sCorrect = false;
  bool bluff = false;
  Ref<Node> bluffButton;
  /// The score with its penalties; the one shown is the best it has been.
  int normalScore = 0;
  Ref<GennericTutorial> tutorial;
  Ref<GenericTimeToScore> timeToScore;

  void Start() override;
  void IncreaseScore(int newPoints) override;
  void ListMessages(Messages& messages) const override;

  void Submit();
  void Bluff();

  bool PairFull() const { return currentQ >= 0 && currentA >= 0; }
  bool PairTrue() const { return PairFull() && qCards.at(currentQ).contains(currentA); }

 private:
  Routine Game();
  Routine Fly(Ref<Object> card, bool statement, int drawn, Vec3 from, Vec3 to, float turn);
  void AddCard(bool statement, Ref<Object> card, int r);
  Routine ToStack(bool vorbyStack, Ref<Node> deckCards);
  Routine VezizodavEmotions();
  Routine SubmitRoutine();
  Routine VezizodavWatch();
  /// The cards on the table go to Vorby's pile, or to the Vezizodav's.
  void Take(bool byVorby);
  void ShowFace(int face);
  Routine Reach(Ref<Node> hand, Vec3 to, float seconds);
  Vec3 TableCentre() const;
};

/// A decorative bug: a ladybird that shakes its wings now and then or when tapped, or a caterpillar that crawls.
class BugMove : public Component {
 public:
  int bugType = 0;  ///< 0 crawls, any other flies
  float animtimer = -10;
  /// Where a crawler goes back to once it has crawled past the left end.
  float leftEnd = 0, rightEnd = 32;

  void Start() override;
  void OnPress() override { Wiggle(); }

 private:
  void Wiggle();
  Routine Fly();
  Routine Crawl();
};

}  // namespace vorby::reravezud::snap
