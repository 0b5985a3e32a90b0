#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/frantic_frog_feeding/angles.h"
#include "story/reravezud/frantic_frog_feeding/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::frantic_frog_feeding {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kLeftRightWords = 6,
  kAngleWords,
  kLessThan,
  kMoreThan,
  kInstructions = 11,
  kAcute = 14,
  kObtuse,
  kHungerMeter,
  kTurningHelp = 18,
  kQuickHelp,
  kLeftRightQuestion = 22,
  kAngleTypesQuestion,
  kQuestion,
  kGoal,
};

constexpr Vec3 kFrogPlace{16, 8};
constexpr float kArm = 4.6f, kBugDistance = 5.1f, kFrogHeight = 3.2f;
/// The marked angle reaches past the frog and its lily pad, so that its arc shows whole.
constexpr float kMarkRadius = 2.9f;
/// In front of the frog's picture.
constexpr float kOverTheFrog = -0.3f;
constexpr Vec3 kLessPlace{9, 1.2f}, kMorePlace{23, 1.2f};
constexpr Vec2 kAnswerSize{11, 1.9f};
constexpr Vec3 kMeterPlace{27.4f, 13.6f};
constexpr float kMeterWidth = 6;
constexpr Colour kPond = Hex(0x4FB3E8), kFacingLine = Hex(0xE8413B), kBugLine = Hex(0xFFC21A), kTongue = Hex(0xFF7FA8);

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

/// Vorby as a frog seen from above, facing right, with a belly that is rounder the fuller he is (0 to 5).
Picture FrogPicture(int fullness) {
  const int belly = 14 + fullness * 4;
  std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)svg";
  svg += R"svg(<ellipse cx="30" cy="22" rx="16" ry="8" fill="#2E9A47" transform="rotate(-30 30 22)"/>)svg";
  svg += R"svg(<ellipse cx="30" cy="78" rx="16" ry="8" fill="#2E9A47" transform="rotate(30 30 78)"/>)svg";
  svg += R"svg(<ellipse cx="70" cy="24" rx="11" ry="6" fill="#2E9A47" transform="rotate(40 70 24)"/>)svg";
  svg += R"svg(<ellipse cx="70" cy="76" rx="11" ry="6" fill="#2E9A47" transform="rotate(-40 70 76)"/>)svg";
  svg += R"svg(<ellipse cx="48" cy="50" rx="30" ry=")svg" + std::to_string(22 + fullness * 2) +
         R"svg(" fill="#3FBF5A"/>)svg";
  svg += R"svg(<ellipse cx="44" cy="50" rx=")svg" + std::to_string(belly) + R"svg(" ry=")svg" +
         std::to_string(belly - 4) + R"svg(" fill="#BFF0A0"/>)svg";
  svg += R"svg(<circle cx="74" cy="38" r="10" fill="#3FBF5A"/><circle cx="74" cy="62" r="10" fill="#3FBF5A"/>)svg";
  svg += R"svg(<circle cx="77" cy="38" r="6" fill="#FFF9EE"/><circle cx="77" cy="62" r="6" fill="#FFF9EE"/>)svg";
  svg += R"svg(<circle cx="79" cy="38" r="3" fill="#24204A"/><circle cx="79" cy="62" r="3" fill="#24204A"/>)svg";
  svg += R"svg(<path d="M28 40 C22 30 26 22 34 24" stroke="#7FD36E" stroke-width="4" fill="none"/>)svg";
  svg += "</svg>";
  return Picture::FromSvg(svg);
}

/// A line from the frog's middle; the angle's arms lie over the frog, so that their vertex shows.
Ref<Line> ArmLine(Ref<Node> parent, const char* name, Colour colour, float length, float width = 0.16f) {
  const Ref<Line> line = NewObject(parent, name, {0, 0, kOverTheFrog})->Add<Line>();
  line->inWorld = false;
  line->width = width;
  line->colour = colour;
  if (length > 0) line->points = {Vec3{}, Vec3{length, 0, 0}};
  return line;
}

