#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/dropdown.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "framework/widgets/steering.h"
#include "framework/widgets/tooltips.h"
#include "pilot/look_faults.h"
#include "story/heim/speller.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

class Pressable : public Component {
 public:
  void OnTap() override {}
};

/// Each fault once: a card only as wide as the stage, a tiny target, a hint over a button, grey words on stripes,
/// and five pills, two of them tallies in the game's own row.
const SceneEntry kFaulty("PilotLook/Faulty", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kStage.size(), kWhite)->SetLayer(Layer::Sky);
  const Ref<Object> speck = NewObject(scene, "Speck", {4, 4});
  AddBox(speck, {0.5, 0.5});
  speck->Add<Pressable>();
  kit::MakeTappable(NewObject(scene, "Go", {20, 4}), {3, 2});
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {21, 5}, {6, 2}, kWhite, 0.3f);
  box->SetLayer(Layer::Front);
  hint->Add<GennericTutorial>()->AddStage({box});
  for (int stripe = 0; stripe < 8; ++stripe) {
    AddPanel(scene, {5 + stripe * 0.5f, 12}, {0.25, 3}, stripe % 2 == 0 ? kBlack : kWhite)->SetLayer(Layer::Backdrop);
  }
  AddLabel(scene, "Faint", {6.75, 12}, {.size = 10, .colour = Hex(0x808080), .box = {4, 2}});
  for (int pill = 0; pill < 5; ++pill) kit::Pill(scene, {4 + pill * 6.f, pill < 3 ? 16.75f : 14.5f}, {5, 1.6});
});

/// The same things done well.
const SceneEntry kSound("PilotLook/Sound", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  // A rock still falling in behind the pills, which a finger cannot touch until it is clear of them.
  const Ref<Object> rock = NewObject(scene, "Rock", {7, 16.9f});
  AddOval(rock, {}, {1.4f, 1.4f}, kit::kOrange);
  AddBox(rock, {1.4f, 1.4f})->SetEnabled(false);
  rock->Add<Pressable>();
  kit::MakeTappable(NewObject(scene, "Go", {20, 4}), {3, 2});
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {20, 10}, {6, 2}, kWhite, 0.3f);
  hint->Add<GennericTutorial>()->AddStage({box});
  AddLabel(scene, "Clear", {6.75, 12}, {.size = 10, .colour = Hex(0x24204A), .box = {4, 2}});
  // Four pills, a counter at nothing, which shows nothing, and a tally on a board.
  for (int pill = 0; pill < 4; ++pill) kit::Pill(scene, {4 + pill * 6.f, 16.75f}, {5, 1.6});
  kit::Counter(scene, {4, 14.5}, 4, "art/ui/right-mark", "0", "None");
  kit::BoardCounter(scene, {10, 14.5}, 4, "art/ui/right-mark", "3", "Tally", kit::kOrange);
  // A picture far taller than the window it is seen through, which stops short of the pills.
  const Ref<Object> window = NewObject(scene, "Window", {10, 8});
  window->SetClip(Rect::Around({}, {6, 3}));
  AddPanel(window, {}, {6, 20}, kit::kGo)->SetLayer(Layer::Hud);
  // A number on the wall of a room, in the glow of a torch that the left edge cuts.
  const Ref<Object> room = NewObject(scene, "Room");
  kit::Glow(room, {0.5f, 6}, 4, kit::kAttention.WithAlpha(0.35f));
  AddLabel(room, "1", {1.5f, 6}, {.size = 7, .colour = kit::kInk});
  // A ruler along the ground, which runs on past the right edge.
  const Ref<Panel> ruler = AddPanel(scene, {50, 1.45f}, {50, 1.7f}, kWhite, 0.3f);
  AddLabel(ruler, "0", {-24, -0.4f, -0.01f}, {.size = 5.8f, .colour = kit::kInk});
  // A list set close, where the ring round one line's letters meets the tails of the line above.
  for (const char* const line : {"Hanging", "Pushing"}) {
    AddLabel(scene, line, {26, line[0] == 'H' ? 13.f : 12.2f}, {.size = 6, .colour = kit::kInk, .align = Align::Left});
  }
});

/// A wedge as long as a hand but a finger's width only at its wide end, and a broad triangle beside it: only the
/// wedge is too thin to hit, though its bounds are as large as the triangle's.
const SceneEntry kWedges("PilotLook/Wedges", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<Object> wedge = NewObject(scene, "Wedge", {4, 4});
  AddPolygon2D(wedge, {{0, 0}, {5, 4.6f}, {4.6f, 5}});
  wedge->Add<Pressable>();
  const Ref<Object> triangle = NewObject(scene, "Triangle", {16, 4});
  AddPolygon2D(triangle, {{0, 0}, {5, 0}, {0, 5}});
  triangle->Add<Pressable>();
});

/// A top bar of four pills and a pill of lives, which its caller has named; keys with badges, of which one counts 0.
const SceneEntry kCrowded("PilotLook/Crowded", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  for (int pill = 0; pill < 4; ++pill) kit::Pill(scene, {4 + pill * 6.f, 16.75f}, {5, 1.6});
  kit::Lives(scene, 3, {28, 14.5});
  for (int key = 0; key < 3; ++key) {
    const Ref<GenericMenus> button = kit::Button(scene, {8 + key * 4.f, 4}, std::to_string(key), {.size = {3, 3}});
    const Ref<Object> badge = NewObject(button, "Count", {1.1f, 1.1f, -0.05f});
    AddOval(badge, {}, {0.85f, 0.85f}, kit::kStop);
    AddLabel(badge, std::to_string(key * 2), {}, {.size = 5.5f, .colour = kWhite, .name = "Count"});
  }
});

