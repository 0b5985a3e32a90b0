// Duraruv Ivizaviz: the jungle track home to Vorby's camp. Plain stretches of jungle, ravines with a broken rope
// bridge whose number planks hang from vines until they are dragged into place, and villages of huts where
// Vezizodav's mother waits with meat. Pterodactyls cross the sky carrying rocks.
#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/dino_dash/bridges.h"
#include "story/vevuzi/dino_dash/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vevuzi::dino_dash {
namespace {

using story::TGAnswerSlot;
using story::TGTrack;

constexpr float kGroundTop = 3.6f;
constexpr float kPitFoot = -4.5f;
constexpr Vec3 kRunnerPlace{6, kGroundTop};
constexpr float kTile = 3, kTileHeight = 1.5f;
constexpr int kGapOne = 2, kGapTwo = 3;
constexpr int kLoosePieces = 4;
constexpr float kPieceHeight = 9.4f, kBoughHeight = 11.6f;
constexpr float kRamp = 2.5f;
constexpr float kPlainLength = 12, kStationLength = 18;
constexpr float kSpeed = 2.4f;
constexpr float kSlowingReach = 8;
constexpr float kAskAhead = 44;
constexpr char kPterodactyl[] = "art/vevuzi/pterodactyl";
/// In the earth under the dinosaur's feet, left of the ravine: off the way it runs, and clear of the cards that hang
/// from the bough, of the drags from them down to the gaps, and of the sky where the pterodactyls fly.
constexpr Rect kHintArea{{0.5f, 0.3f}, {15.2f, 3}};
constexpr float kShootingHintSeconds = 6;
/// How far a bridge's piece reaches on either side of its middle.
constexpr float kBridgeReach = 1.45f;
constexpr Colour kPlank = Hex(0xC9925C), kPlankLip = Hex(0x8A5A3C), kRope = Hex(0xE8C48A), kRavine = Hex(0x5B3B52),
                 kRiver = Hex(0x3FB8C4), kEarth = Hex(0x9C6B45);

/// The first steps: how to mend a bridge, until the first piece is in; then, for a while, how to shoot. They keep
/// out of the way while a village asks its questions.
class FirstSteps : public Component {
 public:
  Ref<GennericTutorial> tutorial;
  Ref<Object> bridgeHint;

  void Update() override {
    if (tutorial->currentStage() == 0 && GenericSettings::Current()->scoreCount != 0) tutorial->ChangeStage(1);
    const std::vector<Ref<DGVillage>> villages = FindAll<DGVillage>();
    const bool asking =
        std::any_of(villages.begin(), villages.end(), [](const Ref<DGVillage>& village) { return village->open(); });
    if (tutorial->object()->active() == asking) tutorial->object()->SetActive(!asking);
    if (tutorial->currentStage() == 0) KeepClearOfTheBridge();
  }

