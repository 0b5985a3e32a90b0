// A snowfield under the volcano in a blizzard: three fires with their thermometers, the mammoths that huddle by them,
// and a row of logs and blocks of ice to drag onto the fires.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/dadiro_vorov/controller.h"
#include "texts/text_reader.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/number_line.h"

namespace vorby::vevuzi::dadiro_vorov {
namespace {

// Paragraphs of the level's table.
/// The question hangs just under the top bar, and the first steps in one line between it and the thermometers.
constexpr float kQuestionY = 14.8f;
constexpr int kMission = 1, kHelp = 5, kWarmHint = 6, kCoolHint = 7, kFirstWording = 8;
constexpr int kThroughZero = 11, kHigherLower = 13;

constexpr float kGroundTop = 4.6f, kFireFoot = 5.2f, kFlameHeight = 3.4f;
constexpr float kFireXs[] = {7, 16, 25};
/// A thermometer stands beside its fire with its bulb in the snow, so that its reading, above it, keeps clear of the
/// top of its scale and of the hint.
constexpr float kThermometerBeside = 2.5f, kThermometerFoot = -0.65f, kThermometerWidth = 0.42f;
constexpr float kReadingAbove = kThermometerHeight + 1.3f;
constexpr int kChanges[] = {-5, -10, -20, 5, 10, 20};
constexpr float kItemXs[] = {3.5f, 8, 12.5f, 19.5f, 24, 28.5f};
/// The sledge's lip keeps clear of the screen's bottom edge, and its top of the fires' bars.
constexpr float kItemY = 2.2f, kSledgeWidth = 31, kSledgeHeight = 3, kSledgeLip = 0.2f, kPriceBelow = 0.9f;
/// Above the fires and the sledge, below the logs and the ice.
constexpr int kLivelyOrder = 1, kItemOrder = 5;
constexpr Colour kSnow = Hex(0xF4F8FF), kFarSnow = Hex(0xD8E4F4), kMercury = Hex(0xE8413C);
constexpr Colour kBand = Hex(0xFFD23F, 0.75f), kTube = Hex(0xFFFFFF, 0.9f);
/// The sledge that brings the logs and the ice, in the dusk's plum, where both the logs and the ice show.
constexpr Colour kSledge = Hex(0x5E4B7A), kSledgeLipColour = Hex(0x463860);

void AddThermometer(Ref<Node> fire, MammothFireStats& stats) {
  const Ref<Object> thermometer = NewObject(fire, "Thermometer", {kThermometerBeside, kThermometerFoot, 0});
  AddPanel(thermometer, {0, kThermometerHeight / 2, 0}, {kThermometerWidth + 0.2f, kThermometerHeight + 0.2f},
           kit::kInk, 0.2f);
  AddPanel(thermometer, {0, kThermometerHeight / 2, 0}, {kThermometerWidth, kThermometerHeight}, kTube, 0.15f);
  stats.band = AddPanel(thermometer, {0, kThermometerHeight / 2, 0}, {kThermometerWidth + 0.5f, 1}, kBand, 0.1f);
  stats.band->SetOrder(1);
  stats.mercury = AddPanel(thermometer, {0, 0, 0}, {kThermometerWidth * 0.55f, 0.1f}, kMercury, 0.1f);
  stats.mercury->SetOrder(2);
  AddOval(thermometer, {0, -0.25f, 0}, {0.75f, 0.75f}, kMercury)->SetOrder(3);
  AddPanel(thermometer, {0, kThermometerHeight / 2, 0}, {kThermometerWidth + 0.6f, 0.06f}, kit::kInk)->SetOrder(3);
  const LabelStyle scale{.size = 6, .colour = kit::kInk, .align = Align::Left};
  for (const auto& [height, text] :
       {std::pair{0.f, "-50"}, {kThermometerHeight / 2, "0"}, {kThermometerHeight, "50"}}) {
    kit::Outlined(AddLabel(thermometer, text, {0.55f, height, 0}, scale));
  }
  stats.reading = kit::Sign(thermometer, {0, kReadingAbove, 0}, {2.2f, 1}, "", 7.5f);
  stats.reading->SetName("Reading");
  // In front of the blizzard, as the target's card is, so that no flake lands on its number.
  stats.reading->SetLayer(Layer::Hud);
}

MammothFireStats AddFire(Scene& scene, float x) {
  MammothFireStats stats;
  const Ref<Object> fire = NewObject(scene, "Fire", {x, kFireFoot, 0});
  stats.gameObject = fire;
  kit::Prop(fire, "stock/wood", {0, -0.6f, 0}, 1.3f);
  const Ref<Object> flame = NewObject(fire, "Flame", {0, -0.2f, 0});
  AddSprite(flame, "stock/fire", {0, kFlameHeight / 2, 0}, kFlameHeight);
  stats.fireSprite = flame;
  stats.fireHP = kit::HealthBar(fire, {0, -1.1f, 0}, {2.4f, 0.28f});
  stats.fireHP->endGameOnDeath = false;
  AddThermometer(fire, stats);
  return stats;
}

void AddItems(Scene& scene, Ref<MammothHeatingSettings> game) {
  const Ref<Panel> sledge = AddPanel(scene, {16, kItemY, 0}, {kSledgeWidth, kSledgeHeight}, kSledge, 0.5f);
  sledge->lip = kSledgeLip;
  sledge->lipColour = kSledgeLipColour;
  for (size_t i = 0; i < std::size(kChanges); ++i) {
    const int change = kChanges[i];
    const bool warms = change < 0;
    const Ref<Object> object = NewObject(scene, warms ? "Log" : "Ice", {kItemXs[i], kItemY, 0});
    object->SetOrder(kItemOrder);
    const float height = 1.3f + 0.03f * std::abs(change);
    AddSprite(object, warms ? "stock/wood" : "stock/ice", {0, 0.3f, 0}, height);
    kit::Sign(object, {0, -kPriceBelow, 0}, {1.9f, 0.9f}, fmt::format("{}{}°", warms ? "+" : "-", std::abs(change)), 7,
              warms ? kit::kAttention : kit::kCalm);
    AddBox(object, {2.4f, 2.8f});
    const Ref<Heating> item = object->Add<Heating>();
    item->restingOrder = kItemOrder;
    item->change = change;
    item->game = game;
  }
}

void AddBlizzard(Scene& scene) {
  constexpr float kTop = 18.5f;
  // It keeps to the top of the screen, as the bar does on a taller one.
  const Ref<Object> sky = KeepToEdges(NewObject(scene, "Blizzard", {18, kTop, 0}), {0, 1});
  sky->SetLayer(Layer::Effects);
  // The flakes come out a little below the top bar, so that none shows through its pills or touches them.
  constexpr float kBelowTheBar = 0.5f;
  sky->SetClip(Rect{{-30, -30}, {30, kit::kTopBarFoot - kBelowTheBar - kTop}});
  const Ref<Particles> snow = sky->Add<Particles>();
  snow->area = {40, 0.5f};
  snow->perSecond = 45;
  snow->lifetime = {5, 7};
  snow->speed = {2.5f, 4.5f};
  snow->direction = {245, 265};
  snow->size = {0.12f, 0.3f};
  snow->startColours = {kWhite, kFarSnow};
  snow->overLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
}

/// A help picture across the page: marks from `low` to `high`, every one labelled, with a jump from `from` to `to` and
/// the answer pointed at.
std::function<void(Ref<Node>)> CountingLine(int low, int high, int from, int to) {
  topics::pictures::NumberLineParts line;
  for (int mark = low; mark <= high; ++mark) line.labels.push_back(std::to_string(mark));
  const auto place = [low](int value) { return static_cast<float>(value - low); };
  line.jump = {place(from), place(to), fmt::format("{}{}°", to > from ? "+" : "-", std::abs(to - from))};
  line.pointers = {{place(to), fmt::format("{}°", to)}};
  return [figure = topics::pictures::NumberLine(line)](Ref<Node> page) {
    topics::DrawFigure(page, figure, {{-11, -3}, {11, 3}});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_pr15",
          .title = "Dadiro Vorov",
          .goal = story::Paragraph(kHelp),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"stock/wood", "+10°", "stock/fire", "stock/ice", "-10°"})},
                        {story::Paragraphs({kWarmHint, kCoolHint}), story::PointsPicture(50, 0)}},
          .theory = {{story::Lesson(kThroughZero, kThroughZero + 1), CountingLine(-5, 5, -3, 2)},
                     {story::Lesson(kHigherLower, kHigherLower + 1), CountingLine(-8, 6, 5, -7)}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/MammothHeating");
  const auto game = kit::Minigame<MammothHeatingSettings>(scene, Options());
  for (int wording = 0; wording < 3; ++wording) game->wordings.push_back(SceneText(0, kFirstWording + wording));

  // The snow falls over the whole screen, so the window draws again, every frame, most of what lies beneath it. What
  // lies still there is copied from one kept picture, provided nothing that moves lies between its pieces: so the sun
  // and the clouds keep still, and what keeps moving (the volcano's smoke, the trees, the mammoths and Vorby) lies in
  // front of the fires and the sledge, though behind the logs and the ice that are dragged over them.
  const auto inFront = [](Ref<Node> lively) {
    lively->SetLayer(Layer::Game);
    lively->SetOrder(kLivelyOrder);
  };
  const Ref<Object> sky = VolcanoSky(scene, {.volcanoX = 24, .dusk = true});
  // Its sun and clouds stand behind the target's card.
  kit::KeepSceneryWhole(sky);
  for (const Ref<Object>& part : sky->children()) {
    if (part->name() == "Smoke") inFront(part);
    if (part->name() != "Sun" && part->name() != "Clouds") continue;
    for (const Ref<kit::SceneryMotion>& motion : part->GetAllInChildren<kit::SceneryMotion>()) {
      motion->SetEnabled(false);
    }
  }
  kit::SnowyMountains(scene, 9.5f, kFarSnow);
  // The pebbles in the snow along the sledge's edges would peep round it in scraps: the snow about it lies smooth.
  const Rect aroundSledge = Rect::Around({16, kItemY}, {kSledgeWidth + 0.8f, kSledgeHeight + 0.8f});
  for (const Ref<Panel>& pebble : kit::Ground(scene, kGroundTop, kSnow)->GetAllInChildren<Panel>()) {
    if (pebble->size.y < 0.3f && Rect::Around(pebble->position().xy(), pebble->size).Overlaps(aroundSledge)) {
      pebble->object()->SetActive(false);
    }
  }
  inFront(kit::Prop(scene, "stock/evergreen-tree", {30.6f, kGroundTop - 0.2f, 0}, 4.2f, kit::Motion::Sway));
  inFront(kit::Prop(scene, "stock/evergreen-tree", {1.2f, kGroundTop - 0.2f, 0}, 3.6f, kit::Motion::Sway));
  // The calf on the right keeps clear of the last thermometer's scale and in from the screen's edge. Vorby has the snow
  // between the first thermometer and the middle fire to himself.
  for (const auto& [x, height] : {std::pair{21.8f, 3.4f}, {30.5f, 2.1f}, {2.9f, 2.4f}}) {
    inFront(kit::Prop(scene, "stock/mammoth", {x, kGroundTop - 0.1f, 0}, height, kit::Motion::Bob));
  }
  inFront(kit::Vorby(scene, {12.9f, kGroundTop - 0.3f, 0}, 2.6f));
  for (const float x : kFireXs) game->fires.push_back(AddFire(scene, x));

  game->questionObject = kit::Sign(scene, {16, kQuestionY, 0}, {22, 1.7f}, "", 9);
  game->questionObject->SetName("Question");
  // In front of the blizzard, so that no flake breaks its words.
  game->questionObject->SetLayer(Layer::Hud);
  AddItems(scene, game);
  AddBlizzard(scene);

  game->tutorial = kit::Tutorial(scene);
  // Hands alone show the two moves, as the start page says them in words: between the target's card and the fires'
  // readings there is no room for a box that would press against neither, and a box saying "warm" would go against a
  // target that is colder than every fire.
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {kItemXs[1], kItemY}, Vec2{kFireXs[0], kFireFoot})});
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, {kItemXs[4], kItemY}, Vec2{kFireXs[2], kFireFoot})});
}

const SceneEntry kScene("Levels/Vevuzi/MammothHeating/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::dadiro_vorov
