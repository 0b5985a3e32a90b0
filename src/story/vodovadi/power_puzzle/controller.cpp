/*
 * Runs the puzzle from the first Begin to the last lit building. Build makes the nodes once; after
 * that a tap reaches SelectNode, which hands two nodes of one column to NodeSwap, and the power
 * button reaches TurnOn, which asks boards_ whether the current board is solved and starts either
 * the failed pictures or MoveCamera. nodes_ holds what is drawn and boards_ which amount lies
 * where, so a swap must change both. The routines last over many frames, and blocked_ turns away
 * taps and the power button meanwhile.
 */
#include "story/vodovadi/power_puzzle/controller.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::power_puzzle {
namespace {

// A swap takes two halves of 0.25, one shrinking and one growing. kPageStep has to equal the
// spacing of the pages in the scene, or the camera stops beside the next building.
constexpr float kSwapHalf = 0.25f, kFailedSeconds = 1, kLitPause = 2, kMoveSeconds = 2, kPageStep = 32;
constexpr float kPickedScale = 1.08f;
/// A fraction's bar is marked in its parts up to eighths; beyond, they would run together.
constexpr int kMostParts = 8;

/// Marks a fraction's bar in its equal parts.
void Divide(Ref<Object> bar, int parts) {
  if (parts > kMostParts) return;
  const Ref<Panel> track = bar->GetInChildren<Panel>();
  for (int part = 1; part < parts; ++part) {
    // Four parts on a track 2 wide put marks at -0.5, 0 and 0.5; the two ends get none.
    const float x = track->size.x * (static_cast<float>(part) / static_cast<float>(parts) - 0.5f);
    AddPanel(bar, {x, 0, -0.03f}, {0.05f, track->size.y}, kit::kPaper);
  }
}

}  // namespace

void Vodovadi_Settings_PowerPuzzle::Begin() {
  if (!began) Build();
  GenericSettings::Begin();
  if (tutorial && !nodes_.empty()) tutorial->ChangeStage(0);
}

void Vodovadi_Settings_PowerPuzzle::Build() {
  // MixedBoards deals out indices and keeps each within its board, so this shuffle alone decides
  // which amounts share a building. It must come before the labels below read the pool.
  ShufflePool(theFractions, Random());
  boards_ = MixedBoards(static_cast<int>(theFractions.size()), fractionsPerPage, Random());
  log::Debug("Connections made: {}", boards_.CompleteRows(0));
  for (int row = 0; row < boards_.boards() * fractionsPerPage; ++row) {
    // Rows count over all pages: with three to a page, row 7 is on page 2, one step below its
    // anchor.
    const Page& page = pages.at(row / fractionsPerPage);
    for (int column = 0; column < kColumns; ++column) {
      const Ref<Object> copy = Instantiate(node, page.anchors[column]);
      copy->SetLocalPosition({0, -rowStep * static_cast<float>(row % fractionsPerPage), -0.2f});
      const Fraction amount = theFractions[boards_.columns[column][row]];
      copy->SetName(fmt::format("{}", boards_.columns[column][row]));
      const Ref<Label> label = copy->FindChild("Label")->Get<Label>();
      label->text = column == kFractions  ? FractionLabel(amount)
                    : column == kDecimals ? DecimalLabel(amount, decimalSign)
                                          : PercentLabel(amount, percentLayout, decimalSign);
      const Ref<Object> bar = copy->FindChild("Bar");
      bar->SetActive(column == kFractions);
      if (column == kFractions) label->SetLocalPosition(label->localPosition() + Vec3{fractionShift, 0, 0});
      const Ref<Object> fill = bar->FindChild("Fill");
      const float share = static_cast<float>(amount.top) / static_cast<float>(amount.bottom);
      fill->SetLocalScale({share, 1, 1});
      if (column == kFractions) Divide(bar, amount.bottom);
      nodes_.push_back({copy, column, row});
      // The tap carries the object and Find looks up its node, since push_back may move the nodes
      // and leave a pointer to one dangling.
      kit::MakeTappable(copy, copy->FindChild("State")->Get<Panel>()->size)
          ->OnTap(Ref<Vodovadi_Settings_PowerPuzzle>(this), &Vodovadi_Settings_PowerPuzzle::SelectNode, copy);
      Show(nodes_.back(), NodeState::Blank);
    }
  }
  ShowProgress();
}

