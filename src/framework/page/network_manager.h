#pragma once

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace vorby {

/// The game's side of a web page that hosts one level.
struct HostPage {
  /// The address of the folder from which the build was loaded.
  std::string dataPath;
  /// Calls one of the page's script functions by name. The page answers with a named message to the main camera.
  std::function<void(const std::string&)> call;
};

/// What the page says of the pupil.
struct PlayerDetails {
  int id = 0;
  std::string name;

  void Fields(JsonFields& f) {
    f("id", id);
    f("name", name);
  }
};

struct AnswerAttempt {
  float time = 0;  ///< seconds
  std::string contents;
  bool correct = false;
};

/// On the main camera of a level inside a host page: it asks the page who is playing which level, posts the score to
/// the page's server, and counts answers, help and taps for the page's statistics.
class NetworkManager : public Component {
 public:
  explicit NetworkManager(HostPage page) : page_(std::move(page)) {}

  std::string URL;
  int id = 0;
  std::string pupilName;
  int level = 0;

  int failure = 0, success = 0;
  std::vector<AnswerAttempt> attempt;
  int helpCount = 0;
  /// Marks of the achievements and hidden extras found.
  std::string discovery;
  int clickCount = 0;

  void setPlayerDetails(const std::string& json);
  void setPlayerDetail(const PlayerDetails& details);
  void setLevelID(int levelId) { level = levelId; }
  void setScoreURL(const std::string& url) { URL = url; }

  /// Sends nothing until the page has named the pupil. The post is repeated until it goes through, also after the
  /// level has been started again.
  void SendScore(int score);

  void addSuccess(int seconds, std::string question);
  void addFailure(int seconds, std::string question);
  void ViewedHelp() { ++helpCount; }
  void AddAchevement() { AddDiscovery('a'); }
  void AddEasterEgg() { AddDiscovery('e'); }
  /// 0 when there has been no such answer.
  float GetAverageSuccessTime() const { return AverageTime(true); }
  float GetAverageFailureTime() const { return AverageTime(false); }
  /// The question most often answered wrongly, the earliest of equals; empty when there is none.
  std::string MostFailedTask() const;

  void Start() override;
  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  void AddDiscovery(char kind);
  float AverageTime(bool correct) const;

  HostPage page_;
};

}  // namespace vorby
