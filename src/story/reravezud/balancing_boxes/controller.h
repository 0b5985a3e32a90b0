// Balancing Boxes: a boat sails in with a stack of shape crates on the left of its mast. The pupil builds the mirror
// image on the right: of three offered crates the pupil picks one, steers it with the arrows as it falls and may
// drop it faster. A crate that lands where the reflection needs that very shape stays and scores; any other spins,
// sinks and costs points. A full boat sails off as the next one comes in, until the clock ends the game.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/reravezud/balancing_boxes/pattern.h"

namespace vorby::reravezud::balancing_boxes {

class W1L10S1Settings;

/// How the boat is laid out, in stage units.
struct Deck {
  float mast = 12;       ///< x of the mast when the boat is at rest: the mirror line
  float top = 4.4f;      ///< y of the deck
  float cell = 1.65f;    ///< a crate's place, across and up
  float water = 3.4f;    ///< where a crate that misses the boat meets the water
  float seabed = -0.8f;  ///< where a sinking crate is gone
  float startRow = 5;    ///< the height, in rows, from which a picked crate starts to fall

  /// The x of the centre of a column on the right of the mast (on the left, when `left`).
  float ColumnX(int column, bool left = false) const;
  /// The y of the bottom of a row.
  float RowY(float row) const { return top + row * cell; }
};

/// A crate with a shape on it: one of the pattern, one offered for picking, or one that falls.
class W1L10S1AnswerBoxes : public Component {
 public:
  /// Shown, not falling: a press picks its shape.
  bool display = false;
  int id = 0;
  float timeCreated = 0;
  /// Rows a second: 0.25 falling, 2 dropping fast, 0 at rest.
  float fallSpeed = 0;
  /// The column it falls in, from the mast rightwards; -1 lies over the pattern and 4 beyond the deck.
  int column = 0;
  Ref<W1L10S1Settings> settings;
  /// Draws a shape's picture on the crate; true for the mirror image.
  std::function<void(Ref<W1L10S1AnswerBoxes> crate, bool mirrored)> paint;

  void Instantiate(int ID, bool dis, bool mirrored = false);
  /// Falls faster, or slower again.
  void Drop();
  /// Still falling, neither landed nor sinking.
  bool falling() const { return fallSpeed > 0 && !landed_; }

  void OnPress() override;
  void Update() override;

 private:
  void Land(float floor, bool onTheBoat);
  Routine WaitToSplash();
  bool landed_ = false;
};

class W1L10S1Settings : public GenericSettings {
 public:
  static constexpr float kFalling = 0.25f, kDropping = 2;

  Deck deck;
  std::vector<Target> positions;
  /// The crate that the arrows steer: the one picked last.
  Ref<W1L10S1AnswerBoxes> shape;
  Ref<Object> shapePrefab, ShipPrefab;
  int shapeCount = 0;
  /// The shapes of the pattern whose places are still open.
  std::vector<int> crates;
  Pattern pattern{};
  Ref<Object> ship;
  int multiplyer = 10;
  /// [0] the panel of offered crates, [1] the steering controls.
  Ref<Node> controlers[2];
  /// Where the offered crates go, left to right.
  Ref<Node> offerPlaces[3];
  Ref<GennericTutorial> tut;
  Ref<kit::Character> vorby;
  /// The shadow under a falling crate, on what it will land on.
  Ref<Node> landingMark;

  void Start() override;
  void update() override;
  void ListMessages(Messages& messages) const override;

  void SetupPattern(bool sailIn);
  Routine Moored();
  /// Offers three crates, or sends a full boat away and brings the next.
  virtual void SetupDisplay();
  Ref<W1L10S1AnswerBoxes> PickObject(int id);
  void PickOffered(int place);
  void Left();
  void Right();
  void Drop();
  /// Judges a crate that has landed in that column and row.
  bool VerifyPosition(int column, int row, int id);
  void RemoveShape(Ref<W1L10S1AnswerBoxes> oldShape);
  Routine Sail(Ref<Object> toMove);

  /// Whether a boat lies still under the falling crates.
  bool boatAtRest() const { return ship && atRest_; }
  /// The top of what lies under a column: the deck, a crate, or the water when it misses the boat.
  float FloorUnder(int column) const;
  bool OverTheBoat(int column) const { return boatAtRest() && column >= -1 && column < kColumns; }

 private:
  void Steer(int step);
  void ClearOffer();
  bool atRest_ = false;
};

}  // namespace vorby::reravezud::balancing_boxes
