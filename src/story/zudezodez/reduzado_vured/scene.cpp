#include <fmt/format.h>

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/effects/fades.h"
#include "framework/effects/rock_respawn.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/common/slingshot.h"
#include "story/zudezodez/reduzado_vured/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::reduzado_vured {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kCorrect = 5,
  kTryAgain = 6,
  kChallenges = 8,
  kMetresKey = 12,
  kOutOfBounds = 14,
  kReadTheChallenges = 19,
  kAnswerHowFar = 21,
  kInstructions = 22,
  kUnitsOfLength = 24,
  kOneCentimetre = 25,
  kOneMillimetre = 29,
  kHowFar = 30,
  kMillimetresKey = 31,
  kCentimetresKey = 32,
  kUnitKeyHelp = 33,
  kMetreInUnits = 34,
  kChangingUnits = 35,
  kTypeTheDistance = 36,
  kTapARock = 37,
  kPullBack = 38,
  kGoal = 39,
};

constexpr char kRock[] = "art/zudezodez/common/rock";
constexpr float kGround = 2.6f;
constexpr Vec3 kSeat{10, 6.9f, -0.2f};
/// The ruler's 0, a little way past the sling, and the field beyond its 1000 m.
constexpr float kZero = 24, kFieldEnd = kZero + 1200;
constexpr float kPileLeft = 0.9f, kPileStep = 1.25f, kPileEnd = 7.6f;
constexpr Vec2 kHoopCentre{kSeat.x + 9, kSeat.y + 5.5f};
constexpr float kHoopRadius = 1.35f;
/// The camera starts with the stage in view, and follows a rock to the field's end and high into the sky.
constexpr Vec3 kHome{16, 9, 0};
constexpr float kHighest = 400;
/// Launch speed, in units a second, for each unit of pull; pulled all the way, a rock flies past 1000 m.
constexpr float kSlingSpeed = 24, kLongestPull = 3.2f;
constexpr Rect kHintArea{{20.9f, 12.4f}, {31.6f, 15.6f}};
/// Between the field map and the answer panel.
constexpr Rect kKeypadHintArea{{9.4f, 7.4f}, {21.4f, 10}};

struct RockKind {
  const char* name;
  float size, mass;
  Colour colour;
};
constexpr std::array<RockKind, 3> kRockKinds{{{"LightRock", 0.85f, 0.8f, Hex(0xE0A07A)},
                                              {"MediumRock", 1.0f, 1.2f, Hex(0xC9734F)},
                                              {"HeavyRock", 1.2f, 1.8f, Hex(0x9E5A48)}}};

// The rocks and the sling.

Ref<story::SlingRock> Rock(const RockKind& kind, Ref<story::Sling> sling, Ref<Object> dot) {
  const Ref<Object> object = NewTemplate(kind.name);
  object->SetTag("Rock");
  AddSprite(object, kRock, {}, kind.size)->colour = kind.colour;
  const float radius = kind.size * 0.45f;
  const Ref<CircleCollider2D> solid = AddCircle2D(object, radius);
  solid->friction = 0.8f;
  solid->bounciness = 0.15f;
  // Easier to tap than its size.
  AddCircle2D(object, 0.9f)->isTrigger = true;
  const Ref<Body2D> body = object->Add<Body2D>();
  body->frozenRotation.z = true;
  body->mass = kind.mass;
  const auto field = object->Add<FieldRock>();
  field->restHeight = kGround + radius;
  field->shadow = NewObject(object, "Shadow");
  AddPanel(field->shadow, {}, {1, 1}, kit::kInk.WithAlpha(0.22f), 0.5f);
  const auto rock = object->Add<story::SlingRock>();
  rock->sling = sling;
  rock->dot = dot;
  rock->multiplier = kSlingSpeed;
  rock->longestPull = {kLongestPull, kLongestPull};
  rock->lowestDot = kGround;
  rock->lineParts = 26;
  return AsTemplate(rock);
}

