// vorby-school: runs the school service alone, and imports its schools and homework.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "school/common/text.h"
#include "school/school.h"

namespace vorby::school {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kHighestPort = 65535;
constexpr std::string_view kUsage = R"(Usage:
  vorby-school import FILE [--database FILE]
  vorby-school results [--database FILE] [--csv]
  vorby-school serve [--database FILE] [--address ADDRESS] [--port N] [--certificate FILE --key FILE]
                     [--static FOLDER] [--demonstration]

The database is school.db unless named; the service listens on 127.0.0.1, port 8642 (0 picks a free one).
Any other address needs a certificate. The client secrets are read from the environment:
VORBY_PASSWORD_CLIENT_SECRET and VORBY_IDENTITY_CLIENT_SECRET. See docs/school-service.md.
)";

/// What the command line asked for.
struct Arguments {
  std::vector<std::string> words;
  bool demonstration = false;
  bool csv = false;
  std::map<std::string, std::string> values = {
      {"--database", "school.db"},
      {"--address", "127.0.0.1"},
      {"--port", "8642"},
      {"--certificate", ""},
      {"--key", ""},
      {"--static", ""},
  };
};

Arguments ReadArguments(int count, char** given) {
  Arguments arguments;
  for (int i = 1; i < count; ++i) {
    const std::string word = given[i];
    if (word == "--demonstration") {
      arguments.demonstration = true;
    } else if (word == "--csv") {
      arguments.csv = true;
    } else if (arguments.values.contains(word) && i + 1 < count) {
      arguments.values[word] = given[++i];
    } else {
      arguments.words.push_back(word);
    }
  }
  return arguments;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void Import(const Arguments& arguments) {
  const std::string& path = arguments.words[1];
  std::ostringstream text;
  if (!(text << std::ifstream(path).rdbuf())) throw Error("Cannot read " + path + ".");
  std::cout << School(arguments.values.at("--database")).Import(text.str()) << '\n';
}

/// What each pupil did with each homework, and with practice.
void Results(const Arguments& arguments) {
  const std::string& path = arguments.values.at("--database");
  if (path != ":memory:" && !std::ifstream(path)) throw Error("There is no database " + path + ".");
  const std::vector<WorkDone> work = School(path).Work();
  std::cout << (arguments.csv ? WorkCsv(work) : WorkTable(work));
}

ServerOptions ServerOptionsOf(const Arguments& arguments) {
  const int port = ParseInteger(arguments.values.at("--port")).value_or(-1);
  if (port < 0 || port > kHighestPort) throw Error("The port must be a number from 0 to 65535.");
  return {.address = arguments.values.at("--address"),
          .port = port,
          .certificate_file = arguments.values.at("--certificate"),
          .private_key_file = arguments.values.at("--key"),
          .static_folder = arguments.values.at("--static")};
}

/// Holds back Ctrl+C and a request to end, in this thread and all it starts, so that they can be waited for.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Arguments& arguments) {
  const ServerOptions options = ServerOptionsOf(arguments);
  if (arguments.demonstration && !IsLoopback(options.address)) throw Error("--demonstration is for loopback only.");
  const sigset_t stop_signals = BlockStopSignals();
  School school(arguments.values.at("--database"),
                {.password_client_secret = Environment("VORBY_PASSWORD_CLIENT_SECRET"),
                 .identity_client_secret = Environment("VORBY_IDENTITY_CLIENT_SECRET"),
                 .log = [](std::string_view line) { std::cerr << std::string(line) + '\n'; }});
  if (arguments.demonstration) school.AddDemonstration();
  const Server server(school, options);
  std::cout << "Serving at " << server.url() << std::endl;
  int received = 0;
  sigwait(&stop_signals, &received);
}

int Run(const Arguments& arguments) {
  const std::vector<std::string>& words = arguments.words;
  if (words.size() == 1 && words[0] == "serve") {
    Serve(arguments);
  } else if (words.size() == 1 && words[0] == "results") {
    Results(arguments);
  } else if (words.size() == 2 && words[0] == "import") {
    Import(arguments);
  } else {
    std::cerr << kUsage;
    return kUsageStatus;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vorby::school

int main(int count, char** arguments) {
  try {
    return vorby::school::Run(vorby::school::ReadArguments(count, arguments));
  } catch (const std::exception& error) {
    std::cerr << "vorby-school: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
