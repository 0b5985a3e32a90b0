#include <fmt/format.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/effects/fades.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/shopping_for_vorby/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::shopping_for_vorby {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kPoundWord = 104,
  kPenceWord = 105,
  kChangeMeans = 106,
  kPoundInPence = 107,
  kReadTheRule = 108,
  kDoubleTapPrice = 109,
  kRecipeButton = 110,
  kMakeEach = 111,
  kDragIngredients = 112,
  kPressBuy = 113,
  kTapTheBag = 114,
  kDragChange = 115,
  kMoreCoins = 116,
  kPressReceive = 117,
  kDragOntoVorby = 118,
  kBuyIngredients = 122,
  kTryAgain = 131,
  kCorrect = 132,
  kHowMuchToOffer = 133,
  kPutTheChange = 134,
  kYourChange = 135,
  kAddMoreCoins = 136,
  kReceiveChange = 137,
  kCloser = 138,
  kCombinations = 121,
  kTunic = 151,
  kBelt = 152,
  kHelmet = 153,
  kBodyArmour = 154,
  kUseTheBags = 144,
  kMakeTheCombination = 258,
  kCurrencyHeading = 262,
  kGoal = 278,
};

constexpr float kGround = 0.6f;
/// Where the mesas stand: none between the recipe's card and the hint, where one would peep out in part.
constexpr float kDesertShift = -3;
constexpr char kMoneyBag[] = "art/scenery/money-bag";
constexpr float kBigVorby = 8, kPanelVorby = 6.5f;
constexpr std::array<const char*, kKinds> kKindPictures{"stock/yarn", "stock/thread", "stock/wood", "stock/chains",
                                                        "stock/gem-stone"};
constexpr std::array<const char*, kItems> kItemPictures{"stock/t-shirt", "stock/shield", "stock/military-helmet",
                                                        "art/zudezodez/shopping_for_vorby/belt"};
constexpr float kShelfLeft = 1.9f, kShelfStep = 2.72f;
/// An opened price tag, as wide as a place leaves room for, and the paper kept on either side of its price.
constexpr Vec2 kPriceTag{2.6f, 1.3f};
constexpr float kPriceMargin = 0.3f;
constexpr std::array<float, 2> kShelfRows{10.4f, 6.55f};
constexpr std::array<float, kBenchSize> kBenchX{3.4f, 7, 10.6f};
constexpr float kBenchY = 2.3f;
/// On the sand right of Vorby and below the Buy key: clear of the shop, its awning, the bench, Vorby and the keys.
constexpr Rect kHintArea{{19.2f, 0.6f}, {31.7f, 3.5f}};
/// Under the awning, over the shelf: where the advice to buy stands, since its words are longer than the sand leaves
/// room for, and Buy and its hand come there.
constexpr Rect kBuyHintArea{{0.7f, 12.15f}, {20.1f, 14.5f}};
/// The belt is long and low: it is drawn at this share of the height that the others have.
constexpr float kBeltHeight = 0.32f;

/// An item's picture, the belt drawn lower than the rest so that all seem the same size.
Ref<Sprite> ItemSprite(Ref<Node> parent, int item, Vec3 at, float size) {
  return AddSprite(parent, kItemPictures[item], at, item == static_cast<int>(Item::Belt) ? size * kBeltHeight : size);
}

/// An item, "=", and its three ingredients in their order, `size` high, centred on `at`.
Ref<Object> RecipeRow(Ref<Node> parent, int item, Vec3 at, float size) {
  const Ref<Object> row = NewObject(parent, "Recipe", at);
  // The item, "=" and the ingredients a step apart, the row's middle at `at`.
  const float step = size * 1.5f, first = -1.7f * step;
  ItemSprite(row, item, {first - 0.2f * step, 0, 0}, size);
  AddLabel(row, "=", {first + 0.6f * step, 0, 0}, {.size = 5.2f * size});
  const Recipe& recipe = kRecipes[item];
  for (int i = 0; i < kBenchSize; ++i) {
    const float x = first + (1.5f + i) * step;
    AddSprite(row, kKindPictures[static_cast<int>(recipe.kinds[i])], {x, 0, 0}, size * 0.92f);
    if (i < kBenchSize - 1) AddLabel(row, "+", {x + 0.5f * step, 0, 0}, {.size = 4.5f * size});
  }
  return row;
}

