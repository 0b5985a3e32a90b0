// Vorby's fuel bench in the scrapyard: three beakers with their scales of tenths, the target cards above them, and
// the flask on the left and the dropper on the right.
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/mixing_fuel/controller.h"
#include "story/vodovadi/mixing_fuel/tenths.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::mixing_fuel {
namespace {

constexpr float kGroundTop = 2.4f, kBenchTop = 3.4f;
constexpr float kBeakerHeight = 6.4f, kBeakerWidth = 3;
constexpr float kBeakerX[] = {10, 16, 22};
constexpr float kCardY = 12.1f;
constexpr Vec3 kFlaskHome{4.6f, kBenchTop + 1.7f, -1}, kDropperHome{26.6f, kBenchTop + 1.9f, -1};
/// On the ground below the bench, under each tool.
constexpr float kCaptionY = 1.9f;
/// On the ground in front of the bench, between the words under the two tools.
constexpr Rect kHintArea{{6.8f, 0.1f}, {25.2f, 2.5f}};
/// The most seconds of purity a beaker can hold: ten points each, so a perfect brew of three is worth 1,080.
constexpr float kSpoilSeconds = 36;
/// Where the works' chimneys end behind the beakers: below the beakers' rims, since glass the works can be seen
/// through would show a chimney as a tube inside it, and a cap rising over a rim as a scrap.
constexpr float kWorksTop = 9.6f;
constexpr Colour kGlass = Hex(0xE6F6FF), kPure = Hex(0x3DDC97), kSpoilt = Hex(0x8A6A55), kWood = Hex(0x9A6A4A);

void Bench(Scene& scene) {
  const Ref<Object> bench = NewObject(scene, "Bench");
  const Ref<Panel> top = AddPanel(bench, {16, kBenchTop - 0.3f}, {29, 0.6f}, kWood, 0.2f);
  top->lip = 0.2f;
  top->lipColour = kWood.Darker(0.3f);
  // Its legs stand near its ends, clear of the tools' labels.
  for (const float x : {2.0f, 30.0f})
    AddPanel(bench, {x, (kBenchTop + kGroundTop) / 2 - 0.6f}, {0.7f, 2.4f}, kWood.Darker(0.2f));
  Cog(bench, {29.5f, 11}, 2.2f);
}

/// Lamp posts beyond the ends of the bench, seen on a wide screen clear of the board and Vorby, and fuel drums and a
/// pump on the ground beyond the bench's legs, well clear of the hint in front of it.
void FuelStore(Scene& scene) {
  for (const float x : {-1.3f, 33.3f}) {
    kit::Prop(scene, "art/scenery/lamp", {x, kGroundTop - 0.1f}, 8.2f)->SetLayer(Layer::Backdrop);
  }
  for (const Vec2 spot : {Vec2{0.7f, 0.2f}, Vec2{-0.8f, 0.2f}, Vec2{-2.3f, 0.2f}}) {
    kit::Prop(scene, "stock/oil-drum", spot, 1.4f)->SetLayer(Layer::Backdrop);
  }
  kit::Prop(scene, "stock/fuel-pump", {34.6f, 0.2f}, 1.6f)->SetLayer(Layer::Backdrop);
}

/// A beaker on the bench with its scale of ten tenths, the liquid inside, and its target card above.
LevelTwoSettings_Vodovadi::Beaker Beaker(Scene& scene, int index) {
  LevelTwoSettings_Vodovadi::Beaker beaker;
  const Ref<Object> holder = NewObject(scene, fmt::format("Beaker{}", index), {kBeakerX[index], kBenchTop});
  AddPanel(holder, {0, kBeakerHeight / 2}, {kBeakerWidth, kBeakerHeight}, kGlass, 0.35f);
  beaker.mask = NewObject(holder, "Mask");
  beaker.liquid = AddPanel(beaker.mask, {0, kBeakerHeight / 2}, {kBeakerWidth - 0.3f, kBeakerHeight}, kPure, 0.3f);
  const Ref<Object> surface = NewObject(holder, fmt::format("Surface{}", index));
  AddPanel(surface, {}, {kBeakerWidth - 0.3f, 0.16f}, kWhite.WithAlpha(0.6f), 0.08f);
  beaker.surface = surface;
  beaker.bubbles = NewObject(holder, "Bubbles", {0, 0.8f});
  for (int b = 0; b < 3; ++b) {
    const Ref<Panel> bubble =
        AddOval(beaker.bubbles, {-0.7f + 0.7f * static_cast<float>(b), 0.4f * static_cast<float>(b)}, {0.35f, 0.35f},
                kWhite.WithAlpha(0.7f));
    kit::KeepMoving(bubble, kit::Motion::Bob);
  }
  // The scale: a mark for every tenth, a longer one at five tenths and at the top.
  for (int tenth = 1; tenth <= kMostTenths; ++tenth) {
    const bool long_ = tenth == 5 || tenth == 10;
    AddPanel(holder,
             {-kBeakerWidth / 2 + (long_ ? 0.45f : 0.3f), kBeakerHeight * static_cast<float>(tenth) / 10, -0.3f},
             {long_ ? 0.9f : 0.6f, 0.09f}, kit::kInk)
        ->object()
        ->SetName(fmt::format("Tick{}_{}", index, tenth));
  }
  const Ref<Panel> rim = AddPanel(holder, {0, kBeakerHeight + 0.1f, -0.3f}, {kBeakerWidth + 0.3f, 0.3f}, kGlass, 0.15f);
  rim->borderWidth = 0.05f;
  rim->borderColour = kSteel;
  beaker.card = kit::Card(scene, {kBeakerX[index], kCardY}, {2.8f, 2.9f});
  beaker.card->object()->SetName(fmt::format("Target{}", index));
  beaker.requirement = AddLabel(beaker.card, "", {}, {.size = 9, .box = {2.6f, 2.7f}, .name = "Requirement"});
  beaker.alarm = NewObject(beaker.card, "Alarm", {1.35f, 1.35f, -0.1f});
  AddOval(beaker.alarm, {}, {1, 1}, kHazard);
  AddLabel(beaker.alarm, "!", {}, {.size = 7, .colour = kit::kInk, .name = "AlarmMark"});
  kit::KeepMoving(beaker.alarm, kit::Motion::Bob);
  AddPanel(scene, {kBeakerX[index], (kCardY + kBeakerHeight + kBenchTop) / 2 - 0.4f}, {0.12f, 0.9f}, kDarkSteel);
  return beaker;
}

/// A tool on the bench that the pupil drags onto a beaker, with its word below it.
Ref<GenericAnswerBoxes> Tool(Scene& scene, const char* name, Vec3 home, bool flask, const std::string& word) {
  const Ref<Object> tool = NewObject(scene, name, home);
  if (flask) {
    AddOval(tool, {0, -0.5f}, {2.2f, 2}, kGlass.WithAlpha(0.8f));
    AddOval(tool, {0, -0.75f}, {1.8f, 1.3f}, kPure);
    AddPanel(tool, {0, 0.75f}, {0.8f, 1.2f}, kGlass.WithAlpha(0.8f), 0.2f);
    AddPanel(tool, {0, 1.4f}, {1, 0.3f}, kRust, 0.12f);
  } else {
    AddPanel(tool, {0, -0.3f}, {0.5f, 2.6f}, kGlass.WithAlpha(0.85f), 0.25f);
    AddPanel(tool, {0, -0.7f}, {0.34f, 1.4f}, kPure, 0.15f);
    AddOval(tool, {0, 1.3f}, {1.1f, 1.1f}, kit::kStop);
  }
  AddTriggerBox(tool, {2.4f, 3.2f});
  const auto drag = tool->Add<GenericAnswerBoxes>();
  drag->boxPos = home;
  // Written on the ground below the bench: a caption that says what the tool does, not a key.
  AddLabel(scene, word, {home.x, kCaptionY, -1}, {.size = 6.5f, .box = {3.8f, 0.9f}, .name = "Caption"});
  return drag;
}

/// A help picture: a beaker-like bar of ten tenths with `shaded` filled, and its fraction.
std::function<void(Ref<Node>)> TenthsBar(int shaded) {
  return [=](Ref<Node> page) {
    for (int tenth = 0; tenth < kMostTenths; ++tenth) {
      AddPanel(page, {-4.5f + 0.9f * static_cast<float>(tenth), 0.6f}, {0.84f, 1.3f},
               tenth < shaded ? kPure : kit::kCalm, 0.1f);
    }
    // The table's label reads the numeral, "10" and the words, a line each.
    const std::vector<std::string> lines = Split(SceneText(0, kFirstTenth + shaded - 1), "\n");
    AddLabel(page, "<frac=" + std::to_string(shaded) + "/10>  =  " + lines.back(), {0, -1.1f}, {.size = 8});
  };
}

/// A help picture: a beaker filled to `tenths` on its scale of ten, level with the target beside it.
std::function<void(Ref<Node>)> MatchedBeaker(int tenths) {
  return [=](Ref<Node> page) {
    constexpr float kHeight = 3.8f, kWidth = 2.3f, kBottom = -1.9f, kX = -2.4f;
    const float level = kBottom + kHeight * static_cast<float>(tenths) / kMostTenths;
    AddPanel(page, {kX, kBottom + kHeight / 2}, {kWidth, kHeight}, kit::kCalm, 0.3f);
    AddPanel(page, {kX, (kBottom + level) / 2}, {kWidth - 0.24f, level - kBottom}, kPure, 0.2f);
    for (int tenth = 1; tenth < kMostTenths; ++tenth) {
      AddPanel(page, {kX - kWidth / 2 + 0.3f, kBottom + kHeight * static_cast<float>(tenth) / kMostTenths},
               {tenth == 5 ? 0.6f : 0.36f, 0.07f}, kit::kInk);
    }
    // The target's mark runs from the liquid's top to its card.
    AddPanel(page, {kX + 1.9f, level}, {kWidth + 1.2f, 0.12f}, kit::kInk);
    const Ref<Panel> card = AddPanel(page, {kX + 4.6f, level}, {2.8f, 2.6f}, kit::kAttention, 0.4f);
    AddLabel(card, "<frac=" + std::to_string(tenths) + "/10>", {}, {.size = 11, .box = {2.6f, 2.4f}});
  };
}

/// `heard` when the targets are said, not written: the start page speaks of the speakers only then.
kit::MinigameOptions Options(bool spoken, bool heard) {
  std::vector<kit::HelpPage> howToPlay{{story::Paragraph(kMission), TenthsBar(6)}};
  if (heard) howToPlay.push_back({story::Paragraph(kListen), kit::PictureRow({std::string("art/ui/speaker")})});
  howToPlay.push_back({story::Paragraph(kInstructions), kit::PictureRow({std::string("art/ui/hand")})});
  howToPlay.push_back({story::Paragraphs({kFlaskHint, kDropperHint}), TenthsBar(7)});
  howToPlay.push_back({story::Paragraph(kMatch), MatchedBeaker(7)});
  return {.level = spoken ? "Lvl_f02_2" : "Lvl_f02",
          .title = story::StageTitle("Mixing Fuel", spoken ? 2 : 1),
          .goal = story::Paragraph(heard ? kListenGoal : kDragEither),
          .howToPlay = std::move(howToPlay),
          .theory = {{story::Lesson(kLearning, kObjective), TenthsBar(3)}}};
}

void Build(Scene& scene, bool spoken) {
  scene.camera()->Add<TextReader>(spoken ? "Vodovadi/MixingFuel2" : "Vodovadi/MixingFuel");
  // Where no voice can say the targets, the cards show them written, as in the first stage.
  const bool heard = spoken && CanBeHeard();
  const auto game = kit::Minigame<LevelTwoSettings_Vodovadi>(scene, Options(spoken, heard));
  game->spoken = heard;
  // The spoken stage is the evening shift at the fuel store, further along the works: its lamps are lit, and the
  // drums and the pump stand below the bench.
  // Clouds and the moon show whole or not at all behind the cards.
  // No moon: it would hang against the target signs' badges. The first stage's works stand with each chimney behind
  // a beaker or clear between things, none at an edge.
  Scrapyard(
      scene,
      {.shift = spoken ? -3.f : 2.4f, .groundTop = kGroundTop, .moon = false, .dusk = spoken, .worksTop = kWorksTop});
  if (spoken) FuelStore(scene);
  Bench(scene);
  // Above the cards, clear of their alarms, so that it is plain what the numbers on them are.
  kit::Sign(scene, {16, 14.75f}, {12, 1.3f}, SceneText(0, kTargets), 8.5f)->object()->SetName("Targets");
  for (int i = 0; i < 3; ++i) {
    game->beakers[i] = Beaker(scene, i);
    if (!heard) continue;
    game->sayers[i] = kit::ListenButton(scene, {kBeakerX[i] - 2.3f, kCardY - 0.6f});
    game->sayers[i]->SetName("Listen" + std::to_string(i));
    game->controls.push_back(game->sayers[i]->object());
  }
  game->leadIn = SceneText(0, kLeadIn);
  for (int k = 0; k < kMostTenths; ++k) game->tenthWords[k] = Split(SceneText(0, kFirstTenth + k), "\n").back();
  game->beakerHeight = kBeakerHeight;
  game->liquidColours = {kPure, kSpoilt};
  game->howLongToSpoil = kSpoilSeconds;
  game->vorby = kit::Vorby(scene, {30.2f, kGroundTop - 0.2f}, 3, {.facing = kit::Facing::Left});
  game->flask = Tool(scene, "Flask", kFlaskHome, true, SceneText(0, kAdd));
  game->dropper = Tool(scene, "Dropper", kDropperHome, false, SceneText(0, kRemove));
  game->controls.push_back(game->flask->object());
  game->controls.push_back(game->dropper->object());

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(heard ? kListen : kCompare))});
}

const SceneEntry kScene("Levels/Vodovadi/MixingFuel/Stage1", [](Scene& scene) { Build(scene, false); });
/// The targets are spoken, not shown.
const SceneEntry kSpoken("Levels/Vodovadi/MixingFuel/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vodovadi::mixing_fuel