/// What a child notices first, each once: a card cut by the right edge, a word filling its card, a "0" laid on a tile
/// that carries a sum, two distances piled up, a key over a pill, a counter at 0 that says so (in one label, and in a
/// label beside its word, but not a key "0" beside a key nor a carried "0" in its box), and a box of advice over Vorby.
const SceneEntry kNoticed("PilotLook/Noticed", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const auto card = [&](Vec3 centre, Vec2 size, const std::string& text) {
    const Ref<Panel> panel = AddPanel(scene, centre, size, kWhite, 0.3f);
    AddLabel(panel, text, {}, {.size = 7, .colour = kit::kInk, .box = {size.x * 0.7f, size.y}});
  };
  card({30.6f, 12}, {3.6f, 1.6f}, "7,909");
  AddLabel(AddPanel(scene, {8, 4}, {2.4f, 1.6f}, kWhite, 0.3f), "Metres", {},
           {.size = 7, .colour = kit::kInk, .box = {2.4f, 1.6f}});
  card({14, 8}, {5, 2.4f}, "1/3 × 21");
  AddLabel(scene, "0", {16.1f, 8.4f, -0.1f}, {.size = 8, .colour = kit::kInk});
  // Two distances piled on each other, and a row of cells that touch by design.
  card({20, 10.9f}, {3, 1.2f}, "3km");
  card({21, 9.7f}, {3.6f, 1.2f}, "3200m");
  for (int cell = 0; cell < 3; ++cell) card({4 + cell * 1.6f, 8}, {1.6f, 1.6f}, std::to_string(cell + 1));
  kit::Pill(scene, {24, 16.75f}, {5, 1.6f});
  kit::Button(scene, {25.5f, 16.5f}, "Pet", {.size = {2.2f, 2.2f}});
  AddLabel(scene, "Level: 0", {4, 16.75f}, {.size = 7, .colour = kit::kInk, .box = {6, 1.6f}});
  // A row of details whose count has a label of its own beside its word.
  const Ref<Panel> details = AddPanel(scene, {10, 13}, {7, 1.6f}, kWhite, 0.3f);
  AddLabel(details, "Rank", {-1, 0}, {.size = 7, .colour = kit::kInk, .box = {3.6f, 1.3f}, .align = Align::Left});
  AddLabel(details, "0", {1.6f, 0}, {.size = 8, .colour = kit::kInk, .box = {1.6f, 1.3f}, .name = "Rating"});
  // A carried "0" in a box of its own beside its word is a value, and a keypad's "0" beside its "Clear" is a key.
  AddLabel(scene, "carry", {11, 6}, {.size = 7, .colour = kit::kInk, .box = {2.6f, 1.3f}, .align = Align::Right});
  const Ref<Object> carried = NewObject(scene, "Box", {13.2f, 6});
  AddPanel(carried, {}, {1.3f, 1.3f}, kWhite, 0.2f);
  AddLabel(carried, "0", {}, {.size = 8, .colour = kit::kInk});
  kit::Button(scene, {13, 4}, "Clear", {.size = {3.6f, 2.2f}});
  kit::Button(scene, {16.5f, 4}, "0", {.size = {2.2f, 2.2f}});
  kit::Vorby(scene, {24, 3}, 4);
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {24, 6}, {6, 2}, kWhite, 0.3f);
  hint->Add<GennericTutorial>()->AddStage({box});
});

/// Two cards that reach a hair's breadth past the right edge: one still, which the check lets pass, and one swaying on
/// a vine, whose sway takes it further out.
const SceneEntry kVines("PilotLook/Vines", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  for (const auto& [name, y] : {std::pair{"Still", 4.f}, {"Vine", 10.f}}) {
    const Ref<Object> holder = NewObject(scene, name, {30.72f, y});
    const Ref<Panel> panel = AddPanel(holder, {0, -0.5f}, {2.7f, 1.4f}, kWhite, 0.3f);
    AddLabel(panel, "7,909", {}, {.size = 7, .colour = kit::kInk, .box = {2.1f, 1.2f}});
    if (holder->name() == "Vine") kit::KeepMoving(holder, kit::Motion::Sway);
  }
});

/// A game in play that shows no key, no card and no question, only a field that takes a tap anywhere.
const SceneEntry kIdle("PilotLook/Idle", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Sample"});
  const Ref<Object> field = NewObject(scene, "Field", {16, 9});
  AddBox(field, {30, 14});
  field->Add<Pressable>();
});

/// Keys at the foot of the screen: one that the bottom edge cuts, one with a cover that a finger chooses drawn over it,
/// one drawn over such a cover, and one beside a cover that it only touches.
const SceneEntry kCrowdedKeys("PilotLook/CrowdedKeys", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const auto cover = [&](Vec3 centre) {
    const Ref<Panel> panel = AddPanel(scene, centre, {5.2f, 2.7f}, kWhite, 0.3f);
    AddBox(panel, {5.2f, 2.7f});
    panel->Add<Pressable>();
  };
  kit::Button(scene, {4, 0.4f}, "Jump", {.size = {6, 2.8f}});
  kit::Button(scene, {26, 2.3f}, "Run", {.size = {6, 2.8f}});
  cover({25, 3, -2});
  cover({13, 4, 2});
  kit::Button(scene, {14, 3}, "Go", {.size = {6, 2.8f}});
  cover({13, 9});
  kit::Button(scene, {18.6f, 9}, "Stop", {.size = {4, 2.7f}});
  // Two pieces, one half over the other; and a pile, one laid square on the other.
  cover({6, 12.5f});
  cover({8.5f, 13.5f});
  cover({24, 12.5f});
  cover({24, 12.5f});
});

/// A game whose controls hold a panel put away until it is needed, with a key where the box of advice (with its
/// listen button) lies.
const SceneEntry kPutAway("PilotLook/PutAway", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<GenericSettings> game = kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Sample"});
  const Ref<Object> hud = NewObject(scene, "Hud");
  game->controls.push_back(hud);
  kit::Button(hud, {6, 4}, "Go", {.size = {4, 2}});
  const Ref<Object> question = NewObject(hud, "Question");
  kit::Button(question, {20, 10}, "Up", {.size = {2, 2}});
  question->SetActive(false);
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {20, 10}, {6, 2}, kWhite, 0.3f);
  kit::MakeTappable(box, {6, 2});
  hint->Add<GennericTutorial>()->AddStage({box});
});

/// A box of advice over a trigger that a finger can use, but that the pointer passes through, as a road's markers do.
const SceneEntry kPassedThrough("PilotLook/PassedThrough", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Sample"});
  kit::Button(scene, {6, 4}, "Go", {.size = {4, 2}});
  const Ref<Object> marker = NewObject(scene, "Marker", {20, 10});
  marker->Add<Pressable>();
  AddTriggerBox(marker, {0.5f, 3})->pickable = false;
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {20, 10}, {6, 2}, kWhite, 0.3f);
  kit::MakeTappable(box, {6, 2});  // its listen key, which a finger meets first there
  hint->Add<GennericTutorial>()->AddStage({box});
});

/// Help pages: one whose working runs on as one line past the page, one whose picture is raised over the page's
/// heading and keys, and one whose words are too many for their usual room under a picture that fills its own.
const SceneEntry kHelped("PilotLook/Helped", [](Scene& scene) {
  const auto working = [](Ref<Node> page) {
    AddLabel(page, "Total 40, Blue 10 One slice: 40 ÷ 20 = 2 Blue: 10 ÷ 2 = 5 slices", {4, 0},
             {.size = 9, .name = "Working"});
  };
  const auto strip = [](Ref<Node> page) { AddPanel(page, {0, 4}, {27, 1}, Hex(0xBFE6FF), 0.3f)->SetName("Strip"); };
  const auto filled = [](Ref<Node> page) { AddPanel(page, {}, kit::kHelpPictureSize, Hex(0xBFE6FF), 0.3f); };
  std::string many;
  for (int line = 1; line <= 6; ++line) many += fmt::format("This is line {} of the words.\n", line);
  kit::Minigame<GenericSettings>(
      scene,
      {.level = "Lvl_test", .title = "Sample", .howToPlay = {{"Slices.", working}, {"Strip.", strip}, {many, filled}}});
});

/// A top bar with a score and a pill of health beside it, and a word of the game's laid where the bar pops up a change
/// in score.
const SceneEntry kScoreChange("PilotLook/ScoreChange", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<GenericSettings> game = kit::Minigame<GenericSettings>(scene, {.level = "Lvl_test", .title = "Sample"});
  kit::TopBarHealth(game->topBar);
  kit::Button(scene, {16, 6}, "Go", {.size = {4, 2.2f}});
  const Ref<Label> stray = kit::Caption(scene, {8.5f, 15.2f}, "−10", 8);
  stray->SetName("Stray");
  stray->SetLayer(Layer::Hud);
});

