// vorby-school: runs the school service alone, and imports its schools and homework.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "school/certificate/certificate.h"
#include "school/common/apps.h"
#include "school/common/known_keys.h"
#include "school/common/text.h"
#include "school/school.h"

namespace vorby::school {
namespace {

// Turns a command line into one run of a command. ReadArguments sorts what was typed into words,
// flags and values, and Run checks the options against the command's usage before handing over to
// the function that does the work. Commands report failure by throwing, which main turns into a
// message and a failing status, while a mistaken command line prints the usage and gives this
// status instead. The commands that use a database look whether it is there before opening it, as
// opening would make it.
constexpr int kUsageStatus = 2;
constexpr int kHighestPort = 65535;
/// Each command, with its usage.
struct Command {
  std::string_view name;
  // Not only for show: Run looks up each given option in this text, so an option that is missing
  // here is refused for the command.
  std::string_view usage;
};
constexpr Command kCommands[] = {
    {"certificate", "vorby-school certificate [--certificate FILE --key FILE] [--port N]"},
    {"import", "vorby-school import FILE [--database FILE] [--yes]"},
    {"results", "vorby-school results [--database FILE] [--csv]"},
    {"topics", "vorby-school topics [APP]"},
    {"serve",
     "vorby-school serve [--database FILE] [--address ADDRESS] [--port N] [--certificate FILE --key FILE]\n"
     "                   [--static FOLDER] [--demonstration] [--new]"},
};
constexpr std::string_view kDetails = R"(
The certificate is cert.pem, and its key key.pem beside it, unless named; the database is school.db; the service
listens on 127.0.0.1, port 8642 (0 picks a free one). Any other address needs a certificate. The client secrets are
read from the environment: VORBY_PASSWORD_CLIENT_SECRET and VORBY_IDENTITY_CLIENT_SECRET. topics lists the topic
keys that homework of each app, or of the APP named, can set. A new database is made by the first import into it;
serve makes one only with --new or --demonstration. -h is --help. See docs/school-service.md.
)";

/// The usage of one command, or of all when `command` is none of them.
std::string Usage(std::string_view command) {
  std::string usage = "Usage:\n";
  for (const Command& each : kCommands) {
    if (command.empty() || each.name == command) usage += fmt::format("  {}\n", each.usage);
  }
  // Nothing was added, so the command is unknown. The empty name matches every entry, so this
  // calls itself only once.
  if (usage == "Usage:\n") return Usage("");
  return usage + std::string(kDetails);
}

/// What the command line asked for.
struct Arguments {
  // Whatever was not taken as a flag or a value, with the command first. An option it does not
  // know lands here too and upsets the count that Run expects.
  std::vector<std::string> words;
  std::vector<std::string> options;  ///< As given, such as "--database".
  bool demonstration = false;
  bool new_database = false;
  bool csv = false;
  bool yes = false;
  // The defaults, whose keys are also the list of options that take a value. Empty stands for not
  // given.
  std::map<std::string, std::string> values = {
      {"--database", "school.db"},
      {"--address", "127.0.0.1"},
      {"--port", "8642"},
      {"--certificate", ""},
      {"--key", ""},
      {"--static", ""},
  };
};

// For "import a.json --database b.db --yes" the words are "import" and "a.json", the options
// "--database" and "--yes", and b.db replaces the default in values.
Arguments ReadArguments(int count, char** given) {
  Arguments arguments;
  for (int i = 1; i < count; ++i) {
    const std::string word = std::string_view(given[i]) == "-h" ? "--help" : given[i];
    // Help belongs to no single command, so it is kept from the options that Run checks and stays
    // among the words, where Run looks for it.
    if (word.starts_with("--") && word != "--help") arguments.options.push_back(word);
    if (word == "--demonstration") {
      arguments.demonstration = true;
    } else if (word == "--new") {
      arguments.new_database = true;
    } else if (word == "--csv") {
      arguments.csv = true;
    } else if (word == "--yes") {
      arguments.yes = true;
    } else if (arguments.values.contains(word) && i + 1 < count) {
      // Stepping past the value keeps it out of words and options, even when it begins with
      // dashes. Given twice, the later value counts. An option at the very end has no value to
      // take and becomes a word.
      arguments.values[word] = given[++i];
    } else {
      arguments.words.push_back(word);
    }
  }
  return arguments;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // A std::string must not be made from a null pointer, so an unset variable reads as empty, just
  // like one set to nothing.
  return value ? value : "";
}

/// Shows on a terminal how far the hashing has come and how long it has left, on one line.
std::function<void(int, int)> HashingProgress() {
  // An empty function tells the import to report nothing, so that a log or a pipe does not fill
  // with rewritten lines.
  if (!isatty(STDERR_FILENO)) return {};
  const auto start = std::chrono::steady_clock::now();
  return [start](int done, int total) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Assumes the rest goes at the pace so far: 10 of 40 done in 5 s gives 5 * 30 / 10, about 15 s
    // left. At 0 done there is no pace yet, and the division would be by zero.
    const std::string left = done == 0 ? "" : fmt::format(", about {:.0f} s left", seconds * (total - done) / done);
    // The carriage return writes over the line before, and the spaces at the end cover what a
    // longer one left behind. Only the last report ends the line.
    std::cerr << fmt::format("\rHashing passwords: {} of {}{}   ", done, total, done == total ? "" : left)
              << (done == total ? "\n" : "") << std::flush;
  };
}

