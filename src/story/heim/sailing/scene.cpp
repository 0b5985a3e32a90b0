#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/render/screen.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "story/common/edge_fade.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/sailing/controller.h"

namespace vorby::heim::sailing {
namespace {

/// Past any screen's side.
constexpr float kFar = 1000;
constexpr char kBoat[] = "art/heim/sailing/boat", kRock[] = "art/heim/sailing/rock";
constexpr char kRaider[] = "art/heim/sailing/raider", kMonster[] = "art/heim/sailing/monster";
constexpr char kGem[] = "stock/gem-stone";
constexpr Colour kSea = Hex(0x3F9BD8), kShore = Hex(0x62B878), kCliff = Hex(0x8A8FB0);

/// The storm darkens the fjord a shade. It is mixed into the fjord's own colours rather than laid over the window,
/// which would blend every pixel of every frame once more; the boat sails on in its own bright colours.
constexpr Colour Gloomy(Colour colour) { return Lerp(colour, kit::kInk, 0.1f).WithAlpha(colour.a); }
constexpr Vec2 kBoatStart{16, 4.5};
constexpr int kLives = 5;
constexpr float kHintSeconds = 6;

constexpr ObstacleKind kKinds[] = {
    {"Rock", kRock, 2.3f, 0.9f, 3, 0, -30, "shatter"},
    {"Plank", "art/heim/sailing/plank", 1.4f, 0.7f, 2, 3, -30, "splash"},
    {"EnemyBoat", kRaider, 3.6f, 0.9f, 1.5f, 2, -30, "splash", 1.2f},
    {"Monster", kMonster, 2.8f, 1, 1, 1, -5, "boing", 1, true},
    {"Gem", kGem, 1.5f, 0.9f, 5, 6, 20, "gem"},
};

/// One side's shore along the water: a scalloped beach of surf, cliff and grass, each a row of ovals round the stage's
/// left or right edge, one every three units, their widths going round three. So the shore repeats every nine units,
/// and one picture of that much of it, and a little more at its ends where the next one draws the same, tiles it.
struct Shore {
  static constexpr float kSpacing = 3, kRepeat = 3 * kSpacing, kWidest = 4.7f, kOverlap = 0.25f;
  static constexpr Vec2 kSize{kWidest, kRepeat + 2 * kOverlap};
  static constexpr int kTilesInAReach = 2;
  static_assert(kTilesInAReach * kRepeat == kStage.size().y);

  /// The middle of a tile in its reach. The right shore's ovals lie half way between the left one's, and its sizes
  /// go round from another oval's, so that the two sides do not mirror each other.
  static Vec2 Centre(int side, int tile) { return {side * kStage.size().x, (tile + 0.5f + side * 0.5f) * kRepeat}; }

  /// The shore as one picture, so that a frame draws each of its pixels once, not once for every oval over it.
  static Picture Of() {
    constexpr float kUnit = 100;  // the SVG's units to one of the stage's
    constexpr float kTallest = 4.2f + 1.4f;
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}">)",
                                  kSize.x * kUnit, kSize.y * kUnit);
    for (const auto& [colour, width] : {std::pair(kit::kCalm, 4.2f), {kCliff, 3.6f}, {kShore, 2.8f}}) {
      // From the oval below the tile to the one above it.
      for (int i = -1; i * kSpacing - kTallest / 2 < kRepeat + kOverlap; ++i) {
        const Vec2 size{width + (2 * i % 3 + 3) % 3 * 0.25f, width + 1.4f};
        svg += fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}"/>)",
                           kSize.x / 2 * kUnit, (kRepeat + kOverlap - i * kSpacing) * kUnit, size.x / 2 * kUnit,
                           size.y / 2 * kUnit, HexText(Gloomy(colour)));
      }
    }
    return Picture::FromSvg(svg + "</svg>");
  }

  static std::string HexText(Colour colour) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
  }
};

