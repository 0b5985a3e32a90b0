#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/generic_menus.h"
#include "topics/common/sheet.h"

namespace vorby {
class CustomScrollView;
}

namespace vorby::menu {

/// The ten levels, of which those around the pupil's own can be opened, and the open level's topics to choose from.
/// Each choice goes straight to the app's topic holder.
class GenericSelectedTopics : public Component {
 public:
  /// Practice takes any number of topics, learning exactly one, and a duel up to five of one level.
  enum class Purpose { Practice, Learn, Duel };
  static constexpr int kMostDuelTopics = 5;

  void Setup(Purpose purpose, std::function<void()> play);

  /// The keys of the chosen topics, in the list's order.
  const std::vector<std::string>& selectedTopics() const { return selectedTopics_; }
  /// Chooses the topics of a duel that the pupil has accepted.
  void SelectDuelTopics(std::vector<std::string> keys);

  void OnEnable() override { ShowSelection(); }

 private:
  /// One topic of the sheet. Only those of the open level have a button.
  struct GenericTopic {
    topics::Topic topic;
    bool selected = false;
    Ref<GenericMenus> button;
  };

  void AddLevelButtons();
  void AddTopicButton(int index);
  void OpenTopic(int level);
  void Pressed(int index);
  void SelectAll();
  bool AllSelected() const;
  void Select(GenericTopic& item);
  void UnselectEverything();
  void SortList();
  void ShowSelection();
  void Play();

  Purpose purpose_ = Purpose::Practice;
  std::function<void()> play_;
  std::vector<GenericTopic> items_;
  std::vector<std::string> selectedTopics_;
  int openLevel_ = 0;
  std::vector<Ref<GenericMenus>> levelButtons_;
  Ref<CustomScrollView> list_;
  Ref<Label> listTitle_, count_;
  Ref<GenericMenus> selectAll_, playButton_;
};

}  // namespace vorby::menu
