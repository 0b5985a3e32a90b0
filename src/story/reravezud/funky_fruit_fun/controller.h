// Funky Fruit Fun: the pupil joins two of the shapes round a fruit with a line. A line of symmetry cuts every piece
// that it runs through in two and scores; any other line costs points. "Next shape" sends the pieces flying, Vorby
// sweeps up, and a different fruit comes.
#pragma once

#include <deque>

#include "engine/render/shapes.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"
#include "story/reravezud/funky_fruit_fun/shapes.h"

namespace vorby::reravezud::funky_fruit_fun {

class W1L9S1Settings;

/// One of the shapes round the fruit, from which lines are drawn. A press starts a line that follows the pointer.
class W1L9S1Selection : public Component {
 public:
  Ref<W1L9S1Settings> setting;
  int id = 0;  ///< its place among the dots of its fruit
  /// The line that it is drawing, while the press lasts.
  Ref<Line> line;

  void OnPress() override;
  void OnRelease() override { line = {}; }
  void Update() override;

  /// For a moment after a press or a release on it, so that one touch is not counted twice.
  bool cooling() const { return cooldown_; }
  void CoolDown() { StartRoutine(Cool()); }

 private:
  Routine Cool();
  bool cooldown_ = false;
};

/// Lies below the stage: a piece that falls into it is gone.
class W1L9S1DestroyBox : public Component {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
};

class W1L9S1Settings : public GenericSettings {
 public:
  // Set by the scene.
  Vec2 fruitCentre;
  float fruitSize = 9;     ///< the picture's side, in units
  float dotReach = 5.6f;   ///< from the centre to the dots
  bool rotate = true;      ///< new fruits are turned a little, either way
  int vorbySpeed = 1;      ///< the sweep lasts twice this many seconds
  int baseScore = 20;      ///< for a new line of symmetry; a new wrong line costs half
  float vorbyHome = 2.8f;  ///< where Vorby waits between sweeps
  /// Lines are drawn from dot to dot; when off, the dots are only looked at and the lines are named.
  bool drawByHand = true;
  Ref<Object> chopped;  ///< a template piece: a sprite with a traced collider
  Ref<Object> dotTemplate;
  std::vector<Picture> markers;  ///< on the dots, by turns
  Ref<kit::Character> cleanerVorby;
  std::vector<Ref<GenericMenus>> control;  ///< [0] "Next shape"
  Ref<Label> shapeName;
  Ref<GenericSpeechHandler> shapePlayer;  ///< reads the shape's name
  bool playaudio = true;                  ///< reads it for each new fruit, and when play starts or goes on
  Ref<GennericTutorial> tutorial;

  // What the pupil has done to the current fruit.
  bool drawing = false;  ///< a line has been started at a dot and waits for its second dot
  int startPosition = 0;
  struct DrawnLine {
    Cut cut;
    Ref<Line> line;
  };
  std::deque<DrawnLine> cuts;  ///< finished lines that wait to be judged, in order
  /// Lines judged on this fruit: both ways round for a right one, as drawn for a wrong one.
  std::vector<Cut> previousCuts;
  int noCuts = 0;      ///< lines of symmetry found on this fruit
  Ref<Object> shapes;  ///< the dots of the current fruit, in order
  std::vector<Ref<Object>> pieces;
  std::vector<Ref<Object>> newCuts;  ///< pieces made by the pass under way
  int currentShape = 4;
  bool clearing = false;  ///< from "Next shape" until the next fruit lies in its place
  bool slicing = false;   ///< while a pass judges and cuts lines

  void Start() override;
  void StartGame() override;
  void ContinueGame() override;
  void update() override;

  /// A dot reports a press, or a release over it. Returns whether that ended a line (or dropped it).
  bool Drawing(int id);
  /// The "Next shape" button.
  void Done();
  /// Judges the lines that wait, if no pass is doing so already.
  void AllCuts();
  void DeleteLines();

  const FruitShape& record() const { return Shapes()[currentShape]; }
  /// The line that a dot is drawing, or that the pupil has just drawn; empty when there is none.
  Ref<Line> NewLine(Vec3 from, Vec3 to);

 protected:
  /// The picture on dot `dot` of the current fruit. The default takes `markers` by turns.
  virtual Picture MarkerFor(int dot) const { return markers[dot % markers.size()]; }
  /// Where dot `id` of the current fruit is in the world.
  Vec2 DotAt(int id) const;

 private:
  void PlaceFruit(float tilt);
  void SayTheName();
  Routine newFruit();
  Routine VorbyComesBack();
  /// One pass, which takes the lines from `cuts` one at a time until none is left. Only one runs at a time.
  Routine Slice();
  /// Shows whether the line was right, then takes it away.
  Routine SliceColour(Ref<Line> line, bool correct);
  /// When the line through two points of the world runs through the piece, puts its two sides in its place.
  Routine CutPiece(Ref<Object> piece, Vec2 from, Vec2 to);
  /// Whether "Next shape" throbs, for as long as it takes the pupil to tap it.
  void PulseNext(bool on);

  std::vector<Cut> lines_;  ///< of symmetry, of the current fruit
  std::vector<Ref<Object>> dots_;
  std::vector<Ref<Line>> drawnLines_;
  std::vector<Ref<Object>> falling_;  ///< the pieces of the fruit before
};

}  // namespace vorby::reravezud::funky_fruit_fun
