#include <utility>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "story/common/help_pages.h"
#include "story/common/scene_props.h"
#include "story/daverod/derara/controller.h"
#include "texts/text_reader.h"

namespace vorby::daverod::derara {
namespace {

constexpr char kBubblePicture[] = "art/daverod/derara/bubble", kEggPicture[] = "art/daverod/derara/egg";
constexpr char kStinkPicture[] = "art/daverod/derara/stink";
constexpr float kEggHeight = 5.2f;
constexpr float kSkylineSteps = 1.5f;

/// Carries the buildings past as one, so that one that has just come steps in the frames that the others step in, and
/// lets each go once it has left the screen.
class RottenReceptionPassingBuildings : public kit::SceneryMotion {
 public:
  static constexpr float kSpeed = 1, kEndX = -16;

 protected:
  float Advance(float seconds) override {
    unshown_ += kSpeed * seconds;
    return unshown_ * PixelsPerStageUnit();
  }
  void Show() override {
    const float moved = std::exchange(unshown_, 0.f);
    for (const Ref<Object>& building : object()->children()) {
      building->Move({-moved, 0});
      if (building->position().x <= kEndX) Destroy(building);
    }
  }
  Clock MotionClock() const override { return Clock::Game; }

 private:
  float unshown_ = 0;
};

/// Sends a building past now and then.
class RottenReceptionMovingBuildings : public Component {
 public:
  void Start() override {
    // The buildings pass at about twice the nearer skyline's pace, so in steps twice as long they step in the same
    // frames as the skylines behind them, and between those steps the city draws nothing again.
    object()->Add<RottenReceptionPassingBuildings>()->StepInLongerSteps(2 * kSkylineSteps);
    StartRoutine(Spawn());
  }

  void AddBuilding(float x) {
    const char* picture = Decor().Pick(
        {"art/scenery/flats", "art/scenery/shop", "art/scenery/clock-tower", "art/daverod/derara/water-tower"});
    kit::Prop(this, picture, {x, Decor().Real(-1.5f, 0)}, kHeight);
  }

 private:
  static constexpr float kStartX = 37, kHeight = 6.5f;

