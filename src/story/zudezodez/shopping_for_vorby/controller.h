// Shopping for Vorby: Vorby makes a tunic, body armour, a helmet and a belt. For each, the pupil builds its recipe on
// the bench from the shelf's cheapest (or dearest) ingredients and buys them, offers a money bag close above their
// cost, counts the change into a box in coins, and dresses Vorby in what was made.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/zudezodez/shopping_for_vorby/shop.h"

namespace vorby::zudezodez::shopping_for_vorby {

class ShopKeeper;

/// A place on the shelf or the bench, and the ingredient that it shows, which can be dragged to another place. Its
/// price is on a tag that a double tap opens and a tap closes.
class ProductView : public Component {
 public:
  int place = 0;  ///< 0 to 13 the shelf, then the bench
  Ref<ShopKeeper> keeper;
  Ref<Sprite> picture;
  Ref<Object> shown;      ///< what is hidden while the place is empty
  Ref<Object> closedTag;  ///< the folded tag, which hides the price
  Ref<Object> tag;        ///< the open tag
  Ref<Label> price;       ///< on the open tag

  void OnTap() override;
};

/// A coin of the change.
class Coin : public Component {
 public:
  int pence = 1;
};

class ShopKeeper : public Component {
 public:
  Ref<GenericSettings> game;
  std::array<Ref<Object>, 4> parts;  ///< compare, estimate, change, deliver
  std::array<Picture, kKinds> kindPictures;
  std::array<Picture, kItems> itemPictures;
  std::array<int, kItems> itemWords;     ///< paragraphs of the table
  std::vector<Ref<ProductView>> places;  ///< the shelf's fourteen, then the bench's three
  std::vector<Vec2> placeCentres;
  Vec2 placeSize{2.4f, 2.8f};

  // Compare.
  Ref<Label> rulesText, makeThis;
  std::array<Ref<Object>, kItems> wantedMarks, wornTicks;
  Ref<Object> buyButton;
  Ref<Sprite> resultPicture;
  Ref<Object> result;
  /// The wanted item's recipe on the card, and the list of all four that the recipe button opens.
  std::array<Ref<Object>, kItems> wantedRecipes;
  Ref<Object> recipesPanel;
  std::array<Ref<Object>, kItems> panelEquipment;

  // Estimate.
  std::array<Ref<Sprite>, kBenchSize> chosenPictures;
  std::array<Ref<Label>, kBenchSize> chosenPrices;
  Ref<Sprite> estimatePicture;
  std::vector<Ref<Label>> bagAmounts;  ///< by `kBags`, or in words by `kWordOffers`

  // Change.
  Ref<Label> paidText, costText;
  Ref<Sprite> changePicture;
  Rect changeBox;
  std::vector<Ref<Coin>> coinKinds;  ///< one of each, by `kCoins`
  std::vector<Vec3> coinPlaces;
  Ref<Object> coinsParent;

  // Deliver.
  Ref<GenericAnswerBoxes> finished;
  Ref<Sprite> finishedPicture;
  Rect vorbyArea;
  std::array<Ref<Object>, kItems> bigEquipment, smallEquipment;
  Ref<kit::Character> vorby;

  Ref<Label> correct, closer, tryAgain;
  Ref<GennericTutorial> tut;
  /// Says a price aloud as its tag opens, for a child who cannot read it yet.
  Ref<GenericSpeechHandler> voice;

  static constexpr int kBuyPoints = 50, kWrongBuy = -5, kBestOffer = 60, kBestWordOffer = 50, kNearOffer = 5,
                       kRefusedOffer = -10;
  static constexpr int kChangePoints = 50, kWrongChange = -1, kDeliverPoints = 50;
  /// Two taps this close together, in seconds, open a price tag.
  static constexpr float kDoubleTap = 0.5f;
  /// The first steps: open a tag, drag ingredients, buy; then nothing, as the later pages say what to do.
  enum Stage { kTagStage, kDragStage, kBuyStage, kDoneStage };

  void Start() override;

  void Drop(Ref<ProductView> view, Vec3 at);
  void TapProduct(Ref<ProductView> view);
  void OpenRecipes();
  void CloseRecipes();
  void Buy();
  void Offer(int bag);
  /// A tap on an ingredient chosen for the estimate: says its price.
  void SayChosen(int chosen);
  void AddMoreCoins();
  void ReceiveChange();
  void Deliver(Vec3 at);

  int round() const { return round_; }
  /// The second and fourth items are priced and paid for in words.
  bool wordRound() const { return round_ % 2 == 1; }
  int changeInBox() const;

 private:
  void NewRound();
  void Show(int part);
  void ShowItem(Ref<Sprite> sprite, int item);
  void Refresh();
  void SpawnCoins();
  void Say(Ref<Label> message, Colour colour);
  Routine Next(int part, float after);
  void AdvanceTutorial(int stage);
  std::array<std::optional<Product>, kBenchSize> bench() const;

  void CloseTag(int place);

  std::vector<std::optional<Product>> products_;  ///< by place
  std::vector<bool> tagOpen_;                     ///< by place
  std::vector<float> tappedAt_;                   ///< by place: the scene time of its last tap
  bool moved_ = false;                            ///< the last release moved a product
  MoneyWords words_;
  Rule rule_ = Rule::Cheapest;
  int round_ = 0, cost_ = 0, paid_ = 0, handfuls_ = 0;
  std::array<int, kBenchSize> chosenPence_{};
  std::array<bool, kItems> worn_{};
  bool busy_ = false;
  int tutorialStage_ = 0;
};

}  // namespace vorby::zudezodez::shopping_for_vorby