// The field.

void Place(Scene& scene) {
  LongDesert(scene, {.groundTop = kGround, .length = kFieldEnd});
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  ClockTower(props, {15.6f, kGround + 0.2f}, 5.5f);
  DesertPlant(props, {-1.6f, kGround}, 3.4f);
  kit::Prop(props, "stock/camel", {22.5f, kGround + 2.3f, 0}, 1.3f, kit::Motion::Bob);
  // Palms and cacti along the field, and clouds high above it for a rock that flies.
  RandomSource decor(12);
  for (float x = kZero + 30; x < kFieldEnd; x += decor.Real(35, 60)) {
    DesertPlant(props, {x, kGround + 0.1f}, decor.Real(2.6f, 3.6f), decor.Between(0, 2) == 0);
  }
  for (float x = 8; x < kFieldEnd; x += decor.Real(6, 12)) {
    const bool longCloud = decor.Chance();
    kit::Prop(props, longCloud ? "art/scenery/long-cloud" : "art/scenery/cloud", {x, decor.Real(18, 150), 0.5f},
              decor.Real(1.4f, 2.6f))
        ->colour = kWhite.WithAlpha(0.75f);
  }
  Scatter(props, -4, kZero - 2, 0.6f);
  const Ref<PolygonCollider2D> ground =
      AddBox2D(NewObject(scene, "Ground", {kFieldEnd / 2, kGround - 1, 0}), {kFieldEnd + 30, 2});
  ground->friction = 0.9f;
  ground->pickable = false;
  AddBox2D(NewObject(scene, "Wall", {-0.5f, kGround + 3, 0}), {1, 6})->pickable = false;
  // Where a rock that leaves the field is caught and sent back to the pile.
  for (const float x : {-3.f, kFieldEnd + 8}) {
    const Ref<Object> edge = NewObject(scene, "OutOfBounds", {x, kGround + 40, 0});
    const Ref<PolygonCollider2D> volume = AddBox2D(edge, {4, 90});
    volume->isTrigger = true;
    volume->pickable = false;
    edge->Add<RockRespawn>()->isW2L2S1 = true;
  }
}

/// A measuring tape along the front of the sand: a tick on every metre, a longer one and its distance on every fifth.
/// It is pulled out of its reel only as far as the screen shows, a metre at a time, so that it never runs on past
/// the screen's side and no distance on it is cut: the reel stands at its end, and it pays out as the view follows a
/// rock down the field. Its last tick always carries its distance too, so that the child can read how far the tape in
/// view reaches, at any width of screen.
class Tape : public Component {
 public:
  std::vector<Ref<Object>> pieces;  ///< a metre each, from the 0
  std::vector<Ref<Label>> marks;    ///< each piece's distance, on every fifth
  Ref<Label> last;                  ///< the distance of the last tick pulled out, just to its left
  Ref<Panel> paper;                 ///< the tape itself, as far as it is pulled out
  Ref<Object> reel;
  Ref<Panel> cover;  ///< the answer panel's card: while it is up, the tape ends short of it as of the screen's side

