// A written calculation on paper: its columns, its rows of digit boxes and their padlocks.
#pragma once

#include "engine/text/label.h"
#include "story/meso/common/written_method.h"

namespace vorby::meso {

/// Takes the numbers of one place value, and shows their first digit; an empty box counts as 0.
class DigitBox : public Component {
 public:
  int place = 0;
  int digit = 0;
  Ref<Panel> background;
  Ref<Label> label;

  void Write(int newDigit);
};

class CalculationSheet : public Component {
 public:
  /// The card that it is written on, if any, whose top edge stays and whose foot comes up to the last row.
  Ref<Panel> paper;

  /// Sets it out afresh, with every box empty.
  void Show(WrittenCalculation calculation);
  /// Fills in every row, as a worked example. That is shown small, so it has no column headings.
  void ShowSolved(WrittenCalculation calculation);

  /// The nearest box of the open row that a number let go at that point falls into; empty when there is none.
  Ref<DigitBox> BoxAt(Vec3 position) const;
  /// Ticks off the open row if it is right, and so on down.
  void Check();
  bool complete() const { return openRow_ == rows_.size(); }

 private:
  struct Row {
    std::vector<Ref<DigitBox>> boxes;
    Ref<Label> note;
    Ref<Sprite> padlock, tick;
  };

  Row AddRow(const WrittenStep& step, float y);
  std::string NoteFor(const WrittenStep& step) const;
  int Entered(size_t row) const;
  void ShowRows();
  /// Brings the paper's foot up to the foot of the last row, at that height.
  void FitPaper(float lastRowFoot);

  WrittenCalculation calculation_;
  Ref<Node> headings_;
  std::vector<Row> rows_;
  size_t openRow_ = 0;
};

inline constexpr Vec2 kSheetSize{10.6, 9.8};

Ref<CalculationSheet> AddCalculationSheet(Ref<Node> parent, Vec2 centre);
/// A help picture: those calculations side by side, filled in.
std::function<void(Ref<Node>)> WorkedExamples(std::vector<WrittenCalculation> calculations);

}  // namespace vorby::meso
