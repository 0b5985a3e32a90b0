// Monorail Mania: Vorby's train runs along the monorail over Vodovadi's scrapyards. Broken bridges count in
// hundredths with two pieces missing, which hang from little drones above the gap; stations fill the train with fuel;
// Vezizodav's robots drop bombs from the sky and rubble lies on the rail, and the turret on the roof shoots them down.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/monorail.h"
#include "story/vodovadi/common/scrapyard.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::monorail_mania {
namespace {

using story::TGAnswerSlot;
using story::TGFuelCan;
using story::TGKillTrigger;
using story::TGQuestion;
using story::TGTrack;
using story::TGTrainstation;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kOutcome = 3,
  kStopTheRobots,
  kDestroy,
  kBridges,
  kFuelQuestion,
  kShooting,
  kEnergyCost,
  kLivesText,
  kTrackQuestion,
  kStations,
  kFuel,
  kWorkedFuel,
  kEnergyWord,
  kLessonTitle,
  kLessonOne,
  kLessonTwo,
  kGoal = 19,
};

constexpr float kGroundTop = 2;
/// The top of the rail, where the train's wheels run.
constexpr float kRail = 4.6f;
constexpr float kBeam = 0.9f;
/// Below the foot of the tallest screen.
constexpr float kPitFoot = -4.5f;
/// The goo's face in the pit under a bridge, a little below the ground.
constexpr float kGooTop = kGroundTop - 0.9f;
constexpr Vec3 kTrainPlace{6, kRail};
constexpr float kTile = 2.4f, kTileHeight = 1.9f;
constexpr int kRunLength = 6;  // three blocks, the two gaps and one more: the whole run in sight where the train waits
constexpr int kGapOne = 3, kGapTwo = 4;
constexpr int kLoosePieces = 4;
constexpr float kPieceHeight = 9.6f;
constexpr float kPlainLength = 12, kStationLength = 16;
constexpr float kRamp = 2;
constexpr int kLives = 3;
/// Units a second, before the train speeds up.
constexpr float kSpeed = 1.5f;
constexpr Vec3 kCardPlace{16, 14.3f};
constexpr Colour kBeamColour = Hex(0x6E7FA3), kBeamLip = Hex(0x4A577A), kTileColour = Hex(0xFFF9EE),
                 kChasm = Hex(0x2F3853), kGoo = Hex(0x3DDC97), kGooDeep = Hex(0x22A874), kEmergency = Hex(0xB85C5C),
                 kDrone = Hex(0x5B6785);

/// On the ground below the rail, under the train and the first blocks of a bridge: the loose pieces hang in the sky
/// and drift past the train's side of it as the bridge comes in, so no place up there stays clear of them.
constexpr Rect kHintArea{{0.5f, 0.15f}, {14, 2.6f}};
constexpr float kShootingHintSeconds = 6;

/// The first steps: how to mend a bridge, until the first piece is in; then, for a while, how to shoot.
class FirstSteps : public Component {
 public:
  Ref<GennericTutorial> tutorial;

  void Update() override {
    if (tutorial->currentStage() == 0 && GenericSettings::Current()->scoreCount != 0) tutorial->ChangeStage(1);
  }
};

/// Where a marker must stand so that the next segment is asked for while this one still runs past the right edge.
constexpr float kAskAhead = 44;

/// What every segment has: its `Road`, its end, and the marker that asks for the next.
Ref<Object> Segment(Scene& scene, const std::string& name, float length) {
  const auto segment = NewObject(scene, name);
  segment->Add<Road>();
  NewObject(segment, "RoadEnd", {length, 0});
  NewObject(segment, "RoadStart", {length - kAskAhead, 0})->Add<RoadStart>()->usePosition = true;
  return segment;
}

/// The beam of the monorail from `from` to `to`, on a pillar at each place of `pillars`.
void Beam(Ref<Node> segment, float from, float to, std::initializer_list<float> pillars) {
  for (float x : pillars) {
    AddPanel(segment, {x, (kRail - kBeam + kGroundTop - 0.4f) / 2}, {0.8f, kRail - kBeam - kGroundTop + 0.4f}, kSteel,
             0.1f);
    AddPanel(segment, {x, kGroundTop - 0.1f}, {1.8f, 0.4f}, kDarkSteel, 0.15f);
  }
  const auto beam = AddPanel(segment, {(from + to) / 2, kRail - kBeam / 2}, {to - from, kBeam}, kBeamColour, 0.2f);
  beam->lip = 0.18f;
  beam->lipColour = kBeamLip;
}