/// The four pieces drawn on a figure of Vorby `height` tall, hidden until he wears them.
std::array<Ref<Object>, kItems> Equipment(Ref<Node> vorby, float height) {
  const std::array<Vec3, kItems> at{Vec3{0, 0.34f, -0.05f}, Vec3{0.2f, 0.36f, -0.08f}, Vec3{0, 0.84f, -0.07f},
                                    Vec3{0, 0.22f, -0.06f}};
  const std::array<float, kItems> size{0.36f, 0.28f, 0.3f, 0.1f};
  std::array<Ref<Object>, kItems> pieces;
  for (int item = 0; item < kItems; ++item) {
    pieces[item] = AddSprite(vorby, kItemPictures[item], at[item] * height, size[item] * height)->object();
  }
  return pieces;
}

// The shop.

/// A place, with its ingredient's price on a tag that is folded until a double tap opens it.
Ref<ProductView> Place(Ref<Node> parent, Ref<ShopKeeper> keeper, int place, Vec2 centre) {
  const Ref<Object> object = NewObject(parent, fmt::format("Place{}", place), {centre.x, centre.y, -0.2f});
  const auto view = object->Add<ProductView>();
  view->place = place;
  view->keeper = keeper;
  view->shown = NewObject(object, "Shown");
  view->picture = AddSprite(view->shown, "stock/yarn", {0, 0.5f, 0}, 2.1f);
  view->closedTag = NewObject(view->shown, "Folded", {0, -1.05f, -0.02f});
  kit::Sign(view->closedTag, {}, {1.9f, 1.1f}, "£?", 8, kBrass);
  view->tag = NewObject(view->shown, "Tag", {0, -1.0f, -0.06f});
  view->price = kit::Sign(view->tag, {}, kPriceTag, "", 8.5f, kit::kPaper);
  view->price->SetName("Price");
  // A price as long as "£1.64" shrinks before it reaches the tag's edges, which a sign this narrow leaves it.
  view->price->box.x = kPriceTag.x - 2 * kPriceMargin;
  AddTriggerBox(object, {2.5f, 3.2f});
  object->Add<GenericAnswerBoxes>();
  return view;
}

