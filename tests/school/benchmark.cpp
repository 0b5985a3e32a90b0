// 300 pupils on loopback sign in at once, as the game does, then all upload 20 results each without a pause; then
// 1,000 do, and then 3,000 (or the school sizes given as arguments; --short has 100 sign in and upload 3 each, for
// CI, which checks only that none fails). The service is the program, serving a database on disk (under
// TMPDIR) with passwords hashed at full strength; VORBY_SERVICE_CORES, such as "0-7", holds it to those cores, and
// VORBY_SERVICE_LOG, a file name, keeps the service's log in that file with the school size after it.
// Prints a JSON line for each, with the load average, the cores that the service and the pupils kept busy in each
// phase, the service's peak memory and processor time, how soon a refused try was told so, and the sign-in's p99
// beside the hashing limit: the pupils times one hash's processor time over the service's cores, and how many times
// the game told a pupil that the school was busy. The limit is given twice, from one hash alone and from one of a
// hash on every core of the service at once, both measured on those cores before the school signs in: hashes at once
// share the memory's bandwidth, so the second is the least time in which the cores could do all the hashes. Fails if
// any request failed after its tries, or any acknowledged upload is missing, and says which.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include <time.h>

#include "game_pupil.h"
#include "school/common/secrets.h"
#include "scratch_folder.h"
#include "serving_program.h"

namespace vorby::school {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSchoolSizes[] = {300, 1000, 3000};
constexpr int kUploadsEach = 20;
constexpr int kShortSchool = 100;
constexpr int kShortUploadsEach = 3;

/// The cores that process `id` may run on.
std::vector<int> CoresOf(int id) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  std::vector<int> cores;
  if (sched_getaffinity(id, sizeof allowed, &allowed) != 0) return cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed)) cores.push_back(core);
  }
  return cores;
}

/// Runs the calling thread on those cores only.
void RunOn(const std::vector<int>& cores) {
  cpu_set_t only;
  CPU_ZERO(&only);
  for (const int core : cores) CPU_SET(core, &only);
  sched_setaffinity(0, sizeof only, &only);
}

double ThreadProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The processor time of one password hash at full strength, as the service makes it (each core keeping its work
/// memory), while `at_once` hash together, each on a core of its own of the service's `cores`. Hashes share the
/// memory's bandwidth, so one of several at once takes longer than one alone. The median of several, since the
/// machine's other work can slow any one.
double HashProcessorSeconds(const std::vector<int>& cores, std::size_t at_once) {
  constexpr int kHashes = 7;
  at_once = std::clamp<std::size_t>(at_once, 1, cores.size());
  std::vector<double> each(at_once * kHashes);
  std::atomic<std::size_t> ready = 0;
  const auto hash = [&](std::size_t index, Passwords& passwords) {
    RunOn({cores[index]});
    passwords.Hash("warming");
    for (++ready; ready < at_once;) std::this_thread::yield();
    for (int i = 0; i < kHashes; ++i) {
      const double start = ThreadProcessorSeconds();
      passwords.Hash("a-password");
      each[index * kHashes + i] = ThreadProcessorSeconds() - start;
    }
  };
  // Made on the service's cores, so that it has a place for each.
  std::optional<Passwords> passwords;
  std::thread([&] {
    RunOn(cores);
    passwords.emplace(false);
  }).join();
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < at_once; ++i) threads.emplace_back(hash, i, std::ref(*passwords));
  for (std::thread& thread : threads) thread.join();
  std::nth_element(each.begin(), each.begin() + each.size() / 2, each.end());
  return each[each.size() / 2];
}

Json Summary(std::vector<double> times) {
  return {{"requests", times.size()},
          {"p50_ms", Percentile(times, 50)},
          {"p99_ms", Percentile(times, 99)},
          {"max_ms", Percentile(times, 100)}};
}

/// Has every pupil do `step` at the same moment; gives how long that took.
double AllAtOnce(std::vector<std::unique_ptr<GamePupil>>& pupils, const std::function<void(GamePupil&)>& step) {
  std::promise<void> go;
  std::vector<std::future<void>> threads;
  const std::shared_future<void> started = go.get_future();
  for (auto& pupil : pupils) {
    threads.push_back(std::async(std::launch::async, [&pupil, started, step] {
      started.wait();
      step(*pupil);
    }));
  }
  const Clock::time_point start = Clock::now();
  go.set_value();
  threads.clear();
  return MillisecondsSince(start);
}

