#include <algorithm>
#include <cmath>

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
#include "framework/kit/wildlife.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/didodevu_ridiriz/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::radazoz::didodevu_ridiriz {
namespace {

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kSteer,
  kAtEachDoor,
  kCounter,
  kKraken,
  kSixDoors,
  kReadingHeading = kFirstStory + kForms,
  kReading,
  kAddOrTakeHeading,
  kAddOrTake,
  kTwoStepsHeading,
  kTwoSteps,
  kBackwardsHeading,
  kBackwards,
  kCheckHeading,
  kCheck,
  kSteerHint,
  kRocksHint,
  kTypeHint,
  kGoal = 26,
};

/// The door stands clear of the problem's card beside it, its lock in sight.
constexpr float kSubX = 7, kDoorX = 12.6f;
constexpr Colour kDeep = Hex(0x0E3D6B), kShallow = Hex(0x1F7FB0), kRock = Hex(0x3A3566), kFarRock = Hex(0x2B5C85),
                 kSuckers = Hex(0xF3B8E6), kTentacle = Hex(0xA35BC8), kDoorIron = Hex(0x6B6F9E),
                 kSeabed = Hex(0xB3B98F), kKelp = Hex(0x3FA37A);

/// How much higher the cave's roof lies on a screen taller than the stage.
float RoofLift() { return std::max(0.f, Screen().max.y - kStage.max.y); }

/// A stretch of cave, 32 units wide, with a jagged roof and floor, that wraps round as the submarine passes. The far
/// floor is a sandy seabed where kelp sways and coral grows; the near one has shells and corals of its own.
Ref<Object> CaveStretch(Scene& scene, Ref<SSSettings> game, float x, float parallax, Colour colour, int seed) {
  const bool far = parallax < 1;
  const Ref<Object> stretch = NewObject(scene, "Cave", {x, 0, far ? 6.f : 3.f});
  const Ref<Drawing> rock = AddDrawing(stretch);
  RandomSource shape(static_cast<uint32_t>(seed));
  const float depth = far ? 1.2f : 0.f;
  // The roof keeps as near to the screen's top as on a wide screen, so a taller one sees more water, not more rock.
  const float roofAt = 16.2f + RoofLift();
  // The rock reaches past the top and foot of the tallest screen, so an old tablet sees no edge of it.
  std::vector<Vec2> roof{{-16.2f, kFullestScreen.max.y}}, floor{{-16.2f, kFullestScreen.min.y}};
  for (float step = -16; step <= 16.01f; step += 2) {
    const bool edge = step < -15.9f || step > 15.9f;
    roof.push_back({step, roofAt - depth - (edge ? 0 : shape.Real(0, 1.4f))});
    floor.push_back({step, 2.2f + depth + (edge ? 0 : shape.Real(0, 1.2f))});
  }
  roof.push_back({16.2f, kFullestScreen.max.y});
  floor.push_back({16.2f, kFullestScreen.min.y});
  const auto lowered = [](std::vector<Vec2> line, float by) {
    for (size_t i = 1; i + 1 < line.size(); ++i) line[i].y -= by;
    return line;
  };
  // Light from above catches the roof's edge.
  rock->Polygon(roof, colour.Lighter(0.12f));
  rock->Polygon(lowered(roof, -0.35f), colour);
  // A band of sand along the top of the floor, and under it the seabed's layers, darker as they go down, with stones
  // set in them: on a taller screen the floor shows as ground, not as a flat band.
  const Colour sand = far ? kSeabed : kSeabed.Darker(0.25f);
  rock->Polygon(floor, sand);
  rock->Polygon(lowered(floor, 0.9f), colour.Lighter(0.08f));
  rock->Polygon(lowered(floor, 2.1f), colour);
  rock->Polygon(lowered(floor, 3.4f), colour.Darker(0.12f));
  if (!far) {
    for (size_t corner = 2; corner + 2 < floor.size(); corner += 2) {
      const float x = floor[corner].x + shape.Real(-0.6f, 0.6f), y = floor[corner].y - shape.Real(1.5f, 4.2f);
      const float width = shape.Real(0.6f, 1.1f), height = width * 0.45f;
      std::vector<Vec2> pebble;
      for (int k = 0; k < 8; ++k) {
        const float turn = static_cast<float>(k) * 0.785f;
        pebble.push_back({x + width * std::cos(turn), y + height * std::sin(turn)});
      }
      rock->Polygon(pebble, colour.Lighter(0.22f));
      for (Vec2& corner : pebble) corner = {corner.x * 0.7f + x * 0.3f, corner.y * 0.5f + (y + height * 0.35f) * 0.5f};
      rock->Polygon(pebble, colour.Lighter(0.34f));
    }
  }
  stretch->SetLayer(Layer::Backdrop);
  // Plants stand on the floor's corners, where it is as high as it is drawn.
  const auto standing = [&](size_t corner, Picture picture, float height, kit::Motion motion, Colour tint) {
    const Ref<Sprite> plant =
        kit::Prop(stretch, picture, {floor[corner].x, floor[corner].y - 0.25f, 0}, height, motion);
    if (tint != kWhite) plant->colour = tint;
  };
  if (far) {
    standing(3, "art/scenery/fern", 2.6f, kit::Motion::Sway, kKelp);
    standing(5, "stock/coral", 1.5f, kit::Motion::Still, kWhite);
    standing(9, "art/scenery/fern", 3.2f, kit::Motion::Sway, kKelp.Darker(0.1f));
    standing(10, "art/scenery/fern", 2.2f, kit::Motion::Sway, kKelp);
    standing(14, "stock/coral", 1.3f, kit::Motion::Still, kWhite);
  } else {
    standing(2, "stock/spiral-shell", 0.8f, kit::Motion::Still, kWhite);
    standing(7, "stock/coral", 1.4f, kit::Motion::Still, kWhite);
    standing(12, "art/scenery/fern", 2.4f, kit::Motion::Sway, kKelp.Lighter(0.1f));
  }
  const auto mover = stretch->Add<SSMovingBackground>();
  mover->settings = game;
  mover->moveBack = true;
  mover->parallax = parallax;
  return stretch;
}