void Pond(Scene& scene) {
  // No windmill and no sun: the question and the hunger meter fill the strip of land above the pond and the sky
  // above it, and either would only show in scraps between them or behind the tree's crown. The clouds show whole or
  // not at all behind the question and the meter.
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 11, .shift = 2, .ground = 11.2f, .windmill = {-1, 0}, .sun = {-1, 0}});
  kit::KeepSceneryWhole(meadow);
  FruitTree(meadow, {2.6f, 10.6f}, 4.5f, true);
  const Ref<Object> pond = NewObject(meadow, "Pond", {16, 7.2f});
  AddOval(pond, {}, {30, 13.2f}, kPond.Darker(0.1f));
  AddOval(pond, {0, 0.2f}, {28.6f, 12.2f}, kPond);
  pond->Add<TapThePond>();
  AddBox(pond, {28, 12});
  for (const Vec3 pad : {Vec3{-11.5f, 3.4f}, Vec3{11.8f, -3.8f}, Vec3{-10, -4}, Vec3{12.4f, 3.6f}}) {
    AddOval(pond, pad, {2.4f, 1}, kLeaf);
    AddOval(pond, pad + Vec3{0.4f, 0.2f}, {0.6f, 0.6f}, kBlossom);
  }
  kit::Prop(meadow, "stock/lotus", {27, 9.5f}, 1.2f, kit::Motion::Bob);
  // Butterflies that come and go.
  for (const Vec3 at : {Vec3{5.5f, 6.5f}, Vec3{27, 5.5f}, Vec3{21, 11.4f}}) {
    const Ref<Sprite> fly = kit::Prop(meadow, "stock/butterfly", at, 1, kit::Motion::Bob);
    fly->object()->Add<FadeInAndOutRandom>();
  }
  // Vorby's lily pad.
  AddOval(scene, kFrogPlace - Vec3{0, 0.2f, 0}, {4.6f, 3.4f}, kLeaf);
  AddOval(scene, kFrogPlace - Vec3{0, 0.1f, 0}, {4, 2.9f}, kLeaf.Lighter(0.2f));
}

void HungerMeter(Ref<Node> parent, Ref<W1L3S1Settings> game) {
  const Ref<Panel> card = kit::Card(parent, kMeterPlace, {kMeterWidth + 1, 2.4f});
  card->SetName("HungerMeter");
  AddLabel(card, Words(kHungerMeter), {0, 0.5f}, {.size = 6, .box = {kMeterWidth, 1}});
  AddDrawing(card)->Box({{-kMeterWidth / 2, -0.85f}, {kMeterWidth / 2, -0.15f}}, kit::kInk.Lighter(0.6f), {}, 0.3f);
  const Ref<Object> bar = NewObject(card, "Hunger", {-kMeterWidth / 2, -0.5f});
  AddDrawing(bar)->Box({{0, -0.35f}, {kMeterWidth, 0.35f}}, kit::kGo, {}, 0.3f);
  game->hungerMeter = bar;
}

Ref<Label> AnswerButton(Ref<Node> parent, Ref<W1L3S1Settings> game, Vec3 place, bool acute) {
  const auto button = kit::Button(parent, place, Words(acute ? kLessThan : kMoreThan),
                                  {.size = kAnswerSize, .fontSize = 8.5f, .name = acute ? "Less" : "More"});
  const auto choice = button->object()->Add<W1L3S1Selection>();
  choice->settings = game;
  choice->acute = acute;
  choice->obtuse = !acute;
  button->OnTap(choice, &W1L3S1Selection::Choose)->hotkey = acute ? "left" : "right";
  game->controls.push_back(button->object());
  return button->object()->GetInChildren<Label>();
}