 private:
  /// The bridge slides in under the hint on the earth left of the ravine, too steadily for a box of advice to move
  /// from it: once the bridge reaches the hint, the hint stands on the earth beyond its far end, where there is room.
  void KeepClearOfTheBridge() {
    const Ref<Panel> box = bridgeHint->Get<Panel>();
    if (!box) return;
    constexpr float kGap = 0.3f;
    const float width = box->size.x, nearMiddle = kHintArea.min.x + width / 2;
    float middle = nearMiddle;
    bool covering = false;
    for (const Ref<DDQuestion>& bridge : FindAll<DDQuestion>()) {
      std::vector<Ref<Node>> pieces(bridge->tracks.begin(), bridge->tracks.end());
      pieces.insert(pieces.end(), bridge->emptyTiles.begin(), bridge->emptyTiles.end());
      float nearEnd = INFINITY, farEnd = -INFINITY;
      for (const Ref<Node>& piece : pieces) {
        if (!piece) continue;
        const float x = OnStage(piece, piece->position()).x;
        nearEnd = std::min(nearEnd, x - kBridgeReach), farEnd = std::max(farEnd, x + kBridgeReach);
      }
      const float farMiddle = farEnd + kGap + width / 2;
      const bool under = nearEnd < nearMiddle + width / 2 + kGap && farEnd > nearMiddle - width / 2 - kGap;
      if (!under) continue;
      if (farMiddle + width / 2 + kGap <= SafeScreen().max.x)
        middle = farMiddle;
      else
        covering = true;
    }
    // While the bridge fills the earth on both sides, the hint waits.
    if (bridgeHint->activeSelf() == covering) bridgeHint->SetActive(!covering);
    const Vec3 at = bridgeHint->localPosition();
    if (std::abs(at.x - middle) > 0.01f) bridgeHint->SetLocalPosition({middle, at.y, at.z});
  }
};

/// What every segment has: its `Road`, its end, and the marker that asks for the next.
Ref<Object> Segment(Scene& scene, const std::string& name, float length) {
  const auto segment = NewObject(scene, name);
  segment->Add<Road>();
  NewObject(segment, "RoadEnd", {length, 0});
  NewObject(segment, "RoadStart", {length - kAskAhead, 0})->Add<RoadStart>()->usePosition = true;
  return segment;
}

/// The track's earth across the widest screen, with grass on top, down past the foot of the tallest screen. It is the
/// same all along, so it stands still behind the segments that slide over it, and only a ravine cuts into it.
void Earth(Scene& scene) {
  const Ref<Object> earth = NewObject(scene, "Earth");
  earth->SetLayer(Layer::Backdrop);
  const float middle = (kFullestScreen.min.x + kFullestScreen.max.x) / 2, width = kFullestScreen.size().x;
  AddPanel(earth, {middle, (kGroundTop + kPitFoot) / 2}, {width, kGroundTop - kPitFoot}, kEarth);
  AddPanel(earth, {middle, kGroundTop - 0.25f}, {width, 0.5f}, kColours.ground);
  AddPanel(earth, {middle, kGroundTop - 1.6f}, {width, 0.3f}, kEarth.Darker(0.15f));
}

/// A stretch of plain track with props of its `kind`: the jungle's in the first stage, and in the second those of the
/// lagoon shore that the ride home follows.
Ref<Object> PlainSegment(Scene& scene, const std::string& name, int kind, bool shore) {
  const auto segment = Segment(scene, name, kPlainLength);
  if (shore) {
    if (kind == 0) {
      kit::Prop(segment, "stock/nest-with-eggs", {3, kGroundTop - 0.2f}, 1.3f);
      kit::Prop(segment, "art/scenery/fern", {9, kGroundTop - 0.2f}, 2.4f, kit::Motion::Sway)->colour = kFern;
    } else if (kind == 1) {
      kit::Prop(segment, "art/scenery/rock", {4, kGroundTop - 0.3f}, 1.4f);
      kit::Prop(segment, "stock/turtle", {9.5f, kGroundTop - 0.2f}, 1.2f, kit::Motion::Sway);
    } else {
      kit::Prop(segment, "art/scenery/tuft", {1.5f, kGroundTop - 0.3f}, 1.2f, kit::Motion::Sway)->colour = kMoss;
      kit::Prop(segment, "stock/palm-tree", {8, kGroundTop - 0.2f}, 4.4f, kit::Motion::Sway);
    }
    return AsTemplate(segment);
  }
  if (kind == 0) {
    kit::Prop(segment, "stock/palm-tree", {2.5f, kGroundTop - 0.2f}, 5.2f, kit::Motion::Sway);
    kit::Prop(segment, "art/scenery/fern", {9, kGroundTop - 0.2f}, 2, kit::Motion::Sway);
  } else if (kind == 1) {
    kit::Prop(segment, "stock/rock", {4, kGroundTop - 0.3f}, 1.6f);
    kit::Prop(segment, "art/vevuzi/sauropod", {9.5f, kGroundTop - 0.2f}, 3.4f, kit::Motion::Bob)->flipX = true;
  } else {
    kit::Prop(segment, "art/scenery/fern", {1.5f, kGroundTop - 0.2f}, 2.2f, kit::Motion::Sway);
    kit::Prop(segment, "stock/palm-tree", {7.5f, kGroundTop - 0.2f}, 6, kit::Motion::Sway);
    kit::Prop(segment, "art/scenery/tuft", {11, kGroundTop - 0.3f}, 0.9f, kit::Motion::Sway);
  }
  return AsTemplate(segment);
}

/// A plank of the bridge with a number on it.
Ref<TGTrack> Plank(Ref<Node> parent, Vec3 centre, const char* name) {
  const auto holder = NewObject(parent, name, centre);
  const auto plank = AddPanel(holder, {}, {kTile - 0.14f, kTileHeight}, kPlank, 0.25f);
  plank->lip = 0.16f;
  plank->lipColour = kPlankLip;
  AddPanel(holder, {0, 0.05f}, {kTile - 0.5f, kTileHeight - 0.35f}, kit::kPaper, 0.2f);
  const auto track = holder->Add<TGTrack>();
  track->isDino = true;
  track->tm =
      AddLabel(holder, "", {0, 0.05f}, {.size = 6, .box = {kTile - 0.6f, kTileHeight - 0.4f}, .name = "Number"});
  track->tm->object()->SetOrder(2);
  return track;
}

/// A loose plank hanging from a vine, which the child drags into a gap.
Ref<TGTrack> LoosePiece(Ref<Node> bridge, Vec3 centre) {
  const auto vine = NewObject(bridge, "Vine", centre);
  const auto line = vine->Add<Line>();
  line->points = {{0, kTileHeight / 2, 0}, {0, kBoughHeight - centre.y, 0}};
  line->inWorld = false;
  line->width = 0.14f;
  line->colour = kFern;
  const auto track = Plank(vine, {}, "Piece");
  track->fixedPlace = false;
  track->object()->SetOrder(5);
  AddTriggerBox(track->object(), {kTile, kTileHeight + 0.5f});
  kit::KeepMoving(vine, kit::Motion::Sway);
  return track;
}

Ref<Object> BridgeSegment(Scene& scene, bool counting) {
  const float length = kRamp * 2 + kTile * kRunLength;
  const auto segment = Segment(scene, "Bridge", length);
  // A ravine with a river far below, which a taller screen shows: shaded rock walls with ledges down to the water,
  // and boulders in the stream.
  const float span = length - 2 * kRamp;
  AddPanel(segment, {length / 2, (kGroundTop + kPitFoot) / 2}, {span, kGroundTop - kPitFoot}, kRavine);
  constexpr float kWall = 1.1f, kRiverTop = -0.6f;
  for (const float side : {kRamp, length - kRamp}) {
    const float inwards = side < length / 2 ? 1 : -1;
    AddPanel(segment, {side + inwards * kWall / 2, (kGroundTop + kPitFoot) / 2}, {kWall, kGroundTop - kPitFoot},
             kRavine.Darker(0.22f));
    for (const float y : {1.9f, -0.1f}) {
      AddOval(segment, {side + inwards * kWall, y}, {1.5f, 0.5f}, kRavine.Lighter(0.12f));
    }
  }
  const auto river = AddPanel(segment, {length / 2, (kRiverTop + kPitFoot) / 2}, {span, kRiverTop - kPitFoot}, kRiver);
  for (const float x : {-5.f, 2.f, 6.5f}) AddOval(river, {x, 1.7f}, {1.6f, 0.9f}, kRavine.Lighter(0.2f));
  kit::KeepMoving(AddOval(river, {-3, 1.5f}, {2.4f, 0.3f}, kit::kCalm), kit::Motion::Bob);
  kit::KeepMoving(AddOval(river, {4, 1.2f}, {1.8f, 0.3f}, kit::kCalm), kit::Motion::Bob);
  Bough(segment, {0.5f, kBoughHeight}, {length - 0.5f, kBoughHeight - 0.3f}, 0.6f);
  for (float x : {kRamp - 0.2f, length - kRamp + 0.2f}) AddPanel(segment, {x, kGroundTop + 0.7f}, {0.3f, 1.6f}, kBark);
  const auto rope = NewObject(segment, "Rope")->Add<Line>();
  rope->points = {{kRamp - 0.2f, kGroundTop + 1.3f, 0},
                  {length / 2, kGroundTop + 0.8f, 0},
                  {length - kRamp + 0.2f, kGroundTop + 1.3f, 0}};
  rope->inWorld = false;
  rope->width = 0.12f;
  rope->colour = kRope;
  const auto question = NewObject(segment, "Question", {kRamp, kGroundTop})->Add<DDQuestion>();
  // The dinosaur slows well before the ravine, so that there is time to read the planks.
  question->reach = kSlowingReach;
  question->counting = counting;
  const auto tileAt = [&](int i) {
    return Vec3{kRamp + kTile * (static_cast<float>(i) + 0.5f), kGroundTop - kTileHeight / 2};
  };
  for (int i = 0; i < kRunLength; ++i) {
    if (i == kGapOne || i == kGapTwo) {
      const auto gap = NewObject(segment, "Gap", tileAt(i))->Add<TGAnswerSlot>();
      gap->id = i == kGapOne ? 1 : 2;
      gap->reach = {1.8f, 1.5f};
      const auto outline = AddPanel(gap, {}, {kTile - 0.2f, kTileHeight}, kit::kPaper.WithAlpha(0.2f), 0.25f);
      outline->borderWidth = 0.09f;
      outline->borderColour = kit::kPaper;
      AddLabel(outline, "?", {}, {.size = 8, .colour = kit::kPaper, .name = "GapMark"});
      gap->outline = outline->object();
      gap->ownTrack = Plank(gap, {}, "Filled");
      gap->ownTrack->object()->SetActive(false);
      question->emptyTiles.push_back(gap);
    } else {
      question->tracks.push_back(Plank(segment, tileAt(i), "Track"));
    }
  }
  // Where the dinosaur stops, the last plank hangs clear of the screen's right edge at the far end of its sway.
  for (int k = 0; k < kLoosePieces; ++k) {
    question->possibleAnswers.push_back(
        LoosePiece(segment, {kRamp + 1.6f + 4.2f * static_cast<float>(k), kPieceHeight - 0.6f * (k % 2)}));
  }
  const auto trigger = NewObject(segment, "KillTrigger", tileAt(kGapOne))->Add<DinoLeap>();
  question->killTrigger = trigger;
  return AsTemplate(segment);
}

Ref<Object> MeatTemplate(Scene& scene) {
  const auto meat = NewObject(scene, "Meat");
  AddSprite(meat, "stock/meat-on-bone", {}, 1.3f);
  meat->Add<DGMeat>()->restartSpeed = kSpeed;
  return AsTemplate(meat);
}

struct VillageParts {
  Ref<Node> card;
  Ref<Label> question, number;
  std::vector<Ref<GenericMenus>> buttons;
};

Ref<Object> StationSegment(Scene& scene, const VillageParts& parts, bool fromSheet) {
  const auto segment = Segment(scene, "Village", kStationLength);
  for (const auto& [x, height] : {std::pair{3.5f, 3.6f}, {15.5f, 3.2f}}) {
    kit::Prop(segment, "stock/hut", {x, kGroundTop - 0.3f}, height);
  }
  kit::Prop(segment, "stock/fire", {12.8f, kGroundTop - 0.2f}, 1.4f, kit::Motion::Twinkle);
  kit::Prop(segment, "stock/palm-tree", {17.2f, kGroundTop - 0.2f}, 5, kit::Motion::Sway);
  const auto mumPlace = NewObject(segment, "VezizodavMum", {10.6f, kGroundTop});
  kit::Vezizodav(mumPlace, {}, 3.1f, {.facing = kit::Facing::Left});
  // His mother wears a pink bow and a string of beads.
  for (float side : {-0.35f, 0.35f}) AddOval(mumPlace, {side, 3.3f}, {0.7f, 0.5f}, Hex(0xFF8FC7));
  AddOval(mumPlace, {0, 3.3f}, {0.3f, 0.3f}, Hex(0xE05FA0));
  for (int bead = 0; bead < 5; ++bead) {
    AddOval(mumPlace, {-0.5f + 0.25f * static_cast<float>(bead), 1.45f - 0.08f * std::abs(bead - 2.0f)}, {0.2f, 0.2f},
            kit::kPaper);
  }
  const auto mum = mumPlace->Add<story::VezizodavMum>();
  mum->meatPrefab = MeatTemplate(scene);
  mum->throwPosition = NewObject(mumPlace, "Hand", {-0.8f, 2.2f});
  const auto village = NewObject(segment, "Village", {kRunnerPlace.x + 2.2f, kGroundTop})->Add<DGVillage>();
  village->card = parts.card;
  village->questionText = parts.question;
  village->numberText = parts.number;
  village->buttons = parts.buttons;
  village->greeting = SceneText(0, kGreeting);
  for (int place = 0; place < kPlaces; ++place) village->placeValues.push_back(SceneText(0, kFirstPlace + place));
  village->vezizodavMum = mum;
  village->fromSheet = fromSheet;
  village->restartSpeed = kSpeed;
  return AsTemplate(segment);
}

Ref<Object> PterodactylTemplate(Scene& scene) {
  const auto ptero = NewObject(scene, "Pterodactyl");
  AddSprite(ptero, kPterodactyl, {}, 2.2f);
  const auto flyer = ptero->Add<DGEnemy>();
  const auto hand = NewObject(ptero, "Hand", {0.1f, -1});
  AddSprite(hand, "stock/rock", {}, 0.8f);
  flyer->hand = hand;
  const auto rock = NewObject(scene, "Rock");
  AddSprite(rock, "stock/rock", {}, 0.9f);
  const auto falling = rock->Add<story::TGBomb>();
  falling->hitDamage = {25, 29};
  falling->landDamage = {15, 19};
  flyer->bomb = AsTemplate(rock);
  return AsTemplate(ptero);
}

Ref<Object> StoneTemplate(Scene& scene) {
  const auto stone = NewObject(scene, "Stone");
  AddSprite(stone, "art/vevuzi/dino_dash/stone", {}, 0.5f);
  return AsTemplate(stone);
}

/// Vorby on his dinosaur, with the slingshot in his hand; the energy is `energy`.
Ref<DGSlingshot> Runner(Scene& scene, Ref<HealthSystem> energy) {
  const auto runner = NewObject(scene, "Vorby", kRunnerPlace);
  const auto train = runner->Add<story::TGVorby>();
  train->speed = kSpeed;
  train->halfLength = 1.8f;
  train->energy = energy;
  runner->Add<DinoRider>();
  const auto drain = runner->Add<HealthParasyte>();
  drain->drainPerInterval = 1;
  drain->interval = 4;
  const auto body = NewObject(runner, "Dinosaur");
  kit::Prop(body, "stock/t-rex", {0, -0.1f}, 4.4f)->flipX = true;
  kit::KeepMoving(body, kit::Motion::Bob);
  NewObject(body, "DinoHead", {1.3f, 3.6f});
  const Ref<kit::Character> rider = kit::Vorby(body, {-0.4f, 2.6f}, 2.1f, {.shadow = false});
  train->react = [rider](bool good) { rider->Play(good ? kit::Move::Cheer : kit::Move::Sad); };
  const auto fork = NewObject(body, "Slingshot", {0.5f, 4.1f});
  AddPanel(fork, {0, -0.3f}, {0.16f, 0.7f}, kDarkBark, 0.08f);
  AddPanel(fork, {-0.18f, 0.15f}, {0.14f, 0.5f}, kDarkBark, 0.07f)->SetLocalAngle(20);
  AddPanel(fork, {0.18f, 0.15f}, {0.14f, 0.5f}, kDarkBark, 0.07f)->SetLocalAngle(-20);
  const auto sling = fork->Add<DGSlingshot>();
  sling->firingPoint = NewObject(fork, "FiringPoint", {0, 0.35f});
  sling->projectile = StoneTemplate(scene);
  return sling;
}

/// A help picture: five planks, the third and fourth missing.
std::function<void(Ref<Node>)> BridgePicture(std::array<int, kRunLength> run) {
  return [=](Ref<Node> page) {
    for (int i = 0; i < kRunLength; ++i) {
      const bool gap = i == kGapOne || i == kGapTwo;
      const auto plank =
          AddPanel(page, {(static_cast<float>(i) - 2) * 3.6f, 0}, {3.3f, 1.7f}, gap ? kit::kCalm : kPlank, 0.25f);
      AddLabel(plank, gap ? "?" : NumberMarks(WithCommas(run[i])), {}, {.size = 6, .box = {3, 1.5f}});
    }
  };
}

/// A help picture: the digits of a number under the names of their places.
std::function<void(Ref<Node>)> PlaceChart(int number) {
  return [=](Ref<Node> page) {
    const std::string digits = std::to_string(number);
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 3.6f;
      const int place = PlaceOf(number, i);
      const auto head = AddPanel(page, {x, 1.5f}, {3.4f, 2.3f}, place == 3 ? kit::kAttention : kit::kCalm, 0.2f);
      AddLabel(head, SceneText(0, kFirstPlace + place), {}, {.size = 5.6f, .box = {3.2f, 2.2f}});
      AddLabel(page, std::string(1, digits[i]), {x, -1.1f}, {.size = 12});
    }
  };
}