/// A block of the bridge with a number on it.
Ref<TGTrack> Tile(Ref<Node> parent, Vec3 centre, const char* name) {
  const auto holder = NewObject(parent, name, centre);
  const auto block = AddPanel(holder, {}, {kTile - 0.12f, kTileHeight}, kTileColour, 0.25f);
  block->lip = 0.16f;
  block->lipColour = kit::kLilac;
  const auto track = holder->Add<TGTrack>();
  track->tm =
      AddLabel(holder, "", {0, 0.05f}, {.size = 8, .box = {kTile - 0.3f, kTileHeight - 0.2f}, .name = "Number"});
  track->tm->object()->SetOrder(2);
  return track;
}

/// A loose piece under a little drone, which the child drags into a gap.
Ref<TGTrack> LoosePiece(Ref<Node> bridge, Vec3 centre) {
  const auto drone = NewObject(bridge, "Drone", centre);
  const auto track = Tile(drone, {}, "Piece");
  track->fixedPlace = false;
  track->object()->SetOrder(5);
  AddTriggerBox(track->object(), {kTile, kTileHeight + 0.4f});
  AddPanel(drone, {0, kTileHeight / 2 + 0.45f}, {0.2f, 0.6f}, kDrone);
  const auto body = AddOval(drone, {0, kTileHeight / 2 + 0.85f}, {1.3f, 0.55f}, kDrone);
  AddOval(body, {0.25f, 0.02f}, {0.3f, 0.3f}, kit::kCalm);
  kit::KeepMoving(AddPanel(drone, {0, kTileHeight / 2 + 1.2f}, {1.9f, 0.14f}, kDarkSteel, 0.07f), kit::Motion::Spin);
  kit::KeepMoving(drone, kit::Motion::Bob);
  return track;
}

Ref<Object> PlainSegment(Scene& scene, const std::string& name, bool rubble, bool signal) {
  const auto segment = Segment(scene, name, kPlainLength);
  ScrapHeap(segment, {rubble ? 2.5f : 6.5f, kGroundTop - 0.2f}, rubble ? 1.4f : 2.2f, signal);
  if (!signal) Cog(segment, {rubble ? 11 : 1.2f, kGroundTop + 0.3f}, 1.6f);
  Beam(segment, 0, kPlainLength, {3, 9});
  if (signal) {
    AddPanel(segment, {6, 6.2f}, {0.18f, 3.4f}, kDarkSteel);
    const auto lamp = AddPanel(segment, {6, 7.9f}, {0.9f, 1.4f}, kit::kInk, 0.3f);
    kit::KeepMoving(AddOval(lamp, {0, 0.3f}, {0.5f, 0.5f}, kit::kGo), kit::Motion::Twinkle);
    AddOval(lamp, {0, -0.3f}, {0.5f, 0.5f}, kit::kStop.WithAlpha(0.4f));
  }
  if (rubble) {
    const auto heap = NewObject(segment, "Rubble", {8, kRail + 0.7f});
    const auto look = NewObject(heap, "Look");
    AddOval(look, {-0.4f, -0.2f}, {1.5f, 1.1f}, kRust);
    AddOval(look, {0.45f, -0.25f}, {1.2f, 0.9f}, kSteel);
    AddPanel(look, {0.1f, 0.35f}, {1.1f, 0.6f}, kDarkSteel, 0.15f)->SetLocalAngle(-18);
    heap->Add<story::TGRubble>();
  }
  return AsTemplate(segment);
}

Ref<Object> EmergencyRail(Scene& scene) {
  const auto rail = NewObject(scene, "EmergencyRail");
  AddPanel(rail, {}, {kTile - 0.1f, 0.6f}, kEmergency, 0.1f);
  for (float x : {-0.7f, 0.0f, 0.7f}) AddPanel(rail, {x, 0}, {0.25f, 0.6f}, kHazard)->SetLocalAngle(25);
  return AsTemplate(rail);
}

