/*
 * Runs the press game from a customer's arrival to its payment. A timer in the settings object
 * fills free places; an Order walks in, asks, and checks each frame whether its jug holds the
 * target and is near enough to take. In between, a tapped jug becomes `jugPlaced`, the dials hold
 * two digits, and `tap` pours them into that jug, so `jugPlaced` is the link between press and
 * customer. Taps on a jug just set flags, and its Update does the moving.
 */
#include "story/zudezodez/dado_razav_evo/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/routine.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dado_razav_evo {
namespace {

/// The paragraph of a plain order; a sum's and a difference's follow it.
constexpr int kOrderSentences = 15;
/// A potato walks to its place at this many units a second, and hands its jug back from this near.
constexpr float kWalkSpeed = 7, kHandingDistance = 2.8f;
/// After a right order the customer stays this long, then leaves.
constexpr float kLeavingAfter = 3;
/// An olive's flight, a share of the way each frame.
constexpr float kOliveStep = 0.02f;
constexpr float kFallDistance = 2.6f, kFallSeconds = 0.5f;

bool Playing() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  return game && game->playing();
}

}  // namespace

// The jugs.

void JugDragAndValues::UpdateText() {
  amount->text = Units(NumberMarks(WithCommas(jugTotal) + "ml"));
  // An empty jug shows it is empty; its sign comes with the first oil.
  amount->object()->SetActive(jugTotal > 0);
  // The scale runs to 10000, so a jug at its 9900 limit stops just short of the top. With
  // `oilHeight` 2, 5000ml is 1 high and centred at -0.5, which keeps the oil's bottom at -1.
  const float height = oilHeight * static_cast<float>(jugTotal) / (kJugLimit + 100);
  oil->size.y = height;
  oil->object()->SetLocalPosition({0, -oilHeight / 2 + height / 2, oil->object()->localPosition().z});
  oil->object()->SetActive(jugTotal > 0);
}

void JugDragAndValues::OnTap() {
  if (!Playing() || !owner->canInteract || owner->targetMet) return;
  if (settings->jugPlaced == Ref<JugDragAndValues>(this)) {
    translateToTap = false;
    settings->jugPlaced = {};
    settings->Advance(kDone);
    return;
  }
  // Must come before `jugPlaced` is overwritten: the jug already there would otherwise keep
  // `translateToTap` and stay under the spout with this one.
  settings->SendBack();
  translateToTap = true;
  settings->jugPlaced = this;
  PlayEffect("click", 0.5f);
  settings->Advance(kSetDials);
}

void JugDragAndValues::Update() {
  if (!owner || !owner->canInteract || owner->targetMet || TimeScale() == 0) return;
  const Vec3 goal = translateToTap ? settings->tapSpot : owner->startPos;
  SetPosition(MoveTowards(position(), goal, kSpeed * DeltaTime()));
}

// The customers.

void Order::NowCanInteract() {
  canInteract = true;
  jug->Get<Collider>()->SetEnabled(true);
  // Until now the jug has moved with its customer. This spot becomes its home, so it is taken only
  // after the walk has ended.
  startPos = jug->position();
  // The first to arrive says what it wants at once; the others wait behind a "?" until it is served.
  if (!settings->Asking()) return OpenRequest();
  smallBubble->SetActive(true);
}

void Order::OpenRequest() {
  smallBubble->SetActive(false);
  bigBubble->SetActive(true);
  settings->Advance(kMoveJug);
}

void Order::Update() {
  if (TimeScale() == 0 || targetMet) return;
  if (!canInteract) {
    const Vec3 place = settings->spots[spot];
    SetPosition(MoveTowards(position(), place, kWalkSpeed * DeltaTime()));
    if (Distance(position(), place) < 1e-4f) NowCanInteract();
  }
  // The total must match exactly, so an overfilled jug has to be emptied first. At home a jug is
  // about 2.2 from its customer, within the 2.8, while the spout is over 5 from the nearest place,
  // so a right amount still has to be brought back. An empty jug never matches, as no order is for
  // nought.
  if (jug->jugTotal == target && Distance(position(), jug->position()) < kHandingDistance) {
    targetMet = true;
    jug->Get<Collider>()->SetEnabled(false);
    smallBubble->SetActive(false);
    bigBubble->SetActive(false);
    // `targetMet` is already set, so `NextWaiting` passes over this customer.
    if (const Ref<Order> next = settings->NextWaiting()) next->OpenRequest();
    face->picture = faces[0];
    // Only whole seconds of patience count: 37.8 left pays 37 + 25 = 62.
    settings->IncreaseScore(OrderPayment(bonus));
    settings->GiveFeedback(jug->position() + Vec3{0, 2, 0}, true);
    settings->NewChallenge(true);
    kit::Confetti(position() + Vec3{0, 2.5f, 0});
    StartRoutine(Done());
    return;
  }
  // Patience also runs during the walk in. At 0 the customer stays and can still be served, for
  // the 25 points alone.
  if (bonus > 0) bonus = std::max(0.f, bonus - DeltaTime());
  face->picture = faces[bonus <= 0 ? 2 : bonus <= kFullPatience / 2 ? 1 : 0];
  patience->SetShare(bonus / kFullPatience);
  patience->fill->colour = Colour::FromHsv(0.4f * bonus / kFullPatience, 0.75f, 0.9f);
}