/// Turns its card face up.
class TurnsOver : public Component {
 public:
  Ref<Object> face;
  void OnTap() override { face->SetActive(true); }
};

class Rises : public Component {
 public:
  void Update() override { SetLocalPosition(localPosition() + Vec3{0, DeltaTime(), 0}); }
};

/// A card face down whose face, once turned over, has words that run to its edges; two lengths of one value laid on
/// each other, as the labels of an inner corner's two sides can be, and a word with its shadow; and a score that rises
/// across the number on a sign. A question whose first line breaks at a space close to its card's edge keeps its
/// letters clear of it: the space is no ink. Two plates turned as they lean on each other, each with its number
/// upright, touch only at their edges. A load that hangs from a crane's hook, where the child has steered it in front
/// of a sign, is carried past it.
const SceneEntry kTurnedOver("PilotLook/TurnedOver", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<Object> card = NewObject(scene, "Card", {8, 8});
  AddPanel(card, {}, {3.5f, 5}, Hex(0x35B8B8), 0.4f);
  AddBox(card, {3.5f, 5});
  const Ref<Object> face = NewObject(card, "Face", {0, 0, -0.1f});
  AddLabel(AddPanel(face, {}, {3.5f, 5}, kWhite, 0.4f), "7 heures", {0, -1.8f, -0.01f},
           {.size = 8.5f, .colour = kit::kInk});
  face->SetActive(false);
  card->Add<TurnsOver>()->face = face;
  AddLabel(scene, "4m", {20, 10}, {.size = 7, .colour = kit::kInk});
  AddLabel(scene, "4m", {20.35f, 10.5f}, {.size = 7, .colour = kit::kInk});
  AddLabel(scene, "Shade", {26, 6}, {.size = 7, .colour = kit::kInk.WithAlpha(0.3f)});
  AddLabel(scene, "Shade", {26.05f, 6.05f}, {.size = 7, .colour = kit::kInk});
  AddLabel(AddPanel(scene, {16, 4}, {3, 1.4f}, kWhite, 0.3f), "12", {}, {.size = 7, .colour = kit::kInk});
  AddLabel(scene, "+10", {16, 3.6f, -0.2f}, {.size = 8, .colour = kit::kGo})->Add<Rises>();
  AddLabel(AddPanel(scene, {16, 14}, {20.7f, 4.4f}, kWhite, 0.5f),
           "You have 15.50 credits and the upgrade costs 9.47 credits. How much will you have left after buying it?",
           {0, 0, -0.01f}, {.size = 7, .colour = kit::kInk, .box = {20.1f, 4}});
  constexpr float kLean = 15, kPlate = 2;
  const Vec2 up{-std::sin(kLean * kRadiansPerDegree) * kPlate, std::cos(kLean * kRadiansPerDegree) * kPlate};
  for (const int plate : {0, 1}) {
    const Ref<Object> leaning = NewObject(scene, "Plate", Vec3(Vec2{3, 12} + up * static_cast<float>(plate), 0));
    leaning->SetAngle(kLean);
    AddSprite(leaning, "art/vodovadi/moving_metal/metal", {}, kPlate);
    const Ref<Label> number = AddLabel(leaning, plate == 0 ? "4/8" : "3/9", {0, 0, -0.1f}, {.size = 7});
    number->object()->SetAngle(-kLean);
  }
  const Ref<Object> hook = NewObject(scene, "Hook", {28.5f, 5});
  AddBox(hook, {1, 0.5f});
  hook->Add<Body>()->kinematic = true;
  const Ref<Object> load = NewObject(scene, "Load", {28.5f, 2.8f, -0.5f});
  AddSprite(load, "art/vodovadi/moving_metal/metal", {}, 2);
  AddLabel(load, "5/15", {0, 0, -0.1f}, {.size = 7});
  AddBox(load, {3, 2});
  load->Add<Body>()->kinematic = true;
  load->Add<FixedJoint>()->connectedBody = hook->Get<Body>();
  kit::Sign(scene, {26, 2.5f}, {8, 1.7f}, "Drop each piece in the bin.", 8);
});

/// A numbered egg that waits down in its hole, where the hole's window hides it, under a box of advice and a sign
/// with a number; and under the box too, a crate of a store seen from above, scrolled out of the store's window.
const SceneEntry kInAHole("PilotLook/InAHole", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<Sprite> window = NewObject(scene, "Window", {10, 8})->Add<Sprite>();
  window->size = {3, 3};
  window->SetEnabled(false);
  const Ref<Object> egg = NewObject(scene, "Egg", {10, 2.8f});
  const Ref<Panel> tag = AddPanel(egg, {}, {3, 1.4f}, kWhite, 0.4f);
  const Ref<Label> number = AddLabel(tag, "15", {}, {.size = 8, .colour = kit::kInk});
  tag->mask = number->mask = window;
  AddLabel(AddPanel(scene, {10.5f, 3.6f}, {2, 1}, kWhite, 0.3f), "3", {}, {.size = 7, .colour = kit::kInk});
  const Ref<Object> store = NewObject(scene, "Store", {6.5f, 9});
  store->SetClip(Rect::Around({}, {12, 8}));
  AddPanel(store, {0, -8}, {3.7f, 3.7f}, kit::kPaper, 0.5f)->object()->SetName("Crate");
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  hint->Add<GennericTutorial>()->AddStage({AddPanel(hint, {10, 1.5f}, {8, 2}, kWhite, 0.3f)});
});

/// Boxes with their numbers in a yard, each under a card: a question with its key, laid in the bar's layer over the
/// yard as a question pops up while the yard waits for its answer; a word problem whose panel holds its card and, on
/// it, its keypad; a notice laid there too, which has no key and so leaves the game going on under it; and a question
/// left in the game's own layer, where it lies among the boxes.
const SceneEntry kCardOverTheGame("PilotLook/CardOverTheGame", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  for (const auto& [x, name] : {std::pair(5.5f, "Question"), std::pair(16.f, "Notice"), std::pair(26.5f, "Among")}) {
    const Ref<Panel> box = AddPanel(scene, {x, 7}, {2.3f, 2.3f}, kit::kOrange, 0.25f);
    box->object()->SetName(std::string(name) + "Box");
    AddLabel(box, "5.58", {}, {.size = 8.5f});
    const Ref<Panel> card = kit::Card(scene, {x, 10}, {7, 6.4f});
    card->object()->SetName(name);
    if (std::string_view(name) != "Among") card->object()->SetLayer(Layer::Hud);
    if (std::string_view(name) == "Notice") {
      AddLabel(card, "Look out!", {0, -2.6f}, {.size = 10});
    } else {
      kit::Button(card, {0, -2.6f}, "<", {.size = {2.8f, 2.2f}, .fontSize = 14});
    }
  }
  AddLabel(AddPanel(scene, {18, 15}, {2.3f, 2.3f}, kit::kOrange, 0.25f), "?", {}, {.size = 8.5f});
  const Ref<Object> panel = NewObject(scene, "Problem", {16, 15});
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {}, {9, 3.6f});
  kit::Button(panel, {3, 0}, "7", {.size = {2, 2}, .fontSize = 12});
});

