#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/health.h"
#include "story/common/camera_follow.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/radazoz_conclusion/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::radazoz_conclusion {
namespace {

constexpr char kTextTable[] = "Radazoz/RadazozConclusion";

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kGoal,
  kWalkTip,
  kJumpTip,
  kStarTip,
  kCalculatorTip,
  kVezlingTip,
  kFallTip,
  kEndTip,
  kWalkHint,
  kJumpHint,
  kStarHint,
  kPiecesHint,
  kWordProblemsHeading,
  kWordProblems,
  kFindTheNumbersHeading,
  kFindTheNumbers,
  kSubmit,
  kTemplates = 20,
  kSheetGoal = 30,
  kButtonsTip,
};

constexpr float kGround = 3, kLedge = 9, kSectionWidth = 18, kFirstSection = 10;
constexpr int kSections = 8;
/// How far below the top bar's foot the ceiling's crystals begin, hanging down from their base.
constexpr float kBarClearance = 1.2f;
constexpr Vec3 kStart{4, kGround, 0};
constexpr Colour kRock = Hex(0x3D3A7A), kRockTop = Hex(0x6A62B8), kCaveTop = Hex(0x1D2B5C), kCaveFoot = Hex(0x2D6E9E),
                 kSea = Hex(0x2FA8E0), kMoss = Hex(0x3DDC97);

float SectionStart(int k) { return kFirstSection + kSectionWidth * static_cast<float>(k); }
float CaveEnd() { return SectionStart(kSections) + 16; }

/// Fades the cave's props as the view brings them to the screen's edges, so that none shows cut by one: each shows
/// fully once it is a little way in, and is gone by the time it would touch an edge. A fish swimming low shows only
/// where the screen reaches down to it.
class FadeAtTheEdges : public Component {
 public:
  std::vector<Ref<Sprite>> props;
  /// Things of several pieces, each faded whole by the box that it spans about its middle: a star with its "?".
  std::vector<std::pair<Ref<Object>, Rect>> marks;

  void LateUpdate() override {
    const Ref<Camera> camera = MainCamera();
    if (!camera) return;
    const Rect shown = ReachingEdges(camera->viewport);
    const Vec3 low = camera->StageToWorld(shown.min), high = camera->StageToWorld(shown.max);
    const auto strength = [&](Rect box) {
      const float inside = std::min({box.min.x - low.x, high.x - box.max.x, box.min.y - low.y, high.y - box.max.y});
      return std::clamp(inside / kFadeWidth, 0.f, 1.f);
    };
    for (const Ref<Sprite>& prop : props) prop->SetOpacity(strength(prop->bounds()));
    for (const auto& [mark, span] : marks) {
      if (!mark) continue;  // an answered star is gone
      const Vec2 middle = mark->position().xy();
      mark->SetOpacity(strength({middle + span.min, middle + span.max}));
    }
  }

 private:
  static constexpr float kFadeWidth = 1.5f;
};

/// A block of rock whose top is at `top`, from `left` to `right`, that Vorby walks on.
Ref<TCSolid> Rock(Scene& scene, Ref<TCSettings> game, float left, float right, float top, float bottom = -3) {
  // The cave, built first, fades the props on its rock too.
  const std::vector<Ref<FadeAtTheEdges>> caves = FindAll<FadeAtTheEdges>();
  const Ref<FadeAtTheEdges> fading = caves.empty() ? Ref<FadeAtTheEdges>{} : caves.front();
  const Vec3 centre{(left + right) / 2, (top + bottom) / 2, 0};
  const Ref<Object> rock = NewObject(scene, "Rock", centre);
  AddPanel(rock, {}, {right - left, top - bottom}, kRock, 0.4f);
  AddPanel(rock, {0, (top - bottom) / 2 - 0.25f}, {right - left, 0.5f}, kRockTop, 0.25f);
  for (float x = left + 1.2f; x < right - 0.8f; x += Decor().Real(2.5f, 4.5f)) {
    AddOval(rock, Vec3{x - centre.x, (top - bottom) / 2 - 0.05f, 0}, {Decor().Real(0.6f, 1.2f), 0.3f}, kMoss);
    if (Decor().Chance(0.3f)) {
      const Ref<Sprite> prop = kit::Prop(
          rock, Decor().Pick({"stock/coral", "stock/spiral-shell", "stock/herb", "art/scenery/crystals"}),
          Vec3{x - centre.x + 0.8f, (top - bottom) / 2 + 0.4f, 0.1f}, Decor().Real(0.7f, 1.1f), kit::Motion::Sway);
      if (fading) fading->props.push_back(prop);
    }
  }
  const auto solid = rock->Add<TCSolid>();
  solid->size = {right - left, top - bottom};
  game->solids.push_back(solid);
  return solid;
}

