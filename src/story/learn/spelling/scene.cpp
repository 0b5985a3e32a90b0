// A Viking tale: Vorby waits out the rain, charges a hammer, flies through the storm and guards the village's statue.
#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/learn/shell.h"
#include "story/learn/spelling/controller.h"
#include "story/learn/spelling/siege.h"
#include "story/learn/spelling/weather.h"
#include "texts/text_reader.h"
#include "topics/hosts/question_checks.h"

namespace vorby::learn::spelling {
namespace {

using Game = FourRoundsSettings;

constexpr const kit::PlanetColours& kColours = kit::kHeimColours;
// The statue's first picture; Village adds the numbers 0 to 4 itself to list all its looks.
constexpr char kHammer[] = "art/learn/spelling/hammer", kStatue[] = "art/learn/spelling/statue-0";
constexpr char kShield[] = "art/learn/spelling/shield";
// The word card and the typed sentence share this place, so the sentence does not jump between
// rounds. They never show together, because SetLearnQuestions turns on one or the other.
constexpr Vec2 kCardPlace{16, 13.4}, kCardSize{25, 4};
/// The ground of the rounds with a keyboard lies above it.
constexpr float kHighGround = 6.2f;

/// Mountains and pines behind grass on which feet stand at `ground`.
void Valley(Ref<Node> place, float ground, Colour sky = kColours.sky, Colour horizon = kColours.horizon) {
  // Laid from back to front, with each height measured from the ground. For a ground of 2.4 the
  // grass reaches 3.2, the pines stand at 6.8 and the mountains at 11.4. Feet at `ground` are thus
  // a little below the grass's edge.
  kit::Sky(place, sky, horizon);
  kit::KeepSceneryWhole(kit::Clouds(place, 4, 12, 16, horizon));
  kit::SnowyMountains(place, ground + 9, kColours.far, {.shift = ground * 3});
  kit::PineLine(place, ground + 4.4f, kColours.middle, {.relief = 2.6f});
  kit::Grass(place, ground + 0.8f, kColours.ground);
}

/// Vorby with the hammer in his hand, which is returned too.
std::pair<Ref<kit::Character>, Ref<Sprite>> ArmedVorby(Ref<Node> place, Vec2 feet, float height) {
  // The hammer is held by the figure and half as tall, so it moves and scales with him. Callers
  // that strike with it need its position, which is why it is returned.
  const Ref<kit::Character> vorby = kit::Vorby(place, feet, height, {.shadow = false});
  const Ref<Sprite> hammer = vorby->Hold(kHammer, height * 0.5f);
  // Turns about a point low on its middle line rather than about its centre, as if gripped there.
  hammer->pivot = {0.5, 0.2};
  hammer->SetLocalAngle(-45);
  return {vorby, hammer};
}

LearnRound RainyDay(Scene& scene, Ref<Game> game) {
  LearnRound round = WithPlaces(
      scene, {.hint = "Look, listen, then tap the right spelling.", .hintPlace = {19, 1.8}, .showsClock = false});
  // Greyer colours than the valley's own, for the rain.
  Valley(round.art, 2.4f, Hex(0x7C93BD), Hex(0xCFDDEE));
  kit::Prop(round.art, "art/scenery/pine", {30.8, 2}, 8, kit::Motion::Sway);
  kit::Prop(round.art, "art/scenery/longhouse", {2.6, 3.1}, 3.6f);
  // The remainder sets the puddles at different heights: x = 11 and 27 lie at 1.5, and x = 20 at
  // 1.
  for (const float x : {11.f, 20.f, 27.f}) AddOval(round.art, {x, 1 + std::fmod(x, 2.f) / 2}, {4, 0.7}, kit::kCalm);
  round.vorby = kit::Vorby(round.art, {5.4, 0.5}, 5);
  round.vorby->Hold(kShield, 2.2f);
  // The rain is made once, when this function object is built with the scene. The number of words
  // left is read at each call, as the queue has no words yet while the scene is being built.
  round.onRight = [game, rain = Rain(round.art)] { EaseRain(rain, game->queue().QuestionsRemaining()); };
  return round;
}

Routine ChargeUpHammer(Ref<Node> hammer, Ref<Node> glow, int wordsLeft) {
  const Vec2 head = glow->position().xy();
  // The clang, the sparkles and the shake come first, so the glow grows as the result of the blow.
  PlayEffect("clang", 0.5f);
  kit::Sparkles(head);
  co_await Shake(hammer, 0.15f, 1.5f);
  // The fewer words are left, the brighter: 6 give 0.33, 4 give 0.5, and 2 or 1 give full light.
  // With none left the glow stays as it was, which also avoids a division by zero.
  if (wordsLeft > 0) glow->SetOpacity(Clamp01(2.f / wordsLeft));
}

void WalkToTheForge(Ref<Node> place) {
  Valley(place, 2.4f);
  kit::Smoke(place, {19, 7.6});
  kit::Prop(place, "art/scenery/longhouse", {19, 2.8}, 5.4f);
  kit::Prop(place, "art/scenery/pine", {29, 2.8}, 7, kit::Motion::Sway);
  const Ref<kit::Character> vorby = kit::Vorby(place, {2, 1}, 5);
  // The walk is tied to the place, so he sets off when the transition is shown and not when the
  // scene is built.
  WhenShown(place, [vorby] { return WalkTo(vorby, {14, 1}, 4); });
}

LearnRound Forge(Scene& scene, Ref<Game> game) {
  LearnRound round =
      WithPlaces(scene, {.title = "Charge the hammer",
                         .instruction = "Look quickly!\nThen drag the letters into order and tap Submit.",
                         .hint = "Drag the letters up.",
                         .hintPlace = {18.6, 1.3},
                         .showsClock = false});
  // The way to the forge is seen outdoors in the transition, while the round's own art is the room
  // inside.
  WalkToTheForge(round.transition);
  kit::Sky(round.art, kit::kSpaceDark, kit::kSpaceDark);
  kit::StoneWall(round.art, {{0, 2.4}, kStage.max}, Hex(0x6E6794));
  kit::PlankFloor(round.art, {{0, 0}, {32, 2.4}});
  // The firelight is placed before the hearth, so the hearth stands in front of it.
  kit::KeepMoving(kit::Glow(round.art, {16, 3.6}, 10, kit::kOrange.WithAlpha(0.6f)), kit::Motion::Twinkle);
  kit::Prop(round.art, "art/learn/spelling/hearth", {16, 2.2}, 2.8f);
  // The banners and the shields hang in pairs about the middle at 16, so the two x values of a
  // pair add up to 32.
  for (const float x : {2.f, 30.f}) kit::Prop(round.art, "art/learn/spelling/banner", {x, 5.8}, 4.8f);
  for (const float x : {5.2f, 26.8f}) kit::Prop(round.art, kShield, {x, 7.8}, 2.4f);
  kit::Prop(round.art, "art/learn/spelling/anvil", {9, 0.5}, 2);
  const Ref<Sprite> glow = kit::Glow(round.art, {9, 4.2}, 6, Hex(0x9FF3FF));
  // Faint at first; ChargeUpHammer raises it word by word.
  glow->SetOpacity(0.1f);
  const Ref<Sprite> hammer = kit::Prop(round.art, kHammer, {9, 2.4}, 2.6f);
  round.vorby = kit::Vorby(round.art, {4.2, 0.4}, 4.8f);
  // The routine runs on the hammer. The count is read before it starts, so the glow fits this
  // answer even if the queue moves on during the shake.
  round.onRight = [=] { hammer->StartRoutine(ChargeUpHammer(hammer, glow, game->queue().QuestionsRemaining())); };
  return round;
}

void TakeOff(Ref<Node> place) {
  Valley(place, 2.4f, Hex(0x565C94), Hex(0xB9C2E0));
  const Ref<kit::Character> vorby = ArmedVorby(place, {6, 1}, 5).first;
  // The cloud is a child of the figure, so moving him carries it along beneath his feet.
  kit::Prop(vorby, "art/scenery/cloud", {0, -1.2}, 1.7f);
  WhenShown(place, [vorby] { return MoveTo(vorby, {18, 4.8}, 3); });
}

LearnRound Storm(Scene& scene, Ref<Game> game) {
  LearnRound round =
      WithPlaces(scene, {.title = "Clear the storm",
                         .instruction = "Look at the word.\nWhen it hides, type it and tap the green tick.",
                         .hint = "Type the hidden word.",
                         .hintPlace = {16, 9.8},
                         .showsClock = false});
  TakeOff(round.transition);
  kit::Sky(round.art, kColours);
  kit::SnowyMountains(round.art, 8.5f, kColours.far, {.shift = 12});
  kit::PineLine(round.art, 3.6f, kColours.middle);
  // Covers the fullest screen and not just the stage, so no bright strip is left at the sides. It
  // comes after the mountains and pines but before the clouds and Vorby, who stay clear of it.
  const Ref<Panel> gloom = AddPanel(round.art, kStageCentre, kFullestScreen.size(), Hex(0x3A3D70, 0.85f));
  NewObject(round.art, "Clouds")->Add<FourRoundsCloudsR3>();
  const auto flier = ArmedVorby(round.art, {5, 7.3}, 3.8f);
  round.vorby = flier.first;
  kit::Prop(round.vorby, "art/scenery/cloud", {0, -1}, 1.4f);
  kit::KeepMoving(round.vorby, kit::Motion::Bob);
  // Captures the hammer itself, for he bobs up and down and the bolt must start from where the
  // hammer is at that moment.
  round.onRight = [game, gloom, hammer = flier.second, rain = Rain(round.art)] {
    const int left = game->queue().QuestionsRemaining();
    // The gloom fades in step with the words: 3 left of 6 give 0.5, and none left clears it. The
    // total is not zero here, because LoadTopic returns false for a topic without words.
    gloom->SetOpacity(static_cast<float>(left) / game->queue().total());
    // The rain stops while two words are still to come, before the gloom has quite gone.
    rain->emitting = left > 2;
    // The flash is left out for players who have turned animations off; the sky still clears.
    if (!AnimationsOff()) Lightning(hammer->position().xy(), {30, 10}, kit::kAttention, 0.3f);
  };
  return round;
}

void VezlingsAreComing(Ref<Node> place) {
  Valley(place, 2.4f);
  kit::Prop(place, kStatue, {9, 2}, 6);
  ArmedVorby(place, {4, 1}, 5);
  // All three start 20 to the right of their goals, at 34, 37 and 40, beyond the stage's edge at
  // 32. They have equal ways to go, so they keep their distance of 3 as they walk.
  for (const float x : {14.f, 17.f, 20.f}) {
    const Ref<kit::Character> vezling = kit::Vezling(place, {x + 20, 2}, 3, {.facing = kit::Facing::Left});
    // Each has a routine of its own on the same place, so they walk together and not one after
    // another.
    WhenShown(place, [=] { return WalkTo(vezling, {x, 2}, 7); });
  }
}

Ref<HealthSystem> StatueHealth(Ref<Node> place) {
  const Ref<Panel> pill = kit::Pill(place, {17.1, 10.3}, {7.4, 1.2});
  const Ref<HealthSystem> health = kit::HealthBar(pill, {-1.4, 0}, {3.6, 0.5});
  // The bar writes its number into this label, which has to be handed to it.
  health->healthText = AddLabel(pill, "", {2.1, 0}, {.size = 6.5, .colour = kWhite, .name = "Health"});
  return health;
}

LearnRound Village(Scene& scene, Ref<Game> game) {
  constexpr int kStatueLooks = 5;
  LearnRound round = WithPlaces(scene, {.title = "Guard the statue",
                                        .instruction = "Listen, and type each word.\nA right spelling zaps a Vezling!",
                                        .hint = "Type what you hear.",
                                        .hintPlace = {26.4, 9.9},
                                        .seconds = 180});
  // The transition uses the low ground; the round itself needs the high one, to clear the
  // keyboard.
  VezlingsAreComing(round.transition);
  Valley(round.art, kHighGround);
  kit::Prop(round.art, "art/scenery/longhouse", {22, kHighGround + 0.6f}, 2.6f);
  // Statue, health and Vorby are children of the siege, which gets all it works with from here.
  const auto siege = NewObject(round.art, "Siege")->Add<Siege>();
  siege->statue = kit::Prop(siege, kStatue, {9.6, kHighGround}, 4.8f);
  // Builds the names statue-0 to statue-4, so a picture must exist for each number below
  // kStatueLooks.
  for (int i = 0; i < kStatueLooks; ++i)
    siege->statueSprites.emplace_back("art/learn/spelling/statue-" + std::to_string(i));
  siege->health = StatueHealth(siege);
  // Shares out the returned pair: the figure goes to the round and his hammer to the siege.
  std::tie(round.vorby, siege->hammer) = ArmedVorby(siege, {4, kHighGround}, 4.4f);
  // One Vezling is built as a pattern for the siege, just past the right edge of the stage at 32.
  siege->vezling = AsTemplate(kit::Vezling(scene, {33, kHighGround}, 2.8f, {.facing = kit::Facing::Left}));
  // On the side of the statue from which the Vezlings come: the statue stands at 9.6 and they
  // start at 33.
  siege->targetLocation = {12.4, kHighGround};
  // A fallen statue ends the game even if time is left on the clock.
  siege->onFallen = Call(game, &Game::EndGame);
  // In this round a right answer acts on the siege, and not on the weather or the hammer's glow.
  round.onRight = Call(siege, &Siege::Strike);
  return round;
}

void AddWordCard(Ref<Game> game) {
  game->wordCard = kit::Card(game->questionPanel, kCardPlace, kCardSize)->object();
  game->wordText = AddLabel(game->wordCard, "", {0, 0.9}, {.size = 16, .name = "Word"});
  // Place, size and box are just a start, since ShowThenHide sets them for every word.
  game->sentenceText =
      AddLabel(game->wordCard, "", {}, {.size = 9, .box = {24, 1.6}, .bold = false, .name = "Sentence"});
}

void AddOptions(Ref<Game> game) {
  // The number of places is also the number of spellings that DelayRound1 deals, so a fifth place
  // would need one more wrong spelling for each word.
  constexpr Vec2 kPlaces[] = {{13.6, 8.8}, {24.2, 8.8}, {13.6, 5.4}, {24.2, 5.4}};
  game->multipleChoice = NewObject(game->questionPanel, "Options");
  for (const Vec2 place : kPlaces) {
    const auto option =
        kit::Button(game->multipleChoice, place, "word", {.size = {10, 2.8}, .fontSize = 12, .name = "Option"});
    // The size is read before the option is added, so the first gets 0 and the last 3, the same
    // indexes that Submit1 looks up.
    option->OnTap(game, &Game::Submit1, static_cast<int>(game->options.size()));
    game->options.push_back(option);
  }
}

void AddTiles(Ref<Game> game) {
  game->dragdrop = NewObject(game->questionPanel, "Tiles");
  // A child of the tiles' object, so the button comes and goes with the board.
  kit::Button(game->dragdrop, {28.2, 2}, OwnText("Submit"),
              {.size = {6, 2.4}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"})
      ->OnTap(game, &Game::Submit2)
      ->hotkey = "return";
  // The holders lie at this height and the tiles 3 below it, at 6.4.
  game->letters = NewObject(game->dragdrop, "Letters", {16, 9.4})->Add<LetterBoard>();
}

void AddTyping(Ref<Game> game) {
  const Ref<Typing> typing = game->typing = NewObject(game->questionPanel, "Typing")->Add<Typing>();
  // This sign takes the word card's place in the two typed rounds.
  typing->sentence = kit::Sign(typing, kCardPlace, kCardSize, "", 11);
  typing->sentence->SetName("Sentence");
  typing->sentence->bold = false;
  typing->sentence->letterSpacing = 0.07f;  // so that the blanks can be counted
  typing->hintButton =
      kit::Button(typing, {25.2, 7.1}, OwnText("Hints Remaining"), {{8.4, 1.7}, kit::kAttention, {}, 7, "Hint"});
  typing->hintButton->OnTap(typing, &Typing::Hint);
  typing->keyboard = kit::LetterKeyboard(typing, {16, 3}, {.rowHeight = 1.75f});
  // Letters and deletions go to the typing itself, but the tick goes to the game, which knows the
  // round and does the scoring.
  typing->keyboard->onKey = [typing](const std::string& character) { typing->KeyPad(character); };
  typing->keyboard->onDelete = Call(typing, &Typing::BackSpace);
  typing->keyboard->onSubmit = Call(game, &Game::SubmitTyped);
}

kit::MinigameOptions Options() {
  // A picture row mixes plain words with picture paths. The four pages follow the order of the
  // rounds in Build, and their numbers are plain text: if the rounds or the count of hints change,
  // these sentences must be changed by hand.
  return {
      .level = "Lvl_learn_spelling",
      .title = "Learn Your Spellings",
      .goal = "Look and listen, then tap the right spelling. Later, build the word and type it.",
      .howToPlay = {{"Round 1: remember the word, then tap its spelling. Tap the speaker to hear it again.",
                     kit::PictureRow({"cliff", "art/ui/right-mark", "clif", "art/ui/wrong-mark"})},
                    {"Round 2: drag the letters into the spaces, in the right order, and tap Submit.",
                     kit::PictureRow({"c  l  f  f  i", "art/ui/next", "cliff"})},
                    {"Round 3: type the word when it hides. A hint gives you one letter, and you have three.",
                     kit::PictureRow({"c l i _ _", "stock/light-bulb", "c l i f _"})},
                    {"Round 4: type the words that you hear. Each right one stops a Vezling from breaking the statue.",
                     kit::PictureRow({kHammer, "stock/high-voltage", "art/characters/vezling", kStatue})}},
      .theory = {
          {"To learn a word: <b>look</b> at it, <b>say</b> it, <b>cover</b> it, <b>write</b> it and <b>check</b> it.",
           kit::PictureRow(
               {"stock/eyes", "stock/speaking-head", "stock/see-no-evil-monkey", "stock/pencil", "art/ui/right-mark"})},
          {"The words of a topic often share a <b>pattern</b>. Find it, and you have less to remember.",
           kit::PictureRow({"o<u>ff</u>", "pu<u>ff</u>", "cli<u>ff</u>"})}}};
}

void Build(Scene& scene) {
  // Comes first because it makes the question panel, to which everything below is added.
  const auto game = LearnGame<Game>(scene, Options());
  // The order must match the controller's Round values, which count from 0: picking, building,
  // typing, by ear.
  game->rounds = {RainyDay(scene, game), Forge(scene, game), Storm(scene, game), Village(scene, game)};
  const Ref<Panel> pill = kit::Pill(game->questionPanel, {16, 16.75}, {12, 1.6});
  // The label must be a direct child of the pill, because NewQuestion hides the label's parent to
  // hide both.
  game->answeredText = AddLabel(pill, "", {}, {.size = 7, .colour = kWhite, .name = "Progress"});
  // Sits on the question panel itself, so a word can be heard again in every round.
  kit::IconButton(game->questionPanel, {1.9, kCardPlace.y}, "Listen", "speaker", kit::kCalm, 2.2f)
      ->OnTap(game, &Game::ReadMessage);
  game->feedbackPlace = {30.2, kCardPlace.y};
  // These four fill the references that SetLearnQuestions and NewQuestion use without a check, so
  // all must be there before the first round.
  AddWordCard(game);
  AddOptions(game);
  AddTiles(game);
  AddTyping(game);
}

// Used by both objects below, so that the scene and its check stay under one path.
constexpr char kPath[] = "Levels/Heim/FourRounds/Stage1";
// Registers the scene as the program starts; nothing calls Build by name.
const SceneEntry kScene(kPath, Build);
// Tells whether the chosen topic has words at all. It asks the same sheet as LoadTopic, so the two
// agree on which topics can be played.
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !words::SpellingSheet().OfTopic(choice.LearnSpellingTopic).empty();
});

}  // namespace
}  // namespace vorby::learn::spelling
