// Unstable Footing: before the cave falls, the pupil builds pie charts and line graphs and judges statements on them.
#pragma once

#include "framework/widgets/health.h"
#include "story/rurore/common/crossing.h"
#include "story/rurore/unstable_footing/pie_graph.h"
#include "story/rurore/unstable_footing/statements.h"

namespace vorby::rurore::unstable_footing {

enum TutorialStage {
  kPaintASlice,
  kPaintTheRest,
  kCrossThePie,
  kDragAPoint,
  kSetTheRest,
  kCrossTheLine,
  kJudgeAStatement
};

inline constexpr int kFillPoints = 100, kVerdictPoints = 15;

/// Where a statement and its buttons lie on a map.
struct StatementLayout {
  Vec2 statement, listenButton, trueButton, falseButton;
};

/// What the map of that number, from 0, is drawn as and asks.
constexpr bool MapIsLine(int map) { return map % 2 == 1; }
constexpr bool MapAsksQuestion(int map) { return map % 4 >= 2; }

/// The maps come in turn: a pie to fill, a line to fill, statements on a pie, statements on a line.
class PieSettings : public CrossingSettings {
 public:
  Ref<HealthSystem> health;
  Ref<Object> rumbleObjs;  ///< shaken while the health is low

  void AnswerQuestion(bool saysTrue);
  /// Points won also heal.
  void IncreaseScore(int newPoints) override;
  void update() override;

 private:
  bool onLine() const { return MapIsLine(map_); }
  bool asksQuestion() const { return MapAsksQuestion(map_); }

  void GenerateMap(Ref<Node> map) override;
  std::vector<Foothold> Route() const override;
  void OnSetOff() override { tutorial->ChangeStage(onLine() ? kCrossTheLine : kCrossThePie); }
  void OnFoothold(int index) override;
  void OnGem() override;
  void OnNewMap() override;

  void GeneratePie(Ref<Node> map);
  void GenerateLine(Ref<Node> map);
  void AddStatementPanel(Ref<Node> map, const StatementLayout& layout);
  void NextStatement();
  void Drain();

  int map_ = 0;  ///< how many have been crossed
  std::vector<int> perfectPlaces_;
  Ref<PieGraph> pie_;
  Ref<LineGraph> line_;
  Statements statements_;
  bool isCorrect_ = false;  ///< whether the statement shown is true
  Ref<Label> statement_;
  float minusScore_ = 0;  ///< health lost and not yet taken
  bool rumble_ = false;
};

}  // namespace vorby::rurore::unstable_footing
