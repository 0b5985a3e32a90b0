// The chain of downloads that follows a token.
#include "service/catalogues.h"
#include "service/internals.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

constexpr char kDefaultOutfit[] =
    R"({"hatId":"","eyeColourId":"","gloveId":"","backgroundId":"","clothesId":"","accessoriesId":"",)"
    R"("musicId":"","petId":"","objectId":"","leftColorId":"","rightColorId":""})";

/// The forms of that kind that are still on this device, each as an object of texts.
std::vector<Json> Unsent(SaveInternals& internals, Upload::Kind kind) {
  // Every value becomes a text here, numbers included, and keeps the name that the form gave it.
  std::vector<Json> records;
  for (const HttpFields& form : internals.queue.Waiting(kind)) {
    Json& record = records.emplace_back();
    for (const auto& [name, value] : form) record.Set(name, value);
  }
  return records;
}

/// The pupil's record, unless a newer one is still waiting on this device.
ZavadInfo NewestPetRecord(SaveInternals& internals, const Reply& reply) {
  // The order matters: the queue is opened under the pupil's id, which only this reply brings;
  // then states older than the school's record are dropped; and only what remains is laid over the
  // record.
  ZavadInfo info = reply.As<ZavadInfo>();
  internals.queue.Open(internals.client.site.name, info.pupil_id);
  internals.queue.DropStateOlderThan(DateTime::Parse(info.last_save).value_or(DateTime()));
  for (const Json& unsent : Unsent(internals, Upload::Kind::Pet)) ReadJson(unsent, info);
  return info;
}

/// The same for a record that goes up as JSON in a form's one field.
Json NewestRecord(ZavadSave& save, Upload::Kind kind, const Reply& reply) {
  const std::vector<HttpFields> unsent = save.internals().queue.Waiting(kind);
  // The record is the first field of the first waiting form, so such a form must have a field.
  // Text that does not parse gives way to the school's reply.
  return unsent.empty() ? reply.json : Json::Parse(unsent.front().front().second).value_or(reply.json);
}

void TakeName(ZavadSave& save, const Reply& reply) {
  // A reply without a name keeps the one typed at login.
  save.loginUsername = reply.json["name"].AsString(save.loginUsername);
}

void TakePetRecord(ZavadSave& save, const Reply& reply) {
  // `info` refers to the save's own record, so the repairs below change the save itself.
  ZavadInfo& info = save.pInfo = NewestPetRecord(save.internals(), reply);
  if (info.equipped_items.empty()) info.equipped_items = kDefaultOutfit;
  for (std::string* date : {&info.state_changed, &info.last_save}) {
    // An empty or unreadable date becomes the present time, so both can be parsed from here on.
    if (!DateTime::Parse(*date)) *date = DateTime::Now().Format();
  }
  const std::vector<ZuraCollectable> owned = ItemsFromJson(info.owned_items);
  for (ZavadTrophy& trophy : save.trophies) {
    // Set either way, not only to true, so a trophy that is missing from the pupil's items is
    // locked again.
    trophy.unlocked = FindBy(owned, &ZuraCollectable::accessory_key, trophy.id) != nullptr;
  }
  save.CheckNumUnlocked();
}

// Joins three sources: ratings already in memory, the school's, and those not sent yet. With 40 in
// memory and 35 from the school, 40 stays; an unsent 38 would then replace it, as it is taken
// without a comparison. The ability level is worked out again after each change.
void TakeRatings(ZavadSave& save, const Reply& reply) {
  for (const RatingsObject& entry : reply.As<std::vector<RatingsObject>>()) {
    ZavadApp* app = FindBy(save.allAppInfo, &ZavadApp::backendID, entry.service_id);
    if (!app) continue;
    app->rating = std::max(app->rating, entry.rating);
    app->abilityLevel = AbilityLevelFor(app->rating);
    app->progress = std::clamp(entry.progress, 0, kFullRatingProgress);
  }
  // Or the rating game would be asked for, and paid for, a second time.
  for (const Json& unsent : Unsent(save.internals(), Upload::Kind::Rating)) {
    ZavadApp* app = FindBy(save.allAppInfo, &ZavadApp::service_key, unsent["service_key"].AsString());
    if (!app) continue;
    app->rating = unsent["rating"].AsInt();
    app->abilityLevel = AbilityLevelFor(app->rating);
  }
}