void Shop(Ref<Object> part, Ref<ShopKeeper> keeper) {
  // Two shelves of seven, and the bench of three below.
  const Ref<Drawing> planks = AddDrawing(part, {0, 0, 0.1f});
  for (const float y : kShelfRows) {
    planks->Box({{0.5f, y - 1.72f}, {19.7f, y - 1.38f}}, kShade, {}, 0.1f);
    planks->Box({{0.5f, y - 1.9f}, {19.7f, y - 1.7f}}, kShade.Darker(0.2f), {}, 0.05f);
  }
  const Ref<Object> places = NewObject(part, "Shelf");
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 7; ++i) keeper->placeCentres.push_back({kShelfLeft + kShelfStep * i, kShelfRows[row]});
  }
  AddPanel(part, {kBenchX[1], kBenchY, 0.1f}, {11.6f, 3.6f}, kClay, 0.4f);
  for (const float x : kBenchX) {
    AddPanel(part, {x, kBenchY, 0.05f}, {3.1f, 3.1f}, kSandstone.Lighter(0.35f), 0.35f);
    keeper->placeCentres.push_back({x, kBenchY});
  }
  for (int place = 0; place < std::ssize(keeper->placeCentres); ++place) {
    keeper->places.push_back(Place(places, keeper, place, keeper->placeCentres[place]));
  }
  // The "=" shows with what the bench makes, never alone.
  keeper->result = NewObject(part, "Result", {15.3f, kBenchY, -0.1f});
  AddLabel(keeper->result, "=", {-2.1f, 0, 0.1f}, {.size = 12});
  keeper->resultPicture = AddSprite(keeper->result, kItemPictures[0], {0, 0.3f, 0}, 2.1f);
  kit::Sign(keeper->result, {0, -1.25f, -0.02f}, {1.6f, 0.85f}, "?", 6.5f, kBrass.Lighter(0.45f));
  const Ref<GenericMenus> buy = kit::Button(part, {26.1f, 4.6f, -0.3f}, SceneText(0, kBuyIngredients),
                                            {.size = {8.4f, 1.9f}, .colour = kit::kGo, .name = "Buy"});
  buy->OnTap(keeper, &ShopKeeper::Buy);
  keeper->buyButton = buy->object();
  kit::Button(part, {26.1f, 7.1f, -0.3f}, SceneText(0, kCombinations),
              {.size = {7.4f, 1.8f}, .colour = kit::kCalm, .name = "Recipes"})
      ->OnTap(keeper, &ShopKeeper::OpenRecipes);

  // The rule, and the wanted item's recipe.
  const Ref<Panel> card = kit::Card(part, {26.1f, 11.9f}, {10.8f, 6.6f});
  // Beside the key that reads it: one line in English, two where the language needs them.
  keeper->rulesText = AddLabel(card, "", {-0.8f, 2.25f}, {.size = 5.8f, .box = {8.6f, 1.7f}, .name = "Rule"});
  // The rule is read aloud on a tap, for a child who cannot yet read it.
  kit::ListenButton(card, {4.45f, 2.3f, -0.05f}, keeper->rulesText)->SetName("SayRule");
  // What to make is the card's biggest words, as big as any key's: two lines where the language needs them.
  keeper->makeThis = AddLabel(card, "", {0, 0.45f}, {.size = 8, .box = {10.2f, 1.9f}, .name = "Make"});
  for (int item = 0; item < kItems; ++item) {
    keeper->wantedRecipes[item] = RecipeRow(card, item, {0.2f, -1.85f, -0.01f}, 1.55f);
    keeper->wantedRecipes[item]->SetName(fmt::format("Wanted{}", item));
  }
}

/// The list of all four recipes, the wanted one marked and the made ones ticked, beside Vorby in what he wears.
void RecipesPanel(Ref<Node> parent, Ref<ShopKeeper> keeper) {
  const Ref<Object> panel = keeper->recipesPanel = NewObject(parent, "RecipeList", {0, 0, -1.5f});
  // Over the shop, and catching the taps meant for it.
  AddTriggerBox(panel, {64, 36}, {16, 9});
  // Clear of the first-steps hint at the bottom right.
  const Ref<Panel> card = kit::Card(panel, {15.4f, 9.8f}, {24.6f, 11.4f});
  AddLabel(card, SceneText(0, kCombinations), {-3, 4.75f}, {.size = 8});
  for (int item = 0; item < kItems; ++item) {
    const float y = 2.75f - 2.1f * item;
    keeper->wantedMarks[item] = AddPanel(card, {-3, y, -0.005f}, {16.4f, 1.9f}, kBrass.Lighter(0.4f), 0.5f)->object();
    RecipeRow(card, item, {-3.4f, y, -0.01f}, 1.5f);
    keeper->wornTicks[item] = AddSprite(card, "art/ui/tick", {3.9f, y, -0.02f}, 1.1f)->object();
    keeper->wornTicks[item]->Get<Sprite>()->colour = kit::kGo.Darker(0.25f);
  }
  const Ref<kit::Character> vorby = kit::Vorby(card, {8.4f, -5.3f, -0.05f}, kPanelVorby);
  vorby->SetName("BigVorby");
  keeper->panelEquipment = Equipment(vorby, kPanelVorby);
  kit::IconButton(card, {11, 4.4f, -0.1f}, "Close", "close", kit::kStop, 1.9f)
      ->OnTap(keeper, &ShopKeeper::CloseRecipes);
}

