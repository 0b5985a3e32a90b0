// The night the Vezlings came to Vorby's scrapyard: their saucers march in two rows under the stars, each Vezling
// holding up its answer, while Vorby drives his cannon cart along the yard below.
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/vezling_invasion/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/fraction_shapes.h"

namespace vorby::vodovadi::vezling_invasion {
namespace {

constexpr float kGroundTop = 2.6f;  // leaves room on the road below the cart for the first hints
constexpr Vec3 kFormationHome{16, 8};
/// Two rows: four above, three below, a Vezling's sign hanging under its saucer.
/// The rows stand far enough apart that a sign of the upper row hangs clear of the Vezling below it.
constexpr float kColumnGap = 4.2f, kRowGap = 3.35f;
constexpr Vec3 kQuestionPlace{16, 14.35f};
constexpr Vec2 kQuestionSize{17, 2.8f};
constexpr Colour kGooColour = Hex(0x7BE05A), kSaucer = Hex(0xB8C4DA);

struct CartParts {
  Ref<Object> cart;
  Ref<kit::Character> vorby;
  std::vector<Ref<Node>> wheels;
};

/// Vorby in his cart, with the cannon beside him; its origin is on the ground between the wheels.
CartParts CartLook(Ref<Node> parent, Vec3 at) {
  CartParts parts{.cart = NewObject(parent, "Cart", at)};
  const Ref<Panel> barrel = AddPanel(parts.cart, {0.35f, 1.9f}, {0.75f, 1.9f}, kit::kInk, 0.3f);
  AddPanel(barrel, {0, 0.7f}, {0.95f, 0.35f}, kDarkSteel, 0.15f);
  parts.vorby = kit::Vorby(parts.cart, {-0.95f, 0.95f}, 2.1f, {.shadow = false});
  const Ref<Panel> body = AddPanel(parts.cart, {0, 1.05f}, {3.4f, 0.95f}, kRust, 0.3f);
  body->lip = 0.15f;
  body->lipColour = kRust.Darker(0.3f);
  AddPanel(parts.cart, {0, 1.05f}, {3.0f, 0.18f}, kHazard, 0.09f);
  for (const float x : {-1.05f, 1.05f}) {
    const Ref<Panel> wheel = AddOval(parts.cart, {x, 0.45f}, {0.9f, 0.9f}, kit::kInk);
    AddPanel(wheel, {}, {0.7f, 0.14f}, kSteel, 0.07f);
    AddOval(wheel, {}, {0.3f, 0.3f}, kSteel);
    parts.wheels.push_back(wheel->object());
  }
  return parts;
}

Ref<Node> Cart(Scene& scene, Ref<InvasionSettings> game) {
  const CartParts parts = CartLook(scene, {16, kGroundTop});
  game->vorby = parts.vorby;
  game->wheels = parts.wheels;
  NewObject(parts.cart, "Stick", {0, 1.2f});
  game->moveAudio = parts.cart->Add<AudioSource>();
  game->moveAudio->clip = "audio/effects/engine";
  game->moveAudio->loop = true;
  game->moveAudio->volume = 0.35f;
  return parts.cart;
}

Ref<Object> ShotTemplate(Scene& scene) {
  const Ref<Object> shot = NewObject(scene, "Projectile");
  shot->Add<PlayerShot>();
  kit::Glow(shot, {}, 1.4f, kHazard.WithAlpha(0.6f));
  AddPanel(shot, {}, {0.3f, 0.9f}, kHazard, 0.15f);
  return AsTemplate(shot);
}

Ref<Object> GooBlob(Ref<Node> parent, Vec3 at) {
  const Ref<Object> goo = NewObject(parent, "Goo", at);
  AddOval(goo, {0, 0.3f}, {0.35f, 0.45f}, kGooColour);
  AddOval(goo, {}, {0.65f, 0.6f}, kGooColour);
  AddOval(goo, {-0.12f, 0.08f}, {0.18f, 0.15f}, kWhite.WithAlpha(0.8f));
  return goo;
}

Ref<Object> GooTemplate(Scene& scene) {
  const Ref<Object> goo = GooBlob(scene, {});
  goo->Add<InvaderProjectile>()->ground = kGroundTop;
  return AsTemplate(goo);
}

struct DroneParts {
  Ref<Object> drone;
  Ref<kit::Character> rider;
  Ref<Label> answer;
};

/// A Vezling in its saucer, holding up its sign.
DroneParts DroneLook(Ref<Node> parent, Vec3 at, std::string answer) {
  DroneParts parts{.drone = NewObject(parent, "Vezling", at)};
  const Ref<Panel> dome = AddOval(parts.drone, {0, 0.25f}, {1.6f, 1.35f}, kit::kCalm.WithAlpha(0.45f));
  parts.rider = kit::Vezling(parts.drone, {0, -0.2f}, 1.2f, {.shadow = false});
  dome->SetOrder(1);
  const Ref<Panel> saucer = AddOval(parts.drone, {0, -0.25f}, {2.6f, 0.7f}, kSaucer);
  saucer->SetOrder(2);
  for (const float x : {-0.8f, 0.f, 0.8f}) AddOval(saucer, {x, -0.05f}, {0.22f, 0.22f}, kHazard)->SetOrder(3);
  // Tall enough for an answer of stacked fractions at the size of a whole number.
  parts.answer = kit::Sign(parts.drone, {0, -1.45f}, {3.5f, 1.45f}, std::move(answer), 7);
  parts.answer->object()->SetName("Answer");
  return parts;
}

Ref<Invaders> Drone(Ref<Node> formation, Vec3 at, Ref<InvasionSettings> game, Ref<Object> goo) {
  const DroneParts parts = DroneLook(formation, at, "");
  const auto invader = parts.drone->Add<Invaders>();
  invader->sett = game;
  invader->projectile = goo;
  invader->limits = {3.2f, 28.8f};
  invader->rider = parts.rider;
  invader->answer = parts.answer;
  return invader;
}

void Formation(Scene& scene, Ref<InvasionSettings> game) {
  const Ref<Object> goo = GooTemplate(scene);
  game->formationHome = kFormationHome;
  game->invaders = NewObject(scene, "Invaders", kFormationHome);
  for (int column = 0; column < 4; ++column) {
    Drone(game->invaders, {kColumnGap * (static_cast<float>(column) - 1.5f), kRowGap}, game, goo);
  }
  for (int column = 0; column < 3; ++column) {
    Drone(game->invaders, {kColumnGap * static_cast<float>(column - 1), 0}, game, goo);
  }
}

/// A help picture: the factors of two numbers in a row each, those that they share in yellow and the highest ringed.
std::function<void(Ref<Node>)> SharedFactors(int first, int second) {
  return [=](Ref<Node> page) {
    const int highest = std::gcd(first, second);
    const auto row = [&](int number, float y) {
      std::vector<int> factors;
      for (int f = 1; f <= number; ++f) {
        if (number % f == 0) factors.push_back(f);
      }
      AddLabel(page, std::to_string(number) + ":", {-8.5f, y}, {.size = 11});
      for (size_t i = 0; i < factors.size(); ++i) {
        const Vec3 at{-5.6f + 2.3f * static_cast<float>(i), y};
        const bool shared = second % factors[i] == 0 && first % factors[i] == 0;
        const Ref<Panel> disc = AddOval(page, at, {1.8f, 1.8f}, shared ? kit::kAttention : kit::kCalm);
        if (factors[i] == highest) {
          disc->borderWidth = 0.16f;
          disc->borderColour = kit::kInk;
        }
        AddLabel(disc, std::to_string(factors[i]), {}, {.size = 9});
      }
    };
    row(first, 1.3f);
    row(second, -1.3f);
  };
}

/// A help picture: fraction bars one above the other, each with its fraction, joined by "=".
std::function<void(Ref<Node>)> EqualBars(std::vector<std::pair<int, int>> fractions) {
  return [fractions](Ref<Node> page) {
    using namespace topics::pictures;
    const float pitch = kit::kHelpPictureSize.x / static_cast<float>(fractions.size());
    for (size_t i = 0; i < fractions.size(); ++i) {
      const float left = -kit::kHelpPictureSize.x / 2 + pitch * static_cast<float>(i);
      const auto [shaded, parts] = fractions[i];
      topics::DrawFigure(page, FractionBar(shaded, parts, kit::kCalm), {{left + 0.5f, 0}, {left + pitch - 1.3f, 2}});
      AddLabel(page, Shown(Fraction{shaded, parts}), {left + pitch / 2 - 0.4f, -1.7f}, {.size = 11});
      if (i + 1 < fractions.size() && i % 2 == 0) {
        AddLabel(page, "=", {left + pitch - 0.4f, 1}, {.size = 13});
      }
    }
  };
}

/// Help pictures of the cart: a finger beside it, which drives it; a finger on it, which fires at a Vezling; goo on
/// its way down.
void DrivingPicture(Ref<Node> page) {
  CartLook(page, {-2.5f, -2.6f});
  AddSprite(page, "art/ui/hand", {2.6f, -1.6f}, 2.2f);
  AddSprite(page, "art/ui/next", {-2.5f, 1.6f}, 1.4f)->colour = kit::kInk;
}

void FiringPicture(Ref<Node> page) {
  CartLook(page, {-0.35f, -3});
  AddSprite(page, "art/ui/hand", {0.3f, -1.8f}, 2);
  AddPanel(page, {0, 0.2f}, {0.3f, 0.7f}, kHazard, 0.15f);
  DroneLook(page, {0, 2.15f}, "6");
}

void GooPicture(Ref<Node> page) {
  CartLook(page, {2.5f, -2.8f});
  DroneLook(page, {-2.5f, 1.9f}, "4");
  GooBlob(page, {-2.5f, -0.9f});
  AddSprite(page, "art/ui/next", {-0.2f, -1.8f}, 1.2f)->colour = kit::kInk;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f20",
          .title = story::Paragraph(kTitle),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kDriving), DrivingPicture},
                        {story::Paragraph(kFiring), FiringPicture},
                        {story::Paragraph(kAnswering), story::PointsPicture(15, 10)},
                        {story::Paragraph(kGoo), GooPicture}},
          .theory = {{story::Lesson(kFactorTitle, kFactorText), SharedFactors(12, 18)},
                     {story::Lesson(kSimplifyTitle, kSimplifyText), EqualBars({{12, 18}, {2, 3}})},
                     {story::Lesson(kDenominatorTitle, kDenominatorText), EqualBars({{1, 2}, {3, 6}, {1, 3}, {2, 6}})}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/VezlingInvasion");
  const auto game = kit::Minigame<InvasionSettings>(scene, Options());
  const Ref<Object> yard = Scrapyard(scene, {.shift = 16, .groundTop = kGroundTop, .moon = false});
  kit::Stars(yard, 40, {{0, 11}, {32, 18}});
  kit::Moon(yard, {27.5f, 12.6f}, 2.4f);
  ScrapHeap(scene, {1.6f, kGroundTop + 0.2f}, 3.2f);
  ScrapHeap(scene, {30.6f, kGroundTop + 0.2f}, 2.8f, true);
  Cog(scene, {-2.2f, kGroundTop + 3.2f}, 2.4f);

  const Ref<Object> field = NewObject(scene, "Field");
  game->field = field->Add<story::TouchSurface>();
  game->controls.push_back(field);
  game->turret = Cart(scene, game);
  game->shots = NewObject(scene, "Shots");
  game->projectile = ShotTemplate(scene);
  Formation(scene, game);
  game->health = kit::TopBarHealth(game->topBar);

  const Ref<Panel> card = kit::Card(scene, kQuestionPlace, kQuestionSize);
  card->object()->SetLayer(Layer::Hud);
  game->question = AddLabel(card, "", {}, {.size = 8, .box = kQuestionSize - Vec2{1, 0.4f}, .name = "Question"});
  game->questions = {story::Paragraph(kFactorQuestion), story::Paragraph(kSimplifyQuestion),
                     story::Paragraph(kDenominatorQuestion)};

  const auto tutorial = game->tut = kit::Tutorial(scene);
  // Along the road below the cart's lane, where no goo lands and nothing is tapped.
  const Rect hintArea{{2.5f, 0.05f}, {29.5f, kGroundTop - 0.25f}};
  constexpr float kHintFont = 6;
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kDriveHint), kHintFont)});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kFireHint), kHintFont)});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kAnswerHint), kHintFont)});
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Vodovadi/VezlingInvasion/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::vezling_invasion
