/*
 * Runs a shell game on the shared minigame card. A tap on Start picks the hiding cup and starts a
 * routine that shows the ball, swaps cups in pairs and then waits for a tap; the answer is scored
 * at once, and a second routine lifts the right cup. `state_` decides which taps count: Start
 * works only in Idle, a cup only in WaitingForAnswer. Cups keep their index in `cups` and only
 * their positions change, so `correctCup_` and the index bound to each cup's tap stay true through
 * every swap.
 */
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "pet/games/minigame.h"
#include "texts/app_words.h"

namespace vorby::pet {
namespace {

struct Difficulty {
  int leastStreak;
  int fewestMoves, mostMoves;  ///< an exchange is two moves
  float speedPerWin;
  float liftSpeed, loweringSpeed;
  bool ballAlwaysMoves;
};
// Ordered from the highest streak down, because DifficultyAt takes the first row that fits. The
// row for 0 must stay last to catch the rest: a streak of 4 fails the 5 and lands on the 3.
constexpr Difficulty kDifficulties[] = {
    {5, 8, 24, 3, 5.5f, 6, false},
    {3, 8, 14, 2, 4, 4.5f, true},
    {0, 3, 9, 1, 3, 4, true},
};

constexpr int kCups = 3;
constexpr float kCupPitch = 3.4f, kCupRow = -2.1f;
constexpr float kLift = 4, kRevealSpeed = 3;
constexpr float kBaseSwapSpeed = 9;
/// How far out of the row a cup's way leads, were it seen from above.
constexpr float kDetour = 3;

const Difficulty& DifficultyAt(int streak) {
  for (const Difficulty& difficulty : kDifficulties) {
    if (streak >= difficulty.leastStreak) return difficulty;
  }
  return *std::rbegin(kDifficulties);
}

Vec2 PlaceInRow(int place) { return {kit::FromMiddle(place, kCups) * kCupPitch, kCupRow}; }

// Steps on by 1 or 2 and wraps round, so `except` itself does not come up: from 2 the results are
// 0 and 1.
int GetRandomCup(int except) { return (except + Random().Range(1, kCups)) % kCups; }

/// A ball is hidden under one of three cups, which are shuffled: faster and longer as the pupil keeps winning.
class BallInCup : public ZuraGenericMinigame {
 public:
  std::vector<Ref<Object>> cups;
  Ref<Object> ball;
  Ref<Label> question;  ///< shown once the cups have stopped

  void StartGame() {
    if (busy()) return;
    BeginRound();
    // Set before the routine starts, so that a second tap on Start is ignored and the card cannot
    // be closed while the cups move.
    state_ = State::Moving;
    correctCup_ = Random().Index(cups);
    StartRoutine(SwapCups(DifficultyAt(winsInARow())));
  }

  void InputAnswer(int cup) {
    if (state_ != State::WaitingForAnswer) return;
    state_ = State::Moving;
    question->SetActive(false);
    Finish(cup == correctCup_ ? Outcome::Win : Outcome::Loss);
    if (cup == correctCup_) CheerVorby();
    StartRoutine(RevealAnswer());
  }

  void OnEnable() override {
    ZuraGenericMinigame::OnEnable();
    state_ = State::Idle;
    question->SetActive(false);
    ball->SetActive(false);
    // A shuffle that was cut short can leave cups out of order, or shrunk halfway through a swap.
    for (int i = 0; i < kCups; ++i) {
      cups[i]->SetLocalPosition(PlaceInRow(i));
      cups[i]->SetLocalScale(1);
    }
  }

 private:
  enum class State { Idle, Moving, WaitingForAnswer };

  bool busy() const override { return state_ != State::Idle; }

  Routine ShowBall(float liftSpeed, float loweringSpeed) {
    const Ref<Object> cup = cups[correctCup_];
    const Vec3 rest = cup->localPosition();
    ball->SetLocalPosition(rest - Vec3{0, 0.8});
    ball->SetActive(true);
    co_await MoveTo(cup, rest + Vec3{0, kLift}, kLift / liftSpeed, Ease::Out);
    co_await MoveTo(cup, rest, kLift / loweringSpeed, Ease::In);
    ball->SetActive(false);
  }

