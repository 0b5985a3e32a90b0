#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/perimeter_race/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::perimeter_race {
namespace {

/// Where each level's table keeps the texts of its pages; the race's own words are the irregular race's.
struct Pages {
  int mission, instruction, units, lengthOfSide, addNext, keypadStep, perimeterDone, theory;
};
constexpr Pages kIrregularPages{1, 4, 105, 108, 109, 110, 111, 125};
constexpr Pages kRegularPages{1, 57, 55, 59, 60, 61, 62, 126};

struct Level {
  const char* id;
  const char* title;
  const char* table;
  const std::vector<TrackShape>& (*tracks)();
  Pages pages;
  float shift;  ///< of the far land, so that the two arenas differ
};

/// The field that Vorby's track is fitted into, with room around it for its labels and above it for a hint.
constexpr Rect kField{{3.4f, 2.1f}, {14.6f, 8.1f}};
/// Each rival has a smaller track of its own, the same shape, right of Vorby's: Vezizodav's above the potato's.
constexpr Rect kRivalFields[2] = {{{18.5f, 6.1f}, {22.5f, 8.7f}}, {{18.5f, 2.1f}, {22.5f, 4.7f}}};
/// Half the width of the track's sand, at the size of Vorby's.
constexpr float kHalfTrack = 0.5f;
/// A label lies this far out from the middle of its side, and further where the side stands upright.
constexpr float kLabelOut = 1.15f, kUprightLabelOut = 0.9f;
constexpr float kWallTop = 12.6f;
/// The pupil's side of the stage.
constexpr Vec3 kKeypadPlace{27.3f, 6.3f, -1};
constexpr Vec3 kAnswerPlace{27.3f, 13.9f, -1};
// Right of the lap sign, with a gap, on a 16:9 screen and a 4:3 one alike.
/// The card of the question and the distance travelled, between the lap's sign and the answer box.
/// Its top edge, under the bar.
constexpr Vec3 kTopBox{13.75f, 15.55f, -1};
constexpr float kTopBoxWidth = 13.3f;
constexpr float kPlayerSpeed = 1.f, kVezizodavSpeed = 1.25f, kPotatoSpeed = 1.05f;
constexpr Colour kTrackColour = Hex(0xD99A6C), kInfield = Hex(0x9CCB73);
/// Between the wall's band of stones and the tracks, right of the lap's sign: two lines in smaller words than the
/// question's, clear of the band, the card, the sign and the track the chariots run on.
constexpr Rect kHintArea{{6.2f, 9.4f}, {22.4f, 11.9f}};
constexpr float kHintFont = 5.6f;

// The chariots.

/// A horse pulling a two-wheeled cart with its driver standing in it, facing right; the object's origin is on the
/// lane, under the cart.
Ref<Object> ChariotLook(Ref<Node> chariot, Colour cart) {
  const Ref<Object> look = NewObject(chariot, "Look");
  const Ref<Sprite> horse = AddSprite(look, "stock/horse", {1.15f, 0.62f, 0.02f}, 1.35f);
  horse->flipX = true;
  AddPanel(look, {0.45f, 0.62f, 0.03f}, {0.9f, 0.1f}, kit::kInk.WithAlpha(0.7f));
  AddPanel(look, {-0.35f, 0.7f, 0.01f}, {1.15f, 0.62f}, cart, 0.18f);
  AddSprite(look, "stock/wheel", {-0.35f, 0.38f, -0.02f}, 0.8f);
  AddOval(look, {0.3f, 0.02f, 0.05f}, {2.6f, 0.35f}, kit::kInk.WithAlpha(0.18f));
  return look;
}

template <class ChariotKind>
Ref<ChariotKind> NewChariot(Ref<Node> parent, const char* name, Colour cart, float speed, Vec3 start) {
  const Ref<Object> object = NewObject(parent, name, start);
  const auto chariot = object->Add<ChariotKind>();
  chariot->look = ChariotLook(object, cart);
  chariot->speed = speed;
  return chariot;
}

// The tracks.

/// The corners of `shape` fitted to `field`, with its lengths in proportion, and how many units a side unit is.
std::pair<std::vector<Vec2>, float> Fitted(const TrackShape& shape, Rect field) {
  Vec2 low = shape.corners[0], high = shape.corners[0];
  for (const Vec2 corner : shape.corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  const float scale = std::min(field.size().x / (high.x - low.x), field.size().y / (high.y - low.y));
  const Vec2 middle = field.centre() - (low + high) / 2 * scale;
  std::vector<Vec2> corners;
  for (const Vec2 corner : shape.corners) corners.push_back(middle + corner * scale);
  return {corners, scale};
}

/// One racer's track: the sand round `corners`, the flag at its start, and its lane along the middle.
Ref<Rework_Track> Lane(Ref<Node> track, int lane, const std::vector<Vec2>& corners, float size, bool centimetres) {
  const Ref<Object> laneObject = NewObject(track, fmt::format("Lane{}", lane));
  const Ref<Drawing> ground = AddDrawing(laneObject, {0, 0, 0.5f});
  const float half = kHalfTrack * std::max(size, 0.45f);
  ground->Polygon(Offset(corners, half + 0.1f), kTrackColour.Darker(0.12f));
  ground->Polygon(Offset(corners, half), kTrackColour);
  ground->Polygon(Offset(corners, -half), kInfield);
  // The flag at the start and finish, corner 0, outside the track and behind the chariot that waits there.
  const Vec2 flag = corners[0] + Vec2{-1.3f, -1.1f} * size;
  kit::Prop(laneObject, "stock/chequered-flag", {flag.x, flag.y, 0.3f}, 1.5f * size, kit::Motion::Sway);
  const auto path = laneObject->Add<Rework_Track>();
  path->isCentimetres = centimetres;
  path->scale = size;
  for (int k = 0; k < std::ssize(corners); ++k) {
    path->nodeList.push_back(NewObject(laneObject, fmt::format("Corner{}", k), {corners[k].x, corners[k].y, 0}));
  }
  return path;
}

/// A side's label: its sign, which grows by a fifth while its side is asked; and the gap kept between two signs.
constexpr Vec2 kSignSize{2.3f, 1.05f};
constexpr float kAskedSign = 1.2f, kSignGap = 0.2f;

/// Where each side's label lies: out from the middle of its side, and further where the side stands upright, so that a
/// chariot at either end of the side passes clear of it. Where two would lie on each other, as the labels of the two
/// sides of an inner corner do, each slides along its own side, away from the other side, until they are clear.
std::vector<Vec2> LabelPlaces(const std::vector<Vec2>& corners) {
  constexpr float kStep = 0.05f;
  const Vec2 clear = kSignSize * kAskedSign + Vec2{kSignGap, kSignGap};
  const int count = static_cast<int>(corners.size());
  std::vector<Vec2> middles, alongs, places;
  std::vector<float> room;
  for (int k = 0; k < count; ++k) {
    const Vec2 from = corners[k], to = corners[(k + 1) % count];
    const Vec2 normal = OutwardNormal(corners, k);
    middles.push_back((from + to) / 2);
    alongs.push_back(Normalised(to - from));
    places.push_back(middles.back() + normal * (kLabelOut + std::abs(normal.x) * kUprightLabelOut));
    // It stays beside its own side: three quarters of its sign at least lie along it.
    room.push_back(std::max(Length(Vec3(to - from, 0)) / 2 - kSignSize.x / 4, 0.f));
  }
  std::vector<float> shift(count, 0);
  const auto piled = [&](int a, int b) {
    return std::abs(places[a].x - places[b].x) < clear.x && std::abs(places[a].y - places[b].y) < clear.y;
  };
  for (bool moved = true; moved;) {
    moved = false;
    for (int a = 0; a < count; ++a) {
      for (int b = 0; b < count; ++b) {
        if (a == b || !piled(a, b)) continue;
        const Vec2 away = middles[a] - middles[b];
        const float way = alongs[a].x * away.x + alongs[a].y * away.y >= 0 ? 1.f : -1.f;
        const float next = std::clamp(shift[a] + way * kStep, -room[a], room[a]);
        if (next == shift[a]) continue;
        shift[a] = next;
        places[a] = places[a] + alongs[a] * (way * kStep);
        moved = true;
      }
    }
  }
  return places;
}

/// Draws Vorby's track, with a label on each side, and the rivals' smaller ones beside it.
Ref<Object> Track(Ref<Node> parent, const TrackShape& shape) {
  const Ref<Object> track = NewObject(parent, shape.name);
  const auto [corners, scale] = Fitted(shape, kField);
  const Ref<Rework_Track> vorby = Lane(track, 0, corners, 1, shape.centimetres);
  for (int rival = 0; rival < 2; ++rival) {
    const auto [own, ownScale] = Fitted(shape, kRivalFields[rival]);
    Lane(track, rival + 1, own, ownScale / scale, shape.centimetres);
  }
  const auto sides = SideLengths(shape);
  const std::vector<Vec2> places = LabelPlaces(corners);
  for (int k = 0; k < std::ssize(corners); ++k) {
    const Ref<Object> sign = NewObject(vorby->object(), fmt::format("Side{}", k), {places[k].x, places[k].y, -0.4f});
    const auto edge = sign->Add<Edge>();
    edge->back = AddPanel(sign, {}, kSignSize, kit::kPaper, 0.35f);
    edge->label = AddLabel(sign, "", {0, 0, -0.01f}, {.size = 6.6f, .name = "Length"});
    edge->edgeOriginalLength = edge->edgeLength = static_cast<float>(sides[k]);
    edge->centimetres = shape.centimetres;
    edge->SetText();
    vorby->edges.push_back(edge);
  }
  return track;
}

// The arena.

void Arena(Scene& scene, const Level& level) {
  const Ref<Object> land = NewObject(scene, "Backdrop");
  land->SetLayer(Layer::Backdrop);
  kit::Sky(land, kColours);
  kit::Clouds(land, 2, 15.4f, 17.4f, kWhite.WithAlpha(0.6f));
  // No mesas: over the wall they would rise between the question's card, the lap's pill and the bar, in scraps.
  kit::Dunes(land, kWallTop + 2.2f, kColours.middle, {.shift = -3 - level.shift, .right = 40});
  kit::Ground(land, kWallTop + 0.6f, kSandstone.Lighter(0.35f), {.right = 40});
  // The arena's wall, with its arches, and the sand inside it.
  kit::Ground(land, kWallTop - 0.4f, kColours.ground, {.right = 40});
  const Ref<Object> wall = NewObject(land, "Wall");
  AddPanel(wall, {16, kWallTop - 0.05f, 0}, {80, 0.9f}, kSandstone);
  for (float x = -8; x < 44; x += 2.4f) AddPanel(wall, {x, kWallTop - 0.15f, -0.01f}, {1.1f, 0.55f}, kShade, 0.27f);
  DesertPlant(land, {-1.5f, kWallTop + 0.5f}, 3.2f);
  DesertPlant(land, {33.5f, kWallTop + 0.5f}, 3.4f);
  // Between the question's card and the carrot's, which take turns with the answer box.
  ClockTower(land, {22.3f, kWallTop + 0.4f}, 3.6f);
  // The cards and the answer box lie over the top of the arena: a cloud, palm or tower shows whole or not at all.
  kit::KeepSceneryWhole(land);
}

/// The potatoes who watch from the wall, and jump when their chariot finishes.
std::vector<Ref<Node>> Spectators(Scene& scene) {
  std::vector<Ref<Node>> potatoes;
  const Ref<Object> stand = NewObject(scene, "Spectators");
  stand->SetLayer(Layer::Scenery);
  for (const float x : {21.25f, -1.2f, -2.7f}) {
    const Ref<Object> potato = NewObject(stand, "Spectator", {x, kWallTop + 0.35f, 0});
    kit::Prop(potato, "art/zudezodez/deviridi_rodor/potato", {0, 0, 0}, 1.1f, kit::Motion::Bob);
    potatoes.push_back(potato);
  }
  return potatoes;
}

// The pages.

/// A help picture: a rectangle with its sides, and the running total along them.
void RunningTotal(Ref<Node> page) {
  const Ref<Drawing> drawing = AddDrawing(page);
  const std::vector<Vec2> corners{{-9, -2.2f}, {-1, -2.2f}, {-1, 2.2f}, {-9, 2.2f}};
  drawing->Polygon(corners, kTrackColour, {kit::kInk, 0.12f});
  AddLabel(page, Units("8m"), {-5, -2.9f}, {.size = 7});
  AddLabel(page, Units("4m"), {-0.1f, 0}, {.size = 7});
  AddLabel(page, Units("8m"), {-5, 2.9f}, {.size = 7});
  AddLabel(page, Units("4m"), {-9.9f, 0}, {.size = 7});
  AddLabel(page, "8\n8 + 4 = 12\n12 + 8 = 20\n20 + 4 = 24", {5, 0}, {.size = 7.5f});
}

kit::MinigameOptions Options(const Level& level) {
  const Pages& text = level.pages;
  return {.level = level.id,
          .title = level.title,
          .goal = story::Paragraph(text.mission),
          .howToPlay = {{story::Paragraph(text.instruction), RunningTotal},
                        {story::Paragraphs({text.keypadStep, text.perimeterDone}),
                         kit::PictureRow({"art/ui/right-mark", "+20", "art/ui/wrong-mark", "-8"})},
                        {TableText("Zudezodez/IrregularPerimeter", 0, Rework_Race::kTapRapidly),
                         kit::PictureRow({"stock/carrot", "→", "stock/horse"})}},
          .theory = {{story::Paragraph(text.theory), RunningTotal},
                     {story::Paragraphs({text.units, text.units + 1}), kit::PictureRow({Units("1m = 100cm")})}},
          .seconds = 480};
}

/// The keypad and its answer box, and the carrot with the horse's hunger, which take turns on the right.
void PupilsSide(Scene& scene, Ref<Rework_Race> race, Ref<Rework_PlayerChariot> vorby, Ref<GenericSettings> game) {
  const Ref<Object> side = KeepToEdges(NewObject(scene, "RaceControls"), {1, 0});
  side->SetLayer(Layer::Hud);
  race->keypad = NewObject(side, "Answering");
  const Ref<Label> typed = kit::AnswerBox(race->keypad, kAnswerPlace, {6.8f, 2.2f});
  typed->object()->SetName("Typed");
  const Ref<Keypad> keys = kit::NumberKeypad(race->keypad, kKeypadPlace, {.pitch = 2.35f});
  race->entry = race->keypad->Add<MorvikKeypad>();
  race->entry->display = typed;
  race->entry->judge = race;
  race->entry->Connect(keys);
  // An empty answer is no answer.
  keys->onSubmit = [entry = race->entry] {
    if (!entry->value.empty()) entry->InputAnswer();
  };

  race->carrot = NewObject(side, "Carrot");
  const std::string words = "Zudezodez/IrregularPerimeter";
  AddLabel(race->carrot, TableText(words, 0, Rework_Race::kTapRapidly), {27.3f, 12.6f, 0},
           {.size = 6.4f, .colour = kit::kInk, .box = {7.6f, 2.6f}, .name = "TapRapidly"});
  AddPanel(race->carrot, {27.3f, 12.6f, 0.01f}, {8.2f, 2.9f}, kit::kPaper, 0.5f);
  const Ref<GenericMenus> feed = kit::Button(
      race->carrot, {27.3f, 7.4f, 0}, TableText(words, 0, Rework_Race::kFeed),
      {.size = {6.4f, 5.6f}, .colour = kit::kAttention, .icon = "stock/carrot", .fontSize = 9.5f, .name = "Feed"});
  feed->OnTap(vorby, &Rework_PlayerChariot::Feed);
  feed->hotkey = "space";
  AddSprite(race->carrot, "stock/horse-face", {24.8f, 3.1f, 0}, 1.6f);
  vorby->hungerBar = kit::Bar(race->carrot, {28.1f, 3.1f, 0}, {5.4f, 0.8f}, kit::kGo);
  game->controls.push_back(side);
}

Ref<Object> Podium(Scene& scene, Ref<Rework_Race> race, Ref<GenericSettings> game) {
  const Ref<Object> podium = NewObject(scene, "Podium");
  podium->SetLayer(Layer::Popup);
  AddPanel(podium, {16, 9, 0.3f}, {80, 40}, kit::kInk.WithAlpha(0.45f));
  kit::Card(podium, {16, 8.4f, 0.2f}, {18, 13});
  AddLabel(podium, TableText(race->words, 0, Rework_Race::kFinished), {16, 13.6f, 0.1f},
           {.size = 11, .colour = kit::kInk, .name = "PodiumTitle"});
  // Second, first and third, from left to right, each with the three drivers' pictures, one of which it shows.
  constexpr float kStepX[3] = {16, 11.2f, 20.8f}, kStepHeight[3] = {3.0f, 2.1f, 1.4f}, kStepFoot = 5.2f;
  constexpr Colour kStepColour[3] = {kBrass, Hex(0xC9CDE0), Hex(0xD9905F)};
  for (int place = 0; place < 3; ++place) {
    const float top = kStepFoot + kStepHeight[place];
    AddPanel(podium, {kStepX[place], kStepFoot + kStepHeight[place] / 2, 0.1f}, {4.2f, kStepHeight[place]},
             kStepColour[place], 0.2f);
    AddLabel(podium, std::to_string(place + 1), {kStepX[place], top - 0.7f, 0.05f}, {.size = 9, .colour = kit::kInk});
    const Ref<Object> step = NewObject(podium, fmt::format("Place{}", place + 1), {kStepX[place], top, 0});
    AddSprite(NewObject(step, "vorby chariot"), "art/characters/vorby", {0, 1.5f, 0}, 3);
    AddSprite(NewObject(step, "vezizodav chariot"), "art/characters/vezizodav", {0, 1.6f, 0}, 3.2f);
    AddSprite(NewObject(step, "potato chariot"), "art/zudezodez/deviridi_rodor/potato", {0, 1.2f, 0}, 2.4f);
    race->steps.push_back(step);
  }
  race->confetti = NewObject(podium, "ConfettiSpot", {16, 11, 0});
  const Ref<GenericMenus> next =
      kit::Button(podium, {16, 3.3f, -0.3f}, TableText(race->words, 0, Rework_Race::kNextRace),
                  {.size = {6.6f, 1.9f}, .colour = kit::kGo, .name = "NextRace"});
  next->OnTap(race, &Rework_Race::StartNewRace);
  game->controls.push_back(next);
  podium->SetActive(false);
  return podium;
}

void Build(Scene& scene, const Level& level) {
  scene.camera()->Add<TextReader>(level.table);
  const auto game = kit::Minigame<GenericSettings>(scene, Options(level));
  Arena(scene, level);
  const std::vector<Ref<Node>> spectators = Spectators(scene);

  const Ref<Object> raceObject = NewObject(scene, "RaceManager");
  const auto race = raceObject->Add<Rework_Race>();
  const Ref<Object> field = NewObject(scene, "Tracks");
  field->SetLayer(Layer::Scenery);
  for (const TrackShape& shape : level.tracks()) race->tracks.push_back(Track(field, shape));

  const Ref<Object> racers = NewObject(scene, "Racers");
  racers->SetLayer(Layer::Game);
  race->potatoChariot = NewChariot<Rework_EnemyChariot>(racers, "potato chariot", kClay, kPotatoSpeed, {0, 0, -0.2f});
  race->potatoChariot->racer = "Potato";
  race->potatoChariot->potatoes = spectators;
  race->potatoChariot->driver = nullptr;
  kit::Prop(race->potatoChariot->look, "art/zudezodez/deviridi_rodor/potato", {-0.35f, 0.85f, -0.01f}, 1.25f);
  race->vezizodavChariot =
      NewChariot<Rework_EnemyChariot>(racers, "vezizodav chariot", Hex(0x6B4FA8), kVezizodavSpeed, {0, 0, -0.4f});
  race->vezizodavChariot->driver = kit::Vezizodav(race->vezizodavChariot->look, {-0.35f, 0.8f, -0.01f}, 1.6f);
  race->playerChariot = NewChariot<Rework_PlayerChariot>(racers, "vorby chariot", kTeal, kPlayerSpeed, {0, 0, -0.6f});
  race->playerChariot->driver = kit::Vorby(race->playerChariot->look, {-0.35f, 0.8f, -0.01f}, 1.5f);
  race->playerChariot->race = race;
  race->vezizodavChariot->race = race;
  race->potatoChariot->race = race;

  // What the race says: the lap, and the distance travelled in words.
  const Ref<Object> top = NewObject(scene, "top box", kTopBox);
  top->SetLayer(Layer::Hud);
  race->topBox = top;
  race->topCard = kit::Card(top, {}, {kTopBoxWidth, 2});
  // The question, and the distance under it, left of the clock tower and the potatoes on the wall.
  race->perimeterHeading =
      AddLabel(top, "", {}, {.size = 6.6f, .box = {kTopBoxWidth - 0.6f, 1.6f}, .name = "Question"});
  race->perimeterHeading->minFontSize = 5.8f;
  race->perimeterText =
      AddLabel(top, "", {},
               {.size = 5.6f, .colour = kit::kSoftText, .box = {kTopBoxWidth - 0.8f, 0.7f}, .name = "perimeter value"});
  race->perimeterText->minFontSize = 5.5f;
  const Ref<Object> lap = KeepToEdges(NewObject(scene, "LapSign", {2.9f, 14.1f, -1}), {-1, 0});
  lap->SetLayer(Layer::Hud);
  race->lapText = kit::Sign(lap, {}, {4.8f, 1.7f}, "", 7.5f, kit::kAttention);
  race->lapText->object()->SetName("Lap");

  PupilsSide(scene, race, race->playerChariot, game);
  race->podiumSection = Podium(scene, race, game);

  const auto tut = race->tut = kit::Tutorial(scene);
  const auto hint = [&](const std::string& text) { return story::FittedHint(tut, kHintArea, text, kHintFont); };
  tut->AddStage({hint(story::Paragraph(level.pages.lengthOfSide) + " " + story::Paragraph(level.pages.keypadStep))});
  // The carrot's own sign says what to do with it.
  tut->AddStage({KeepToEdges(kit::PointingHand(tut, {27.3f, 7.4f}), {1, 0})});
  tut->AddStage({hint(story::Paragraph(level.pages.addNext))});
  tut->AddStage({hint(story::Paragraph(level.pages.perimeterDone))});
  tut->AddStage({});
}

const Level kIrregular{
    "Lvl_c04", "Irregular Perimeter Race", "Zudezodez/IrregularPerimeter", IrregularTracks, kIrregularPages, 0};
const Level kRegular{"Lvl_c08", "Regular Perimeter Race", "Zudezodez/RegularPerimeter", RegularTracks, kRegularPages,
                     5};

const SceneEntry kIrregularScene("Levels/Zudezodez/IrregularPerimeterRace/Stage1",
                                 [](Scene& scene) { Build(scene, kIrregular); });
const SceneEntry kRegularScene("Levels/Zudezodez/RegularPerimeterRace/Stage1",
                               [](Scene& scene) { Build(scene, kRegular); });

}  // namespace
}  // namespace vorby::zudezodez::perimeter_race