  void LateUpdate() override {
    const Ref<Camera> camera = MainCamera();
    if (!camera) return;
    float side = Screen().max.x;
    if (cover && cover->object()->active()) {
      const Vec3 middle = cover->object()->position();
      side = std::min(side, OnStage(cover->object(), middle - Vec3{cover->size.x / 2, 0, 0}).x);
    }
    const float room = side - kReelRoom;
    int lastTick = 0;
    while (lastTick + 1 < std::ssize(pieces) &&
           camera->WorldToStage(position() + Vec3{PieceEnd(lastTick + 1), 0, 0}).x <= room) {
      ++lastTick;
    }
    // A fifth's long tick always carries its distance: where it stands too near the last tick for both to be read,
    // the tape stops at the fifth instead, and the fifth's distance is the last.
    const int pastFifth = lastTick % 5;
    if (lastTick >= 5 && pastFifth > 0 && pastFifth < kLastApart) lastTick -= pastFifth;
    const float end = PieceEnd(lastTick);
    for (int k = 0; k < std::ssize(pieces); ++k) pieces[k]->SetActive(k <= lastTick);
    for (int k = 0; k < std::ssize(marks); ++k) {
      if (marks[k]) {
        marks[k]->SetEnabled((k == 0 || (k < lastTick && lastTick - k >= kLastApart)) && WholeInSight(marks[k]));
      }
    }
    last->object()->SetActive(lastTick > 0);
    if (lastTick > 0) {
      const std::string words = Units(fmt::format("{} m", lastTick * kPiece));
      if (last->text != words) last->text = words;
      last->object()->SetLocalPosition({float(lastTick * kPiece) + kLastPast - last->box.x / 2, 1.05f, -0.01f});
    }
    paper->size.x = end + kStartRoom;
    paper->object()->SetLocalPosition({(end - kStartRoom) / 2, 1.45f, 0.02f});
    // Over the tape's last few centimetres, as it comes out of it.
    reel->SetLocalPosition({end + kReelOver, 1.45f, -0.03f});
  }

  /// Whether a distance's words start inside the screen's left side, as the view follows a rock down the field.
  static bool WholeInSight(const Ref<Label>& mark) {
    const Rect words = mark->bounds();
    return OnStage(mark->object(), {words.min.x, words.centre().y, mark->object()->position().z}).x >= Screen().min.x;
  }

  static constexpr int kPiece = 1;
  /// Where the tape pulled out to piece k ends, half a metre past its tick.
  static float PieceEnd(int k) { return static_cast<float>((k + 1) * kPiece) - 0.5f; }
  /// The reel's middle past the tape's end, so that it holds the tape's end but stays clear of the last distance,
  /// and the room that it and a gap to the side take.
  static constexpr float kReelOver = 0.6f, kReelRoom = 1.55f;
  /// The tape before its 0.
  static constexpr float kStartRoom = 0.8f;
  /// How far the last distance's words reach past its tick, and how many metres short of it a fifth's words may stand.
  static constexpr float kLastPast = 0.3f;
  static constexpr int kLastApart = 3;
};

/// The whole field in small, from the tape's 0 to its 1000 m: the card's distance flag at its own mark, with the
/// flag's words, and the rock as it flies or where it rests. The tape shows the few metres in view; this shows where
/// they lie on the field, so that a goal of 500 m is on the same scale as the 0 of the first screen.
class FieldMap : public Component {
 public:
  Ref<Object> flag, rock;    ///< on the map
  Ref<Label> flagWords;      ///< the map flag's distance
  Ref<Object> fieldFlag;     ///< the card's flag on the field
  Ref<Label> fieldWords;     ///< its distance
  Ref<W2L2S1Settings> game;  ///< the rock that the view follows, and the marker of the one at rest
  float zero = 0;            ///< the tape's 0, on the field

  static constexpr float kHalf = 2.9f;  ///< half the map's line

  /// Where a place on the field lies along the map's line.
  static float Along(float metres) {
    return -kHalf + 2 * kHalf * std::clamp(metres, 0.f, float(kFieldMetres)) / kFieldMetres;
  }

  void LateUpdate() override {
    const bool flagged = fieldFlag && fieldFlag->active();
    flag->SetActive(flagged);
    if (flagged) {
      flag->SetLocalPosition({Along(fieldFlag->position().x - zero), 0, -0.02f});
      if (flagWords->text != fieldWords->text) flagWords->text = fieldWords->text;
    }
    Ref<Node> shown = game->view ? game->view->followed() : Ref<Node>();
    if (!shown && game->marker && game->marker->active()) shown = game->marker;
    rock->SetActive(static_cast<bool>(shown));
    if (shown) rock->SetLocalPosition({Along(shown->position().x - zero), kLineY, -0.03f});
  }

  static constexpr float kLineY = -0.15f;
};

