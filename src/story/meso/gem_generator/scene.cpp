/*
 * Builds the Gem Generator scene and hands its parts to the GGSettings controller. Build creates
 * the controller first, because AddPillar fills its list of slots, then adds the backdrop, three
 * pillars, the tray, a gem template and the Submit button. Gem serves both play and the help
 * pictures, so a change to its looks shows in both.
 */
#include "engine/physics/collider.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/meso/gem_generator/controller.h"
#include "texts/text_reader.h"

namespace vorby::meso::gem_generator {
namespace {

constexpr char kGemPicture[] = "art/meso/gem_generator/gem";
constexpr float kGemSize = 2.3f;
constexpr float kPillarFoot = 4.1f;
// The tray spans 15.2 ± 10.4, so 4.8 to 25.6, and Submit 28.8 ± 2.6, so 26.2 to 31.4; widening
// either eats into the 0.6 between them.
constexpr Vec2 kTrayPlace{15.2, 1.9}, kSubmitPlace{28.8, 1.9};
constexpr Colour kStone = Hex(0x8A7B62);

void Glade(Scene& scene) {
  const kit::PlanetColours& colours = kit::kMesoColours;
  kit::Sky(scene, colours);
  kit::KeepSceneryWhole(kit::Clouds(scene, 3));
  kit::Mountains(scene, 14, colours.far, {.shift = 9});
  kit::TreeLine(scene, 10, colours.middle);
  kit::TreeLine(scene, 7.5f, colours.near, {.shift = 5});
  kit::Grass(scene, 4.8f, colours.ground);
  kit::Prop(scene, "art/scenery/palm", {1.2, 4}, 11, kit::Motion::Sway);
  kit::Prop(scene, "art/scenery/palm", {31, 4}, 9.5f, kit::Motion::Sway);
  kit::Prop(scene, "stock/parrot", {30.2, 12.4}, 1.8f, kit::Motion::Bob);
}

/// A stone pillar with four slots. Returns the words on its sign.
Ref<Label> AddPillar(Scene& scene, Ref<GGSettings> game, Pillar kind, float x, Colour colour) {
  const Ref<Sprite> stone = AddSprite(scene, "art/meso/gem_generator/pillar", {x, kPillarFoot}, 9.6f);
  // Pivoted at the middle of its foot, the pillar stands on kPillarFoot, and the slots and the
  // sign are placed by their height above that.
  stone->pivot = {0.5, 0};
  stone->SetName(fmt::format("Pillar{}", static_cast<int>(kind)));
  for (int i = 0; i < kSlotsPerPillar; ++i) {
    // Slots 0 and 1 form the upper row, left then right, and 2 and 3 the lower. A fifth would fall
    // on slot 2, so a larger kSlotsPerPillar needs a new layout here.
    const Ref<Panel> hollow = AddOval(stone, {i % 2 ? 1.3 : -1.3, i < 2 ? 4.9 : 2.3}, {kGemSize, kGemSize}, kStone);
    hollow->SetName("Slot");
    game->slots.emplace_back(hollow->Add<GGPillar>())->kind = kind;
  }
  // Wider than the pillar, so that a hundred and the language's word for "only" stay big enough to read.
  const Ref<Panel> sign = kit::Card(stone, {0, 8.1}, {6.6, 2.9}, colour);
  // The words shrink to fit within the sign in every language.
  AddLabel(sign, OwnText("Factors of"), {0, 0.8}, {.size = 6.5, .box = {4.6, 0.9}});
  const Ref<Label> number =
      AddLabel(sign, OwnText("both"), {0, -0.45}, {.size = 15, .box = {5.4, 1.7}, .name = "Number"});
  // A longer word for "both" shrinks on one line rather than breaking over the sign's two.
  number->wrap = false;
  // All three signs start out with "both". Build keeps the labels of the outer pillars for the
  // controller and drops the middle one.
  return number;
}

Ref<GGGem> Gem(Ref<Node> parent, Vec2 position, std::string number = "") {
  const auto gem = NewObject(parent, "Gem", position)->Add<GGGem>();
  AddSprite(gem, kGemPicture, {}, kGemSize);
  gem->label = AddLabel(gem, std::move(number), {}, {.size = 10});
  gem->rightMark = AddSprite(gem, "art/ui/right-mark", {0.9, 0.9}, 1);
  gem->rightMark->SetActive(false);
  return gem;
}

/// A help picture: three signs, each with the gems that belong under it.
void SortedExample(Ref<Node> page) {
  struct Column {
    int only;  ///< the one number that the gems divide; 0 for both
    Colour colour;
    std::vector<int> gems;
  };
  float x = -7.5f;
  for (const Column& column :
       {Column{12, kit::kCalm, {4}}, Column{0, kit::kAttention, {2, 3, 6}}, Column{18, kit::kGo, {9}}}) {
    // The pattern is looked up at run time, so fmt can't check it while compiling and needs
    // fmt::runtime.
    const std::string sign = column.only ? fmt::format(fmt::runtime(OwnText("{} only")), column.only) : OwnText("both");
    kit::Sign(page, {x, 1.7}, {6, 2}, sign, 9, column.colour);
    // Centres the row under its sign: three gems start at x - 2 × 2.3 / 2 = x - 2.3. The list must
    // not be empty, as size() - 1 is unsigned and would wrap round.
    float gemX = x - (column.gems.size() - 1) * kGemSize / 2;
    for (int number : column.gems) Gem(page, {std::exchange(gemX, gemX + kGemSize), -1.2}, std::to_string(number));
    x += 7.5f;
  }
}

// The 12 points stand in the words and again in PointsPicture, so a new value has to go into both.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_m10",
      .title = "Gem Generator",
      .goal = "Drag each gem to the number it divides, or to the middle if it divides both. Tap Submit.",
      .howToPlay = {{"Drag every gem onto a pillar. You can move a gem again until you tap Submit.", SortedExample},
                    {"A right gem wins 12 points and a wrong gem loses 12. Sort as many as you can before time is up!",
                     story::PointsPicture(12, 12)}},
      .theory = {{"A <b>factor</b> divides a number exactly, with nothing left over. "
                  "Factors come in pairs: 3 and 4 are both factors of 12.",
                  story::Workings({"12 = 1 × 12\n12 = 2 × 6\n12 = 3 × 4"})},
                 {"A <b>common factor</b> divides both numbers exactly.\n2, 3 and 6 are common factors of 12 and 18, "
                  "and so is 1.",
                  SortedExample}},
      .seconds = 420};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<GGSettings>(scene, Options());
  Glade(scene);
  game->leftPillar = AddPillar(scene, game, Pillar::Left, 7.4f, kit::kCalm);
  AddPillar(scene, game, Pillar::Middle, 16, kit::kAttention);
  game->rightPillar = AddPillar(scene, game, Pillar::Right, 24.6f, kit::kGo);
  // Small enough to stand whole between the screen's edge and the tray.
  game->vorby = kit::Vorby(scene, {2.4, 0.6}, 4.4f);