/// Whether there is a database at `path` already, which opening it there would otherwise make.
bool IsDatabaseThere(const std::string& path) { return path == ":memory:" || std::filesystem::exists(path); }

/// Removes a database that was made for an import that was refused, with its journal, so that no empty school is
/// left to be served by mistake.
void RemoveDatabase(const std::string& path) {
  // With an error code, remove does not throw, so a failure here cannot hide the reason why the
  // import was refused.
  std::error_code ignored;
  for (const char* ending : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + ending, ignored);
}

/// Opens the database, naming it in what goes wrong: a command's file may be another, such as the import file given
/// as --database.
std::unique_ptr<School> OpenSchool(const std::string& path, Options options = {}) {
  try {
    return std::make_unique<School>(path, std::move(options));
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", path, error.what()));
  }
}

void Import(const Arguments& arguments) {
  const std::string& file = arguments.words[1];
  // Comes before the database is opened, so that a failure here leaves no new database behind.
  const std::string text = ReadWholeFile(file);
  const std::string& database = arguments.values.at("--database");
  // Has to be known before OpenSchool makes the file, as it decides whether a refused import may
  // delete it. ":memory:" counts as there, so nothing is ever removed for it.
  const bool was_there = IsDatabaseThere(database);
  std::unique_ptr<School> school = OpenSchool(database);
  if (const std::string why = school->Unwritable(); !why.empty()) {
    throw Error(fmt::format("Nothing was imported: the database {} can only be read, since {}.", database, why));
  }
  try {
    const std::string summary = school->Import(text, {.moves_allowed = arguments.yes, .progress = HashingProgress()});
    school.reset();
    std::cout << summary << '\n';
  } catch (const Error& error) {
    // Closes the database before its files are removed.
    school.reset();
    if (!was_there) RemoveDatabase(database);
    throw Error(fmt::format("{}: {}", file, error.what()));
  }
}

// Asks by the same request that a client would send; an empty JSON array means no school.
bool HoldsNoSchool(School& school) { return school.Handle({"GET", "/avaliableschools"}).body == "[]"; }

/// What each pupil did with each homework, and with practice.
void Results(const Arguments& arguments) {
  const std::string& path = arguments.values.at("--database");
  // Looking must not make a database, so a missing file is refused before OpenSchool. ":memory:"
  // names no file to look for.
  if (path != ":memory:" && !std::ifstream(path)) throw Error("There is no database " + path + ".");
  const std::unique_ptr<School> school = OpenSchool(path);
  if (const std::string why = school->Unwritable(); !why.empty()) {
    // Goes to standard error, as does the warning below, so that a table or CSV sent to a file
    // holds nothing but results.
    std::cerr << fmt::format("{} can only be read, since {}: these are the results it held.\n", path, why);
  }
  if (HoldsNoSchool(*school)) {
    std::cerr << fmt::format("{} holds no school. If you meant another database, name it with --database.\n", path);
  }
  const std::vector<WorkDone> work = school->Work();
  std::cout << (arguments.csv ? WorkCsv(work) : WorkTable(work));
}

/// Writes a new file that only its owner can read.
void WritePrivateFile(const std::string& path, const std::string& text) {
  // Masking 077 takes all rights from group and others, so a file asked for with 0666 is made with
  // 0600. It is private from the moment it exists, not only after a later change. The mask belongs
  // to the whole process, so it is put back as soon as the file is open.
  const mode_t before = umask(077);
  std::ofstream file(path, std::ios::binary);
  umask(before);
  // Flushing here brings out a failed write, such as on a full disk, which the destructor would
  // pass over in silence.
  if (!(file << text) || !file.flush()) throw Error("Cannot write " + path + ".");
}

