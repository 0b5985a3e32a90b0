// Rudodo Rado: the mammoths' food trees have frozen. Vorby walks to the pile of sticks, opens the bag and takes a
// numbered stick, carries it to a tree and melts the tree with it. The trees, from left to right, need the round's
// five numbers from the smallest to the largest. In stages 2 and 3 the right stick first opens a box that compares
// its number with another, "greater" or "less". Birds swoop low and snatch a carried stick back into the bag, unless
// Vorby jumps over them; one more comes each round. The clock ends the game.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/vevuzi/rudodo_rado/sticks.h"

namespace vorby::vevuzi::rudodo_rado {

class StickVorby;

/// A frozen tree: its place in the order, from 0 for the smallest, and the ice that melts off it.
struct FrozenTree {
  int orderNeeded = 0;
  float x = 0;
  Ref<Object> ice;
  Ref<Label> stick;  ///< the number it holds once melted
  Ref<Object> leaves;
  bool correct = false;
};

/// The round: the sticks in the bag, the trees, the action button and the comparison box.
/// A comparison as each language words it: "#" stands for the stick's number and "%" for the other.
struct ComparisonSentences {
  std::string blank = "# is ______ than %", question = "Is # greater than or less than %?",
              greater = "# is greater than %", less = "# is less than %";
};
/// One of them with its two numbers.
std::string Compared(std::string_view sentence, int number, int other);

class SeedManager : public Component {
 public:
  Ref<GenericSettings> gs;
  Ref<StickVorby> vorby;
  std::vector<FrozenTree> trees;
  float sackX = 3, reach = 1.8f;
  /// The bag's panel of sticks, each a button with its number, and the action button with its three words.
  Ref<Object> bagPanel;
  std::array<Ref<GenericMenus>, kSticks> stickButtons;
  Ref<GenericMenus> actionButton;
  std::string grabWord, dropWord, meltWord;
  /// Stages 2 and 3: the box, its sentence, and the sentences that it shows, in the language's own order.
  int stage = 1;
  Ref<Object> compareBox;
  Ref<Label> compareText;
  ComparisonSentences sentences;
  int scoreIncrease = 30;
  Ref<Object> darkness;
  Ref<GennericTutorial> tutorial;
  /// "Melt the trees in ascending order.", in sight but while a comparison is asked.
  Ref<Label> goal;
  std::vector<Ref<class Bird>> birds;

  /// A new round: five new sticks, the trees frozen again, and the birds out.
  void Begin();
  void Start() override { Begin(); }
  void Update() override;
  void Action();
  void GrabSeed(int id);
  /// A bird has taken the carried stick: it goes back into the bag.
  void PutSeedBack();
  void AnswerQuestion(bool greater);
  const std::vector<int>& seedLengths() const { return seedLengths_; }
  bool busy() const { return busy_; }

 private:
  enum class Place { None, Sack, Tree };
  Place Where(int* tree) const;
  void OpenBag();
  void CloseBag();
  void MeltTree(int tree);
  void Correct(int tree);
  void Incorrect(int tree);
  void ShowBag();
  void SayNumber(int number);
  Routine RightAnswer(int tree, std::string sentence);
  Routine ClearTrees();

  std::vector<int> seedLengths_;
  std::array<bool, kSticks> inBag_{};
  int carrying_ = -1, comparingTree_ = -1, wrongTimes_ = 0, round_ = 0;
  Comparison comparison_;
  int amountOfBirds_ = 1;
  bool usingBag_ = false, busy_ = false, clearing_ = false;
};

/// Vorby: he walks while an arrow is held, jumps, and carries a stick above his head with its number.
class StickVorby : public Component {
 public:
  Ref<kit::Character> body;
  Ref<GenericSettings> gs;
  Ref<Object> carried;
  Ref<Label> carriedNumber;
  float movementSpeed = 6, xLimitLower = 1.5f, xLimit = 30.5f, groundY = 2.6f;
  /// Held by the on-screen arrows, -1, 0 or 1.
  int held = 0;

  bool airborne() const { return airborne_; }
  bool carrying() const { return carried->activeSelf(); }
  void Carry(int number);
  void Drop();
  void Jump();
  void Update() override;

 private:
  Routine Jumping();
  bool airborne_ = false;
};

/// A bird that swoops low across the snow, now and then, and takes a stick from a Vorby who is not in the air.
class Bird : public Component {
 public:
  Ref<StickVorby> vorby;
  Ref<SeedManager> seeds;
  Ref<Sprite> body;
  float speed = 7, flyY = 3.8f;

  void Release(float afterSeconds);
  void Stop();

 private:
  Routine Swoop(float afterSeconds);
};

}  // namespace vorby::vevuzi::rudodo_rado