/// Sunlight that slants down through the water from the surface far above, and a shoal far off in the blue.
void Light(Scene& scene) {
  const Ref<Object> light = NewObject(scene, "Sunlight");
  light->SetLayer(Layer::Sky);
  kit::Glow(light, {8, 17.5f, 0}, 22, kWhite.WithAlpha(0.18f));
  const Ref<Drawing> rays = AddDrawing(light);
  for (const float x : {-2.f, 5.f, 11.f, 19.f, 27.f, 34.f}) {
    rays->Polygon({{x, kFullestScreen.max.y}, {x + 1.6f, kFullestScreen.max.y}, {x - 2.2f, 1}, {x - 5.4f, 1}},
                  kWhite.WithAlpha(0.06f));
  }
  const Ref<Object> shoal =
      kit::Shoal(scene, {{kFullestScreen.min.x, 6}, {kFullestScreen.max.x, 13}}, kShallow.Lighter(0.35f), 7);
  shoal->SetLayer(Layer::Sky);
}

void Caves(Scene& scene, Ref<SSSettings> game) {
  kit::Sky(scene, kShallow, kDeep);
  Light(scene);
  for (float x : {-16.f, 16.f, 48.f}) {
    CaveStretch(scene, game, x, 0.5f, kFarRock, static_cast<int>(x));
    CaveStretch(scene, game, x, 1, kRock, static_cast<int>(x) + 7);
  }
  kit::Prop(scene, "stock/jellyfish", {26, 11.5f, 7}, 1.6f, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
}

Ref<Object> Obstacle(Ref<SSSettings> game, const char* name, Rect area, std::function<void(Ref<Drawing>)> draw) {
  const Ref<Object> rock = NewTemplate(name);
  draw(AddDrawing(rock));
  const auto obstacle = rock->Add<SSObstacle>();
  obstacle->settings = game;
  obstacle->area = area;
  return rock;
}

void Obstacles(Ref<SSSettings> game) {
  game->randomObstacle[0] = Obstacle(game, "Boulder", Rect::Around({}, {2.4f, 2.4f}), [](Ref<Drawing> drawing) {
    drawing->Polygon({{-1.5f, -0.9f}, {-0.8f, 1.4f}, {0.9f, 1.3f}, {1.6f, -0.4f}, {0.5f, -1.4f}}, Hex(0x8C86B8));
    drawing->Polygon({{-0.8f, 1.4f}, {0.9f, 1.3f}, {0.3f, 0.5f}}, Hex(0xA9A3D1));
  });
  game->randomObstacle[0]->Get<SSObstacle>()->ownSpeed = 7.5f;
  game->randomObstacle[1] = Obstacle(game, "Stalactite", {{-1.3f, -6.3f}, {1.3f, 1}}, [](Ref<Drawing> drawing) {
    // It hangs from above the tallest screen's top, where the roof lies highest.
    drawing->Polygon({{-2, 4.5f}, {2, 4.5f}, {2, 1.5f}, {0.3f, -6.5f}, {-2, 1.5f}}, kRock.Lighter(0.15f));
    drawing->Polygon({{0.8f, 4.5f}, {2, 4.5f}, {2, 1.5f}, {0.3f, -6.5f}, {0.8f, 1.5f}}, kRock.Lighter(0.3f));
  });
  game->randomObstacle[2] = Obstacle(game, "Stalagmite", {{-1.3f, -1}, {1.3f, 6.3f}}, [](Ref<Drawing> drawing) {
    drawing->Polygon({{-2, -1.5f}, {2, -1.5f}, {-0.2f, 6.5f}}, kRock.Lighter(0.15f));
    drawing->Polygon({{-2, -1.5f}, {-0.9f, -1.5f}, {-0.2f, 6.5f}}, kRock.Lighter(0.3f));
  });
}

void Decorations(Ref<SSSettings> game) {
  // Fish that swim low, just above the card along the floor: what stood on the floor would stand behind it, and a
  // fish that swam lower would peep over its top.
  constexpr std::pair<const char*, float> kPieces[] = {
      {"stock/tropical-fish", 1.1f}, {"stock/blowfish", 1.2f}, {"stock/tropical-fish", 0.9f}};
  for (const auto& [picture, height] : kPieces) {
    const Ref<Object> piece = NewTemplate("Scenery");
    kit::Prop(piece, picture, {0, height / 2 + 4.4f}, height, kit::Motion::Bob);
    piece->SetLayer(Layer::Scenery);
    piece->Add<SSMovingBackground>()->settings = game;
    game->decorations.push_back(piece);
  }
}

void Submarine(Scene& scene, Ref<SSSettings> game) {
  game->sub = NewObject(scene, "Submarine", {kSubX, 8.4f, 0});
  game->bubbles = NewObject(game->sub, "Bubbles", {-2.6f, 0, 0.1f});
  kit::Prop(game->bubbles, "stock/bubbles", {-0.4f, 0.3f}, 1.1f, kit::Motion::Bob);
  kit::Prop(game->bubbles, "stock/bubbles", {-1.6f, -0.2f}, 0.7f, kit::Motion::Bob);
  kit::Prop(game->sub, "art/radazoz/didodevu_ridiriz/submarine", {0, -1.1f}, 2.2f);
  // Vorby looks out of the big porthole.
  game->vorby = kit::Vorby(game->sub, {0.55f, -0.42f, -0.05f}, 0.72f);
}

void Door(Scene& scene, Ref<SSSettings> game) {
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> half =
        NewObject(scene, i == 0 ? "Upper door" : "Lower door", {kDoorX, i == 0 ? 25.f : -8.f, 0.5f});
    const float height = i == 0 ? 7.2f : 9;
    // The upper half reaches up into the roof, which a taller screen shows higher, and the lower one on below the
    // foot of the tallest screen, so that neither end shows in the water, over the top bar or under the keys.
    const float beyond = i == 0 ? RoofLift() : 4, middle = i == 0 ? beyond / 2 : -beyond / 2;
    AddPanel(half, {0, middle}, {4.2f, height + beyond}, kDoorIron.Darker(0.25f), 0.3f);
    AddPanel(half, {0, middle, -0.02f}, {3.4f, height + beyond - 0.4f}, kDoorIron, 0.25f)->lip = 0.15f;
    for (float x : {-1.f, 1.f}) {
      for (float y : {-2.4f, 0.f, 2.4f}) AddOval(half, {x, y, -0.05f}, {0.45f, 0.45f}, kDoorIron.Lighter(0.3f));
    }
    AddPanel(half, {0, (i == 0 ? -1 : 1) * (height / 2 - 0.3f), -0.05f}, {4.2f, 0.6f}, kit::kAttention, 0.1f);
    if (i == 0) kit::Prop(half, "stock/locked", {0, -2.9f, -0.1f}, 1.4f);
    game->doorHalves[i] = half;
  }
  game->vault = NewObject(scene, "Vault", {24, 6, 1});
  AddOval(game->vault, {0, 0.6f}, {9, 3}, Hex(0xFFD23F).WithAlpha(0.35f));
  kit::Prop(game->vault, "stock/crown", {0, 2.6f}, 2);
  kit::Prop(game->vault, "stock/gem-stone", {-2, 1}, 1.6f);
  kit::Prop(game->vault, "stock/coin", {2, 1}, 1.6f);
  kit::Prop(game->vault, "stock/coin", {0.6f, 0.8f}, 1.3f);
}

