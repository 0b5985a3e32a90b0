#include "story/rurore/unstable_footing/controller.h"

#include <algorithm>

#include "framework/kit/buttons.h"
#include "story/rurore/common/graph_objects.h"
#include "topics/common/pictures/charts.h"

namespace vorby::rurore::unstable_footing {
namespace {

constexpr int kFillPoints = 100, kVerdictPoints = 15;
constexpr int kPointsPerDrainStep = 200;
constexpr int kRumbleBelow = 25;
constexpr float kRumbleWidth = 0.08f;
constexpr ChartLayout kLineTableLayout{.pictures = kIcons, .most = 4, .cell = {1, 0.94}};

void AddPieTable(Ref<Node> map, const PieTable& table) {
  std::vector<std::string> names(std::begin(kColourNames), std::end(kColourNames)), cells;
  for (int colour = 0; colour < kSegments; ++colour) cells.push_back(std::to_string(table.ValueOf(colour)));
  names.push_back("Total");
  cells.push_back(std::to_string(table.total));
  const Ref<Panel> card = kit::Card(map, {20.5, 11.2}, {8, 8.4});
  card->SetName("PieTable");
  topics::pictures::ListTable("Table", names, cells).draw(card);
}

}  // namespace

void PieSettings::GenerateMap(Ref<Node> map) { onLine() ? GenerateLine(map) : GeneratePie(map); }

void PieSettings::GeneratePie(Ref<Node> map) {
  const PieTable table = NewPieTable(Random());
  perfectPlaces_ = table.slices;
  pie_ = AddPieGraph(map);
  if (asksQuestion()) {
    pie_->SetPie(LaidOut(table));
    pie_->Lock();
    statements_ = Statements::AboutPie(table);
    return AddStatementPanel(map, {23.9, 13.4}, {4.4, -2.9});
  }
  pie_->mayPaint = [this] {
    tutorial->ChangeStage(kPaintTheRest);
    return !running();
  };
  AddPieTable(map, table);
  kit::Sign(map, {28.2, 13}, {6.6, 4.6}, "Convert the table to a pie chart", 9, kit::kAttention);
}

void PieSettings::GenerateLine(Ref<Node> map) {
  perfectPlaces_.resize(kIconKinds);
  for (int& value : perfectPlaces_) value = Random().Between(0, kHighestPlatform);
  line_ = AddLineGraph(map, [this] {
    tutorial->ChangeStage(kSetTheRest);
    return !running();
  });
  if (asksQuestion()) {
    line_->Show(perfectPlaces_);
    statements_ = Statements::AboutLine(perfectPlaces_);
    return AddStatementPanel(map, {16, 14}, {11, 0});
  }
  AddChart(map, {5, 12.45}, {ChartKind::Table, perfectPlaces_}, kLineTableLayout);
  kit::Sign(map, {18, 14}, {17, 2.6}, "Convert the table to a line graph", 9, kit::kAttention);
}

void PieSettings::AddStatementPanel(Ref<Node> map, Vec2 centre, Vec2 falseOffset) {
  statement_ = kit::Sign(map, centre, {15, 3}, "", 9, kit::kAttention);
  statement_->SetName("Statement");
  kit::Button(map, centre + Vec2{-falseOffset.x, falseOffset.y}, "True", {{5.6, 2}, kit::kGo, "art/ui/tick", 9})
      ->OnTap(this, &PieSettings::AnswerQuestion, true);
  kit::ListenButton(map, centre - Vec2{0, 2.9}, statement_);
  kit::Button(map, centre + falseOffset, "False", {{5.6, 2}, kit::kStop, "art/ui/cross", 9})
      ->OnTap(this, &PieSettings::AnswerQuestion, false);
  NextStatement();
}

void PieSettings::NextStatement() {
  const Statement next = statements_.Next(Random());
  statement_->text = next.text;
  isCorrect_ = next.isCorrect;
}

void PieSettings::AnswerQuestion(bool saysTrue) {
  if (running()) return;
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
    route.push_back(
        {pie_->stones[colour]->localPosition().xy(), RunLength(pie_->pie(), colour) == perfectPlaces_[colour]});
  }
  return route;
}

void PieSettings::OnFoothold(int index) {
  if (onLine()) line_->platforms[index]->Lock();
}

void PieSettings::OnGem() {
  if (!asksQuestion()) Judge(true, kFillPoints);
  ++map_;
}

void PieSettings::OnNewMap() {
  subButton->SetActive(!asksQuestion());
  tutorial->ChangeStage(asksQuestion() ? kJudgeAStatement : kDragAPoint);
}

void PieSettings::IncreaseScore(int newPoints) {
  GenericSettings::IncreaseScore(newPoints);
  if (newPoints > 0) health->TakeDamage(-newPoints);
  if (health->health > kRumbleBelow) rumble_ = false;
}

void PieSettings::Drain() {
  const float haste = onLine() || asksQuestion() ? 0.8f : 1;
  minusScore_ += DeltaTime() * (1 + std::max(scoreCount, 0) / kPointsPerDrainStep * haste);
  if (minusScore_ <= 1 || health->health == health->minHealth) return;
  --minusScore_;
  health->TakeDamage(1);
  if (health->health < kRumbleBelow && !std::exchange(rumble_, true)) PlayEffect("boom", 0.4f, 0.6f);
}

void PieSettings::update() {
  if (!playing()) return;
  if (!running()) Drain();
  rumbleObjs->SetLocalPosition(rumble_ ? Direction(Decor().Real(0, 360)) * kRumbleWidth : Vec2{});
}

}  // namespace vorby::rurore::unstable_footing