Routine Order::Done() {
  // A happy hop, then off it goes with its oil.
  const Vec3 from = position();
  co_await Tween(0.25f, [this, from](float t) { SetPosition(from + Vec3{0, std::sin(t * kPi) * 0.8f, 0}); });
  co_await Seconds(kLeavingAfter);
  // The place is freed only as the customer goes, so that no newcomer is sent to stand on it.
  settings->spotAvailable[spot] = true;
  Destroy(object());
}

void SpeechBubbleResize::OnTap() {
  if (!Playing() || !order->canInteract || order->targetMet) return;
  if (!smallBubble) {
    order->bigBubble->SetActive(false);
    order->smallBubble->SetActive(true);
    return;
  }
  // This order is closed along with the rest, then opened again by `OpenRequest` below.
  for (const Ref<Order>& other : FindAll<Order>()) {
    if (other->targetMet || !other->canInteract) continue;
    other->bigBubble->SetActive(false);
    other->smallBubble->SetActive(true);
  }
  order->OpenRequest();
  PlayEffect("pop", 0.4f);
}

// The press.

void OozyOilNumberDial::Show(int digit) {
  value = digit;
  txt->text = std::to_string(digit);
}

void OozyOilNumberDial::Plus() {
  if (!Playing()) return;
  Show(DialUp(value));
  PlayEffect("tick", 0.5f);
  settings->Advance(kPourStage);
}

void OozyOilNumberDial::Minus() {
  if (!Playing()) return;
  Show(DialDown(value));
  PlayEffect("tick", 0.5f);
  settings->Advance(kPourStage);
}

void tap::Released() {
  const Ref<JugDragAndValues> jug = settings->jugPlaced;
  if (!Playing() || !jug) return;
  if (pour) {
    // A pour adds to what is there: 3000ml with the dials at 4 and 5 makes 7500ml, and the same
    // again stops at 9900ml.
    jug->jugTotal = Pour(jug->jugTotal, oond[0]->value, oond[1]->value);
    // Oil runs from the spout into the jug while the millstone turns.
    for (int i = 0; i < 3; ++i) {
      const Ref<Object> falling = Instantiate(drop, settings->object()->parent());
      falling->SetActive(true);
      falling->SetPosition(pourpoint + Vec3{0, 0.5f * static_cast<float>(i), 0});
      const Vec3 from = falling->position();
      // The three drops start 0.5 apart in height and take 0.5, 0.65 and 0.8 seconds, so all have
      // landed before they are destroyed at 1 second.
      settings->StartRoutine(Tween(kFallSeconds * (1 + 0.3f * static_cast<float>(i)), [falling, from](float t) {
        if (falling) falling->SetPosition(from - Vec3{0, kFallDistance * t, 0});
      }));
      Destroy(falling, kFallSeconds * 2);
    }
    if (settings->millstone) {
      const Ref<Object> stone = settings->millstone;
      settings->StartRoutine(Tween(1, [stone](float t) { stone->SetLocalAngle(-360 * t); }));
    }
    PlayEffect("splash", 0.5f);
    settings->Advance(kReturnJug);
  }
  if (empty) {
    jug->jugTotal = 0;
    PlayEffect("whoosh", 0.5f);
  }
  jug->UpdateText();
  for (const Ref<OozyOilNumberDial>& dial : oond) dial->Show(0);
}

void OOAnimate::OnTap() {
  if (!Playing()) return;
  // A new tap restarts the shake rather than adding a second one that would also set the angle.
  // Each tap still throws its olive.
  StopAllRoutines();
  StartRoutine(Shake());
  settings->SpawnOlive();
}

Routine OOAnimate::Shake() {
  co_await Tween(0.5f, [this](float t) { SetLocalAngle(6 * std::sin(t * kPi * 4) * (1 - t)); });
  SetLocalAngle(0);
}