/// The lost cave: a dark ceiling with hanging rock and glowing crystals, the sea below, shells and coral about. Deeper
/// in lies its crystal grotto: darker, its water greener, crystals thick on the ceiling and the pillars and bats
/// hanging, where only jellyfish swim.
Ref<FadeAtTheEdges> Cave(Scene& scene, bool deeper) {
  kit::Sky(scene, deeper ? kCaveTop.Darker(0.2f) : kCaveTop, deeper ? Hex(0x2D8E8A) : kCaveFoot);
  const Ref<Object> back = NewObject(scene, "Cave");
  back->SetLayer(Layer::Backdrop);
  const Colour glow = deeper ? Hex(0xC9A8FF) : kit::kCalm;
  // What hangs from the ceiling shows whole or not at all behind the question and the counter, as the view moves on,
  // and so does what swims behind the rock.
  const Ref<Object> hanging = NewObject(back, "Hanging");
  kit::KeepSceneryWhole(hanging);
  const auto fading = back->Add<FadeAtTheEdges>();
  for (float x = -8; x < CaveEnd() + 10; x += Decor().Real(3, 5)) {
    AddOval(back, {x, 18.2f, 0}, {Decor().Real(3, 5.5f), Decor().Real(2.4f, 4.2f)}, kCaveTop.Darker(0.25f));
    if (Decor().Chance(deeper ? 0.7f : 0.35f)) {
      // They hang clear of the top bar's keys, whose foot they would otherwise brush.
      // A spur of the ceiling's rock comes down to them, so that they hang from the roof.
      const float base = kit::kTopBarFoot - kBarClearance;
      AddOval(back, {x, (base + 18.2f) / 2, 0}, {deeper ? 1.5f : 1.2f, 18.2f - base + 0.4f}, kCaveTop.Darker(0.25f));
      const Ref<Sprite> crystals = kit::Prop(hanging, "art/scenery/crystals", {x, base, 0}, deeper ? 1.8f : 1.4f);
      crystals->SetAngle(180);
      if (deeper) crystals->colour = Hex(0xE2CCFF);
      fading->props.push_back(crystals);
    }
    if (Decor().Chance(0.3f)) kit::Glow(back, {x, 11, 0}, 5, glow.WithAlpha(0.12f));
    if (deeper && Decor().Chance(0.2f)) {
      // Low enough that a bat bobbing up from the bottom of its swing stays clear of the top bar's keys.
      fading->props.push_back(kit::Prop(hanging, "stock/bat", {x + 1.6f, 13.5f, 0}, 0.9f, kit::Motion::Bob));
    }
  }
  // Rock pillars far back in the gloom.
  for (float x = 0; x < CaveEnd() + 8; x += Decor().Real(7, 11)) {
    AddPanel(back, {x, 8, 0}, {Decor().Real(2.2f, 3.6f), 16}, kCaveTop.Lighter(deeper ? 0.02f : 0.08f), 1.2f);
    if (!deeper) continue;
    const Ref<Sprite> crystals = kit::Prop(back, "art/scenery/crystals", {x + 0.5f, 10.4f, 0}, 1.5f);
    crystals->colour = Hex(0xBFF5E6);
    fading->props.push_back(crystals);
  }
  kit::Water(back, 0.6f, kSea, {.left = -10, .right = CaveEnd() + 12, .bottom = -4});
  for (float x = 2; x < CaveEnd(); x += Decor().Real(9, 14)) {
    const Picture swimmer = deeper ? Picture("stock/jellyfish")
                                   : Decor().Pick({"stock/tropical-fish", "stock/jellyfish", "stock/blowfish"});
    fading->props.push_back(kit::Prop(hanging, swimmer, {x, -0.6f, 0}, 1, kit::Motion::Bob));
  }
  return fading;
}

Ref<Object> Vezling(Scene& scene, Ref<TCSettings> game, float from, float to, float y) {
  const Ref<Object> holder = NewObject(scene, "Vezling", {from, y, 0});
  const auto enemy = holder->Add<TCEnemy>();
  const Ref<Object> body = NewObject(holder, "Body");
  enemy->looks = kit::Vezling(body, {}, 1.6f);
  const Ref<Object> helmet = NewObject(holder, "Helmet", {0, 1.5f, 0});
  kit::Prop(helmet, "stock/spiral-shell", {}, 0.8f);
  enemy->parts = {body, helmet};
  enemy->moveTo = {to, y, 0};
  game->enemies.push_back(enemy);
  return holder;
}