void Ruler(Scene& scene) {
  const Ref<Object> ruler = NewObject(scene, "Ruler", {kZero, 0, -0.1f});
  ruler->SetLayer(Layer::Scenery);
  const auto tape = ruler->Add<Tape>();
  const Stroke ink{kit::kInk, 0.07f}, bold{kit::kInk, 0.11f};
  for (int from = 0; from < kFieldMetres; from += Tape::kPiece) {
    const Ref<Object> piece = NewObject(ruler, fmt::format("Metres{}", from));
    const float length = from % 10 == 0 ? 0.75f : from % 5 == 0 ? 0.5f : 0.3f;
    AddDrawing(piece)->Line({float(from), 2.3f}, {float(from), 2.3f - length}, from % 10 == 0 ? bold : ink);
    tape->marks.push_back(from % 5 == 0
                              ? AddLabel(piece, Units(fmt::format("{} m", from)), {float(from), 1.05f, -0.01f},
                                         {.size = 5.8f, .box = {2.6f, 0.9f}, .name = "Mark"})
                              : Ref<Label>());
    tape->pieces.push_back(piece);
  }
  tape->last = AddLabel(ruler, "", {0, 1.05f, -0.01f},
                        {.size = 5.8f, .box = {2.6f, 0.9f}, .align = Align::Right, .name = "LastMark"});
  tape->paper = AddPanel(ruler, {0, 1.45f, 0.02f}, {1, 1.7f}, kit::kPaper, 0.3f);
  tape->paper->SetName("Tape");
  // The reel, a brass case with its winder, that the tape comes out of.
  tape->reel = NewObject(ruler, "Reel");
  AddOval(tape->reel, {0, 0, 0.01f}, {1.3f, 1.3f}, kBrass);
  AddOval(tape->reel, {0, 0, 0}, {0.9f, 0.9f}, kBrass.Lighter(0.3f));
  AddOval(tape->reel, {0, 0, -0.01f}, {0.3f, 0.3f}, kShade);
}

/// The card's distance flag, which the game moves to each card's mark.
void DistanceFlag(Scene& scene, Ref<W2L2S1Settings> game) {
  const Ref<Object> flag = NewObject(scene, "DistanceFlag", {0, kGround, -0.15f});
  flag->SetLayer(Layer::Scenery);
  AddPanel(flag, {0, 2.6f, 0.02f}, {0.16f, 5.2f}, kShade, 0.08f);
  // High on its pole, over the sign that goes up by a rock at rest beside it.
  game->distanceWords = kit::Sign(flag, {1.6f, 4.6f, 0}, {3.2f, 1.2f}, "", 6.5f, kit::kAttention);
  game->distanceWords->SetName("Goal");
  flag->SetActive(false);
  game->distanceFlag = flag;
}

/// The field map, under the challenge card: its line from 0 m to the field's end with a tick every 100 m, the flag
/// and the rock.
void Map(Ref<Object> controls, Ref<W2L2S1Settings> game) {
  const Ref<Panel> card = kit::Card(controls, {4.6f, 8}, {8.4f, 2.7f});
  KeepToEdges(card, {-1, 0});
  card->SetName("FieldMap");
  const auto map = card->object()->Add<FieldMap>();
  map->game = game;
  map->zero = kZero;
  map->fieldFlag = game->distanceFlag;
  map->fieldWords = game->distanceWords;
  const float y = FieldMap::kLineY;
  const Ref<Drawing> line = AddDrawing(card);
  line->object()->SetLocalPosition({0, 0, -0.01f});
  line->Line({-FieldMap::kHalf, y}, {FieldMap::kHalf, y}, {kit::kInk, 0.09f});
  for (int metres = 0; metres <= kFieldMetres; metres += 100) {
    const float x = FieldMap::Along(float(metres)), drop = metres % 500 == 0 ? 0.4f : 0.22f;
    line->Line({x, y}, {x, y - drop}, {kit::kInk, metres % 500 == 0 ? 0.08f : 0.05f});
  }
  // Each long tick carries its distance.
  for (const int metres : {0, kFieldMetres / 2, kFieldMetres}) {
    AddLabel(card, Units(fmt::format("{} m", metres)), {FieldMap::Along(float(metres)), -0.85f, -0.01f},
             {.size = 5.8f,
              .box = {2.4f, 0.8f},
              .name = metres == 0              ? "MapStart"
                      : metres == kFieldMetres ? "MapEnd"
                                               : "MapMiddle"});
  }
  map->flag = NewObject(card, "Flag");
  AddPanel(map->flag, {0, y + 0.4f, -0.01f}, {0.09f, 0.8f}, kShade, 0.04f);
  map->flagWords = kit::Sign(map->flag, {0, y + 1, -0.01f}, {2.3f, 0.8f}, "", 5.6f, kit::kAttention);
  map->flagWords->SetName("MapGoal");
  map->rock = NewObject(card, "Rock");
  AddOval(map->rock, {}, {0.45f, 0.45f}, kRockKinds[1].colour);
}

