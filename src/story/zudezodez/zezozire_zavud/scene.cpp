#include <fmt/format.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/zezozire_zavud/controller.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"

namespace vorby::zudezodez::zezozire_zavud {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kFindPairs = 10,
  kNoMatch = 11,
  kMatch = 12,
  kTimeAnswer = 13,
  kHoursAnswer = 15,
  kGoal = 17,
  kHoursWord = 20,
  kAmPmHeading = 22,
  kAmPm = 23,
  kAfterElevenHeading = 24,
  kAfterEleven = 25,
  kAfterTwelveHeading = 26,
  kAfterTwelve = 27,
  kCardLabels = 57,
  kArrowsHint = 66,
  kTapAndSet = 74,
};

constexpr Vec2 kCardSize{3.55f, 5};
/// Seven columns about the screen's middle, with the mat's margin and the sand's beside them.
constexpr float kColumns = 7, kPitch = 3.8f, kLeft = 16 - 3 * kPitch;
constexpr std::array<float, 2> kRows{9.6f, 4.1f};
/// The band at the top of each activity's faces.
constexpr std::array<Colour, kActivities> kActivityColours{Hex(0x8FBF5A), Hex(0x7A8CC9), Hex(0xC9734F), Hex(0xE8A33D),
                                                           Hex(0x35B8B8), Hex(0xE86F9A), Hex(0x9E86D9)};
constexpr Rect kHintArea{{6, 13}, {26.5f, 15.7f}};

std::string TableParagraph(int paragraph) { return SceneText(0, paragraph); }
/// The far edge of the mat that the cards lie on.
constexpr float kMatTop = 12.6f;

// The cards.

Ref<Cards1> Card(int activity) {
  const Ref<Object> object = NewTemplate(fmt::format("Card{}", activity));
  const auto card = object->Add<Cards1>();
  AddTriggerBox(object, kCardSize);
  card->back = NewObject(object, "Face down");
  AddPanel(card->back, {0, -0.12f, 0.02f}, kCardSize, kTeal.Darker(0.25f), 0.45f);
  AddPanel(card->back, {}, kCardSize, kTeal, 0.45f);
  AddPanel(card->back, {}, kCardSize - Vec2{0.7f, 0.7f}, kTeal.Lighter(0.18f), 0.3f);
  AddSprite(card->back, "art/ui/clock", {0, 0, -0.01f}, 2.2f)->colour = kWhite;
  card->face = NewObject(object, "Face");
  AddPanel(card->face, {0, -0.12f, 0.02f}, kCardSize, kit::kLilac, 0.45f);
  AddPanel(card->face, {}, kCardSize, kit::kPaper, 0.45f);
  // The band is tall enough for an activity's name in two lines. The words keep a margin inside the band and the
  // card, and the longer ones, such as "7 heures", shrink to it rather than run to the card's edges.
  constexpr float kBandWidth = kCardSize.x - 0.1f, kBandMargin = 0.15f, kMargin = 0.3f;
  AddPanel(card->face, {0, 1.75f, -0.01f}, {kBandWidth, 1.45f}, kActivityColours[activity], 0.35f);
  AddLabel(card->face, SceneText(0, kCardLabels + activity), {0, 1.75f, -0.02f},
           {.size = 5.6f, .box = {kBandWidth - 2 * kBandMargin, 1.4f}, .name = "Activity"});
  card->faceText = AddLabel(card->face, "", {0, -1.85f, -0.02f},
                            {.size = 8.5f, .box = {kCardSize.x - 2 * kMargin, 1.3f}, .name = "Time"});
  card->faceText->wrap = false;
  return AsTemplate(card);
}

/// A clock face at an hour o'clock, with its twelve marks and no numbers: small enough for a card.
Ref<Object> ClockFace(Ref<Node> parent, Vec3 centre, float radius, int hour24) {
  const Ref<Drawing> clock = AddDrawing(parent, centre);
  clock->Circle({}, radius, kWhite, {kit::kInk, radius * 0.09f});
  for (int mark = 0; mark < 12; ++mark) {
    const Vec2 way = Vec2{std::sin(mark * kPi / 6), std::cos(mark * kPi / 6)};
    clock->Line(way * radius * (mark % 3 == 0 ? 0.7f : 0.8f), way * radius * 0.9f, {kit::kInk, radius * 0.07f});
  }
  const float hourAngle = (hour24 % 12) * kPi / 6;
  clock->Line({}, Vec2{std::sin(hourAngle), std::cos(hourAngle)} * radius * 0.5f, {kit::kInk, radius * 0.12f});
  clock->Line({}, Vec2{0, radius * 0.75f}, {kit::kStop, radius * 0.07f});
  clock->Circle({}, radius * 0.08f, kit::kInk);
  return clock->object();
}

