// Deep space above Phobia, for words and for numbers.
#include "engine/render/screen.h"
#include "framework/kit/palette.h"
#include "story/common/shooting_stars.h"
#include "story/phobia/asteroids/controller.h"
#include "story/phobia/common/scene_pieces.h"
#include "texts/text_reader.h"

namespace vorby::phobia::asteroids {
namespace {

constexpr char kRocket[] = "art/phobia/rocket", kMeteor[] = "art/phobia/meteor", kGem[] = "stock/gem-stone";
// The card's height also sets how far below the top bar a meteor's option counts as readable.
constexpr Vec2 kShipStart{16, 9}, kFirePlace{29.2, 2}, kFireSize{4.6, 2.6}, kOptionCardSize{3.3, 2.1};

/// Where the two games differ in their looks.
struct Sector {
  // The defaults below suit a planet 11 high and a stage that no card covers; both games give
  // their own values for them.
  Colour horizon;
  Picture planet;
  Vec2 planetFoot;
  float planetHeight = 11;
  /// The height up to which a card hides the stage.
  float hiddenBelow = 0;
};

/// Returns the part that slides with the ship.
Ref<Object> Space(Scene& scene, const Sector& sector) {
  kit::Sky(scene, kit::kSpaceDark, sector.horizon);
  const Ref<Object> background = NewObject(scene, "Background");
  // The whole background is one object, so moving it carries the glows, stars and planets
  // together.
  background->SetLayer(Layer::Backdrop);
  kit::Glow(background, {8, 12}, 20, kColours.horizon.WithAlpha(0.3f));
  kit::Glow(background, {25, 6}, 18, kColours.water.WithAlpha(0.16f));
  kit::Stars(background, 90, {{-1, -1}, {33, 19}});
  kit::Prop(background, sector.planet, sector.planetFoot, sector.planetHeight)->colour =
      kit::kLilac;  // dimmed: it is no target
  kit::Prop(background, "art/planets/ringed", {5.5, 11}, 3, kit::Motion::Bob);
  kit::Prop(background, "art/planets/candy", {19, 13.6}, 1.3f, kit::Motion::Bob);
  return background;
}

// The clickable surface is an object of its own, not a child, so it neither moves nor turns with
// the ship.
Ref<AsteroidPhonicsShip> Ship(Scene& scene) {
  const auto ship = NewObject(scene, "Ship", kShipStart)->Add<AsteroidPhonicsShip>();
  ship->speed = 6.5f;
  ship->SetOrder(2);
  // The ship's own x axis is its forward one: the jet sits at -2 on it, so after this quarter turn
  // the jet is below and the nose points up.
  ship->SetAngle(90);
  ship->jets = AddSprite(ship, "art/phobia/jet", {-2, 0}, 1.1f);
  kit::KeepMoving(ship->jets, kit::Motion::Twinkle);
  AddSprite(ship, kRocket, {}, 2.5f);
  ship->clickable = NewObject(scene, "Clickable")->Add<story::TouchSurface>();
  // A template from which shots are made. Its size is only for looks, as the controller measures a
  // hit from the shot's middle with a fixed reach.
  ship->proj = AsTemplate(AddPanel(scene, {}, {1.2, 0.4}, kit::kGo, 0.2f)->Add<Projectile>());
  return ship;
}

// Rock and card are separate children because Launch scales the rock alone, by 2 to 3. The card
// thus keeps its size, and its text neither grows nor spins with the rock.
Ref<AsteroidPhonicsMeteor> Meteor(Scene& scene) {
  const auto meteor = NewObject(scene, "asteroid")->Add<AsteroidPhonicsMeteor>();
  meteor->rock = NewObject(meteor, "Rock");
  // At 2.05 high the picture reaches about 1.03 from its middle for each unit of scale. The
  // controller's kDrawnRadiusPerScale covers that with 1.05, so the two must change together.
  kit::Prop(meteor->rock, kMeteor, {}, 2.05f, kit::Motion::Spin);
  meteor->option = OptionCard(meteor, {}, kOptionCardSize);
  meteor->option->SetOrder(1);  // so that no passing rock hides it
  return meteor;
}

// The order matters. The ship takes the background and the tutorial, and the meteor and gem
// templates take the ship, so each is made after what it refers to.
Ref<AsteroidPhonicSettings> BuildGame(Scene& scene, const kit::MinigameOptions& options, const Sector& sector) {
  const auto game = PhonicsMinigame<AsteroidPhonicSettings>(scene, options);
  const Ref<Object> background = Space(scene, sector);
  const auto stars = background->Add<story::ShootingStars>();
  stars->percent = 30;
  stars->tick = 1;
  stars->flight = {16, -10};
  stars->picture = "art/phobia/shooting-star";
  stars->fades = true;
  game->ship = Ship(scene);
  game->ship->background = background;
  game->ship->tutorial = game->tutorial;
  // The steering area begins above the card along the foot: at 2.4 for words and at 3.6 for
  // numbers.
  game->ship->steeringArea = {{0, sector.hiddenBelow}, {32, 16}};
  // Its sight begins 0.5 above the card. The meteor's Update takes the same 0.5 off again as
  // kFloorMargin to find the card's top, so a change to one needs the other.
  game->meteor = AsTemplate(Meteor(scene));
  // An option is read only with the whole of its card below the top bar: a rock drifting along under the bar's pills
  // hurries out of sight rather than let them hide its number.
  game->meteor->inSight = {{0.5, sector.hiddenBelow + 0.5f}, {31.5, kit::kTopBarFoot - kOptionCardSize.y / 2 - 0.1f}};
  // Set on the template before any meteor is launched, since a rock that comes round the stage
  // reads the ship's position to choose its new heading.
  game->meteor->ship = game->ship;
  game->gem = AsTemplate(AddSprite(scene, kGem, {}, 1.4f)->Add<AsteroidPhonicsHealGem>());
  game->gem->settings = game;
  game->gem->ship = game->ship;

  // The key that fires, and its hand, keep to the bottom right corner of any screen, as the speaker does to the left.
  const auto fire = KeepToEdges(kit::Button(scene, {kFirePlace.x, kFirePlace.y, 0}, OwnText("Fire"),
                                            {.size = {kFireSize.x, kFireSize.y},
                                             .colour = kit::kAttention,
                                             .icon = "art/ui/star",
                                             .fontSize = 8,
                                             .name = "Fire"}),
                                {1, -1});
  // The button and the space key share one handler, so both fire in the same way.
  fire->OnTap(game->ship, &AsteroidPhonicsShip::Fire)->hotkey = "space";
  fire->actsOnPress = true;
  AddControl(game, fire);

  const Ref<GennericTutorial> tutorial = game->tutorial;
  // The first hand moves from 3 to 7 units right of where the ship starts, and the second points
  // at the fire button. A hit on a meteor asks for stage 2, whichever of these is showing.
  tutorial->AddStage({kit::PointingHand(tutorial, kShipStart + Vec2{3, 1}, kShipStart + Vec2{7, 2})});
  tutorial->AddStage({kit::PointingHand(tutorial, fire->object())});
  return game;
}

// Both games use these pages. The 20 and 10 points are written out as text, so they must be kept
// in step with kRightPoints and kWrongPoints in the controller.
std::vector<kit::HelpPage> HowToFly() {
  return {{"Hold your finger on the screen and the rocket flies to it. Tap Fire to shoot.",
           story::PictureRowOnBlue({kRocket, "art/ui/next", "art/ui/hand"})},
          {"Shoot or bump the right rock for 20 points and a gem. The wrong rock loses 10 points.",
           story::PictureRowOnBlue({kRocket, kMeteor, "art/ui/next", kGem})}};
}

// Leaves questionText unset, and by that the controller asks word questions, with two meteors
// each.
void BuildWords(Scene& scene) {
  const auto game =
      BuildGame(scene,
                {.level = "Lvl_p1",
                 .title = "Word Asteroids",
                 .goal = "Listen to the word. Hold the screen to fly your rocket. Bump or shoot the rock that matches.",
                 .howToPlay = HowToFly(),
                 .seconds = 360},
                {kit::kSpaceLight, "art/planets/phobia", {31.2, 4}, 6.5f, /*hiddenBelow=*/2.4f});
  // The card is centred at 1.35 and 2 high, so its top is at 2.35, just under the 2.4 given as
  // hiddenBelow. A taller card needs a higher value there.
  TaskCard(game, {15.7, 1.35}, {17, 2}, "Listen, then hit the rock with the word you heard.",
           "Hit the rock with the word \"{}\".", {0, -1});
}

// The same game with sums. The example in its theory goes through the bottom number first: 20 ÷ 4
// is 5, and 5 × 3 is 15.
void BuildNumbers(Scene& scene) {
  const auto game = BuildGame(
      scene,
      {.level = "Lvl_p7",
       .title = "Fraction Asteroids",
       .goal = "Hold the screen to fly your rocket. Bump or shoot the rock with the answer.",
       .howToPlay = HowToFly(),
       .theory = {{"To find a fraction of a number, divide by the bottom number. Then multiply by the top number.",
                   kit::PictureRow({OwnText("<frac=3/4> of 20"), "art/ui/next", "20 ÷ 4 × 3 = 15"})},
                  {"Fractions, decimals and percentages are three ways to write the same amount.",
                   kit::PictureRow({"<frac=1/4>", "=", "0.25", "=", "25%"})}},
       .seconds = 600},
      {Hex(0x1F6F8B),
       "art/planets/ice",
       {31, 3},
       11,
       /*hiddenBelow=*/3.6f});
  game->speaksAtOnce = false;
  // Having this label is what switches the controller to sums, so it must be set before the first
  // question. Centred at 2 and 3.2 high, it ends at 3.6, exactly the hiddenBelow above.
  game->questionText = kit::Sign(scene, {15.5, 2}, {22, 3.2}, "", 13);
  game->questionText->SetName("Question");
  AddControl(game, game->questionText);
}

// One entry for each level. Both builders go through BuildGame, so a change there reaches the two
// of them.
const SceneEntry kWords("Levels/Phobia/AsteroidPhonics/Stage1", BuildWords);
const SceneEntry kNumbers("Levels/Phobia/AsteroidFractions/Stage1", BuildNumbers);

}  // namespace
}  // namespace vorby::phobia::asteroids