void Traps(Scene& scene) {
  const Ref<Object> traps = NewObject(scene, "Traps");
  traps->SetLayer(Layer::Scenery);
  for (const TrapPlace& place : LayTraps(Random())) {
    const bool bomb = place.trap == Trap::Bomb;
    const Ref<Object> trap = NewObject(traps, bomb ? "Bomb" : "Oil", {kZero + place.metres, kGround, -0.05f});
    if (bomb) {
      AddSprite(trap, "art/zudezodez/zivovidev_ezivi/bomb", {0, 0.55f, 0}, 1.2f);
    } else {
      const Ref<Drawing> puddle = AddDrawing(trap);
      // On the sand, above the ruler's top edge.
      puddle->Ellipse({0, 0.14f}, {0.85f, 0.2f}, Hex(0x3A3350));
      puddle->Ellipse({-0.25f, 0.18f}, {0.28f, 0.06f}, Hex(0x7A6FA8));
    }
    const Ref<PolygonCollider2D> volume = AddBox2D(trap, {bomb ? 0.9f : 1.5f, 0.9f}, {0, 0.45f});
    volume->isTrigger = true;
    volume->pickable = false;
    trap->Add<FieldTrap>()->trap = place.trap;
  }
}

Ref<Object> HoopOn(Scene& scene, Ref<W2L2S1Settings> game) {
  const Ref<Object> hoop = NewObject(scene, "HOOP1", {kHoopCentre.x, kHoopCentre.y, -0.1f});
  hoop->SetLayer(Layer::Scenery);
  AddPanel(hoop, {0, -(kHoopCentre.y - kGround) / 2, 0.1f}, {0.3f, kHoopCentre.y - kGround}, kShade, 0.15f);
  const Ref<Drawing> ring = AddDrawing(hoop);
  ring->Arc({}, kHoopRadius, 0, 360, {kBrass, 0.32f});
  ring->Arc({}, kHoopRadius - 0.16f, 0, 360, {kBrass.Darker(0.2f), 0.08f});
  const Ref<CircleCollider2D> inside = AddCircle2D(hoop, kHoopRadius - 0.2f);
  inside->isTrigger = true;
  inside->pickable = false;
  hoop->Add<Hoop>()->settings = game;
  return hoop;
}