/// The addresses by which the class can reach a service that listens on `address`, the first the likeliest to work.
std::vector<std::string> ClassAddresses(const std::string& address, const std::string& scheme, int port) {
  std::vector<std::string> hosts;
  // These mean every interface and are no address to type into a browser, so the machine's own
  // hosts are listed instead. A loopback address matches neither branch and gives an empty list,
  // which callers must expect.
  if (address == "0.0.0.0" || address == "::") {
    hosts = ReachableHosts();
    const std::vector<std::string> names = OwnNames();
    if (names.size() > 1 && names[1].ends_with(".local")) hosts.push_back(names[1]);
  } else if (!IsLoopback(address)) {
    // An IPv6 address has colons of its own, so brackets keep them apart from the one before the
    // port.
    hosts.push_back(Contains(address, ":") ? "[" + address + "]" : address);
  }
  std::vector<std::string> urls;
  for (const std::string& host : hosts) urls.push_back(fmt::format("{}://{}:{}", scheme, host, port));
  return urls;
}

std::string FileOption(const Arguments& arguments, const char* option, const char* fallback) {
  const std::string& given = arguments.values.at(option);
  return given.empty() ? fallback : given;
}

int PortOf(const Arguments& arguments) {
  // Text that is no number becomes -1 and fails the same range check. 0 passes.
  const int port = ParseInteger(arguments.values.at("--port")).value_or(-1);
  if (port < 0 || port > kHighestPort) throw Error("The port must be a number from 0 to 65535.");
  return port;
}

/// Makes a certificate and its key for this machine, unless they are there already, and says how devices trust it.
void Certificate(const Arguments& arguments) {
  // Read first, so that a bad port is refused before any file is made. It is used only in the
  // address printed at the end.
  const int port = PortOf(arguments);
  const std::string certificate = FileOption(arguments, "--certificate", "cert.pem");
  const std::string key = FileOption(arguments, "--key", "key.pem");
  const bool has_certificate = std::filesystem::exists(certificate);
  // Goes on with both files or neither, so a lone key or certificate is never overwritten.
  if (has_certificate != std::filesystem::exists(key)) {
    throw Error(fmt::format("Only one of {} and {} is there. Delete it to make both anew.", certificate, key));
  }
  const std::vector<std::string> own = OwnNames();
  if (!has_certificate) {
    const MadeCertificate made = MakeCertificate(own, std::time(nullptr));
    WritePrivateFile(key, made.key);
    WritePrivateFile(certificate, made.chain);
  }
  // Read back from the file even when just made, so that a kept certificate and a new one are
  // described in the same way.
  const ChainDetails details = ReadChain(ReadWholeFile(certificate));
  fmt::print("{} {} and its key {}, for {}, until {}.\n", has_certificate ? "Kept" : "Made", certificate, key,
             fmt::join(details.names, ", "), details.expires);
  std::vector<std::string> missing;
  // A kept certificate names what the machine was called when it was made, which may have changed
  // since.
  for (const std::string& name : own) {
    if (std::find(details.names.begin(), details.names.end(), name) == details.names.end()) missing.push_back(name);
  }
  if (!missing.empty()) {
    fmt::print(
        "It does not name {}, by which this machine is reached now. To add them, delete both files and run\n"
        "this again; every device must then trust the new certificate.\n",
        fmt::join(missing, ", "));
  }
  fmt::print("SHA-256 fingerprint: {}\n", details.fingerprint);
  // Nothing is listening yet; the wildcard address is passed to get every host by which this
  // machine can be reached.
  const std::vector<std::string> urls = ClassAddresses("0.0.0.0", "https", port);
  fmt::print(
      "Every tablet and computer of the class must trust it once. Serve with it, then open\n  {}/certificate\n"
      "on each and follow the steps there.\n",
      urls.empty() ? fmt::format("https://localhost:{}", port) : urls.front());
}

ServerOptions ServerOptionsOf(const Arguments& arguments) {
  const int port = PortOf(arguments);
  // A certificate's key is key.pem beside it, unless named.
  const std::string& certificate = arguments.values.at("--certificate");
  std::string key = arguments.values.at("--key");
  if (!certificate.empty() && key.empty()) {
    // For "certs/cert.pem" this is "certs/key.pem"; a bare "cert.pem" has no parent folder and
    // gives "key.pem".
    key = (std::filesystem::path(certificate).parent_path() / "key.pem").string();
  }
  return {.address = arguments.values.at("--address"),
          .port = port,
          .certificate_file = certificate,
          .private_key_file = key,
          .static_folder = arguments.values.at("--static")};
}

