// The chain of downloads that follows a token.
#include "service/catalogues.h"
#include "service/internals.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

constexpr char kDefaultOutfit[] =
    R"({"hatId":"","eyeColourId":"","gloveId":"","backgroundId":"","clothesId":"","accessoriesId":"",)"
    R"("musicId":"","petId":"","objectId":"","leftColorId":"","rightColorId":""})";

constexpr char kPetRecord[] = "/api/vadoriraru";

void TakeName(ZavadSave& save, const Reply& reply) {
  save.loginUsername = reply.json["name"].AsString(save.loginUsername);
}

void TakePetRecord(ZavadSave& save, const Reply& reply) {
  ZavadInfo& info = save.pInfo = reply.As<ZavadInfo>();
  if (info.equipped_items.empty()) info.equipped_items = kDefaultOutfit;
  for (std::string* date : {&info.state_changed, &info.last_save}) {
    if (!DateTime::Parse(*date)) *date = DateTime::Now().Format();
  }
  const std::vector<ZuraCollectable> owned = ItemsFromJson(info.owned_items);
  for (ZavadTrophy& trophy : save.trophies) {
    trophy.unlocked = FindBy(owned, &ZuraCollectable::accessory_key, trophy.id) != nullptr;
  }
  save.CheckNumUnlocked();
}

void TakeRatings(ZavadSave& save, const Reply& reply) {
  for (const RatingsObject& entry : reply.As<std::vector<RatingsObject>>()) {
    ZavadApp* app = FindBy(save.allAppInfo, &ZavadApp::backendID, entry.service_id);
    if (!app) continue;
    app->rating = std::max(app->rating, entry.rating);
    app->abilityLevel = AbilityLevelFor(app->rating);
    app->progress = std::clamp(entry.progress, 0, kFullRatingProgress);
  }
}

void TakeScores(ZavadSave& save, const Reply& reply) {
  for (Levels& level : save.levels) {
    level.score = reply.json[level.id].AsInt();
    level.unlocked = level.score > 0;
  }
}

void TakeExperience(ZavadSave& save, const Reply& reply) {
  save.pExp.clear();
  save.rewards.clear();
  ReadJson(reply.json["xp"], save.pExp);
  ReadJson(reply.json["rewards"], save.rewards);
}

void TakeLearnSaves(ZavadSave& save, const Reply& reply) {
  save.playerLearnSaves.clear();
  ReadJson(reply.json["list"], save.playerLearnSaves);
}

void TakeEndlessRanks(ZavadSave& save, const Reply& reply) {
  save.endlessRanks = reply.As<std::vector<EndlessRank>>();
  for (const EndlessRank& rank : save.endlessRanks) {
    if (ZavadApp* app = save.AppOfGalaxy(rank.game_id)) app->endlessRating = rank.level_reached;
  }
}

struct Step {
  const char* path;
  void (*take)(ZavadSave&, const Reply&);
};

/// These come once nothing is left to send, so that they include it.
constexpr Step kProgressSteps[] = {
    {"/api/homework", TakeHomework},       {"/api/ratings", TakeRatings},
    {"/api/scores", TakeScores},           {"/api/playerxp", TakeExperience},
    {"/api/getlearnsave", TakeLearnSaves}, {"/api/endlessrankings", TakeEndlessRanks},
};

/// Does nothing once an earlier step has failed.
Routine Download(ZavadSave& save, Step step, LoginError& failure) {
  if (failure.errorID != LoginError::kNone) co_return;
  const Reply reply = co_await save.internals().client.Get(step.path);
  if (reply.ok()) {
    step.take(save, reply);
  } else {
    failure = {LoginError::kDetails, reply.error};
  }
}

void TakePetRecordAndOpenQueue(ZavadSave& save, const Reply& reply) {
  TakePetRecord(save, reply);
  UploadQueue& queue = save.internals().queue;
  queue.Open(save.internals().client.site.address, save.pInfo.pupil_id);
  queue.DropStateOlderThan(DateTime::Parse(reply.json["last_save"].AsString()).value_or(DateTime()));
}

}  // namespace

Routine NewGetDetails(ZavadSave& save, LoginError& failure) {
  SaveInternals& internals = save.internals();
  const Reply test =
      co_await internals.client.Send(HttpRequest::Get("/api/test"), Auth::TokenAndIdentity, Expect::Anything);
  if (!test.ok()) failure = {LoginError::kTokenTest, test.error};
  co_await Download(save, {"/api/details", TakeName}, failure);
  co_await Download(save, {kPetRecord, TakePetRecordAndOpenQueue}, failure);
  if (failure.errorID == LoginError::kNone && !internals.queue.empty()) {
    co_await SendQueue(save);
    co_await Download(save, {kPetRecord, TakePetRecord}, failure);
  }
  for (const Step& step : kProgressSteps) co_await Download(save, step, failure);
}

void ForgetDetails(ZavadSave& save) {
  save.pInfo = {};
  save.internals().queue = {};
  save.levels = catalogues::ReadLevels();
  save.trophies = catalogues::ReadTrophies(save.levels);
  save.CheckNumUnlocked();
  for (ZavadApp& app : save.allAppInfo) app.rating = app.abilityLevel = app.progress = app.endlessRating = 0;
}

}  // namespace vorby
