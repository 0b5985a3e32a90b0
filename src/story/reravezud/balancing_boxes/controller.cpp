/*
 * Draws a pattern of crates on the left of a boat's mast and lets the pupil rebuild its mirror
 * image on the right. SetupPattern makes the boat, and once it lies still Moored or Sail calls
 * SetupDisplay, which offers three crates. A pick turns into one falling crate, kept in shape,
 * which the player steers and drops; its own Update lands it, and VerifyPosition checks the cell
 * against positions. A hit leads straight to the next offer or, when shapeCount reaches the number
 * of targets, to the next boat; a miss sinks and delays the offer.
 */
#include "story/reravezud/balancing_boxes/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::balancing_boxes {
namespace {

/// How far a boat sails in or out: from beyond the left of the widest screen to beyond its right.
constexpr float kSailDistance = 34, kSailSeconds = 2.5f, kSailWait = 0.1f;
/// The spin of a sinking crate, in degrees a second.
constexpr float kWrongWait = 3, kSpin = 10 / kRadiansPerDegree, kSinkRows = 0.75f, kSplashWait = 1;
// The offered places 0 to 2, picked with the keys 1 to 3.
constexpr float kKeyPicks[] = {0, 1, 2};

}  // namespace

// Columns count outwards from the mast, so the same number on either side gives mirrored places.
// With a cell of 2, column 1 lies 3 from the mast. Column -1 on the right side comes out at -1,
// which is column 0 of the left side; Steer and FloorUnder rely on this.
float Deck::ColumnX(int column, bool left) const {
  const float offset = (static_cast<float>(column) + 0.5f) * cell;
  return left ? mast - offset : mast + offset;
}

// The crate.

void W1L10S1AnswerBoxes::Instantiate(int ID, bool dis, bool mirrored) {
  // A displayed crate gets no speed and keeps its place, while a picked one starts to fall at
  // once. Callers set settings first, since Update does nothing without it.
  id = ID;
  timeCreated = SceneTime();
  fallSpeed = dis ? 0 : W1L10S1Settings::kFalling;
  display = dis;
  landed_ = false;
  if (paint) paint(Ref<W1L10S1AnswerBoxes>(this), mirrored);
}

// A toggle: a second press while the crate is still falling brings it back to the slow speed.
void W1L10S1AnswerBoxes::Drop() {
  if (!falling()) return;
  fallSpeed = fallSpeed == W1L10S1Settings::kFalling ? W1L10S1Settings::kDropping : W1L10S1Settings::kFalling;
}

void W1L10S1AnswerBoxes::OnPress() {
  if (!display || !settings || !settings->playing()) return;
  // PickObject clears the offer, which holds the pressed crate too, so nothing here uses the crate
  // afterwards.
  settings->PickObject(id);
}

void W1L10S1AnswerBoxes::Update() {
  if (!falling() || !settings) return;
  const Deck& deck = settings->deck;
  const bool onTheBoat = settings->OverTheBoat(column);
  const float floor = onTheBoat ? settings->FloorUnder(column) : deck.water;
  const float half = deck.cell / 2;
  const float y = position().y - fallSpeed * deck.cell * DeltaTime();
  // The height is held at the floor, so a long frame cannot carry the crate into the stack. The
  // landing test below uses the unheld y, which still shows that the floor was reached.
  object()->SetPosition({deck.ColumnX(column), std::max(y, floor + half), position().z});
  if (y - half <= floor) Land(floor, onTheBoat);
}

void W1L10S1AnswerBoxes::Land(float floor, bool onTheBoat) {
  landed_ = true;
  PlayEffect("land", 0.6f);
  const Deck& deck = settings->deck;
  // Rounded rather than cut off, so that a tiny float error, such as 1.9999 for row 2, does not
  // give the row below.
  const int row = static_cast<int>(std::lround((floor - deck.top) / deck.cell));
  // A crate in the water gets the column just past a pattern row's last one, so that it is not
  // taken for a cell of the pattern.
  const int columnOnBoat = onTheBoat ? column : kColumns;
  const Vec3 at = position() + Vec3{0, 0, -3};
  // The boat that it landed on: a right crate that fills it brings the next one.
  const Ref<Object> boat = settings->ship;
  const bool right = settings->VerifyPosition(columnOnBoat, row, id);
  if (right) {
    fallSpeed = 0;
    // Keeps its place in the world as it joins the boat, and then sails off with it.
    object()->SetParent(boat, true);
    settings->GiveFeedback(at, true);
    settings->RemoveShape(Ref<W1L10S1AnswerBoxes>(this));
  } else {
    fallSpeed = kSinkRows;
    settings->GiveFeedback(at, false);
    settings->RemoveShape(Ref<W1L10S1AnswerBoxes>(this));
    StartRoutine(WaitToSplash());
  }
}