Ref<Object> BridgeSegment(Scene& scene, Ref<Node> shield) {
  const float length = kRamp * 2 + kTile * kRunLength;
  const auto segment = Segment(scene, "Bridge", length);
  // A pit of bubbling goo cut into the ground, its walls dark above the goo, deep enough for the tallest screen.
  const float pitWidth = length - 2.6f;
  AddPanel(segment, {length / 2, (kGroundTop + kPitFoot) / 2}, {pitWidth, kGroundTop - kPitFoot}, kChasm);
  // The goo fills the pit from wall to wall, flat, so that it reads as a pool and not as a tray.
  const auto goo = AddPanel(segment, {length / 2, (kGooTop + kPitFoot) / 2}, {pitWidth, kGooTop - kPitFoot}, kGoo);
  // Deeper down it darkens, under a pale scum at its face, so that a tall screen shows a pool and not a green block.
  goo->bottomColour = kGooDeep.Darker(0.35f);
  AddPanel(segment, {length / 2, kGooTop - 0.12f, -0.01f}, {pitWidth, 0.24f}, kGoo.Lighter(0.35f), 0.12f);
  for (float x : {4.5f, 9.0f, 14.5f}) {
    kit::KeepMoving(AddOval(goo, {x - length / 2, (kGooTop - kPitFoot) / 2 - 0.35f}, {0.5f, 0.5f}, kGooDeep),
                    kit::Motion::Bob);
  }
  Beam(segment, 0, kRamp + 0.2f, {0.8f});
  Beam(segment, length - kRamp - 0.2f, length, {length - 0.8f});
  const auto question = NewObject(segment, "Question", {kRamp, kRail})->Add<TGQuestion>();
  const auto tileAt = [&](int i) {
    return Vec3{kRamp + kTile * (static_cast<float>(i) + 0.5f), kRail - kTileHeight / 2};
  };
  for (int i = 0; i < kRunLength; ++i) {
    if (i == kGapOne || i == kGapTwo) {
      const auto gap = NewObject(segment, "Gap", tileAt(i))->Add<TGAnswerSlot>();
      gap->id = i == kGapOne ? 1 : 2;
      const auto outline = AddPanel(gap, {}, {kTile - 0.2f, kTileHeight - 0.1f}, kit::kPaper.WithAlpha(0.18f), 0.25f);
      outline->borderWidth = 0.09f;
      outline->borderColour = kit::kPaper;
      AddLabel(outline, "?", {}, {.size = 9, .colour = kit::kPaper, .name = "GapMark"});
      gap->outline = outline->object();
      gap->ownTrack = Tile(gap, {}, "Filled");
      gap->ownTrack->object()->SetActive(false);
      question->emptyTiles.push_back(gap);
    } else {
      question->tracks.push_back(Tile(segment, tileAt(i), "Track"));
    }
  }
  // Where the train waits, the last drone hovers clear of the screen's right edge at the top of its bob.
  for (int k = 0; k < kLoosePieces; ++k) {
    question->possibleAnswers.push_back(
        LoosePiece(segment, {kRamp + 1.6f + 3.9f * static_cast<float>(k), kPieceHeight}));
  }
  const auto trigger = NewObject(segment, "KillTrigger", tileAt(kGapOne))->Add<TGKillTrigger>();
  trigger->energytrack = EmergencyRail(scene);
  trigger->shield = shield;
  question->killTrigger = trigger;
  return AsTemplate(segment);
}

/// A fuel can: a red canister with its fraction on a white label.
Ref<TGFuelCan> Can(Ref<Node> station) {
  const auto holder = NewObject(station, "FuelCan");
  holder->SetLayer(Layer::Hud);
  const auto body = AddPanel(holder, {}, {2.8f, 3.3f}, kit::kStop, 0.45f);
  body->lip = 0.2f;
  body->lipColour = kit::kStopText;
  AddPanel(holder, {-0.7f, 1.85f}, {0.9f, 0.5f}, kDarkSteel, 0.15f);
  AddPanel(holder, {0.5f, 1.75f}, {1.2f, 0.28f}, kit::kStopText, 0.14f);
  AddPanel(holder, {0, -0.1f}, {2.2f, 2.3f}, kit::kPaper, 0.3f);
  const auto can = holder->Add<TGFuelCan>();
  can->tm = AddLabel(holder, "", {0, -0.1f}, {.size = 6.5f, .box = {2.1f, 2.2f}, .name = "Fuel"});
  AddTriggerBox(holder, {2.8f, 3.6f});
  return can;
}

