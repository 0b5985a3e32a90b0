// 300 pupils on loopback sign in at once, then all upload 20 results each without a pause; then 1,000 do. The
// database is on disk (under TMPDIR) and passwords are hashed at full strength. Prints a JSON line for each, with the
// cores and the peak memory of this process, which holds the service and its pupils alike; fails if any request did.
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "school/school.h"
#include "scratch_folder.h"

namespace vorby::school {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int kSchoolSizes[] = {300, 1000};
constexpr int kClassSize = 30;
constexpr int kUploadsEach = 20;
constexpr int kTopicsPerGame = 4;
constexpr int kAnswersPerTopic = 5;
constexpr const char* kFormType = "application/x-www-form-urlencoded";

std::string SchoolFile(int pupils) {
  Json classes = Json::array();
  for (int i = 0; i < pupils; ++i) {
    if (i % kClassSize == 0) classes.push_back({{"name", fmt::format("Class {}", classes.size() + 1)}});
    const std::string name = fmt::format("pupil{}", i);
    classes.back()["pupils"].push_back({{"username", name}, {"name", name}, {"password", name}});
  }
  return Json{{"schools", {{{"id", 1}, {"name", "Benchmark School"}, {"classes", classes}}}}}.dump();
}

std::string SubmissionBody() {
  httplib::Params form = {{"platform", "Practice|Linux|1.0.0"}, {"game_id", "14"}};
  Json answers = Json::array();
  for (int topic = 0; topic < kTopicsPerGame; ++topic) {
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
  form.emplace("questionsAnswered", Json{{"qlist", answers}}.dump());
  return httplib::detail::params_to_query_str(form);
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One pupil's connection, and how long each of their requests took.
class Pupil {
 public:
  Pupil(const std::string& url, int number) : http_(url), name_(fmt::format("pupil{}", number)) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    http_.set_read_timeout(std::chrono::minutes(1));
  }

  void SignIn() {
    const Json reply =
        Post("/oauth/token", fmt::format("grant_type=password&client_id=3&username=1%23{0}&password={0}", name_));
    if (reply.is_object()) http_.set_bearer_token_auth(reply["access_token"]);
  }

  void Upload() {
    static const std::string body = SubmissionBody();
    for (int i = 0; i < kUploadsEach; ++i) Post("/api/submissions", body);
  }

  /// Counts a failure unless the service holds every answer that was uploaded.
  void CheckStored() {
    const auto reply = http_.Get("/api/getpupilrank");
    if (!reply || Json::parse(reply->body)["correct"] != kUploadsEach * kTopicsPerGame * kAnswersPerTopic) ++failures;
  }

  std::vector<double> milliseconds;
  int failures = 0;

 private:
  Json Post(const std::string& path, const std::string& body) {
    const Clock::time_point start = Clock::now();
    const auto reply = http_.Post(path, body, kFormType);
    milliseconds.push_back(MillisecondsSince(start));
    if (reply && reply->status == 200) return Json::parse(reply->body);
    ++failures;
    return nullptr;
  }

  httplib::Client http_;
  std::string name_;
};

/// Has every pupil do `step` at the same moment, and reports the requests' times.
Json AllAtOnce(std::vector<Pupil>& pupils, void (Pupil::*step)()) {
  std::promise<void> go;
  std::vector<std::future<void>> threads;
  const std::shared_future<void> started = go.get_future();
  for (Pupil& pupil : pupils) {
    pupil.milliseconds.clear();
    threads.push_back(std::async(std::launch::async, [&pupil, started, step] {
      started.wait();
      (pupil.*step)();
    }));
  }
  const Clock::time_point start = Clock::now();
  go.set_value();
  threads.clear();
  const double elapsed = MillisecondsSince(start);

  std::vector<double> times;
  for (const Pupil& pupil : pupils) times.insert(times.end(), pupil.milliseconds.begin(), pupil.milliseconds.end());
  std::sort(times.begin(), times.end());
  const auto percentile = [&](std::size_t percent) { return std::lround(times[(times.size() - 1) * percent / 100]); };
  return {{"requests", times.size()},
          {"total_ms", std::lround(elapsed)},
          {"p50_ms", percentile(50)},
          {"p99_ms", percentile(99)},
          {"max_ms", percentile(100)}};
}

/// The number of failed requests.
int RunSchool(int size) {
  const ScratchFolder folder;
  School school(folder.File("school.db"));
  school.Import(SchoolFile(size));
  const Server server(school);
  std::vector<Pupil> pupils;
  for (int i = 0; i < size; ++i) pupils.emplace_back(server.url(), i);

  Json report = {{"pupils", size}};
  report["sign_in"] = AllAtOnce(pupils, &Pupil::SignIn);
  report["upload"] = AllAtOnce(pupils, &Pupil::Upload);
  int failures = 0;
  for (Pupil& pupil : pupils) {
    pupil.CheckStored();
    failures += pupil.failures;
  }
  report["failures"] = failures;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  report["cores"] = std::thread::hardware_concurrency();
  report["peak_memory_mib"] = usage.ru_maxrss / 1024;
  std::cout << report << std::endl;
  return failures;
}

int Run() {
  int failures = 0;
  for (const int size : kSchoolSizes) failures += RunSchool(size);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorby::school

int main() { return vorby::school::Run(); }