/// What a step asks, on a card of its own across the top, so that neither the awning nor the sky runs through it.
Ref<Label> StepHeading(Ref<Node> part, int paragraph, Vec2 centre, Vec2 size, float fontSize = 8,
                       const char* name = "Label") {
  const Ref<Panel> card = kit::Card(part, {centre.x, centre.y, 0.05f}, size);
  return AddLabel(card, SceneText(0, paragraph), {0, 0, -0.01f},
                  {.size = fontSize, .box = size - Vec2{0.8f, 0.3f}, .name = name});
}

// The estimate.

void Estimate(Ref<Object> part, Ref<ShopKeeper> keeper) {
  StepHeading(part, kHowMuchToOffer, {16, 14.3f}, {27, 2}, 8, "Question");
  // The prices and the item, and below them what the bags are for.
  const Ref<Panel> card = kit::Card(part, {16, 9.7f}, {28, 6.4f});
  // Each price is wide enough to be written in words, on two lines.
  for (int i = 0; i < kBenchSize; ++i) {
    const float x = -10.4f + 6.4f * i;
    keeper->chosenPictures[i] = AddSprite(card, kKindPictures[0], {x, 1.5f, -0.01f}, 1.7f);
    keeper->chosenPrices[i] = kit::Sign(card, {x, -0.65f, -0.02f}, {6, 1.9f}, "", 6.5f, kBrass.Lighter(0.45f));
    keeper->chosenPrices[i]->SetName(fmt::format("Chosen{}", i));
    // A tap on the ingredient or its price says the price.
    kit::MakeTappable(NewObject(card, fmt::format("Hear{}", i), {x, 0.5f, -0.03f}), {5.8f, 4.6f})
        ->OnTap(keeper, &ShopKeeper::SayChosen, i);
    if (i < kBenchSize - 1) AddLabel(card, "+", {x + 3.2f, 0.6f, -0.01f}, {.size = 9});
  }
  AddLabel(card, "=", {6.2f, 0.6f, -0.01f}, {.size = 10});
  keeper->estimatePicture = AddSprite(card, kItemPictures[0], {9.9f, 1.4f, -0.01f}, 2.2f);
  kit::Sign(card, {9.9f, -0.7f, -0.02f}, {1.8f, 1}, "?", 7, kBrass.Lighter(0.45f));
  AddLabel(card, SceneText(0, kUseTheBags), {0, -2.45f, -0.01f}, {.size = 6, .box = {26, 1.2f}});
  for (int bag = 0; bag < std::ssize(kBags); ++bag) {
    const Vec3 at{4.4f + 4.65f * bag, 3.6f, -0.1f};
    const Ref<Object> object = NewObject(part, fmt::format("Bag{}", bag), at);
    AddSprite(object, kMoneyBag, {0, 0.4f, 0}, 3);
    const Ref<Label> amount =
        kit::Sign(object, {0, -1.4f, -0.02f}, {4.3f, 1.1f}, Pounds(kBags[bag], true), 7, kit::kPaper);
    amount->SetName(fmt::format("BagAmount{}", bag));
    keeper->bagAmounts.push_back(amount);
    kit::MakeTappable(object, {3, 3.8f})->OnTap([keeper, bag] { keeper->Offer(bag); });
  }
}

// The change.