Ref<Object> StationSegment(Scene& scene, Ref<Node> card, Ref<Label> question, const std::string& fuelQuestion) {
  const auto segment = Segment(scene, "Station", kStationLength);
  Beam(segment, 0, kStationLength, {2, 14});
  const auto platform =
      AddPanel(segment, {8, (kRail - kBeam + kGroundTop) / 2}, {11, kRail - kBeam - kGroundTop}, kit::kLilac, 0.2f);
  platform->lip = 0.2f;
  platform->lipColour = kSteel;
  AddPanel(segment, {8, kRail + 4.4f}, {12.5f, 0.7f}, kRust, 0.35f);
  for (float x : {3.0f, 13.0f}) AddPanel(segment, {x, kRail + 2}, {0.35f, 4.2f}, kDarkSteel);
  const auto pump = AddPanel(segment, {11.5f, kRail + 1.2f}, {1.6f, 2.6f}, kit::kGo, 0.3f);
  AddPanel(pump, {0, 0.4f}, {1, 0.8f}, kit::kPaper, 0.15f);
  AddPanel(pump, {0.95f, -0.1f}, {0.25f, 1.6f}, kit::kInk, 0.1f);
  kit::Yunna(segment, {13.8f, kRail - kBeam + 0.05f}, 2.6f, {.facing = kit::Facing::Left});
  const auto station = NewObject(segment, "Trainstation", {kTrainPlace.x + 0.5f, kRail})->Add<TGTrainstation>();
  station->questionCard = card;
  station->questionText = question;
  station->questionTemplate = fuelQuestion;
  station->restartSpeed = kSpeed;
  for (int k = 0; k < 4; ++k) {
    station->fuelcans.push_back(Can(station));
    station->canPlaces.push_back({13.5f + 4.2f * static_cast<float>(k), 9.3f, -1});
  }
  return AsTemplate(segment);
}

Ref<Object> RobotTemplate(Scene& scene) {
  const auto robot = NewObject(scene, "Robot");
  const auto flyer = robot->Add<story::TGRobot>();
  kit::KeepMoving(AddPanel(robot, {0, 1.05f}, {2.6f, 0.16f}, kDarkSteel, 0.08f), kit::Motion::Spin);
  AddPanel(robot, {0, 0.8f}, {0.2f, 0.5f}, kDarkSteel);
  const auto pod = AddOval(robot, {0, 0}, {2.4f, 1.5f}, Hex(0x9B6BD6));
  AddOval(pod, {0, 0.25f}, {1.5f, 0.9f}, kit::kCalm.WithAlpha(0.8f));
  kit::Vezling(robot, {0, -0.35f}, 1.1f, {.facing = kit::Facing::Left, .shadow = false});
  AddPanel(robot, {0, -0.45f}, {2.2f, 0.55f}, Hex(0x7A4FB5), 0.27f);
  const auto hand = NewObject(robot, "Hand", {0, -1.1f});
  AddOval(hand, {}, {0.7f, 0.7f}, kit::kInk);
  AddPanel(hand, {0.15f, 0.4f}, {0.1f, 0.3f}, kHazard);
  flyer->hand = hand;
  const auto dent = NewObject(robot, "Dented");
  AddPanel(dent, {-0.6f, -0.4f}, {0.5f, 0.12f}, kit::kInk)->SetLocalAngle(30);
  dent->SetActive(false);
  flyer->damaged1 = dent;
  const auto smoke = NewObject(robot, "Smoking", {0.9f, 0.5f});
  kit::KeepMoving(AddOval(smoke, {}, {0.6f, 0.6f}, kSteel.WithAlpha(0.7f)), kit::Motion::Bob);
  smoke->SetActive(false);
  flyer->damaged2 = smoke;
  const auto bomb = NewObject(scene, "Bomb");
  AddOval(bomb, {}, {0.7f, 0.7f}, kit::kInk);
  AddPanel(bomb, {0.15f, 0.4f}, {0.1f, 0.3f}, kHazard);
  bomb->Add<story::TGBomb>();
  flyer->bomb = AsTemplate(bomb);
  return AsTemplate(robot);
}