/// A page of the game's own, in its layer, opened over a price: the page takes every tap over the game, and a "+" of
/// its card lies over the price's tag.
const SceneEntry kPageOfTheGame("PilotLook/PageOfTheGame", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  AddLabel(AddPanel(scene, {10, 7}, {2.3f, 2.3f}, kit::kOrange, 0.25f), "5.58", {}, {.size = 8.5f});
  const Ref<Object> page = NewObject(scene, "Recipes", {0, 0, -1.5f});
  AddTriggerBox(page, {64, 36}, {16, 9});
  const Ref<Panel> card = kit::Card(page, {12, 9}, {14, 9});
  AddLabel(card, "+", {-1.05f, -1.05f}, {.size = 8});
  kit::Button(card, {5, 3}, "Close", {.size = {3.2f, 1.8f}});
});

/// A list's window that has scrolled a game's name half out of sight, with a tab's badge below the window's edge over
/// the hidden line and another over the line still seen; and a list opened over a form's words and a pill's number.
const SceneEntry kHidden("PilotLook/Hidden", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  const Ref<Object> window = NewObject(scene, "Window", {8, 8});
  window->SetClip(Rect::Around({}, {8, 3}));
  AddLabel(window, "Roman\nNumerals", {0, -1}, {.size = 8, .colour = kit::kInk});
  for (const auto& [text, place] : {std::pair{"9+", Vec3{8, 6.05f, -0.1f}}, {"3", Vec3{8, 7.7f, -0.1f}}}) {
    AddLabel(AddOval(scene, place, {1.15f, 1.15f}, kit::kStop), text, {}, {.size = 6, .colour = kWhite});
  }
  const Ref<GenericDropdown> subjects =
      kit::Dropdown(scene, {24, 12, -0.2f}, {6, 1.6f}, {"Spelling", "Fractions", "Grammar"});
  AddLabel(scene, "Your level: 10", {24, 9.6f}, {.size = 7, .colour = kit::kInk});
  AddLabel(scene, "Start: 13/03 | Due: 16/03", {18.5f, 7.9f}, {.size = 7, .colour = kit::kInk});
  AddLabel(kit::Pill(scene, {24, 7.4f}, {3, 1.4f}), "8", {}, {.size = 7, .colour = kWhite});
  subjects->Toggle();
});

/// A page of progress opened over a page of the same layer, whose heading lies under the new one's.
const SceneEntry kStacked("PilotLook/Stacked", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  kit::Popup(scene, "Profile", "Profile", {14, 8});
  kit::Popup(scene, "Progress", "Your Progress", {14, 8});
});

/// A box of advice over two pieces: one at rest, and one that rises past it, as a balloon let go does.
const SceneEntry kFloating("PilotLook/Floating", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  for (const auto& [name, x] : {std::pair{"Resting", 18.f}, std::pair{"Rising", 22.f}}) {
    const Ref<Object> piece = NewObject(scene, name, {x, 9.5f});
    AddPanel(piece, {}, {1.5f, 1.5f}, kWhite, 0.3f);
    AddBox(piece, {1.5f, 1.5f});
    piece->Add<Pressable>();
    if (std::string_view(name) == "Rising") piece->Add<Rises>();
  }
  // And two that move by their own way, as rockets do, which no finger takes: one moored, one flying past.
  for (const auto& [name, x] : {std::pair{"Moored", 17.f}, std::pair{"Flying", 23.f}}) {
    const Ref<Object> piece = NewObject(scene, name, {x, 10.5f});
    AddPanel(piece, {}, {1, 1}, kWhite, 0.3f);
    piece->Add<Body2D>()->kinematic = true;
    if (std::string_view(name) == "Flying") piece->Add<Rises>();
  }
  const Ref<Object> hint = NewObject(scene, "Tutorial");
  const Ref<Panel> box = AddPanel(hint, {20, 10}, {8, 2}, kWhite, 0.3f);
  box->SetLayer(Layer::Front);
  hint->Add<GennericTutorial>()->AddStage({box});
});

/// A number on its tag lying over Yunna, as a fruit's does when it is thrown up past her.
const SceneEntry kPastYunna("PilotLook/PastYunna", [](Scene& scene) {
  AddPanel(scene, kStageCentre, kFullestScreen.size(), Hex(0xBFE6FF))->SetLayer(Layer::Sky);
  kit::Yunna(scene, {16, 2.3f}, 3.6f);
  const Ref<Object> fruit = NewObject(scene, "Fruit", {16, 3.5f});
  AddLabel(AddPanel(fruit, {}, {2.6f, 1.5f}, kWhite, 0.75f), "187", {}, {.size = 8, .colour = kit::kInk});
});

std::vector<std::string> KindsOfFault(const std::string& scene, int width, int height) {
  Pilot pilot(scene, {.width = width, .height = height});
  std::vector<std::string> kinds;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height))) kinds.push_back(fault.kind);
  return kinds;
}

/// What the boxes of advice are found to cover, at 1280x720.
std::vector<std::string> HintsCovering(Pilot& pilot) {
  std::vector<std::string> found;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) {
    if (std::string(fault.kind) == "hint-covers") found.push_back(fault.what);
  }
  return found;
}

TEST(PilotLook, FindsEachFaultOfLookAndTouchAtTheShapesWhereItShows) {
  using testing::UnorderedElementsAre;
  EXPECT_THAT(KindsOfFault("PilotLook/Faulty", 1280, 720),
              UnorderedElementsAre("small-target", "hint-covers", "low-contrast", "crowded-hud"));
  EXPECT_THAT(KindsOfFault("PilotLook/Faulty", 2400, 1080),
              UnorderedElementsAre("small-target", "hint-covers", "low-contrast", "black-bar", "crowded-hud"));
  for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2400, 1080), std::pair(960, 720)}) {
    EXPECT_THAT(KindsOfFault("PilotLook/Sound", width, height), testing::IsEmpty()) << width << "x" << height;
  }
  EXPECT_THAT(KindsOfFault("PilotLook/Wedges", 1280, 720), testing::ElementsAre("small-target"));
}

// Faint words on a busy background are found at rest, and left alone while they fade in or out.
TEST(PilotLook, PassesFaintWordsOnTheirWayInOrOut) {
  Pilot pilot("PilotLook/Faulty");
  const auto faint = [&](const Glance& earlier) {
    std::vector<std::string> found;
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), earlier)) {
      if (std::string_view(fault.kind) == "low-contrast") found.push_back(fault.what);
    }
    return found;
  };
  EXPECT_THAT(faint(TakeGlance(pilot)), testing::ElementsAre(testing::HasSubstr("Faint")));
  const Glance earlier = TakeGlance(pilot);
  for (const SeenText& seen : pilot.Texts()) {
    if (seen.text == "Faint") seen.label->SetOpacity(0.7f);
  }
  pilot.Step(1);
  EXPECT_THAT(faint(earlier), testing::IsEmpty());
}

