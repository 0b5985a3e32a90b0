// What the menus hand to a subject's games: its topics, and those that the pupil, a homework or a duel has chosen.
#pragma once

#include "engine/scene/component.h"
#include "topics/common/subject.h"

namespace vorby::topics {

/// It sits on "StoredValues", which is kept across loads until another app is picked or the hub starts.
class GenericGetZavadText : public Component {
 public:
  /// The keys of the chosen topics.
  std::vector<std::string> SelectedTopic;
  /// The next practice game counts for the rating, or is a race.
  bool RatingGame = false, Multiplayer = false;

  /// Replaces the holder by a new one for the save object's current app.
  static Ref<GenericGetZavadText> StartThis();
  /// The current app's holder, made now when there is none.
  static Ref<GenericGetZavadText> Current();

  explicit GenericGetZavadText(int app) : app_(app) {}

  /// Null for an app that is no subject.
  const Subject* subject() const { return SubjectOfApp(app_); }
  /// By rising level, extra topics included; each has its level and its category.
  std::vector<Topic> Topics() const;
  std::vector<Topic> TopicsAt(int level) const;

  void FillSelected(std::vector<std::string> keys) { SelectedTopic = std::move(keys); }
  bool Ready() const { return !SelectedTopic.empty(); }
  /// Each selects every topic and sets its flag.
  void StartRatingGame();
  void StartMultiplayerGame();
  /// Forgets the selection and both flags.
  void ToMainMenu();

  /// Takes in sheet rows that the school service has sent, and keeps them in the preferences.
  void UpdateQuestions(const std::vector<std::vector<std::string>>& newLines);

  void ListMessages(Messages& messages) const override;

 private:
  void SelectAll();
  std::vector<std::vector<std::string>> UpdateCache(const std::vector<std::vector<std::string>>& newLines) const;

  int app_;
};

}  // namespace vorby::topics
