/*
 * Turns each drop of a dragged thing into play. Kitchen measures where it was let go, then starts
 * the oven with a raw food, copies a food onto the plate, or hands the plate to a waiting
 * customer. Submit and GiveFood settle the results, and routines play them out over time, while
 * answered_ and waiting_ keep a result from counting twice. The shared score decides how hard the
 * next question and order are. A seat is free again once the handle to its destroyed customer
 * tests false.
 */
#include "story/vevuzi/vezidi_verud/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::vezidi_verud {
namespace {

constexpr Vec3 kFeedbackPlace{18, 9, 0};
constexpr int kServedRight = 25, kServedWrong = -25;
constexpr float kNear = 2.2f, kNearCustomer = 3, kEnterSpeed = 3, kLeaveSpeed = 4, kLeaveSeconds = 7;
constexpr float kShowAnswerSeconds = 1.5f;

struct Food {
  const char* name;
  const char* picture;
};
// Indexed by the value of FoodType, so the order must match the enum: Corn is 3 and finds "corn".
constexpr Food kFoods[] = {{"chicken", "stock/poultry-leg"}, {"fish", "stock/fish"},   {"meat", "stock/cut-of-meat"},
                           {"corn", "stock/ear-of-corn"},    {"onion", "stock/onion"}, {"eggplant", "stock/eggplant"}};
constexpr Colour kRaw = Hex(0xFFD9E0), kBurnt = Hex(0x54443C);

bool Near(Ref<Node> node, Vec2 place, float distance) { return Length(node->position().xy() - place) < distance; }

}  // namespace

// Burnt is tested first and wins whatever `cooked` says.
FoodLook LookOf(FoodType food, bool cooked, bool burnt) {
  return {kFoods[static_cast<int>(food)].picture, burnt ? kBurnt : cooked ? kWhite : kRaw};
}

const char* NameOf(FoodType food) { return kFoods[static_cast<int>(food)].name; }

void DinoFoodDrag::Show(bool burnt) {
  const FoodLook look = LookOf(foodType, cooked, burnt);
  body->picture = Picture(look.picture);
  body->colour = look.tint;
}

// The oven.

void DinoOven::SetupOven(FoodType food) {
  answered_ = false;
  // The dropped piece gives only its type. The oven makes a piece of its own, which Burn or
  // EmptyOven destroys later.
  currentFood_ = Instantiate(foodPrefab, object())->Get<DinoFoodDrag>();
  currentFood_->SetPosition(foodPlace);
  // Read after the move above, so that it holds the place in the oven.
  currentFood_->drag->boxPos = currentFood_->localPosition();
  currentFood_->foodType = food;
  currentFood_->cooking = true;
  // Locked until EndOfQuestion frees it, so the food cannot leave before a right answer.
  currentFood_->drag->grabable = false;
  currentFood_->Show();
  // The question that the sign showed over the empty oven.
  if (!asking_) AskNext();
  asking_ = false;
  log::Debug("Number = {}", question_.number);
  log::Debug("rounded to nearest {} = {}", question_.unit, question_.answer);
  keypad->accepting = true;
  if (kitchen->tutorial) kitchen->tutorial->ChangeStage(1);
}

void DinoOven::Start() { AskNext(); }

void DinoOven::AskNext() {
  // The old unit goes in so that the new one follows it in the cycle: after 10, the number 289 is
  // asked to the nearest 100.
  question_ = NewOvenQuestion(gs->scoreCount, question_.unit, Random());
  asking_ = true;
  question->parent()->SetActive(true);
  question->text = Asked(question_, wording);
}

void DinoOven::Submit() {
  // With no food in the oven the typed digits stay in the box. A second answer during the pause
  // after the first is ignored.
  if (!currentFood_ || answered_ || !gs->playing()) return;
  const std::string typed = answerBox->text;
  answerBox->text = "";
  // An empty entry costs nothing and leaves the question open, as answered_ is still false.
  if (typed.empty()) return;
  answered_ = true;
  // Compared as text once the commas are gone: "1,300" and "1300" both match 1300, but "01300"
  // does not.
  const bool right = Replace(typed, ",", "") == std::to_string(question_.answer);
  gs->GiveFeedback(kFeedbackPlace, right);
  gs->NewChallenge(right);
  if (right) {
    gs->IncreaseScore(scoreGain);
    PlayEffect("power-up");
    StartRoutine(EndOfQuestion(), "EndOfQuestion");
    if (kitchen->tutorial) kitchen->tutorial->ChangeStage(2);
    return;
  }
  gs->IncreaseScore(scoreLoss);
  PlayEffect("hit");
  question->text = "";
  StartRoutine(Burn(currentFood_), "Burn");
}

