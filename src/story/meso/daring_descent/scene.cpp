#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "story/meso/daring_descent/controller.h"

namespace vorby::meso::daring_descent {
namespace {

constexpr char kGlue[] = "art/meso/daring_descent/glue", kArrow[] = "art/meso/daring_descent/arrow";
constexpr char kLightning[] = "art/meso/daring_descent/lightning", kSlab[] = "art/meso/daring_descent/slab";
constexpr Colour kEarth = Hex(0x8A5F4A), kDeepRock = Hex(0x3E3070);
constexpr Colour kCrystals[] = {kit::kCalm, kit::kGo, Hex(0xFF8FB8)};
constexpr const char* kLaneNames[] = {"Left", "Middle", "Right"};
constexpr const char* kLaneKeys[] = {"left", "down", "right"};

void Rim(Scene& scene) {
  kit::Sky(scene, kit::kMesoColours);
  kit::Clouds(scene, 3);
  kit::TreeLine(scene, 10, kit::kMesoColours.middle);
  kit::Grass(scene, LedgeHeight(-1), kit::kMesoColours.ground);
  for (float x : {3.f, 29.f}) kit::Prop(scene, "art/scenery/palm", {x, 3.5}, 10, kit::Motion::Sway);
}

/// One screen of the hole, which darkens with depth.
void AddLedge(Scene& scene, int ledge) {
  const Ref<Object> level = NewObject(scene, "Ledge", {0, LedgeHeight(ledge) - LedgeHeight(-1)});
  level->SetLayer(Layer::Backdrop);
  const Colour rock = Lerp(kEarth, kDeepRock, static_cast<float>(ledge) / kLedges);
  kit::StoneWall(level, kStage, rock);
  AddPanel(level, {16, 3.3}, {32, 0.7}, rock.Darker(0.4f));
  for (float x : {1.f, 31.f}) AddPanel(level, {x, 9}, {2, 18}, rock.Darker(0.4f));
  for (float x : {3.4f, 28.6f}) {
    const Colour crystal = Decor().Pick(kCrystals);
    kit::Glow(level, {x, 5}, 8, crystal.WithAlpha(0.35f));
    kit::Prop(level, "art/scenery/crystals", {x, 3.6}, Decor().Real(2, 3.2f))->colour = crystal;
    kit::Prop(level, "stock/bat", {x, Decor().Real(9, 13)}, 1.6f, kit::Motion::Bob);
  }
  for (float x : kLanes) AddSprite(level, kSlab, {x, 2.7}, 2.6f);
  if (ledge == kLedges) kit::Yunna(level, {5.5, 3.7}, 4)->Loop(kit::Move::Wave);
}

Ref<Hazard> HazardTemplate(Scene& scene, const char* picture, float height, int damage, float spin) {
  const auto hazard = AddSprite(scene, picture, {}, height)->Add<Hazard>();
  hazard->damage = damage;
  hazard->spin = spin;
  return AsTemplate(hazard);
}

void AddQuestionPanel(Scene& scene, Ref<DaringDescentSettings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  game->panel = NewObject(controls, "Panel");
  game->question = kit::Sign(game->panel, {14.6, 14.2}, {17.2, 2.4}, "", 11);
  game->question->SetName("Question");
  game->countdown = kit::Sign(game->panel, {24.9, 14.2}, {2.4, 2.4}, "", 13, kit::kAttention);
  for (int lane = 0; lane < std::ssize(kLanes); ++lane) {
    kit::MakeTappable(NewObject(game->panel, "Lane", {kLanes[lane], 5}), {7, 10})
        ->OnTap(game, &DaringDescentSettings::Jump, lane);
    const auto plate = kit::Button(game->panel, {kLanes[lane], 11.1}, "0",
                                   {.size = {6, 2.4}, .colour = kit::kCalm, .fontSize = 13, .name = kLaneNames[lane]});
    plate->OnTap(game, &DaringDescentSettings::Jump, lane)->hotkey = kLaneKeys[lane];
    game->plates.push_back(plate);
  }
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_m11",
      .title = "Daring Descent",
      .goal =
          "Something is alive at the bottom of this hole! Tap the right answer to stand under it before the "
          "countdown ends. Lightning strikes the other two.",
      .howToPlay = {{"Stand under the right answer to drop to the next ledge. There are ten ledges.",
                     kit::PictureRow({kLightning, "art/characters/vorby", kLightning})},
                    {"Glue holds you for a moment, and arrows sting. Tap where you stand to hop over them.",
                     kit::PictureRow({kGlue, kArrow})}},
      .theory = {{"A <b>square number</b> is a number times itself. For a <b>cube number</b>, use it three times.",
                  kit::PictureRow({"4² = 4 × 4 = 16\n2³ = 2 × 2 × 2 = 8"})},
                 {"A <b>prime number</b> has exactly two factors: 1 and itself.",
                  kit::PictureRow({"2, 3, 5, 7, 11, 13, 17, 19"})},
                 {"To multiply by 10, move each digit one place to the left. To divide by 10, move it to the right.",
                  kit::PictureRow({"34 × 100 = 3400\n560 ÷ 10 = 56"})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<DaringDescentSettings>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  Rim(scene);
  for (int ledge = 0; ledge <= kLedges; ++ledge) AddLedge(scene, ledge);
  game->vorby = kit::Vorby(scene, {kLanes[1], LedgeHeight(-1)}, 4.4f, {.shadow = false});
  game->hazards = NewObject(scene, "Hazards");
  game->glueBall = HazardTemplate(scene, kGlue, 1.6f, 0, 70);
  game->arrow = HazardTemplate(scene, kArrow, 0.7f, 1, 0);
  game->lightningStrike = AsTemplate(kit::Prop(scene, kLightning, {}, 6));

  game->health = kit::TopBarHealth(scene);
  game->health->endGameOnDeath = false;
  const Ref<Object> depth = NewObject(scene, "Depth");
  depth->SetLayer(Layer::Hud);
  game->progress = kit::Counter(depth, {22, kit::kLivesPlace.y}, 4.8f, "art/ui/down", "", "Ledges");
  AddQuestionPanel(scene, game);

  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({kit::Hint(tut, {16, 1.4}, "Tap the right answer to stand under it.")});
  tut->AddStage({kit::Hint(tut, {16, 1.4}, "Now wait for the lightning!")});
}

const SceneEntry kScene("Levels/Meso/DaringDescent/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::daring_descent