/// The value of `field` in the status file of process `id`, such as "VmHWM" in kiB.
long ProcessStatus(int id, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", id));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

/// The user and system processor seconds of process `id`.
double ProcessorSeconds(int id) {
  std::ifstream stat(fmt::format("/proc/{}/stat", id));
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 14; ++i) fields >> field;  // Up to utime, the 14th.
  long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Holds the service to the cores that VORBY_SERVICE_CORES lists, such as "0-7", so that it can be measured as on a
/// machine of that many while the pupils run on the others.
std::string ServiceLauncher() {
  const char* cores = std::getenv("VORBY_SERVICE_CORES");
  return cores && *cores ? fmt::format("taskset -c '{}'", cores) : "";
}

/// Has every pupil do `step` at the same moment. Gives how long that took, and how many cores the service and the
/// pupils kept busy meanwhile.
Json Phase(std::vector<std::unique_ptr<GamePupil>>& pupils, const ServingProgram& server,
           const std::function<void(GamePupil&)>& step) {
  const double service_before = ProcessorSeconds(server.process());
  const double pupils_before = ProcessorSeconds(getpid());
  const double took_ms = AllAtOnce(pupils, step);
  const auto cores = [&](double before, int process) {
    return std::round(10 * (ProcessorSeconds(process) - before) / (took_ms / 1000)) / 10;
  };
  return {{"all_ms", std::lround(took_ms)},
          {"service_cores_busy", cores(service_before, server.process())},
          {"pupils_cores_busy", cores(pupils_before, getpid())}};
}

/// The number of failed requests.
int RunSchool(int size, int uploads_each) {
  const ScratchFolder folder;
  const std::string database = folder.File("school.db");
  const std::string import = fmt::format("'{}' import '{}' --database '{}' >/dev/null", VORBY_SCHOOL_PROGRAM,
                                         folder.Write("school.json", SchoolOfPupils(size)), database);
  if (std::system(import.c_str()) != 0) throw std::runtime_error("The school could not be imported.");
  const char* log = std::getenv("VORBY_SERVICE_LOG");
  const ServingProgram server(VORBY_SCHOOL_PROGRAM, fmt::format("--database '{}'", database), ServiceLauncher(),
                              log && *log ? fmt::format("{}.{}", log, size) : "/dev/null");
  std::vector<std::unique_ptr<GamePupil>> pupils;
  for (int i = 0; i < size; ++i) pupils.push_back(std::make_unique<GamePupil>(server.url, PupilAddress(i), i));

  double load[1] = {0};
  getloadavg(load, 1);
  std::vector<int> cores = CoresOf(server.process());
  if (cores.empty()) throw std::runtime_error("The service's cores could not be read.");
  const double alone = HashProcessorSeconds(cores, 1);
  const double at_once = HashProcessorSeconds(cores, cores.size());
  Json report = {{"pupils", size},
                 {"service_cores", cores.size()},
                 {"load_average", load[0]},
                 {"one_hash_ms", std::lround(1000 * alone)},
                 {"one_hash_of_all_cores_at_once_ms", std::lround(1000 * at_once)}};
  const Json signing_in = Phase(pupils, server, [](GamePupil& pupil) { pupil.SignIn(); });
  const Json uploading = Phase(pupils, server, [uploads_each](GamePupil& pupil) {
    for (int i = 0; i < uploads_each; ++i) pupil.Upload();
  });
  std::vector<double> sign_in, fetch, upload, refusals;
  int failures = 0;
  int told_to_wait = 0;
  Json failed = Json::array();
  for (auto& pupil : pupils) {
    sign_in.insert(sign_in.end(), pupil->sign_in_ms.begin(), pupil->sign_in_ms.end());
    fetch.insert(fetch.end(), pupil->fetch_ms.begin(), pupil->fetch_ms.end());
    upload.insert(upload.end(), pupil->upload_ms.begin(), pupil->upload_ms.end());
    refusals.insert(refusals.end(), pupil->refusal_ms.begin(), pupil->refusal_ms.end());
    failures += pupil->failures() + (pupil->HoldsUploads() ? 0 : 1);
    told_to_wait += pupil->told_to_wait();
    for (const auto& each : pupil->failed()) failed.push_back(each);
  }
  report["sign_in"] = Summary(sign_in);
  report["sign_in"].update(signing_in);
  const auto limit = [&](const char* name, double hash_seconds) {
    const double limit_ms = 1000 * size * hash_seconds / static_cast<double>(std::max<std::size_t>(1, cores.size()));
    report["sign_in"][fmt::format("hashing_limit{}_ms", name)] = std::lround(limit_ms);
    report["sign_in"][fmt::format("p99_over_limit{}", name)] =
        std::round(100 * report["sign_in"]["p99_ms"].get<double>() / limit_ms) / 100;
  };
  limit("", alone);
  limit("_of_all_cores_at_once", at_once);
  report["sign_in"]["told_to_wait"] = told_to_wait;
  report["refusals"] = Summary(refusals);
  report["after_sign_in"] = Summary(fetch);
  report["upload"] = Summary(upload);
  report["upload"].update(uploading);
  report["failures"] = failures;
  if (!failed.empty()) report["failed"] = failed;
  report["service_peak_memory_mib"] = ProcessStatus(server.process(), "VmHWM") / 1024;
  report["service_processor_s"] = std::lround(ProcessorSeconds(server.process()));
  std::cout << report << std::endl;
  return failures;
}

/// The school sizes given, or 300, 1,000 and 3,000.
int Run(int count, char** sizes) {
  std::vector<int> schools(std::begin(kSchoolSizes), std::end(kSchoolSizes));
  int uploads_each = kUploadsEach;
  if (count > 1) schools.clear();
  for (int i = 1; i < count; ++i) {
    if (std::string_view(sizes[i]) == "--short") {
      schools.push_back(kShortSchool);
      uploads_each = kShortUploadsEach;
    } else {
      schools.push_back(std::atoi(sizes[i]));
    }
  }
  int failures = 0;
  for (const int size : schools) failures += RunSchool(size, uploads_each);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vorby::school

int main(int count, char** sizes) { return vorby::school::Run(count, sizes); }
