/*
 * Creates the single save object and takes it down at sign-out. Create makes it once, beside the
 * pet's background object, and the constructor fills it from the catalogues. LogOut starts a
 * routine that saves, waits briefly, signs out and releases the kept objects before the intro
 * loads.
 */
#include "service/zavad_save.h"

#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "service/catalogues.h"
#include "service/internals.h"
#include "service/zura_background_process.h"

namespace vorby {

Ref<ZavadSave> ZavadSave::save;

namespace {

constexpr float kLogOutPatienceSeconds = 3;

const ResetEachRun kReset([] { ZavadSave::save = nullptr; });

Ref<Object> NewKeptObject(std::string name) {
  const Ref<Object> object = NewObject({}, std::move(name));
  KeepAcrossLoads(object);
  return object;
}

/// Sends what it can first, since the pupil may next sign in on another device. The rest waits on this one. Then the
/// school ends the token, whether or not its answer comes before the game has moved on.
Routine SaveAndLeave(ZavadSave& save) {
  if (save.loggedIn) save.DoSave();
  // Ends as soon as the upload does, or after three seconds, so a slow network cannot hold the
  // pupil here.
  for (float waited = 0; save.isSaving && waited < kLogOutPatienceSeconds; waited += kFrameSeconds)
    co_await NextFrame();
  const ServiceClient& client = save.internals().client;
  if (!client.accessToken.empty()) client.Post("/api/signout", {}, Auth::Token);
  save.internals().cache.UnloadAll();
  for (const Ref<Object>& kept : KeptObjects()) kept->SetParent({});
  // Made after the loop above, so it is not released with the others and is still there in the
  // intro.
  NewKeptObject("Skip");
  LoadScene("App/Intro");
}

}  // namespace

Ref<ZavadSave> ZavadSave::Create(bool askSchool) {
  if (save) return save;
  ZuraBackgroundProcess::tamabg = NewKeptObject("ZuraBackgroundProcess")->Add<ZuraBackgroundProcess>();
  save = NewKeptObject("Save Object")->Add<ZavadSave>();
  if (askSchool) StartChecks(*save);
  return save;
}

ZavadSave::ZavadSave() : lines(catalogues::ReadBundleManifest()), internals_(std::make_shared<SaveInternals>()) {
  disableAnimations = prefs::GetInt("disable_animation") == 1;
  allAppInfo = catalogues::ReadApps();
  levels = catalogues::GetLevelsInfo();
  trophies = catalogues::GetTrophyInfo(levels);
  workingIDs = catalogues::ReadTopicIds();
  dailyCoinGiveaway = catalogues::ReadDailyCoins();
  currentSeason = catalogues::ReadSeason();
  // One flag for each app; QueueRatings indexes them by `appPosition`.
  ratingChanged.resize(allAppInfo.size());
  CheckNumUnlocked();
}

void ZavadSave::OnCreate() {
  HoldQuitWhile([self = Ref<ZavadSave>(this)] { return self && self->isSaving; });
}

// Queues a last change of state but does not send it.
void ZavadSave::OnDestroy() { KeepUnsavedState(*this); }

ZavadApp* ZavadSave::AppOfGalaxy(int galaxyId) {
  return FindBy(allAppInfo, &ZavadApp::backendID, std::to_string(galaxyId));
}

void ZavadSave::LogOut() {
  // A second call while the first is still waiting does nothing.
  if (internals_->logOut.done()) internals_->logOut = StartRoutine(SaveAndLeave(*this));
}

}  // namespace vorby
