/*
 * Runs the shop through four items, each in four parts: build and buy, offer a bag, count the
 * change, deliver. A success in one part starts a short wait and then shows the next, while a
 * mistake costs points and leaves the part open for another try. The products are kept by place in
 * one list, and Refresh redraws the views from it after a change. During the waits busy_ turns
 * away the moves that could disturb them. The cost fixed by Buy and the sum accepted by Offer are
 * carried on to ReceiveChange.
 */
#include "story/zudezodez/shopping_for_vorby/controller.h"

#include <fmt/format.h>

#include <utility>

#include "framework/effects/fades.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::shopping_for_vorby {
namespace {

enum Text {
  kChooseCheapest = 128,
  kChooseDearest = 129,
  kCreateCheapest = 150,
  kCreateDearest = 155,
  kYouPaid = 147,
  kItemCost = 148,
  // The first of a run: the word for n stands at 156 + n, so the word for 10 is paragraph 166.
  kNumberWords = 156,
};

const Colour kGreen{0, 0.7f, 0.3f, 1}, kRed{0.9f, 0.1f, 0.1f, 1}, kOrange{0.95f, 0.5f, 0.05f, 1};
constexpr float kNextPartAfter = 0.8f, kEndAfter = 1;
/// Each handful of coins lies a little above the last, so that all can be seen.
constexpr float kHandfulRise = 0.25f;
/// A release this far from its place, in units, was a drag and not a tap.
constexpr float kTapSlop = 0.3f;

MoneyWords WordsOfTheTable() {
  MoneyWords words;
  for (int n = 0; n < std::ssize(words.numbers); ++n) words.numbers[n] = SceneText(0, kNumberWords + n);
  return words;
}

}  // namespace

// Reached after a release as well as a plain tap, so TapProduct has to sort out the drags.
void ProductView::OnTap() { keeper->TapProduct(this); }

// Sizes the lists, hides what has yet to be earned and connects the release handlers before the
// first round is dealt. The words must be read before a price is spoken or a word offer judged.
void ShopKeeper::Start() {
  products_.assign(places.size(), std::nullopt);
  words_ = WordsOfTheTable();
  recipesPanel->SetActive(false);
  for (const Ref<Object>& piece : panelEquipment) piece->SetActive(false);
  finished->onLetGo = [self = Ref(this)](Ref<GenericAnswerBoxes> box) { self->Deliver(box->position()); };
  for (const Ref<ProductView>& view : places) {
    // Copies view into the handler, as the loop's reference is gone by the time a product is let
    // go.
    view->Get<GenericAnswerBoxes>()->onLetGo = [self = Ref(this), view](Ref<GenericAnswerBoxes> box) {
      self->Drop(view, box->position());
    };
  }
  for (const Ref<Object>& piece : bigEquipment) piece->SetActive(false);
  for (const Ref<Object>& piece : smallEquipment) piece->SetActive(false);
  NewRound();
}

// Deals a new shelf and resets the page for item round_. After the first round the rule is drawn
// by chance: 50 to 99 asks for the cheapest, 0 to 49 for the dearest.
void ShopKeeper::NewRound() {
  // The first round always asks for the cheapest.
  rule_ = round_ == 0 || Random().Between(0, 99) > 49 ? Rule::Cheapest : Rule::Dearest;
  const std::vector<Product> shelf = DrawShelf(Random(), game->scoreCount);
  // Empties the bench along with the shelf, so the ingredients of the last purchase do not stay
  // behind.
  products_.assign(places.size(), std::nullopt);
  tagOpen_.assign(places.size(), false);
  tappedAt_.assign(places.size(), -1);
  for (int i = 0; i < std::ssize(shelf); ++i) products_[i] = shelf[i];
  rulesText->text = SceneText(0, rule_ == Rule::Cheapest ? kChooseCheapest : kChooseDearest);
  makeThis->text = SceneText(0, rule_ == Rule::Cheapest ? kCreateCheapest : kCreateDearest) + " " +
                   SceneText(0, itemWords[round_]) + ".";
  for (int item = 0; item < kItems; ++item) {
    wantedMarks[item]->SetActive(item == round_);
    wantedRecipes[item]->SetActive(item == round_);
    wornTicks[item]->SetActive(worn_[item]);
  }
  for (int bag = 0; bag < std::ssize(bagAmounts); ++bag) {
    // In a word round this text is more than a display: Offer reads the bag's value back from it.
    bagAmounts[bag]->text = wordRound() ? SceneText(0, kNumberWords + kWordOffers[bag]) : Pounds(kBags[bag], true);
  }
  Show(0);
  Refresh();
  log::Debug("round {}: {}", round_ + 1, rule_ == Rule::Cheapest ? "cheapest" : "dearest");
}

