// Vezidi Verud: a dinosaur restaurant. Customers come in, sit at the tables and order one dish, or two once the score
// passes 400, in a think bubble. The pupil drags a raw food from the shelf into the oven, which asks for a number
// rounded to 10, 100, 1,000, 10,000 or 100,000; the right answer typed on the keypad cooks it, a wrong one burns it.
// Cooked food is dragged onto the plate, and the plate onto the customer, who judges it and leaves. The bin empties
// the plate or the oven. The clock ends the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/keypad.h"
#include "story/vevuzi/vezidi_verud/kitchen.h"

namespace vorby::vevuzi::vezidi_verud {

class Kitchen;

/// The pictures of a food, raw, cooked and burnt; the same picture, told apart by its colour and its steam.
struct FoodLook {
  std::string picture;
  Colour tint;
};
FoodLook LookOf(FoodType food, bool cooked, bool burnt = false);
/// Its name, as an object of the scene is called.
const char* NameOf(FoodType food);

/// A food that can be dragged: a raw one on the shelf, or the one in the oven once it is cooked.
class DinoFoodDrag : public Component {
 public:
  FoodType foodType = FoodType::Chicken;
  Ref<Sprite> body;
  Ref<GenericAnswerBoxes> drag;
  bool cooking = false, cooked = false;

  void Show(bool burnt = false);
};

/// The oven: it takes a raw food and asks its question until the keypad answers it. While it is empty its sign shows
/// already the question that the next food will be cooked by.
class DinoOven : public Component {
 public:
  Ref<GenericSettings> gs;
  Ref<Kitchen> kitchen;
  Ref<Keypad> keypad;
  /// The sign's question, and then its answer; the box that shows what is typed.
  Ref<Label> question, answerBox;
  /// The question's words, with "{0}" for the number and "{1}" for the unit.
  std::string wording;
  Ref<Object> foodPrefab;
  Vec3 foodPlace;
  int scoreGain = 25, scoreLoss = -10;

  bool empty() const { return !currentFood_; }
  Ref<DinoFoodDrag> currentFood() const { return currentFood_; }
  void SetupOven(FoodType food);
  void Submit();
  void EmptyOven();
  void Start() override;

 private:
  /// Draws the next question and shows it on the sign.
  void AskNext();
  Routine EndOfQuestion();
  Routine Burn(Ref<DinoFoodDrag> food);

  Ref<DinoFoodDrag> currentFood_;
  OvenQuestion question_;
  bool answered_ = false;
  bool asking_ = false;  ///< the sign shows a question that no food has taken yet
};

/// The plate with its two places, which is dragged to a customer or the bin.
class DinoPlate : public Component {
 public:
  std::array<Ref<Sprite>, 2> places;
  Ref<GenericAnswerBoxes> drag;

  const std::array<PlateFood, 2>& foods() const { return foods_; }
  /// Into its first empty place; false when both are full.
  bool AddFoodToPlate(const DinoFoodDrag& food);
  void EmptyPlate();

 private:
  std::array<PlateFood, 2> foods_;
};

/// A dinosaur at a table: it walks in, orders, waits for as long as it takes, judges its plate and walks out.
class DinoCustomer : public Component {
 public:
  Ref<GenericSettings> gs;
  Ref<Object> thinkBubble;
  std::array<Ref<Sprite>, 2> dishes;
  Ref<Object> tablePlate;
  std::array<Ref<Sprite>, 2> served;
  Ref<Sprite> body;

  bool waitingForFood() const { return waiting_; }
  const std::vector<FoodType>& order() const { return order_; }
  void Enter(Vec3 seat);
  void GiveFood(DinoPlate& plate);

 private:
  Routine CustomerEnter(Vec3 seat);
  Routine CustomerLeave();

  std::vector<FoodType> order_;
  bool waiting_ = false;
};

/// Where everything dragged in the kitchen is let go, and the customers coming in to the free seats.
class Kitchen : public Component {
 public:
  Ref<GenericSettings> gs;
  Ref<DinoOven> oven;
  Ref<DinoPlate> plate;
  Vec2 bin;
  std::vector<Ref<Object>> customerPrefabs;
  std::vector<Vec3> seats;
  float waitTime = 10;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void FoodDropped(Ref<DinoFoodDrag> food);
  void PlateDropped();

 private:
  Routine CustomerGeneration();
  std::vector<Ref<DinoCustomer>> currentCustomers_;
};

}  // namespace vorby::vevuzi::vezidi_verud
