/*
 * Runs the matching game: a page of fractions is dealt to the windows, taps swap two entries of a
 * column, and the switch has the page judged. The page is the truth and the window texts are
 * written from it, so a change to one must be followed by the other. One busy flag guards swaps,
 * verdicts and the change of building: it is set before the animation starts and cleared as the
 * last step of the routine. A right page leads on to the next building, and a wrong one stays as
 * the pupil left it.
 */
#include "story/daverod/rureve/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::daverod::rureve {
namespace {

constexpr int kBuildingPoints = 100, kFailurePoints = -25;
constexpr float kHalfSwapSeconds = 0.25f, kVerdictSeconds = 1, kSlideSeconds = 0.6f;
// The finger must be more than one unit away before Vorby sets off, so he can come to rest beside
// it while it is still held down.
constexpr float kWalkSpeed = 8, kLeftmost = 0.5f, kRightmost = 30.5f, kNearEnough = 1;
constexpr Vec3 kNextDoor{27, 0};
constexpr Vec3 kFeedbackPlace{4, 10};
constexpr Colour kBlankNode = kit::kCalm, kSelectedNode = kWhite, kFailedNode = kit::kStop,
                 kSuccessNode = kit::kAttention;
constexpr Colour kWallColours[] = {Hex(0xF08A78), Hex(0x9C8CF0), Hex(0x4FC2B0), Hex(0xF0A857), Hex(0xE884BC)};
// The values are the positions of the stages in the order that the scene adds them. The scene adds
// three, so kDoneStep, 3, lies just past the last.
enum TutorialStep { kPickStep, kSwapStep, kTurnOnStep, kDoneStep };

}  // namespace

// The scene must have filled in the fractions, windows, walls and wires by now, since the first
// page is dealt here.
void TheRocket_RepellingRockets::Start() {
  GenericSettings::Start();
  RandomMap();
}

void TheRocket_RepellingRockets::RandomMap() {
  // The fractions go in by reference: once they have all been used, they are reshuffled in place
  // for the next round.
  page_ = BuildingPage(theFractions, currentBuilding_, Random());

  for (int column = 0; column < kColumnCount; ++column) {
    for (int row = 0; row < kFractionsPerPage; ++row) ShowTitle({static_cast<Column>(column), row});
  }
  // The five colours come round again: building 7 takes colour 7 % 5 = 2.
  walls->colour = kWallColours[currentBuilding_ % std::size(kWallColours)];
  ChangeWholePage(kBlankNode);
}

void TheRocket_RepellingRockets::ShowTitle(Cell cell) {
  NodeAt(cell)->SetText(WindowText(page_[cell.column][cell.row], cell.column));
}

// Also drops the current pick, so a verdict or a new building never starts with a window still
// held.
void TheRocket_RepellingRockets::ChangeWholePage(Colour colour) {
  from_.reset();
  // On a blank page the wires turn dark instead of taking the windows' colour; in a verdict both
  // share one colour.
  wires->SetTint(colour == kBlankNode ? kit::kInk : colour);
  for (const auto& column : nodes) {
    for (const Ref<GenericMenus>& node : column) {
      node->SetColour(colour);
      node->SetToggled(false);
    }
  }
}

// A first tap picks a window, and a tap in another column moves the pick there. A tap on the
// picked window lets it go, and a tap on another row of its column swaps the two.
void TheRocket_RepellingRockets::SelectNode(Cell cell) {
  if (busy_) return;
  // Copied first, because ChangeWholePage clears the pick.
  const std::optional<Cell> held = from_;
  ChangeWholePage(kBlankNode);
  if (!held || held->column != cell.column) {
    from_ = cell;
    NodeAt(cell)->SetColour(kSelectedNode);
    NodeAt(cell)->SetToggled(true);
    tutorial->ChangeStage(kSwapStep);
  } else if (held->row != cell.row) {
    tutorial->ChangeStage(kTurnOnStep);
    StartRoutine(NodeSwap(*held, cell));
  }
}

Routine TheRocket_RepellingRockets::NodeSwap(Cell from, Cell to) {
  busy_ = true;
  PlayEffect("flip");
  // Started without waiting while the other shrinks for the same time, so both windows vanish
  // together.
  StartRoutine(ScaleTo(NodeAt(from), 0, kHalfSwapSeconds, Ease::Linear));
  co_await ScaleTo(NodeAt(to), 0, kHalfSwapSeconds, Ease::Linear);
  // The entries change places while both windows have no size, so the pupil never sees the text
  // jump.
  std::swap(page_[from.column][from.row], page_[to.column][to.row]);
  ShowTitle(from);
  ShowTitle(to);
  StartRoutine(ScaleTo(NodeAt(from), 1, kHalfSwapSeconds, Ease::Linear));
  co_await ScaleTo(NodeAt(to), 1, kHalfSwapSeconds, Ease::Linear);
  busy_ = false;
}

void TheRocket_RepellingRockets::TurnOn() {
  if (busy_) return;
  busy_ = true;
  // Pressing the switch before the first swap is judged as usual but does not move the tutorial
  // on.
  if (tutorial->currentStage() == kTurnOnStep) tutorial->ChangeStage(kDoneStep);
  const bool connected = CheckConnections(page_) == kFractionsPerPage;
  GiveFeedback(kFeedbackPlace, connected);
  IncreaseScore(connected ? kBuildingPoints : kFailurePoints);
  vorby->Play(connected ? kit::Move::Cheer : kit::Move::Sad);
  StartRoutine(connected ? PowerUp() : ShowFailure());
}

Routine TheRocket_RepellingRockets::ShowFailure() {
  ChangeWholePage(kFailedNode);
  StartRoutine(Shake(building));
  co_await Seconds(kVerdictSeconds);
  ChangeWholePage(kBlankNode);
  busy_ = false;
}

Routine TheRocket_RepellingRockets::PowerUp() {
  ChangeWholePage(kSuccessNode);
  ray->SetActive(true);
  PlayEffect("zap");
  kit::Sparkles(byrov->position(), {.size = 2.5f});
  co_await TurnBy(byrov, 720, kVerdictSeconds);
  ray->SetActive(false);

  // Read before the slide, so the new building ends exactly where the old one stood. With home at
  // x 15.5, the old one leaves to -11.5, and the new one starts at 42.5 and slides back to 15.5.
  const Vec3 home = building->localPosition();
  co_await MoveTo(building, home - kNextDoor, kSlideSeconds, Ease::In);
  ++currentBuilding_;
  RandomMap();
  building->SetLocalPosition(home + kNextDoor);
  co_await MoveTo(building, home, kSlideSeconds, Ease::Out);
  busy_ = false;
}

// Vorby follows a held finger at 8 units a second, so a frame of 0.02 seconds moves him 0.16. He
// returns to Idle just from Walk, which lets a cheer or a sad pose play on.
void TheRocket_RepellingRockets::update() {
  const Vec3 place = vorby->position();
  const float wanted = input::PointerPosition().x;
  if (playing() && input::PointerHeld() && !PressedObject() && std::abs(wanted - place.x) > kNearEnough) {
    vorby->FaceTowards(wanted);
    vorby->Play(kit::Move::Walk);
    vorby->SetPosition(
        {std::clamp(MoveTowards(place.x, wanted, kWalkSpeed * DeltaTime()), kLeftmost, kRightmost), place.y});
  } else if (vorby->move() == kit::Move::Walk) {
    vorby->Play(kit::Move::Idle);
  }
}

}  // namespace vorby::daverod::rureve