/// The card of the present challenges, on the top left: a heading and two goals, each with a box that is ticked.
void ChallengeCard(Ref<Object> controls, Ref<W2L2S1Settings> game) {
  const Ref<Panel> card = kit::Card(controls, {5.6f, 12.5f}, {10.4f, 5.6f});
  KeepToEdges(card, {-1, 0});
  card->SetName("Challenges");
  AddLabel(card, SceneText(0, kChallenges), {0, 2.15f}, {.size = 7});
  for (int goal = 0; goal < 2; ++goal) {
    const float y = 0.75f - 1.9f * goal;
    AddPanel(card, {-4.3f, y, -0.01f}, {1.1f, 1.1f}, kColours.water.Lighter(0.6f), 0.25f);
    game->ticks[goal] = AddSprite(card, "art/ui/tick", {-4.3f, y, -0.02f}, 0.9f)->object();
    game->ticks[goal]->Get<Sprite>()->colour = kit::kGo.Darker(0.2f);
    game->captions[goal] =
        AddLabel(card, "", {0.65f, y, -0.01f},
                 {.size = 7, .box = {8.3f, 1.8f}, .align = Align::Left, .name = goal == 0 ? "Goal1" : "Goal2"});
  }
  game->card = card->object();
}

/// On the right: how far did it go, the distance typed with its unit key, and the keypad.
void AnswerPanel(Scene& scene, Ref<Object> controls, Ref<W2L2S1Settings> game) {
  const Ref<Object> panel = NewObject(controls, "Answer");
  KeepToEdges(panel, {1, 0});
  const Ref<Panel> back = kit::Card(panel, {26.6f, 8.05f}, {9.6f, 15.1f});
  Find("Ruler")->Get<Tape>()->cover = back;
  AddLabel(back, SceneText(0, kHowFar), {0, 6.35f}, {.size = 6.4f, .box = {9, 1.9f}, .name = "Question"});
  const Ref<Label> display = kit::AnswerBox(panel, {24.6f, 12.3f}, {5.2f, 2});
  display->SetName("Distance");
  const auto entry = panel->Add<LengthEntry>();
  entry->display = display;
  entry->unitWords = {SceneText(0, kMillimetresKey), SceneText(0, kCentimetresKey), SceneText(0, kMetresKey)};
  const Ref<GenericMenus> unitKey = kit::Button(
      panel, {29.45f, 12.3f}, "", {.size = {3.3f, 2.1f}, .colour = kit::kCalm, .fontSize = 6, .name = "Unit"});
  unitKey->OnTap(entry, &LengthEntry::CentimetresMetres);
  entry->unitKey = unitKey->GetInChildren<Label>();
  // On a dark tray, so that the paper keys stand out from the card's paper.
  const Ref<Keypad> keypad = kit::NumberKeypad(panel, {26.6f, 5.85f}, {.pitch = 1.95f, .tray = true});
  entry->Connect(keypad, game);
  game->answerPanel = panel;
  game->keypad = keypad;
  game->entry = entry;
  const auto feedback = [&](int paragraph, const char* name) {
    const Ref<Label> label =
        AddLabel(scene, SceneText(0, paragraph), {16, 9.5f}, {.size = 11, .box = {12, 2.4f}, .name = name});
    label->outlineWidth = 0.18f;
    label->outlineColour = kit::kPaper;
    label->object()->SetLayer(Layer::Hud);
    label->Add<FadeTextMesh>(0.8f, 0.7f);
    label->object()->SetActive(false);
    return label;
  };
  game->correct = feedback(kCorrect, "Correct!");
  game->tryAgain = feedback(kTryAgain, "Try again!");
  game->outOfBounds = feedback(kOutOfBounds, "OutOfBounds");
}

/// The sign that goes up by a rock at rest, with its distance in metres.
void Marker(Scene& scene, Ref<W2L2S1Settings> game) {
  const Ref<Object> marker = NewObject(scene, "Marker", {0, kGround, -0.4f});
  marker->SetLayer(Layer::Front);
  AddPanel(marker, {0, 1.9f, 0.02f}, {0.16f, 2.6f}, kShade, 0.08f);
  game->markerLabel = kit::Sign(marker, {0, 3.6f, 0}, {3.4f, 1.35f}, "", 8, kBrass.Lighter(0.35f));
  game->markerLabel->SetName("Rested");
  game->marker = marker;
}

// The pages.