Ref<TCQuestionPoint> QuestionStar(Scene& scene, Ref<TCSettings> game, Vec3 at, int kind) {
  const Ref<Object> holder = NewObject(scene, fmt::format("Star {}", game->points.size() + 1), at);
  const auto point = holder->Add<TCQuestionPoint>();
  point->star = NewObject(holder, "Marker", {0, 2.6f, 0});
  kit::Glow(point->star, {}, 3.4f, kit::kAttention.WithAlpha(0.35f));
  kit::Prop(point->star, "stock/glowing-star", {}, 1.9f, kit::Motion::Bob);
  AddOval(point->star, {0.95f, 0.95f, 0}, {1.1f, 1.1f}, kit::kPaper);
  AddLabel(point->star, "?", {0.95f, 0.95f, 0}, {.size = 7, .colour = kit::kInk});
  // The star and its bubble fade whole at the screen's edges, as the cave's props do.
  if (const std::vector<Ref<FadeAtTheEdges>> caves = FindAll<FadeAtTheEdges>(); !caves.empty()) {
    caves.front()->marks.push_back({point->star, {{-1, -1}, {1.55f, 1.55f}}});
  }
  AddBox(holder, {2.4f, 2.4f}, {0, 2.6f});
  point->questionType = kind;
  game->points.push_back(point);
  return point;
}

Ref<Object> Flag(Scene& scene, Ref<TCSettings> game, Vec3 at) {
  const Ref<Object> flag = NewObject(scene, "Checkpoint", at);
  AddPanel(flag, {0, 1}, {0.16f, 2}, kDarkTimber);
  kit::Prop(flag, "stock/triangular-flag", {0.45f, 1.6f, 0}, 1, kit::Motion::Sway);
  game->flags.push_back(flag);
  return flag;
}

/// A pit of sea too wide to jump, and the raft that crosses it once its star is answered.
void PitSection(Scene& scene, Ref<TCSettings> game, int k) {
  const float x0 = SectionStart(k);
  const auto star = QuestionStar(scene, game, {x0 + 2.2f, kGround, 0}, k);
  const Ref<Object> raft = NewObject(scene, "Raft", {x0 + 6.5f, kGround - 0.3f, 0});
  AddPanel(raft, {}, {3, 0.6f}, kTimber, 0.2f)->lip = 0.12f;
  for (const float x : {-1.f, 0.f, 1.f}) AddPanel(raft, {x, 0}, {0.12f, 0.6f}, kDarkTimber);
  const auto solid = raft->Add<TCSolid>();
  solid->size = {3, 0.6f};
  game->solids.push_back(solid);
  const auto platform = raft->Add<TCMovingPlatform>();
  platform->moveTo = {x0 + 13.5f, kGround - 0.3f, 0};
  game->platforms.push_back(platform);
  star->activateThese = {raft};
  game->checkpoints.push_back({x0 + 16, kGround, 0});
}

/// A ledge too high to jump, and the water jet at its foot that throws Vorby up once its star is answered.
void LedgeSection(Scene& scene, Ref<TCSettings> game, int k) {
  const float x0 = SectionStart(k);
  const auto star = QuestionStar(scene, game, {x0 + 3.5f, kGround, 0}, k);
  Rock(scene, game, x0 + 9, x0 + 16, kLedge);
  const Ref<Object> jet = NewObject(scene, "Water jet", {x0 + 7.6f, kGround, 0});
  AddOval(jet, {0, 0.05f, 0}, {2, 0.5f}, kRock.Darker(0.4f));
  // Its mouth fades whole at the screen's edges, as the stars do, so that no scrap of it shows by the keys there.
  if (const std::vector<Ref<FadeAtTheEdges>> caves = FindAll<FadeAtTheEdges>(); !caves.empty()) {
    caves.front()->marks.push_back({jet, {{-1, -0.2f}, {1, 0.3f}}});
  }
  const auto boost = jet->Add<TCWaterBoost>();
  boost->water = NewObject(jet, "Water");
  AddPanel(boost->water, {0, 2.5f}, {1.4f, 5}, kit::kCalm.WithAlpha(0.75f), 0.7f);
  kit::Prop(boost->water, "stock/droplet", {0, 5.2f, 0}, 1.1f, kit::Motion::Bob);
  boost->water->SetActive(false);
  game->jets.push_back(boost);
  star->activateThese = {jet};
  Vezling(scene, game, x0 + 10.5f, x0 + 14.5f, kLedge);
  game->checkpoints.push_back({x0 + 12, kLedge, 0});
}