  Routine Spawn() {
    for (const float x : {2.f, 13.f, 25.f}) AddBuilding(x);
    for (float wait = Decor().Real(3.1f, 6.1f);; wait = Decor().Real(10.1f, 16.1f)) {
      co_await Seconds(wait);
      AddBuilding(kStartX);
    }
  }
};

void City(Scene& scene) {
  const kit::PlanetColours& colours = kit::kDaverodColours;
  const Ref<Panel> sky = kit::Sky(scene, colours);
  const Ref<Object> clouds = kit::Clouds(scene, 3, 9, 13);
  const Ref<Object> farSkyline = kit::Skyline(scene, 9, colours.far, {.shift = 4});
  const Ref<Object> nearSkyline = kit::Skyline(scene, 6, colours.middle, {.shift = 17});
  // Behind the buildings that pass, the skylines step less often: each step draws its band again across the screen.
  // The far one, at under half the pace, waits for twice as far, so that it steps only along with the nearer one.
  for (const auto& [skyline, speed, steps] :
       {std::tuple{farSkyline, 0.25f, 2 * kSkylineSteps}, std::tuple{nearSkyline, 0.55f, kSkylineSteps}}) {
    kit::ScrollLand(skyline, speed)->StepInLongerSteps(steps);
  }
  const Ref<Object> buildings = NewObject(scene, "Buildings");
  buildings->Add<RottenReceptionMovingBuildings>();
  const auto air = NewObject(scene, "Air")->Add<RottenReceptionStinkingAir>();
  air->behind = {sky->object(), clouds, farSkyline, nearSkyline, buildings};
}

/// The banks of stink that bound the flight band.
void StinkClouds(Scene& scene) {
  const Ref<Object> banks = NewObject(scene, "Stink");
  constexpr int kPuffs = 8;
  for (const int row : {0, 1}) {
    for (int i = row; i < kPuffs; i += 2) {
      const float x = i * kStage.max.x / (kPuffs - 1);
      for (const Vec2 place : {Vec2{x, -0.2f - 0.3f * row}, Vec2{x, 17.1f + 0.3f * row}}) {
        const Ref<Sprite> puff = AddSprite(banks, kStinkPicture, place, 4.4f);
        puff->colour = row == 0 ? kWhite.Darker(0.1f) : kWhite;
        if (place.y > kStageCentre.y) puff->SetLocalAngle(180);
        kit::KeepMoving(puff, kit::Motion::Bob);
      }
    }
  }
  const auto fumes = NewObject(banks, "Fumes", {16, 0.6})->Add<props::SpawnBubbles>();
  fumes->BubblePrefab = AsTemplate(AddOval(scene, {}, {0.5, 0.5}, kStink.Lighter(0.4f).WithAlpha(0.55f))->object());
  fumes->Width = 15;
  fumes->Delay = {0.3, 0.9};
  fumes->speed = 1.2f;
}

Ref<RottenReceptionBossWater> BubbleTemplate(Scene& scene, Ref<RottenReceptionSettings> game, bool numbered) {
  const auto bubble = NewObject(scene, numbered ? "AnswerWater" : "MiniWater")->Add<RottenReceptionBossWater>();
  bubble->settings = game;
  bubble->radius = numbered ? 1.35f : 0.45f;
  const Ref<Sprite> skin = AddSprite(bubble, kBubblePicture, {}, 2 * bubble->radius);
  if (numbered) {
    // A pale middle keeps the number readable over whatever the bubble passes, the egg too.
    AddOval(bubble, {}, Vec2{1.9f, 1.9f} * bubble->radius, kit::kPaper.WithAlpha(0.85f));
    AddLabel(bubble, "", {}, {.size = 13});
    bubble->SetOrder(1);
  } else {
    skin->colour = Hex(0xB45CE8);
  }
  return AsTemplate(bubble);
}

Ref<RottenReceptionBoss> AddBoss(Scene& scene, Ref<RottenReceptionSettings> game) {
  const auto boss = NewObject(scene, "EggBoss", {29, 7})->Add<RottenReceptionBoss>();
  boss->settings = game;
  kit::Smoke(boss, {0.6, 2}, 0.8f, kStink.WithAlpha(0.8f));
  const Ref<Object> body = NewObject(boss, "Body");
  kit::KeepMoving(body, kit::Motion::Sway);
  const Ref<Sprite> shell = AddSprite(body, kEggPicture, {}, kEggHeight);
  boss->cracks = AddSprite(shell, "art/daverod/derara/cracks-1", {}, kEggHeight);
  boss->cracks->SetEnabled(false);
  boss->firePoint = NewObject(boss, "FirePoint", {-3.6, -0.5});
  boss->health = kit::HealthBar(boss, {0.3, 3.1}, {4, 0.5});
  boss->health->endGameOnDeath = false;
  boss->miniWater = BubbleTemplate(scene, game, false);
  boss->answerWater = BubbleTemplate(scene, game, true);
  boss->questionText = kit::Sign(scene, {16, 14.6}, {16, 2.1}, "", 12);
  boss->questionText->SetName("Question");
  boss->questionText->SetLayer(Layer::Front);
  return boss;
}

void AddVorby(Scene& scene, Ref<RottenReceptionSettings> game) {
  const Ref<Object> flyer = NewObject(game, "Flyer");
  flyer->SetOrder(1);
  game->SetPosition(kStartPlace);
  const Ref<Sprite> flame = AddSprite(flyer, "art/daverod/derara/jet", {-0.95, -0.85}, 1.1f);
  flame->pivot = {0.5, 1};
  game->flame = flame->object();
  AddSprite(flyer, "art/daverod/derara/jet-pack", {-0.95, -0.1}, 1.8f);
  game->vorby = kit::Vorby(flyer, {0, -1.3}, 3.2f, {.shadow = false});
  game->health = kit::TopBarHealth(game->topBar);
  game->health->endGameOnDeath = false;
  game->vorbyWater = AsTemplate(AddSprite(scene, kBubblePicture, {}, 1.6f)->Add<RottenReceptionVorbyWater>());
  game->vorbyWater->SetTint(Hex(0x4AA8E0));
}

/// A help picture: Vorby between the two banks of stink.
void FlightBand(Ref<Node> page) {
  for (const float x : {-4.4f, 0.f, 4.4f, -2.2f, 2.2f}) {
    AddSprite(page, kStinkPicture, {x, -2.4}, 1.7f);
    AddSprite(page, kStinkPicture, {x, 2.4}, 1.7f)->SetLocalAngle(180);
  }
  AddSprite(page, "art/ui/hand", {-3.2, 0}, 2.4f);
  AddSprite(page, "art/characters/vorby", {}, 2.9f);
  AddLabel(page, "↑", {2.6, 0}, {.size = 16});
}

/// A help picture: 2:3 and 4:6 in apples and pears.
void Fruit(Ref<Node> page) {
  for (int factor = 1; factor <= 2; ++factor) {
    const float middle = factor == 1 ? -6 : 6;
    for (int i = 0; i < 5 * factor; ++i) {
      const Vec2 place{middle + (i % 5 - 2) * 1.5f, 2 - i / 5 * 1.5f};
      AddSprite(page, i % 5 < 2 ? "stock/red-apple" : "stock/pear", place, 1.4f);
    }
    AddLabel(page, fmt::format("{}:{}", 2 * factor, 3 * factor), {middle, -1.8}, {.size = 14});
  }
  AddLabel(page, "× 2\n→", {0, 0.4}, {.size = 11});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_daverod01",
          .title = "Derara Zuvuvadud",
          .goal = "Tap to fly Vorby into the bubble with the missing number. Dodge the green clouds.",
          .howToPlay = {{"Tap anywhere to give Vorby a push upwards. The green clouds above and below him hurt.",
                         FlightBand},
                        {"Catch the bubble with the missing number to soak the egg. Dodge all the other bubbles.",
                         kit::PictureRow({"1:2 = 3:?", fmt::format("{}|6", kBubblePicture), "→", kEggPicture})}},
          .theory = {{"A <b>ratio</b> compares two amounts. Multiply both parts by the same number to make an "
                      "<b>equivalent</b> ratio.",
                      Fruit},
                     {"You can divide both parts by the same number too.\n6 was divided by 2 to make 3, so divide 10 "
                      "by 2 as well.",
                      story::Workings({"6:10 = 3:?", "6 ÷ 2 = 3\n10 ÷ 2 = 5\n6:10 = 3:5"})}}};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<RottenReceptionSettings>(scene, Options());
  City(scene);
  StinkClouds(scene);
  game->eggBoss = AddBoss(scene, game);
  AddVorby(scene, game);

  const auto tapArea = kit::MakeTappable(NewObject(scene, "TapArea", kStageCentre), kFullestScreen.size());
  tapArea->OnTap(game, &RottenReceptionSettings::boost)->actsOnPress = true;
  tapArea->clicked = "";

  // The hints stand left of the middle, so that a long one ends short of the cannon, where the first numbered
  // bubble waits however low the boss has drifted.
  constexpr Vec2 kHintPlace{14.5, 2};
  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {kit::Hint(tutorial, kHintPlace, OwnText("Keep tapping to fly.")), kit::PointingHand(tutorial, {12, 7})});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Fly into the missing number."), 10)});
}

const SceneEntry kScene("Levels/Daverod/RottenReception/Stage1", Build);

}  // namespace
}  // namespace vorby::daverod::derara
