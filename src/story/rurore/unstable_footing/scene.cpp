#include <algorithm>

#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "story/common/help_pages.h"
#include "story/rurore/unstable_footing/controller.h"
#include "story/rurore/unstable_footing/texts.h"
#include "texts/text_reader.h"

namespace vorby::rurore::unstable_footing {
namespace {

constexpr int kFullHealth = 160;

/// The cave under the temple. Returns the part of it that shakes.
Ref<Object> Cavern(Scene& scene) {
  kit::Sky(scene, Hex(0x3A2560), Hex(0xE0763F));
  const Ref<Object> rock = NewObject(scene, "Rock");
  kit::Mountains(rock, 11, Hex(0x7A4470), {.shift = 3});
  for (const float x : {7.f, 17.f, 26.f}) AddSprite(rock, "art/rurore/column", {x, 8.5}, 17)->colour = Hex(0x8A5A84);
  kit::Mesas(rock, 6, Hex(0x5C356A), {.shift = 11});
  kit::Water(rock, 1.4f, Hex(0xFF8A3D));
  kit::CaveFrame(rock);
  kit::Prop(rock, "art/scenery/crystals", {0.9, 3.7}, 2.2f)->colour = kit::kCalm;
  kit::Prop(rock, "art/scenery/crystals", {31.2, 3.7}, 2.6f)->colour = Hex(0xFF9FD0);
  for (const float x : {11.f, 21.f}) kit::Smoke(rock, {x, 1}, 1, kit::kAttention.WithAlpha(0.25f));
  return rock;
}

/// A help picture: a pie beside some working, a line of its text to a line on the page, the two centred together.
/// Long lines shrink to fit beside the pie rather than break.
std::function<void(Ref<Node>)> PieBeside(int working, std::vector<int> slices = {10, 5, 3, 2}) {
  return [lines = SceneText(0, working), slices](Ref<Node> page) {
    constexpr float kPieScale = 0.7f, kPieWidth = 7, kGap = 1.2f;
    const Ref<Label> label = AddLabel(page, lines, {}, {.size = 9, .align = Align::Left});
    label->lineSpacing = 1.15f;
    const Rect bounds = label->localBounds();
    const Vec2 room{kit::kHelpPictureSize.x - kPieWidth - kGap, kit::kHelpPictureSize.y};
    const float scale = std::min({1.f, room.x / bounds.size().x, room.y / bounds.size().y});
    const float left = -(kPieWidth + kGap + scale * bounds.size().x) / 2;
    const Ref<Object> pie = NewObject(page, "Example", {left + kPieWidth / 2, 0});
    pie->SetLocalScale(kPieScale);
    DrawPie(pie, LaidOut({.slices = slices}));
    label->object()->SetLocalScale(scale);
    label->object()->SetLocalPosition({left + kPieWidth + kGap - scale * bounds.min.x, -scale * bounds.centre().y});
  };
}

kit::MinigameOptions Options() {
  using story::Paragraph;
  return {.level = "Lvl_a04",
          .title = Paragraph(kTitle),
          .goal = Paragraph(kGoal),
          .howToPlay = {{Paragraph(kHowToPaint), PieBeside(kPieExample)},
                        {Paragraph(kHowToDrag), LineExample},
                        {Paragraph(kHowToJudge), story::PointsPicture(kVerdictPoints, kVerdictPoints)},
                        {Paragraph(kHowHealthGoes), kit::PictureRow({"stock/gem-stone", "→", "stock/red-heart",
                                                                     fmt::format("+{}", kFillPoints)})}},
          .theory = {{Paragraph(kPieChart), PieBeside(kSliceWorking)},
                     {Paragraph(kSmallTotals), PieBeside(kSmallTotalWorking, {10, 5, 5, 0})},
                     {Paragraph(kPercentages), PieBeside(kPercentWorking)},
                     {Paragraph(kLineGraph), LineExample}},
          .seconds = 480};
}

Ref<GennericTutorial> FirstSteps(Scene& scene) {
  const auto tutorial = kit::Tutorial(scene);
  constexpr Vec2 kUnderThePie{17, 5.5}, kOverTheLine{18, 11};
  // The hand paints along the pie's lower rim, its fingertip on the slices and the rest of it outward, below the pie:
  // across the pie it would lie on the slices at either end, and beside it on the colour keys.
  constexpr float kFingertipInside = 0.45f, kFromDegrees = 275, kToDegrees = 240;
  tutorial->AddStage({kit::Hint(tutorial, kUnderThePie, story::Paragraph(kHintPaintRed)),
                      kit::TurningHand(tutorial, kPieCentre, kPieRadius - kFingertipInside, kFromDegrees, kToDegrees)});
  tutorial->AddStage({kit::Hint(tutorial, kUnderThePie, story::Paragraph(kHintPaintTheRest))});
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, kOverTheLine, story::Paragraph(kHintDragPoint)), DragGesture(tutorial)});
  tutorial->AddStage({kit::Hint(tutorial, kOverTheLine, story::Paragraph(kHintSubmitLine))},
                     /*skippable=*/true);
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, {23.8, 7.8}, story::Paragraph(kHintJudge))});
  return tutorial;
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<PieSettings>(scene, Options());
  game->rumbleObjs = Cavern(scene);
  game->homeX = 1.6f;  // under the pie's rim, not against it
  SetUpCrossing(scene, game, Hex(0x8A6F9E), story::Paragraph(kSubmit));
  game->health = kit::TopBarHealth(game->topBar, kFullHealth);
  game->tutorial = FirstSteps(scene);
}

const SceneEntry kScene("Levels/Rurore/UnstableFooting/Stage1", Build);

}  // namespace
}  // namespace vorby::rurore::unstable_footing