/// A clock at the card's hour, or an hourglass for a number of hours.
Ref<Object> FacePicture(Ref<Node> face, CardKind kind, int number) {
  if (kind == CardKind::Duration) {
    return AddSprite(face, "stock/hourglass-not-done", {0, -0.1f, -0.02f}, 1.9f)->object();
  }
  return ClockFace(face, {0, -0.1f, -0.02f}, 1.05f, number);
}

// The question.

Ref<GenericMenus> Arrow(Ref<Node> parent, Vec2 at, const char* name, const char* icon, const char* key) {
  const Ref<GenericMenus> button = kit::IconButton(parent, {at.x, at.y, -0.1f}, name, icon, kit::kCalm, 1.9f);
  button->hotkey = key;
  return button;
}

void QuestionTime(Scene& scene, Ref<CompareCardSettings> game) {
  const Ref<Object> time = NewObject(scene, "QuestionTime");
  time->SetLayer(Layer::Front);
  AddPanel(time, {16, 9, 0.5f}, kFullestScreen.size() + Vec2{2, 2}, kColours.sky.Darker(0.4f).WithAlpha(0.6f));
  game->pairPlaces = {Vec3{4.9f, 10.6f, -1}, Vec3{27.1f, 10.6f, -1}};
  const Ref<Label> question = kit::Sign(time, {16, 10.3f, 0}, {16.4f, 5.1f}, "", 6.6f);
  question->SetName("Question");
  game->question = question;
  const Ref<Panel> answer = kit::Card(time, {16.6f, 3.8f, 0}, {18, 6.6f});
  const Ref<Object> row = answer->object();
  // A time of the 24-hour clock is set whole in a wider sign, "14:00", and needs no half beside it. The hour, its
  // half and the word for hours stand in the order that the language writes them: from the right in Arabic.
  game->twelveHourClock = WritesTwelveHourClock();
  const bool fromTheRight = TextReader::getLang() == kArabic;
  const float hourWidth = game->twelveHourClock ? 3.2f : 5.6f;
  const float hourX = fromTheRight ? 0.2f : -5.6f, halfX = fromTheRight ? -5.6f : 0.2f;
  const float wordX = fromTheRight ? -3.3f : game->twelveHourClock ? -1.9f : -0.4f;
  Arrow(row, {hourX, 2.1f}, "HourUp", "up", "up")->OnTap(game, &CompareCardSettings::IncreaseNumber);
  game->hourText = kit::Sign(row, {hourX, 0, -0.05f}, {hourWidth, 2}, "1", 11, kColours.water.Lighter(0.7f));
  game->hourText->SetName("Hour");
  Arrow(row, {hourX, -2.1f}, "HourDown", "down", "down")->OnTap(game, &CompareCardSettings::DecreaseNumber);
  game->hoursWord = AddLabel(row, SceneText(0, kHoursWord), {wordX, 0, -0.05f}, {.size = 7, .name = "HoursWord"});
  game->halfControls = NewObject(row, "HalfControls");
  Arrow(game->halfControls, {halfX, 2.1f}, "HalfUp", "up", "right")->OnTap(game, &CompareCardSettings::ToggleAMPM);
  game->halfText =
      kit::Sign(game->halfControls, {halfX, 0, -0.05f}, {3.2f, 2}, HalfOfDay(false), 11, kBrass.Lighter(0.5f));
  game->halfText->SetName("Half");
  Arrow(game->halfControls, {halfX, -2.1f}, "HalfDown", "down", "left")->OnTap(game, &CompareCardSettings::ToggleAMPM);
  const Ref<GenericMenus> submit = kit::IconButton(row, {5.9f, 0, -0.1f}, "Submit", "tick", kit::kGo, 2.8f);
  submit->OnTap(game, &CompareCardSettings::Submit);
  submit->hotkey = "return";
  game->vorby = kit::Vorby(time, {3.2f, 0.6f, -0.2f}, 3.4f);
  game->questionTime = time;
}

