// Into a jungle temple: through its door, past the spark stones and the crystal cave, to the room of relics.
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"
#include "framework/kit/whole_scenery.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/help_pages.h"
#include "story/learn/facts/fact_panel.h"
#include "story/learn/multiplication/controller.h"
#include "topics/common/pictures/groups.h"
#include "topics/hosts/question_checks.h"

namespace vorby::learn::multiplication {
namespace {

using Game = FourRoundsMesoSettings;

constexpr const kit::PlanetColours& kColours = kit::kMesoColours;
constexpr char kRelic[] = "art/learn/multiplication/relic-0", kSpear[] = "art/learn/multiplication/spear";
constexpr char kBat[] = "art/learn/multiplication/bat";
constexpr float kFloor = 2.8f;
constexpr Vec2 kStones[] = {{15.6, 1.6}, {18.6, 2.2}, {21.6, 1.6}};

void Jungle(Ref<Node> place) {
  kit::Sky(place, kColours);
  kit::KeepSceneryWhole(kit::Clouds(place, 3));
  kit::Mountains(place, 12.5f, kColours.far, {.shift = 17});
  kit::TreeLine(place, 8, kColours.middle, {.shift = 3});
  kit::TreeLine(place, 5.4f, kColours.near, {.shift = 14});
  kit::Grass(place, kFloor, kColours.ground);
  // Beside the cards of the rounds: a plant shows whole or not at all.
  const Ref<Object> plants = NewObject(place, "Plants");
  kit::Prop(plants, "art/scenery/palm", {1.4, 2}, 9, kit::Motion::Sway);
  kit::Prop(plants, "art/scenery/fern", {8.6, 0.2}, 2.2f, kit::Motion::Sway);
  kit::KeepSceneryWhole(plants);
}

void Hall(Ref<Node> place, Colour stone, std::initializer_list<Vec2> torches) {
  kit::Sky(place, stone, stone);
  kit::StoneWall(place, {{0, kFloor}, kStage.max}, stone);
  kit::TileFloor(place, {{0, 0}, {32, kFloor}}, stone.Darker(0.2f));
  for (const float x : {0.5f, 9.4f, 12.4f, 19.6f, 23.1f, 31.4f}) {
    const float length = 4 + std::fmod(x, 3.f);
    kit::Prop(place, "art/learn/multiplication/vine", {x, kStage.max.y - length}, length);
  }
  for (const Vec2 torch : torches) {
    kit::KeepMoving(kit::Glow(place, torch + Vec2{0, 2}, 6, kit::kAttention.WithAlpha(0.5f)), kit::Motion::Twinkle);
    kit::Prop(place, "art/learn/multiplication/torch", torch, 2.8f);
  }
}

void Cave(Ref<Node> place) {
  kit::Sky(place, Hex(0x2B2466), Hex(0x2F7F96));
  kit::Mountains(place, 9, Hex(0x2F5688), {.shift = 6});
  kit::CaveFrame(place);
  kit::Ground(place, kFloor, Hex(0x4B4690));
  for (const auto& [foot, colour] : {std::pair(Vec2{4.4, 2.2}, Hex(0xFF9FDC)), std::pair(Vec2{8.2, 1.4}, kit::kCalm)}) {
    kit::KeepMoving(kit::Glow(place, foot + Vec2{0, 1.5}, 7, colour.WithAlpha(0.4f)), kit::Motion::Twinkle);
    kit::Prop(place, "art/scenery/crystals", foot, foot.y * 1.8f)->colour = colour;
  }
}

/// A stone doorway on that foot. Returns the slab that closes it.
Ref<Node> Doorway(Ref<Node> place, Vec2 foot, float height) {
  const Ref<Object> opening = NewObject(place, "Doorway", foot);
  opening->SetLocalScale(height);
  opening->SetClip(Rect{{-0.3, 0}, {0.3, 0.7}});
  AddPanel(opening, {0, 0.35}, {0.6, 0.7}, kit::kSpaceDark);
  const Ref<Sprite> slab = kit::Prop(opening, "art/learn/multiplication/door", {}, 0.7f);
  kit::Prop(place, "art/learn/multiplication/doorway", foot, height);
  return slab;
}

Routine OpenAndEnter(Ref<Node> slab, Ref<kit::Character> vorby, float before, float opening) {
  const Vec2 threshold = slab->position().xy();
  co_await Seconds(before);
  PlayEffect("door");
  co_await MoveTo(slab, {0, 0.7}, opening);
  co_await WalkTo(vorby, threshold, 2.5f);
  co_await FadeTo(vorby, 0, 0.6f);
}

/// A door that opens, some seconds after the place is shown, to let Vorby through.
void WayIn(Ref<Node> place, float before, float opening) {
  const Ref<Node> slab = Doorway(place, {18, 2.2}, 7.6f);
  const Ref<kit::Character> vorby = kit::Vorby(place, {11, 1.2}, 4.6f);
  WhenShown(place, [=] { return OpenAndEnter(slab, vorby, before, opening); });
}

LearnRound Clearing(Scene& scene) {
  LearnRound round = WithPlaces(scene, {.hint = "Type the hidden answer.", .hintPlace = kFactHintPlace, .seconds = 0});
  Jungle(round.art);
  // Low enough to end below the hint, so that neither it nor its flame shows in pieces round the box.
  Doorway(round.art, {19.4, 1.6}, 4.2f);
  kit::Prop(round.art, "stock/monkey", {5, 0.5}, 2, kit::Motion::Sway);
  round.vorby = kit::Vorby(round.art, {13.2, 0.8}, kVorbyUnderFactHint);
  return round;
}

/// Lightning from each stone's orb to the next.
void ElectricSpark() {
  constexpr float kSparkSeconds = 2;
  constexpr Vec2 kOrb{0, 3.4};
  PlayEffect("zap", 0.5f);
  for (size_t i = 0; i < std::size(kStones); ++i) {
    Lightning(kStones[i] + kOrb, kStones[(i + 1) % std::size(kStones)] + kOrb, Hex(0xFFF3A0), kSparkSeconds);
  }
}

LearnRound SparkStones(Scene& scene) {
  constexpr float kStoneHeight = 4;
  LearnRound round =
      WithPlaces(scene, {.title = "The spark stones",
                         .instruction = "Now the facts are all mixed up.\nEach right answer makes a spark!",
                         .hint = "Look for the purple fact.",
                         .hintPlace = kFactHintPlace,
                         .showsClock = false});
  Jungle(round.transition);
  WayIn(round.transition, 0, 7);
  Hall(round.art, Hex(0x3F8F8A), {{21.8, 7.8}});
  for (const Vec2 foot : kStones) kit::Prop(round.art, "art/learn/multiplication/spark-stone", foot, kStoneHeight);
  round.vorby = kit::Vorby(round.art, {12, 0.6}, 4.8f);
  round.onRight = ElectricSpark;
  return round;
}

LearnRound CrystalCave(Scene& scene) {
  LearnRound round = WithPlaces(scene, {.title = "The crystal cave",
                                        .instruction = "It is too dark for the list.\nCan you remember the facts?",
                                        .hint = "Type the answer.",
                                        .hintPlace = kFactHintPlace,
                                        .showsClock = false});
  Hall(round.transition, Hex(0x6F6A8C), {{5, 5}, {16, 5}, {27, 5}});
  const Ref<kit::Character> walker = kit::Vorby(round.transition, {2, 1.2}, 5);
  WhenShown(round.transition, [walker] { return WalkTo(walker, {20, 1.2}, 6); });

  Cave(round.art);
  Doorway(round.art, {19.4, 2.2}, 5.2f);
  round.vorby = kit::Vorby(round.art, {13.2, 0.8}, kVorbyUnderFactHint);
  return round;
}

Ref<Object> Bat(Scene& scene) {
  const Ref<Object> bat = NewObject(scene, "Bat", {4, 19});
  AddSprite(bat, kBat, {}, 2.1f);
  AnimationClip flap{.length = 0.4f, .loop = true};
  flap.Part("bat").scale = {{0, {1, 1}}, {0.2f, {0.8, 0.9}}, {0.4f, {1, 1}}};
  bat->Add<Animator>()->AddState("Flap", flap);
  return AsTemplate(bat);
}

LearnRound RelicRoom(Scene& scene, Ref<Game> game) {
  constexpr int kRelics = 6, kHitsToBreak = 3;
  LearnRound round = WithPlaces(scene, {.title = "Guard the relics",
                                        .instruction = "Answer before the sand runs out\nto chase each bat away!",
                                        .hint = "Be quick!",
                                        .hintPlace = {15, 6.9},
                                        .showsClock = false});
  Cave(round.transition);
  WayIn(round.transition, 2, 2);
  Hall(round.art, Hex(0xB07F5A), {{1.6, 8.6}, {8.2, 8.6}});
  kit::Prop(round.art, "art/learn/multiplication/altar", {9, 1.45}, 2.1f);
  for (int i = 0; i < kRelics; ++i) game->relics.push_back(kit::Prop(round.art, kRelic, {2.4 + i * 2.64, 3.5}, 2.4f));
  for (int hit = 1; hit <= kHitsToBreak; ++hit) {
    game->RelicSprites.emplace_back("art/learn/multiplication/relic-" + std::to_string(hit));
  }
  round.vorby = kit::Vorby(round.art, {20.4, 0.6}, 5, {.facing = kit::Facing::Left});
  game->bat = Bat(scene);
  game->spear = AsTemplate(AddSprite(scene, kSpear, {19.4, 3}, 0.6f)->object());
  return round;
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_learn_multiplication",
      .title = "Learn Your Tables",
      .goal = "Learn the six facts. When an answer hides, type it and tap the green tick.",
      .howToPlay = FactHelp("3 x 4 = 12", "3 x 4 = ?",
                            {"In round 4 you have 12 seconds for each fact. Get it right to save a relic from the bat.",
                             kit::PictureRow({kRelic, kBat, "stock/hourglass-not-done"})}),
      .theory = {{"Multiplying counts <b>equal groups</b>. 3 rows of 4 make 12, and so do 4 rows of 3.",
                  story::WorkedFigure(topics::pictures::Array(3, 4, "stock/gem-stone"), "3 x 4 = 12")},
                 {"Stuck? Start from a fact that you know, and add one more group.",
                  kit::PictureRow({"5 x 7 = 35", "art/ui/next", "6 x 7 = 35 + 7"})}}};
}

void Build(Scene& scene) {
  const auto game = LearnGame<Game>(scene, Options());
  game->rounds = {Clearing(scene), SparkStones(scene), CrystalCave(scene), RelicRoom(scene, game)};
  AddFactPanel(game);
}

constexpr char kPath[] = "Levels/Meso/FourRoundsMult/Stage1";
const SceneEntry kScene(kPath, Build);
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !MultiplicationFacts(choice.LearnMultNumber, choice.LearnMultLevel).empty();
});

}  // namespace
}  // namespace vorby::learn::multiplication