Vodovadi_Settings_PowerPuzzle::Node* Vodovadi_Settings_PowerPuzzle::Find(Ref<Object> object) {
  for (Node& candidate : nodes_)
    if (candidate.object == object) return &candidate;
  return nullptr;
}

void Vodovadi_Settings_PowerPuzzle::Show(const Node& shown, NodeState state) {
  // The entries of looks must keep the order of NodeState, whose value is the index.
  const NodeLook& look = looks[static_cast<int>(state)];
  const Ref<Panel> card = shown.object->FindChild("State")->Get<Panel>();
  card->colour = look.colour;
  card->lipColour = kit::LipOf(look.colour);
  const Ref<Sprite> mark = shown.object->FindChild("Mark")->Get<Sprite>();
  mark->object()->SetActive(!look.mark.name().empty());
  if (!look.mark.name().empty()) mark->picture = look.mark;
  // Any state but Selected sets the scale back to 1, so showing Blank also puts a picked node
  // down.
  shown.object->SetLocalScale(state == NodeState::Selected ? kPickedScale : 1);
}

void Vodovadi_Settings_PowerPuzzle::ShowPage(NodeState state) {
  for (const Node& shown : nodes_)
    if (shown.row / fractionsPerPage == currentBuilding_) Show(shown, state);
}

Vec3 Vodovadi_Settings_PowerPuzzle::FeedbackPlace() const { return MainCamera()->position() + feedbackOffset; }

// A plain flag, not a count: the first Block(false) lifts it whoever set it, so two blocking
// routines must not overlap. The tests of blocked_ in SelectNode and TurnOn keep them apart.
void Vodovadi_Settings_PowerPuzzle::Block(bool blocked) {
  blocked_ = blocked;
  if (powerButton) powerButton->SetActive(!blocked && playing());
}

void Vodovadi_Settings_PowerPuzzle::ShowProgress() {
  if (progress) progress->text = fmt::format("{}/{}", currentBuilding_ + 1, pages.size());
}

void Vodovadi_Settings_PowerPuzzle::SelectNode(Ref<Object> tapped) {
  if (!playing() || blocked_) return;
  const int index = static_cast<int>(Find(tapped) - nodes_.data());
  const Node& node = nodes_.at(index);
  if (node.row / fractionsPerPage != currentBuilding_) return;
  if (selected_ >= 0) {
    const Node& picked = nodes_[selected_];
    if (selected_ == index) {
      Show(picked, NodeState::Blank);
      selected_ = -1;
      PlayEffect("click", 0.4f);
      return;
    }
    if (picked.column == node.column && picked.row / fractionsPerPage == currentBuilding_) {
      if (tutorial) tutorial->ChangeStage(2);
      // The pick is cleared as the swap starts, so the next tap accepted picks afresh.
      StartRoutine(NodeSwap(std::exchange(selected_, -1), index));
      return;
    }
    // Nodes of different columns never swap: the old pick is put down and the tapped node takes
    // its place.
    Show(picked, NodeState::Blank);
  } else if (tutorial) {
    tutorial->ChangeStage(1);
  }
  selected_ = index;
  Show(node, NodeState::Selected);
  PlayEffect("pick-up", 0.4f);
}