Routine W1L10S1AnswerBoxes::WaitToSplash() {
  const Deck deck = settings->deck;
  bool splashed = false;
  // The splash comes when the crate's middle passes the waterline. A crate that missed the boat
  // starts half a cell above it and sinks 0.75 cells a second, so it splashes after about two
  // thirds of a second.
  while (position().y > deck.seabed) {
    co_await NextFrame();
    object()->SetPosition(position() - Vec3{0, fallSpeed * deck.cell * DeltaTime(), 0});
    object()->SetRotation(rotation() * Quat::FromEuler({0, 0, kSpin * DeltaTime()}));
    if (!splashed && position().y < deck.water) {
      splashed = true;
      kit::Splash(position());
      PlayEffect("splash", 0.7f);
    }
  }
  Destroy(object(), kSplashWait);
}

// The controller.

void W1L10S1Settings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("SetupDisplay", &W1L10S1Settings::SetupDisplay);
  messages.Add("RemoveShape", &W1L10S1Settings::RemoveShape);
  messages.Add("Sail", &W1L10S1Settings::Sail);
}

void W1L10S1Settings::Start() {
  GenericSettings::Start();
  SetupPattern(false);
}

void W1L10S1Settings::update() {
  if (!playing()) return;
  if (input::KeyPressed("left")) Left();
  if (input::KeyPressed("right")) Right();
  if (input::KeyPressed("down") || input::KeyPressed("space")) Drop();
  for (const float place : kKeyPicks) {
    if (input::KeyPressed(std::to_string(static_cast<int>(place) + 1))) PickOffered(static_cast<int>(place));
  }
  if (landingMark) {
    const bool shown = shape && shape->falling() && OverTheBoat(shape->column);
    landingMark->SetActive(shown);
    if (shown) landingMark->SetPosition({deck.ColumnX(shape->column), FloorUnder(shape->column), -2.5f});
  }
}

void W1L10S1Settings::SetupPattern(bool sailIn) {
  shapeCount = 0;
  pattern = DrawPattern(Random());
  positions = TargetsFor(pattern);
  crates.clear();
  for (const Target& target : positions) crates.push_back(target.shape);
  atRest_ = false;
  ship = Instantiate(ShipPrefab);
  ship->SetName("Boat");
  // The first ship is moored as play begins, so the child meets its crates whole; later ones sail in.
  ship->SetPosition({deck.mast - (sailIn ? kSailDistance : 0), 0, 1});
  for (const Target& target : positions) {
    const auto crate = Instantiate(shapePrefab, ship)->Get<W1L10S1AnswerBoxes>();
    crate->SetName("Crate");
    crate->settings = Ref<W1L10S1Settings>(this);
    // Relative to the boat, whose origin is the mast, so the pattern is right even while the boat
    // is still far off to the left.
    crate->object()->SetLocalPosition(
        {deck.ColumnX(target.column, true) - deck.mast, deck.RowY(static_cast<float>(target.row)) + deck.cell / 2, -1});
    crate->Instantiate(target.shape, true);
  }
  StartRoutine(sailIn ? Sail(ship) : Moored(), "Sail");
}

Routine W1L10S1Settings::Moored() {
  co_await Seconds(kSailWait);
  atRest_ = true;
  SetupDisplay();
  if (tut) tut->ChangeStage(1);
}

Routine W1L10S1Settings::Sail(Ref<Object> toMove) {
  co_await Seconds(kSailWait);
  const Vec3 start = toMove->position();
  // One routine serves both ways: a moored boat starts at the mast and leaves, a new one starts 34
  // to its left and comes in.
  const bool leaving = start.x >= deck.mast - 1;
  if (leaving && toMove == ship) atRest_ = false;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    if (!toMove) co_return;
    t += DeltaTime() / kSailSeconds;
    // Clamped so that the last frame cannot overshoot: the boat has to stop exactly at the mast,
    // from which the columns are measured.
    toMove->SetPosition(start + Vec3{kSailDistance * Clamp01(t), 0, 0});
  }
  if (leaving) {
    DestroyNow(toMove);
  } else {
    atRest_ = true;
    SetupDisplay();
  }
  if (tut) tut->ChangeStage(1);
}

void W1L10S1Settings::ClearOffer() {
  for (const Ref<Node>& place : offerPlaces) {
    if (place) place->DestroyChildren();
  }
}

void W1L10S1Settings::SetupDisplay() {
  if (shapeCount > 0 && shapeCount == static_cast<int>(positions.size())) {
    // The boat is full: it sails off as the next one comes in.
    if (vorby) vorby->Play(kit::Move::Cheer);
    PlayEffect("level-up", 0.5f);
    atRest_ = false;
    controlers[0]->SetActive(false);
    controlers[1]->SetActive(false);
    ClearOffer();
    // This must start before SetupPattern, which points ship at the new boat.
    StartRoutine(Sail(ship));
    SetupPattern(true);
    return;
  }
  // Sail and Moored call again once the boat lies still, so an early call can simply return.
  if (!boatAtRest()) return;
  controlers[0]->SetActive(true);
  controlers[1]->SetActive(false);
  ClearOffer();
  const std::array<int, 3> offered = OfferedShapes(NeededShape(positions, Random()), Random());
  const std::array<int, 3> places = ShuffledPlaces(Random());
  for (int i = 0; i < 3; ++i) {
    const auto crate = Instantiate(shapePrefab, offerPlaces[places[i]])->Get<W1L10S1AnswerBoxes>();
    crate->SetName("Offered");
    crate->settings = Ref<W1L10S1Settings>(this);
    crate->object()->SetLocalPosition({});
    crate->object()->SetLayer(Layer::Hud);
    crate->Instantiate(offered[i], true, true);
    if (tut) {
      const auto step = crate->object()->Add<GenericTutorialStage>();
      step->tutorial = tut;
      step->changeStageTo = 2;
    }
  }
}

