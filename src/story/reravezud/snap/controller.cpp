#include "story/reravezud/snap/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::snap {
namespace {

constexpr float kFlightSeconds = 0.5f, kSnapWait = 0.3f, kBluffWindow = 3, kWatchEnd = 0.1f, kEndWait = 2;
constexpr float kTakeGap = 0.05f, kTakeSeconds = 0.5f, kFaceSeconds = 1;
/// Each card dealt lies a little in front of the one before.
constexpr float kLayer = 0.2f, kTakeLayer = 1;
enum Face { kConfident, kUneasy, kWorried, kCross, kPleased };
/// Snap is played by watching: a run of cards with no match, some of them snapped at once by the Vezizodav, can leave
/// nothing to tap for half a minute, so the game pauses itself only after a good deal longer untouched.
constexpr float kWatchingSeconds = 120;

}  // namespace

bool SnapSettings::QuestionCard::contains(int shape) const {
  return std::find(answers.begin(), answers.end(), shape) != answers.end();
}

void SnapSettings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("Submit", &SnapSettings::Submit);
  messages.Add("Bluff", &SnapSettings::Bluff);
}

void SnapSettings::Start() {
  GenericSettings::Start();
  inactiveTime = kWatchingSeconds;
  sCorrect = Random().Range(0, 3) == 0;
  for (int i = 0; i < static_cast<int>(qCards.size()); ++i) qCards[i].question = SceneText(0, kFirstStatement + i);
  if (qCount) qCount->text = std::to_string(eCards);
  if (aCount) aCount->text = std::to_string(sCards);
  if (bluffButton) bluffButton->SetActive(false);
  StartRoutine(VezizodavEmotions());
  StartRoutine(Game());
}

void SnapSettings::IncreaseScore(int newPoints) {
  normalScore += newPoints;
  if (normalScore > scoreCount) GenericSettings::IncreaseScore(normalScore - scoreCount);
}

Vec3 SnapSettings::TableCentre() const { return (qDeck->position() + aDeck->position()) / 2; }

Routine SnapSettings::Game() {
  bool statement = true;
  // The first statement and the first shape are dealt at once, so the table is never bare as play begins.
  int dealtAtOnce = 2;
  while (eCards > 0 && sCards > 0) {
    if (dealtAtOnce > 0) {
      --dealtAtOnce;
    } else {
      for (float timer = 0; timer < DealInterval(normalScore);) {
        if (!takingDeck) timer += DeltaTime();
        co_await NextFrame();
      }
    }
    // The cards are counts, not decks: each deal draws its statement or its shape afresh.
    int drawn = 0;
    if (statement) {
      const int shape = currentA;
      const auto isTrue = [this, shape](int statement) { return qCards.at(statement).contains(shape); };
      drawn = DrawStatement(Random(), shape < 0 ? std::function<bool(int)>{} : isTrue, stack);
      if (currentA < 0 || !qCards.at(drawn).contains(currentA)) ++stack;
    } else {
      drawn = Random().Range(0, aCards);
    }
    const Ref<Node> pile = statement ? qStack : aStack, table = statement ? qDeck : aDeck;
    table->SetPosition(table->position() + Vec3{0, 0, kLayer});
    const Vec3 from = pile->position() + Vec3{0, 0, -5};
    const Vec3 to{table->position().x + Random().Real(-1, 1), table->position().y + Random().Real(-0.5f, 0.5f), from.z};
    (statement ? eCards : sCards) -= 1;
    (statement ? qCount : aCount)->text = std::to_string(statement ? eCards : sCards);
    const float turn = static_cast<float>(Random().Range(-15, 15));
    const Ref<Object> card = InstantiateAt(exampleCard, from);
    card->SetName(statement ? "Statement" : "Shape");
    AddCard(statement, card, drawn);
    co_await Fly(card, statement, drawn, from, to, turn);
    if (!card) continue;
    ++deck;
    card->SetParent(table, true);
    // The cards that it lands on keep their blank faces: their words and shapes would peek out in scraps round it.
    for (const Ref<Object>& under : table->object()->children()) {
      const Ref<Object> covered = under != card ? under->Child("Face") : Ref<Object>();
      if (!covered) continue;
      for (const Ref<Object>& drawn : covered->children()) drawn->SetActive(false);
    }
    (statement ? currentQ : currentA) = drawn;
    statement = !statement;
    StartRoutine(VezizodavWatch());
  }
  co_await Seconds(kEndWait);
  if (eCards > sCards) {
    takingDeck = true;
    if (vorby) vorby->Loop(kit::Move::Cheer);
    if (vezizodav) vezizodav->Play(kit::Move::Sad);
    StartFinish();
    timeToScore->StartConvertingTimeToScore();
  } else if (sCards > eCards) {
    if (vezizodav) vezizodav->Loop(kit::Move::Cheer);
    if (vorby) vorby->Play(kit::Move::Sad);
    EndGame();
  }
}