  game->gemSpot = AddSprite(scene, "stock/gem-stone", {16, 14.8}, 3)->object();
  game->gemSpot->SetLocalScale(0);
  game->slider = kit::Card(scene, kTrayPlace, {20.8, 3}, kStone)->object();
  // Eight gems, the most that DealGems deals, span 7 × 2.5 + 2.3 = 19.8 and so fit the tray's
  // 20.8.
  game->gemSpacing = 2.5f;
  game->gem = AsTemplate(Gem(scene, {}));
  // Only the template gets a box; the gems in the help pictures have none.
  AddBox(game->gem, {kGemSize, kGemSize});

  game->submit = kit::Button(scene, kSubmitPlace, OwnText("Submit"),
                             {.size = {5.2, 2.4}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"});
  game->submit->OnTap(game, &GGSettings::Submit)->hotkey = "return";
  game->controls.push_back(game->submit);

  const auto tut = game->tut = kit::Tutorial(scene);
  // The hand's second point, {8, 8}, lies on the left pillar, between its rows of slots at 4.1 +
  // 4.9 = 9 and 4.1 + 2.3 = 6.4.
  tut->AddStage({kit::Hint(tut, {16, 14.8}, OwnText("Drag each gem to its pillar.")),
                 kit::PointingHand(tut, kTrayPlace, Vec2{8, 8})});
  tut->AddStage({});
  tut->AddStage({kit::PointingHand(tut, kSubmitPlace + Vec2{1.6, 0})});
}

const SceneEntry kScene("Levels/Meso/GemGenerator/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::gem_generator
