// The school service: pupils' accounts, saves, homework and tables, kept in SQLite. See docs/school-service.md.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::school {

using Headers = std::map<std::string, std::string>;

/// Requests with a longer body are answered 413.
constexpr std::size_t kMaxBodyBytes = std::size_t{2} << 20;
/// The longest body taken from a sender who shows no token that the service knows: far more than a sign-in or the
/// home edition's feedback needs.
constexpr std::size_t kMostStrangerBodyBytes = std::size_t{16} << 10;

/// One HTTP request. Header names may be in any case.
struct Request {
  std::string method;
  std::string target;  ///< The path with its query, such as "/api/rankings?service_key=addition".
  Headers headers;
  std::string body;
  bool from_network = false;  ///< It came in beyond loopback, where demonstration pupils are never served.
  std::string address;        ///< The client's, as the socket saw it.
};

/// One HTTP reply.
struct Response {
  int status = 200;
  Headers headers;
  std::string body;
};

/// Why a database could not be opened, a file imported or a server started, in words for whoever runs the service.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a School behaves. The two functions are called on the threads that call the School.
struct Options {
  std::function<std::int64_t()> clock;  ///< Unix seconds; the machine's clock when empty.
  std::string password_client_secret;   ///< Asked of every password sign-in, unless empty.
  std::string identity_client_secret;   ///< Asked of every identity sign-in; these are off when it is empty.
  bool cheap_password_hashing = false;  ///< The least work that Argon2id allows: never for real pupils.
  /// Gets a line for each sign-in, each refusal and each connection closed or refused: the time, the client's
  /// address, the pupil once known, the route and the status, and for a refusal by the server why.
  std::function<void(std::string_view)> log;
};

/// How an import file is taken in.
struct ImportOptions {
  /// Whether it may move pupils to another class, or leave a class with none: without it, the import names them and
  /// changes nothing, since a mistyped class name would do both.
  bool moves_allowed = false;
  /// Told of the passwords hashed so far and of all to hash, from time to time while they are hashed.
  std::function<void(int done, int total)> progress;
};

/// What a pupil did with one homework, or with the practice that was no homework, as a teacher's table shows it.
struct WorkDone {
  std::string class_name;   ///< With the school's name before it when the service has more than one school.
  std::string pupil;        ///< The pupil's name and, in brackets, user name.
  std::string work;         ///< The homework's name (or key) and app, or "Practice".
  int attempts = 0;         ///< Games played at it.
  std::string last_played;  ///< Such as "2026-03-09 14:05"; empty when it has not been played.
  std::string how_well;     ///< The best attempt, such as "8 of 10 right" or "level 5"; "not yet" when not played.
};

/// The work as a table whose columns line up, with a heading, or as CSV with a header line.
std::string WorkTable(const std::vector<WorkDone>& work);
std::string WorkCsv(const std::vector<WorkDone>& work);

/// What a pupil of the demonstration school types to sign in, and the name that the game then shows.
struct DemonstrationPupil {
  const char* username;
  const char* password;
  const char* name;
};

constexpr int kDemonstrationSchoolId = 1;
constexpr const char* kDemonstrationSchoolName = "Vorby Primary School";
/// Has ratings, history, every subject open and no homework that locks the games.
constexpr DemonstrationPupil kOpenPupil{"sam", "rocket", "Sam"};
/// In the same class, with middling ratings.
constexpr DemonstrationPupil kClassmate{"mia", "comet", "Mia"};
/// In the same class, and has never played.
constexpr DemonstrationPupil kNewPupil{"noah", "planet", "Noah"};
/// In the other class, with important homework still to do.
constexpr DemonstrationPupil kImportantHomeworkPupil{"ruby", "meteor", "Ruby"};
/// In the other class, with a class clash still to play.
constexpr DemonstrationPupil kClashPupil{"omar", "galaxy", "Omar"};

