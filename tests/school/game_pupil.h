// A pupil's game as the service sees it, for the benchmark and the floods: at most two connections, from the pupil's
// own address, 15 s for each request, and three tries with a wait and jitter between them; a sign-in that the service
// is too busy to take is tried again after the time told, give or take a fifth, for as long as the game goes on
// (45 s of waiting), and then again when the pupil, told to wait, signs in once more. Signing in is the token and the
// 45 requests that fill the game's screens after it.
#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "no_reply.h"
#include "school/common/apps.h"

namespace vorby::school {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A school of `pupils`, in classes of 30, each with their user name as password.
inline std::string SchoolOfPupils(int pupils) {
  constexpr int kClassSize = 30;
  nlohmann::json classes = nlohmann::json::array();
  for (int i = 0; i < pupils; ++i) {
    if (i % kClassSize == 0) classes.push_back({{"name", fmt::format("Class {}", classes.size() + 1)}});
    const std::string name = fmt::format("pupil{}", i);
    classes.back()["pupils"].push_back({{"username", name}, {"name", name}, {"password", name}});
  }
  return nlohmann::json{{"schools", {{{"id", 1}, {"name", "Load School"}, {"classes", classes}}}}}.dump();
}

/// The value of percentile `percent` of `times`, which it sorts.
inline long Percentile(std::vector<double>& times, std::size_t percent) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return std::lround(times[(times.size() - 1) * percent / 100]);
}

class GamePupil {
 public:
  static constexpr int kConnections = 2;
  static constexpr int kTries = 3;
  static constexpr double kBusyPatienceSeconds = 45;
  static constexpr double kBusyJitter = 0.2;
  static constexpr std::chrono::seconds kTimeout{15};
  static constexpr int kTopics = 4;
  static constexpr int kAnswersPerTopic = 5;

  /// Pupil `number` of SchoolOfPupils, connecting from `address`, a loopback address of its own.
  GamePupil(const std::string& url, const std::string& address, int number)
      : name_(fmt::format("pupil{}", number)), address_(address), url_(url) {
    for (auto& http : connections_) {
      http = std::make_unique<httplib::Client>(url);
      http->set_interface(address);
      http->set_keep_alive(true);
      http->set_tcp_nodelay(true);
      http->set_connection_timeout(kTimeout);
      http->set_read_timeout(kTimeout);
      http->set_write_timeout(kTimeout);
    }
  }

  /// The token, and then the game's first requests, on both connections at once. Times only the token's request.
  void SignIn() {
    const std::optional<nlohmann::json> token =
        Send(0, "POST", "/oauth/token",
             fmt::format("grant_type=password&client_id=3&username=1%23{0}&password={0}", name_), sign_in_ms);
    if (!token) return;
    for (auto& http : connections_) http->set_bearer_token_auth((*token)["access_token"].get<std::string>());
    const std::vector<std::pair<const char*, std::string>> after = AfterSignIn();
    std::atomic<std::size_t> next = 0;
    const auto work = [&](int connection) {
      for (std::size_t i; (i = next++) < after.size();) {
        Send(connection, after[i].first, after[i].second, "", fetch_ms);
      }
    };
    std::thread second(work, 1);
    work(0);
    second.join();
  }

  /// The results of one game, with an id of their own as the game sends, so that a try whose reply was lost is not
  /// stored twice.
  void Upload() {
    static const std::string body = SubmissionBody();
    const std::string upload_id = fmt::format("{}-{}", name_, uploads_);
    Send(uploads_ % kConnections, "POST", "/api/submissions", body + "&upload_id=" + upload_id, upload_ms);
    ++uploads_;
  }

  /// Whether the service holds every answer of every upload that it acknowledged. Asked again, as the game would, when
  /// no reply came: the service may have closed the connection as idle just as the question was sent.
  bool HoldsUploads() {
    httplib::Result reply = connections_[0]->Get("/api/getpupilrank");
    for (int attempt = 1; !reply && attempt < kTries; ++attempt) reply = connections_[0]->Get("/api/getpupilrank");
    const int status = reply ? reply->status : 0;
    const long held = status == 200 ? nlohmann::json::parse(reply->body)["correct"].get<long>() : -1;
    if (held == acknowledged_ * kTopics * kAnswersPerTopic) return true;
    const std::lock_guard lock(mutex_);
    failed_.push_back({{"pupil", name_},
                       {"route", "GET /api/getpupilrank"},
                       {"status", status},
                       {"error", reply ? "" : httplib::to_string(reply.error())},
                       {"answers_held", held},
                       {"answers_acknowledged", acknowledged_ * kTopics * kAnswersPerTopic}});
    return false;
  }

  int failures() const { return failures_; }
  /// How many times the game told the pupil that the school was busy, and to sign in again after a wait.
  int told_to_wait() const { return told_to_wait_; }
  /// What failed after its tries: the route, the status of each try (0 for no reply) and the error of the last.
  const nlohmann::ordered_json& failed() const { return failed_; }

  std::vector<double> sign_in_ms;  ///< Of the token's request, with its tries.
  std::vector<double> fetch_ms;    ///< Of the requests that follow it.
  std::vector<double> upload_ms;
  std::vector<double> refusal_ms;  ///< From sending a try to its refusal, busy or waiting.