void Kraken(Ref<SSSettings> game) {
  game->krakenEye = NewTemplate("Eye");
  game->krakenEye->SetPosition({25, 9.4f, 8});
  game->krakenEye->SetLayer(Layer::Backdrop);
  AddOval(game->krakenEye, {}, {7.4f, 4.4f}, kTentacle);
  AddOval(game->krakenEye, {0, 0, -0.05f}, {6, 3.4f}, kWhite);
  const Ref<Object> iris = NewObject(game->krakenEye, "Iris", {0, 0, -0.1f});
  const Ref<Object> look = NewObject(iris, "Look", {});
  AddOval(look, {}, {2.2f, 2.2f}, Hex(0x3DDC97));
  AddOval(look, {0, 0, -0.02f}, {1.1f, 1.1f}, kit::kInk);
  AddOval(look, {0.35f, 0.35f, -0.04f}, {0.4f, 0.4f}, kWhite);
  iris->Add<SSIris>()->player = game->sub;

  game->krakenArms = NewTemplate("Kraken arm");
  const Ref<Object> arm = NewObject(game->krakenArms, "Arm", {});
  // A wavy arm that tapers to a curled tip, with suckers along its underside.
  const Ref<Drawing> tentacle = AddDrawing(arm);
  constexpr int kSteps = 16;
  constexpr float kFrom = -9, kLength = 16;
  const auto middle = [](float t) { return 0.35f * std::sin(7.5f * t); };
  const auto half = [](float t) { return 0.95f * (1 - t) + 0.18f; };
  std::vector<Vec2> outline;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    outline.push_back({kFrom + kLength * t, middle(t) + half(t)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float t = static_cast<float>(i) / kSteps;
    outline.push_back({kFrom + kLength * t, middle(t) - half(t)});
  }
  tentacle->Polygon(outline, kTentacle);
  tentacle->Circle({kFrom + kLength + 0.1f, middle(1) + 0.15f}, 0.3f, kTentacle);
  for (float t : {0.35f, 0.5f, 0.63f, 0.75f, 0.86f}) {
    tentacle->Circle({kFrom + kLength * t, middle(t) - half(t) * 0.55f}, 0.32f * half(t) + 0.06f, kSuckers);
  }
  const auto kraken = game->krakenArms->Add<SSkraken>();
  kraken->settings = game;
  kraken->arm = arm;
}

void QuestionPanel(Scene& scene, Ref<SSSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {23.5f, 10.2f, 0}, {16.4f, 9.6f});
  card->SetLayer(Layer::Hud);
  game->question = card->object();
  game->question->SetName("Door problem");
  game->questionText =
      AddLabel(game->question, "", {0, 1.3f, -0.1f}, {.size = 7.2f, .box = {15.4f, 6.4f}, .name = "Question"});
  game->answerText = kit::AnswerBox(game->question, {0, -3.3f, -0.1f}, {6.4f, 2});
  game->answerText->object()->SetName("Answer");
  const Ref<Keypad> keypad = kit::NumberKeypad(game->question, {-7.5f, -8.8f, -0.1f}, {.pitch = 2.45f, .row = true});
  keypad->onKey = [game](const std::string& key) { game->KeyPad(key); };
  keypad->onDelete = [game] { game->KeyPad("Clear"); };
  keypad->onSubmit = [game] { game->KeyPad("Submitmission"); };
}