/// The service itself, with no socket. Every member may be called from any thread.
class School {
 public:
  /// Opens or makes the database at `database_path`; ":memory:" keeps it in memory. Throws Error.
  explicit School(const std::string& database_path, Options options = {});
  ~School();

  /// Answers a request. What it changed is on disk before a reply of success; a refused request changes nothing.
  Response Handle(const Request& request);
  /// As Handle, for a request that can be answered by reading alone, without waiting for the database's writes or a
  /// lock that others may hold long: nothing where it cannot, and then it has changed and logged nothing.
  std::optional<Response> HandleReading(const Request& request);
  /// Logs a request that was refused before it could be answered, or, for one with no method, a connection that was
  /// closed or refused; `status` is 0 where no reply was sent, and `reason` says why, in a few words.
  void LogRefusal(const Request& request, int status, std::string_view reason);
  /// Who sent the request, as far as it tells without the database: the same for every device of one pupil in
  /// multiplayer, and otherwise for each token; empty for a request that carries none.
  std::string SenderOf(const Request& request);
  /// Whether the request carries a token that is a pupil's, or a multiplayer player's, now. Reads the database, but
  /// waits for no write.
  bool KnowsSender(const Request& request);
  /// Whether answering the request takes a password hash, which keeps a core busy for tens of milliseconds.
  bool Hashes(const Request& request) const;
  /// How long one hash takes on its core, as lately measured.
  double HashSeconds() const;

  /// Adds and updates schools, classes, pupils, homework and competitions, all or nothing. Throws Error. Gives a
  /// sentence that says what it added and changed, such as "Added 28 pupils; changed 1 homework."
  std::string Import(std::string_view json, const ImportOptions& options = {});

  /// For every class, pupil and piece of homework set for that pupil, what was done; then each pupil's practice.
  std::vector<WorkDone> Work();

  /// Imports content/school/demonstration.json, dated from today, unless the database already holds it.
  void AddDemonstration();
  bool HoldsDemonstration();

  /// Why the database could only be opened for reading, such as "its disk is full"; empty when it can be written.
  /// Pupils can then sign in and see their work, and whatever would be kept is refused with 503.
  std::string Unwritable() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Sets the database at `path` aside, with its journal, under the same names with ".damaged" after them, when it
/// cannot be opened, so that a School can make a fresh one there. Gives whether it did.
bool SetAsideIfDamaged(const std::string& path);

/// Whether only this machine can reach a server that listens on `address`.
bool IsLoopback(const std::string& address);

/// Where and how a Server listens.
struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 0;                  ///< 0 picks a free one.
  std::string certificate_file;  ///< PEM. With it the server speaks HTTPS; without it, it stays on loopback.
  std::string private_key_file;  ///< PEM.
  std::string static_folder;     ///< Files served to anyone from "/": the browser build and content bundles.
  /// Open at once, of which each client address may hold a quarter; fewer when the process may open fewer files. The
  /// game opens two, so this is room for a school of 3,000 all busy at once, and more.
  std::size_t most_connections = 8192;
  /// A sign-in that could not be answered this soon is refused at once, with a time to try again, and one that has
  /// waited this long is not answered at all. The game gives up on a request after 15 s; its answer must reach it.
  std::chrono::milliseconds answer_within{13'000};
  /// A stranger's body that has taken this long to come is slower than any client with one to send, and may be closed
  /// to make room for another. A stranger who finds no room is told to come back after it.
  std::chrono::milliseconds slow_body{2'000};
};

/// Serves a School over HTTP or HTTPS, on threads of its own, from construction to destruction.
class Server {
 public:
  /// Starts listening. Throws Error, also for plain HTTP or a demonstration school beyond loopback.
  explicit Server(School& school, const ServerOptions& options = {});
  ~Server();

  int port() const;
  /// The base address for clients, such as "http://127.0.0.1:8642".
  const std::string& url() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vorby::school