TEST(PilotLook, FindsWhatAChildNoticesFirst) {
  Pilot pilot("PilotLook/Noticed");
  std::multimap<std::string, std::string> found;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), TakeGlance(pilot)))
    found.emplace(fault.kind, fault.what);
  const auto said = [&](const std::string& kind) {
    std::vector<std::string> what;
    for (auto [at, end] = found.equal_range(kind); at != end; ++at) what.push_back(at->second);
    return what;
  };
  using testing::ElementsAre;
  using testing::HasSubstr;
  using testing::UnorderedElementsAre;
  EXPECT_THAT(said("cut-off"), UnorderedElementsAre(HasSubstr("edge cuts what \"7,909\""),
                                                    HasSubstr("\"Metres\" fills what it is written on")));
  EXPECT_THAT(said("overlap"), UnorderedElementsAre(HasSubstr("\"0\" lies over what carries \"1/3 × 21\""),
                                                    HasSubstr("\"3km\" lies over what carries \"3200m\"")));
  EXPECT_THAT(said("bar-covered"), ElementsAre(HasSubstr("lies over the pill")));
  EXPECT_THAT(said("counts-zero"),
              UnorderedElementsAre(HasSubstr("\"Level: 0\" counts nothing"), HasSubstr("\"Rank 0\" counts nothing")));
  EXPECT_THAT(said("hint-covers"), ElementsAre(HasSubstr("covers Vorby")));
  EXPECT_EQ(found.size(), 8u) << testing::PrintToString(found);
}

TEST(PilotLook, FindsACardCutByTheEdgeAsItSwaysOnItsVine) {
  Pilot pilot("PilotLook/Vines");
  const Glance earlier = TakeGlance(pilot);
  pilot.Wait(0.2f);
  std::vector<std::string> cuts;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), earlier)) {
    if (std::string(fault.kind) == "cut-off") cuts.push_back(fault.what);
  }
  EXPECT_THAT(cuts, testing::ElementsAre(testing::HasSubstr("(Vine/Panel)")));
}

TEST(PilotLook, FindsAKeyThatTheBottomCutsAndCoversKeysAndPiecesOverEachOther) {
  Pilot pilot("PilotLook/CrowdedKeys");
  std::vector<std::string> found;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), TakeGlance(pilot)))
    found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
  using testing::HasSubstr;
  EXPECT_THAT(found, testing::UnorderedElementsAre(HasSubstr("cut-off: the screen's edge cuts what \"Jump\""),
                                                   HasSubstr("cut-off: the screen's edge cuts Jump"),
                                                   HasSubstr("overlap: Panel and the key Run lie over each other"),
                                                   HasSubstr("overlap: Panel and the key Go lie over each other"),
                                                   HasSubstr("overlap: Panel and Panel lie over each other")));
  // A piece on its way past another, as a lobster swims past its neighbour, lies over nothing.
  const Glance earlier = TakeGlance(pilot);
  for (const Ref<Pressable>& piece : FindAll<Pressable>()) {
    if (std::abs(piece->position().x - 8.5f) < 0.01f)
      piece->object()->SetPosition(piece->position() + Vec3{0.3f, 0, 0});
  }
  pilot.Step();
  std::vector<std::string> piled;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), earlier)) {
    if (Contains(fault.what, "Panel and Panel")) piled.push_back(fault.what);
  }
  EXPECT_THAT(piled, testing::IsEmpty());
}

// Words that rest on a character hide her; words thrown up past her pass in front.
TEST(PilotLook, FindsWordsRestingOnACharacterButNotWordsOnTheirWayPast) {
  Pilot pilot("PilotLook/PastYunna");
  const auto overYunna = [&](const Glance& earlier) {
    std::vector<std::string> found;
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), earlier)) {
      if (Contains(fault.what, "lies over Yunna")) found.push_back(fault.what);
    }
    return found;
  };
  EXPECT_THAT(overYunna(TakeGlance(pilot)), testing::ElementsAre(testing::HasSubstr("\"187\"")));
  const Glance earlier = TakeGlance(pilot);
  const Ref<Object> fruit = Find("Fruit");
  fruit->SetPosition(fruit->position() + Vec3{0, 0.3f, 0});
  pilot.Step();
  EXPECT_THAT(overYunna(earlier), testing::IsEmpty());
}

TEST(PilotLook, FindsAGameInPlayWithNothingToDoOnlyInPlay) {
  Pilot pilot("PilotLook/Idle");
  const auto kinds = [&] {
    std::vector<std::string> found;
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) found.push_back(fault.kind);
    return found;
  };
  EXPECT_THAT(kinds(), testing::Not(testing::Contains("nothing-to-do"))) << "on its start page";
  pilot.StartPlaying();
  EXPECT_THAT(kinds(), testing::ElementsAre("nothing-to-do"));
}

TEST(PilotLook, CountsAPillThatItsCallerRenamedAndFindsABadgeThatCountsNothing) {
  Pilot pilot("PilotLook/Crowded");
  std::vector<std::string> found, kinds;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) {
    found.push_back(fault.what);
    kinds.push_back(fault.kind);
  }
  using testing::HasSubstr;
  EXPECT_THAT(found, testing::UnorderedElementsAre(HasSubstr("5 pills show"), HasSubstr("Count/Count is a badge")));
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("crowded-hud", "counts-zero"));
}

// The bar's own change in score may pop up over its score pill's end and its neighbour's rim; a word of the game's
// there still lies over the pill.
TEST(PilotLook, TheBarsChangeInScoreMayPopUpOnItsPillsButNotTheGamesWords) {
  Pilot pilot("PilotLook/ScoreChange");
  pilot.StartPlaying();
  FindFirst<GenericSettings>()->IncreaseScore(-10);
  pilot.Step(1);
  Find("Stray")->SetLocalPosition(Find("TopBar/Increment")->position());
  pilot.Step(1);
  std::vector<std::string> covering;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720))) {
    if (std::string(fault.kind) == "bar-covered") covering.push_back(fault.what);
  }
  EXPECT_THAT(covering, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(covering, testing::Each(testing::HasSubstr("Stray")));
}

TEST(PilotLook, ABoxOfAdviceMayLieWhereAPanelThatIsPutAwayHasItsKeys) {
  Pilot pilot("PilotLook/PutAway");
  pilot.StartPlaying();
  const auto covered = [&] { return HintsCovering(pilot); };
  EXPECT_THAT(covered(), testing::IsEmpty());
  for (const Ref<Object>& put : Find("Hud")->children()) put->SetActive(true);
  pilot.Step(1);
  EXPECT_THAT(covered(), testing::ElementsAre(testing::HasSubstr("covers Hud/Question/Up")));
}

TEST(PilotLook, ABoxOfAdviceMayLieOverATriggerThatThePointerPassesThrough) {
  Pilot pilot("PilotLook/PassedThrough");
  pilot.StartPlaying();
  const auto covered = [&] { return HintsCovering(pilot); };
  EXPECT_THAT(covered(), testing::IsEmpty());
  Find("Marker")->Get<Collider>()->pickable = true;
  pilot.Step(1);
  EXPECT_THAT(covered(), testing::ElementsAre(testing::HasSubstr("covers Marker")));
}

