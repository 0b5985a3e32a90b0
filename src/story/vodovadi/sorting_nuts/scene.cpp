// Vorby's nut rack in the scrapyard: three threaded screws on a steel bench, a "From" and a "To" button under each,
// and four nuts labelled with fractions that drop onto them.
#include <fmt/format.h>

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
#include "story/vodovadi/sorting_nuts/controller.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::sorting_nuts {
namespace {

constexpr int kSpokenStage = 4, kSpokenPoints = 200;

constexpr float kGroundTop = 3.2f, kFootY = 3.6f;
constexpr float kScrewX[] = {7.5f, 16, 24.5f};
constexpr float kNutScale = 1.3f, kNutHeight = 1.8f, kLift = 12;
constexpr float kScrewHeight = 7.8f;
constexpr Colour kNutSteel = Hex(0xB8C4D9), kThread = Hex(0x6F7A94);

void Screw(Scene& scene, LevelThreeSettings_Vodovadi& game, int index) {
  const Ref<Object> screw = NewObject(scene, fmt::format("Screw{}", index), {kScrewX[index], kFootY});
  AddPanel(screw, {0, -0.2f, 0.2f}, {7.6f, 0.5f}, kDarkSteel, 0.2f);
  AddPanel(screw, {0, kScrewHeight / 2, 0.1f}, {0.7f, kScrewHeight}, kThread, 0.3f);
  // The thread: a groove every half unit.
  for (float y = 0.3f; y < kScrewHeight - 0.2f; y += 0.5f)
    AddPanel(screw, {0, y, 0.05f}, {0.7f, 0.1f}, kThread.Darker(0.35f));
  AddOval(screw, {0, kScrewHeight, 0.05f}, {0.9f, 0.5f}, kThread.Lighter(0.2f));
  game.screws[index].body = screw;
  const Vec3 buttons{kScrewX[index], 1.5f, -1};
  game.screws[index].from = kit::Button(scene, buttons, SceneText(0, kFrom),
                                        {.size = {4, 1.9f}, .colour = kit::kGo, .name = fmt::format("From{}", index)});
  game.screws[index].from->OnTap(Ref<LevelThreeSettings_Vodovadi>(&game), &LevelThreeSettings_Vodovadi::SelectScrew,
                                 index);
  game.screws[index].to = kit::Button(scene, buttons, SceneText(0, kTo),
                                      {.size = {4, 1.9f}, .colour = kHazard, .name = fmt::format("To{}", index)});
  game.screws[index].to->OnTap(Ref<LevelThreeSettings_Vodovadi>(&game), &LevelThreeSettings_Vodovadi::TryMove, index);
  game.controls.push_back(game.screws[index].from->object());
  game.controls.push_back(game.screws[index].to->object());
}

LevelThreeSettings_Vodovadi::Nut Nut(Scene& scene, int index, bool spoken) {
  LevelThreeSettings_Vodovadi::Nut nut;
  nut.object = NewObject(scene, fmt::format("Nut{}", index), {16, 30});
  nut.glow = AddPanel(nut.object, {0, 0, 0.05f}, {4, 2.6f}, kHazard, 0.6f);
  nut.glow->softness = 0.35f;
  nut.glow->object()->SetName("Glow");
  nut.body = AddPanel(nut.object, {}, {4, kNutHeight}, kNutSteel, 0.35f);
  nut.body->bottomColour = kSteel;
  nut.body->borderWidth = 0.08f;
  nut.body->borderColour = kDarkSteel;
  const Ref<Panel> face = AddPanel(nut.object, {0, 0, -0.05f}, {2.5f, kNutHeight - 0.2f}, kit::kPaper, 0.25f);
  if (!spoken) {
    nut.text = AddLabel(face, "", {0, 0, -0.05f}, {.size = 8.5f, .box = {2.3f, kNutHeight - 0.2f}, .name = "Text"});
    return nut;
  }
  // A question mark and the speaker that says the fraction.
  nut.text = AddLabel(face, "", {-0.6f, 0, -0.05f}, {.size = 8, .box = {1, kNutHeight - 0.3f}, .name = "Text"});
  nut.sayer = kit::ListenButton(face, {0.5f, 0, -0.1f});
  nut.sayer->SetName(fmt::format("Listen{}", index));
  return nut;
}

/// A help picture: a screw with nuts of the fractions given, smallest on top, each as wide as its value says.
std::function<void(Ref<Node>)> Stack(std::vector<Fraction> fractions) {
  return [=](Ref<Node> page) {
    // Four nuts and the screw's tip keep inside the picture's room, clear of the page's title.
    AddPanel(page, {0, 0}, {0.4f, 6}, kThread, 0.15f);
    float y = -2.2f;
    for (const Fraction fraction : fractions) {
      const Ref<Panel> nut = AddPanel(page, {0, y}, {NutWidth(fraction.value(), 0) * 0.9f, 1.42f}, kNutSteel, 0.25f);
      nut->borderWidth = 0.05f;
      nut->borderColour = kDarkSteel;
      AddLabel(nut, fmt::format("<frac={}/{}>", fraction.top, fraction.bottom), {0, 0, -0.05f},
               {.size = 8, .box = {1.8f, 1.4f}});
      y += 1.46f;
    }
  };
}

/// A help picture: bars of one whole, each shaded as far as its fraction.
std::function<void(Ref<Node>)> Bars(std::vector<Fraction> fractions) {
  return [=](Ref<Node> page) {
    float y = 1.6f;
    for (const Fraction fraction : fractions) {
      constexpr float kWidth = 7;
      const float part = kWidth / static_cast<float>(fraction.bottom);
      for (int piece = 0; piece < fraction.bottom; ++piece) {
        AddPanel(page, {-3.5f + part * (static_cast<float>(piece) + 0.5f) - 1, y}, {part - 0.08f, 1.1f},
                 piece < fraction.top ? kRust : kit::kCalm, 0.08f);
      }
      AddLabel(page, fmt::format("<frac={}/{}>", fraction.top, fraction.bottom), {4.2f, y},
               {.size = 8, .box = {2, 1.4f}});
      y -= 1.6f;
    }
  };
}

/// `heard` when the fractions are said, not written: the start page speaks of the speakers only then.
kit::MinigameOptions Options(bool spoken, bool heard) {
  const std::vector<Fraction> sorted{{4, 5}, {2, 3}, {1, 2}, {1, 4}};
  kit::MinigameOptions options{
      .level = spoken ? "Lvl_f03_4" : "Lvl_f03",
      .title = story::StageTitle("Sorting Nuts", spoken ? kSpokenStage : 1),
      .goal = story::Paragraph(heard ? kListenStartGoal : kStartGoal),
      .howToPlay = {{story::Paragraph(kMission), Stack(sorted)},
                    {story::Paragraph(kInstructions), kit::PictureRow({std::string("art/ui/hand")})},
                    {story::Paragraphs({kRule, kGoal}), Stack({{3, 4}, {3, 10}})}},
      .theory = {{story::Lesson(kLearning, kObjective), Bars({{1, 4}, {1, 2}, {3, 4}})}}};
  if (heard) {
    options.howToPlay.insert(options.howToPlay.begin() + 1,
                             {story::Paragraph(kListen), kit::PictureRow({std::string("art/ui/speaker")})});
  }
  return options;
}

void Build(Scene& scene, bool spoken) {
  scene.camera()->Add<TextReader>(spoken ? "Vodovadi/SortingNuts4" : "Vodovadi/SortingNuts");
  // Where no voice can say the fractions, the nuts show them written, as in the first stage.
  const bool heard = spoken && CanBeHeard();
  const auto game = kit::Minigame<LevelThreeSettings_Vodovadi>(scene, Options(spoken, heard));
  // Listening is done indoors, in the quiet of the workshop.
  if (spoken) {
    // Its lamps hang beyond the ends of the hint that stands under the lintel.
    Workshop(scene, kGroundTop, -4.6f);
    kit::Prop(scene, "art/scenery/boiler", {2.4f, kGroundTop}, 4.2f)->SetLayer(Layer::Backdrop);
    kit::Smoke(scene, {2.9f, kGroundTop + 4.4f, 0}, 0.6f);
  } else {
    // Clouds and the moon show whole or not at all behind the cards. The works' chimneys stand between the poles,
    // not in slivers behind them.
    Scrapyard(scene, {.shift = 14, .groundTop = kGroundTop});
  }
  const Ref<Panel> bench = AddPanel(scene, {16, kFootY - 0.75f, 0.3f}, {28, 0.9f}, kDarkSteel.Darker(0.2f), 0.2f);
  bench->lip = 0.2f;
  bench->lipColour = kDarkSteel.Darker(0.4f);
  if (spoken) {
    Cog(scene, {30.4f, 11.6f}, 1.8f);
  } else {
    ScrapHeap(scene, {1.5f, kGroundTop}, 3.5f);
    Cog(scene, {30, 12}, 2.6f);
  }
  for (int s = 0; s < kScrews; ++s) Screw(scene, *game, s);
  game->spoken = heard;
  for (int n = 0; n < kNuts; ++n) game->nuts[n] = Nut(scene, n, heard);
  if (spoken) {
    game->solvedPoints = kSpokenPoints;
    game->leadIn = story::Paragraph(kLeadIn);
    // A fraction's name is the last line of its card: "1\n2\nOne Half".
    for (size_t f = 0; f < kPool.size(); ++f) {
      const std::string card = SceneText(0, kFirstFraction + static_cast<int>(f));
      game->fractionNames.push_back(card.substr(card.rfind('\n') + 1));
    }
  }
  game->nutScale = kNutScale;
  game->nutHeight = kNutHeight;
  game->liftHeight = kLift;
  game->vorby = kit::Vorby(scene, {30, kGroundTop - 0.2f}, 3, {.facing = kit::Facing::Left});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The nuts drop in through where the hint stands, and it asks for the top nut once they have landed, under the rule
  // that the stacking keeps.
  tutorial->waitsForTheGame = true;
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea,
                                        heard ? story::Paragraph(kListen) : story::Paragraphs({kRule, kChooseTop}))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kChooseWhere))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kSmallerOnLarger))});
}

const SceneEntry kScene("Levels/Vodovadi/SortingNuts/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kSpokenScene("Levels/Vodovadi/SortingNuts/Stage4", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vodovadi::sorting_nuts