/// A coin drawn to its value: copper, silver, gold or both, round or, for 20p and 50p, seven-sided.
float DrawCoin(Ref<Node> parent, int pence, Vec3 centre) {
  const std::map<int, float> kSizes{{1, 1.6f},  {2, 2},     {5, 1.5f},   {10, 1.9f},
                                    {20, 1.7f}, {50, 2.1f}, {100, 1.8f}, {200, 2.2f}};
  const float radius = kSizes.at(pence) / 2;
  const Colour copper = Hex(0xD08650), silver = Hex(0xCBD2DE), gold = Hex(0xF2C14E);
  const Colour face = pence <= 2 ? copper : pence >= 100 ? gold : silver;
  const Ref<Drawing> drawing = AddDrawing(parent, centre);
  if (pence == 20 || pence == 50) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 7; ++i) corners.push_back(Vec2{std::sin(i * 2 * kPi / 7), std::cos(i * 2 * kPi / 7)} * radius);
    drawing->Polygon(corners, face, {face.Darker(0.25f), 0.08f});
  } else {
    drawing->Circle({}, radius, pence == 200 ? silver : face, {face.Darker(0.25f), 0.08f});
    if (pence == 200) drawing->Circle({}, radius * 0.72f, gold);
  }
  AddLabel(parent, CoinLabel(pence), centre + Vec3{0, 0, -0.01f}, {.size = pence >= 100 ? 6.5f : 6, .name = "Value"});
  return radius;
}

Ref<Coin> CoinKind(int pence) {
  const Ref<Object> object = NewTemplate(CoinLabel(pence));
  const auto coin = object->Add<Coin>();
  coin->pence = pence;
  const float radius = DrawCoin(object, pence, {});
  AddTriggerBox(object, {radius * 2, radius * 2});
  const auto drag = object->Add<GenericAnswerBoxes>();
  drag->SlideBack = false;
  drag->limits = Rect{{0.5f, 0.5f}, {31.5f, 12.5f}};
  return AsTemplate(coin);
}

void Change(Ref<Object> part, Ref<ShopKeeper> keeper) {
  keeper->paidText = AddLabel(part, "", {1.2f, 14.4f}, {.size = 7.5f, .align = Align::Left, .name = "Paid"});
  keeper->costText = AddLabel(part, "", {1.2f, 13.1f}, {.size = 7.5f, .align = Align::Left, .name = "Cost"});
  keeper->changePicture = AddSprite(part, kItemPictures[0], {11.8f, 13.7f, 0}, 2.2f);
  StepHeading(part, kPutTheChange, {23.9f, 13.75f}, {14.8f, 2.2f}, 6.5f);
  keeper->changeBox = {{17.6f, 3}, {30.8f, 11.4f}};
  AddPanel(part, {24.2f, 7.2f, 0.1f}, {13.2f, 8.4f}, kClay, 0.5f);
  AddPanel(part, {24.2f, 7.0f, 0.05f}, {12.4f, 7.6f}, kSandstone.Lighter(0.3f), 0.4f);
  AddLabel(part, SceneText(0, kYourChange), {24.2f, 10.3f, 0}, {.size = 6.5f});
  AddPanel(part, {8.6f, 3.4f, 0.1f}, {16.6f, 3.4f}, kShade.Lighter(0.15f), 0.4f);
  for (int i = 0; i < std::ssize(kCoins); ++i) {
    keeper->coinKinds.push_back(CoinKind(kCoins[i]));
    keeper->coinPlaces.push_back({1.5f + 2.05f * i, 3.4f, -0.2f});
  }
  keeper->coinsParent = NewObject(part, "Coins");
  kit::Button(part, {8.6f, 6.5f, -0.1f}, SceneText(0, kAddMoreCoins), {.size = {7, 1.9f}, .colour = kit::kCalm})
      ->OnTap(keeper, &ShopKeeper::AddMoreCoins);
  kit::Button(part, {24.2f, 1.4f, -0.1f}, SceneText(0, kReceiveChange),
              {.size = {7.6f, 2}, .colour = kit::kGo, .name = "Receive"})
      ->OnTap(keeper, &ShopKeeper::ReceiveChange);
}

// Vorby.