Routine SnapSettings::Fly(Ref<Object> card, bool statement, int drawn, Vec3 from, Vec3 to, float turn) {
  PlayEffect("flip", 0.5f);
  const Ref<Object> back = card->Child("Back"), face = card->Child("Face");
  face->SetActive(false);
  for (float timer = 0; timer < kFlightSeconds;) {
    const float t = timer / kFlightSeconds;
    card->SetPosition(Lerp(from, to, Clamp01(t)));
    // It turns over on the way: its back narrows to an edge, then its face widens.
    const float across = std::abs(std::cos(t * kPi));
    card->SetLocalScale(Vec3{std::max(across, 0.02f), 1, 1});
    card->SetAngle(turn * t);
    back->SetActive(t < 0.5f);
    face->SetActive(t >= 0.5f);
    co_await NextFrame();
    if (!card) co_return;
    // While a snap is judged and the table taken, a card on its way would hang half turned over the pile: it goes
    // back to its own pile and is dealt again after.
    timer = takingDeck ? 0 : timer + DeltaTime();
  }
  card->SetPosition(to);
  card->SetLocalScale(1);
  card->SetAngle(turn);
  back->SetActive(false);
  face->SetActive(true);
  PlayEffect("click", 0.4f);
  log::Debug("{} {} landed", statement ? "statement" : "shape", drawn);
}

void SnapSettings::AddCard(bool statement, Ref<Object> card, int r) {
  if (statement) {
    if (writeStatement) writeStatement(card, qCards.at(r).question);
  } else if (drawShape) {
    drawShape(card, r);
  }
}

Routine SnapSettings::ToStack(bool vorbyStack, Ref<Node> deckCards) {
  takingDeck = true;
  deckCards->SetPosition(deckCards->position() + Vec3{0, 0, kTakeLayer});
  const Ref<Node> destination = vorbyStack ? qStack : aStack;
  std::vector<Ref<Object>> cards = deckCards->object()->children();
  const Vec3 start = deckCards->position();
  const float end = static_cast<float>(cards.size()) * kTakeGap + kTakeSeconds;
  PlayEffect("whoosh", 0.5f);
  for (float timer = 0; timer < end;) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      const float begin = static_cast<float>(i) * kTakeGap;
      if (timer <= begin || !cards[i]) continue;
      const Vec3 there = destination->position() + Vec3{0, 0, 0.3f * static_cast<float>(i + 1)};
      const float gone = Clamp01((timer - begin) / kTakeSeconds);
      cards[i]->SetPosition(Lerp(start, there, gone));
      // Come to the pile, it is one of the pile's cards, which leave its count in sight.
      if (gone >= 1) Destroy(cards[i]);
    }
    co_await NextFrame();
    timer += DeltaTime();
  }
  deckCards->DestroyChildren();
  const Vec3 at = deckCards->position();
  deckCards->SetPosition({at.x, at.y, 0});
  takingDeck = false;
}

void SnapSettings::Take(bool byVorby) {
  int& pile = byVorby ? eCards : sCards;
  pile += deck;
  (byVorby ? qCount : aCount)->text = std::to_string(pile);
  StartRoutine(ToStack(byVorby, qDeck));
  StartRoutine(ToStack(byVorby, aDeck));
  deck = 0;
  currentQ = currentA = -1;
  emotionTimer = kFaceSeconds;
  ShowFace(byVorby ? kCross : kPleased);
  if (vorby) vorby->Play(byVorby ? kit::Move::Cheer : kit::Move::Sad);
  if (vezizodav) vezizodav->Play(byVorby ? kit::Move::Sad : kit::Move::Cheer);
}

void SnapSettings::ShowFace(int face) {
  if (emoticon && face < static_cast<int>(emotions.size())) emoticon->picture = emotions[face];
}

Routine SnapSettings::VezizodavEmotions() {
  for (;;) {
    if (emotionTimer != -1) {
      if (emotionTimer > 0) {
        emotionTimer -= DeltaTime();
      } else {
        emotionTimer = -1;
        ShowFace(sCards > 20 ? kConfident : sCards > 10 ? kUneasy : kWorried);
      }
    }
    co_await NextFrame();
  }
}

Routine SnapSettings::Reach(Ref<Node> hand, Vec3 to, float seconds) {
  if (!hand) co_return;
  const Vec3 home = hand->position();
  co_await MoveTo(hand, to, seconds / 2, Ease::Out);
  co_await MoveTo(hand, home, seconds / 2, Ease::InOut);
}

void SnapSettings::Submit() {
  if (tutorial) tutorial->ChangeStage(1);
  if (!playing() || takingDeck || !PairFull()) return;
  StartRoutine(SubmitRoutine());
}