/// Holds back Ctrl+C and a request to end, in this thread and all it starts, so that they can be waited for.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit the mask of the one that starts them, so this must run before any are started.
  // A thread with the signals unblocked could take one, and it would end the process instead of
  // reaching sigwait.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Arguments& arguments) {
  const ServerOptions options = ServerOptionsOf(arguments);
  // Refused before the database is opened, so that nothing is made. The demonstration's passwords
  // are printed for anyone to read.
  if (arguments.demonstration && !IsLoopback(options.address)) throw Error("--demonstration is for loopback only.");
  // Comes before the school and the server are made, so that any threads they start hold the
  // signals back too.
  const sigset_t stop_signals = BlockStopSignals();
  const std::string& database = arguments.values.at("--database");
  // Asked before opening, since afterwards the file is there in any case. It also chooses the
  // wording of the warning about an empty database.
  const bool was_there = IsDatabaseThere(database);
  // A mistyped name would otherwise make a new, empty school, where every pupil would be told that the password is
  // wrong.
  if (!was_there && !arguments.new_database && !arguments.demonstration) {
    throw Error(fmt::format(
        "There is no database {0}. Name the school's with --database; to start a school there, import its file first "
        "(vorby-school import FILE --database {0}), or serve an empty one with --new.",
        database));
  }
  // The log begins with the first request of a client.
  std::atomic<bool> logging = false;
  // The log function keeps a reference to the flag, which is declared earlier and so outlives the
  // school.
  const std::unique_ptr<School> opened =
      OpenSchool(database, {.password_client_secret = Environment("VORBY_PASSWORD_CLIENT_SECRET"),
                            .identity_client_secret = Environment("VORBY_IDENTITY_CLIENT_SECRET"),
                            .log = [&logging](std::string_view line) {
                              // Line and ending are joined first and written in one piece, so that
                              // lines from several threads are less likely to mix.
                              if (logging) std::cerr << std::string(line) + '\n';
                            }});
  School& school = *opened;
  if (const std::string why = school.Unwritable(); !why.empty()) {
    std::cout << fmt::format(
        "{} can only be read, since {}. Pupils can sign in and see their work, but nothing new is kept: their\n"
        "games wait on their devices. Make room, or make the disk or the file writable, then start the service "
        "again.\n",
        arguments.values.at("--database"), why);
  }
  // Has to come before the check for an empty database, which would otherwise warn about the
  // school about to be added.
  if (arguments.demonstration) school.AddDemonstration();
  if (HoldsNoSchool(school)) {
    // A mistyped --database makes a new, empty school, where every pupil would be told that the password is wrong.
    std::cerr << fmt::format(
        "{0} {1}, so no pupil can sign in. If you meant another database, stop with Ctrl+C and name it with\n"
        "--database. To start a school in this one, import its file first: vorby-school import FILE --database {0}\n",
        database, was_there ? "holds no school" : "is a new database, made just now with no school in it");
  }
  // Turned on only now, as HoldsNoSchool above sends a request of its own that no client made.
  logging = true;
  // Declared after the school it serves, so it is destroyed first.
  const Server server(school, options);
  // Takes the port from the server, not from the options: with --port 0 the real one is known only
  // now.
  const std::vector<std::string> urls =
      ClassAddresses(options.address, options.certificate_file.empty() ? "http" : "https", server.port());
  std::cout << "Serving at " << (urls.empty() ? server.url() : urls.front()) << '\n';
  if (urls.size() > 1) {
    std::cout << fmt::format("and at {}\n", fmt::join(urls.begin() + 1, urls.end(), ", "));
  }
  if (!urls.empty() && !options.certificate_file.empty()) {
    std::cout << "Each tablet and computer trusts its certificate once, from " << urls.front() << "/certificate\n";
  }
  // Output to a pipe or file is buffered, and the wait below would otherwise keep the address from
  // showing.
  std::cout << std::flush;
  int received = 0;
  // Waits until either signal comes. Returning then destroys the server and the school in order,
  // which a signal's default action would not do.
  sigwait(&stop_signals, &received);
}