Ref<W1L10S1AnswerBoxes> W1L10S1Settings::PickObject(int id) {
  controlers[0]->SetActive(false);
  controlers[1]->SetActive(true);
  ClearOffer();
  const int column = Random().Range(0, kColumns);
  const auto crate = Instantiate(shapePrefab)->Get<W1L10S1AnswerBoxes>();
  crate->SetName("Falling");
  crate->settings = Ref<W1L10S1Settings>(this);
  crate->column = column;
  crate->object()->SetPosition({deck.ColumnX(column), deck.RowY(deck.startRow) + deck.cell / 2, -3});
  crate->Instantiate(id, false, true);
  PlayEffect("whoosh", 0.4f);
  shape = crate;
  return crate;
}

void W1L10S1Settings::PickOffered(int place) {
  // The offer's controls are hidden while a crate falls, which keeps the number keys from starting
  // a second one.
  if (place < 0 || place >= 3 || !offerPlaces[place] || !controlers[0]->activeSelf()) return;
  for (const Ref<Object>& child : offerPlaces[place]->object()->children()) {
    // Crates of an earlier offer may still be among the children, waiting to be destroyed.
    if (const auto crate = child->Get<W1L10S1AnswerBoxes>(); crate && !IsDoomed(crate)) {
      if (tut) tut->ChangeStage(2);
      PickObject(crate->id);
      return;
    }
  }
}

float W1L10S1Settings::FloorUnder(int column) const {
  if (!OverTheBoat(column)) return deck.water;
  int height = 0;
  if (column < 0) {
    // Over the mast's first column of the pattern.
    for (int row = 0; row < kRows && pattern[row * kColumns] != kEmpty; ++row) ++height;
  } else {
    // Counting is enough because VerifyPosition accepts a crate only in the row where it came to
    // rest, so a column fills from the bottom without gaps. With two filled, the next crate rests
    // on row 2.
    for (const Target& target : positions) height += target.filled && target.column == column;
  }
  return deck.RowY(static_cast<float>(height));
}

void W1L10S1Settings::Steer(int step) {
  if (!playing() || !shape || !shape->falling()) return;
  const int to = shape->column + step;
  // One column beyond the pupil's half is allowed on each side: -1 is over the pattern beside the
  // mast.
  if (to < -1 || to > kColumns) return;
  // A crate beside it at its height is in the way.
  const float bottom = shape->position().y - deck.cell / 2;
  // The small tolerance lets a crate slide across a stack whose top is level with its bottom.
  if (OverTheBoat(to) && FloorUnder(to) > bottom + 1e-3f) {
    log::Debug("{} is in the way", to);
    return;
  }
  shape->column = to;
  shape->object()->SetPosition({deck.ColumnX(to), shape->position().y, shape->position().z});
  if (tut) tut->ChangeStage(3);
}

void W1L10S1Settings::Left() { Steer(-1); }
void W1L10S1Settings::Right() { Steer(1); }

void W1L10S1Settings::Drop() {
  if (!playing() || !shape) return;
  shape->Drop();
  if (tut && tut->currentStage() == 3) tut->ChangeStage(4);
}

bool W1L10S1Settings::VerifyPosition(int column, int row, int id) {
  for (Target& target : positions) {
    if (target.filled || target.column != column || target.row != row || target.shape != id) continue;
    target.filled = true;
    if (const auto entry = std::find(crates.begin(), crates.end(), id); entry != crates.end()) crates.erase(entry);
    ++shapeCount;
    NewChallenge(true);
    if (vorby) vorby->Play(kit::Move::Cheer);
    // The last crate makes this call replace positions, so target must not be used after it, and
    // the loop has to end here.
    SetupDisplay();
    IncreaseScore(multiplyer);
    return true;
  }
  NewChallenge(false);
  if (vorby) vorby->Play(kit::Move::Sad);
  IncreaseScore(-(multiplyer / 4));
  // Until then neither an offer nor a falling crate is there, which leaves the wrong one time to
  // sink.
  After(kWrongWait, [this] { SetupDisplay(); });
  return false;
}

void W1L10S1Settings::RemoveShape(Ref<W1L10S1AnswerBoxes> oldShape) {
  // Only the current crate is forgotten, so a late call for an older one leaves a newer one under
  // control.
  if (shape == oldShape) shape = {};
}

}  // namespace vorby::reravezud::balancing_boxes
