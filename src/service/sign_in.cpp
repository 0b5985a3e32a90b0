// A sign-in: the token, then the pupil's details, then the welcome.
#include "service/internals.h"
#include "service/zura_background_process.h"

namespace vorby {
namespace {

using notices::Tell;

constexpr char kSignInRoutine[] = "SignIn";
constexpr char kEveryPlatinumTrophy[] = "T21";
constexpr float kClashDataDelay = 2;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kTooManyRequests = 429;
/// A school too busy to take a sign-in says when to come back, each pupil a time of their own; the game comes back by
/// itself, close to that time, for as long as the next try would start within this much of waiting: the sign-in page
/// gives up after 60 s, and the pupil's details still come after the token.
constexpr float kBusyPatienceSeconds = 45;
constexpr float kBusyJitter = 0.2f;

/// What is offered for a token: a name and password in the form, or else an identity.
struct Credentials {
  HttpFields form;
  std::string identity;
};

void Fail(ZavadSave& save, LoginError error) {
  save.doingLogin = save.loggedIn = save.runTimer = false;
  save.internals().client.accessToken.clear();
  save.internals().client.wondeUPI.clear();
  ForgetDetails(save);
  log::Debug("The sign-in failed with error {}: {}", error.errorID, error.errorCode);
  Tell(notices::kLogin, "Error", error);
}

/// A school that is too busy is asked again after the wait that it gives, with a little jitter; one that refuses too
/// many tries is not, since the pupil may have mistyped.
Routine GetToken(ServiceClient& client, Credentials credentials, LoginError& failure) {
  client.wondeUPI = credentials.identity;
  for (float waited = 0;;) {
    const Reply reply = co_await client.Post("/oauth/token", credentials.form, Auth::Identity);
    client.accessToken = reply.json["access_token"].AsString();
    if (!client.accessToken.empty()) co_return;
    if (reply.status == kTooManyRequests) {
      const std::optional<Json> refusal = Json::Parse(reply.body);  // A refusal's body is not read for the reply.
      const int wait = std::max(1, refusal ? (*refusal)["retry_after"].AsInt() : 0);
      const bool busy = refusal && (*refusal)["busy"].AsBool();
      const float next = WithJitter(static_cast<float>(wait), kBusyJitter);
      if (busy && waited + next <= kBusyPatienceSeconds) {
        log::Debug("The school is busy: the sign-in is tried again in about {} s", wait);
        co_await RealSeconds(next);
        waited += next;
        continue;
      }
      failure = {busy ? LoginError::kBusy : LoginError::kTooManyTries, "429", wait};
      co_return;
    }
    const bool refused = reply.status == kUnauthorized || (reply.status == kBadRequest && credentials.identity.empty());
    failure = {refused ? LoginError::kRefused : LoginError::kNoToken, reply.ok() ? "Unreadable reply" : reply.error};
    co_return;
  }
}

Routine CheckDownloadStatus(ZavadSave& save) {
  co_await EndOfFrame();
  Tell(notices::kLogin, "Return");
  save.passedLogin = true;
  save.runTimer = false;
}

/// A score that waited on one device can outlive its trophy, which was dropped for what another device had saved.
void AwardMissedTrophies(ZavadSave& save) {
  for (const Levels& level : save.levels) {
    if (level.score >= kTrophyScore) save.UnlockTrophy(level.myTrophy);
  }
  save.CheckGroupedTrophy(kEveryPlatinumTrophy);
}

/// Without these the teacher's switches would be off, and a map's cards shut, for as long as the pupil stayed.
template <class T>
Routine FetchUntilItComes(ZavadSave& save, std::string path, T& target) {
  bool succeeded = false;
  co_await Fetch(save, path, target, &succeeded);
  while (!succeeded && save.loggedIn) {
    co_await RealSeconds(RetrySecondsWithJitter());
    co_await SendWhatWaits(save);
    co_await Fetch(save, path, target, &succeeded);
  }
}

void Succeed(ZavadSave& save) {
  save.StartRoutine(FetchUntilItComes(save, "/api/classroomsettings", save.classSettings));
  save.StartRoutine(FetchUntilItComes(save, "/api/getspellingsaves", save.spellingSaves));
  save.loggedIn = true;
  save.doingLogin = false;
  save.FilterHomework();
  CheckCoins(save);
  save.coinsGained = DailyCoins(save);
  ZuraBackgroundProcess::tamabg->LoadSave(save);
  AwardMissedTrophies(save);
  save.DoSave();
  Tell("Main Camera", "LoggedIn");
  save.After(kClashDataDelay, [&save] { save.GetClashData(true); });
}

/// Every attempt ends here.
void AtemptedLogin(ZavadSave& save, const LoginError& failure) {
  failure.errorID == LoginError::kNone ? Succeed(save) : Fail(save, failure);
}

Routine SignIn(ZavadSave& save, Credentials credentials) {
  co_await Until([&save] { return !save.doingLogin && !save.isSaving; });
  save.loggedIn = false;
  save.doingLogin = save.runTimer = true;
  Tell(notices::kLogin, "LoginTimer");

  LoginError failure;
  co_await GetToken(save.internals().client, std::move(credentials), failure);
  if (failure.errorID == LoginError::kNone) co_await NewGetDetails(save, failure);
  AtemptedLogin(save, failure);
  if (save.loggedIn) co_await CheckDownloadStatus(save);
}

}  // namespace

RoutineHandle ZavadSave::ZavadLogin(std::string username, std::string password, int school) {
  loginUsername = username;
  chosenSchool = school;
  const HttpFields form = {{"grant_type", "password"},
                           {"client_id", "3"},
                           {"client_secret", internals_->client.site.passwordClientSecret},
                           {"username", fmt::format("{}#{}", school, username)},
                           {"password", password}};
  return StartRoutine(SignIn(*this, {form}), kSignInRoutine);
}

RoutineHandle ZavadSave::WondeLogin(std::string identity) {
  const std::string& secret = internals_->client.site.identityClientSecret;
  if (secret.empty() || identity.empty()) {
    Tell(notices::kLogin, "Error", LoginError{LoginError::kNoToken, "Unavailable"});
    return {};
  }
  const HttpFields form = {{"grant_type", "client_credentials"}, {"client_id", "1"}, {"client_secret", secret}};
  return StartRoutine(SignIn(*this, {form, identity}), kSignInRoutine);
}

void ZavadSave::CancelLogin(std::string why, int id) {
  if (!doingLogin) return;
  StopRoutine(kSignInRoutine);
  AtemptedLogin(*this, {id, std::move(why)});
}

}  // namespace vorby
