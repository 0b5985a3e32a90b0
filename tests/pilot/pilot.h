// The headless player. It runs the real game and touches it only as a child can: by pointer and keys.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/text/label.h"

namespace vorby {

/// 1, unless the environment's VORBY_SEED gives another, with which the tests meet other questions and other luck.
uint32_t UsualSeed();

struct PilotOptions {
  uint32_t seed = UsualSeed();
  /// Kept between pilots, it makes the second one a restart on the same device.
  std::string dataFolder;
  /// A running school service; with none, a demonstration school answers inside the process.
  std::string schoolUrl;
  /// The in-process school's database. Kept between pilots, it remembers the first one's results.
  std::string schoolDatabase = ":memory:";
  /// Who `Open` signs in; the demonstration school's first pupil when empty.
  std::string pupil;
  bool mouse = false;  ///< else a finger
  int width = 1280, height = 720;
  /// Errors logged by the game make the pilot throw, which fails a test. Switch that off to test an error.
  bool stopOnError = true;
  int64_t calendarStart = 1'773'655'200;  ///< Monday 16 March 2026, 10:00 UTC
  std::map<std::string, std::string> settings;
  /// A test plays a minigame through without knowing in which frame the clock ends it. From the end until the test
  /// has seen it (`EndUnseen`), its taps, drags, swipes, keys and typing do nothing, a tap or a wait for something
  /// that will not come gives up without failing, and a read of what has gone reads nothing: the play stops there,
  /// and the test's loop, which asks `GameOver`, ends. The command line's players, which play on regardless, switch
  /// it off.
  bool stopsAtTheEnd = true;
};

/// A label that a child can see.
struct SeenText {
  Ref<Label> label;
  std::string text;
  Rect area;  ///< on the stage
  /// Where a window that it is seen through, such as a list's, lies on the stage: what lies outside it is hidden.
  std::optional<Rect> window;
};

/// Whatever cannot be done (no such button, a wait that never ends) throws, saying what is on the screen.
/// Positions are in stage units. There is one pilot at a time.
class Pilot {
 public:
  /// Starts the game with an empty scene.
  explicit Pilot(PilotOptions options = {});
  /// Starts the game and opens a scene.
  explicit Pilot(std::string_view scene, PilotOptions options = {});
  ~Pilot();

  const PilotOptions& options() const { return options_; }

  /// Signs in, chooses what the menus would have chosen (see `Opening`) and loads the scene. `choose` runs just
  /// before the load, for a test's own choices.
  void Open(std::string_view scene, const std::function<void()>& choose = {});
  /// Gets past the scene's start page, if it has one, and plays for a moment.
  void StartPlaying();

  void Step(int frames = 1);
  /// Plays on for `settling` frames and then `frames` more, its scenery kept going as a child at play keeps it, and
  /// draws the window in each as play does. Gives the shares of the window's pixels drawn a frame in those last frames:
  /// in all, and into the still layers' pictures.
  struct Drawn {
    double all = 0, layers = 0;
  };
  Drawn DrawWhilePlaying(int frames, int settling = 30);
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float mostSeconds = 30);
  /// Until a visible label contains `text`.
  void WaitFor(std::string_view text, float mostSeconds = 30);
  void WaitForScene(std::string_view path, float mostSeconds = 30);