Routine DinoOven::EndOfQuestion() {
  question->text = ShownAnswer(question_);
  // Kept aside, since currentFood_ may be cleared or replaced during the wait.
  const Ref<DinoFoodDrag> food = currentFood_;
  food->cooked = true;
  food->cooking = false;
  food->drag->grabable = true;
  food->Show();
  kit::Puff(food->position() + Vec3{0, 0.8f, 0}, {.colour = kWhite});
  // Food taken out during this wait makes EmptyOven ask the next question at once, so the sign is
  // hidden only if the same food is still inside.
  co_await Seconds(kShowAnswerSeconds);
  // The sign comes back with the next question once the cooked food is taken out.
  if (currentFood_ == food) question->parent()->SetActive(false);
}

// The burnt food stays locked and `cooking`, so it cannot reach the plate. After the pause the
// oven clears itself and asks anew, without a trip to the bin.
Routine DinoOven::Burn(Ref<DinoFoodDrag> food) {
  food->Show(true);
  kit::Puff(food->position() + Vec3{0, 0.8f, 0}, {.colour = Hex(0x5A5A66)});
  co_await Seconds(kShowAnswerSeconds);
  if (food) Destroy(food->object());
  if (currentFood_ == food) {
    currentFood_ = {};
    AskNext();
  }
}

// Clears the handle, without which the oven would not take another food, and brings back the sign
// that EndOfQuestion may have hidden.
void DinoOven::EmptyOven() {
  if (currentFood_) Destroy(currentFood_->object());
  currentFood_ = {};
  AskNext();
}

// The plate.

bool DinoPlate::AddFoodToPlate(const DinoFoodDrag& food) {
  for (size_t i = 0; i < foods_.size(); ++i) {
    if (foods_[i].food) continue;
    // Type and state are copied, so the plate keeps them after the oven destroys the food.
    foods_[i] = {food.foodType, food.cooked};
    const FoodLook look = LookOf(food.foodType, food.cooked);
    places[i]->picture = Picture(look.picture);
    places[i]->colour = look.tint;
    places[i]->SetActive(true);
    PlayEffect("drop");
    return true;
  }
  return false;
}

void DinoPlate::EmptyPlate() {
  foods_ = {};
  for (const Ref<Sprite>& place : places) place->SetActive(false);
}

// The customers.

void DinoCustomer::Enter(Vec3 seat) { StartRoutine(CustomerEnter(seat), "CustomerEnter"); }

Routine DinoCustomer::CustomerEnter(Vec3 seat) {
  PlayEffect("door");
  while (Length(position() - seat) > 0.001f) {
    const Vec3 to = seat - position();
    const float step = kEnterSpeed * DeltaTime();
    // The last step lands on the seat instead of passing it: at 60 frames a second a step is 0.05,
    // so a distance of 0.03 ends the walk.
    SetPosition(Length(to) <= step ? seat : position() + to / Length(to) * step);
    co_await NextFrame();
  }
  order_ = NewOrder(gs->scoreCount, Random());
  for (size_t i = 0; i < dishes.size(); ++i) {
    const bool shown = i < order_.size();
    dishes[i]->SetActive(shown);
    if (!shown) continue;
    const FoodLook look = LookOf(order_[i], true);
    dishes[i]->picture = Picture(look.picture);
    dishes[i]->object()->SetName(std::string("Order: ") + NameOf(order_[i]));
    // One dish in the middle of the bubble, two side by side.
    dishes[i]->SetLocalPosition({order_.size() == 1 ? 0 : (i == 0 ? -1.05f : 1.05f), 0.15f, 0});
  }
  thinkBubble->SetActive(true);
  co_await PopIn(thinkBubble, 0.35f);
  // Set last, so a plate dropped during the walk or while the bubble opens is not taken.
  waiting_ = true;
  tablePlate->SetActive(true);
}