kit::MinigameOptions Options(int stage) {
  if (stage == 1) {
    return {.level = "Lvl_pr13",
            .title = "Duraruv Ivizaviz",
            .goal = story::Paragraph(kOrderingGoal),
            .howToPlay = {{story::Paragraph(kMission), BridgePicture({2140, 2365, 2519, 2782, 2960})},
                          {story::Paragraph(kBridges), BridgePicture({45120, 45260, 45390, 45471, 45610})},
                          {story::Paragraph(kVillages), PlaceChart(4385)},
                          {story::Paragraph(kShooting), kit::PictureRow({"art/ui/hand", kPterodactyl})},
                          {story::Paragraph(kEnergyText),
                           kit::PictureRow({"stock/meat-on-bone", "+60", "stock/rock", "-25"})}},
            .theory = {{story::Lesson(kOrderingTitle, kOrderingLesson), BridgePicture({3208, 3290, 3415, 3502, 3680})},
                       {story::Lesson(kPlaceTitle, kPlaceLesson), PlaceChart(306512)}},
            .seconds = 300};
  }
  return {.level = "Lvl_pr13_2",
          .title = story::StageTitle("Duraruv Ivizaviz", stage),
          .goal = story::Paragraph(kCountingGoal),
          .howToPlay = {{story::Paragraph(kMission), BridgePicture({5, 9, 13, 17, 21})},
                        {story::Paragraph(kCountingBridges), BridgePicture({12, 18, 24, 30, 36})},
                        {story::Paragraph(kSheetVillages), kit::PictureRow({"stock/hut", "stock/meat-on-bone", "+60"})},
                        {story::Paragraph(kShooting), kit::PictureRow({"art/ui/hand", kPterodactyl})},
                        {story::Paragraph(kEnergyText),
                         kit::PictureRow({"stock/meat-on-bone", "+60", "stock/rock", "-25"})}},
          .theory = {{story::Lesson(kCountingTitle, kCountingLesson), BridgePicture({4, 7, 10, 13, 16})},
                     {story::Lesson(kPlaceTitle, kPlaceLesson), PlaceChart(306512)}},
          .seconds = 300};
}