void ShopKeeper::ShowItem(Ref<Sprite> sprite, int item) {
  // A sprite keeps its size, and fits a new picture into it.
  sprite->picture = itemPictures[item];
}

void ShopKeeper::Show(int part) {
  for (int i = 0; i < std::ssize(parts); ++i) parts[i]->SetActive(i == part);
}

std::array<std::optional<Product>, kBenchSize> ShopKeeper::bench() const {
  std::array<std::optional<Product>, kBenchSize> on;
  for (int i = 0; i < kBenchSize; ++i) on[i] = products_[kShelfSize + i];
  return on;
}

// Must follow each change to products_ or tagOpen_, as the views, the result and the buy button
// are all worked out here.
void ShopKeeper::Refresh() {
  for (const Ref<ProductView>& view : places) {
    const std::optional<Product>& product = products_[view->place];
    const bool open = tagOpen_[view->place];
    view->shown->SetActive(product.has_value());
    // A product whose tag is open cannot be dragged; the tag has to be closed first.
    view->Get<GenericAnswerBoxes>()->grabable = product.has_value() && !open;
    view->tag->SetActive(open);
    view->closedTag->SetActive(!open);
    // An empty place keeps its old picture and price, which do not show because the view's
    // contents are hidden above.
    if (!product) continue;
    view->picture->picture = kindPictures[static_cast<int>(product->kind)];
    view->price->text = Pounds(product->pence);
  }
  // Only the item asked for, on the bench in its order, can be bought.
  const std::optional<Item> made = RecipeOn(bench());
  // Any recipe on the bench shows its result, even one not asked for; the buy button below is
  // stricter.
  result->SetActive(made.has_value());
  if (made) ShowItem(resultPicture, static_cast<int>(*made));
  buyButton->SetActive(made && static_cast<int>(*made) == round_ && !worn_[round_]);
}

// The views stay where they are and only their products change places, so the view goes back first
// and the drop is judged by the point passed in.
void ShopKeeper::Drop(Ref<ProductView> view, Vec3 at) {
  view->SetLocalPosition(view->Get<GenericAnswerBoxes>()->boxPos);
  // Noted ahead of the checks below, so that TapProduct learns of a drag even when the drop itself
  // is turned away.
  moved_ = Length(at.xy() - placeCentres[view->place]) > kTapSlop;
  if (!game->playing() || busy_ || recipesPanel->activeSelf()) return;
  for (int place = 0; place < std::ssize(placeCentres); ++place) {
    const Rect area{placeCentres[place] - placeSize / 2, placeCentres[place] + placeSize / 2};
    if (place == view->place || !area.Contains(at.xy())) continue;
    // Onto an empty place it moves; onto a full one the two change places.
    std::swap(products_[place], products_[view->place]);
    // Tags belong to places and not to products, so both are closed, or a moved product could
    // arrive with its price showing.
    CloseTag(place);
    CloseTag(view->place);
    PlayEffect("pick-up", 0.5f);
    if (place >= kShelfSize || view->place >= kShelfSize) AdvanceTutorial(kBuyStage);
    break;
  }
  Refresh();
}

void ShopKeeper::TapProduct(Ref<ProductView> view) {
  // Reads and clears the mark left by Drop, which is expected to run first for the same release.
  // Clearing it here, ahead of the checks, keeps an old drag from swallowing the next tap.
  const bool dragged = std::exchange(moved_, false);
  const int place = view->place;
  if (!game->playing() || busy_ || dragged || !products_[place] || recipesPanel->activeSelf()) return;
  // An open tag closes on one tap. Otherwise a second tap within 0.5 seconds opens it, and a later
  // one counts as a new first tap: after taps at 10.0 and 10.8, one at 11.2 opens the tag. A time
  // of -1 means that no first tap is waiting.
  if (tagOpen_[place]) {
    CloseTag(place);
  } else if (tappedAt_[place] >= 0 && SceneTime() - tappedAt_[place] <= kDoubleTap) {
    tagOpen_[place] = true;
    tappedAt_[place] = -1;
    PlayEffect("pop", 0.4f);
    if (voice) {
      voice->SetMessage(SpokenPrice(products_[place]->pence, words_));
      voice->ReadMessage();
    }
    AdvanceTutorial(kDragStage);
  } else {
    tappedAt_[place] = SceneTime();
  }
  Refresh();
}

