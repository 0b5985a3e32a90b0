/*
 * Builds what the learn games share around their rounds: the question panel, the card between
 * rounds, the question before leaving, and helpers for scenery and lightning. AddLearnShell hangs
 * these on the game object, whose menu and top bar must exist by then. The card, the exit screen
 * and the round places start hidden, and a routine given to WhenShown waits until its place
 * appears.
 */
#include "story/learn/shell.h"

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/message_box.h"
#include "framework/kit/panels.h"
#include "framework/minigame/reset.h"
#include "texts/text_reader.h"

namespace vorby::learn {
namespace {

// Start calls `play` without looking whether it is set, so it must be given before the place is
// first shown.
class Cutscene : public Component {
 public:
  std::function<Routine()> play;

  void Start() override { StartRoutine(play()); }
};

/// Bends its line anew in every frame of play.
class Flicker : public Component {
 public:
  Ref<Line> line;
  Vec2 from, to;

  void Update() override {
    constexpr int kSteps = 9;
    constexpr float kWidestBend = 0.4f;
    // While the game's time stands still the line keeps its last shape.
    if (DeltaTime() == 0) return;
    const Vec2 sideways = Rotated(Normalised(to - from), 90);
    line->points = {from};
    // The two ends stay fixed and the eight points between them move sideways. From (0, 0) to (9,
    // 0) they lie at x = 1 to 8, each up to 0.4 above or below the course.
    for (int step = 1; step < kSteps; ++step) {
      const Vec2 onCourse = Lerp(from, to, static_cast<float>(step) / kSteps);
      line->points.push_back(onCourse + sideways * Decor().Real(-kWidestBend, kWidestBend));
    }
    line->points.push_back(to);
  }
};

// The title and the instruction start empty, and their labels are kept on the game so that they
// can be filled for each round. The instruction must exist before the listen button, which is tied
// to it.
void AddTransitionCard(Ref<Node> parent, Ref<LearnmodeSettings> game) {
  game->transitionCard = NewObject(parent, "Transition");
  const Ref<Panel> card = kit::Card(game->transitionCard, {16, 13}, {30, 4.8});
  card->Add<kit::PopsUp>();
  game->roundTitle = AddLabel(card, "", {-2.8, 1.3}, {.size = 11, .box = {18.6, 1.8}, .name = "RoundTitle"});
  game->roundInstruction = AddLabel(card, "", {-2.8, -0.85}, {.size = 7.5, .box = {18.6, 2.6}, .bold = false});
  game->roundListen = kit::ListenButton(card, {-13.4, 0}, game->roundInstruction);
  // Far from Submit and Fire, so that one tap too many on those does not skip this screen.
  kit::Button(card, {10.7, 0}, MenuText(MenuWord::Continue), {{7.2, 2.8}, kit::kGo, "art/ui/play", 10, "Continue"})
      ->OnTap(game, &LearnmodeSettings::StartNewRound);
  game->transitionCard->SetActive(false);
}

// Both the icon in the top bar and the menu's own way out lead to OpenExit, so the player is asked
// in either case. Stay closes the screen again, and Leave goes on to the menu.
void AddExitScreen(Scene& scene, Ref<LearnmodeSettings> game) {
  const kit::MessageBoxOptions words{.name = "ExitScreen",
                                     .title = OwnText("Leave the game?"),
                                     .message = OwnText("Are you sure you want to exit?"),
                                     .size = {20, 10},
                                     .pitch = 8};
  const kit::MessageChoice stay{OwnText("Stay"), kit::kGo, Call(game, &LearnmodeSettings::CloseExit), "art/ui/play",
                                "Stay"};
  const kit::MessageChoice leave{OwnText("Leave"), kit::kStop, Call(game->menu, &Reset::QuitToMenu), "art/ui/exit",
                                 "Leave"};
  const kit::MessageBox box = kit::ShowMessageBox(scene, words, {stay, leave});
  game->exitText = box.message;
  // The front button is Stay because `stay` comes first in the list above; the two orders must
  // change together.
  game->stayButton = box.buttons.front()->object();
  game->exitScreen = box.root;
  game->exitScreen->SetActive(false);
  game->menu->askBeforeLeaving = Call(game, &LearnmodeSettings::OpenExit);
  // Takes its height from the pause button, so the two stay in one row.
  KeepToEdges(
      kit::IconButton(game->topBar, {24.7, game->topBar->pause->localPosition().y}, "OpenExit", "exit", kit::kStop),
      {1, 0})
      ->OnTap(game, &LearnmodeSettings::OpenExit);
}

// Scenery can be added to the place while it is hidden.
Ref<Object> HiddenPlace(Scene& scene, std::string name) {
  const Ref<Object> place = NewObject(scene, std::move(name));
  place->SetLayer(Layer::Scenery);
  place->SetActive(false);
  return place;
}

}  // namespace

// The controls object comes first, since the question panel and the transition card are its
// children. The exit screen belongs to the scene instead, so hiding the controls does not hide it.
void AddLearnShell(Scene& scene, Ref<LearnmodeSettings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  game->controls.push_back(controls);
  game->questionPanel = NewObject(controls, "QuestionPanel");
  game->voice = game->Add<AudioSource>();
  game->voice->soundGroup = SoundGroup::Voice;
  AddTransitionCard(controls, game);
  AddExitScreen(scene, game);
}

// Works on its own copy of the round, so a caller can pass the texts as a literal and then fill
// `art` and `transition` of the result.
LearnRound WithPlaces(Scene& scene, LearnRound round) {
  round.art = HiddenPlace(scene, "RoundArt");
  round.transition = HiddenPlace(scene, "RoundTransition");
  return round;
}

void WhenShown(Ref<Node> place, std::function<Routine()> play) { place->Add<Cutscene>()->play = std::move(play); }

void Lightning(Vec2 from, Vec2 to, Colour colour, float seconds) {
  // The bolt has no parent, so `from` and `to` are points of the world and the timed Destroy at
  // the end is what clears it away.
  const Ref<Object> bolt = NewObject({}, "Lightning");
  bolt->SetLayer(Layer::Effects);
  const Ref<Flicker> flicker = bolt->Add<Flicker>();
  flicker->line = bolt->Add<Line>();
  flicker->line->colour = colour;
  flicker->line->width = 0.2f;
  flicker->from = from;
  flicker->to = to;
  Destroy(bolt, seconds);
}

}  // namespace vorby::learn