void Route(Scene& scene, Ref<TCSettings> game) {
  Rock(scene, game, -8, -1, kFullestScreen.max.y + 1);  // the wall behind the start, past the top of any screen
  float groundFrom = -1;
  for (int k = 0; k < kSections; ++k) {
    const float x0 = SectionStart(k);
    if (k > 0) Flag(scene, game, {x0 - 1.2f, kGround, 0});
    if (k % 2 == 0) {
      Rock(scene, game, groundFrom, x0 + 5, kGround);
      PitSection(scene, game, k);
      groundFrom = x0 + 15;
    } else {
      Rock(scene, game, groundFrom, x0 + 9, kGround);
      LedgeSection(scene, game, k);
      groundFrom = x0 + 16;
    }
  }
  Rock(scene, game, groundFrom, CaveEnd() + 4, kGround);
  Rock(scene, game, CaveEnd() + 4, CaveEnd() + 12, 17);
  Vezling(scene, game, 6.5f, 9, kGround);
  // The way out: the cave's treasure, with Yunna waiting beside it.
  const Ref<Object> end = NewObject(scene, "Treasure", {CaveEnd(), kGround, 0});
  AddPanel(end, {0, 0.7f}, {2.8f, 1.4f}, kTimber, 0.2f)->lip = 0.15f;
  AddPanel(end, {0, 1.6f}, {2.8f, 0.6f}, kDarkTimber, 0.3f);
  kit::Prop(end, "stock/gem-stone", {-0.5f, 2.3f, 0}, 0.9f, kit::Motion::Bob);
  kit::Prop(end, "stock/coin", {0.6f, 2.2f, 0}, 0.8f, kit::Motion::Bob);
  kit::Yunna(end, {2.6f, 0, 0}, 2.2f, {.facing = kit::Facing::Left})->Loop(kit::Move::Wave);
  game->endOfTheCave = end;
  game->endSize = {3, 5};
}

void Controls(Scene& scene, Ref<TCSettings> game) {
  const auto hold = [&](Vec3 at, std::string name, std::string_view icon, int direction) {
    const auto button = kit::IconButton(scene, at, std::move(name), icon, kit::kPaper, 2.6f);
    button->object()->SetLayer(Layer::Hud);
    button->actsOnPress = true;
    button->OnTap([game, direction] { game->Hold(direction, true); });
    button->onRelease = [game, direction] { game->Hold(direction, false); };
    KeepToEdges(button->object(), {direction < 0 ? -1.f : -1.f, -1});
    game->controls.push_back(button->object());
  };
  hold({2, 1.7f, 0}, "Left", "left", -1);
  hold({5.2f, 1.7f, 0}, "Right", "right", 1);
  const auto jump = kit::IconButton(scene, {30, 1.7f, 0}, "Jump", "up", kit::kAttention, 2.6f);
  jump->object()->SetLayer(Layer::Hud);
  jump->actsOnPress = true;
  jump->OnTap(game, &TCSettings::Jump);
  KeepToEdges(jump->object(), {1, -1});
  game->controls.push_back(jump->object());
}

/// The next star's card keeps its left edge here; a word problem needs the stage's width, a sum much less, though room
/// for the longest of the sheets' counting questions in any language.
constexpr float kNextLeft = 0.8f, kNextY = 14.25f;
constexpr Vec2 kProblemCard{30.4f, 2.3f}, kSumCard{13, 2};

void Hud(Scene& scene, Ref<TCSettings> game, bool fromSheet) {
  // In the top bar's row, where the other games keep their health.
  const Ref<Object> gauge = NewObject(scene, "Health", kit::kLivesPlace);
  gauge->SetLayer(Layer::Hud);
  const Ref<Panel> pill = kit::Pill(gauge, {}, kit::kLivesSize);
  AddSprite(pill, "stock/red-heart", {-1.4f, 0, 0}, 1);
  game->health = kit::Bar(pill, {0.55f, 0, 0}, {2.6f, 0.6f});
  game->starsAnswered = story::ProgressCounter(game, "stock/glowing-star", "Stars");
  // Under the bar: the next star's question, which its panel then asks.
  const Vec2 size = fromSheet ? kSumCard : kProblemCard;
  const Ref<Object> next = game->nextCard = NewObject(scene, "Next", {kNextLeft + size.x / 2, kNextY, 0});
  next->SetLayer(Layer::Hud);
  kit::Card(next, {}, size);
  game->nextCardSize = size;
  AddSprite(next, "stock/glowing-star", {-size.x / 2 + 1.1f, 0, 0}, 1.5f);
  game->nextQuestion = AddLabel(next, "", {0.8f, 0, 0},
                                {.size = fromSheet ? 8.5f : 7, .box = size - Vec2{2.8f, 0.3f}, .name = "NextQuestion"});
  game->nextQuestion->minFontSize = 5.5f;
  next->SetActive(false);
}