/// A stage's height of water and shores, which joins up with a copy of itself.
void Reach(Ref<Node> background, float foot, Picture shore) {
  const Ref<Object> reach = NewObject(background, "Reach", {0, foot});
  for (int i = 0; i < 18; ++i) {
    AddSprite(reach, "art/heim/ripple", {4 + i * 7 % 25, i}, 0.5f)->colour = Gloomy(kWhite).WithAlpha(0.35f);
  }
  for (const int side : {0, 1}) {
    for (int tile = 0; tile < Shore::kTilesInAReach; ++tile) {
      const Ref<Sprite> sprite = AddSprite(reach, shore, {Shore::Centre(side, tile), 0}, 1);
      sprite->stretch = true;
      sprite->size = Shore::kSize;
    }
    // Beyond the shore's middle the land goes on, in front of its outer half, to the edge of the widest screen.
    const float edge = side == 0 ? kFullestScreen.min.x : kFullestScreen.max.x, middle = side * kStage.size().x;
    constexpr float kSeam = 0.05f;  // the land of one reach overlaps the next's a little, so that no line shows
    AddPanel(reach, {(edge + middle) / 2, kStage.size().y / 2, -0.01f},
             {std::abs(edge - middle), kStage.size().y + kSeam}, Gloomy(kShore));
  }
  // A pine comes out from under the top bar as the shore scrolls down, not cut by its see-through pills. A row
  // along each shore, and a second further inland that a wider screen shows.
  const float barFoot = Screen().max.y - (kStage.max.y - kit::kTopBarFoot);
  const auto pine = [&](float x, float y, float height) {
    const Ref<Sprite> tree = kit::Prop(reach, "art/scenery/pine", {x, y}, height);
    tree->colour = Gloomy(kWhite);
    tree->SetOrder(1);
    const Ref<story::EdgeFade> fade = tree->Add<story::EdgeFade>();
    fade->area = {{-kFar, -kFar}, {kFar, barFoot - height}};
    fade->fadeUnits = 1;
  };
  for (int i = 0; i < 8; ++i) {
    const float y = 2.25f * (7 - i) + 0.3f;
    pine(i % 2 ? 31.4f : 0.6f, y, 2.2f + i % 3 * 0.3f);
    pine(i % 2 ? -2.7f : 34.7f, y + 0.9f, 2.5f - i % 3 * 0.3f);
  }
}

Ref<Node> Fjord(Scene& scene) {
  kit::Sky(scene, Gloomy(kSea), Gloomy(kSea.Darker(0.12f)));
  const Ref<Object> background = NewObject(scene, "Fjord");
  background->SetLayer(Layer::Backdrop);
  const Picture shore = Shore::Of();
  for (int screenful = 2; screenful >= -1; --screenful) Reach(background, screenful * kStage.max.y, shore);
  return background;
}

void Boat(Scene& scene, Ref<ScrollingSpellingSettings> game) {
  const auto boat = game->boat = NewObject(scene, "Boat", kBoatStart)->Add<BoatController>();
  boat->limits = {{kLeftShore + 1, 2.8}, {kRightShore - 1, kBoatStart.y}};
  boat->water = NewObject(scene, "Clickable")->Add<story::TouchSurface>();
  boat->water->object()->SetOrder(-1);  // behind the boat, which takes a finger too

  const auto wake = game->wake = NewObject(boat, "Wake", {0, -2})->Add<Particles>();
  wake->picture = "art/effects/ring";
  wake->perSecond = 7;
  wake->direction = {265, 275};
  wake->size = {0.7f, 0.9f};
  wake->endSize = 3;
  wake->lifetime = {1.2f, 1.5f};
  wake->overLife = {kWhite.WithAlpha(0.6f), kClear};
  boat->hull = AddSprite(boat, kBoat, {}, 4.6f);
  // A child may take hold of the boat itself, as well as hold a finger on the water ahead of it.
  AddBox(boat, {2.6, 4.2});
  game->vorby = kit::Vorby(boat, {0, -1.5}, 2.2f, {.shadow = false});
}

