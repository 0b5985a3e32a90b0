/*
 * Runs the calls of Rescue Mission as overlapping routines, one for each creature. StartGame
 * launches the first mole; from then on update counts the open calls down, starts the next one and
 * refreshes the list. Rabbit and Mole each pick a hole, add an item, wait out its time, then judge
 * the markers lying there and show the creature. The list's countdown and the routine's wait are
 * separate clocks started with the same length. CellOf ties the markers to the holes, both when
 * one is let go and when a call is judged.
 */
#include "story/reravezud/rescue_mission/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::rescue_mission {
namespace {

/// Seconds: the creature pops up, the hand goes out and back, and what came up sinks away.
constexpr float kPopSeconds = 0.2f, kFlightSeconds = 0.5f, kFadeSeconds = 3;
constexpr float kCreatureSize = 2;
/// Score from which the calls come faster.
constexpr int kFasterScore = 1000;

}  // namespace

void NetAnswerBox::OnPress() {
  attached = false;
  SlideBack = true;
  GenericAnswerBoxes::OnPress();
}

void NetAnswerBox::OnRelease() {
  // SlideBack is settled before the base class handles the release. OnPress has set it to true, so
  // a marker let go away from the holes goes home.
  if (IsGrabbed()) {
    if (const std::optional<Cell> cell = settings->CellOf(position())) {
      SetPosition(Vec3(settings->WorldOf(*cell).xy(), position().z));
      attached = true;
      SlideBack = false;
      PlayEffect("drop");
    }
  }
  GenericAnswerBoxes::OnRelease();
}

void NetAnswerBox::ResetValues() {
  attached = false;
  SlideBack = true;
  if (object()->active()) Return();
}

std::optional<Cell> CreatureSettings::CellOf(Vec3 at) const {
  // Rounds to the nearest hole; the checks below then turn down places outside the field or too
  // far from that hole. With a gap of 2.35 the limit is about 1.06.
  const int x = static_cast<int>(std::nearbyint((at.x - centerPos.x) / gap.x));
  const int y = static_cast<int>(std::nearbyint((at.y - centerPos.y) / gap.y));
  if (std::abs(x) > kReach || std::abs(y) > kReach) return std::nullopt;
  // Near enough to the hole to be on it.
  if (Distance(at.xy(), WorldOf({x, y}).xy()) > gap.x * 0.45f) return std::nullopt;
  return Cell{x, y};
}

Vec3 CreatureSettings::WorldOf(Cell cell) const {
  return centerPos + Vec3(gap.x * static_cast<float>(cell.x), gap.y * static_cast<float>(cell.y), 0);
}

void CreatureSettings::StartGame() {
  GenericSettings::StartGame();
  // Only the first call gets past this, so a second start can't set off another chain of calls.
  if (std::exchange(begun_, true)) return;
  StartRoutine(Mole(spawnTime));
}

void CreatureSettings::update() {
  bool rabbitOpen = false;
  for (size_t i = 0; i < items.size();) {
    items[i].time -= DeltaTime();
    if (items[i].time < 0) {
      items.erase(items.begin() + static_cast<long>(i));
      // No step forward here, since the next item has moved into this index.
      continue;
    }
    rabbitOpen |= items[i].rabbit;
    ++i;
  }
  // Looks at the newest call only: with 15 seconds the next one starts once it has less than 10
  // left. The new item then becomes the last, which holds the test back again. Before StartGame
  // the list is empty and nothing starts.
  if (!items.empty() && items.back().time < spawnTime * 2 / 3) {
    // At most one rabbit is open at a time, as there is a single carrot.
    if (!rabbitOpen && Random().Between(0, 2) == 0) {
      StartRoutine(Rabbit(spawnTime));
    } else {
      StartRoutine(Mole(spawnTime));
    }
  }
  for (size_t row = 0; row < questions.size(); ++row) {
    const bool shown = row < items.size();
    questions[row].name->text = shown ? (items[row].rabbit ? rabbitName : moleName) : "";
    questions[row].time->text = shown ? TimeToString(items[row].time) : "";
    questions[row].hole->text = shown ? CellText(items[row].position) : "";
  }
  FitTheList();
}

void CreatureSettings::FitTheList() {
  if (!listCard || questions.empty() || !questions[0].name) return;
  constexpr float kRoomBelowARow = 0.95f;
  // Keeps room for one row when no call is open, and never reads past the rows that exist.
  const size_t rows = std::clamp<size_t>(items.size(), 1, questions.size());
  const Vec3 at = listCard->position();
  const float top = at.y + listCard->size.y / 2;
  const float bottom = questions[rows - 1].name->position().y - kRoomBelowARow;
  if (std::abs(top - bottom - listCard->size.y) < 0.01f) return;
  listCard->size.y = top - bottom;
  // Half the change goes into the middle, so the top stays put. With one call in this level, the
  // card is 13.9 - 10.85 = 3.05 high and its middle at 12.375.
  listCard->SetPosition({at.x, (top + bottom) / 2, at.z});
}