  Routine SwapCups(Difficulty difficulty) {
    co_await ShowBall(difficulty.liftSpeed, difficulty.loweringSpeed);
    const float speed = kBaseSwapSpeed + difficulty.speedPerWin * winsInARow();
    // An odd count is rounded up to whole exchanges: 9 moves make 5 swaps.
    for (int moves = Random().Between(difficulty.fewestMoves, difficulty.mostMoves); moves > 0; moves -= 2) {
      // The front cup is an empty one. With `ballAlwaysMoves` the ball's cup is in every swap;
      // without it, two empty cups may change places.
      const int front = GetRandomCup(correctCup_);
      const int back = difficulty.ballAlwaysMoves ? correctCup_ : GetRandomCup(front);
      co_await SwappingCups(cups[front], cups[back], speed);
    }
    state_ = State::WaitingForAnswer;
    question->SetActive(true);
  }

  static Routine SwappingCups(Ref<Object> front, Ref<Object> back, float speed) {
    const Vec3 from = front->localPosition(), to = back->localPosition();
    front->SetOrder(2);
    back->SetOrder(0);
    PlayOneShot("audio/effects/flip");
    const std::function<void(float)> place = [=](float share) {
      const float away = std::sin(kPi * share);
      front->SetLocalPosition(Lerp(from, to, share) - Vec3{0, 0.5f * away});
      back->SetLocalPosition(Lerp(to, from, share) + Vec3{0, 1.2f * away});
      back->SetLocalScale(Lerp(1, 0.7f, away));
    };
    // The time is that of a detour out of the row and back, not of the straight way: cups 3.4
    // apart at speed 9 take hypot(3.4, 6) / 9, about 0.77 seconds.
    co_await Tween(std::hypot(to.x - from.x, 2 * kDetour) / speed, place);
    for (const Ref<Object>& cup : {front, back}) cup->SetOrder(1);
    // Puts both on their exact ends, since the next swap starts from the positions it finds and
    // rounding would add up.
    front->SetLocalPosition(to);
    back->SetLocalPosition(from);
  }

  Routine RevealAnswer() {
    // Lifts the cup that hid the ball, whichever one was tapped.
    co_await ShowBall(kRevealSpeed, kRevealSpeed);
    state_ = State::Idle;
    OfferNewGame();
  }

  State state_ = State::Idle;
  int correctCup_ = 0;
};

}  // namespace

Ref<Object> BallInCupMenu(Ref<Node> parent, Ref<ZuraAI> ai) {
  const auto game = NewObject(parent, "BallInCupMenu")->Add<BallInCup>();
  const Ref<Object> card =
      game->Assemble(ai, "Cup and ball", "Watch the ball. When the cups\nstop, tap the one that hides it.");
  game->AddStartRow()->OnTap(game, &BallInCup::StartGame);
  AddPanel(card, {0, kCupRow - 1.2f}, {10.2, 2.8}, kit::kCalm, 0.8f);
  game->question = AddLabel(card, AppText("Where is the ball?"), {0, 1.5}, {.size = 9, .colour = kit::kSpaceLight});
  game->question->Add<kit::PopsUp>();
  game->ball = AddSprite(card, "stock/softball", {}, 1.6f)->object();
  game->ball->SetName("Ball");
  for (int i = 0; i < kCups; ++i) {
    const auto cup = kit::PictureButton(card, PlaceInRow(i), "art/pet/games/cup", 3.4f);
    cup->OnTap(game, &BallInCup::InputAnswer, i)->SetName(fmt::format("Cup{}", i));
    cup->SetOrder(1);
    game->cups.push_back(cup->object());
  }
  return game->object();
}

}  // namespace vorby::pet
