// Varizud Evo: Vorby explores a cave with seven unfinished wall paintings. The pupil walks him along the ledges and up
// the ropes and the steep rock bridge with the arrow buttons, and taps the painting that he stands at to open its
// question: a number to mark on a painted line, a row of paintings worth 1, 10 and 100 to count, or a number to paint
// with pots worth 1, 10 and 100. A right answer finishes the painting; after the seventh the time left turns into
// score.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/vevuzi/varizud_evo/paintings.h"

namespace vorby::vevuzi::varizud_evo {

class PaintingPanel;

/// A ledge that Vorby walks along: its height and its ends.
struct Ledge {
  float y = 0, left = 0, right = 0;
};

/// A rope or a steep rock bridge between a lower point and a higher one. Up at its foot, or down at its top, carries
/// Vorby to the other end.
struct Climb {
  Vec3 foot, top;
  bool bridge = false;  ///< walked up rather than climbed
};

/// A painting on the cave wall, which opens its question when it is tapped while Vorby stands at it.
class Painting : public Component {
 public:
  Ref<PaintingPanel> panel;
  Ref<Object> sketch, finished;  ///< the faint outline while unfinished, and the painting in colour
  Ref<Object> glow;              ///< round it while Vorby can open it
  bool done = false;

  void OnTap() override;
};

/// Walks and carries Vorby as the arrow buttons are held.
class Movement : public Component {
 public:
  static constexpr float kSpeed = 2;  ///< units a second
  static constexpr float kCarrySeconds = 1.25f;
  static constexpr float kReach = 0.9f;  ///< how near a rope's end Vorby must stand to take it
  static constexpr float kPaintingReach = 1.7f;

  Ref<kit::Character> vorby;
  Ref<ArrowPad> walking, climbing;
  std::vector<Ledge> ledges;
  std::vector<Climb> climbs;

  bool carried() const { return carrying_; }
  /// Whether Vorby stands close enough below a painting to open it.
  bool StandsAt(Ref<Node> painting) const;
  void Update() override;

 private:
  void Carry();
  bool StartClimb(float vertical);
  void Walk(float horizontal);
  const Ledge* LedgeHere() const;

  bool carrying_ = false;
  Vec3 carryTo_;
  float carriedFor_ = 0;
};

class PaintingSettings : public GenericSettings {
 public:
  static constexpr int kRightPoints = 100, kWrongPoints = -25;

  int correctAns = 0;
  Ref<Movement> movement;
  std::vector<Ref<Painting>> paintings;
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> yunna;  ///< cheers each finished painting

  /// The open question, if any: Vorby waits while it is open.
  Ref<PaintingPanel> open;
  /// At the top while no card is open, the question of the unfinished painting that Vorby stands at; while he walks
  /// it is hidden, so that the child has one thing to do at a time.
  Ref<Label> nextQuestion;

  void Open(Ref<Painting> painting);
  void Close();
  void Right(Ref<Painting> painting);
  void Wrong();
  void HelpMenu() override;
  void update() override;

 private:
  void ShowNextQuestion();
  bool done_ = false;
};

/// A painting's question, in a card over the cave. Each kind draws its own number as the scene starts.
class PaintingPanel : public Component {
 public:
  Ref<PaintingSettings> game;
  Ref<Painting> painting;
  Ref<Object> root;  ///< the card and its dimming, shown while open
  Ref<Object> card;
  /// Makes the card, the first time that it opens, so that the cave loads quickly.
  std::function<void()> build;
  /// The question at the card's top, with its number.
  std::string prompt;

  /// Marks the question right, or wrong, and tells the game.
  void Answered(bool right);
};

/// The painted number line: a tap on it marks a number.
class NumberLinePanel : public PaintingPanel {
 public:
  int number = 0;
  Ref<Object> line;                      ///< its 0 is at the object's origin, and it runs along x for `kLineLength`
  Ref<Object> rightMarker, wrongMarker;  ///< templates

  /// Marks where the pointer is along the line, and checks it.
  void Mark(Vec3 point);
};

/// Eight slots of paintings worth 1, 10 and 100, and three digits to set to their total.
class PictureCountPanel : public PaintingPanel {
 public:
  Slots slots{};
  int number = 0;
  Digits digits;
  std::array<Ref<Label>, 3> shown;  ///< hundreds, tens, ones

  void Step(Place place, int by);
  void Submit();
};

/// A rock to paint on, pots of paint worth 1, 10 and 100, and a sponge that wipes a painting off.
class PaintPotPanel : public PaintingPanel {
 public:
  int number = 0;
  int answer = 0;  ///< what the marks on the rock are worth
  Ref<Object> canvas;
  Vec2 canvasSize;
  std::vector<Ref<Object>> marks;
  /// Makes a mark of that worth on the rock, centred at a local point of `canvas`.
  std::function<Ref<Object>(Ref<Node> canvas, Worth worth, Vec3 at)> drawMark;

  /// A pot or the sponge let go at a point of the world.
  void Drop(Worth worth, Vec3 point);
  void Submit();
};

/// A pot of paint, or the sponge (`Worth::None`), dragged onto the rock.
class PaintPot : public GenericAnswerBoxes {
 public:
  Ref<PaintPotPanel> panel;
  Worth worth = Worth::One;

  void Start() override;
};

}  // namespace vorby::vevuzi::varizud_evo