// A pill laid on a building, as a table's heading is, holds nothing else of it: a box of advice over the building's
// foot keeps clear of the pill; one over the pill does not.
TEST(PilotLook, ABoxOfAdviceBesideWhatHoldsAPillKeepsClearOfThePill) {
  Pilot pilot;
  const Ref<Object> building = NewObject({}, "Building", {12, 9});
  AddPanel(building, {0, 0, 0.1f}, {12, 9}, kWhite)->SetLayer(Layer::Scenery);
  kit::Pill(building, {0, 4}, {10, 1.4f});
  const auto tutorial = kit::Tutorial({});
  const Ref<Panel> box = AddPanel(tutorial, {12, 3.6f}, {8, 2}, kWhite, 0.3f);
  tutorial->AddStage({box});
  pilot.Step(2);
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
  box->SetLocalPosition({12, 13, 0});
  pilot.Step(1);
  EXPECT_THAT(HintsCovering(pilot), testing::ElementsAre(testing::HasSubstr("covers Building/Pill")));
}

// A hand waits hidden until its key keeps still, and then comes to it from above, as a row of keys at the bottom leaves
// no other way: the box of advice over the keys makes way for it before a child has begun to read.
TEST(PilotLook, ABoxOfAdviceMakesWayForAHandAsSoonAsItShows) {
  Pilot pilot;
  std::vector<Ref<GenericMenus>> keys;
  for (int key = 0; key < 3; ++key)
    keys.push_back(kit::Button({}, {13 + key * 3.f, 1.2f}, "Key", {.size = {2.8f, 1.6f}}));
  const auto tutorial = kit::Tutorial({});
  tutorial->AddStage({kit::Hint(tutorial, {16, 4}, "Tap the keys to turn the page.")});
  tutorial->AddStage(
      {kit::Hint(tutorial, {16, 4}, "Tap the keys to turn the page."), kit::PointingHand(tutorial, keys[1])});
  pilot.Wait(1);
  tutorial->ChangeStage(1);
  pilot.Wait(0.6f);
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
}

/// Slides its object on, slower and slower, as a boat does that drifts to a stop.
class Creeps : public Component {
 public:
  Vec2 velocity;
  void Update() override {
    SetLocalPosition(localPosition() + Vec3(velocity * DeltaTime(), 0));
    velocity *= std::exp(-2 * DeltaTime());
  }
};

// A key that creeps to a stop under a box of advice, never quite still, has come to rest there all the same, and the
// box makes way for it.
TEST(PilotLook, ABoxOfAdviceMakesWayForAKeyThatCreepsToAStopUnderIt) {
  Pilot pilot;
  const Ref<GenericMenus> key = kit::Button({}, {16, 9.5f}, "Key", {.size = {2.8f, 1.6f}});
  const auto tutorial = kit::Tutorial({});
  tutorial->AddStage({kit::Hint(tutorial, {16, 4}, "Tap the key.")});
  pilot.Wait(1);
  key->object()->Add<Creeps>()->velocity = {0, -11};
  pilot.Wait(3.5f);
  EXPECT_LT(Distance(pilot.Where(key->object()), Vec2{16, 4}), 0.5f) << "it came to where the box was";
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
}

// A box makes way for a key laid over its place, as the help menu drops down over it; when that has gone and it must
// move again from where it went, it goes back to its author's place rather than to the nearest clear one.
TEST(PilotLook, ABoxOfAdviceThatMadeWayGoesBackToItsPlaceOnceThatIsClear) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> box = kit::Hint(tutorial, {16, 9}, "Tap the dots and then Submit.");
  tutorial->AddStage({box});
  pilot.Wait(1);
  const Vec3 home = box->position();
  Ref<GenericMenus> key = kit::Button({}, {16, 9}, "Menu", {.size = {30, 7}});
  pilot.Wait(2.5f);
  const Vec3 away = box->position();
  ASSERT_GT(Length(away - home), 4);
  Destroy(key->object());
  key = kit::Button({}, away.xy(), "Menu", {.size = {8, 2}});
  pilot.Wait(2.5f);
  EXPECT_LT(Length(box->position() - home), 0.1f);
}

// A box that made way into the open air stays clear there, but lies where the next thing to come may want to be, as a
// tag rising over a heap of rocks: once what it ran from has gone, it goes back to its place.
TEST(PilotLook, ABoxOfAdviceThatMadeWayIntoTheClearComesBackOnceWhatItRanFromHasGone) {
  Pilot pilot;
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> box = kit::Hint(tutorial, {16, 12.5f}, "Tap the arrow.");
  tutorial->AddStage({box});
  pilot.Wait(1);
  const Vec3 home = box->position();
  const Ref<GenericMenus> key = kit::Button({}, {16, 12.5f}, "Balloon", {.size = {4, 2}});
  pilot.Wait(1);
  ASSERT_GT(Length(box->position() - home), 1) << "it made way for the key";
  ASSERT_THAT(HintsCovering(pilot), testing::IsEmpty());
  Destroy(key->object());
  pilot.Wait(1);
  EXPECT_LT(Length(box->position() - home), 0.1f);
}

// A box whose only other place lies on a card goes there while a piece lies over its own place, as a pipe does that is
// dragged back home under it, and comes back as soon as the piece has gone, though it covers no less where it went.
TEST(PilotLook, ABoxOfAdviceThatRanOntoACardComesBackOnceWhatItRanFromHasGone) {
  Pilot pilot;
  // Cards fill the screen but for the strip at the top where the box lies, and that strip's ends.
  for (const auto& [middle, size] : {std::pair{Vec2{16, 5}, Vec2{34, 10}}, {{3, 13}, {10, 6}}, {{29, 13}, {10, 6}}})
    AddPanel({}, {middle.x, middle.y, 0.1f}, size, kWhite, 0.3f)->SetLayer(Layer::Scenery);
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> box = kit::Hint(tutorial, {16, 12.5f}, "Drag the pipe to the gap.");
  tutorial->AddStage({box});
  pilot.Wait(1);
  const Vec3 home = box->position();
  ASSERT_THAT(HintsCovering(pilot), testing::IsEmpty());
  const Ref<GenericMenus> piece = kit::Button({}, {16, 12.5f}, "Pipe", {.size = {16, 5}});
  pilot.Wait(1);
  ASSERT_GT(Length(box->position() - home), 1) << "it made way for the piece";
  Destroy(piece->object());
  pilot.Wait(1);
  EXPECT_LT(Length(box->position() - home), 0.1f);
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
}

// A box that finds no clear place at its size, as a long sentence in another language beside a board, writes its
// words smaller, down to the least that a child reads, and goes to the place that they make room for.
TEST(PilotLook, ABoxOfAdviceWithNoRoomWritesItsWordsSmallerToFindSome) {
  constexpr float kGapLeft = 11.2f, kGapRight = 20.8f;
  Pilot pilot;
  // Cards fill the screen but for a gap at the top, narrower than the box at first.
  for (const auto& [middle, size] : {std::pair{Vec2{16, 5}, Vec2{34, 10}},
                                     {{kGapLeft / 2, 13}, {kGapLeft, 8}},
                                     {{(32 + kGapRight) / 2, 13}, {32 - kGapRight, 8}}})
    AddPanel({}, {middle.x, middle.y, 0.1f}, size, kWhite, 0.3f)->SetLayer(Layer::Scenery);
  const auto tutorial = kit::Tutorial({});
  const Ref<Object> box = kit::Hint(tutorial, {16, 13}, "Drag each pipe to the gap in the wall.");
  tutorial->AddStage({box});
  const float before = box->Get<Panel>()->size.x;
  pilot.Wait(1);
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
  EXPECT_LT(box->Get<Panel>()->size.x, before);
  EXPECT_GE(box->GetInChildren<Label>()->fontSize, kLeastReadableTip);
}

