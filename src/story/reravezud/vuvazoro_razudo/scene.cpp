#include <algorithm>
#include <regex>

#include "engine/core/strings.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/vuvazoro_razudo/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::vuvazoro_razudo {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 4,
  kColourWords = 6,
  kPropertyWords,
  kSolidWords,
  kHowToShoot = 45,
  kHowToPlay = 47,
  kColoursHeading,
  kPropertiesHeading,
  kSolidsHeading,
  kFirstHint,
};

constexpr Vec2 kCrater{16, 11.4};
constexpr float kLaneEndY = 5.9f, kSolidSize = 4.4f;
constexpr float kLaneEndX[kLanes] = {4.4f, 10.0f, 15.8f, 21.4f, 26.7f};
constexpr Vec2 kOrderPlace{7.2, 1.7}, kOrderSize{13.6, 2.8};
constexpr Vec3 kGun{25.7, 2.6, 0};
/// Sharp at the solid's size on the widest screens.
constexpr int kPicturePixels = 320;

/// The words of a row of labels, which the table spaces out by runs of spaces and line breaks.
std::vector<std::string> RowWords(int paragraph, size_t count) {
  const std::string text = SceneText(0, paragraph);
  std::vector<std::string> words;
  const std::regex gap("\\s{2,}|\\n");
  for (std::sregex_token_iterator it(text.begin(), text.end(), gap, -1), end; it != end; ++it) {
    if (!it->str().empty() && it->str().find_first_not_of(' ') != std::string::npos) words.push_back(Trim(it->str()));
  }
  // A name set on two lines, such as "Triangular\nPrism", is one word.
  while (words.size() > count) {
    words[words.size() - 2] += " " + words.back();
    words.pop_back();
  }
  return words;
}

Picture SolidPicture(int target) {
  static std::array<Picture, kTargets> pictures;
  Picture& picture = pictures.at(target);
  if (!picture) {
    picture = Picture::FromSvg(SolidSvg(SolidOf(target), kSolidColours[ColourOf(target)], kPicturePixels));
  }
  return picture;
}

void Volcano(Scene& scene) {
  const Ref<Object> place = NewObject(scene, "Volcano");
  place->SetLayer(Layer::Backdrop);
  kit::Sky(place, Hex(0xFFB38A), Hex(0xFFE3B8));
  kit::Sun(place, {5.5, 14.6}, 2.4f);
  kit::Clouds(place, 3, 13.5f, 16.5f);
  kit::LayeredHills(place, 8.6f, kColours.far, kColours.near, {.shift = 11});
  kit::Prop(place, "art/scenery/volcano", {kCrater.x, 3.6}, 8.6f);
  // The smoke thins out before it reaches the bar.
  kit::Smoke(place, Vec3(kCrater + Vec2{0, 0.6}, 0), 1.1f, Hex(0x8C8CA6, 0.7f))->Get<Particles>()->lifetime = {1.8f,
                                                                                                               2.3f};
  kit::Grass(place, 3.4f, kColours.ground, {.shift = 2});
  // The road that the solids roll down towards the pupil.
  kit::Prop(place, "art/scenery/rock", {1.2, 3.2}, 1.6f);
  kit::Prop(place, "art/scenery/tuft", {12.6, 3.1}, 0.9f);
  kit::Prop(place, "art/scenery/tuft", {19.8, 3.0}, 0.8f);
  FruitTree(place, {33.4, 3.2}, 5.2f);
  // Whole on the narrowest screen, clear of Vorby.
  kit::Prop(place, "art/characters/ship", {29.6, 2.5}, 2.8f, kit::Motion::Bob)->SetAngle(-12);
  // The clouds show whole or not at all behind the hint.
  kit::KeepSceneryWhole(place);
}

/// A bubble that the lava blows in the crater, and rocks that fly up out of it, now and then.
void Eruption(Scene& scene) {
  const Ref<Object> bubble = NewTemplate("Bubble");
  AddOval(bubble, {}, {0.9, 0.9}, Hex(0xFF6A2B));
  AddOval(bubble, {-0.15f, 0.15f, -0.1f}, {0.3, 0.3}, Hex(0xFFD23F));
  for (const float x : {-0.8f, 0.3f, 1.0f}) {
    const Ref<Object> pool = NewObject(scene, "Lava", Vec3(kCrater + Vec2{x, -0.2f}, 0));
    pool->SetLayer(Layer::Scenery);
    pool->Add<LavaBubble>()->lavabubble = bubble;
  }
}

Ref<Object> MakeSolid(int target, Ref<Node> wave) {
  const Ref<Object> solid = NewObject(wave, "Solid");
  solid->SetLayer(Layer::Game);
  AddSprite(solid, SolidPicture(target), {}, kSolidSize);
  AddBox(solid, {kSolidSize * 0.9f, kSolidSize * 0.9f});
  return solid;
}