void Olive::Update() {
  if (TimeScale() == 0) return;
  // The flight takes about 50 unpaused frames, however long each one lasts. The sine lifts the
  // olive by `height` halfway and by nothing at either end.
  incrementor_ += kOliveStep;
  const float t = std::min(incrementor_, 1.f);
  SetPosition(startPos + (endPos - startPos) * t + Vec3{0, height * std::sin(kPi * t), 0});
  if (t >= 1) {
    PlayEffect("drop", 0.4f);
    Destroy(object());
  }
}

// The game.

void W2L3S1Settings::Start() {
  GenericSettings::Start();
  // Comes before `FindAPosition`, which reads an entry for each spot; `spots` must therefore be
  // filled before Start.
  spotAvailable.assign(spots.size(), true);
  // The first customer is already at its place as play begins.
  if (const Ref<Order> first = FindAPosition()) first->SetPosition(spots[first->spot]);
  shopperSpawn_ = static_cast<float>(Random().Between(static_cast<int>(kShortestWait), static_cast<int>(kLongestWait)));
}

void W2L3S1Settings::update() {
  if (!playing()) return;
  shopperSpawn_ -= DeltaTime();
  if (shopperSpawn_ > 0) return;
  FindAPosition();
  // The wait is drawn again even when every place was taken, so a place freed later is filled at
  // the end of a wait, not at once.
  shopperSpawn_ = static_cast<float>(Random().Between(static_cast<int>(kShortestWait), static_cast<int>(kLongestWait)));
}

// Stages only go forward, so repeating an earlier step changes nothing. A jump shows each stage
// between: from 0, `kPourStage` gives 1, 2 and 3.
void W2L3S1Settings::Advance(Stage stage) {
  if (!tutorial) return;
  while (stage_ < stage) tutorial->ChangeStage(++stage_);
}

Ref<Order> W2L3S1Settings::Asking() const {
  for (const Ref<Order>& order : FindAll<Order>()) {
    if (order->canInteract && !order->targetMet && order->bigBubble->activeSelf()) return order;
  }
  return {};
}

Ref<Order> W2L3S1Settings::NextWaiting() const {
  for (const Ref<Order>& order : FindAll<Order>()) {
    if (order->canInteract && !order->targetMet) return order;
  }
  return {};
}

void W2L3S1Settings::SendBack() {
  if (jugPlaced) jugPlaced->translateToTap = false;
  jugPlaced = {};
}

Ref<Order> W2L3S1Settings::FindAPosition() {
  std::vector<int> free;
  for (int i = 0; i < std::ssize(spots); ++i) {
    if (spotAvailable[i]) free.push_back(i);
  }
  if (free.empty()) return {};
  const int spot = Random().Pick(free);
  // Taken from the moment the customer is made, not when it arrives, so two cannot walk to the
  // same place.
  spotAvailable[spot] = false;
  return RandomOrder(spot);
}

Ref<Order> W2L3S1Settings::RandomOrder(int spot) {
  const Request wanted = DrawOrder(Random());
  const Ref<Order> customer = InstantiateAt(OrderCart, arrivalPoint, carts);
  customer->object()->SetActive(true);
  customer->settings = this;
  customer->spot = spot;
  // The request keeps inside the screen's right side, its tail still pointing down at the one who asks.
  const float shift = std::min(0.f, kRequestRightmost - spots[spot].x);
  // For the place at 28.8 the shift is -3: the bubble moves 3 left and its tail 3 right within it.
  // At 19.6 the shift is 0.
  customer->bigBubble->SetLocalPosition({shift, kRequestHeight, customer->bigBubble->localPosition().z});
  customer->bigBubble->Child("Tail")->SetLocalPosition({-shift, 0, 0});
  customer->target = wanted.target;
  customer->object()->SetName("Customer" + std::to_string(spot + 1));
  const int look = Random().Index(shoppers);
  for (int i = 0; i < 3; ++i) customer->faces[i] = shoppers[look][i];
  customer->face->picture = customer->faces[0];
  if (!hats.empty()) customer->hat->picture = Decor().Pick(hats);
  // The kind's number picks the paragraph, 15 for Plain to 17 for Difference, so the order of
  // `Kind` must match the text table.
  customer->request->text = OrderText(SceneText(0, kOrderSentences + static_cast<int>(wanted.kind)), wanted);
  customer->jug->settings = this;
  customer->jug->owner = customer;
  customer->jug->UpdateText();
  return customer;
}

void W2L3S1Settings::SpawnOlive() {
  const Ref<Olive> thrown = InstantiateAt(olive, oliveSpawn, object()->parent());
  thrown->object()->SetActive(true);
  // Olive's Update works out every position from these two points, so both are set before its
  // first frame.
  thrown->startPos = oliveSpawn;
  thrown->endPos = blenderPos;
}

}  // namespace vorby::zudezodez::dado_razav_evo
