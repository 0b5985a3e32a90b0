/*
 * Start asks the page for the pupil and the level, and the answers come back as the messages that
 * ListMessages names. Answers, help and taps are only gathered here, for others to read. A score
 * goes out on an object of its own, which keeps posting after this component has gone with its
 * scene.
 */
#include "framework/page/network_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/net/http.h"

namespace vorby {
namespace {

constexpr float kFirstRetrySeconds = 1;
constexpr float kLongestRetrySeconds = 60;
constexpr int kDiscoveryOffset = 1000;

/// Carries one score to the page's server, on an object of its own that outlives the scene.
class ScoreUpload : public Component {
 public:
  Routine UploadScore(HttpRequest request) {
    co_await EndOfFrame();
    // Waits 1, 2, 4, 8, 16 and 32 seconds after failures, then 60 each time, as 64 is cut to the
    // longest.
    for (float delay = kFirstRetrySeconds;; delay = std::min(2 * delay, kLongestRetrySeconds)) {
      const http::Call call = http::Send(request);
      co_await call;
      if (call.response().ok()) break;
      co_await RealSeconds(delay);
    }
    Destroy(this);
  }
};

}  // namespace

void NetworkManager::Start() {
  // Replaces the last part of the path: "games/sums/Build" gives "games/sums/score/submit". A
  // setScoreURL message overrides it.
  URL = page_.dataPath.substr(0, page_.dataPath.rfind('/')) + "/score/submit";
  page_.call("getPlayerDetails");
  page_.call("getLevelID");
}

void NetworkManager::Update() {
  if (input::PointerReleased()) ++clickCount;
}

void NetworkManager::setPlayerDetails(const std::string& json) {
  if (const auto details = FromJson<PlayerDetails>(json)) setPlayerDetail(*details);
}

void NetworkManager::setPlayerDetail(const PlayerDetails& details) {
  id = details.id;
  pupilName = details.name;
}

void NetworkManager::SendScore(int score) {
  if (pupilName.empty()) return;
  const HttpFields form = {
      {"scoreCount", std::to_string(score)}, {"pupil_id", std::to_string(id)}, {"level_id", std::to_string(level)}};
  // The form and address are fixed here, so later changes to the level or URL do not touch a post
  // that is still being repeated.
  const auto upload = NewObject({}, "Score upload")->Add<ScoreUpload>();
  KeepAcrossLoads(upload);
  upload->StartRoutine(upload->UploadScore(HttpRequest::PostForm(URL, form)));
}

void NetworkManager::addSuccess(int seconds, std::string question) {
  ++success;
  attempt.push_back({static_cast<float>(seconds), std::move(question), true});
}

void NetworkManager::addFailure(int seconds, std::string question) {
  ++failure;
  attempt.push_back({static_cast<float>(seconds), std::move(question), false});
}

// An id of 7 adds "a1007" or "e1007"; the wider type keeps the sum from overflowing.
void NetworkManager::AddDiscovery(char kind) { discovery += kind + std::to_string(int64_t{id} + kDiscoveryOffset); }

float NetworkManager::AverageTime(bool correct) const {
  float total = 0;
  int count = 0;
  for (const AnswerAttempt& answer : attempt) {
    if (answer.correct != correct) continue;
    total += answer.time;
    ++count;
  }
  return count == 0 ? 0 : total / static_cast<float>(count);
}

std::string NetworkManager::MostFailedTask() const {
  std::map<std::string, int> failures;
  for (const AnswerAttempt& answer : attempt) failures[answer.contents] += answer.correct ? 0 : 1;
  std::string mostFailed;
  int most = 0;
  // Goes through the answers in the order given, not the map's alphabetical one, so that the
  // earliest of equals wins.
  for (const AnswerAttempt& answer : attempt) {
    if (failures[answer.contents] <= most) continue;
    most = failures[answer.contents];
    mostFailed = answer.contents;
  }
  return mostFailed;
}

void NetworkManager::ListMessages(Messages& messages) const {
  messages.Add("setPlayerDetails", &NetworkManager::setPlayerDetails);
  messages.Add("setLevelID", &NetworkManager::setLevelID);
  messages.Add("setScoreURL", &NetworkManager::setScoreURL);
  messages.Add("SendScore", &NetworkManager::SendScore);
}

}  // namespace vorby