  /// Taps the label with exactly that text, or else the object with that name, or else a label that contains the text.
  /// It must be touchable: uncovered, and on or inside something with a collider. Waits a moment for it to be so.
  void Tap(std::string_view textOrName);
  void Tap(Ref<Node> node);
  void TapAt(Vec2 point);
  bool CanTap(std::string_view textOrName) const;
  /// Taps it as `Tap` does if it can be tapped now, and lets it be if it goes meanwhile: a game's button, in a game
  /// that the clock may end in any frame. Whether it did.
  bool TapIfThere(std::string_view textOrName);
  /// Taps it as `Tap` does, unless the game ends first, as the clock may while a child is still tapping; whether it
  /// did.
  bool TapUnlessOver(std::string_view textOrName);
  void Drag(Ref<Node> from, Ref<Node> to, float seconds = 0.2f);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds = 0);
  void Release();
  void Scroll(Vec2 point, float notches);

  void Key(std::string_view name);
  void KeyDown(std::string_view name);
  void KeyUp(std::string_view name);
  void Type(std::string_view text);

  /// From back to front. Text behind a page that blocks the pointer is included.
  std::vector<SeenText> Texts() const;
  /// Those on or below an object of that name.
  std::vector<SeenText> TextsOn(std::string_view objectName) const;
  bool Sees(std::string_view part) const;
  /// The text of the first visible label on or below the object of that name or path.
  std::string Read(std::string_view objectName) const;
  /// How full the first bar on or below the object of that name or path is drawn: its fill's width over its track's,
  /// and 0 when the fill is hidden.
  float Filled(std::string_view objectName) const;
  /// Where on the stage a node appears. Asked of nothing, or of what has gone, it fails, unless the game has ended
  /// unseen: then it gives the finger's place, where nothing that the test does next reaches the game.
  Vec2 Where(Ref<Node> node) const;
  /// Whether one of the latest sounds or spoken texts has `part` in its name.
  bool Heard(std::string_view part) const;
  /// Writes a PNG, making its folder.
  void Shot(const std::string& file);

  /// For minigames: whether the end menu is up, and the score. Either shows the test the end.
  bool GameOver() const;
  int Score() const;
  /// Whether the minigame has ended and the test has not yet seen it: it has neither asked `GameOver` or `Score`, nor
  /// read or tapped by its name anything of the end page ("You Win!", "Back to menu"), which it does deliberately.
  /// Till then what it does plays on a game that is over (see `PilotOptions::stopsAtTheEnd`), and an expectation of
  /// it that fails is set aside: dropped if the loop of the play is what asks `GameOver` next, and counted if the test
  /// looks at the score or the end page first, or never looks.
  bool EndUnseen() const;

  /// Deals with the errors logged since the last frame, as every frame does.
  void CheckForErrors();
  /// The errors logged so far, when `stopOnError` is off.
  const std::vector<std::string>& errors() const { return errors_; }
  /// Keeps something, such as a school, alive for as long as the game runs.
  void Keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  /// Whether the node lies on the minigame's end page; if so, the test has seen the end.
  bool SeesTheEndIn(Ref<Node> node) const;
  void SeeTheEnd(bool byItsLoop = false) const;
  /// Tells what `WhenTheEndIsSeen` registered.
  static void TellTheEndSeen(bool byItsLoop);

  PilotOptions options_;
  std::vector<std::shared_ptr<void>> kept_;
  std::unique_ptr<Runtime> runtime_;
  std::vector<std::string> errors_;
  Vec2 pointer_;
  bool pressed_ = false;
  int untouchedFrames_ = 0;
  /// The controller whose end the test has seen.
  mutable Ref<Node> endSeen_;
};

/// The pilot that is running, if one is.
const Pilot* RunningPilot();
/// Called as a test sees the end of its minigame (`Pilot::EndUnseen`): with true when the loop of its play asked
/// `GameOver`, and with false when it looked at the score or the end page first, or closed the pilot without looking.
using EndSeen = void (*)(bool byItsLoop);
void WhenTheEndIsSeen(EndSeen seen);

// Each area teaches the pilot about itself with these, declared at namespace scope in a tests/<area>/*_pilot.cpp.

/// `prepare` runs when a pilot starts, before the first frame: the place to provide the school.
struct PilotSetUp {
  explicit PilotSetUp(std::function<void(Pilot&)> prepare);
};

/// `prepare` runs before `Open` loads a scene whose path starts with `prefix`; shorter prefixes come first.
/// The sign-in has the prefix "".
struct Opening {
  Opening(std::string prefix, std::function<void(Pilot&, const std::string& scene)> prepare);
};

/// Replaces the usual way of `StartPlaying`, a tap on "Play", for the scenes whose path starts with `prefix`.
struct Starting {
  Starting(std::string prefix, std::function<void(Pilot&)> start);
};

/// One question as a child is shown it.
struct ListedQuestion {
  std::string key;
  int level = 0;
  std::string text;
  std::vector<std::string> options;
  std::string answer;
};

/// Serves `pilot questions`; it throws for a subject or a mode that it does not know. One registered with a prefix
/// serves the names that start with it (a game's level key), the longest such prefix winning, and the one without
/// serves the rest.
struct QuestionLister {
  using List = std::function<std::vector<ListedQuestion>(Pilot&, const std::string& subject, const std::string& mode,
                                                         int count)>;
  explicit QuestionLister(List list);
  QuestionLister(std::string prefix, List list);
  static List& Registered();
  /// The lister for that name; an empty one when none serves it.
  static const List& For(const std::string& name);
};

class RandomSource;
/// A level's practice questions as its game draws them.
using LevelQuestions = std::vector<ListedQuestion> (*)(const std::string& key, int count, RandomSource& random);
/// The lister of a planet's levels, whose keys start with `prefix`; it throws for another key or mode, naming the
/// keys that it knows.
struct PlanetQuestions {
  PlanetQuestions(std::string prefix, std::string planet, std::map<std::string, LevelQuestions> levels);
};

}  // namespace vorby
