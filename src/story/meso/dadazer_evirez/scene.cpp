#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/common/whole_in_sight.h"
#include "story/meso/dadazer_evirez/controller.h"
#include "story/meso/dadazer_evirez/puzzles.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/pictures/groups.h"

namespace vorby::meso::dadazer_evirez {
namespace {

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kLesson = 5,
  kTapToJump = 7,
  kTarSlows,
  kOilLights,
  kUseKeypad,
  kDoorsOpen,
  kKeypadHint = 13,
  kDistanceHint = 42,
  kOilBarHint,
  kJumpWord = 58
};

constexpr char kTar[] = "art/meso/dadazer_evirez/tar", kBottle[] = "art/meso/dadazer_evirez/bottle";
constexpr char kLantern[] = "art/meso/dadazer_evirez/lantern", kLeaf[] = "art/meso/dadazer_evirez/door-leaf";
constexpr float kFloor = 3.6f, kLeafHeight = 6.2f;
constexpr int kLongestEntry = 3;
constexpr Vec2 kJumpPlace{28.4, 1.8}, kHintPlace{12, 1.8};
constexpr Vec2 kNextPlace{22.4, 13.6}, kNextSize{18.6, 3.6};

/// Two stage-widths of one part of the temple side by side, which slide past for ever: the scroller moves them back a
/// stage's width whenever they have slid that far. So the first reaches out to the widest screen's left edge and the
/// second to its right, and neither overlaps the other, which would draw that part twice and hide what stands there.
Ref<Object> Scrolling(Scene& scene, Ref<W6L3Settings> game, const char* name,
                      const std::function<void(Ref<Node> part, float at, Rect reach)>& build) {
  const Ref<Object> part = NewObject(scene, name);
  for (const int copy : {0, 1}) {
    Rect reach = kFullestScreen;
    reach.max.x = copy == 0 ? kStage.max.x : reach.max.x + kStage.size().x;
    build(part, copy * kStage.size().x, reach);
  }
  game->background.push_back(kit::ScrollLand(part, 0));
  return part;
}

void Temple(Scene& scene, Ref<W6L3Settings> game) {
  const Ref<Object> hall = Scrolling(scene, game, "Hall", [](Ref<Node> hall, float at, Rect reach) {
    // It stops at the floor, whose masonry would cover it.
    kit::StoneWall(hall, {{at, kFloor}, {at + kStage.size().x, kStage.max.y}}, Hex(0xE0B878), reach);
    // The sun masks and the vines show whole or not at all as they slide behind the question and the hint, and a mask
    // fades away whole at a side of the screen.
    const Ref<Object> masks = NewObject(hall, "Masks");
    kit::KeepSceneryWhole(masks);
    for (float x : {at + 5, at + 21}) {
      kit::Prop(hall, "art/meso/dadazer_evirez/column", {x, kFloor}, 14.4f);
      constexpr float kMaskSize = 4.4f;
      kit::Prop(masks, "art/meso/dadazer_evirez/sun-mask", {x + 8, 8.5}, kMaskSize)
          ->object()
          ->Add<story::FadeAtSides>()
          ->halfWidth = kMaskSize / 2;
      kit::Prop(masks, "art/meso/common/vine", {x + 3.8f, 8.4}, 7.4f);
    }
  });
  // Behind everything in play, so that its wall is no card that hides the masks.
  hall->SetLayer(Layer::Backdrop);
}

void AddDoor(Scene& scene, Ref<W6L3Settings> game) {
  game->door = NewObject(scene, "Door", {-5, kFloor + kLeafHeight});
  const auto leaf = [&](bool upper) {
    const Ref<Sprite> stone = AddSprite(game->door, kLeaf, {}, kLeafHeight);
    stone->pivot = {0.5, 0};
    stone->SetLocalAngle(upper ? 0 : 180);
    return stone;
  };
  game->upperLeaf = leaf(true);
  game->lowerLeaf = leaf(false);
  for (const Rect& band : {Rect{{0, 0}, {32, kFloor}}, Rect{{0, 15.6}, {32, 18}}}) {
    Scrolling(scene, game, "Masonry", [band](Ref<Node> masonry, float at, Rect reach) {
      kit::BrickWall(masonry, {band.min + Vec2{at, 0}, band.max + Vec2{at, 0}}, Hex(0xB9744E), reach);
    });
  }
}

Ref<Item> ItemTemplate(Scene& scene, bool oil) {
  const auto item = NewObject(scene, oil ? "Oil" : "Tar")->Add<Item>();
  item->oil = oil;
  item->sprite = oil ? AddSprite(item, kBottle, {0, 1}, 2) : AddSprite(item, kTar, {}, 1.3f);
  return AsTemplate(item);
}

void AddRunner(Scene& scene, Ref<W6L3Settings> game) {
  const auto vorby = game->vorby = NewObject(scene, "Runner", {5.5, kFloor})->Add<RunnerVorby>();
  for (const Ref<kit::LandScroller>& part : game->background) vorby->inTheDark.push_back(part->object());
  vorby->inTheDark.push_back(game->door);
  vorby->inTheDark.push_back(game->track);
  // The lantern's light reaches the floor and a column's width around him, a little stronger at its heart: it is
  // blended over the scrolling wall in every frame, and a wider halo would add only a fringe too faint to see.
  vorby->glow = kit::Glow(vorby, {1.5, 2}, 10, kit::kAttention.WithAlpha(0.45f));
  vorby->figure = kit::Vorby(vorby, {}, 4.6f, {.shadow = false});
  vorby->figure->Hold(kLantern, 1.6f);

  const Ref<Panel> gauge = kit::Pill(game->topBar, kit::kLivesPlace, kit::kLivesSize);
  AddSprite(gauge, kLantern, {-1.6, 0}, 1.2f);
  vorby->oilBar = kit::Bar(gauge, {0.5, 0}, {2.8, 0.6}, kit::kAttention);
}

void AddTablet(Ref<Node> parent, Ref<W6L3Settings> game) {
  Tablet& tablet = game->tablet;
  tablet.root = kit::Card(parent, {22.3, 8}, {18.4, 14.4}, Hex(0xE3D3AE));
  tablet.root->Add<kit::PopsUp>();
  tablet.question = kit::Sign(tablet.root, {0, 4.8}, {17.4, 3.8}, "", 9);
  tablet.question->SetName("Question");

  tablet.typing = NewObject(tablet.root, "Typing");
  tablet.holderIcon = AddSprite(tablet.typing, kLantern, {-6.4, 0.4}, 3.2f);
  tablet.itemIcon = AddSprite(tablet.typing, kLantern, {-2.6, 0.4}, 3.2f);
  tablet.entry = kit::AnswerBox(tablet.typing, {-3.6, -4.4}, {6, 2.4});
  kit::ListenButton(tablet.typing, {-7.8, -4.4}, tablet.question);
  kit::NumberKeypad(tablet.typing, {4.7, -2.2}, {.pitch = 2.3f, .submit = false})
      ->TypeInto(tablet.entry, kLongestEntry);

  for (int i = 0; i < 4; ++i) {
    const auto button = kit::Button(tablet.root, {i % 2 ? 4.3 : -4.3, i < 2 ? 0 : -4.2}, "0",
                                    {.size = {7.6, 3.4}, .colour = kit::kCalm, .fontSize = 14, .name = "Option"});
    tablet.answers.push_back(button->OnTap(game, &W6L3Settings::SubmitEasy, i));
  }
}

void AddControls(Scene& scene, Ref<W6L3Settings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  const auto field = kit::MakeTappable(NewObject(scene, "Field", kStageCentre), kFullestScreen.size());
  field->clicked.clear();
  game->jump = kit::Button(controls, kJumpPlace, SceneText(0, kJumpWord),
                           {.size = {5.6, 2.4}, .colour = kit::kAttention, .fontSize = 11, .name = "Jump"});
  game->jump->hotkey = "space";
  KeepToEdges(game->jump->object(), {1, -1});
  for (const Ref<GenericMenus>& button : {field, game->jump}) {
    button->OnTap(game, &W6L3Settings::Jump)->actsOnPress = true;
  }
  AddTablet(controls, game);
  // High on the wall, above anything on the floor and Vorby's jumps; its door says that it is the next door's.
  const Ref<Object> next = game->nextCard = NewObject(controls, "Next", kNextPlace);
  kit::Card(next, {}, kNextSize);
  AddSprite(next, "stock/door", {-kNextSize.x / 2 + 1.3f, 0}, 1.8f);
  game->nextQuestion =
      AddLabel(next, "", {0.9f, 0}, {.size = 8.5f, .box = kNextSize - Vec2{3.2, 0.4}, .name = "NextQuestion"});
  game->nextQuestion->minFontSize = 6;
  next->SetActive(false);
}

void AddHints(Scene& scene, Ref<W6L3Settings> game) {
  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, story::Paragraph(kTapToJump)),
                      KeepToEdges(kit::PointingHand(tutorial, kJumpPlace + Vec2{2, 0}), {1, -1})});
  tutorial->AddStage({});
  // Under Vorby and left of the tablet, in words small enough for two lines there in every language.
  tutorial->AddStage({story::FittedHint(tutorial, {{0.3, 0.2}, {12.8, 3.4}}, story::Paragraph(kKeypadHint), 6)});

  // The oil's lies under its gauge. The distance's lies on the floor's masonry, below the tar, where no pillar stands
  // behind it: under the next door's question, a pillar or vine would peep through the slot between them.
  const auto gauges = game->tutorial2 = kit::Tutorial(scene);
  gauges->SetName("Tutorial2");
  gauges->AddStage({story::FittedHint(gauges, {{6.5, 0.2}, {24.5, 2.9}}, story::Paragraph(kDistanceHint))});
  gauges->AddStage({story::FittedHint(gauges, {{0.3, 12.2}, {12.8, 15.6}}, story::Paragraph(kOilBarHint))});
}