Ref<Object> RocketTemplate(Scene& scene) {
  const auto rocket = NewObject(scene, "Rocket");
  AddPanel(rocket, {}, {0.3f, 0.8f}, kit::kPaper, 0.15f);
  AddOval(rocket, {0, 0.4f}, {0.3f, 0.3f}, kit::kStop);
  AddOval(rocket, {0, -0.55f}, {0.25f, 0.45f}, kHazard);
  return AsTemplate(rocket);
}

/// The train, with Vorby in the cab and the turret on its roof; its energy is `energy`.
Ref<story::TGTurret> Train(Scene& scene, Ref<HealthSystem> energy, Ref<Node>& shield) {
  const auto train = NewObject(scene, "Vorby", kTrainPlace);
  const auto runner = train->Add<story::TGVorby>();
  runner->speed = kSpeed;
  runner->halfLength = 2.4f;
  runner->energy = energy;
  const auto body = AddPanel(train, {0, 1.15f}, {4.8f, 1.9f}, kit::kOrange, 0.55f);
  body->lip = 0.2f;
  body->lipColour = kRust;
  AddPanel(train, {0.2f, 0.55f}, {4.4f, 0.25f}, kit::kPaper, 0.12f);
  AddPanel(train, {2.1f, 1.4f}, {0.9f, 1}, kit::kCalm, 0.3f);
  for (float x : {-1.5f, 1.5f}) AddOval(train, {x, -0.05f}, {0.9f, 0.5f}, kDarkSteel);
  const Ref<kit::Character> rider = kit::Vorby(train, {0.3f, 1.4f}, 2.1f, {.shadow = false});
  runner->react = [rider](bool good) { rider->Play(good ? kit::Move::Cheer : kit::Move::Sad); };
  const auto turret = NewObject(train, "Turret", {-1.3f, 2.45f});
  AddOval(turret, {}, {1.2f, 1}, kSteel);
  AddPanel(turret, {0.7f, 0}, {1.3f, 0.36f}, kDarkSteel, 0.15f);
  const auto gun = turret->Add<story::TGTurret>();
  gun->firingPoint = NewObject(turret, "FiringPoint", {1.4f, 0});
  gun->projectile = RocketTemplate(scene);
  gun->projectileSpeed = 14;
  const auto bubble = AddOval(train, {0, 1.6f}, {6.6f, 4.6f}, kit::kCalm.WithAlpha(0.3f));
  bubble->borderWidth = 0.12f;
  bubble->borderColour = kit::kCalm;
  shield = bubble->object();
  shield->SetActive(false);
  return gun;
}

std::function<void(Ref<Node>)> HundredSquare(int shaded) {
  return [=](Ref<Node> page) {
    constexpr float kCell = 0.34f;
    for (int i = 0; i < 100; ++i) {
      const float x = -6 + kCell * static_cast<float>(i % 10), y = 1.4f - kCell * static_cast<float>(i / 10);
      AddPanel(page, {x, y}, {kCell - 0.04f, kCell - 0.04f}, i < shaded ? kit::kStop : kit::kCalm);
    }
    AddLabel(page, "<frac=" + std::to_string(shaded) + "/100>  =  " + std::to_string(shaded) + " ÷ 100", {2.4f, 0},
             {.size = 10});
  };
}