void Gates(Scene& scene, Ref<ScrollingSpellingSettings> game) {
  const Ref<Node> gates = game->AnswerHolder = NewObject(scene, "Gates", {0, kGatesAway});
  for (int post = 0; post <= kGates; ++post)
    AddSprite(gates, "art/heim/sailing/post", {kLeftShore + post * kGateWidth, -0.2}, 3.4f);
  for (int gate = 0; gate < kGates; ++gate) {
    const Ref<Label> sign = kit::Sign(gates, {kLeftShore + (gate + 0.5f) * kGateWidth, 0.4}, {8.2, 1.9}, "", 12);
    sign->wrap = false;
    sign->SetActive(false);
    game->answerText.push_back(sign);
  }
}

Ref<ScrollingWeather> Storm(Scene& scene) {
  const auto weather = NewObject(scene, "Weather")->Add<ScrollingWeather>();
  weather->dark = kClear;
  weather->lighter = kWhite.WithAlpha(0.25f);
  weather->gloom = AddPanel(weather, kStageCentre, kFullestScreen.size(), weather->dark);

  const auto rain = NewObject(weather, "Rain", {19, 12})->Add<Particles>();
  rain->picture = "art/effects/drop";
  rain->emitting = !AnimationsOff();
  rain->area = {38, 18};
  rain->perSecond = 40;
  rain->speed = {10, 13};
  rain->direction = {250, 255};
  rain->startColours = {kit::kCalm.WithAlpha(0.6f)};

  weather->lightning = NewObject(weather, "Lightning");
  for (float tilt : {-14.f, 12.f}) {
    const Ref<Sprite> bolt = AddSprite(weather->lightning, "art/heim/lightning", {}, 9);
    bolt->pivot = {0.47, 0};
    bolt->SetAngle(tilt);
  }
  weather->lightning->SetActive(false);
  return weather;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_h_sailing",
          .title = "Stormy Voyage",
          .goal = "Hold your finger on the water to steer through the gate with the right spelling.",
          .howToPlay = {{"Hold your finger on the water to steer. Each gem wins 20 points.",
                         kit::PictureRow({kBoat, "art/ui/next", "art/ui/hand", kGem})},
                        {"Crashing into rocks, planks, raiders or sea serpents costs points and a life.",
                         kit::PictureRow({kRock, kRaider, kMonster})},
                        {"The gate with the right spelling wins 70 points. At a wrong gate, lightning takes a life!",
                         kit::PictureRow({"said", "art/ui/right-mark", "sed", "stock/high-voltage"})},
                        ListeningHelp()},
          .theory = SpellingTheory()};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<ScrollingSpellingSettings>(scene, Options());
  game->background = Fjord(scene);
  game->rock.assign(std::begin(kKinds), std::end(kKinds));
  game->river = NewObject(scene, "River");
  Boat(scene, game);
  game->weather = Storm(scene);
  Gates(scene, game);
  game->lives = kit::Lives(scene, kLives);

  const Ref<Object> wordUI = NewObject(scene, "WordUI");
  game->card = AddWordCard(wordUI);
  game->card->SetActive(false);
  game->controls.insert(game->controls.end(), {wordUI, game->lives});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  const Ref<Object> hand = kit::PointingHand(tutorial, kBoatStart, kBoatStart + Vec2{6, 1.5});
  hand->Add<TutorialOverTime>()->timer = kHintSeconds;
  tutorial->AddStage(
      {kit::Hint(tutorial, {16, 11}, "Drag the boat, or hold your finger on the water, to steer.", kHintSeconds),
       hand});
  tutorial->AddStage({kit::Hint(tutorial, {16, 7}, "Hold your finger on the right spelling.", kHintSeconds)});
}

const SceneEntry kScene("Levels/Heim/ScrollingSpelling/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::sailing