void CreatureSettings::IncreaseScore(int newPoints) {
  GenericSettings::IncreaseScore(newPoints);
  // Set afresh at each change of score, so falling below 1000 brings the slower pace back. Calls
  // already open keep their time.
  spawnTime = scoreCount >= kFasterScore ? 10.f : 15.f;
}

Ref<Object> CreatureSettings::PopUp(Picture picture, Cell cell) {
  const Ref<Object> creature = NewObject({}, "Creature", WorldOf(cell) + Vec3(0, 0.3f, 0));
  creature->SetLayer(Layer::Front);
  AddSprite(creature, picture, {}, kCreatureSize);
  creature->SetLocalScale({0, 0, 1});
  StartRoutine(ScaleTo(creature, 1, kPopSeconds));
  return creature;
}

Routine CreatureSettings::Rabbit(float spawnT) {
  const Cell cell = UnusedPos(Random(), items, true);
  items.push_back({true, spawnT, cell});
  co_await Seconds(spawnT);
  int nets = 0;
  // The member is named through this because the local count hides it. Positions are read after
  // the wait, so markers can be moved until the last moment.
  for (const Ref<NetAnswerBox>& net : this->nets) nets += CellOf(net->position()) == cell;
  const bool caught = CellOf(carrot->position()) == cell;
  for (const int points : Judge(true, nets, caught)) IncreaseScore(points);
  GiveFeedback(WorldOf(cell) + Vec3(0, 0, -5), caught);
  if (caught) tut->ChangeStage(2);
  const Ref<Object> shown = PopUp(rabbit, cell);
  PlayEffect(caught ? "eat" : "pop");
  co_await Seconds(0.95f);
  StartRoutine(FillHole(shown));
  // The carrot goes home after every rabbit, caught or not.
  carrot->ResetValues();
}

Routine CreatureSettings::Mole(float spawnT) {
  const Cell cell = UnusedPos(Random(), items, false);
  items.push_back({false, spawnT, cell});
  co_await Seconds(spawnT);
  Ref<NetAnswerBox> found;
  int nets = 0;
  for (const Ref<NetAnswerBox>& net : this->nets) {
    // With both nets on the hole, the later one in the list is the one that is fetched and sent
    // home.
    if (CellOf(net->position()) == cell) found = net, ++nets;
  }
  const bool carrotThere = CellOf(carrot->position()) == cell;
  for (const int points : Judge(false, nets, carrotThere)) IncreaseScore(points);
  GiveFeedback(WorldOf(cell) + Vec3(0, 0, -5), found && !carrotThere);
  const Ref<Object> shown = PopUp(mole, cell);
  co_await Seconds(kPopSeconds + 0.2f);
  // Started without waiting for it, so the net's return and the fading run on while the hand
  // flies.
  if (found) StartRoutine(FireHand(found));
  co_await Seconds(0.4f);
  if (found) found->ResetValues();
  StartRoutine(FillHole(shown));
}

Routine CreatureSettings::FireHand(Ref<NetAnswerBox> net) {
  tut->ChangeStage(1);
  // The hand comes out of the muzzle, wherever the barrel has turned to aim.
  constexpr float kMuzzle = 2.1f;
  // Read once at the start: Mole sends the net home 0.4 seconds later, before the hand's 0.5
  // seconds out are over.
  const Vec3 to = net->position();
  const Vec2 way = to.xy() - cannon->position().xy();
  cannon->SetAngle(std::atan2(way.y, way.x) * 180 / kPi);
  const Vec3 from(cannon->position().xy() + Normalised(way) * kMuzzle, hand->position().z);
  hand->SetPosition(from);
  PlayEffect("shoot");
  hand->SetActive(true);
  co_await MoveTo(hand, Vec3(to.xy(), from.z), kFlightSeconds, Ease::Out);
  PlayEffect("pick-up");
  co_await MoveTo(hand, from, kFlightSeconds, Ease::InOut);
  hand->SetPosition(from);
  hand->SetActive(false);
}

Routine CreatureSettings::FillHole(Ref<Object> creature) {
  co_await Tween(kFadeSeconds, [creature](float t) {
    // The creature may be gone before the three seconds are up, so it is checked at each step and
    // again before it is destroyed.
    if (!creature) return;
    creature->SetLocalScale({1 - 0.75f * t, 1 - 0.75f * t, 1});
    creature->GetInChildren<Sprite>()->colour = kWhite.WithAlpha(1 - t);
  });
  if (creature) Destroy(creature);
}

}  // namespace vorby::reravezud::rescue_mission
