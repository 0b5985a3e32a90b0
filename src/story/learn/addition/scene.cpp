// A day at sea: from the beach to the ship, down to the reef, and back up to fight the pirates.
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/particles.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/kit/wildlife.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/help_pages.h"
#include "story/learn/addition/controller.h"
#include "story/learn/facts/fact_panel.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/counters.h"
#include "topics/hosts/question_checks.h"

namespace vorby::learn::addition {
namespace {

using Game = FourRoundsRadazozSettings;

constexpr const kit::PlanetColours& kColours = kit::kRadazozColours;
constexpr char kShip[] = "art/learn/addition/ship", kChest[] = "art/learn/addition/chest";
constexpr char kPirateShip[] = "art/scenery/pirate-ship";
constexpr char kWarning[] =
    "Hi Vorby! We've got a bit of a situation up here: Vezizodav's pirate ships are on the way, and they do not "
    "look happy.";

// The colours of the sky default to those of the planet, and the duel passes its own for an
// evening sky. The water keeps the same colour in both cases.
void OpenSea(Ref<Node> place, Colour sky = kColours.sky, Colour horizon = kColours.horizon) {
  kit::Sky(place, sky, horizon);
  kit::Clouds(place, 3);
  kit::Water(place, 6.8f, kColours.water);
}

void FarIsland(Ref<Node> place, float x) {
  // The palm is added before the island, so that the island is drawn over its foot.
  kit::Prop(place, "art/scenery/palm", {x + 0.2f, 6.4}, 1.7f, kit::Motion::Sway);
  kit::Prop(place, "art/scenery/island", {x, 5.8}, 0.9f);
}

/// The waves in front of whatever floats.
void NearWaves(Ref<Node> place) { kit::Water(place, 1.9f, kColours.water.Darker(0.12f)); }

// Serves twice: as the place of the third round, and as the backdrop for the call that leads to
// the fourth.
void Reef(Ref<Node> place) {
  kit::Sky(place, Hex(0x35B5E8), Hex(0x1F5FB0));
  kit::Hills(place, 6.5f, Hex(0x2A74BF), {.shift = 7});
  for (const float x : {1.f, 3.f, 9.5f, 22.4f, 31.f}) {
    // The remainder varies the heights without a second list: x 1 gives 5, x 3 gives 4, x 9.5
    // gives 4.5 and x 22.4 gives 5.4.
    kit::Prop(place, "art/learn/addition/seaweed", {x, 1.6}, 4 + std::fmod(x, 3.f), kit::Motion::Sway);
  }
  kit::Dunes(place, 2.8f, kColours.ground.Darker(0.08f), {.relief = 1});
  kit::Prop(place, "stock/coral", {6, 1.2}, 3);
  kit::Prop(place, "stock/jellyfish", {3.4, 7.4}, 2.6f, kit::Motion::Bob);
  kit::Shoal(place, {{1, 6}, {22, 8}}, kit::kAttention);

  const Ref<Particles> bubbles = NewObject(place, "Bubbles", {16, 2})->Add<Particles>();
  bubbles->picture = "art/effects/ring";
  bubbles->perSecond = 3;
  // With animations switched off no bubbles are sent out at all.
  bubbles->emitting = !AnimationsOff();
  bubbles->area = {30, 1};
  bubbles->direction = {85, 95};
  // At 3 bubbles a second, each living 7 to 9 seconds, about 24 are in view once the stream is
  // steady.
  bubbles->lifetime = {7, 9};
  bubbles->size = {0.25f, 0.6f};
}

/// Sparkles over a prop, for a right answer.
std::function<void()> Glitter(Ref<Node> prop) {
  // The prop's position is read when the sparkles are asked for, not when the round is built, so
  // they appear where the prop is by then.
  return [prop] { kit::Sparkles(prop->position() + Vec3{0, 1.6}); };
}

LearnRound Beach(Scene& scene) {
  LearnRound round = WithPlaces(scene, {.hint = "Type the hidden number.", .hintPlace = kFactHintPlace, .seconds = 0});
  OpenSea(round.art);
  // The ship comes before the dunes, so the beach lies in front of it and it seems to wait
  // offshore.
  kit::Prop(round.art, kShip, {21.4, 4.3}, 2.6f, kit::Motion::Sway);
  kit::Dunes(round.art, 4.2f, kColours.ground, {.relief = 1, .shift = 11});
  kit::Prop(round.art, "stock/crab", {5, 0.6}, 1.5f, kit::Motion::Sway);
  kit::Prop(round.art, "stock/spiral-shell", {10.2, 0.6}, 1);
  round.onRight = Glitter(kit::Prop(round.art, kChest, {19, 0.9}, 3));
  round.vorby = kit::Vorby(round.art, {13.6, 0.8}, kVorbyUnderFactHint);
  return round;
}

void RowOut(Ref<Node> place) {
  OpenSea(place);
  FarIsland(place, 5);
  kit::Prop(place, kShip, {25, 1.1}, 8.6f, kit::Motion::Sway);
  // Vorby and the hull are children of one object, so a single move carries both. The hull is
  // added after Vorby and hides his legs.
  const Ref<Object> boat = NewObject(place, "Boat", {3, 1.2});
  kit::Vorby(boat, {0, 0.8}, 4.4f, {.shadow = false})->Loop(kit::Move::Wave);
  kit::Prop(boat, "art/learn/addition/rowing-boat", {}, 2, kit::Motion::Sway);
  // Added last of the scenery, so the waves cover the bottom of the boat and the ship.
  NearWaves(place);
  // The trip starts when the place is shown, not when it is built. The boat covers 13 in 5 seconds
  // and stops short of the ship. The lambda holds its own reference, as it outlives this function.
  WhenShown(place, [boat] { return MoveTo(boat, {16, 1.2}, 5); });
}

LearnRound Deck(Scene& scene) {
  LearnRound round = WithPlaces(scene, {.title = "All aboard!",
                                        .instruction = "Here are the same facts again,\nbut now they are all mixed up.",
                                        .hint = "Look for the purple fact.",
                                        .hintPlace = kFactHintPlace});
  RowOut(round.transition);
  OpenSea(round.art);
  // One railing from side to side, which stays whole behind the cards as the land does.
  const Ref<Object> railing = NewObject(round.art, "Railing");
  // Pieces of railing stand at x 2, 6, 10 and so on, 4 apart, up to the stage's right edge.
  for (float x = 2; x < kStage.max.x; x += 4) kit::Prop(railing, "art/learn/addition/rail", {x, 3}, 1.76f);
  // The planks reach 3.1, a little above the foot of the railing at 3, and are added after it, so
  // no gap shows between them.
  kit::PlankFloor(round.art, {{0, 0}, {32, 3.1}});
  round.onRight = Glitter(kit::Prop(round.art, "art/learn/addition/wheel", {18.4, 1}, 4));
  kit::Prop(round.art, "stock/parrot", {21.8, 4.65}, 1.8f, kit::Motion::Sway);
  round.vorby = kit::Vorby(round.art, {14.2, 0.8}, 5);
  return round;
}

/// Vorby dives off the ship.
Routine Round2Transition(Ref<kit::Character> vorby) {
  constexpr Vec2 kEntry{18, 1.6};
  co_await Seconds(2);
  vorby->Play(kit::Move::Fall);
  // The turn runs beside the hop and takes the same 1.2 seconds, so Vorby enters the water head
  // first.
  vorby->StartRoutine(TurnBy(vorby, -180, 1.2f));
  co_await HopTo(vorby, kEntry, 4, 1.2f);
  PlayEffect("splash");
  kit::Splash(kEntry, {.size = 2});
  // Hidden at the splash, which covers the moment he vanishes.
  vorby->SetActive(false);
}

void DiveIn(Ref<Node> place) {
  OpenSea(place);
  FarIsland(place, 26);
  kit::Prop(place, kShip, {8, 1}, 9);
  // Vorby is added after the ship, so he stands in front of it, but before the near waves, so they
  // lie in front of him as he goes in.
  const Ref<kit::Character> vorby = kit::Vorby(place, {11.2, 3.4}, 3.6f, {.shadow = false});
  NearWaves(place);
  WhenShown(place, [vorby] { return Round2Transition(vorby); });
}

LearnRound Seabed(Scene& scene) {
  LearnRound round = WithPlaces(scene, {.title = "Dive for treasure",
                                        .instruction = "There is no list under the sea.\nCan you remember the facts?",
                                        .hint = "Type the missing number.",
                                        .hintPlace = kFactHintPlace});
  DiveIn(round.transition);
  Reef(round.art);
  round.onRight = Glitter(kit::Prop(round.art, kChest, {19, 0.7}, 3));
  round.vorby = kit::Vorby(round.art, {13.4, 1.2}, 4.8f, {.shadow = false});
  // Under water Vorby floats: he has no shadow and bobs up and down.
  kit::KeepMoving(round.vorby, kit::Motion::Bob);
  return round;
}

/// Yunna's warning is typed out, and then gives way to the pirates.
Routine Round3Transition(Ref<Label> message, Ref<Node> caller, Ref<Node> pirates) {
  constexpr float kSecondsALetter = 0.01f;
  co_await Seconds(4);
  // The pupil has 4 seconds to look at the reef before the call comes in with a beep.
  caller->SetActive(true);
  PlayEffect("beep");
  const std::string warning = OwnText(kWarning);
  // The length is taken from the text as OwnText returns it, so the typing time fits whatever
  // wording is shown.
  const int letters = CharacterCount(warning);
  // Shows the share of the letters typed so far. A message of 100 letters takes 1 second, and
  // after half of it the first 50 are there.
  const std::function<void(float)> type = [=](float share) { message->text = Substring(warning, 0, share * letters); };
  co_await Tween(letters * kSecondsALetter, type);
  // The whole message stays up for 5 seconds of reading before the pirates take its place.
  co_await Seconds(5);
  caller->SetActive(false);
  pirates->SetActive(true);
}

void CallFromAbove(Ref<Node> place) {
  Reef(place);
  kit::Vorby(place, {4.4, 1.2}, 5);
  const Ref<Panel> caller = kit::Card(place, {19, 7}, {18, 5.2}, kit::kCalm);
  kit::Yunna(caller, {-6.8, -2.2}, 4.4f);
  const Ref<Label> message = AddLabel(caller, "", {2, 0}, {.size = 7, .box = {13, 4.6}, .align = Align::Left});
  // Same place, size and colour as the caller's card, so the swap looks like one card changing its
  // picture.
  const Ref<Panel> pirates = kit::Card(place, {19, 7}, {18, 5.2}, kit::kCalm);
  for (const float x : {-5.6f, 0.f, 5.6f})
    kit::Prop(pirates, kPirateShip, {x, -2}, 4.2f, kit::Motion::Bob)->flipX = true;
  // Both cards start hidden, and the transition shows first the caller and then the pirates.
  for (const Ref<Panel>& card : {caller, pirates}) card->Add<kit::PopsUp>()->SetActive(false);
  WhenShown(place, [=] { return Round3Transition(message, caller, pirates); });
}

Ref<Object> PirateShip(Scene& scene) {
  // This place doubles as the berth: Approach reads the template's local position and sails each
  // new ship to it from 20 further right.
  const Ref<Object> ship = NewObject(scene, "PirateShip", {19, 1.2});
  // The pirate is added before the hull, which therefore covers his lower half.
  kit::Vezling(ship, {2.3, 1.9}, 1.9f, {.facing = kit::Facing::Left, .shadow = false});
  kit::Prop(ship, kPirateShip, {}, 5.8f, kit::Motion::Sway)->flipX = true;
  // As a template it is not itself part of the duel; Approach puts copies of it into the sea.
  return AsTemplate(ship);
}

// Besides its round, the duel fills in what the controller needs to fight: the sea, the pupil's
// ship, the damage marks and the two templates. That is why it takes the game, unlike the other
// rounds.
LearnRound Duel(Scene& scene, Ref<Game> game) {
  constexpr Vec2 kHoles[] = {{-1, 1.3}, {1.6, 1.2}, {0.2, 4.6}, {-2.4, 1.6},
                             {-1, 5.4}, {0.4, 1.0}, {0.7, 3.5}, {-0.8, 3.8}};
  LearnRound round = WithPlaces(scene, {.title = "Pirates ahoy!",
                                        .instruction = "Answer before the sand runs out.\nA right answer sinks a ship!",
                                        .hint = "Be quick!",
                                        .hintPlace = {4.9, 10.4}});
  CallFromAbove(round.transition);
  // The far sea's clouds and island show whole or not at all; the ships in front of them are the game.
  const Ref<Object> far = NewObject(round.art, "Far");
  OpenSea(far, Hex(0x6F6FD8), Hex(0xFFC9A0));
  FarIsland(far, 12.6f);
  kit::KeepSceneryWhole(far);
  // Both ships and the cannonballs go under this one parent. It is made before the near waves, so
  // pirate ships that sail in later still float behind them.
  game->sea = NewObject(round.art, "Sea");
  game->ship = NewObject(game->sea, "Ship", {5, 1.2});
  // Vorby is a child of the ship and sways along with it. He is added before the hull, so he
  // stands behind its side.
  round.vorby = kit::Vorby(game->ship, {2.6, 1.7}, 3, {.shadow = false});
  kit::Prop(game->ship, kShip, {}, 7.2f);
  kit::KeepMoving(game->ship, kit::Motion::Sway);
  for (const Vec2 hole : kHoles) {
    // Holes are placed relative to the ship and move with it. They are revealed in the order of
    // the list, which jumps between hull and higher up, so the damage looks scattered.
    game->damageMarks.emplace_back(AddSprite(game->ship, "art/learn/addition/hole", hole, 0.8f))->SetActive(false);
  }
  NearWaves(round.art);
  game->vezling = PirateShip(scene);
  game->cannonball = AsTemplate(AddOval(scene, {}, {0.6, 0.6}, kit::kInk)->object());
  return round;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_learn_addition",
          .title = "Learn Your Sums",
          .goal = "Learn the facts. When a number hides, type it and tap the green tick.",
          .howToPlay = FactHelp("3 + 2 = 5", "3 + □ = 5",
                                {"In round 4 you have 12 seconds for each fact. A right answer sinks a pirate ship.",
                                 story::PictureRowOnBlue({kShip, "stock/collision", kPirateShip})}),
          .theory = {{"A <b>number bond</b> is two parts that make a whole. You can add them in either order.",
                      story::WorkedFigure(topics::pictures::TenFrames(6, 4), "6 + 4 = 10")},
                     {"To <b>double</b> a number, add it to itself. Double 4 is 8.",
                      story::WorkedFigure(topics::pictures::TenFrames(4, 4), "4 + 4 = 8")},
                     {"Taking away undoes adding, so one fact helps you with another.",
                      story::WorkedFigure(topics::pictures::TenFrames(5, 3), "5 + 3 = 8\n8 - 3 = 5")}}};
}

void Build(Scene& scene) {
  const auto game = LearnGame<Game>(scene, Options());
  // The order of this list is the order of play. The duel is left out of the loop below, because
  // its ships are part of the game and must stay visible; it protects its far scenery by itself.
  game->rounds = {Beach(scene), Deck(scene), Seabed(scene), Duel(scene, game)};
  // Behind the list, the card and the keypad, the clouds, the ship, the parrot and the jellyfish show whole or not at
  // all.
  for (int round = 0; round < 3; ++round) kit::KeepSceneryWhole(game->rounds[round].art);
  AddFactPanel(game);
}

// One path serves both the scene entry and the check, so the two cannot drift apart.
constexpr char kPath[] = "Levels/Radazoz/FourRoundsAdd/Stage1";
const SceneEntry kScene(kPath, Build);
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  // The check makes facts by the same function as the game, from the level in the choice, and
  // passes if there is at least one. It brings its own random source.
  RandomSource random;
  return !AdditionFacts(choice.LearnMultLevel, random).empty();
});

}  // namespace
}  // namespace vorby::learn::addition
