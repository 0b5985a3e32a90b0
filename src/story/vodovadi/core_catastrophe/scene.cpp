// The race to Vodovadi's core: the scrapyard plains rush past under a busy sky, Vorby's robot hovers on the left, and
// anomalies carrying fractions and meteors fly at it from the right.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/core_catastrophe/controller.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::core_catastrophe {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr float kGroundTop = 1.2f;
constexpr Vec3 kRobotPlace{6, 7};
constexpr Vec3 kQuestionPlace{16, 14.3f};
/// A finger dragged up the screen beside the robot shows how to steer it: anomalies fly at every height and the robot
/// climbs nearly the whole screen, so words would lie over one or the other.
constexpr Vec2 kSteerFrom{9.6f, 4.5f}, kSteerTo{9.6f, 9.5f};
constexpr Colour kRock = Hex(0x8A6A55), kCrater = Hex(0x6B5040);

/// Streaks of wind that rush past, so that the race feels fast.
class Rush : public Component {
 public:
  void Update() override {
    if ((untilNext_ -= DeltaTime()) > 0) return;
    untilNext_ = Decor().Real(0.05f, 0.2f);
    const auto streak = NewObject(object(), "Rush", {34, Decor().Real(1, 13.5f), 0.5f});
    AddPanel(streak, {}, {Decor().Real(1, 3), 0.08f}, kit::kPaper.WithAlpha(0.6f), 0.04f);
    streak->Add<TranslateIn>()->velocityX = Decor().Real(18, 26);
  }

 private:
  float untilNext_ = 0;
};

Ref<Node> Robot(Scene& scene) {
  const auto robot = NewObject(scene, "robot", kRobotPlace);
  const auto flame = AddOval(robot, {-1.9f, -0.2f}, {1.1f, 0.6f}, kHazard);
  AddOval(flame, {0.15f, 0}, {0.6f, 0.35f}, kit::kStop);
  const auto body = AddPanel(robot, {0, -0.2f}, {3.4f, 1.1f}, kSteel, 0.5f);
  body->lip = 0.15f;
  body->lipColour = kDarkSteel;
  AddPanel(robot, {0.2f, -0.2f}, {2.6f, 0.22f}, kHazard, 0.11f);
  AddOval(robot, {1.35f, -0.2f}, {0.5f, 0.5f}, kit::kCalm);
  kit::Vorby(robot, {-0.3f, 0.3f}, 1.9f, {.shadow = false});
  return robot;
}

Ref<Object> AnomalyTemplate(Scene& scene) {
  const auto anomaly = NewObject(scene, "Anomaly");
  anomaly->Add<TranslateIn>();
  const auto ring = AddOval(anomaly, {}, {2.9f, 2.9f}, kit::kSpaceLight);
  ring->borderWidth = 0.22f;
  ring->borderColour = kit::kCalm;
  AddOval(anomaly, {}, {2.2f, 2.2f}, kit::kPaper)->SetOrder(1);
  AddLabel(anomaly, "", {}, {.size = 8.5f, .box = {2.1f, 2}, .name = "Value"})->SetOrder(2);
  return AsTemplate(anomaly);
}

Ref<Object> MeteorTemplate(Scene& scene) {
  const auto meteor = NewObject(scene, "Meteor");
  meteor->Add<TranslateIn>();
  AddOval(meteor, {}, {1.8f, 1.6f}, kRock);
  AddOval(meteor, {-0.35f, 0.25f}, {0.5f, 0.4f}, kCrater)->SetOrder(1);
  AddOval(meteor, {0.4f, -0.3f}, {0.35f, 0.3f}, kCrater)->SetOrder(1);
  return AsTemplate(meteor);
}

/// A help picture: bars of `bottom` equal parts with the numerators shaded, and the sum between them.
std::function<void(Ref<Node>)> Bars(std::vector<int> numerators, int bottom, std::vector<std::string> signs) {
  return [=](Ref<Node> page) {
    constexpr float kPart = 0.75f, kGap = 1.6f;
    const float width = kPart * static_cast<float>(bottom);
    const float total = (width + kGap) * static_cast<float>(numerators.size()) - kGap;
    for (size_t k = 0; k < numerators.size(); ++k) {
      const float left = -total / 2 + (width + kGap) * static_cast<float>(k);
      for (int part = 0; part < bottom; ++part) {
        const bool shaded = part < numerators[k];
        AddPanel(page, {left + kPart * (static_cast<float>(part) + 0.5f), 0.9f}, {kPart - 0.08f, 1},
                 shaded ? kit::kAttention : kit::kCalm, 0.1f);
      }
      AddLabel(page, "<frac=" + std::to_string(numerators[k]) + "/" + std::to_string(bottom) + ">",
               {left + width / 2, -0.9f}, {.size = 10});
      if (k < signs.size()) AddLabel(page, signs[k], {left + width + kGap / 2, 0.9f}, {.size = 12});
    }
  };
}