Routine Vodovadi_Settings_PowerPuzzle::NodeSwap(int first, int second) {
  Block(true);
  // These references are used again after the waits below, which holds only because nodes_ does
  // not grow after Build.
  Node& a = nodes_[first];
  Node& b = nodes_[second];
  Show(a, NodeState::Blank);
  PlayEffect("zap", 0.35f);
  const Ref<Object> one = a.object, other = b.object;
  co_await Tween(kSwapHalf, [=](float t) {
    one->SetLocalScale(1 - t);
    other->SetLocalScale(1 - t);
  });
  // Needs the old rows, so it comes before they are exchanged. Both nodes hang from the same
  // anchor, so trading local positions is enough: rows 0 and 2 at a step of 2.7 trade 0 and -5.4.
  boards_.Swap(a.column, a.row, b.row);
  const Vec3 at = one->localPosition();
  one->SetLocalPosition(other->localPosition());
  other->SetLocalPosition(at);
  std::swap(a.row, b.row);
  co_await Tween(kSwapHalf, [=](float t) {
    one->SetLocalScale(t);
    other->SetLocalScale(t);
  });
  one->SetLocalScale(1);
  other->SetLocalScale(1);
  Block(false);
}

void Vodovadi_Settings_PowerPuzzle::TurnOn() {
  if (!playing() || blocked_ || nodes_.empty()) return;
  if (tutorial && tutorial->currentStage() == 2) tutorial->ChangeStage(3);
  if (boards_.Solved(currentBuilding_)) {
    for (const Ref<Object>& light : pages[currentBuilding_].lights) light->SetActive(true);
    StartRoutine(AnimateNodes(true));
    StartRoutine(MoveCamera());
    return;
  }
  GiveFeedback(FeedbackPlace(), false);
  StartRoutine(AnimateNodes(false));
  IncreaseScore(-kWrongCost);
  NewChallenge(false);
  if (vorby) vorby->Play(kit::Move::Sad);
  // The failed pictures cover the picked node; the blank ones after them leave nothing picked.
  selected_ = -1;
}

Routine Vodovadi_Settings_PowerPuzzle::AnimateNodes(bool correct) {
  // Leaves blocked_ alone, as MoveCamera holds it until the view has moved; lifting it here would
  // let taps in during the cheer.
  if (correct) {
    ShowPage(NodeState::Success);
    co_return;
  }
  ShowPage(NodeState::Failed);
  Block(true);
  co_await Seconds(kFailedSeconds);
  ShowPage(NodeState::Blank);
  Block(false);
}

Routine Vodovadi_Settings_PowerPuzzle::MoveCamera() {
  Block(true);
  selected_ = -1;
  GiveFeedback(FeedbackPlace(), true);
  PlayEffect("power-up", 0.6f);
  IncreaseScore(kLitPoints);
  NewChallenge(true);
  if (vorby) vorby->Play(kit::Move::Cheer);
  co_await Seconds(kLitPause);
  // On the last page the routine ends with blocked_ still set, so the board takes no more taps
  // while the seconds become points.
  if (currentBuilding_ >= static_cast<int>(pages.size()) - 1) {
    StartFinish();
    timeToScore->StartConvertingTimeToScore();
    co_return;
  }
  const Ref<Camera> camera = MainCamera();
  const Vec3 from = camera->position();
  if (vorby) vorby->Play(kit::Move::Walk);
  PlayEffect("whoosh", 0.4f);
  pages[currentBuilding_ + 1].board->SetActive(true);
  co_await MoveTo(camera, from + Vec3{kPageStep, 0, 0}, kMoveSeconds);
  // Set exactly, so that a small error in the move cannot add up from page to page.
  camera->SetPosition(from + Vec3{kPageStep, 0, 0});
  pages[currentBuilding_].board->SetActive(false);
  if (vorby) vorby->Play(kit::Move::Idle);
  // Changes before Block(false), so that the first tap let through is judged against the new
  // board.
  ++currentBuilding_;
  ShowProgress();
  Block(false);
}

}  // namespace vorby::vodovadi::power_puzzle