/// The marked angle between the frog's facing and the bug, drawn anew each frame.
class AngleMark : public Component {
 public:
  Ref<Node> facing, bug;
  Ref<Drawing> drawing;
  void Update() override {
    drawing->Clear();
    const float from = facing->angle(), turn = QuickestTurn(from, bug->angle());
    drawing->Sector({}, kMarkRadius, std::min(from, from + turn), std::max(from, from + turn),
                    kBugLine.WithAlpha(0.35f), {kit::kInk, 0.08f});
  }
};

// Help pictures.

/// The words of a paragraph that spaces them out in runs of blanks to stand under pictures; all of it as one when it
/// does not hold `count` of them.
std::vector<std::string> SpacedWords(const std::string& text, size_t count) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t gap = text.find("  ", at);
    const std::string word = text.substr(at, gap == std::string::npos ? std::string::npos : gap - at);
    if (!word.empty()) words.push_back(word);
    if (gap == std::string::npos) break;
    at = text.find_first_not_of(' ', gap);
    if (at == std::string::npos) break;
  }
  return words.size() == count ? words : std::vector<std::string>{text};
}

/// Words under pictures `pitch` apart, or one line under them all.
void Captions(Ref<Node> page, int paragraph, size_t count, float pitch, float y) {
  const std::vector<std::string> words = SpacedWords(SceneText(0, paragraph), count);
  for (size_t i = 0; i < words.size(); ++i) {
    const float x = words.size() == 1 ? 0 : (static_cast<float>(i) - (count - 1) / 2.f) * pitch;
    AddLabel(page, words[i], {x, y}, {.size = 6.5f, .box = {words.size() == 1 ? 13 : pitch, 1}});
  }
}

void AngleExample(Ref<Node> page, float facing, float bug, float size = 1) {
  const Ref<Drawing> drawing = AddDrawing(page);
  const auto at = [&](float degrees, float length) {
    return Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * length * size;
  };
  const float turn = QuickestTurn(facing, bug);
  drawing->Sector({}, 0.9f * size, std::min(facing, facing + turn), std::max(facing, facing + turn),
                  kBugLine.WithAlpha(0.35f), {kit::kInk, 0.05f});
  drawing->Line({}, at(facing, 2.6f), {kFacingLine, 0.12f});
  drawing->Line({}, at(bug, 2.6f), {kBugLine, 0.12f});
  const Ref<Sprite> frog = AddSprite(page, FrogPicture(3), {}, 1.5f * size);
  frog->SetAngle(facing);
  AddSprite(page, "stock/lady-beetle", Vec3(at(bug, 3.1f), 0), 0.8f * size);
}

/// The angle between the frog and a bug, with the two answer buttons beside it, on blue so that the white buttons show.
void AnswersExample(Ref<Node> page) {
  AngleExample(NewObject(page, "Angle", {0.6f, -0.5f}), 0, 130);
  kit::Button(page, {-6.9f, -1.4f}, Words(kLessThan), {.size = {7.6f, 1.5f}, .fontSize = 6.5f});
  kit::Button(page, {6.9f, -1.4f}, Words(kMoreThan), {.size = {7.6f, 1.5f}, .fontSize = 6.5f});
}

void MeterExample(Ref<Node> page) {
  AddDrawing(page)->Box({{-3, -0.35f}, {3, 0.35f}}, kit::kInk.Lighter(0.6f), {}, 0.3f);
  AddDrawing(page)->Box({{-3, -0.35f}, {0.6f, 0.35f}}, kit::kGo, {}, 0.3f);
  AddSprite(page, FrogPicture(2), {-4.8f, 0}, 1.6f);
}

void LeftRightExample(Ref<Node> page) {
  AddSprite(page, "art/characters/vorby", {0, -0.3f}, 2.6f);
  const Ref<Drawing> arrows = AddDrawing(page);
  arrows->Arrow({-1.4f, 0}, {-4.4f, 0}, {kFacingLine, 0.16f});
  arrows->Arrow({1.4f, 0}, {4.4f, 0}, {kBugLine.Darker(0.2f), 0.16f});
  Captions(page, kLeftRightWords, 2, 6, -0.8f);
}