/// The word problem, its typed answer and the calculator.
void QuestionPanel(Scene& scene, Ref<TCSettings> game, bool fromSheet) {
  const Ref<Object> panel = NewObject(scene, "Question panel", {17.2f, 9.3f, 0});
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {}, {21.6f, 11});
  AddBox(panel, {21.6f, 11});
  game->panel = panel;
  game->questionText = AddLabel(panel, "", {-3.9f, 1.6f, 0}, {.size = 7, .box = {12.6f, 6.6f}, .name = "Word problem"});
  game->calcAnswerBox = kit::AnswerBox(panel, {-3.9f, -3.6f, 0}, {7, 2.4f});
  game->calcAnswerBox->object()->SetName("Typed answer");
  // On a dark tray, so that the paper keys stand out from the card's paper.
  game->calculator = kit::NumberKeypad(panel, {6.2f, 0, 0}, {.pitch = 1.95f, .tray = true});
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{i % 2 == 0 ? 3.8f : 8.4f, i < 2 ? 1.4f : -2.2f, 0};
    game->answerButtons[i] = kit::Button(
        panel, at, "",
        {.size = {4.2f, 2.6f}, .colour = kit::kCalm, .fontSize = 11, .name = fmt::format("Answer {}", i + 1)});
    game->answerButtons[i]->OnTap(game, &TCSettings::EasyAnswer, i);
  }
}

kit::MinigameOptions Options(bool fromSheet) {
  // Seven minutes: a child who walks the cave with care in five still has two minutes left for the bonus.
  return {.level = fromSheet ? "Lvl_t09_2" : "Lvl_t09",
          .title = story::StageTitle("Radazoz Conclusion", fromSheet ? 2 : 1),
          .goal = story::Paragraph(fromSheet ? kSheetGoal : kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "stock/gem-stone"})},
                        {story::Paragraphs({kWalkTip, kJumpTip}),
                         kit::PictureRow({"art/ui/left", "art/ui/right", "art/ui/up"})},
                        {story::Paragraphs({kStarTip, fromSheet ? kButtonsTip : kCalculatorTip}),
                         kit::PictureRow({"stock/glowing-star", "→", "24 + 17 = 41"})},
                        {story::Paragraphs({kVezlingTip, kFallTip}),
                         kit::PictureRow({"art/characters/vezling", "stock/water-wave"})},
                        {story::Paragraph(kEndTip), story::PointsPicture(75, 10)}},
          .theory = {{story::Lesson(kWordProblemsHeading, kWordProblems),
                      kit::PictureRow({"24 gems", "+", "17 gems", "=", "41 gems"})},
                     {story::Lesson(kFindTheNumbersHeading, kFindTheNumbers),
                      kit::PictureRow({"20 ÷ 10 = 2", "→", "2 trips"})}},
          .seconds = 420};
}

void Build(Scene& scene, bool fromSheet) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<TCSettings>(scene, Options(fromSheet));
  game->fromSheet = fromSheet;
  for (int i = 0; i < kProblemKinds; ++i) game->templates.push_back(story::Paragraph(kTemplates + i));
  Cave(scene, fromSheet);
  Route(scene, game);
  game->object()->SetPosition(kStart);
  game->mascot = NewObject(game->object(), "Looks");
  game->vorby = kit::Vorby(game->mascot, {}, 2.2f);
  const auto follow = scene.camera()->object()->Add<CameraFollow>();
  follow->objectToFollow = game->object();
  follow->xLimitLower = 16;
  follow->xLimitUpper = CaveEnd() - 6;
  follow->isCamera = true;
  Hud(scene, game, fromSheet);
  Controls(scene, game);
  QuestionPanel(scene, game, fromSheet);

  game->tutorial = kit::Tutorial(scene);
  const Rect hintArea{{8, 10}, {25, 12.6f}};
  const auto hint = [&](int paragraph) {
    return story::FittedHint(game->tutorial, hintArea, story::Paragraph(paragraph));
  };
  game->tutorial->AddStage({hint(kWalkHint)});
  game->tutorial->AddStage({hint(kJumpHint)}, true);
  game->tutorial->AddStage({hint(kStarHint)}, true);
  game->tutorial->AddStage({});
  game->tutorial->AddStage({hint(kPiecesHint)}, true);
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/RadazozConclusion/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kAtYourLevelScene("Levels/Radazoz/RadazozConclusion/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::radazoz::radazoz_conclusion