/// A rock that has landed on the ruler, with its sign.
void FieldExample(Ref<Node> page) {
  const Ref<Drawing> ruler = AddDrawing(page);
  ruler->Box({{-9, -2.6f}, {9, -1.4f}}, kit::kPaper, {kit::kInk, 0.06f}, 0.2f);
  for (int m = 30; m <= 45; ++m) {
    const float x = (m - 37.5f) * 1.1f, length = m % 10 == 0 ? 0.7f : m % 5 == 0 ? 0.5f : 0.3f;
    ruler->Line({x, -1.4f}, {x, -1.4f - length}, {kit::kInk, 0.07f});
    if (m % 5 == 0) AddLabel(page, std::to_string(m), {x, -2.25f}, {.size = 5.8f});
  }
  AddSprite(page, kRock, {-0.5f * 1.1f, -0.85f, -0.01f}, 1)->colour = kClay;
  kit::Sign(page, {-0.55f, 1.6f, -0.01f}, {3.4f, 1.3f}, Units("37 m"), 8, kBrass.Lighter(0.35f));
  AddLabel(page, Units("= 3700 cm = 37,000 mm"), {6.2f, 1.6f}, {.size = 7});
}

void CardExample(Ref<Node> page) {
  const Ref<Panel> card = kit::Card(page, {-6.6f, 0}, {10.8f, 4.6f}, kColours.ground.Lighter(0.55f));
  AddLabel(card, SceneText(0, kChallenges), {0, 1.6f}, {.size = 6.5f});
  AddLabel(card, SceneText(0, 10), {0.6f, 0.25f}, {.size = 5.6f, .box = {8.8f, 1.3f}, .align = Align::Left});
  AddLabel(card, SceneText(0, 16), {0.6f, -1.3f}, {.size = 5.6f, .box = {8.8f, 1.3f}, .align = Align::Left});
  for (int goal = 0; goal < 2; ++goal) {
    AddPanel(card, {-4.5f, 0.25f - 1.55f * goal, -0.01f}, {1, 1}, kColours.water.Lighter(0.6f), 0.25f);
  }
  AddSprite(card, "art/ui/tick", {-4.5f, -1.3f, -0.02f}, 0.85f)->colour = kit::kGo.Darker(0.2f);
  story::PointsPicture(75, 5)(NewObject(page, "Points", {5.4f, 0}));
}

void KeypadExample(Ref<Node> page) {
  kit::AnswerBox(page, {-3, 0}, {5.6f, 2})->text = Units("3700cm");
  const Ref<Panel> key = AddPanel(page, {2.6f, 0, -0.01f}, {3.4f, 2.1f}, kit::kCalm, 0.4f);
  AddLabel(key, SceneText(0, kCentimetresKey), {0, 0, -0.01f}, {.size = 5.5f});
  AddLabel(page, "mm → cm → m", {2.6f, -2}, {.size = 5.5f});
}