Routine SnapSettings::SubmitRoutine() {
  stack = sStack = 0;
  takingDeck = true;
  PlayEffect("hit", 0.6f);
  StartRoutine(Reach(vorbyHand, TableCentre() + Vec3{-1, 0, -2}, 0.6f));
  co_await Seconds(kSnapWait);
  const int cards = deck;
  const bool right = PairTrue();
  NewChallenge(right);
  GiveFeedback(TableCentre() + Vec3{0, 3.4f, -3}, right);
  if (right) {
    IncreaseScore(kPointsPerCard * cards);
    Take(true);
  } else {
    Take(false);
    IncreaseScore(-kPointsPerCard * cards);
  }
}

Routine SnapSettings::VezizodavWatch() {
  float timer = 0;
  if (!takingDeck && PairFull()) {
    ++sStack;
    if (PairTrue() == sCorrect && BluffSnaps(Random(), sStack)) {
      // He snaps without knowing.
      sCorrect = Random().Range(0, 3) == 0;
      sStack = -1;
      StartRoutine(Reach(vezizodavHand, TableCentre() + Vec3{1.4f, -0.6f, -2}, 0.6f));
      PlayEffect("hit", 0.6f);
      bluff = false;
      takingDeck = true;
      bluffButton->SetActive(true);
      if (tutorial) tutorial->ChangeStage(2);
      co_await Seconds(kBluffWindow);
      if (tutorial) tutorial->ChangeStage(3);
      if (bluff || !takingDeck) co_return;
      // Nobody called: he takes the table. On a true pair he snapped the moment it landed, before any child could,
      // and a child who rightly let it pass loses the cards but no points, so that a run of such snaps cannot slow the
      // deal of a child who has made no mistake.
      bluffButton->SetActive(false);
      Take(false);
      co_return;
    }
  }
  while (timer < DealInterval(normalScore)) {
    if (takingDeck) {
      co_await Seconds(kWatchEnd);
      co_return;
    }
    timer += DeltaTime();
    co_await NextFrame();
  }
  if (!takingDeck && PairTrue()) {
    takingDeck = true;
    stack = 0;
    PlayEffect("hit", 0.6f);
    StartRoutine(Reach(vezizodavHand, TableCentre() + Vec3{1, 0, -2}, 0.6f));
    co_await Seconds(kSnapWait);
    const int cards = deck;
    NewChallenge(false);
    Take(false);
    IncreaseScore(-kPointsPerCard * cards);
  }
  co_await Seconds(kWatchEnd);
}

void SnapSettings::Bluff() {
  if (!playing() || !bluffButton->activeSelf()) return;
  bluff = true;
  bluffButton->SetActive(false);
  if (tutorial) tutorial->ChangeStage(3);
  if (PairTrue()) {
    const int cards = deck;
    GiveFeedback(TableCentre() + Vec3{0, 3.4f, -3}, false);
    Take(false);
    IncreaseScore(-kPointsPerCard * cards);
  } else {
    // Caught: the cards stay where they are and the deal goes on.
    GiveFeedback(TableCentre() + Vec3{0, 3.4f, -3}, true);
    IncreaseScore(kCaughtBluffPoints);
    emotionTimer = kFaceSeconds;
    ShowFace(kCross);
    if (vezizodav) vezizodav->Play(kit::Move::Sad);
    if (vorby) vorby->Play(kit::Move::Cheer);
    takingDeck = false;
  }
}

// The bugs.

void BugMove::Start() { StartRoutine(bugType == 0 ? Crawl() : Fly()); }

void BugMove::Wiggle() {
  if (SceneTime() - animtimer <= 1) return;
  animtimer = SceneTime();
  StartRoutine(Shake(object(), 0.15f, 0.5f));
}

Routine BugMove::Fly() {
  for (;;) {
    co_await Seconds(static_cast<float>(Decor().Range(5, 20)));
    Wiggle();
  }
}

Routine BugMove::Crawl() {
  co_await Seconds(Decor().Real(0, 3));
  const float step = DeltaTime() / 0.1f * 0.2f;
  const std::vector<Ref<Object>> segments = object()->children();
  for (;;) {
    for (int i = static_cast<int>(segments.size()) - 1; i >= 0; --i) {
      const Ref<Object> segment = segments[i];
      const Vec3 start = segment->localPosition(), end = start - Vec3{step, 0, 0};
      co_await MoveTo(segment, end, 0.1f, Ease::Linear);
      segment->SetLocalPosition(end);
    }
    // Past the left end it comes back on at the right.
    if (position().x + segments.front()->localPosition().x < leftEnd) {
      object()->SetPosition(position() + Vec3{rightEnd - leftEnd, 0, 0});
    }
  }
}

}  // namespace vorby::reravezud::snap