// The better of the school's score and an unsent one counts: 3 and 5 give 5. The levels are
// unlocked last, so that a level whose only score is still waiting here opens too.
void TakeScores(ZavadSave& save, const Reply& reply) {
  for (Levels& level : save.levels) level.score = reply.json[level.id].AsInt();
  for (const Json& unsent : Unsent(save.internals(), Upload::Kind::Score)) {
    Levels* level = save.FindLevel(unsent["level_id"].AsString());
    if (level) level->score = std::max(level->score, unsent["score"].AsInt());
  }
  for (Levels& level : save.levels) level.unlocked = level.score > 0;
}

void TakeExperience(ZavadSave& save, const Reply& reply) {
  const Json record = NewestRecord(save, Upload::Kind::Experience, reply);
  // Both lists are emptied first, so nothing of an earlier record survives when the new one lacks
  // a part.
  save.pExp.clear();
  save.rewards.clear();
  ReadJson(record["xp"], save.pExp);
  ReadJson(record["rewards"], save.rewards);
}

void TakeLearnSaves(ZavadSave& save, const Reply& reply) {
  save.playerLearnSaves.clear();
  ReadJson(NewestRecord(save, Upload::Kind::LearnProgress, reply)["list"], save.playerLearnSaves);
}

void TakeEndlessRanks(ZavadSave& save, const Reply& reply) {
  save.endlessRanks = reply.As<std::vector<EndlessRank>>();
  for (const EndlessRank& rank : save.endlessRanks) {
    if (ZavadApp* app = save.AppOfGalaxy(rank.game_id)) app->endlessRating = rank.level_reached;
  }
}

// One download, and the function that puts its reply into the save. The function runs only for a
// reply that succeeded.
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
  // This check turns separate calls into a chain: the first failure is the one that is kept, and
  // the later steps send nothing.
  if (failure.errorID != LoginError::kNone) co_return;
  const Reply reply = co_await save.internals().client.Get(step.path);
  if (reply.ok()) {
    step.take(save, reply);
  } else {
    failure = {LoginError::kDetails, reply.error};
  }
}

}  // namespace

// Runs the whole chain and leaves the outcome in `failure`, which must hold `kNone` at the start
// and outlive the routine. Steps that succeeded before a failure have already changed the save.
Routine NewGetDetails(ZavadSave& save, LoginError& failure) {
  const Reply test =
      co_await save.internals().client.Send(HttpRequest::Get("/api/test"), Auth::TokenAndIdentity, Expect::Anything);
  if (!test.ok()) failure = {LoginError::kTokenTest, test.error};
  co_await Download(save, {"/api/details", TakeName}, failure);
  co_await Download(save, {"/api/vadoriraru", TakePetRecord}, failure);
  // Must follow the pet record, whose arrival opens this pupil's queue. After a failure the queue
  // may not be open, so nothing is sent.
  if (failure.errorID == LoginError::kNone) co_await SendQueue(save);
  for (const Step& step : kProgressSteps) co_await Download(save, step, failure);
}

// Clears what belongs to one pupil, so that the next one starts from the catalogues.
void ForgetDetails(ZavadSave& save) {
  save.pInfo = {};
  save.internals().queue = {};
  save.levels = catalogues::GetLevelsInfo();
  // The trophies are built from the levels, so the levels have to be read first.
  save.trophies = catalogues::GetTrophyInfo(save.levels);
  save.CheckNumUnlocked();
  // `TakeRatings` never lets the school's rating lower the one in memory, so a rating left here
  // would pass to the next pupil.
  for (ZavadApp& app : save.allAppInfo) app.rating = app.abilityLevel = app.progress = app.endlessRating = 0;
}

}  // namespace vorby
