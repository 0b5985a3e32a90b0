/*
 * Builds the seed-slicing stage, with one table of seed kinds supplying both the templates that
 * are thrown and the plants that grow. Build creates the game component early, because the seed
 * templates, question card, blade and tutorial are all tied to it. The card's fraction labels and
 * the seeds' labels are made empty, and the controller writes into them once play begins. The
 * bed's plants are placed here but hidden, and the catcher wakes them as seeds land.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/selecting_seeds/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/fraction_shapes.h"

namespace vorby::vodovadi::selecting_seeds {
namespace {

constexpr char kTextTable[] = "VodovadiSeedsStage1";

/// The paragraphs of its text table.
enum Text { kTitle, kGoal, kSwipe, kQuick, kPlanting, kSameDenominator, kScaleUp, kSimplify, kSwipeHint };

struct SeedKind {
  const char* picture;
  const char* plant;
  float height;  ///< of the largest seed
  Vec2 outline;  ///< the size of the oval that is cut and caught
  Colour juice;
};
// A row's index is the seed's type, which also picks its row of plants in the catcher, so a kind's
// seed and plant stay paired. Lanes are 5 wide: the tallest picture, 5.2, thrown at the largest
// scale of 0.9, is 4.68 long and just fits.
constexpr SeedKind kKinds[kSeedKinds] = {
    {"art/vodovadi/selecting_seeds/sunflower-seed", "stock/sunflower", 5.2f, {3.3f, 5.1f}, Hex(0xE8E4F0)},
    {"art/vodovadi/selecting_seeds/acorn", "stock/deciduous-tree", 5, {3.9f, 4.9f}, Hex(0xF7C27F)},
    {"art/vodovadi/selecting_seeds/pistachio", "stock/herb", 5, {3.7f, 4.9f}, Hex(0x9BD65C)},
    {"art/vodovadi/selecting_seeds/walnut", "stock/evergreen-tree", 4.8f, {4.3f, 4.7f}, Hex(0xE3B27E)}};

// The backdrop's ground, the soil, the catching box, the plants and Vorby are all placed from this
// height, so they move together when it changes.
constexpr float kBedTop = 2.4f;
constexpr Rect kHintArea{{0.3f, 8.4f}, {16, 11}};
// Throw works out its speed from this scale, and a lower value makes seeds rise higher. The
// highest seed must still turn below the foot of kHintArea, at 8.4.
constexpr float kSeedGravity = 0.18f;  ///< of the usual: a gentle throw still rises most of the way up the screen
constexpr Colour kSoil = Hex(0x7A4B2E);

// The seed is put together completely before AsTemplate, because the controller makes each thrown
// seed from this template and then sets only its motion, scale and number.
Ref<Object> SeedTemplate(Scene& scene, Ref<Vodovadi_Settings_Seeds> game, int kind) {
  const SeedKind& look = kKinds[kind];
  const Ref<Object> seed = NewObject(scene, "Seed");
  const auto stuff = seed->Add<SeedStuff>();
  stuff->type = kind;
  stuff->settings = game;
  stuff->juice = look.juice;
  const story::Sliceable pieces = story::MakeSliceable(seed, look.picture, look.height, look.outline, kSeedGravity);
  stuff->picture = pieces.picture;
  // The paper oval and the text both hang from this holder, which Throw scales by the inverse of
  // the seed's scale. At a scale of 0.5 the holder gets 2, so the oval stays 2.2 wide.
  stuff->label = pieces.label;
  // Room for a stacked fraction of two-figure numbers, with a margin at each side.
  AddOval(stuff->label, {}, {2.2f, 2.6f}, kit::kPaper.WithAlpha(0.9f));
  stuff->labelText = AddLabel(stuff->label, "", {}, {.size = 10, .colour = kit::kInk});
  return AsTemplate(seed);
}

/// A patch of the scrapyard that Vorby has turned into a garden.
void Garden(Scene& scene) {
  vodovadi::Scrapyard(scene, {.shift = 11, .groundTop = kBedTop + 0.9f});
  vodovadi::ScrapHeap(scene, {29.4, kBedTop + 0.8f}, 3.4f, true);
  kit::Prop(scene, "stock/potted-plant", {27.2, kBedTop + 1.5f}, 2.2f, kit::Motion::Sway);
}

Ref<SeedCatcher> Bed(Scene& scene) {
  // The bed runs past the sides of the widest screen and down to the foot of the tallest, so no corner of it shows.
  const Rect reach = kFullestScreen;
  // The centre lies midway between the screen's foot and the bed's top. With a foot at -4 the
  // panel would be centred on -0.8 and 6.4 high, reaching from -4 to 2.4.
  AddPanel(scene, {reach.centre().x, (reach.min.y + kBedTop) / 2}, {reach.size().x + 1, kBedTop - reach.min.y}, kSoil);
  // With the box added below, 3.6 high and centred on 0.6, the trigger reaches from -1.2 up to
  // kBedTop. Seeds start beneath it and pass through on the way up, which is why the catcher
  // ignores rising bodies.
  const Ref<Object> soil = NewObject(scene, "Bed", {16, kBedTop / 2 - 0.6f});
  const auto catcher = soil->Add<SeedCatcher>();
  const auto bed = AddBox2D(soil, {40, kBedTop + 1.2f});
  bed->isTrigger = true;
  bed->pickable = false;
  soil->Add<Body2D>()->kinematic = true;
  for (int kind = 0; kind < kSeedKinds; ++kind) {
    for (int i = 0; i < kPlantsOfAKind; ++i) {
      // Plants stand 2.1 apart, with 1.2 more between the second and third kinds: the sixth is at
      // 14.7, the seventh at 18 and the last at 28.5.
      const float x = 4.2f + 2.1f * static_cast<float>(kind * kPlantsOfAKind + i) + (kind > 1 ? 1.2f : 0);
      AddOval(scene, {x, kBedTop - 0.3f}, {1.5f, 0.5f}, kSoil.Darker(0.25f));
      const Ref<Sprite> plant = AddSprite(scene, kKinds[kind].plant, {x, kBedTop - 0.4f}, 3.2f);
      // The pivot is at the plant's foot, so that it grows up out of the soil when the catcher
      // scales it from 0.05 to 1.
      plant->pivot = {0.5f, 0};
      plant->object()->SetActive(false);
      // Plants appear in the order of i: with two seeds to a sprout, the second, fourth and sixth
      // seeds of a kind wake entries 0, 1 and 2. Every slot must be filled, as the catcher uses it
      // without a check.
      catcher->plants[kind][i] = plant->object();
    }
  }
  return catcher;
}

void QuestionCard(Scene& scene, Ref<Vodovadi_Settings_Seeds> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 13.2}, {11.5, 4.2});
  const auto part = [&](float x, const char* name, float size) {
    return AddLabel(card, "", {x, 0}, {.size = size, .colour = kit::kInk, .name = name});
  };
  game->fraction1 = part(-3.9f, "Fraction1", 16);
  game->symbol = part(-1.9f, "Symbol", 16);
  game->fraction2 = part(0.1f, "Fraction2", 16);
  AddLabel(card, "= ?", {3.2f, 0}, {.size = 16, .colour = kit::kInk});
}

/// A help picture: a sum of two fractions, drawn as bars, and its answer.
std::function<void(Ref<Node>)> Bars(std::vector<std::pair<int, int>> fractions, std::vector<std::string> between) {
  // The lists are captured by value, since the returned function runs after this call has ended.
  return [fractions, between](Ref<Node> page) {
    using namespace topics::pictures;
    const float width = kit::kHelpPictureSize.x / static_cast<float>(fractions.size());
    for (size_t i = 0; i < fractions.size(); ++i) {
      const float left = -kit::kHelpPictureSize.x / 2 + width * static_cast<float>(i);
      const auto [shaded, parts] = fractions[i];
      // The bar leaves 1.6 free at the right of its slot, and the sign stands in the middle of
      // that gap. The label's offset of -0.6 centres it under the bar, not under the slot.
      topics::DrawFigure(page, FractionBar(shaded, parts, kit::kCalm),
                         {{left + 0.4f, -0.6f}, {left + width - 1.6f, 1.4f}});
      AddLabel(page, fmt::format("<frac={}/{}>", shaded, parts), {left + width / 2 - 0.6f, -2.2f}, {.size = 10});
      // There is one sign fewer than there are fractions, so the last slot gets none.
      if (i < between.size()) AddLabel(page, between[i], {left + width - 0.8f, 0.4f}, {.size = 12});
    }
  };
}

// The "+60" picture repeats the controller's kMostPoints and must change with it. The second
// theory page works out the first page's sum, 1/2 + 1/3, over sixths.
kit::MinigameOptions Options() {
  return {.level = "Lvl_f18",
          .title = SceneText(0, kTitle),
          .goal = SceneText(0, kGoal),
          .howToPlay = {{SceneText(0, kSwipe), kit::PictureRow({"<frac=1/2> + <frac=1/4>", "art/ui/next",
                                                                "art/vodovadi/selecting_seeds/acorn|3/4"})},
                        {SceneText(0, kQuick),
                         kit::PictureRow({"art/ui/hand", "art/vodovadi/selecting_seeds/walnut", "+60"})},
                        {SceneText(0, kPlanting), kit::PictureRow({"art/vodovadi/selecting_seeds/sunflower-seed",
                                                                   "art/vodovadi/selecting_seeds/sunflower-seed",
                                                                   "art/ui/next", "stock/sunflower"})}},
          .theory = {{SceneText(0, kSameDenominator), Bars({{1, 2}, {1, 3}}, {"+"})},
                     {SceneText(0, kScaleUp), Bars({{3, 6}, {2, 6}, {5, 6}}, {"+", "="})},
                     {SceneText(0, kSimplify), Bars({{2, 4}, {1, 2}}, {"="})}},
          .startsWithBegin = true};
}

void Build(Scene& scene) {
  // The text table goes on the camera before Options() asks for its paragraphs.
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<Vodovadi_Settings_Seeds>(scene, Options());
  game->feedbackPlace = {16, 9, 0};
  game->slashes = {"audio/effects/whoosh", "audio/effects/splash", "audio/effects/pop", "audio/effects/whoosh",
                   "audio/effects/flip"};
  Garden(scene);
  game->vorby = kit::Vorby(scene, {2.2, kBedTop + 0.4f}, 3.6f);
  // Throw takes the length of a round from this list, so a kind without a template would never be
  // thrown and its plants would never grow.
  for (int kind = 0; kind < kSeedKinds; ++kind) game->fruit.push_back(SeedTemplate(scene, game, kind));
  const Ref<Object> garbage = NewObject(scene, "Garbage");
  Bed(scene);
  QuestionCard(scene, game);
  story::AddBlade<SeedCut>(scene, garbage, game->controls);

  game->tutorial = kit::Tutorial(scene);
  // Under the question card, above the highest that a seed is thrown, so no seed passes under the hint.
  game->tutorial->AddStage({story::FittedHint(game->tutorial, kHintArea, SceneText(0, kSwipeHint))});
  // Stage 1 is empty on purpose: the first sliced seed, right or wrong, switches to it from the
  // hint in stage 0.
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Vodovadi/SelectingSeeds/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::selecting_seeds
