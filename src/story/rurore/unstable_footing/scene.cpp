#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "story/common/help_pages.h"
#include "story/rurore/unstable_footing/controller.h"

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

/// A help picture: a pie beside some working.
std::function<void(Ref<Node>)> PieBeside(std::string working, std::vector<int> slices = {10, 5, 3, 2}) {
  return [working, slices](Ref<Node> page) {
    const Ref<Object> pie = NewObject(page, "Example", {-6, 0});
    pie->SetLocalScale(0.7f);
    DrawPie(pie, LaidOut({.slices = slices}));
    AddLabel(page, working, {4.5, 0}, {.size = 9});
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_a04",
      .title = "Unstable Footing",
      .goal =
          "Help Vorby across before the cave falls in! Turn each table into a pie chart or a line graph and tap "
          "Submit. Then say whether statements are true or false.",
      .howToPlay = {{"Choose a colour, then tap or drag over the slices. Keep each colour's slices together. "
                     "Tap a slice again to clear it.",
                     PieBeside("Red 10\nBlue 5\nGreen 3\nYellow 2")},
                    {"Drag each point of the line graph to its number in the table.", LineExample},
                    {"Read the chart and tap True or False. Each right answer moves Vorby on.",
                     story::PointsPicture(kVerdictPoints, kVerdictPoints)},
                    {"Your health drains while you think, and faster as your score grows. Points fill it up again.",
                     kit::PictureRow({"stock/gem-stone", "→", "stock/red-heart", fmt::format("+{}", kFillPoints)})}},
      .theory = {{"A <b>pie chart</b> shows how a total is shared. Our pie has 20 slices. "
                  "Divide the total by 20 to find what one slice stands for.",
                  PieBeside("Total 40, Blue 10\nOne slice: 40 ÷ 20 = 2\nBlue: 10 ÷ 2 = 5 slices")},
                 {"When the total is less than 20, share out the slices. Divide 20 by the total to find how many "
                  "slices stand for 1.",
                  PieBeside("Total 4, Red 2\n20 ÷ 4 = 5 slices for 1\nRed: 2 × 5 = 10 slices", {10, 5, 5, 0})},
                 {"The whole pie is 100%, so each slice is 5%.", PieBeside("Red: a half, 50%\nBlue: a quarter, 25%")},
                 {"On a <b>line graph</b>, the height of each point shows its value. "
                  "Here there are 3 more lions than birds.",
                  LineExample}},
      .seconds = 480};
}

Ref<GennericTutorial> FirstSteps(Scene& scene) {
  const auto tutorial = kit::Tutorial(scene);
  constexpr Vec2 kUnderThePie{17, 5.5}, kOverTheLine{18, 11};
  tutorial->AddStage({kit::Hint(tutorial, kUnderThePie, "Drag over the slices that should be red."),
                      kit::PointingHand(tutorial, {7.5, 14}, Vec2{10, 11.5})});
  tutorial->AddStage({kit::Hint(tutorial, kUnderThePie, "Paint the other colours too, then tap Submit.")});
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, kOverTheLine, "Drag each point to its number."), DragGesture(tutorial)});
  tutorial->AddStage({kit::Hint(tutorial, kOverTheLine, "Tap Submit when all five match the table.")},
                     /*skippable=*/true);
  tutorial->AddStage({});
  tutorial->AddStage({kit::Hint(tutorial, {23.8, 7.8}, "Is that true or false?")});
  return tutorial;
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<PieSettings>(scene, Options());
  game->rumbleObjs = Cavern(scene);
  SetUpCrossing(scene, game, Hex(0x8A6F9E), "Submit");
  game->health = kit::TopBarHealth(game->topBar, kFullHealth);
  game->tutorial = FirstSteps(scene);
}

const SceneEntry kScene("Levels/Rurore/UnstableFooting/Stage1", Build);

}  // namespace
}  // namespace vorby::rurore::unstable_footing