// A hand laid with its palm over a key hides it and its word; touching the key from outside, it hides nothing, and
// a drag may cross a key on its way.
TEST(PilotLook, FindsATutorialsHandRestingOverAKeyAndItsWords) {
  Pilot pilot;
  const Ref<GenericMenus> jump = kit::Button({}, {10, 9}, "Jump", {.size = {4, 2}});
  kit::Button({}, {20, 9}, "Run", {.size = {4, 2}});
  const auto tutorial = kit::Tutorial({});
  tutorial->AddStage({kit::PointingHand(tutorial, {10.5f, 10.6f})});
  tutorial->AddStage({kit::PointingHand(tutorial, jump)});
  tutorial->AddStage({kit::PointingHand(tutorial, {14, 9.6f}, Vec2{26, 9.6f})});
  pilot.Step(2);
  EXPECT_THAT(HintsCovering(pilot),
              testing::UnorderedElementsAre(testing::HasSubstr("covers \"Jump\""), testing::HasSubstr("covers Jump")));
  tutorial->ChangeStage(1);
  pilot.Wait(0.5f);
  EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty());
  tutorial->ChangeStage(2);
  for (int frame = 0; frame < 120; frame += 10) {
    pilot.Step(10);
    EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty()) << frame << " frames into the drag";
  }
  // A hand that pushes a stick's knob lies on the stick's pad, as a thumb does, at either end of its push and while
  // the child holds the knob over to one side.
  const Ref<Joystick> stick = kit::Stick({}, {26, 5});
  tutorial->AddStage({kit::StickHand(tutorial, stick->knob, 1)});
  tutorial->ChangeStage(3);
  for (const Vec3 held : {Vec3{}, Vec3{-1.2f, -1.2f, 0}, Vec3{0, -1.6f, 0}}) {
    stick->knob->SetLocalPosition(held);
    for (int frame = 0; frame < 120; frame += 5) {
      pilot.Step(5);
      EXPECT_THAT(HintsCovering(pilot), testing::IsEmpty()) << frame << " frames into the push";
    }
  }
}

// In play a hand lies over a key at rest, but not over one on its way under it, as a floe drifting past.
TEST(PilotLook, InPlayAHandCoversAKeyAtRestButNotOnePassingUnderIt) {
  Pilot pilot;
  const Ref<GenericMenus> jump = kit::Button({}, {10, 9}, "Jump", {.size = {4, 2}});
  const auto tutorial = kit::Tutorial({});
  tutorial->AddStage({kit::PointingHand(tutorial, {10.5f, 10.6f})});
  pilot.Step(2);
  const auto coversTheKey = [&](const std::function<void()>& meanwhile) {
    const Glance earlier = TakeGlance(pilot);
    meanwhile();
    pilot.Step(4);
    bool found = false;
    for (const LookFault& fault : PlayFaults(pilot, earlier)) found = found || fault.what.ends_with("covers Jump");
    return found;
  };
  EXPECT_TRUE(coversTheKey([] {}));
  EXPECT_FALSE(coversTheKey([&] { jump->object()->SetPosition(jump->position() + Vec3{0.3f, 0, 0}); }));
}

// Lengths of one value piled on each other are found on any screen; the face of a card is found once play has turned
// it over, and a word on its way across a number passes it.
TEST(PilotLook, InPlayFindsWordsThatFillACardTurnedOverAndLengthsOfOneValueOnEachOther) {
  Pilot pilot("PilotLook/TurnedOver");
  const auto found = [&](const std::vector<LookFault>& faults) {
    std::vector<std::string> what;
    for (const LookFault& fault : faults) what.push_back(fmt::format("{}: {}", fault.kind, fault.what));
    return what;
  };
  const auto inPlay = [&] {
    const Glance earlier = TakeGlance(pilot);
    pilot.Step(4);
    return found(PlayFaults(pilot, earlier));
  };
  using testing::HasSubstr;
  const auto piled = HasSubstr("overlap: \"4m\" overlaps \"4m\"");
  EXPECT_THAT(found(LookFaults(pilot, CaptureFrame(1280, 720), TakeGlance(pilot))), testing::Contains(piled));
  EXPECT_THAT(inPlay(), testing::ElementsAre(piled));
  pilot.Tap("Card");
  EXPECT_THAT(inPlay(), testing::UnorderedElementsAre(
                            piled, HasSubstr("cut-off: \"7 heures\" fills what it is written on edge to edge")));
}

// Words that fade in or out, as the numbers of gems that swell and fade as they burst, pass what they cross.
TEST(PilotLook, InPlayPassesWordsFadingInOrOut) {
  Pilot pilot("PilotLook/TurnedOver");
  const Glance earlier = TakeGlance(pilot);
  for (const SeenText& seen : pilot.Texts()) {
    if (seen.text == "4m") {
      seen.label->SetOpacity(0.6f);
      break;
    }
  }
  pilot.Step(4);
  std::vector<std::string> found;
  for (const LookFault& fault : PlayFaults(pilot, earlier)) found.push_back(fault.what);
  EXPECT_THAT(found, testing::Each(testing::Not(testing::HasSubstr("\"4m\""))));
}

// What the window of its hole hides is not there for a child: neither the box of advice nor a sign lies over it, until
// it rises into sight. Nor is a crate that the window on a store has scrolled out of sight, until it comes back in.
TEST(PilotLook, InPlayPassesOverWhatItsMaskOrItsWindowHides) {
  Pilot pilot("PilotLook/InAHole");
  pilot.StartPlaying();
  const auto inPlay = [&] {
    const Glance earlier = TakeGlance(pilot);
    pilot.Step(4);
    std::vector<std::string> found;
    for (const LookFault& fault : PlayFaults(pilot, earlier))
      found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
    return found;
  };
  using testing::HasSubstr;
  EXPECT_THAT(inPlay(), testing::IsEmpty());
  Find("Window")->SetLocalPosition({10, 2.8f, 0});
  Find("Store")->SetClip(Rect::Around({}, {12, 17}));
  EXPECT_THAT(inPlay(), testing::AllOf(testing::Contains(HasSubstr("hint-covers: Tutorial/Panel covers Egg")),
                                       testing::Contains(HasSubstr("hint-covers: Tutorial/Panel covers Store/Crate")),
                                       testing::Contains(HasSubstr("overlap"))));
}

// A number hidden under a question that pops up over the game, or under a page of the game's own opened over it, is
// not seen, so it piles on nothing; one that a notice over the game, or a card among the pieces, lies over is.
TEST(PilotLook, InPlayLeavesWordsThatAQuestionLaidOverTheGameHides) {
  Pilot pilot("PilotLook/CardOverTheGame");
  const std::vector<std::string> found = PlayFaultsNow(pilot);
  using testing::HasSubstr;
  EXPECT_THAT(found, testing::Each(testing::Not(testing::AnyOf(HasSubstr("Question"), HasSubstr("Problem")))));
  EXPECT_THAT(found, testing::Contains(HasSubstr("Notice")));
  EXPECT_THAT(found, testing::Contains(HasSubstr("Among")));
  // Nor under a page of the game's own that takes every tap over it.
  pilot.Open("PilotLook/PageOfTheGame");
  EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty());
}