void AngleTypesExample(Ref<Node> page) {
  const float kinds[] = {45, 90, 135};
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> place = NewObject(page, "Angle", {(i - 1) * 4.2f - 1.1f, -0.6f});
    const Ref<Drawing> drawing = AddDrawing(place);
    const Vec2 arm{std::cos(kinds[i] * kRadiansPerDegree), std::sin(kinds[i] * kRadiansPerDegree)};
    if (kinds[i] == 90) {
      drawing->Polyline({{0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}}, {kit::kInk, 0.06f});
    } else {
      drawing->Sector({}, 0.7f, 0, kinds[i], kBugLine.WithAlpha(0.45f), {kit::kInk, 0.05f});
    }
    drawing->Line({}, {2.2f, 0}, {kit::kInk, 0.12f});
    drawing->Line({}, arm * 2.2f, {kit::kInk, 0.12f});
  }
  Captions(page, kAngleWords, 3, 4.2f, -1.7f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p03",
          .title = "Frantic Frog Feeding",
          .goal = Words(kGoal),
          .howToPlay = {{Words(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/frog", "stock/lady-beetle"})},
                        {Words(kTurningHelp), story::OnBlue(AnswersExample)},
                        {Words(kQuickHelp), MeterExample},
                        {Words(kInstructions), story::PointsPicture(10, 10)}},
          .theory = {{Words(kLeftRightQuestion), LeftRightExample}, {Words(kAngleTypesQuestion), AngleTypesExample}},
          .seconds = 360};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/FeedingFrogFrenzy2");
  Pond(scene);
  // The marked angle lies under the frog, and the bug's line over it.
  const Ref<Object> rotator = NewObject(scene, "Rotator", kFrogPlace);
  AddSprite(rotator, "stock/lady-beetle", {kBugDistance, 0}, 1.2f)->SetName("Bug");
  ArmLine(rotator, "ToBug", kBugLine, kArm);
  const Ref<Object> mark = NewObject(scene, "AngleMark", kFrogPlace);
  const auto angleMark = mark->Add<AngleMark>();
  angleMark->drawing = AddDrawing(mark);
  const auto game = kit::Minigame<W1L3S1Settings>(scene, Options());
  game->object()->SetPosition(kFrogPlace);
  game->object()->SetTag("Player");
  ArmLine(game, "Facing", kFacingLine, kArm);
  game->RandomSpawn = rotator->Add<W1L3S1RandomSpawn>();
  angleMark->facing = game->object();
  angleMark->bug = rotator;
  // The tongue and the frog turn with Vorby.
  const Ref<Line> tongue = ArmLine(game, "Tongue", kTongue, 0, 0.28f);
  // It comes out from under his head.
  tongue->object()->SetLocalPosition({0, 0, 0.05f});
  game->tongue = tongue->object()->Add<TongueTest>();
  game->tongue->reach = kBugDistance;
  for (int k = 0; k < 6; ++k) game->frogs.push_back(FrogPicture(k));
  game->vorbyFrog = AddSprite(game, game->frogs.back(), {}, kFrogHeight);
  game->vorbyFrog->SetName("Frog");
  // The angle's vertex, where its arms meet on the frog's back.
  AddOval(game, {0, 0, kOverTheFrog - 0.01f}, {0.42f, 0.42f}, kit::kInk);
  game->Hunger = 100;

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->lessThanText = AnswerButton(controls, game, kLessPlace, true);
  game->moreThanText = AnswerButton(controls, game, kMorePlace, false);
  game->acuteText = Words(kAcute);
  game->obtuseText = Words(kObtuse);
  HungerMeter(controls, game);
  // The question as large as its answers.
  game->tutorial = kit::Sign(controls, {14.7f, 14.3f}, {17.8f, 2.5f}, Words(kQuestion), 8, kit::kCalm)->object();
}

const SceneEntry kScene("Levels/Reravezud/FranticFrogFeeding/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::frantic_frog_feeding