/// A ruler three centimetres long, marked in millimetres.
void UnitsExample(Ref<Node> page) {
  constexpr float kCentimetre = 4.5f;
  const Ref<Drawing> ruler = AddDrawing(page);
  ruler->Box({{-7.4f, -1.2f}, {7.4f, 1.2f}}, Hex(0xFFE7A8), {kit::kInk, 0.06f}, 0.2f);
  for (int mm = 0; mm <= 30; ++mm) {
    const float x = (mm - 15) * kCentimetre / 10, length = mm % 10 == 0 ? 1.1f : mm % 5 == 0 ? 0.75f : 0.45f;
    ruler->Line({x, 1.2f}, {x, 1.2f - length}, {kit::kInk, mm % 10 == 0 ? 0.1f : 0.05f});
    if (mm % 10 == 0) AddLabel(page, std::to_string(mm / 10), {x, -0.55f}, {.size = 5.5f});
  }
  ruler->Arrow({-6.75f, 2.1f}, {-2.25f, 2.1f}, {kit::kStop, 0.08f});
  ruler->Arrow({-2.25f, 2.1f}, {-6.75f, 2.1f}, {kit::kStop, 0.08f});
  AddLabel(page, SceneText(0, kOneCentimetre), {-4.5f, 2.8f}, {.size = 5.8f});
  ruler->Line({2.25f, 1.3f}, {2.25f, 2.1f}, {kit::kInk, 0.05f});
  ruler->Line({2.7f, 1.3f}, {2.7f, 2.1f}, {kit::kInk, 0.05f});
  AddLabel(page, SceneText(0, kOneMillimetre), {2.5f, 2.8f}, {.size = 5.8f});
  AddLabel(page, Units("10 mm = 1 cm      100 cm = 1 m"), {0, -2.4f}, {.size = 6});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c12",
          .title = "Reduzado Vured",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kInstructions), FieldExample},
                        {story::Paragraph(kReadTheChallenges), CardExample},
                        {story::Paragraphs({kAnswerHowFar, kUnitKeyHelp}), KeypadExample}},
          .theory = {{story::Lesson(kUnitsOfLength, kMetreInUnits), UnitsExample},
                     {story::Paragraph(kChangingUnits),
                      story::Workings({Units("37 m × 100 = 3700 cm"), Units("37 m × 1000 = 37,000 mm")})}},
          .seconds = 420};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/SlingingShots");
  const auto game = kit::Minigame<W2L2S1Settings>(scene, Options());
  Place(scene);
  Ruler(scene);
  Traps(scene);
  game->zero = kZero;
  game->pileEnd = kPileEnd;
  game->ground = kGround;
  const auto view = game->view = scene.camera()->Add<FlightCamera>();
  view->home = scene.camera()->position();
  view->lowest = kHome.xy();
  view->highest = {kZero + kFieldMetres + 12, kHighest};
  game->hoop = HoopOn(scene, game);
  DistanceFlag(scene, game);
  game->vorby = kit::Vorby(scene, {kSeat.x + 2.7f, kGround, -0.1f}, 2.4f);
  game->sling = AddSlingshot(scene, kSeat, kGround);
  const Ref<Object> dot = NewTemplate("Dot");
  AddPanel(dot, {}, {0.24f, 0.24f}, kWhite, 0.12f);
  for (int i = 0; i < 3; ++i) game->rockKinds[i] = Rock(kRockKinds[i], game->sling, dot);
  game->rocks = NewObject(scene, "Rocks");
  constexpr std::array<const char*, 6> kPoints{"one", "two", "three", "four", "five", "six"};
  for (int i = 0; i < std::ssize(kPoints); ++i) {
    game->spawnPoints[i] = NewObject(scene, kPoints[i], {kPileLeft + kPileStep * i, kGround + 0.9f, -0.3f});
  }
  game->respawn = NewObject(scene, "Respawn", {kPileLeft + 2.5f * kPileStep, kGround + 2.5f, -0.3f});
  Marker(scene, game);
  // The card and the answer panel, which hide while the game is paused; each also comes and goes in play.
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  ChallengeCard(controls, game);
  Map(controls, game);
  AnswerPanel(scene, controls, game);
  game->controls = {controls};

  const auto tut = game->tut = kit::Tutorial(scene);
  // The fingertip at the foot of the middle rock, the hand below it on the ground, so that the whole rock shows.
  const Vec2 pile{kPileLeft + kPileStep * 2, kGround};
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kTapARock)), kit::PointingHand(tut, pile)});
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kPullBack)),
                 kit::PointingHand(tut, kSeat.xy(), kSeat.xy() - Vec2{2, 2})});
  tut->AddStage({});
  tut->AddStage({story::FittedHint(tut, kKeypadHintArea, story::Paragraph(kTypeTheDistance))});
  tut->AddStage({story::FittedHint(tut, kKeypadHintArea, story::Paragraph(kReadTheChallenges)),
                 kit::PointingHand(tut, {10.2f, 12.9f})});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/ReduzadoVured/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::reduzado_vured