// What a window, an opened list or a page opened over another page hides lies over nothing; what still shows of a
// line cut by the window does.
TEST(PilotLook, InPlayPassesWordsThatAWindowAListOrAPageOpenedOverThemHides) {
  Pilot pilot("PilotLook/Hidden");
  pilot.Step(2);
  const Glance earlier = TakeGlance(pilot);
  pilot.Step(4);
  std::vector<std::string> found;
  for (const LookFault& fault : PlayFaults(pilot, earlier))
    found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
  EXPECT_THAT(found, testing::ElementsAre(testing::HasSubstr("overlap: \"3\" overlaps \"Roman Numerals\"")));
  pilot.Open("PilotLook/Stacked");
  pilot.Wait(1);  // as the pages pop up
  const Glance before = TakeGlance(pilot);
  pilot.Step(4);
  EXPECT_THAT(PlayFaults(pilot, before), testing::IsEmpty());
}

// Screens that play reaches, each as the moment that once brought a fault to light there: a wrong answer's count
// under the keypad's swap key, a long typed number, two words spelt one straight after the other, a key that says
// "Not Enough Gems", a game's buttons shown again after a pause, the note that a tap on a level not yet open brings
// up over the page's heading (a box the child opened, over words that it hides), a long "Select all" against its
// row's edge, and a caret moved back between two typed digits, which is drawn over them, not under.
TEST(PilotLook, ScreensThatPlayReachesKeepTheirWordsApartAndInsideTheirCards) {
  struct Moment {
    const char* scene;
    std::function<void(Pilot&)> play;
    int language = kEnglish;
  };
  const auto tapLockedLevel = [](Pilot& pilot) {
    pilot.Tap("Practice");
    pilot.Wait(1);
    pilot.Tap("Level 2");
  };
  const Moment moments[] = {
      {"App/Menu", tapLockedLevel},
      {"App/Menu", tapLockedLevel, kSpanish},
      {"Levels/Vadoriraru/Addition/AdditionLevel",
       [](Pilot& pilot) {
         pilot.Tap("Play");
         pilot.Wait(2);
         pilot.Type("0");
         pilot.Key("return");
       }},
      {"Levels/Vadoriraru/KS1/KS1Assessments",
       [](Pilot& pilot) {
         pilot.Tap("Start");
         pilot.Wait(1);
         pilot.Type("324347781");
       }},
      {"Levels/Heim/Mjolnir/Stage1",
       [](Pilot& pilot) {
         pilot.Tap("Play");
         // Two words ended quickly by a wrong first letter, each shown on a sign of its own.
         for (int word = 0; word < 2; ++word) {
           pilot.Wait(0.6f);
           const std::string first = Substring(heim::ReadWordCard(pilot).word, 0, 1);
           for (const SeenText& key : pilot.TextsOn("Letters")) {
             if (key.text != first) {
               pilot.Tap(key.label);
               break;
             }
           }
         }
       }},
      {"HomeApp/Levels/HomeAdventureMenu",
       [](Pilot& pilot) {
         pilot.Tap("Choose this planet");
         pilot.Wait(1);
         pilot.Tap("River Hop");
         pilot.Wait(1);
         pilot.Tap("Unlock 10");
       }},
      {"Levels/Vodovadi/SortingNuts/Stage1",
       [](Pilot& pilot) {
         // Back from the pause page, each screw shows its "From" or its "To", not both in one place.
         pilot.Tap("Play");
         pilot.Wait(1);
         pilot.Tap("Pause");
         pilot.Tap("Play");
       }},
      {"_Game/Scenes/Lobby",
       [](Pilot& pilot) {
         pilot.Tap("Make a room");
         pilot.Wait(1);
         pilot.Tap("MaxPlayers");
         pilot.Type("0");
         pilot.Key("left");
       }},
  };
  Pilot pilot;
  for (const Moment& moment : moments) {
    TextReader::ChangeLanguage(moment.language);
    pilot.Open(moment.scene);
    moment.play(pilot);
    pilot.Wait(1);  // as what it brought settles
    const Glance earlier = TakeGlance(pilot);
    pilot.Step(4);
    std::vector<std::string> found;
    for (const LookFault& fault : PlayFaults(pilot, earlier))
      found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
    EXPECT_THAT(found, testing::IsEmpty()) << moment.scene << " in language " << moment.language;
  }
  TextReader::ChangeLanguage(kEnglish);
}

// On the first screen as in play, a box of advice covers a piece at rest under it, and one that rises past it passes.
TEST(PilotLook, ABoxOfAdviceCoversAPieceAtRestButNotOnePassingUnderIt) {
  for (const bool inPlay : {false, true}) {
    Pilot pilot("PilotLook/Floating");
    const Glance earlier = TakeGlance(pilot);
    pilot.Step(4);
    std::vector<std::string> covered;
    for (const LookFault& fault :
         inPlay ? PlayFaults(pilot, earlier) : LookFaults(pilot, CaptureFrame(1280, 720), earlier)) {
      if (std::string_view(fault.kind) == "hint-covers") covered.push_back(fault.what);
    }
    EXPECT_THAT(covered, testing::Contains(testing::HasSubstr("Resting"))) << inPlay;
    EXPECT_THAT(covered, testing::Not(testing::Contains(testing::HasSubstr("Rising")))) << inPlay;
    EXPECT_THAT(covered, testing::Contains(testing::HasSubstr("Moored"))) << inPlay;
    EXPECT_THAT(covered, testing::Not(testing::Contains(testing::HasSubstr("Flying")))) << inPlay;
  }
}

// The third page's picture makes way for its words, and so has no fault.
TEST(PilotLook, FindsAHelpPictureThatRunsPastItsPageOrOverItsWords) {
  Pilot pilot("PilotLook/Helped", {.width = 2400, .height = 1080});
  pilot.Tap("Gameplay");
  pilot.Wait(1);  // as the page pops up
  std::vector<std::string> found;
  for (int page = 1;; ++page) {
    // The page keeps its picture under the heading; a part that rises over it after the page is laid out, as a
    // piece that bobs or grows may, is still found.
    if (page == 2) {
      const Ref<Object> strip = Find("GameplayHelp/Card/Picture/Strip");
      ASSERT_TRUE(strip);
      strip->SetLocalPosition(strip->localPosition() + Vec3{0, 1.2f, 0});
      pilot.Step();
    }
    for (const LookFault& fault : LookFaults(pilot, CaptureFrame(2400, 1080)))
      found.push_back(fmt::format("{} {}: {}", page, fault.kind, fault.what));
    if (page == 3) break;
    pilot.Tap("Menubar/Next");
  }
  using testing::HasSubstr;
  EXPECT_THAT(found, testing::UnorderedElementsAre(HasSubstr("1 cut-off: GameplayHelp/Card/Picture/Working of the help "
                                                             "picture reaches past its page"),
                                                   HasSubstr("2 overlap: GameplayHelp/Card/Picture/Strip of the help "
                                                             "picture lies over GameplayHelp/Card/")));
}

}  // namespace
}  // namespace vorby