/// Along the cave's floor, under the submarine's lowest: the problem of the door ahead, with a door beside it.
/// On a taller screen the card reaches down into the room below the cave, and its words are larger.
void NextProblemCard(Scene& scene, Ref<SSSettings> game) {
  const float room = std::clamp(kStage.min.y - Screen().min.y - 0.3f, 0.f, 2.4f);
  const Vec2 size{31, 3.9f + room};
  game->lowest = 5;
  const Ref<Object> next = game->nextCard = NewObject(scene, "Next", {kStageCentre.x, 2.15f - room / 2, 0});
  next->SetLayer(Layer::Hud);
  kit::Card(next, {}, size);
  AddSprite(next, "stock/door", {-size.x / 2 + 1.2f, 0, -0.1f}, 1.8f);
  game->nextQuestion = AddLabel(next, "", {0.9f, 0, -0.1f},
                                {.size = 6.6f + room / 2, .box = size - Vec2{3, 0.45f}, .name = "NextQuestion"});
  game->nextQuestion->minFontSize = 5.5f;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_t08",
          .title = "Didodevu Ridiriz",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/radazoz/didodevu_ridiriz/submarine", "→",
                                                                      "stock/door", "→", "stock/crown"})},
                        {story::Paragraph(kSteer),
                         kit::PictureRow({"art/ui/up", "art/radazoz/didodevu_ridiriz/submarine", "art/ui/down"})},
                        {story::Paragraph(kCounter), kit::PictureRow({"stock/door|42", "stock/rock"})},
                        {story::Paragraph(kAtEachDoor), story::PointsPicture(100, 10)},
                        {story::Paragraph(kKraken), kit::PictureRow({"stock/octopus", "stock/eye"})},
                        {story::Paragraph(kSixDoors), kit::PictureRow({"stock/stopwatch", "→", "stock/gem-stone"})}},
          .theory = {{story::Lesson(kReadingHeading, kReading),
                      story::Workings({OwnText("Vorby: 78 gems\nVezizodav: 13 gems")})},
                     {story::Lesson(kAddOrTakeHeading, kAddOrTake),
                      story::Workings({OwnText("combined\n78 + 13 = 91"), OwnText("how many more?\n78 − 13 = 65")})},
                     {story::Lesson(kTwoStepsHeading, kTwoSteps),
                      story::Workings({Units("Yunna: 60 − 15 = 45 kg"), Units("320 − 60 − 45\n= 215 kg")})},
                     {story::Lesson(kBackwardsHeading, kBackwards),
                      story::Workings({"? × 3 + 4 = 25", "25 − 4 = 21\n21 ÷ 3 = 7"})},
                     {story::Lesson(kCheckHeading, kCheck), story::Workings({"7 × 3 = 21", "21 + 4 = 25 ✓"})}},
          .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<SSSettings>(scene, Options());
  game->object()->Add<GenericTimeToScore>()->scoreIncreaseAmount = 3;
  for (int i = 0; i < kForms; ++i) game->stories[i] = story::Paragraph(kFirstStory + i);
  Caves(scene, game);
  Obstacles(game);
  Decorations(game);
  Door(scene, game);
  Submarine(scene, game);
  Kraken(game);

  const Ref<Object> water = NewObject(scene, "Steering", {16, 8, 5});
  AddBox(water, {60, 16});
  water->Add<SSTapArea>()->settings = game;
  // Marks high and low in the water show that a finger held there steers the submarine up or down. They stand to
  // the left of its course, so that the submarine never covers them at any height, clear of the card along the floor.
  // At a door nothing steers, and they are put away.
  constexpr float kMarkX = kSubX - 4 - 16;
  const Ref<Object> marks = game->steeringMarks = NewObject(water, "Marks");
  for (const float y : {3.6f, -2.8f}) {
    // Solid, with a lip as a key has, since a finger held there does steer.
    AddOval(marks, {kMarkX, y - 0.15f, 0.01f}, {1.5f, 1.5f}, kit::kCalm.Darker(0.3f));
    const Ref<Panel> mark = AddOval(marks, {kMarkX, y, 0}, {1.5f, 1.5f}, kit::kCalm);
    kit::Prop(mark->object(), y > 0 ? "art/ui/up" : "art/ui/down", {0, -0.55f}, 1.1f)->colour = kit::kInk;
  }
  game->distanceFromQuestion = kit::BoardCounter(scene, {4.4f, 14.2f, 0}, 5, "stock/door", "60", "Distance", kTimber);
  QuestionPanel(scene, game);
  NextProblemCard(scene, game);
  game->controls = {water};

  game->tut = kit::Tutorial(scene);
  // In one line between the door's card and the keys, right of the door: clear of the submarine's lane, near the keys
  // and the tick that it speaks of.
  const Rect underCard{{15.2f, 2.75f}, {31.8f, 5.3f}};
  // Rocks hang from the roof and rise from the floor all along the way: the steering is shown by a hand alone, with
  // no words over the roof, and the rocks are left to the start page.
  game->tut->AddStage({story::FittedHint(game->tut, underCard, story::Paragraph(kTypeHint), 6.5f, 1)});
  game->tut->AddStage({kit::PointingHand(game->tut, {12, 6}, Vec2{12, 11})});
  game->tut->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/DidodevuRidiriz/Stage1", Build);

}  // namespace
}  // namespace vorby::radazoz::didodevu_ridiriz