/// The first stage orders big numbers and asks the places of digits; the second counts on in steps and asks the
/// place-value sheet's questions, both at the pupil's level.
void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>("Vevuzi/DinoDash");
  const auto game = kit::Minigame<GenericSettings>(scene, Options(stage));
  // The second stage rides home along the lagoon shore in the evening, with the volcano behind.
  const bool shore = stage == 2;
  // The track's earth and its ravines cover everything below its top, where nothing behind them is drawn. The road
  // scrolls over the rest, which stands still.
  constexpr float kCovered = kGroundTop - 0.5f;
  VolcanoSky(scene, {.volcanoX = shore ? 9.f : 22.f, .dusk = shore, .foot = kCovered, .stirringInFront = true});
  // The jungle's own dinosaur stands off to the left, clear of the planks and the hint.
  Jungle(scene, shore ? 9.4f : 8.6f, -14.4f, kCovered);
  if (shore) {
    Lagoon(scene, 6.4f);
    // Wading behind the rider, clear of the planks that hang over the road.
    kit::Prop(scene, "art/vevuzi/sauropod", {1.6f, 5.4f}, 3.2f, kit::Motion::Bob)->SetLayer(Layer::Backdrop);
    Lagoon(scene, 5.6f);
  }

  Earth(scene);

  const auto energy = kit::TopBarHealth(game->topBar);

  // The sky lies behind the road, so that a plank hanging in it is picked up rather than aimed at.
  const auto sky = NewObject(scene, "Sky", {16, 10.5f});
  AddTriggerBox(sky, {40, 11});
  const auto aiming = sky->Add<SlingSky>();
  game->controls.push_back(sky);

  VillageParts village;
  const auto card = kit::Card(scene, {16, 12.5f}, {24, 3.8f});
  card->object()->SetLayer(Layer::Hud);
  village.card = card->object();
  // The second stage's questions are the sheet's, which stand alone and larger; the first's greet above the number.
  village.question = stage == 1
                         ? AddLabel(card, "", {0, 0.85f}, {.size = 6, .box = {22, 1.6f}, .name = "VillageQuestion"})
                         : AddLabel(card, "", {}, {.size = 8, .box = {22, 3.4f}, .name = "VillageQuestion"});
  village.number = AddLabel(card, "", {0, -0.8f}, {.size = 11, .box = {22, 1.9f}, .name = "VillageNumber"});
  for (int i = 0; i < 4; ++i) {
    const auto button = kit::Button(scene, {5.2f + 7.2f * static_cast<float>(i), 9.2f}, "",
                                    {.size = {6.8f, 1.9f}, .colour = kit::kAttention, .name = "Answer"});
    button->object()->SetLayer(Layer::Hud);
    button->object()->SetActive(false);
    village.buttons.push_back(button);
  }
  card->object()->SetActive(false);

  const auto world = NewObject(scene, "TerrainGenerator");
  const auto roads = world->Add<story::TGTerrainGenerator>();
  roads->obstacleRoads = {PlainSegment(scene, "Palms", 0, shore), PlainSegment(scene, "Rocks", 1, shore),
                          PlainSegment(scene, "Ferns", 2, shore)};
  roads->questionRoad = BridgeSegment(scene, stage == 2);
  roads->station = StationSegment(scene, village, stage == 2);
  // Two plain stretches, then a bridge, so that the run starts with time to read the first question.
  for (float x : {-6.0f, kPlainLength - 6}) {
    roads->currentRoad = InstantiateAt(roads->obstacleRoads[x < 0 ? 0 : 2], {x, 0}, world)->Get<Road>();
    roads->roads.push_back(roads->currentRoad);
  }
  roads->plan = {.q = 2, .last = 2};
  aiming->sling = Runner(scene, energy);

  const auto nest = NewObject(scene, "PterodactylNest", {34, 13.3f})->Add<PterodactylNest>();
  nest->robotPrefab = PterodactylTemplate(scene);
  nest->spawnMinMax = {14, 20};
  nest->minmaxSpeed = {1.4f, 2};
  nest->shortestWait = 6;

  const auto tutorial = kit::Tutorial(scene);
  const Ref<Object> bridgeHint = story::FittedHint(tutorial, kHintArea, story::Paragraph(kBridgeHint));
  tutorial->AddStage({bridgeHint});
  const Ref<Object> shootHint = story::FittedHint(tutorial, kHintArea, story::Paragraph(kShootHint));
  shootHint->Add<TutorialOverTime>()->timer = kShootingHintSeconds;
  tutorial->AddStage({shootHint});
  const Ref<FirstSteps> firstSteps = NewObject(scene, "FirstSteps")->Add<FirstSteps>();
  firstSteps->tutorial = tutorial;
  firstSteps->bridgeHint = bridgeHint;
}

const SceneEntry kStage1("Levels/Vevuzi/DinoDash/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kStage2("Levels/Vevuzi/DinoDash/Stage2", [](Scene& scene) { Build(scene, 2); });

}  // namespace
}  // namespace vorby::vevuzi::dino_dash
