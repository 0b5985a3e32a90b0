#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/vezidi_verud/kitchen.h"

namespace vorby::vevuzi::vezidi_verud {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/Restaurant/Stage1";

TEST(VezidiVerudKitchen, HalvesRoundUpAndEachQuestionTakesTheNextUnitThatFitsItsNumber) {
  EXPECT_EQ(RoundToNearest(45, 10), 50);
  EXPECT_EQ(RoundToNearest(250, 100), 300);
  EXPECT_EQ(RoundToNearest(1500, 1000), 2000);
  EXPECT_EQ(RoundToNearest(149653, 100000), 100000);
  EXPECT_EQ(RoundToNearest(999998, 10), 1000000);
  EXPECT_EQ(NextUnit(10, 45), 10);
  EXPECT_EQ(NextUnit(10, 100), 100);
  EXPECT_EQ(NextUnit(100000, 999998), 10);
  EXPECT_EQ(NextUnit(7, 5000), 10);
  for (int i = 0; i < 300; ++i) {
    const OvenQuestion q = NewOvenQuestion(99, 10, Random());
    ASSERT_GE(q.number, 11);
    ASSERT_LE(q.number, 499);
    EXPECT_LE(q.unit, q.number);
  }
  EXPECT_EQ(NewOrder(400, Random()).size(), 1u);
  EXPECT_EQ(NewOrder(401, Random()).size(), 2u);
}

TEST(VezidiVerudKitchen, ATwoDishOrderWantsBothDishesCookedInEitherPlace) {
  using F = FoodType;
  const std::vector<F> chickenAndFish{F::Chicken, F::Fish};
  EXPECT_TRUE(Pleases(chickenAndFish, {PlateFood{F::Fish, true}, PlateFood{F::Chicken, true}}));
  EXPECT_TRUE(Pleases(chickenAndFish, {PlateFood{F::Chicken, true}, PlateFood{F::Fish, true}}));
  // Any two of the ordered kinds are not enough: the plate must hold the two dishes.
  EXPECT_FALSE(Pleases(chickenAndFish, {PlateFood{F::Chicken, true}, PlateFood{F::Chicken, true}}));
  EXPECT_FALSE(Pleases(chickenAndFish, {PlateFood{F::Chicken, true}, PlateFood{F::Fish, false}}));
  EXPECT_TRUE(Pleases({F::Corn, F::Corn}, {PlateFood{F::Corn, true}, PlateFood{F::Corn, true}}));
  EXPECT_FALSE(Pleases({F::Corn}, {PlateFood{}, PlateFood{F::Corn, true}}));
  EXPECT_FALSE(Pleases({F::Corn}, {PlateFood{}, PlateFood{}}));
}

/// The dishes that a waiting customer thinks of, by the pictures in its bubble, and where it sits.
struct Order {
  std::vector<std::string> dishes;
  Vec2 at;
};

std::vector<Order> Orders(const Pilot& pilot) {
  std::vector<Order> orders;
  for (const Ref<Object>& customer : FindAllWithTag("Customer")) {
    Order order{{}, pilot.Where(customer) + Vec2{0, 2}};
    for (const Ref<Object>& dish : FindAllWithTag("Order")) {
      if (dish->IsInside(customer)) order.dishes.push_back(Replace(dish->name(), "Order: ", ""));
    }
    if (!order.dishes.empty()) orders.push_back(order);
  }
  return orders;
}

/// Reads the question on the empty oven's sign, drags a food from the shelf into the oven, finds the same question
/// there, and types the number rounded.
void Cook(Pilot& pilot, const std::string& food) {
  ASSERT_FALSE(Find("Food in the oven(Clone)"));
  const std::string shown = pilot.Read("Oven question");
  pilot.Drag(pilot.Where(Find(food)), pilot.Where(Find("QuestionManager")) + Vec2{0, 1.5f}, 0.5f);
  pilot.Wait(2);
  if (pilot.GameOver()) return;
  ASSERT_TRUE(Find("Food in the oven(Clone)"));
  EXPECT_EQ(pilot.Read("Oven question"), shown);
  std::smatch m;
  // One sentence: "Round 1,289 to the nearest 100."
  ASSERT_TRUE(std::regex_match(shown, m, std::regex(R"(Round ([\d,]+) to the nearest ([\d,]+)\.)"))) << shown;
  const int number = std::stoi(Replace(m[1].str(), ",", "")), unit = std::stoi(Replace(m[2].str(), ",", ""));
  // Halves go up: add half the unit and cut back to a whole number of units.
  const std::string answer = std::to_string((number + unit / 2) / unit * unit);
  for (const char digit : answer) pilot.Tap(std::string(1, digit));
  pilot.Tap("Submit");
  pilot.Wait(0.6f);
  pilot.Drag(pilot.Where(Find("Food in the oven(Clone)")), pilot.Where(Find("Plate")), 0.4f);
  pilot.Wait(0.5f);
}

// The restaurant is open as play begins: a customer sits at a table, all of it on screen, with its order in mind.
TEST(VezidiVerud, TheFirstCustomerIsAlreadySeatedWithItsOrderWhenPlayBegins) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  const std::vector<Order> orders = Orders(pilot);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_LT(orders.front().at.x, 28);
}

TEST(VezidiVerud, CookingEachOrderAndServingItOnThePlateReachesTheTopBand) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int served = 0;
  while (!pilot.GameOver()) {
    const std::vector<Order> orders = Orders(pilot);
    if (orders.empty()) {
      pilot.Wait(0.5f);
      continue;
    }
    pilot.Wait(2);
    const Order& order = orders.front();
    for (const std::string& dish : order.dishes) {
      if (!pilot.GameOver()) Cook(pilot, dish);
    }
    if (pilot.GameOver()) break;
    const int before = pilot.Score();
    pilot.Drag(pilot.Where(Find("Plate")), order.at, 0.5f);
    pilot.Wait(0.5f);
    if (pilot.GameOver()) break;
    EXPECT_EQ(pilot.Score(), before + 25) << Join(order.dishes, " and ");
    ++served;
  }
  EXPECT_GE(served, 10);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VezidiVerud, AWrongRoundingBurnsTheFoodAndCostsTenAndTheBinEmptiesThePlate) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Drag(pilot.Where(Find("fish")), pilot.Where(Find("QuestionManager")) + Vec2{0, 1.5f}, 0.5f);
  pilot.Wait(1);
  // No key draws another question for a pupil.
  const std::string asked = pilot.Read("Oven question");
  pilot.Key("space");
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Read("Oven question"), asked);
  pilot.Tap("1");
  pilot.Tap("Submit");
  pilot.Wait(2.5f);
  EXPECT_EQ(pilot.Score(), -10);
  EXPECT_FALSE(Find("Food in the oven(Clone)"));
  // A raw food on the plate, then the plate in the bin: nothing is paid or lost.
  pilot.Drag(pilot.Where(Find("corn")), pilot.Where(Find("Plate")), 0.4f);
  pilot.Wait(0.5f);
  pilot.Drag(pilot.Where(Find("Plate")), pilot.Where(Find("Bin")), 0.4f);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), -10);
}

}  // namespace
}  // namespace vorby::vevuzi::vezidi_verud