void DinoCustomer::GiveFood(DinoPlate& plate) {
  waiting_ = false;
  // Judged and copied to the table before EmptyPlate below, which clears the very foods read here.
  // A plate with nothing on it counts as wrong.
  const bool right = Pleases(order_, plate.foods());
  for (size_t i = 0; i < served.size(); ++i) {
    const PlateFood& food = plate.foods()[i];
    served[i]->SetActive(food.food.has_value());
    if (!food.food) continue;
    const FoodLook look = LookOf(*food.food, food.cooked);
    served[i]->picture = Picture(look.picture);
    served[i]->colour = look.tint;
  }
  plate.EmptyPlate();
  log::Debug("{}", right ? "I love the food" : "I hate this food");
  gs->IncreaseScore(right ? kServedRight : kServedWrong);
  gs->GiveFeedback(kFeedbackPlace, right);
  gs->NewChallenge(right);
  StartRoutine(CustomerLeave(), "CustomerLeave");
}

Routine DinoCustomer::CustomerLeave() {
  co_await ScaleTo(thinkBubble, 0, 0.25f, Ease::In);
  thinkBubble->SetActive(false);
  co_await Seconds(1);
  tablePlate->SetActive(false);
  body->flipX = !body->flipX;
  for (float t = 0; t < kLeaveSeconds; t += DeltaTime()) {
    SetPosition(position() + Vec3{kLeaveSpeed * DeltaTime(), 0, 0});
    co_await NextFrame();
  }
  // This frees the seat, over 8 seconds after serving: 1 of pause and 7 of walking, besides the
  // shrinking bubble.
  Destroy(object());
}

// The kitchen.

void Kitchen::Start() {
  currentCustomers_.assign(seats.size(), {});
  StartRoutine(CustomerGeneration(), "CustomerGeneration");
}

Routine Kitchen::CustomerGeneration() {
  // The restaurant is open as play begins: the first customer is already at a table with an order in mind.
  bool first = true;
  for (;;) {
    int seat = -1;
    for (size_t i = 0; i < currentCustomers_.size() && seat < 0; ++i) {
      if (!currentCustomers_[i]) seat = static_cast<int>(i);
    }
    // With the tables full or play stopped, it looks again every second instead of ending.
    if (seat < 0 || !gs->playing()) {
      co_await Seconds(1);
      continue;
    }
    const Ref<Object> made = Instantiate(Random().Pick(customerPrefabs));
    const Ref<DinoCustomer> customer = made->Get<DinoCustomer>();
    customer->gs = gs;
    currentCustomers_[seat] = customer;
    // Already on its seat, the first customer has no distance to walk and orders at once.
    if (first) customer->SetPosition(seats[seat]);
    first = false;
    customer->Enter(seats[seat]);
    co_await Seconds(waitTime);
  }
}

void Kitchen::FoodDropped(Ref<DinoFoodDrag> food) {
  if (!gs->playing()) return;
  const bool fromOven = food == oven->currentFood();
  // A raw food that finds the oven occupied falls through to the plate, which takes it uncooked.
  if (!fromOven && !food->cooked && Near(food, oven->foodPlace.xy(), kNear) && oven->empty()) {
    oven->SetupOven(food->foodType);
    PlayEffect("whoosh");
    return;
  }
  // The plate comes before the bin, as their circles overlap: at x 13.4 a food is 2.0 from both. A
  // full plate returns false and leaves the bin its turn.
  if (!food->cooking && Near(food, plate->position().xy(), kNear) && plate->AddFoodToPlate(*food)) {
    if (fromOven) oven->EmptyOven();
    return;
  }
  if (fromOven && food->cooked && Near(food, bin, kNear)) {
    PlayEffect("pop");
    oven->EmptyOven();
  }
}

void Kitchen::PlateDropped() {
  if (!gs->playing()) return;
  if (Near(plate, bin, kNear)) {
    PlayEffect("pop");
    plate->EmptyPlate();
    return;
  }
  for (const Ref<DinoCustomer>& customer : currentCustomers_) {
    // Measured from a point 2 above the seat. The seats are 6.8 apart, more than twice the reach
    // of 3, so one drop cannot suit both.
    if (customer && customer->waitingForFood() && Near(plate, customer->position().xy() + Vec2{0, 2}, kNearCustomer)) {
      customer->GiveFood(*plate);
      return;
    }
  }
}

}  // namespace vorby::vevuzi::vezidi_verud