/// A help picture: shepherds, each beside a row of ten sheep.
std::function<void(Ref<Node>)> Flocks(int shepherds) {
  return [shepherds](Ref<Node> page) {
    using topics::pictures::Array;
    constexpr int kSheepEach = 10;
    const topics::Figure flocks =
        topics::SideBySide({Array(shepherds, 1, "stock/farmer"), Array(shepherds, kSheepEach, "art/words/sheep")});
    topics::DrawFigure(page, flocks, {{-12.5, -3.2}, {5, 3.2}});
    AddLabel(page, fmt::format("{} × {} = {}", shepherds, kSheepEach, shepherds * kSheepEach), {9, 0}, {.size = 12});
  };
}

kit::MinigameOptions Options() {
  const std::vector<std::string> lesson = Split(SceneText(0, kLesson), "\n\n");
  const auto part = [&](size_t index) { return index < lesson.size() ? story::Unwrapped(lesson[index]) : ""; };
  return {
      .level = "Lvl_m03",
      .title = "Dadazer Evirez",
      .goal = story::Paragraph(kMission),
      .howToPlay = {{story::Paragraph(kTapToJump) + " " + story::Paragraph(kTarSlows),
                     kit::PictureRow({"art/ui/hand", kTar})},
                    {story::Paragraph(kOilLights), kit::PictureRow({kBottle, "→", kLantern})},
                    {story::Paragraph(kDistanceHint), kit::PictureRow({"art/characters/vorby", Units("25 m"), kLeaf})},
                    {story::Paragraph(kUseKeypad) + " " + story::Paragraph(kDoorsOpen),
                     kit::PictureRow({"art/ui/right-mark", "→", kLeaf})}},
      .theory = {{part(0), Flocks(1)}, {part(1) + " " + part(2), Flocks(5)}},
      .seconds = 360};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<W6L3Settings>(scene, Options());
  Temple(scene, game);
  AddDoor(scene, game);
  game->track = NewObject(scene, "Track", {0, kFloor});
  game->tar = ItemTemplate(scene, false);
  game->oil = ItemTemplate(scene, true);

  game->distance = story::ProgressCounter(game, "stock/door", "Distance");
  AddRunner(scene, game);
  AddControls(scene, game);
  AddHints(scene, game);
}

const SceneEntry kScene("Levels/Meso/DadazerEvirez/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::dadazer_evirez