/// A help picture: a counting run of hundredths with its two gaps.
std::function<void(Ref<Node>)> Run(int from) {
  return [=](Ref<Node> page) {
    for (int i = 0; i < kRunLength; ++i) {
      // As wide as the whole run fits, so that the hundredths can be read.
      const Vec3 at{(static_cast<float>(i) - (kRunLength - 1) / 2.0f) * 3.05f, 0};
      const bool gap = i == kGapOne || i == kGapTwo;
      const auto tile = AddPanel(page, at, {2.8f, 3.1f}, gap ? kit::kCalm : kit::kPaper, 0.3f);
      tile->borderWidth = 0.06f;
      tile->borderColour = kSteel;
      AddLabel(tile, gap ? "?" : "<frac=" + std::to_string(from + i) + "/100>", {}, {.size = 10, .box = {2.6f, 2.9f}});
    }
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f12",
      .title = "Monorail Mania",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission), Run(31)},
                    {story::Paragraphs({kBridges, kTrackQuestion}), Run(64)},
                    {story::Paragraphs({kShooting, kEnergyCost}), kit::PictureRow({std::string("art/ui/hand")})},
                    {story::Paragraphs({kStations, kFuel, kWorkedFuel}), HundredSquare(15)},
                    {story::Paragraph(kLivesText), kit::PictureRow({"stock/high-voltage", "→", "stock/broken-heart"})}},
      .theory = {{story::Lesson(kLessonTitle, kLessonOne), HundredSquare(37)}, {story::Paragraph(kLessonTwo), Run(8)}}};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/MonorailMania");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  Scrapyard(scene, {.shift = 17, .groundTop = kGroundTop});

  // Under the gems' pill, as far in from the screen's edge, on a screen of any shape.
  const auto meter = NewObject(scene, "EnergyMeter", {5.2f, 14.3f});
  meter->SetLayer(Layer::Hud);
  KeepToEdges(meter, {-1, 1});
  // The word's box keeps clear of the panel's round ends, so a long translation stays on the dark.
  AddPanel(meter, {}, {9.2f, 1.2f}, kit::kInk, 0.6f);
  AddLabel(meter, story::Paragraph(kEnergyWord), {-2, 0}, {.size = 6, .colour = kit::kPaper, .box = {3.8f, 1}});
  const auto energy = kit::HealthBar(meter, {2.1f, 0}, {3.6f, 0.5f});
  energy->lives = kit::Lives(game->topBar, kLives);

  Ref<Node> shield;
  const auto turret = Train(scene, energy, shield);
  const auto sky = NewObject(scene, "Sky", {16, 10.5f});
  AddTriggerBox(sky, {40, 11});
  sky->Add<story::TGSky>()->turret = turret;
  game->controls.push_back(sky);

  const auto card = kit::Card(scene, kCardPlace, {15, 2.4f});
  card->object()->SetLayer(Layer::Hud);
  const auto question = AddLabel(card, "", {}, {.size = 7, .box = {14.4f, 2.2f}, .name = "FuelQuestion"});
  card->object()->SetActive(false);

  const auto world = NewObject(scene, "TerrainGenerator");
  const auto roads = world->Add<story::TGTerrainGenerator>();
  roads->obstacleRoads = {PlainSegment(scene, "Girders", false, false), PlainSegment(scene, "Rubble", true, false),
                          PlainSegment(scene, "Signal", false, true)};
  roads->questionRoad = BridgeSegment(scene, shield);
  roads->station = StationSegment(scene, card->object(), question, story::Paragraph(kFuelQuestion));
  // Two plain segments, then a bridge, so that the game starts with a question that leaves time to read it.
  for (float x : {-6.0f, kPlainLength - 6}) {
    roads->currentRoad = InstantiateAt(roads->obstacleRoads[x < 0 ? 0 : 2], {x, 0}, world)->Get<Road>();
    roads->roads.push_back(roads->currentRoad);
  }
  roads->plan = {.q = 2, .last = 2};

  const auto spawner = NewObject(scene, "RobotOverlord", {34, 13.2f})->Add<story::TGRobotOverlord>();
  spawner->robotPrefab = RobotTemplate(scene);
  spawner->robotPrefab->Get<story::TGRobot>()->flightHeight = 13.2f;
  spawner->spawnMinMax = {7, 11};
  spawner->minmaxSpeed = {1, 1.8f};

  const auto tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kTrackQuestion))});
  tutorial->AddStage(
      {kit::Hint(tutorial, Vec3(kHintArea.centre()), story::Paragraph(kShooting), kShootingHintSeconds)});
  NewObject(scene, "FirstSteps")->Add<FirstSteps>()->tutorial = tutorial;
}

const SceneEntry kScene("Levels/Vodovadi/MonorailMania/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::monorail_mania