void ShopKeeper::SayChosen(int chosen) {
  if (!game->playing() || !voice) return;
  voice->SetMessage(SpokenPrice(chosenPence_.at(chosen), words_));
  voice->ReadMessage();
}

void ShopKeeper::CloseTag(int place) {
  tagOpen_[place] = false;
  tappedAt_[place] = -1;
}

void ShopKeeper::OpenRecipes() {
  if (!game->playing() || busy_) return;
  recipesPanel->SetActive(true);
}

// Has no check of its own, so the list can still be closed when play has stopped.
void ShopKeeper::CloseRecipes() { recipesPanel->SetActive(false); }

void ShopKeeper::Buy() {
  if (!game->playing() || busy_ || !buyButton->activeSelf() || recipesPanel->activeSelf()) return;
  // Only what is left on the shelf; the bench is passed separately, so the choice can be compared
  // with what was passed over.
  std::vector<Product> shelf;
  for (int i = 0; i < kShelfSize; ++i) {
    if (products_[i]) shelf.push_back(*products_[i]);
  }
  const bool right = RightChoice(shelf, bench(), rule_);
  log::Debug("has chosen the right ingredients: {}", right);
  if (!right) {
    game->IncreaseScore(kWrongBuy);
    game->GiveFeedback({16, 4.5f, -5}, false);
    Say(tryAgain, kRed);
    return;
  }
  game->IncreaseScore(kBuyPoints);
  game->GiveFeedback({16, 4.5f, -5}, true);
  Say(correct, kGreen);
  // Added up afresh for each purchase: prices of 120, 85 and 240 pence give 445, the figure that
  // offers and change are measured against.
  cost_ = 0;
  for (int i = 0; i < kBenchSize; ++i) {
    // Read without a check, relying on the buy button being active only when a recipe lies on the
    // bench.
    const Product& product = *products_[kShelfSize + i];
    cost_ += product.pence;
    chosenPence_[i] = product.pence;
    chosenPictures[i]->picture = kindPictures[static_cast<int>(product.kind)];
    chosenPrices[i]->text = wordRound() ? PriceInWords(product.pence, words_, "\n") : Pounds(product.pence);
  }
  ShowItem(estimatePicture, round_);
  AdvanceTutorial(kDoneStage);
  StartRoutine(Next(1, kNextPartAfter));
}

void ShopKeeper::Offer(int bag) {
  if (!game->playing() || busy_ || !parts[1]->activeSelf()) return;
  // A word offer is judged by the word on its bag, which names nothing when it is not one of the offers.
  const int offered = wordRound() ? PoundsNamed(bagAmounts.at(bag)->text, words_) * 100 : kBags.at(bag);
  // The type is written with its namespace because inside this method plain Offer means the method
  // itself.
  switch (offered == 0 ? shopping_for_vorby::Offer::Refused : JudgeOffer(offered, cost_)) {
    case shopping_for_vorby::Offer::Best:
      game->IncreaseScore(wordRound() ? kBestWordOffer : kBestOffer);
      game->GiveFeedback({16, 9, -5}, true);
      Say(correct, kGreen);
      break;
    // A near offer earns less but is still accepted, and goes on to the change just as the best
    // one does.
    case shopping_for_vorby::Offer::Near:
      game->IncreaseScore(kNearOffer);
      Say(closer, kOrange);
      break;
    case shopping_for_vorby::Offer::Refused:
      game->IncreaseScore(kRefusedOffer);
      game->GiveFeedback({16, 9, -5}, false);
      Say(tryAgain, kRed);
      return;
  }
  paid_ = offered;
  paidText->text = SceneText(0, kYouPaid) + " " + Pounds(paid_, true);
  costText->text = SceneText(0, kItemCost) + " " + Pounds(cost_);
  ShowItem(changePicture, round_);
  StartRoutine(Next(2, kNextPartAfter));
}

// Adds one coin of each kind, up to kHandfuls times. The third handful, with handfuls_ at 2, lies
// 0.5 higher and 0.1 nearer in depth than the first.
void ShopKeeper::SpawnCoins() {
  if (handfuls_ >= kHandfuls) return;
  for (int i = 0; i < std::ssize(coinKinds); ++i) {
    const Ref<Coin> coin =
        InstantiateAt(coinKinds[i], coinPlaces[i] + Vec3{0, kHandfulRise * handfuls_, -0.05f * handfuls_}, coinsParent);
    coin->SetActive(true);
  }
  ++handfuls_;
}

