/*
 * Builds pie and line maps in turn, on which the pupil either sets a graph or judges statements
 * about a finished one, while health drains. The counter map_ decides the kind of map, and
 * perfectPlaces_ holds its answer, which Route compares with the graph. On a question map the
 * graph is filled with that answer from the start, and a right verdict calls HopOn. OnGem moves
 * map_ on, after which every check of the kind of map speaks of the next one.
 */
#include "story/rurore/unstable_footing/controller.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "story/rurore/common/graph_objects.h"
#include "story/rurore/unstable_footing/texts.h"
#include "texts/text_reader.h"

namespace vorby::rurore::unstable_footing {
namespace {

constexpr int kPointsPerDrainStep = 200;
constexpr int kRumbleBelow = 25;
constexpr float kRumbleWidth = 0.08f;
constexpr ChartLayout kLineTableLayout{.pictures = kIcons, .most = 4, .cell = {1, 0.94}};

constexpr StatementLayout kBesideThePie{{23.9, 13.6}, {23.9, 10.5}, {19.5, 10.5}, {28.3, 10.5}};
constexpr StatementLayout kOverTheLine{{11.4, 14}, {2.6, 14}, {22.2, 14}, {28.2, 14}};

}  // namespace

void PieSettings::GenerateMap(Ref<Node> map) { onLine() ? GenerateLine(map) : GeneratePie(map); }

void PieSettings::GeneratePie(Ref<Node> map) {
  const PieTable table = NewPieTable(Random());
  perfectPlaces_ = table.slices;
  pie_ = AddPieGraph(map, asksQuestion() ? std::nullopt : std::optional(table));
  if (asksQuestion()) {
    pie_->FillPie(table);
    statements_ = Statements::AboutPie(table);
    return AddStatementPanel(map, kBesideThePie);
  }
  // Painting is refused during a crossing, so the stones cannot shift under a run in progress.
  pie_->mayPaint = [this] {
    tutorial->ChangeStage(kPaintTheRest);
    return !running();
  };
  kit::Sign(map, {26, 13.4}, {10, 3.8}, SceneText(0, kSignPie), 9, kit::kAttention);
}

void PieSettings::GenerateLine(Ref<Node> map) {
  perfectPlaces_ = NewLineValues(Random());
  line_ = AddLineGraph(map, [this] {
    tutorial->ChangeStage(kSetTheRest);
    return !running();
  });
  if (asksQuestion()) {
    line_->ApplyLine(perfectPlaces_);
    statements_ = Statements::AboutLine(perfectPlaces_);
    return AddStatementPanel(map, kOverTheLine);
  }
  AddChart(map, {4.6, 12.45}, {ChartKind::Table, perfectPlaces_}, kLineTableLayout);
  kit::Sign(map, {18, 14}, {17, 2.6}, SceneText(0, kSignLine), 9, kit::kAttention);
}

void PieSettings::AddStatementPanel(Ref<Node> map, const StatementLayout& layout) {
  statement_ = kit::Sign(map, layout.statement, {15, 3}, "", 9, kit::kAttention);
  statement_->SetName("Statement");
  kit::Button(map, layout.trueButton, SceneText(0, kTrue), {{5.6, 2}, kit::kGo, "art/ui/tick", 9, "True"})
      ->OnTap(this, &PieSettings::AnswerQuestion, true);
  kit::ListenButton(map, layout.listenButton, statement_);
  kit::Button(map, layout.falseButton, SceneText(0, kFalse), {{5.6, 2}, kit::kStop, "art/ui/cross", 9, "False"})
      ->OnTap(this, &PieSettings::AnswerQuestion, false);
  // The sign was made empty, and statements_ must already be set by the caller for this to fill
  // it.
  NextStatement();
}

void PieSettings::NextStatement() {
  const Statement next = statements_.Next(Random());
  statement_->text = next.text;
  isCorrect_ = next.isCorrect;
}

void PieSettings::AnswerQuestion(bool saysTrue) {
  if (running()) return;
  // The verdict is kept here because NextStatement overwrites isCorrect_ below.
  const bool right = saysTrue == isCorrect_;
  Judge(right, right ? kVerdictPoints : -kVerdictPoints);
  NextStatement();
  if (!right) return vorby->Play(kit::Move::Sad);
  tutorial->Finish();
  HopOn();
}

std::vector<CrossingSettings::Foothold> PieSettings::Route() const {
  if (onLine()) return RouteAlong(*line_, perfectPlaces_);
  std::vector<Foothold> route;
  for (int colour = 0; colour < kSegments; ++colour) {
    // A foothold needs the exact length in one unbroken run: for a wanted 5, slices painted as 3
    // and 2 apart count as 3 and fail.
    route.push_back(
        {pie_->stones[colour]->localPosition().xy(), RunLength(pie_->pie(), colour) == perfectPlaces_[colour]});
  }
  return route;
}

void PieSettings::OnFoothold(int index) {
  if (onLine()) line_->platforms[index]->Lock();
}

void PieSettings::OnGem() {
  // This has to come before map_ moves on, since asksQuestion reads it. Question maps have already
  // paid for each verdict.
  if (!asksQuestion()) Judge(true, kFillPoints);
  ++map_;
}

void PieSettings::OnNewMap() {
  subButton->SetActive(!asksQuestion());
  tutorial->ChangeStage(asksQuestion() ? kJudgeAStatement : kDragAPoint);
}

void PieSettings::IncreaseScore(int newPoints) {
  GenericSettings::IncreaseScore(newPoints);
  // Negative damage heals, by as many points as were won.
  if (newPoints > 0) health->TakeDamage(-newPoints);
  if (health->health > kRumbleBelow) rumble_ = false;
}

void PieSettings::Drain() {
  constexpr float kGentlerHaste = 0.8f;
  const float haste = onLine() || asksQuestion() ? kGentlerHaste : 1;
  // The division is between whole numbers, so the drain quickens in steps: at 450 points it is 1 +
  // 2 * 0.8 = 2.6 a second on a line or question map, and 3 on a pie to fill. A score below zero
  // counts as zero.
  minusScore_ += DeltaTime() * (1 + std::max<int>(scoreCount, 0) / kPointsPerDrainStep * haste);
  if (minusScore_ <= 1 || health->health == health->minHealth) return;
  --minusScore_;
  health->TakeDamage(1);
  // The exchange lets the boom sound once per fall below the limit; the rumble then lasts until
  // healing lifts health above it.
  if (health->health < kRumbleBelow && !std::exchange(rumble_, true)) PlayEffect("boom", 0.4f, 0.6f);
}

void PieSettings::update() {
  if (!playing()) return;
  if (!running()) Drain();
  rumbleObjs->SetLocalPosition(rumble_ ? Direction(Decor().Real(0, 360)) * kRumbleWidth : Vec2{});
}

}  // namespace vorby::rurore::unstable_footing
