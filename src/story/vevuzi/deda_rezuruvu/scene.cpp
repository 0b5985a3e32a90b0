#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/deda_rezuruvu/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::deda_rezuruvu {
namespace {

constexpr char kArt[] = "art/vevuzi/deda_rezuruvu/";
// Paragraphs of the level's table.
constexpr int kMission = 1, kHelp = 5, kFirstLearningTitle = 6, kTapLeafHint = 11, kAnswerQuickly = 12;
constexpr int kFewTeleports = 13, kFirstLabel = 16, kLabelsPerMultiple = 10, kDanger = 57;
constexpr int kAttemptParagraphs[] = {58, 60, 61, 62, 63};

/// The bough hangs low enough that its leaves keep a gap below the clue's card, and none shows behind it.
constexpr float kBankTop = 4.4f, kLagoonTop = 3.9f, kBoughHeight = 13.1f, kClueHeight = 14.95f;
constexpr Vec3 kVorbyStart{3, kBankTop, 0}, kGemPlace{29, kBankTop, 0};
/// A pair's leaves stand far enough apart that their numbers read as two.
constexpr float kFirstPairX = 8.3f, kPairPitch = 6, kBackBeside = 2.75f;
constexpr Vec3 kFrontLeaf{0, -2.3f, 0}, kBackLeaf{0, -1.3f, 0};
constexpr Vec2 kLeafSize{2.3f, 1.55f};
constexpr float kBackLeafScale = 0.85f;

// The rope, before the back one is scaled down.
constexpr int kLinks = 9;
constexpr float kLinkSpacing = 0.9f, kFrontRopeWidth = 0.26f;
constexpr Colour kVineColour = Hex(0x4F8A2E);

/// The monster lurks by the far bank, past the last vine and clear of the teleporter's panel.
constexpr Vec3 kMonsterPlace{25.4f, 0.2f, 0};
constexpr float kMonsterHeight = 5.2f;
constexpr float kHintFont = 6.4f;
constexpr Colour kCalmPanel = kit::kInk.WithAlpha(0.85f), kDangerPanel = Hex(0xC62F3E, 0.92f);

Ref<Rope> RopeTemplate() {
  const Ref<Object> root = NewTemplate("Vine");
  const Ref<Rope> rope = root->Add<Rope>();
  rope->line = root->Add<CurvedLineRenderer>();
  rope->line->lineWidth = kFrontRopeWidth;
  rope->line->line = root->Add<Line>();
  rope->line->line->colour = kVineColour;

  rope->top = NewObject(root, "Top")->Add<Body2D>();
  rope->top->frozenPosition = {true, true};
  rope->top->Add<CurvedLinePoint>();
  rope->grip = NewObject(root, "Grip", {0, -kLinkSpacing * (kLinks / 2 + 1), 0})->Add<Body2D>();
  rope->grip->frozenRotation.z = true;
  const Ref<Object> chain = NewObject(root, "Links");
  Ref<Body2D> above = rope->top;
  for (int i = 1; i <= kLinks; ++i) {
    const Ref<Body2D> link = NewObject(chain, "Link", {0, -kLinkSpacing * i, 0})->Add<Body2D>();
    link->angularDrag = 0.5f;
    link->Add<CurvedLinePoint>();
    const Ref<HingeJoint2D> hinge = (i == 1 ? above : link)->Add<HingeJoint2D>();
    hinge->connectedBody = i == 1 ? Ref<BodyBase>(link) : Ref<BodyBase>(above);
    hinge->anchor = i == 1 ? Vec3{} : Vec3{0, kLinkSpacing, 0};
    if (i == 1) rope->topHinge = hinge;
    if (i == kLinks / 2 + 1) rope->grip->Add<HingeJoint2D>()->connectedBody = link;
    above = link;
  }
  return rope;
}

Ref<VineHolder> AddHolder(Ref<Node> map, Ref<LevelTwoSettings_Vevuzi> game, Vec3 place, Side side) {
  const Ref<VineHolder> holder =
      NewObject(map, side == kBack ? "Back holder" : "Front holder", place)->Add<VineHolder>();
  AddOval(holder, {0, 0.1f}, {0.9f, 0.6f}, kDarkBark);
  const Ref<Object> leafObject = NewObject(holder, "Leaf", side == kBack ? kBackLeaf : kFrontLeaf);
  leafObject->SetLocalScale(side == kBack ? kBackLeafScale : 1.f);
  leafObject->SetOrder(side == kBack ? -1 : 1);
  const Ref<Vines> leaf = leafObject->Add<Vines>();
  AddSprite(leaf, std::string(kArt) + "leaf", {}, kLeafSize.y);
  leaf->number = kit::Outlined(AddLabel(leaf, "", {0, -0.05f, 0}, {.size = 9, .colour = kWhite, .name = "Number"}));
  leaf->box = AddBox(leaf, kLeafSize);
  leaf->body = AddKinematicBody(leaf);
  leaf->body->frozenPosition.z = true;
  leaf->body->frozenRotation = {true, true, false};
  leaf->order = side;
  leaf->player = game;
  leaf->holder = holder;
  holder->leaf = leaf;
  return holder;
}

/// One stretch of lagoon between two banks, with its bough, its six rope holders, its clue and its gem.
Ref<Object> AddStretch(Scene& scene, Ref<LevelTwoSettings_Vevuzi> game, int index) {
  const Ref<Object> map = NewObject(scene, "Stretch", {32.f * index, 0, 0});
  Bank(map, {{-0.6f, 0}, {5.6f, kBankTop}});
  Bank(map, {{26.4f, 0}, {32.6f, kBankTop}});
  kit::Prop(map, "art/scenery/palm", {30.8f, kBankTop - 0.2f}, 8, kit::Motion::Sway);
  // The stretch ahead shares the bank at its near end, but its bough stays out of sight until Vorby sets off for it:
  // a wide screen would show a scrap of its leaves at its right edge.
  const Ref<Object> overhead = NewObject(map, kOverhead);
  overhead->SetActive(index == 0);
  Bough(overhead, {4.6f, kBoughHeight}, {24.6f, kBoughHeight});
  for (int k = 0; k < kPairs; ++k) {
    const float x = kFirstPairX + kPairPitch * k;
    game->allEggs[index * 2 * kPairs + 2 * k + 1] =
        AddHolder(overhead, game, {x + kBackBeside, kBoughHeight, 0}, kBack);
    game->allEggs[index * 2 * kPairs + 2 * k] = AddHolder(overhead, game, {x, kBoughHeight, 0}, kFront);
  }
  game->allClues[index] = kit::Sign(overhead, {16, kClueHeight, 0}, {22, 1.3f}, "", 8.5f);
  game->allClues[index]->SetName("Clue");
  game->allGems[index] = NewObject(map, "Gem", kGemPlace);
  kit::Prop(game->allGems[index], "stock/gem-stone", {}, 1.5f, kit::Motion::Bob);
  return map;
}

void AddVorby(Scene& scene, Ref<LevelTwoSettings_Vevuzi> game) {
  const Ref<Object> centre = NewObject(scene, "Vorby", kVorbyStart);
  centre->SetOrder(2);
  const Ref<Body2D> body = centre->Add<Body2D>();
  body->kinematic = true;
  body->gravityScale = 0;
  body->mass = 0.05f;
  body->frozenRotation.z = true;
  centre->Add<FixedJoint2D>()->SetEnabled(false);
  game->vorbyCenter = centre;
  game->vorbyFigure = NewObject(centre, "Figure");
  game->jumpingVorby = kit::Vorby(game->vorbyFigure, {}, 2.4f);
  const Ref<Sprite> effect = AddSprite(centre, std::string(kArt) + "teleport", {0, 1.2f, 0}, 3.2f);
  kit::KeepMoving(effect, kit::Motion::Spin);
  effect->SetActive(false);
  game->teleportEffect = effect;
}

void AddMonster(Scene& scene, Ref<LevelTwoSettings_Vevuzi> game) {
  const Ref<SeaMonster> monster = NewObject(scene, "Sea monster", kMonsterPlace)->Add<SeaMonster>();
  monster->head = AddSprite(monster, std::string(kArt) + "sea-monster", {0, kMonsterHeight / 2, 0}, kMonsterHeight);
  monster->sounds = {"roar", "splash"};
  monster->restHeight = kMonsterHeight / 2 - 0.6f;
  game->monster = monster;
}

/// The teleporter's panel: its four charges, and what it says.
void AddTeleporterPanel(Scene& scene, Ref<LevelTwoSettings_Vevuzi> game) {
  const Ref<Object> hud = NewObject(scene, "Teleporter");
  hud->SetLayer(Layer::Hud);
  game->textBack = AddPanel(hud, {16, 0.85f, 0}, {14.5f, 1.4f}, kCalmPanel, 0.6f);
  game->backColours = {kCalmPanel, kDangerPanel};
  const LabelStyle words{.size = 7.5f, .colour = kWhite, .box = {9.6f, 1.4f}, .align = Align::Left};
  for (size_t i = 0; i < game->allAttemptTexts.size(); ++i) {
    game->allAttemptTexts[i] = AddLabel(game->textBack, story::Paragraph(kAttemptParagraphs[i]), {-1.9f, 0, 0}, words);
    game->allAttemptTexts[i]->SetActive(i == 0);
  }
  game->dangerText = AddLabel(game->textBack, story::Paragraph(kDanger), {-1.9f, 0, 0}, words);
  game->dangerText->SetActive(false);
  for (int i = 0; i < 4; ++i) {
    game->healthBars[i] = AddPanel(game->textBack, {3.9f + 0.78f * i, 0, 0}, {0.55f, 1}, Hex(0x5AD8FF), 0.2f);
  }
}

/// A card for each of a multiple's first nine multiples, with its number and its name.
std::function<void(Ref<Node>)> MultiplesPicture(int multipleIndex) {
  return [multipleIndex](Ref<Node> page) {
    constexpr int kColumns = 3, kRows = 3;
    constexpr Vec2 kCard{6.9f, 1.85f};
    for (int j = 1; j <= kColumns * kRows; ++j) {
      const int column = (j - 1) % kColumns, row = (j - 1) / kColumns;
      const Vec3 centre{(kCard.x + 0.4f) * kit::FromMiddle(column, kColumns), -2.05f * (row - 1), 0};
      const std::string label = SceneText(0, kFirstLabel + kLabelsPerMultiple * multipleIndex + j);
      kit::Sign(page, centre, kCard, Replace(label, "\n", "  "), 6.5f, kit::kCalm);
    }
  };
}

kit::MinigameOptions Options() {
  std::vector<kit::HelpPage> theory;
  for (int k = 0; k < 4; ++k) theory.push_back({story::Paragraph(kFirstLearningTitle + k), MultiplesPicture(k)});
  return {
      .level = "Lvl_pr04",
      .title = "Deda Rezuruvu",
      .goal = story::Paragraph(kHelp),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "6, 12, 18",
                                                                  std::string(kArt) + "leaf", "→", "stock/gem-stone"})},
                    {story::Paragraphs({kAnswerQuickly, kFewTeleports}),
                     story::PictureRowOnBlue({std::string(kArt) + "teleport", std::string(kArt) + "sea-monster"})},
                    {story::Paragraph(kTapLeafHint), story::PointsPicture(30, 30)}},
      .theory = std::move(theory),
      .seconds = 300,
      .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/VineSwinging");
  const auto game = kit::Minigame<LevelTwoSettings_Vevuzi>(scene, Options());
  game->Add<GenericTimeToScore>();
  game->allMults.assign(std::begin(kMultiples), std::end(kMultiples));
  game->vine = RopeTemplate();

  // The clue's card runs along the top, so the sun stands low on the left, past the bough's end. The sky between the
  // bough and its leaves is clear: a cloud there would show only in scraps between them.
  const Ref<Object> sky = VolcanoSky(scene, {.volcanoX = 23, .sun = {2.2f, 11.6f}});
  kit::KeepSceneryWhole(sky);
  if (const Ref<Object> clouds = sky->FindChild("Clouds")) clouds->SetActive(false);
  Jungle(scene, 9, 16);
  Lagoon(scene, kLagoonTop);
  game->maps = {AddStretch(scene, game, 0), AddStretch(scene, game, 1)};
  AddMonster(scene, game);
  kit::Water(NewObject(scene, "Near water"), 1.5f, kDeepLagoon, {});
  AddVorby(scene, game);
  AddTeleporterPanel(scene, game);

  game->tutorial = kit::Tutorial(scene);
  // On the lagoon and the near bank's foot, in one line where the words allow, between the teleporter's panel and the
  // vines that Vorby swings on, clear of both and of the monster.
  game->tutorial->AddStage(
      {story::FittedHint(game->tutorial, {{0.6f, 1.85f}, {22.4f, 4.25f}}, story::Paragraph(kTapLeafHint), kHintFont)});
}

const SceneEntry kScene("Levels/Vevuzi/VineSwinging/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::deda_rezuruvu
