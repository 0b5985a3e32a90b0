#pragma once

#include <optional>

#include "framework/kit/panels.h"
#include "service/records/homework.h"

namespace vorby {
class CustomScrollView;
}

namespace vorby::hub {

/// The homework tab: a card for each homework, filters by month and subject, and the daily workout.
class ZavadHomework : public Component {
 public:
  void Build(Ref<Object> view);

  /// Lays the cards out again from the save object's list.
  void ArrangeHomework();
  /// Starts the homework with that id, once its PIN, if it has one, has been typed.
  void PlayGame(const std::string& id);

  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  static constexpr int kAll = 0;

  void AddFilters(Ref<Node> view);
  void AddButtons(Ref<Node> view);
  void SelectMonth(int month);
  void SelectSubject(int galaxyId);
  bool PassesFilters(const Homework& homework) const;
  void ShowTopics(std::shared_ptr<Homework> homework);
  Routine RefreshHomework();

  int monthFilter_ = kAll;    ///< 1 to 12
  int subjectFilter_ = kAll;  ///< a galaxy id
  /// When a homework next begins or a battle ends, which changes the cards and what they hold back.
  std::optional<DateTime> nextChange_;
  Ref<CustomScrollView> list_;
  Ref<Label> emptyNotice_;
};

}  // namespace vorby::hub