void ShopKeeper::AddMoreCoins() {
  if (!game->playing() || !parts[2]->activeSelf()) return;
  PlayEffect("coin", 0.5f);
  SpawnCoins();
}

int ShopKeeper::changeInBox() const {
  int total = 0;
  for (const Ref<Object>& object : coinsParent->children()) {
    const Ref<Coin> coin = object->Get<Coin>();
    // Coins marked for destruction can still be among the children, so they are skipped. A coin
    // counts when its own position is in the box, even if its edge sticks out.
    if (coin && !IsDoomed(object) && changeBox.Contains(coin->position().xy())) total += coin->pence;
  }
  return total;
}

void ShopKeeper::ReceiveChange() {
  if (!game->playing() || busy_ || !parts[2]->activeSelf()) return;
  const int change = paid_ - cost_, given = changeInBox();
  // The sum must match exactly, with any mix of coins: 500 paid for a cost of 445 needs 55. After
  // a mistake the coins stay where they are, to be corrected.
  if (given != change) {
    log::Debug("wrong change: the box holds {} where {} is needed", given, change);
    game->IncreaseScore(kWrongChange);
    game->GiveFeedback({24, 7, -5}, false);
    Say(tryAgain, kRed);
    return;
  }
  game->IncreaseScore(kChangePoints);
  game->GiveFeedback({24, 7, -5}, true);
  Say(correct, kGreen);
  PlayEffect("coin", 0.7f);
  ShowItem(finishedPicture, round_);
  StartRoutine(Next(3, kNextPartAfter));
}

void ShopKeeper::Deliver(Vec3 at) {
  if (!game->playing() || busy_ || !parts[3]->activeSelf() || !vorbyArea.Contains(at.xy())) return;
  // Put back before it is hidden, so that the next item appears at its starting place.
  finished->SetLocalPosition(finished->boxPos);
  worn_[round_] = true;
  bigEquipment[round_]->SetActive(true);
  smallEquipment[round_]->SetActive(true);
  panelEquipment[round_]->SetActive(true);
  game->IncreaseScore(kDeliverPoints);
  game->GiveFeedback(vorby->position() + Vec3{0, 6, -5}, true);
  kit::Confetti(vorby->position() + Vec3{0, 5, -2});
  vorby->Play(kit::Move::Cheer);
  PlayEffect("cheer", 0.5f);
  finished->object()->SetActive(false);
  busy_ = true;
  // The keeper is passed as a parameter because a coroutine keeps its parameters, while captures
  // would be lost with this temporary lambda at the first wait.
  StartRoutine([](Ref<ShopKeeper> self) -> Routine {
    const bool last = self->round_ + 1 >= kItems;
    co_await Seconds(last ? kEndAfter : kNextPartAfter);
    self->busy_ = false;
    if (last) {
      // Leaves before round_ is raised, so it never passes the last item and stays a valid index.
      self->game->EndGame();
      co_return;
    }
    ++self->round_;
    self->NewRound();
  }(this));
}

// Holds off input for the pause, then shows the part and prepares it. Old coins go and the count
// returns to 0 before a new handful is laid, or the new coins would start at the last height.
Routine ShopKeeper::Next(int part, float after) {
  busy_ = true;
  co_await Seconds(after);
  busy_ = false;
  Show(part);
  if (part == 2) {
    for (const Ref<Object>& coin : coinsParent->children()) Destroy(coin);
    handfuls_ = 0;
    SpawnCoins();
  }
  // Deliver hid the finished item in the round before, so it is switched on again here.
  if (part == 3) finished->object()->SetActive(true);
}

void ShopKeeper::Say(Ref<Label> message, Colour colour) {
  // Hides all three messages first, so a new one never shows together with an earlier one still
  // fading.
  for (const Ref<Label>& other : {correct, closer, tryAgain}) other->object()->SetActive(false);
  message->object()->SetActive(true);
  message->Get<FadeTextMesh>()->Fade(colour);
}

// Only moves forward, one stage at a time: going from 0 to kDoneStage calls ChangeStage with 1, 2
// and 3. A stage already passed does nothing, so the callers need not check.
void ShopKeeper::AdvanceTutorial(int stage) {
  if (!tut) return;
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

}  // namespace vorby::zudezodez::shopping_for_vorby
