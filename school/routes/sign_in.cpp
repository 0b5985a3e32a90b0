// Tokens: giving one for a password or a school-data identity, and knowing whose one is.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "school/common/text.h"
#include "school/rooms/rooms.h"
#include "school/routes/routes.h"

namespace vorby::school {
namespace {

constexpr int kIdentityClient = 1;
constexpr int kPasswordClient = 3;
/// The game never renews a token, and a tablet can stay signed in for a long time; a token that has not been used for a
/// school term and its holiday ends. Each day's first use pushes its end on.
constexpr Time kTokenLifetime = 16 * 7 * kDay;

/// A device that signed in well keeps this cookie, by which it still gets in while somebody elsewhere guesses.
constexpr std::string_view kDeviceCookie = "vorby_device";
/// A device or address unused for longer is forgotten.
constexpr Time kPlaceMemory = 400 * kDay;
constexpr std::size_t kCookieLength = 64;

/// The login as the database compares it, for a name that is no pupil's, so that changing its case, its spacing or
/// the noughts before the school's id earns no fresh tries.
std::string AccountOf(std::string_view login) {
  const std::size_t mark = login.find('#');
  std::string account;
  if (mark != login.npos) {
    const std::optional<int> school = ParseInteger(login.substr(0, mark));
    account = school ? std::to_string(*school) : std::string(login.substr(0, mark));
    login.remove_prefix(mark);
  }
  for (const char letter : login) {
    if (letter != ' ') account += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return account;
}

/// The value of the cookie that the service gave, or empty.
std::string DeviceCookie(const Request& request) {
  for (std::string_view pair : Split(HeaderOf(request, "Cookie"), ";")) {
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    const std::size_t equals = pair.find('=');
    if (equals == pair.npos || pair.substr(0, equals) != kDeviceCookie) continue;
    const std::string_view value = pair.substr(equals + 1);
    const bool well_made = value.size() == kCookieLength &&
                           std::all_of(value.begin(), value.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (well_made) return std::string(value);
  }
  return "";
}

std::string DevicePlace(std::string_view cookie) { return Digest(fmt::format("device {}", cookie)); }
std::string AddressPlace(std::string_view address) { return Digest(fmt::format("address {}", address)); }

Refusal NotRecognised() { return Refusal(Status::kUnauthorised, "The sign-in was not recognised."); }

void RequireClient(const Call& call, int client_id, std::string_view secret) {
  if (call.form.Integer("client_id") != client_id) throw NotRecognised();
  if (!secret.empty() && !SameSecret(secret, call.form.Bytes("client_secret"))) throw NotRecognised();
}

/// The user name arrives as the school's id, "#" and what the pupil typed. An unknown name and a wrong password get
/// the same answer in the same time, and both count as a failure of that name, of the sender's address and of the
/// name at that address; a device or address where the pupil has signed in well passes the counts of the others.
Id PupilWithPassword(const Call& call) {
  RequireClient(call, kPasswordClient, call.options.password_client_secret);
  const std::string login = call.form.RequiredText("username");
  const std::string cookie = DeviceCookie(call.request);
  const std::size_t mark = login.find('#');
  const Json pupil = mark == login.npos ? Json() : call.store.Read([&](Database& db) {
    return db.Row(R"(
        SELECT id, password_hash,
               EXISTS (SELECT 1 FROM sign_in_places WHERE pupil_id = p.id AND digest = ?3) AS by_device,
               EXISTS (SELECT 1 FROM sign_in_places WHERE pupil_id = p.id AND digest = ?4) AS by_address
        FROM pupils p WHERE school_id = ?1 AND username = trim(?2) AND password_hash NOTNULL)",
                  {ParseInteger(login.substr(0, mark)), login.substr(mark + 1),
                   cookie.empty() ? "" : DevicePlace(cookie), AddressPlace(call.request.address)});
  });
  SignInTry attempt{.account = pupil.is_null() ? AccountOf(login) : fmt::format("pupil {}", pupil["id"].get<Id>()),
                    .address = call.request.address};
  if (!pupil.is_null() && pupil["by_device"] == 1) {
    attempt.trust = Trust::kDevice;
    attempt.device = cookie;
  } else if (!pupil.is_null() && pupil["by_address"] == 1) {
    attempt.trust = Trust::kAddress;
  }
  if (const Time wait = call.throttle.Begin(attempt, call.now)) throw Refusal::TryAgainAfter(wait);
  bool matches = false;
  try {
    const std::string password = call.form.Text("password");
    matches = !pupil.is_null() && call.passwords.Matches(pupil["password_hash"], password);
    if (pupil.is_null()) call.passwords.MatchNone(password);
  } catch (...) {
    call.throttle.Abandoned(attempt);
    throw;
  }
  if (!matches) {
    call.throttle.Failed(attempt, call.now);
    throw NotRecognised();
  }
  call.throttle.Succeeded(attempt);
  return pupil["id"];
}

Id PupilWithIdentity(const Call& call) {
  if (call.options.identity_client_secret.empty()) throw NotRecognised();
  RequireClient(call, kIdentityClient, call.options.identity_client_secret);
  const std::string digest = Digest(HeaderOf(call.request, "wonde-upi"));
  const std::optional<Id> id = call.store.Run(
      [&](Database& db) { return db.Number("SELECT id FROM pupils WHERE identity_digest = ?", {digest}); });
  if (!id) throw NotRecognised();
  return *id;
}

/// The pupil with that id, if they may use the service from where the request came.
Pupil Admit(const Call& call, Database& db, std::optional<Id> pupil_id) {
  const Json row = db.Row(R"(
      SELECT class_id, school_id FROM pupils p JOIN schools s ON s.id = p.school_id
      WHERE p.id = ? AND active AND NOT (demonstration AND ?))",
                          {pupil_id, call.request.from_network});
  if (row.is_null()) throw NotRecognised();
  return {.id = *pupil_id, .class_id = row["class_id"], .school_id = row["school_id"]};
}

Response GrantToken(const Call& call) {
  const std::string grant = call.form.Text("grant_type");
  if (grant != "password" && grant != "client_credentials") throw BadField("grant_type");
  const Id pupil_id = grant == "password" ? PupilWithPassword(call) : PupilWithIdentity(call);
  call.pupil_id = pupil_id;
  const std::string token = NewToken();
  std::string cookie = DeviceCookie(call.request);
  if (cookie.empty()) cookie = NewToken();
  try {
    call.store.Run([&](Database& db) {
      Admit(call, db, pupil_id);
      db.Execute("DELETE FROM tokens WHERE pupil_id = ? AND expires_at <= ?", {pupil_id, call.now});
      db.Execute("INSERT INTO tokens VALUES (?, ?, ?)", {Digest(token), pupil_id, call.now + kTokenLifetime});
      db.Execute("DELETE FROM sign_in_places WHERE pupil_id = ? AND seen_at <= ?", {pupil_id, call.now - kPlaceMemory});
      db.Execute("REPLACE INTO sign_in_places VALUES (?1, ?2, ?4), (?1, ?3, ?4)",
                 {pupil_id, DevicePlace(cookie), AddressPlace(call.request.address), call.now});
    });
  } catch (const DiskFault&) {
    // The class still signs in to see its work; the token lasts until the service stops.
    call.store.Read([&](Database& db) { Admit(call, db, pupil_id); });
    call.store.KeepUnsavedToken(Digest(token), pupil_id, call.now + kTokenLifetime);
  }
  Response reply = JsonReply({{"token_type", "Bearer"}, {"expires_in", kTokenLifetime}, {"access_token", token}});
  reply.headers["Set-Cookie"] = fmt::format("{}={}; Max-Age={}; Path=/oauth/token; Secure; HttpOnly; SameSite=Strict",
                                            kDeviceCookie, cookie, kPlaceMemory);
  return reply;
}

Response TestToken(const Call&, Database&, const Pupil&) { return JsonReply({{"signed_in", true}}); }

/// Ends the token that came with the request, and the pupil's multiplayer players once no token of theirs is left.
Response SignOut(const Call& call) {
  const std::optional<Id> signed_out = call.store.Run([&](Database& db) -> std::optional<Id> {
    const Pupil pupil = Authenticate(call, db);
    db.Execute("DELETE FROM tokens WHERE digest = ?", {Digest(BearerToken(call.request))});
    if (db.Any("SELECT 1 FROM tokens WHERE pupil_id = ?", {pupil.id})) return std::nullopt;
    return pupil.id;
  });
  if (signed_out) {
    const std::lock_guard lock(call.rooms.mutex);
    call.rooms.EndPlayersOf({*signed_out});
  }
  return EmptyReply();
}

}  // namespace

std::string_view BearerToken(const Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view header = HeaderOf(request, "Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

Pupil Authenticate(const Call& call, Database& db) {
  const std::string digest = Digest(BearerToken(call.request));
  const Json token =
      db.Row("SELECT pupil_id, expires_at FROM tokens WHERE digest = ? AND expires_at > ?", {digest, call.now});
  if (token.is_null()) {
    const std::optional<Id> unsaved = call.store.UnsavedToken(digest, call.now);
    if (!unsaved) throw NotRecognised();
    call.pupil_id = *unsaved;
    return Admit(call, db, *unsaved);
  }
  const Pupil pupil = Admit(call, db, token["pupil_id"].get<Id>());
  call.pupil_id = pupil.id;
  if (call.store.Writable() && token["expires_at"].get<Time>() + kDay < call.now + kTokenLifetime) {
    db.Execute("UPDATE tokens SET expires_at = ? WHERE digest = ?", {call.now + kTokenLifetime, digest});
  }
  return pupil;
}

Routes SignInRoutes() {
  return {
      {"POST", "/oauth/token", GrantToken, Logged::kAlways, Work::kHashing},
      {"GET", "/api/test", ForPupil(TestToken)},
      {"POST", "/api/signout", SignOut},
  };
}

}  // namespace vorby::school