/// Every topic key that homework of each app can set, or of the app named, with its year and name, as a table; then
/// the apps whose homework sets none.
void Topics(const std::vector<std::string>& apps) {
  if (!apps.empty() && AppWithId(apps.front()) == nullptr) {
    std::vector<std::string_view> ids;
    for (const App& app : Apps()) ids.push_back(app.id);
    throw Error(fmt::format("There is no app {}. The apps are {}.", apps.front(), fmt::join(ids, ", ")));
  }
  std::vector<TopicKey> topics = TopicKeys();
  // No app named keeps every topic.
  std::erase_if(topics, [&](const TopicKey& topic) { return !apps.empty() && topic.app != apps.front(); });
  // The widths start from the headings, so that a column of short entries still has room for its
  // own title.
  std::size_t app_width = std::string_view("App").size(), subject_width = std::string_view("Subject").size();
  std::size_t key_width = std::string_view("Key").size();
  for (const TopicKey& topic : topics) {
    app_width = std::max(app_width, topic.app.size());
    // Relies on every topic's app being a known one, as the result is used without a check.
    subject_width = std::max(subject_width, AppWithId(topic.app)->name.size());
    key_width = std::max(key_width, topic.key.size());
  }
  if (!topics.empty()) {
    fmt::print("{:<{}}  {:<{}}  Year  {:<{}}  Name\n", "App", app_width, "Subject", subject_width, "Key", key_width);
  }
  for (const TopicKey& topic : topics) {
    // Each width follows its text as an argument. The year's column is fixed at 4, as wide as its
    // heading, and a year of 0 is left blank.
    fmt::print("{:<{}}  {:<{}}  {:<4}  {:<{}}  {}\n", topic.app, app_width, AppWithId(topic.app)->name, subject_width,
               topic.year == 0 ? "" : std::to_string(topic.year), topic.key, key_width, topic.name);
  }
  std::vector<std::string_view> without;
  for (const App& app : Apps()) {
    // The topics were narrowed to the app asked for, so all the others seem to have none; this
    // keeps them out of the list.
    const bool asked = apps.empty() || app.id == apps.front();
    const bool has_topics =
        std::any_of(topics.begin(), topics.end(), [&](const TopicKey& topic) { return topic.app == app.id; });
    if (asked && !has_topics) without.push_back(app.id);
  }
  if (without.empty()) return;
  fmt::print(
      "{}Homework of {} sets no topics: a catch-up or a cup needs none, and an assessment's type names its "
      "paper.\n",
      topics.empty() ? "" : "\n", fmt::join(without, ", "));
}

int Run(const Arguments& arguments) {
  const std::vector<std::string>& words = arguments.words;
  if (std::find(words.begin(), words.end(), "--help") != words.end()) {
    // The first word picks the usage: "import --help" shows that of import, and "--help import"
    // shows all.
    std::cout << Usage(words.front() == "--help" ? "" : words.front());
    return EXIT_SUCCESS;
  }
  // An option of another command, such as --yes to serve, would be taken and do nothing.
  const auto own = std::find_if(std::begin(kCommands), std::end(kCommands),
                                [&](const Command& command) { return !words.empty() && command.name == words[0]; });
  for (const std::string& option : arguments.options) {
    // For an unknown command there is no usage to check against, so its options are passed over
    // and the branches below end in the full usage.
    if (own != std::end(kCommands) && !Contains(own->usage, option)) {
      std::cerr << fmt::format("vorby-school: {} takes no {}.\n", own->name, option) << Usage(own->name);
      return kUsageStatus;
    }
  }
  // The exact counts also catch an option without its value: "serve --port" leaves "--port" as a
  // second word, matches no branch and shows the usage.
  if (words.size() == 1 && words[0] == "certificate") {
    Certificate(arguments);
  } else if (words.size() == 1 && words[0] == "serve") {
    Serve(arguments);
  } else if (!words.empty() && words.size() <= 2 && words[0] == "topics") {
    // Passes on the app if one was named, or an empty list for all of them.
    Topics({words.begin() + 1, words.end()});
  } else if (words.size() == 1 && words[0] == "results") {
    Results(arguments);
  } else if (words.size() == 2 && words[0] == "import") {
    Import(arguments);
  } else {
    std::cerr << Usage(words.empty() ? "" : words.front());
    return kUsageStatus;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vorby::school

int main(int count, char** arguments) {
  try {
    // Whatever a command throws is caught here, so the objects it held, such as an open database,
    // are destroyed before the message is printed.
    return vorby::school::Run(vorby::school::ReadArguments(count, arguments));
  } catch (const std::exception& error) {
    std::cerr << "vorby-school: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