 private:
  /// What the game asks for once it holds a token: the pupil's settings, saves, ratings, tables and homework, and the
  /// rankings of each subject.
  static std::vector<std::pair<const char*, std::string>> AfterSignIn() {
    std::vector<std::pair<const char*, std::string>> requests;
    for (const char* path : {"/api/test",
                             "/api/details",
                             "/api/classroomsettings",
                             "/api/badwords",
                             "/options/app_version_number",
                             "/options/app_storymodes",
                             "/options/season_end",
                             "/api/getpupilrank",
                             "/api/playerxp",
                             "/api/ratings",
                             "/api/homework",
                             "/api/leagueratings",
                             "/api/leaguetable",
                             "/api/scores",
                             "/api/topicstats/stats",
                             "/api/getspellingsaves",
                             "/api/getlearnsave",
                             "/api/endlessrankings",
                             "/api/vadoriraru",
                             "/api/classclashscores",
                             "/api/recentclashbattlescores",
                             "/api/duels/classrooms",
                             "/api/duels/current"}) {
      requests.emplace_back("GET", path);
    }
    requests.emplace_back("POST", "/api/getwar");
    requests.emplace_back("POST", "/api/getupcomingwar");
    constexpr std::size_t kFollowing = 45;
    for (const App& app : Apps()) {
      if (requests.size() == kFollowing) break;
      requests.emplace_back("GET", "/api/rankings?service_key=" + app.service_key);
    }
    return requests;
  }

  static std::string SubmissionBody() {
    httplib::Params form = {{"platform", "Practice|Linux|1.0.0"}, {"game_id", "14"}};
    nlohmann::json answers = nlohmann::json::array();
    for (int topic = 0; topic < kTopics; ++topic) {
      const auto add = [&](const char* member, const auto& value) {
        form.emplace(fmt::format("topicstats[{}][{}]", topic, member), fmt::format("{}", value));
      };
      add("topic_key", fmt::format("add{}", topic + 1));
      add("game_key", "basic_addition");
      add("num_asked", kAnswersPerTopic);
      add("num_correct", kAnswersPerTopic);
      add("average_ans_time", 2.5);
      add("total_time_taken", 2.5 * kAnswersPerTopic);
      for (int i = 0; i < kAnswersPerTopic; ++i) {
        answers.push_back({{"question", "12 + 7 = ?"}, {"correct", true}, {"answer", "19"}});
      }
    }
    form.emplace("questionsAnswered", nlohmann::json{{"qlist", answers}}.dump());
    return httplib::detail::params_to_query_str(form);
  }

  /// The reply's body once one succeeds; each try that fails for want of an answer, or is refused as too early, is
  /// tried again after a wait: the Retry-After, or else a second, with jitter.
  std::optional<nlohmann::json> Send(int connection, const char* method, const std::string& path,
                                     const std::string& body, std::vector<double>& times) {
    httplib::Client& http = *connections_[connection];
    const Clock::time_point start = Clock::now();
    std::vector<nlohmann::ordered_json> tries;
    double waited_busy = 0;
    for (int attempt = 1;; ++attempt) {
      const Clock::time_point sent = Clock::now();
      const httplib::Result reply = std::string_view(method) == "GET"
                                        ? http.Get(path.c_str())
                                        : http.Post(path.c_str(), body, "application/x-www-form-urlencoded");
      const int status = reply ? reply->status : 0;
      tries.push_back({{"status", status},
                       {"error", reply ? "" : NoReplyCause(reply, Clock::now() - sent, address_, url_)},
                       {"after_ms", std::lround(MillisecondsSince(start))}});
      const bool again = status == 0 || status == 429 || status >= 500;
      if (status == 429 || status == 503) {
        const std::lock_guard lock(mutex_);
        refusal_ms.push_back(MillisecondsSince(sent));
      }
      if (status == 429 && path == "/oauth/token") {
        const nlohmann::json refusal = nlohmann::json::parse(reply->body, nullptr, false);
        if (refusal.is_object() && refusal.value("busy", false)) {
          const double next = std::max(1, refusal.value("retry_after", 1)) * Jitter(kBusyJitter);
          if (waited_busy + next > kBusyPatienceSeconds) {
            ++told_to_wait_;
            waited_busy = 0;
          } else {
            waited_busy += next;
          }
          --attempt;  // Busy tries are not counted against the three.
          std::this_thread::sleep_for(std::chrono::duration<double>(next));
          continue;
        }
      }
      if (status == 200 || !again || attempt == kTries) {
        const std::lock_guard lock(mutex_);
        times.push_back(MillisecondsSince(start));
        if (status != 200) {
          ++failures_;
          failed_.push_back({{"pupil", name_}, {"route", fmt::format("{} {}", method, path)}, {"tries", tries}});
          return std::nullopt;
        }
        if (path == "/api/submissions") ++acknowledged_;
        // Only the token is read: the rest would cost the pupils a share of the cores that the service needs.
        return path == "/oauth/token" ? nlohmann::json::parse(reply->body) : nlohmann::json();
      }
      const double wait =
          status == 429 && reply->has_header("Retry-After") ? std::stod(reply->get_header_value("Retry-After")) : 1.0;
      std::this_thread::sleep_for(std::chrono::duration<double>(wait * Jitter()));
    }
  }

  double Jitter(double spread = 0.5) {
    const std::lock_guard lock(mutex_);
    return std::uniform_real_distribution(1 - spread, 1 + spread)(random_);
  }

  std::string name_;
  std::string address_;
  std::string url_;
  std::unique_ptr<httplib::Client> connections_[kConnections];
  std::mutex mutex_;
  std::minstd_rand random_{std::random_device{}()};
  std::atomic<int> failures_ = 0;
  std::atomic<int> told_to_wait_ = 0;
  nlohmann::ordered_json failed_ = nlohmann::ordered_json::array();
  int acknowledged_ = 0;
  int uploads_ = 0;
};

/// The loopback address of pupil `number`, so that each has its own as on a school's network.
inline std::string PupilAddress(int number) { return fmt::format("127.0.{}.{}", 1 + number / 250, 1 + number % 250); }

}  // namespace vorby::school
