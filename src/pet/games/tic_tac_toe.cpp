/*
 * Plays noughts and crosses, with the pupil moving first and the pet answering at random. Each tap
 * goes through PlaceCircle, which marks the board, checks for an end and, if there is none, starts
 * the pet's delayed move. `canPlace_` is true only while the pupil may move, which keeps taps out
 * during the pet's turn and after the end. The board holds the state of play, and the children of
 * `marks` are its picture, so Clear empties both.
 */
#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/shapes.h"
#include "framework/kit/buttons.h"
#include "pet/games/minigame.h"

namespace vorby::pet {
namespace {

constexpr int kSide = 3, kSpaces = kSide * kSide;
// Spaces are numbered row by row from the top left: three rows, three columns, two diagonals.
constexpr int kLines[][kSide] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                 {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
constexpr float kPitch = 2.75f;
constexpr float kThinkingSeconds = 0.5f;

// Space 5 is in the last column of the middle row: {1, 0} * 2.75 moved down by 0.7 gives {2.75,
// -0.7}.
Vec2 PlaceOf(int space) { return Vec2{space % kSide - 1, 1 - space / kSide} * kPitch + Vec2{0, -0.7}; }

/// The pupil's noughts against the pet's crosses, which it places at random.
class TicTacToe : public ZuraGenericMinigame {
 public:
  Ref<Object> marks;  ///< holds the noughts, the crosses and the winning lines

  void StartGame() {
    BeginRound();
    Clear();
    canPlace_ = true;
  }

  void PlaceCircle(int space) {
    if (!canPlace_ || board_[space] != SpaceState::Empty) return;
    canPlace_ = false;
    Mark(space, SpaceState::You);
    if (!CheckOutcome(SpaceState::You)) StartRoutine(VorbyMove());
  }

  void OnEnable() override {
    ZuraGenericMinigame::OnEnable();
    Clear();
  }

  void Update() override {
    if (input::KeyPressed("8")) StartGame();
  }

 private:
  enum class SpaceState { Empty, Vorby, You };

  void Clear() {
    // A pet's move still waiting from the last game would otherwise put a cross on the new board.
    StopAllRoutines();
    canPlace_ = false;
    board_ = {};
    marks->DestroyChildren();
  }

  void Mark(int space, SpaceState player) {
    board_[space] = player;
    const char* picture = player == SpaceState::You ? "art/pet/games/nought" : "art/pet/games/cross";
    StartRoutine(PopIn(AddSprite(marks, picture, PlaceOf(space), 2.2f)));
    PlayOneShot("audio/effects/pop");
  }

  std::vector<int> EmptySpaces() const {
    std::vector<int> spaces;
    for (int space = 0; space < kSpaces; ++space) {
      if (board_[space] == SpaceState::Empty) spaces.push_back(space);
    }
    return spaces;
  }

  int GetRandomEmptySpace() const { return Random().Pick(EmptySpaces()); }

  Routine VorbyMove() {
    co_await Seconds(kThinkingSeconds);
    // There is a free space to pick, because this routine starts only after CheckOutcome has found
    // the game still open.
    Mark(GetRandomEmptySpace(), SpaceState::Vorby);
    co_await Seconds(kThinkingSeconds);
    canPlace_ = !CheckOutcome(SpaceState::Vorby);
  }

  /// Whether that player's move has ended the game.
  bool CheckOutcome(SpaceState mover) {
    bool won = false;
    // Only the mover can have completed a line. The loop goes on after a hit, as one mark can
    // complete two: a nought in the centre with the four corners taken draws both diagonals.
    for (const auto& line : kLines) {
      if (!std::all_of(std::begin(line), std::end(line), [&](int space) { return board_[space] == mover; })) continue;
      won = true;
      AddDrawing(marks)->Line(PlaceOf(line[0]), PlaceOf(line[kSide - 1]), {kit::kInk, 0.3f});
    }
    // The win is tested first, so a line made by the ninth mark counts as a win and not as a draw.
    if (!won && !EmptySpaces().empty()) return false;
    const Outcome decided = mover == SpaceState::You ? Outcome::Win : Outcome::Loss;
    Finish(won ? decided : Outcome::Draw);
    if (won) CheerVorby();
    OfferNewGame();
    return true;
  }

  std::array<SpaceState, kSpaces> board_{};
  bool canPlace_ = false;
};

}  // namespace

Ref<Object> TicTacToeMenu(Ref<Node> parent, Ref<ZuraAI> ai) {
  const auto game = NewObject(parent, "TicTacToeMenu")->Add<TicTacToe>();
  const Ref<Object> card =
      game->Assemble(ai, "Noughts and crosses", "Tap Start, then tap a square. Get three noughts in a row to win.");
  game->AddStartRow()->OnTap(game, &TicTacToe::StartGame);
  for (int space = 0; space < kSpaces; ++space) {
    kit::Button(card, PlaceOf(space), "",
                {.size = {2.55, 2.55}, .colour = kit::kCalm, .name = fmt::format("Space{}", space)})
        ->OnTap(game, &TicTacToe::PlaceCircle, space);
  }
  // Marks and squares share the coordinates of PlaceOf; this offset sets every mark 0.1 higher
  // than its square.
  game->marks = NewObject(card, "Marks", {0, 0.1});
  return game->object();
}

}  // namespace vorby::pet
