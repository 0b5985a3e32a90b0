// Dado Razav Evo: potatoes come to Vorby's olive press, each with a jug and an order of oil in litres, some of them a
// sum or a difference. The pupil reads an order, moves that jug under the press's spout, sets the litres and the
// hundreds of millilitres on its dials, pours, and hands the jug back: the sooner, the more it pays.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/zudezodez/dado_razav_evo/oil.h"

namespace vorby::zudezodez::dado_razav_evo {

class W2L3S1Settings;
class Order;
class tap;

/// The first steps, in the order that the tutorial shows them.
enum Stage { kOpenBubble, kMoveJug, kSetDials, kPourStage, kReturnJug, kDone };

/// A customer's jug: what is in it, drawn to scale, and where it is going.
class JugDragAndValues : public Component {
 public:
  int jugTotal = 0;  ///< millilitres
  Ref<W2L3S1Settings> settings;
  Ref<Order> owner;
  bool translateToTap = false;
  Ref<Label> amount;
  Ref<Panel> oil;
  float oilHeight = 1;  ///< units of a full jug's oil
  static constexpr float kSpeed = 20;

  void UpdateText();
  void OnTap() override;
  void Update() override;
};

/// A potato who wants some oil, waiting at one of the places.
class Order : public Component {
 public:
  int spot = 0;
  int target = 0;  ///< millilitres
  bool targetMet = false;
  Vec3 startPos;  ///< where its jug stands beside it
  float bonus = kFullPatience;
  Ref<W2L3S1Settings> settings;
  Ref<JugDragAndValues> jug;
  Ref<Sprite> face, hat;
  std::array<Picture, 3> faces;  ///< happy, less happy, unhappy
  Ref<kit::ProgressBar> patience;
  Ref<Object> smallBubble, bigBubble;
  Ref<Label> request;
  bool canInteract = false;

  /// Once it has walked to its place.
  void NowCanInteract();
  /// Shows what it asks for in its big bubble, in place of its "?".
  void OpenRequest();
  void Update() override;

 private:
  Routine Done();
};

/// Opens an order's bubble, closing any other; tapping the open one closes it.
class SpeechBubbleResize : public Component {
 public:
  bool smallBubble = true;
  Ref<Order> order;
  void OnTap() override;
};

/// A digit of the press's display, with its arrows.
class OozyOilNumberDial : public Component {
 public:
  int value = 0;
  Ref<Label> txt;
  Ref<W2L3S1Settings> settings;

  void Plus();
  void Minus();
  void Show(int digit);
};

/// The pour button and the empty button.
class tap : public Component {
 public:
  bool pour = false, empty = false;
  Ref<W2L3S1Settings> settings;
  /// The litres digit, and the hundreds of millilitres digit.
  std::array<Ref<OozyOilNumberDial>, 2> oond;
  Ref<Object> drop;
  Vec3 pourpoint;

  void Released();
};

/// An olive tree that shakes when touched and throws an olive into the press.
class OOAnimate : public Component {
 public:
  Ref<W2L3S1Settings> settings;
  void OnTap() override;

 private:
  Routine Shake();
};

/// An olive flying in an arc from the tree to the press's hopper.
class Olive : public Component {
 public:
  Vec3 startPos, endPos;
  float height = 3;
  void Update() override;

 private:
  float incrementor_ = 0;
};

class W2L3S1Settings : public GenericSettings {
 public:
  Ref<Order> OrderCart;  ///< a customer with a jug and bubbles
  Ref<Olive> olive;
  Ref<Node> carts;  ///< where customers stand
  std::vector<Vec3> spots;
  std::vector<bool> spotAvailable;
  Vec3 tapSpot;       ///< where a jug stands under the spout
  Vec3 arrivalPoint;  ///< where customers walk in from
  Vec3 oliveSpawn, blenderPos;
  std::vector<std::vector<Picture>> shoppers;  ///< each customer's three faces
  std::vector<Picture> hats;                   ///< one drawn for each customer; an empty one is none
  Ref<GennericTutorial> tutorial;
  Ref<Object> millstone;
  /// The jug under the spout.
  Ref<JugDragAndValues> jugPlaced;

  static constexpr float kShortestWait = 5, kLongestWait = 9;
  /// Where an open request stands over the one who asks: above every "?" beside it, and its middle no further right
  /// than this, so that all of it is on the screen.
  static constexpr float kRequestHeight = 7.2f, kRequestRightmost = 25.8f;

  void Start() override;
  void update() override;
  void Advance(Stage stage);
  void SpawnOlive();
  /// Sends the jug at the spout back to its owner, if there is one.
  void SendBack();
  /// The customer whose request is open, if any.
  Ref<Order> Asking() const;
  /// A customer at its place who is not yet served, if any.
  Ref<Order> NextWaiting() const;

 private:
  /// A new customer, walking in to a free place; none while every place is taken.
  Ref<Order> FindAPosition();
  Ref<Order> RandomOrder(int spot);
  float shopperSpawn_ = 0;
  int stage_ = 0;
};

}  // namespace vorby::zudezodez::dado_razav_evo
