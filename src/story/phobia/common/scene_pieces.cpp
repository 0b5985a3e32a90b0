/*
 * Builds the shell that the phonics scenes share: start options, listen button, tutorial, task
 * card, counter and option faces. What goes through AddControl is put on the Hud layer and listed
 * in the game's controls. PhonicsMinigame runs ForListeners before the game exists and
 * AddListening straight after.
 */
#include "story/phobia/common/scene_pieces.h"

#include "engine/audio/output.h"
#include "engine/render/screen.h"
#include "texts/text_reader.h"

namespace vorby::phobia {
namespace {

constexpr float kListenScale = 1.5f;

Ref<Option> AddOption(Ref<Node> owner, Ref<Node> face, Vec2 size) {
  // The Option sits on owner, so it can share an object with a button, while its word and picture
  // hang on face; for a card both are the same node.
  const auto option = owner->Add<Option>();
  option->label = AddLabel(face, "", {}, {.size = 5 * size.y, .box = size - Vec2{0.5, 0.2}, .name = "Word"});
  option->label->wrap = false;
  option->picture = AddSprite(face, {}, {}, 1);
  option->picture->size = size * 0.86f;
  return option;
}

}  // namespace

kit::MinigameOptions ForListeners(kit::MinigameOptions options) {
  options.startsWithBegin = options.speakGoal = true;
  // A game with its own theory keeps its own help pages too; only the two flags above are set for
  // it.
  if (!options.theory.empty()) return options;
  options.howToPlay.push_back({"Tap the blue button to hear the word again, as often as you like.",
                               kit::PictureRow({"art/ui/hand", "art/ui/speaker", "stock/ear"})});
  options.theory = story::PhonicsTheory();
  return options;
}

void AddListening(Scene& scene, Ref<PhonicsGame> game, ListenPlace listenPlace) {
  game->listenButton = kit::ListenButton(scene, listenPlace.centre);
  KeepToEdges(game->listenButton->object(), listenPlace.edges);
  game->listenButton->SetLocalScale(kListenScale);
  AddControl(game, game->listenButton);
  game->tutorial = kit::Tutorial(scene);
  game->tutorial->SetOrder(1);
}

void AddControl(Ref<GenericSettings> game, Ref<Node> control) {
  control->SetLayer(Layer::Hud);
  game->controls.push_back(control);
}

Ref<Label> TaskCard(Ref<PhonicsGame> game, Vec2 centre, Vec2 size, const std::string& english,
                    const std::string& unheard, Vec2 edges) {
  const Ref<Object> holder = NewObject({}, "Task");
  AddControl(game, holder);
  if (edges != Vec2{}) KeepToEdges(holder, edges);
  // Sky blue, as the listen key is, so that it is not taken for an option.
  const Ref<Label> task = kit::Sign(holder, centre, size, OwnText(english), 6.5f, kit::kCalm);
  task->SetName("TaskText");
  task->minFontSize = 5.5f;
  // Where sound can be heard, no label is handed over, and Ask leaves the card's first text as it
  // is.
  if (!audio::Audible()) game->WriteWordsOn(task, OwnText(unheard));
  return task;
}

Ref<Label> TopBarCounter(Ref<GenericSettings> game, Vec2 place, Picture picture, const char* name) {
  const Ref<Object> holder = NewObject({}, "Counter");
  AddControl(game, holder);
  return kit::Counter(holder, place, 3.4f, picture, "", name);
}

Ref<Option> OptionCard(Ref<Node> parent, Vec2 centre, Vec2 size) {
  const Ref<Panel> card = kit::Card(parent, centre, size);
  return AddOption(card, card, size);
}

Ref<Option> OptionButton(Ref<Node> parent, Vec2 centre, Vec2 size, std::string name) {
  const Ref<GenericMenus> button = kit::Button(parent, centre, "", {.size = size, .name = std::move(name)});
  // The option is a little smaller than its button: 7.8 by 3.8 leaves 7.5 by 3.5, and so a word
  // size of 17.5.
  return AddOption(button, button->face, size - Vec2{0.3, 0.3});
}

}  // namespace vorby::phobia