void Deliver(Ref<Object> part, Ref<ShopKeeper> keeper) {
  StepHeading(part, kDragOntoVorby, {16, 14.3f}, {20, 2});
  const Ref<Object> item = NewObject(part, "Finished", {7.5f, 8, -0.3f});
  keeper->finishedPicture = AddSprite(item, kItemPictures[0], {}, 3.4f);
  AddTriggerBox(item, {3.6f, 3.6f});
  keeper->finished = item->Add<GenericAnswerBoxes>();
  keeper->vorby = kit::Vorby(part, {21, 1.4f, 0}, kBigVorby);
  keeper->bigEquipment = Equipment(keeper->vorby, kBigVorby);
  keeper->vorbyArea = {{17.5f, 1.4f}, {24.5f, 1.4f + kBigVorby}};
}

void Backdrop(Scene& scene) {
  // No sun: the recipe's card, the keys and the hint leave no sky where it would show whole on every screen.
  kit::KeepSceneryWhole(
      Desert(scene, {.shift = kDesertShift, .groundTop = kGround + 0.2f, .sun = false, .pyramids = false}));
  const Ref<Object> shop = NewObject(scene, "ShopFront");
  shop->SetLayer(Layer::Backdrop);
  // The shop's back wall and awning, behind the shelves; the wall runs down behind the top of the basket's tray, so
  // that no strip of the land shows between them.
  const Ref<Drawing> front = AddDrawing(shop, {0, 0, -0.5f});
  // It stands a little in from the screen's left side, its corners round, as on the widest screen.
  front->Box({{0.4f, 3.5f}, {20.4f, 14.8f}}, kSandstone.Lighter(0.25f), {}, 0.5f);
  // The awning's stripes end with the wall, short of the recipe's card.
  for (int stripe = 0; stripe < 7; ++stripe) {
    front->Box({{0.7f + 2.8f * stripe, 14.55f}, {3.5f + 2.8f * stripe, 15.65f}},
               stripe % 2 == 0 ? kit::kStop.Lighter(0.2f) : kit::kPaper, {}, 0.2f);
  }
}

// The pages.

void ShelfExample(Ref<Node> page) {
  const std::array<int, 3> prices{245, 180, 310};
  for (int i = 0; i < 3; ++i) {
    const float x = -7 + 3.6f * i;
    AddSprite(page, "stock/yarn", {x, 0.6f, 0}, 1.6f);
    kit::Sign(page, {x, -1.2f, -0.01f}, {2.4f, 0.9f}, Pounds(prices[i]), 6.5f, kBrass.Lighter(0.45f));
  }
  AddLabel(page, NumberMarks("£1.80 < £2.45 < £3.10"), {6, 0}, {.size = 7.5f});
}

/// A pound coin beside a hundred pence, in coins of 50p, 20p, 20p and 10p.
void CoinsExample(Ref<Node> page) {
  DrawCoin(page, 100, {-7, 0.6f, 0});
  AddLabel(page, SceneText(0, kPoundWord), {-7, -1.6f}, {.size = 6.5f});
  AddLabel(page, "=", {-3.6f, 0.6f}, {.size = 10});
  float x = -1.2f;
  for (const int pence : {50, 20, 20, 10}) {
    DrawCoin(page, pence, {x, 0.6f, 0});
    x += 2.5f;
  }
  AddLabel(page, SceneText(0, kPenceWord), {2.6f, -1.6f}, {.size = 6.5f});
}