/// A help picture: solids named beneath, in one row or in rows of `perRow`, which give a long name ("Paralelepípedo")
/// room on one line.
std::function<void(Ref<Node>)> SolidRow(std::vector<int> targets, std::vector<std::string> names, float size = 2.4f,
                                        int perRow = 0) {
  return [targets, names, size, perRow](Ref<Node> page) {
    constexpr float kRowHeight = 3.2f, kWideStep = 5.5f;
    const int count = static_cast<int>(targets.size()), across = perRow > 0 ? perRow : count;
    const bool oneRow = across >= count;
    const float step = oneRow ? size + 1.2f : kWideStep, top = oneRow ? 1.f : 2.3f, below = oneRow ? 2.3f : 1.75f;
    // A solid on its own is named by a whole sentence, which may take the page's width.
    const float width = count == 1 ? 4 * step : step;
    for (int i = 0; i < count; ++i) {
      const int row = i / across, inRow = std::min(across, count - row * across);
      const float x = (static_cast<float>(i % across) - static_cast<float>(inRow - 1) / 2) * step;
      const float y = top - static_cast<float>(row) * kRowHeight;
      AddSprite(page, SolidPicture(targets[i]), {x, y}, size);
      if (i < std::ssize(names))
        AddLabel(page, names[i], {x, y - below}, {.size = 6, .box = {width, oneRow ? 1.8f : 1.5f}});
    }
  };
}

/// A help picture: a cube, and how many faces, edges and vertices it and a square-based pyramid have.
void PropertiesExample(Ref<Node> page) {
  const std::vector<std::string> words = RowWords(kPropertyWords, 3);
  for (const int solid : {kCube, kPyramid}) {
    const float x = solid == kCube ? -4.5f : 4.5f;
    AddSprite(page, SolidPicture(TargetOf(solid, solid == kCube ? kBlue : kOrange)), {x - 2.2f, 0.7}, 2.8f);
    const Properties counts = PropertiesOf(solid);
    const int values[] = {counts.faces, counts.edges, counts.vertices};
    for (int row = 0; row < 3 && row < std::ssize(words); ++row) {
      AddLabel(page, Labelled(words[row], std::to_string(values[row])), {x + 1.4f, 1.8f - row * 1.1f},
               {.size = 5.5, .box = {4, 1}, .align = Align::Left});
    }
  }
}

kit::MinigameOptions Options() {
  std::vector<int> colours, solids;
  for (int colour = 0; colour < kColourNames; ++colour) colours.push_back(TargetOf(kCube, colour));
  for (int solid = 0; solid < kSolidKinds; ++solid) solids.push_back(TargetOf(solid, solid % kColourNames));
  return {
      .level = "Lvl_p02",
      .title = "Vuvazoro Razudo",
      .goal = story::Paragraph(kHowToPlay),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/scenery/volcano", "→", "art/characters/ship"})},
                    {story::Paragraph(kHowToShoot), SolidRow({TargetOf(kCylinder, kBlue)}, {SceneText(0, 27)}, 3)},
                    {story::Paragraph(kObjective),
                     story::PointsPicture(W1L4S1Settings::kRightScore, W1L4S1Settings::kWrongCost)}},
      .theory = {{story::Paragraph(kColoursHeading), SolidRow(colours, RowWords(kColourWords, kColourNames))},
                 {story::Paragraph(kPropertiesHeading), PropertiesExample},
                 {story::Paragraph(kSolidsHeading), SolidRow(solids, RowWords(kSolidWords, kSolidKinds), 1.6f, 4)}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/ShootingShapes");
  const auto game = kit::Minigame<W1L4S1Settings>(scene, Options());
  Volcano(scene);
  Eruption(scene);
  for (int lane = 0; lane < kLanes; ++lane) {
    // Thrown out across the crater's rim, so that the solids, large from the first, do not hide one another.
    game->laneStarts[lane] = Vec3(kCrater + Vec2{(lane - 2) * 1.3f, 0.3f}, 0);
    game->laneEnds[lane] = {kLaneEndX[lane], kLaneEndY + (lane % 2) * 0.8f, 0};
  }
  game->solidSize = kSolidSize;
  game->flyingRock = AsTemplate(AddSprite(scene, "art/scenery/rock", {}, 0.7f)->object());
  game->makeSolid = MakeSolid;
  game->vorby = kit::Vorby(scene, {26.4, 0.5}, 3.1f);
  game->vorby->Face(kit::Facing::Left);
  game->vorby->Hold("stock/flashlight", 1.2f);
  game->lineShot = NewObject(scene, "LineShot")->Add<PewPew>();
  game->lineShot->gun = kGun;

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  const Ref<Object> card = NewObject(hud, "Order", Vec3(kOrderPlace, 0));
  kit::Card(card, {}, kOrderSize);
  AddSprite(card, "stock/bullseye", {-kOrderSize.x / 2 + 1.3f, 0}, 1.7f);
  game->order = AddLabel(card, "", {1, 0}, {.size = 10, .box = kOrderSize - Vec2{3.4, 0.5}, .name = "Words"});

  const auto tutorial = game->tut = kit::Tutorial(scene);
  // Short words in every language, so that two lines keep to the top left corner, clear of the shapes over the crater.
  tutorial->AddStage({story::FittedHint(tutorial, {{0.8, 12.4}, {11.6, 15.6}}, story::Paragraph(kFirstHint))});
}

const SceneEntry kScene("Levels/Reravezud/VuvazoroRazudo/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::vuvazoro_razudo