void Place(Scene& scene) {
  kit::KeepSceneryWhole(Desert(scene, {.shift = 7, .groundTop = 3, .pyramids = false}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  ClockTower(props, {-2.4f, 3}, 8);
  ClockTower(props, {34.6f, 3}, 7);
  // The town's temple and houses beyond the mat, either side of the hints: their feet on its far edge, so that they
  // show whole between it and the top bar, and the moon over them.
  kit::Prop(props, "art/zudezodez/zivovidev_ezivi/temple", {4.6f, kMatTop - 0.1f}, 3);
  kit::Prop(props, "art/zudezodez/zivovidev_ezivi/insula", {27.2f, kMatTop - 0.1f}, 3);
  kit::Prop(props, "stock/crescent-moon", {30.6f, 13.4f}, 1.4f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  // On a taller screen, camels and jars on the sand in front of the mat.
  kit::Prop(props, "stock/camel", {4.2f, -2.8f}, 2.3f);
  kit::Prop(props, "stock/camel", {7.4f, -2.7f}, 2);
  kit::Prop(props, "stock/amphora", {24.6f, -2.7f}, 1.5f);
  kit::Prop(props, "stock/amphora", {25.8f, -2.8f}, 1.2f);
  kit::Prop(props, "stock/lizard", {28.6f, -2.6f}, 0.9f);
  Scatter(props, 0, 32);
  // A mat on the sand that the cards are laid out on.
  const Ref<Object> mat = NewObject(scene, "Mat");
  mat->SetLayer(Layer::Scenery);
  const Ref<Drawing> cloth = AddDrawing(mat, {0, 0, 0.1f});
  // Its top stays clear of the first steps' hints above it, and the sand shows beside it on every screen; a wide
  // screen shows it between the clock towers.
  cloth->Box({{2.2f, 0.9f}, {29.8f, kMatTop}}, kClay.Darker(0.1f), {}, 0.6f);
  cloth->Box({{2.6f, 1.3f}, {29.4f, kMatTop - 0.4f}}, kSandstone.Lighter(0.1f), {}, 0.45f);
  // A palm and a cactus on the sand beside the mat.
  DesertPlant(props, {1.1f, 3}, 3.2f);
  DesertPlant(props, {30.75f, 3}, 2.6f, true);
}

// The pages.

/// Two cards of one activity face up: a start and an end.
void PairExample(Ref<Node> page) {
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -7 : -2.2f;
    AddPanel(page, {x, 0, 0}, {4.3f, 4.6f}, kit::kPaper, 0.4f);
    AddPanel(page, {x, 1.55f, -0.01f}, {4, 1.2f}, kActivityColours[0], 0.3f);
    AddLabel(page, SceneText(0, kCardLabels), {x, 1.55f, -0.02f}, {.size = 5.8f, .box = {3.9f, 1.3f}});
    const int hour = i == 0 ? 10 : 17;
    ClockFace(page, {x, 0, -0.02f}, 0.85f, hour);
    AddLabel(page, TimeText(hour), {x, -1.5f, -0.02f}, {.size = 7});
  }
  AddLabel(page, TimeText(10) + " → " + TimeText(17) + " = " + HoursText(7, TableParagraph), {6.4f, 0}, {.size = 7.5f});
}

/// The answer panel set to 2 in the afternoon, on the clock that the pupil's language writes.
void AnswerExample(Ref<Node> page) {
  constexpr int kTwoInTheAfternoon = 14;
  const bool twelveHours = WritesTwelveHourClock();
  const bool fromTheRight = TextReader::getLang() == kArabic;
  const std::vector<float> columns = twelveHours ? std::vector<float>{-4, 0} : std::vector<float>{-2};
  if (twelveHours) {
    kit::Sign(page, {fromTheRight ? 0.f : -4.f, 0, 0}, {3, 2}, "2", 11, kColours.water.Lighter(0.7f));
    kit::Sign(page, {fromTheRight ? -4.f : 0.f, 0, 0}, {3, 2}, HalfOfDay(true), 11, kBrass.Lighter(0.5f));
  } else {
    kit::Sign(page, {-2, 0, 0}, {5.4f, 2}, TimeText(kTwoInTheAfternoon), 11, kColours.water.Lighter(0.7f));
  }
  for (const float x : columns) {
    AddSprite(page, "art/ui/up", {x, 1.9f, -0.01f}, 1.1f)->colour = kit::kInk;
    AddSprite(page, "art/ui/down", {x, -1.9f, -0.01f}, 1.1f)->colour = kit::kInk;
  }
  AddPanel(page, {4.5f, 0, 0}, {2.4f, 2.4f}, kit::kGo, 0.5f);
  AddSprite(page, "art/ui/tick", {4.5f, 0, -0.01f}, 1.5f)->colour = kWhite;
}

/// A day from midnight to midnight, the morning's half am and the afternoon's pm; on the 24-hour clock its hours
/// run on past midday to 24.
void DayExample(Ref<Node> page) {
  const bool twelveHours = WritesTwelveHourClock();
  const Ref<Drawing> day = AddDrawing(page);
  day->Box({{-9, -0.6f}, {0, 0.6f}}, kColours.water.Lighter(0.5f), {}, 0.3f);
  day->Box({{0, -0.6f}, {9, 0.6f}}, kBrass.Lighter(0.3f), {}, 0.3f);
  for (int hour = 0; hour <= 24; hour += 3) {
    const float x = -9 + 18 * hour / 24.f;
    day->Line({x, -0.6f}, {x, -1}, {kit::kInk, 0.06f});
    const std::string time = !twelveHours && hour == 24 ? "24" + TimeText(0).substr(1) : TimeText(hour);
    AddLabel(page, time, {x, -1.5f}, {.size = 5.6f});
  }
  if (twelveHours) {
    AddLabel(page, HalfOfDay(false), {-4.5f, 0, -0.01f}, {.size = 7});
    AddLabel(page, HalfOfDay(true), {4.5f, 0, -0.01f}, {.size = 7});
  }
  AddSprite(page, "stock/crescent-moon", {-9, 1.8f, 0}, 1.3f);
  AddSprite(page, "stock/sun", {0, 1.8f, 0}, 1.3f);
  AddSprite(page, "stock/crescent-moon", {9, 1.8f, 0}, 1.3f);
}

/// Two clocks an hour apart, with their times.
std::function<void(Ref<Node>)> HourLater(int from) {
  return [from](Ref<Node> page) {
    for (int i = 0; i < 2; ++i) {
      const int hour = (from + i) % 24;
      const float x = i == 0 ? -4.5f : 4.5f;
      ClockFace(page, {x, 0.3f, 0}, 1.8f, hour);
      AddLabel(page, TimeText(hour), {x, -2.6f}, {.size = 7});
    }
    AddLabel(page, "+" + HoursText(1, TableParagraph), {0, 0.2f}, {.size = 7});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c03",
          .title = "Zezozire Zavud",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kTapAndSet),
          .howToPlay = {{story::Paragraphs({kFindPairs, kNoMatch, kMatch}), PairExample},
                        {story::Paragraphs({kTimeAnswer}), AnswerExample},
                        {story::Paragraph(kGoal),
                         story::PointsPicture(CompareCardSettings::kPairPoints, -CompareCardSettings::kWrongPoints)}},
          .theory = {{story::Lesson(kAmPmHeading, kAmPm), DayExample},
                     {story::Lesson(kAfterElevenHeading, kAfterEleven), HourLater(11)},
                     {story::Lesson(kAfterTwelveHeading, kAfterTwelve), HourLater(12)}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/ComparingCards");
  const auto game = kit::Minigame<CompareCardSettings>(scene, Options());
  Place(scene);
  for (int activity = 0; activity < kActivities; ++activity) game->cards[activity] = Card(activity);
  game->drawFace = FacePicture;
  for (const float y : kRows) {
    for (int column = 0; column < kColumns; ++column) game->cardPositions.push_back({kLeft + kPitch * column, y, 0});
  }
  game->cardsParent = NewObject(scene, "Cards");
  game->controls = {game->cardsParent};
  game->timeToScore = game->Add<GenericTimeToScore>();
  QuestionTime(scene, game);

  const auto tut = game->tut = kit::Tutorial(scene);
  const auto hint = [&](int paragraph) { return story::FittedHint(tut, kHintArea, story::Paragraph(paragraph)); };
  // The top row's first card, which the hand points down at from the sky above it, clear of the other cards.
  tut->AddStage({hint(kFindPairs), kit::PointingHand(tut, {kLeft, kRows[0]})});
  tut->AddStage({hint(kNoMatch)});
  tut->AddStage({hint(kArrowsHint)});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/ZezozireZavud/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::zezozire_zavud