void ChangeExample(Ref<Node> page) {
  AddLabel(page, NumberMarks("£15 − £12.37 = £2.63"), {-4, 1.2f}, {.size = 8});
  AddLabel(page, "£2 + 50p + 10p + 2p + 1p", {-4, -0.6f}, {.size = 7});
  AddSprite(page, kMoneyBag, {7, 0, 0}, 3.4f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c11",
          .title = "Shopping for Vorby",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraphs({kReadTheRule, kDoubleTapPrice, kDragIngredients}), ShelfExample},
                        {story::Paragraphs({kRecipeButton, kPressBuy}),
                         kit::PictureRow(
                             {kItemPictures[0], "=", kKindPictures[0], "+", kKindPictures[1], "+", kKindPictures[4]})},
                        {story::Paragraphs({kTapTheBag, kDragChange, kPressReceive}), ChangeExample},
                        {story::Paragraphs({kDragOntoVorby, kMakeEach}),
                         kit::PictureRow({kItemPictures[0], "→", "art/characters/vorby"})}},
          .theory = {{story::Lesson(kCurrencyHeading, kPoundInPence), CoinsExample},
                     {story::Paragraph(kChangeMeans), ChangeExample}},
          .seconds = 600};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/Shopping");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  Backdrop(scene);
  const auto keeper = NewObject(scene, "PartManager")->Add<ShopKeeper>();
  keeper->game = game;
  for (int i = 0; i < kKinds; ++i) keeper->kindPictures[i] = kKindPictures[i];
  for (int i = 0; i < kItems; ++i) keeper->itemPictures[i] = kItemPictures[i];
  keeper->itemWords = {kTunic, kBodyArmour, kHelmet, kBelt};
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Front);
  for (int part = 0; part < 4; ++part) keeper->parts[part] = NewObject(controls, fmt::format("part{}", part + 1));
  Shop(keeper->parts[0], keeper);
  // Beside what the bench makes, leaving the sand to his right for the first steps' hints in every language.
  constexpr float kSmallVorby = 2.4f;
  const Ref<kit::Character> small = kit::Vorby(keeper->parts[0], {17.5f, kGround, -0.2f}, kSmallVorby);
  small->SetName("small_vorby");
  keeper->smallEquipment = Equipment(small, kSmallVorby);
  Estimate(keeper->parts[1], keeper);
  Change(keeper->parts[2], keeper);
  Deliver(keeper->parts[3], keeper);
  RecipesPanel(keeper->parts[0], keeper);
  const auto message = [&](int paragraph, const char* name) {
    const Ref<Label> label =
        AddLabel(controls, SceneText(0, paragraph), {16, 8.6f, -1}, {.size = 11, .box = {20, 2.4f}, .name = name});
    label->outlineWidth = 0.18f;
    label->outlineColour = kit::kPaper;
    label->Add<FadeTextMesh>(0.8f, 0.7f);
    label->object()->SetActive(false);
    return label;
  };
  keeper->correct = message(kCorrect, "Correct!");
  keeper->closer = message(kCloser, "Closer");
  keeper->tryAgain = message(kTryAgain, "Try again!");
  game->controls = {controls};

  keeper->voice = NewObject(scene, "Voice")->Add<GenericSpeechHandler>();
  const auto tut = keeper->tut = kit::Tutorial(scene);
  // The list of recipes lies over the whole shop: while the child reads it, it is the one box on the screen.
  tut->WaitWhileShowing(keeper->recipesPanel);
  // Small enough words that the longest language keeps to the strip.
  const auto hint = [&](int paragraph, Rect area = kHintArea) {
    return story::FittedHint(tut, area, story::Paragraph(paragraph), 6);
  };
  // The later steps say on their own pages what to do.
  tut->AddStage({hint(kDoubleTapPrice), kit::PointingHand(tut, {kShelfLeft, kShelfRows[0]})});
  // Every other ingredient has a neighbour on three sides, and one on the fourth where the bench or the screen's edge
  // leaves no room: the hand drags the lower row's last, which has the gap before the keys beside it and the sand
  // below, to the bench's last place, whose other side is as clear, so that it hides no other ingredient at either end.
  tut->AddStage({hint(kMakeTheCombination), kit::PointingHand(tut, keeper->places[kShelfSize - 1]->object(),
                                                              keeper->places[kShelfSize + kBenchSize - 1]->object())});
  // Buy shows only once the bench holds the recipe: its hand waits for it, rather than stand where it will come.
  tut->AddStage({hint(kPressBuy, kBuyHintArea), kit::PointingHand(tut, keeper->buyButton)});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/ShoppingForVorby/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::shopping_for_vorby