/// A help picture: a top-heavy fraction, its bars, and the same amount as a whole number and a fraction.
std::function<void(Ref<Node>)> TopHeavy(int numerator, int bottom) {
  return [=](Ref<Node> page) {
    constexpr float kPart = 0.9f;
    const int bars = (numerator + bottom - 1) / bottom;
    for (int bar = 0; bar < bars; ++bar) {
      for (int part = 0; part < bottom; ++part) {
        const bool shaded = bar * bottom + part < numerator;
        AddPanel(page, {-3.2f + kPart * (static_cast<float>(part) + 0.5f) + 2.4f * static_cast<float>(bar), 1.1f},
                 {kPart - 0.08f, 1}, shaded ? kit::kAttention : kit::kCalm, 0.1f);
      }
    }
    AddLabel(page,
             "<frac=" + std::to_string(numerator) + "/" + std::to_string(bottom) +
                 "> = " + ResultLabel(numerator, bottom, true),
             {0, -0.9f}, {.size = 12});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f13",
          .title = "Core Catastrophe",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kSummary),
          .howToPlay = {{story::Paragraph(kMission), Bars({2, 1}, 5, {"+"})},
                        {story::Paragraph(kSteering), kit::PictureRow({std::string("art/ui/hand"), "art/ui/up"})},
                        {story::Paragraph(kAnswering), Bars({3, 1}, 4, {"−"})},
                        {story::Paragraph(kAsteroids), kit::PictureRow({"stock/rock", "→", "stock/snail"})},
                        {story::Paragraph(kSpeedMeter), kit::PictureRow({"stock/rocket", "→", "stock/gem-stone"})}},
          .theory = {{story::Lesson(kAddingTitle, kAddingText), Bars({2, 1, 3}, 5, {"+", "="})},
                     {story::Paragraphs({kTopHeavyTitle, kTopHeavyText, kTopHeavyExample}), TopHeavy(3, 2)}},
          .seconds = 300};
}

/// Heaps of scrap, old tyres and cogs along the ground that slide past as the robot races over them, a stage's width
/// of them repeated on either side so that every screen's width is filled as they wrap round.
void RushingGround(Scene& scene) {
  const Ref<Object> ground = NewObject(scene, "Passing scrap");
  ground->SetLayer(Layer::Backdrop);
  constexpr float kWidth = kStage.size().x;
  for (const float repeat : {-kWidth, 0.f, kWidth}) {
    ScrapHeap(ground, {repeat + 3, kGroundTop - 0.1f}, 1.8f);
    kit::Prop(ground, "stock/wheel", {repeat + 11.5f, kGroundTop - 0.1f}, 1);
    ScrapHeap(ground, {repeat + 19, kGroundTop - 0.1f}, 1.4f, true);
    kit::Prop(ground, "stock/nut-and-bolt", {repeat + 26.5f, kGroundTop - 0.1f}, 0.6f);
  }
  constexpr float kRacingPast = 6;
  kit::ScrollLand(ground, kRacingPast);
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/CoreCatastrophe");
  const auto game = kit::Minigame<CoreCatStage1Settings>(scene, Options());
  // Clouds and the moon show whole or not at all behind the cards.
  Scrapyard(scene, {.shift = 11, .groundTop = kGroundTop, .moon = false});
  kit::Prop(scene, "art/planets/ice", {28, 9}, 2.6f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  RushingGround(scene);
  NewObject(scene, "Rush")->Add<Rush>();

  const auto surface = NewObject(scene, "Controls", {16, 7.5f});
  AddTriggerBox(surface, {32, 15});
  surface->Add<CoreCatControls>()->game = game;
  game->controls.push_back(surface);

  game->robot = Robot(scene);
  game->distortions = NewObject(scene, "distortions");
  game->meteors = NewObject(scene, "meteors");
  game->distortion = AnomalyTemplate(scene);
  game->meteor = MeteorTemplate(scene);

  const auto card = kit::Card(scene, kQuestionPlace, {11, 2.4f});
  card->object()->SetLayer(Layer::Hud);
  game->questionCard = card->object();
  game->question = AddLabel(card, "", {}, {.size = 9, .box = {10.6f, 2.2f}, .name = "Question"});
  game->questionLead = story::Paragraph(kQuestionLead);

  // The word's box keeps clear of the panel's round ends, so a long translation stays on the dark.
  const auto meter = NewObject(scene, "SpeedMeter", {4.5f, 14.3f});
  meter->SetLayer(Layer::Hud);
  AddPanel(meter, {}, {8, 1.2f}, kit::kInk.WithAlpha(0.8f), 0.6f);
  AddLabel(meter, story::Paragraph(kSpeedWord), {-1.9f, 0}, {.size = 6, .colour = kit::kPaper, .box = {3, 1}});
  game->speedMeter = kit::Bar(meter, {1.6f, 0}, {3.4f, 0.5f});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::PointingHand(tutorial, kSteerFrom, kSteerTo)});
}

const SceneEntry kScene("Levels/Vodovadi/CoreCatastrophe/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::core_catastrophe
