/*
 * Gives the game a school inside the process, unless a school URL is set, and signs a pupil in
 * when a scene opens. Set-up notes the database and installs a transport that hands each request
 * to `AskSchool`; the first request makes the school through `PilotSchool`. Sign-ins are started
 * and then waited for in `WaitForService`, which plays the pilot's frames until they are done.
 */
#include "service/school_pilot.h"
#include "service/pilot_sign_in.h"

#include <chrono>
#include <thread>

#include "engine/core/run_state.h"
#include "pilot/pilot.h"
#include "service/pupil_client.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

using namespace std::chrono_literals;

constexpr school::DemonstrationPupil kPupils[] = {school::kOpenPupil, school::kClassmate, school::kNewPupil,
                                                  school::kImportantHomeworkPupil, school::kClashPupil};

/// The school is only made when it is first asked something, so a run that never signs in does not pay for it.
struct InProcessSchool {
  std::string database;
  std::unique_ptr<school::School> school;
};

// Gives null for an unknown name, which `ClientOfPupil` takes as a pupil to import; `PasswordOf`
// turns the same null into an exception.
const char* DemonstrationPasswordOf(const std::string& username) {
  for (const school::DemonstrationPupil& pupil : kPupils) {
    if (username == pupil.username) return pupil.password;
  }
  return nullptr;
}

const char* PasswordOf(const std::string& username) {
  if (const char* password = DemonstrationPasswordOf(username)) return password;
  throw std::runtime_error("the demonstration school has no pupil " + username);
}

const PilotSetUp kSchool([](Pilot& pilot) {
  if (!pilot.options().schoolUrl.empty()) return;
  RunWide<InProcessSchool>().database = pilot.options().schoolDatabase;
  // `PilotSchool()` stands inside the lambda, so it runs at the first request and not during
  // set-up.
  http::SetTransport([](const HttpRequest& request) { return AskSchool(PilotSchool(), request); });
});

bool signsIn = true;

const Opening kSignIn("", [](Pilot& pilot, const std::string&) {
  // A pupil who is already signed in stays so when another scene is opened.
  if (!signsIn || (ZavadSave::save && ZavadSave::save->loggedIn)) return;
  SignIn(pilot, pilot.options().pupil.empty() ? school::kOpenPupil.username : pilot.options().pupil);
});

}  // namespace

void SignInOnOpening(bool on) { signsIn = on; }

ZavadSave& SignedInSave() {
  if (!ZavadSave::save)
    throw std::runtime_error("the scene is reached only by a pupil signed in: open it without --signed-out");
  return *ZavadSave::save;
}

school::School& PilotSchool() {
  InProcessSchool& own = RunWide<InProcessSchool>();
  if (!own.school) {
    const auto clock = [] { return DateTime::UtcNow().unixSeconds(); };
    // The database name must have been stored by `kSchool` before this runs, because it is read
    // only once, when the school is made.
    own.school =
        std::make_unique<school::School>(own.database, school::Options{.clock = clock, .cheap_password_hashing = true});
    own.school->AddDemonstration();
  }
  return *own.school;
}

HttpResponse AskSchool(school::School& school, const HttpRequest& request) {
  const size_t host = request.url.find("://");
  const std::string target = request.url.substr(host == std::string::npos ? 0 : request.url.find('/', host + 3));
  const school::Headers headers(request.headers.begin(), request.headers.end());
  school::Response response = school.Handle({request.method, target, headers, request.body});
  return {.status = response.status, .body = std::move(response.body)};
}

void WaitForService(Pilot& pilot, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is tested before the first frame, so one that already holds plays none.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for the school service");
    // Only a real service needs real time to reply; the in-process school is stepped without
    // sleeping.
    if (!pilot.options().schoolUrl.empty()) std::this_thread::sleep_for(1ms);
    pilot.Step();
  }
}

ServiceClient ClientOfPupil(Pilot& pilot, const std::string& username) {
  const char* demonstration = DemonstrationPasswordOf(username);
  // This must be the same password that is imported below, or the token request would be refused.
  const std::string password = demonstration ? demonstration : username + "-pass";
  if (!demonstration) {
    if (pilot.options().schoolUrl.empty()) {
      const Json pupil = Json::Object({{"username", username}, {"name", username}, {"password", password}});
      const Json oak = Json::Object({{"name", "Oak Class"}, {"pupils", Json::Array({pupil})}});
      const Json school = Json::Object({{"id", school::kDemonstrationSchoolId}, {"classes", Json::Array({oak})}});
      PilotSchool().Import(Json::Object({{"schools", Json::Array({school})}}).Text());
    }
  }
  ServiceClient client = PupilClient();
  const HttpFields form = {{"grant_type", "password"},
                           {"client_id", "3"},
                           {"client_secret", client.site.passwordClientSecret},
                           {"username", fmt::format("{}#{}", school::kDemonstrationSchoolId, username)},
                           {"password", password}};
  HttpRequest request = HttpRequest::PostForm(client.site.address + "/oauth/token", form);
  request.trustedCertificate = client.site.trustedCertificate;
  const http::Call call = http::Send(std::move(request));
  WaitForService(pilot, [&] { return call.done(); });
  // A body that is not JSON becomes an empty `Json`, so it ends in the exception below like a
  // reply without a token.
  client.accessToken = Json::Parse(call.response().body).value_or(Json())["access_token"].AsString();
  if (client.accessToken.empty()) throw std::runtime_error(username + " could not sign in");
  return client;
}

void SignIn(Pilot& pilot, const std::string& username) {
  const Ref<ZavadSave> save = ZavadSave::Create();
  const RoutineHandle signIn = save->ZavadLogin(username, PasswordOf(username), school::kDemonstrationSchoolId);
  // The routine may be done while an upload is still running, so both are waited for before
  // `loggedIn` is judged.
  WaitForService(pilot, [&] { return signIn.done() && !save->isSaving; });
  if (!save->loggedIn) throw std::runtime_error(username + " could not sign in");
}

}  // namespace vorby
