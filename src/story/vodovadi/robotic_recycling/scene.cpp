// Above Vodovadi, among the rubble that rings the planet: a field of drifting asteroids, Vorby in the recycling
// robot, and the four beam buttons along the foot of the screen.
#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/shooting_stars.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/robotic_recycling/controller.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::robotic_recycling {
namespace {

/// Under the bar, above the asteroids' field: the hint on the left, the question on the right.
constexpr Rect kHintArea{{0.4f, 13.3f}, {15.6f, 15.75f}};
constexpr Vec3 kQuestionPlace{24, 14.45f, -1};
constexpr Vec2 kQuestionSize{14, 2.3f};
constexpr float kButtonY = 1.5f, kButtonHeight = 2.4f;
/// Between an asteroid's ring and the keys below or the question card above: the card's lip, and a little more.
constexpr float kRingAir = 0.3f;
constexpr Colour kBeamColours[kBeams] = {Hex(0xFF6B6B), Hex(0x3DDC97), Hex(0xFFD23F), Hex(0x7FC8F8)};

/// The rubble ring above Vodovadi, with no small planet for the roaming asteroids to pass in front of; the listening
/// stage clears its far side, out by the planet's icy moon, where an old
/// satellite tumbles past.
void Space(Scene& scene, Ref<LevelSixSettings_Vodovadi> game, bool farSide) {
  const Ref<Object> sky = NewObject(scene, "Sky");
  sky->SetLayer(Layer::Sky);
  kit::Sky(sky, kit::kSpaceDark, kit::kSpaceLight);
  kit::Stars(sky, 70, kFullestScreen);
  game->background = NewObject(scene, "Nebula", {16, 9, 5});
  game->background->SetLayer(Layer::Backdrop);
  if (farSide) {
    kit::Prop(game->background, "art/planets/ice", {-15, -10.5f}, 7, kit::Motion::Still);
    // Below the question card, which stands under the bar.
    kit::Prop(game->background, "art/planets/vodovadi", {12.5f, -0.8f}, 3.2f, kit::Motion::Bob);
    // Well below the first hint, which stands under the bar.
    kit::Prop(game->background, "stock/satellite", {4, 0.6f}, 2.2f, kit::Motion::Spin);
    kit::Glow(game->background, {6, -2, 0.1f}, 10, Hex(0x3FB8C4).WithAlpha(0.3f));
  } else {
    kit::Prop(game->background, "art/planets/vodovadi", {-14, -9.5f}, 9, kit::Motion::Still);
    kit::Glow(game->background, {-8, 3, 0.1f}, 9, kit::kSpaceLight.Lighter(0.2f).WithAlpha(0.5f));
  }
  const Ref<Object> stars = NewObject(scene, "ShootingStars", {0, 0, 1});
  stars->SetLayer(Layer::Backdrop);
  stars->Add<story::ShootingStars>();
  // Space itself: holding it anywhere steers the robot.
  const Ref<Object> space = NewObject(scene, "Clickable", {16, 9, 2});
  AddBox(space, {44, 20});
  space->Add<Steers>()->settings = game;
}

Ref<Object> Asteroid(Ref<LevelSixSettings_Vodovadi> game) {
  const Ref<Object> asteroid = NewTemplate("asteroid");
  const auto rock = asteroid->Add<Meteor>();
  const Ref<Sprite> stone = AddSprite(asteroid, "art/scenery/rock", {}, 1.2f);
  stone->colour = Hex(0xD9C7B0);
  kit::KeepMoving(stone->object(), kit::Motion::Spin);
  // The smallest asteroid is 1.8 times this size, where its fraction's figures are drawn at 27 px at 1280x720.
  const Ref<Panel> tag = AddOval(asteroid, {0, 0, -0.1f}, {0.86f, 0.86f}, kit::kPaper);
  rock->label = AddLabel(tag, "", {0, 0, -0.05f}, {.size = 3.8f, .box = {0.7f, 0.76f}, .name = "Fraction"});
  AddBox(asteroid, {1.1f, 1.1f});
  asteroid->Add<Steers>()->settings = game;
  return asteroid;
}

Ref<Object> Beam() {
  const Ref<Object> beam = NewTemplate("projectile");
  beam->Add<Projectile>();
  AddPanel(beam, {-0.6f, 0, 0}, {1.6f, 0.22f}, kWhite, 0.11f)->softness = 0.05f;
  AddPanel(beam, {-1.6f, 0, 0.01f}, {1.4f, 0.12f}, kWhite.WithAlpha(0.5f), 0.06f);
  return beam;
}

Ref<Object> Gem() {
  const Ref<Object> gem = NewTemplate("Gem");
  gem->Add<HealGem>();
  AddSprite(gem, "stock/gem-stone", {}, 1);
  kit::KeepMoving(gem, kit::Motion::Twinkle);
  return gem;
}

Ref<Object> Blast() {
  const Ref<Object> blast = NewTemplate("Blast");
  AddSprite(blast, "stock/collision", {}, 1);
  return blast;
}

/// The recycling robot, Vorby in its cockpit, facing along x.
void Ship(Scene& scene, Ref<LevelSixSettings_Vodovadi> game) {
  const Ref<Object> ship = game->ship = NewObject(scene, "Ship", {8, 8, -0.5f});
  for (int side = 0; side < 2; ++side) {
    const float y = side == 0 ? -0.55f : 0.55f;
    AddPanel(ship, {-0.4f, y, 0.05f}, {1.2f, 0.45f}, kDarkSteel, 0.2f);
    const Ref<Object> jet = NewObject(ship, fmt::format("Jet{}", side), {-1.2f, y, 0.1f});
    AddOval(jet, {}, {0.8f, 0.35f}, kHazard);
    AddOval(jet, {0.1f, 0, -0.01f}, {0.45f, 0.2f}, kWhite);
    kit::KeepMoving(jet, kit::Motion::Twinkle);
    game->jets[side] = jet;
  }
  const Ref<Panel> hull = AddPanel(ship, {}, {2.2f, 1.5f}, kSteel, 0.6f);
  hull->bottomColour = kDarkSteel;
  AddPanel(ship, {1.05f, 0, 0.02f}, {0.6f, 0.4f}, kRust, 0.15f);
  AddOval(ship, {0, 0, -0.02f}, {1.1f, 1.1f}, kit::kCalm.WithAlpha(0.9f));
  // Vorby flies it from the cockpit, and cheers or winces there.
  game->vorby = kit::Vorby(ship, {0, -0.5f, -0.04f}, 0.9f);
  game->muzzle = NewObject(ship, "Muzzle", {1.4f, 0, -0.1f});
}

void Controls(Scene& scene, Ref<LevelSixSettings_Vodovadi> game) {
  for (int beam = 0; beam < kBeams; ++beam) {
    const auto button = kit::Button(scene, {7.6f + 4.1f * static_cast<float>(beam), kButtonY, -1},
                                    fmt::format("<frac=1/{}>", BeamUnit(beam)),
                                    {.size = {3.6f, kButtonHeight},
                                     .colour = kBeamColours[beam],
                                     .fontSize = 9,
                                     .name = fmt::format("Beam{}", BeamUnit(beam))});
    button->OnTap(game, &LevelSixSettings_Vodovadi::Fire, beam);
    button->hotkey = std::to_string(BeamUnit(beam));
    button->object()->SetLayer(Layer::Hud);
    KeepToEdges(button->object(), {0, -1});
    game->controls.push_back(button->object());
  }
  const Ref<Panel> panel = kit::Card(scene, {27.4f, kButtonY, -1}, {8, kButtonHeight}, kit::kInk.WithAlpha(0.85f));
  panel->object()->SetName("Health");
  panel->object()->SetLayer(Layer::Hud);
  KeepToEdges(panel->object(), {1, -1});
  game->healthBar = kit::Bar(panel, {0, 0.5f, -0.05f}, {7, 0.5f}, kit::kGo);
  game->healthText =
      AddLabel(panel, "", {0, -0.4f, -0.05f}, {.size = 5.5f, .colour = kWhite, .box = {7.4f, 1}, .name = "HealthText"});
  game->healthColours = {kit::kGo, kit::kAttention, kit::kStop};
}

/// The card under the bar that asks which beam the asteroid that the robot faces needs, and the ring round that
/// asteroid. In the listening stage it asks of the asteroid last heard.
void Question(Scene& scene, Ref<LevelSixSettings_Vodovadi> game, bool heard) {
  game->whichBeam = SceneText(0, kWhichBeam);
  game->whichHeard = SceneText(0, kWhichBeamHeard);
  std::string first = heard ? game->whichHeard : game->whichBeam;
  if (const size_t mark = first.find('#'); mark != std::string::npos) first.replace(mark, 1, "?");
  game->question = kit::Sign(scene, kQuestionPlace, kQuestionSize, first, 8);
  game->question->object()->SetName("Question");
  game->question->object()->SetLayer(Layer::Hud);
  KeepToEdges(game->question->object(), {0, 1});
  const Ref<Object> ring = game->ring = NewObject(scene, "Target");
  const Ref<Panel> circle = AddOval(ring, {}, {kRingSize, kRingSize}, kHazard.WithAlpha(0));
  circle->borderWidth = 0.14f;
  circle->borderColour = kit::kAttention;
  ring->SetActive(false);
}

/// A help picture: a fraction, the same amount as a unit fraction, and the bars that show it.
std::function<void(Ref<Node>)> Equivalent(int unit, int top) {
  return [=](Ref<Node> page) {
    constexpr float kWidth = 8;
    for (int row = 0; row < 2; ++row) {
      const int parts = row == 0 ? unit : unit * top, shaded = row == 0 ? 1 : top;
      const float y = 0.9f - 1.8f * static_cast<float>(row), part = kWidth / static_cast<float>(parts);
      for (int p = 0; p < parts; ++p) {
        AddPanel(page, {-5 + part * (static_cast<float>(p) + 0.5f), y}, {part - (parts > 20 ? 0.03f : 0.07f), 1.1f},
                 p < shaded ? kBeamColours[unit - 2] : kit::kCalm, 0.05f);
      }
      AddLabel(page, fmt::format("<frac={}/{}>", shaded, parts), {0.5f + kWidth / 2, y}, {.size = 8, .box = {2, 1.6f}});
    }
  };
}

kit::MinigameOptions Options(bool listening) {
  // Where nothing can be heard the asteroids show their fractions, as in the first stage, and the pages say so.
  const bool heard = listening && CanBeHeard();
  std::vector<kit::HelpPage> howToPlay{
      {story::Paragraph(kMission), kit::PictureRow({std::string("stock/rock"), "→", std::string("stock/gem-stone")})},
      {story::Paragraphs({kTask, kFiring, kConverting}), Equivalent(3, 7)},
      {story::Paragraph(kHealth), kit::PictureRow({std::string("stock/collision"), fmt::format("−{}", kRamDamage),
                                                   std::string("stock/gem-stone"), fmt::format("+{}", kGemHealing)})}};
  if (heard) {
    howToPlay.insert(howToPlay.begin() + 1,
                     {story::Paragraph(kListening), kit::PictureRow({std::string("art/ui/speaker"), "?"})});
  }
  return {.level = listening ? "Lvl_f06_4" : "Lvl_f06",
          .title = story::StageTitle("Robotic Recycling", listening ? kListeningStage : 1),
          // Short enough to read at its size in every language; the pages say the rest.
          .goal = story::Paragraph(heard ? kListenGoal : kInstructions),
          .howToPlay = howToPlay,
          .theory = {{story::Paragraph(kLearnHalf), Equivalent(2, 6)},
                     {story::Paragraph(kLearnThird), Equivalent(3, 7)},
                     {story::Paragraph(kLearnQuarter), Equivalent(4, 8)},
                     {story::Paragraph(kLearnFifth), Equivalent(5, 9)}}};
}

void Build(Scene& scene, bool listening) {
  scene.camera()->Add<TextReader>("Vodovadi/RoboticRecycling");
  const auto game = kit::Minigame<LevelSixSettings_Vodovadi>(scene, Options(listening));
  game->stage = listening ? kListeningStage : 1;
  if (listening) {
    game->speaker = game->object()->Add<GenericSpeechHandler>();
    game->leadIn = SceneText(0, kLeadIn);
  }
  Space(scene, game, listening);
  game->meteor = Asteroid(game);
  game->beam = Beam();
  game->gem = Gem();
  game->blast = Blast();
  std::copy(std::begin(kBeamColours), std::end(kBeamColours), game->beamColours.begin());
  // Either side of the field, just off it, each facing inwards, and each inside the band that the rocks' rings keep
  // to: the keys and the health close it below, the question card and the hint above.
  game->floor = kButtonY + kButtonHeight / 2 + kRingAir;
  game->ceiling = std::min(kQuestionPlace.y - kQuestionSize.y / 2, kHintArea.min.y) - kRingAir;
  for (const float y : {5.7f, 7.3f, 8.7f, 10.3f}) {
    game->spawns.push_back({{-3, y, 0}, 0});
    game->spawns.push_back({{35, y, 0}, 180});
  }
  // The first three stand apart on the right, ahead of the robot and well clear of it: the largest rock's picture
  // clears the edge of a 4:3 screen.
  game->openings = {{29.6f, 5.7f, 0}, {29.6f, 10.3f, 0}, {23.2f, 8, 0}};
  Ship(scene, game);
  Controls(scene, game);
  Question(scene, game, listening && CanBeHeard());

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  for (const int hint : {listening && CanBeHeard() ? kListenPrompt : kMovePrompt, kFirePrompt}) {
    tutorial->AddStage({KeepToEdges(story::FittedHint(tutorial, kHintArea, story::Paragraph(hint)), {0, 1})});
  }
}

const SceneEntry kStage1("Levels/Vodovadi/RoboticRecycling/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage4("Levels/Vodovadi/RoboticRecycling/Stage4", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vodovadi::robotic_recycling
