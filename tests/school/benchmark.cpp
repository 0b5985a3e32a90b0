// 300 pupils on loopback sign in at once, as the game does, then all upload 20 results each without a pause; then
// 1,000 do. The service is the program, serving a database on disk (under TMPDIR) with passwords hashed at full
// strength. Prints a JSON line for each, with the cores, and the service's peak memory and processor time; fails if any
// request failed after its three tries, or any acknowledged upload is missing.
#include <unistd.h>

#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include "game_pupil.h"
#include "scratch_folder.h"
#include "serving_program.h"

namespace vorby::school {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kSchoolSizes[] = {300, 1000};
constexpr int kUploadsEach = 20;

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

/// The number of failed requests.
int RunSchool(int size) {
  const ScratchFolder folder;
  const std::string database = folder.File("school.db");
  const std::string import = fmt::format("'{}' import '{}' --database '{}' >/dev/null", VORBY_SCHOOL_PROGRAM,
                                         folder.Write("school.json", SchoolOfPupils(size)), database);
  if (std::system(import.c_str()) != 0) throw std::runtime_error("The school could not be imported.");
  const ServingProgram server(VORBY_SCHOOL_PROGRAM, fmt::format("--database '{}'", database));
  std::vector<std::unique_ptr<GamePupil>> pupils;
  for (int i = 0; i < size; ++i) pupils.push_back(std::make_unique<GamePupil>(server.url, PupilAddress(i), i));

  Json report = {{"pupils", size}};
  const double signing_in = AllAtOnce(pupils, [](GamePupil& pupil) { pupil.SignIn(); });
  const double uploading = AllAtOnce(pupils, [](GamePupil& pupil) {
    for (int i = 0; i < kUploadsEach; ++i) pupil.Upload();
  });
  std::vector<double> sign_in, fetch, upload;
  int failures = 0;
  for (auto& pupil : pupils) {
    sign_in.insert(sign_in.end(), pupil->sign_in_ms.begin(), pupil->sign_in_ms.end());
    fetch.insert(fetch.end(), pupil->fetch_ms.begin(), pupil->fetch_ms.end());
    upload.insert(upload.end(), pupil->upload_ms.begin(), pupil->upload_ms.end());
    failures += pupil->failures() + (pupil->HoldsUploads() ? 0 : 1);
  }
  report["sign_in"] = Summary(sign_in);
  report["sign_in"]["all_ms"] = std::lround(signing_in);
  report["after_sign_in"] = Summary(fetch);
  report["upload"] = Summary(upload);
  report["upload"]["all_ms"] = std::lround(uploading);
  report["failures"] = failures;
  report["cores"] = std::thread::hardware_concurrency();
  report["service_peak_memory_mib"] = ProcessStatus(server.process(), "VmHWM") / 1024;
  report["service_processor_s"] = std::lround(ProcessorSeconds(server.process()));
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
