// The pupil's name and class settings, and what the game saves whole: pet, avatar, experience and learn games.
#include <algorithm>

#include "school/routes/routes.h"
#include "school/store/records.h"

namespace vorby::school {
namespace {

/// The pet's numbers, each with what the game can make of it.
constexpr std::pair<const char*, Range> kPetNumbers[] = {{"age", limit::kPetAge},
                                                         {"happiness", limit::kWellbeing},
                                                         {"hunger", limit::kWellbeing},
                                                         {"coins", limit::kCoins},
                                                         {"coin_streak", limit::kPetAge}};
// These tables drive both NewPet and SavePet, so a field added here is given a default and read
// from the upload alike.
constexpr const char* kPetTexts[] = {"ratings", "nickname"};
constexpr const char* kPetDates[] = {"daily_coins", "state_changed", "last_save"};
constexpr std::size_t kLongestPetText = 4096;
/// A new pupil's pet starts out fed and content.
constexpr int kNewPetWellbeing = 100;
// The eight bytes that begin a PNG file. None of them is zero, so the view made from the literal
// has its full length.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

Response Details(const Call&, Database& db, const Pupil& pupil) {
  Json details = StoryMenuProfile(db, pupil);
  details.update(db.Row("SELECT name, username FROM pupils WHERE id = ?", {pupil.id}));
  return JsonReply(details);
}

Response ClassSettings(const Call&, Database& db, const Pupil& pupil) {
  const Json row = db.Row("SELECT * FROM classes WHERE id = ?", {pupil.class_id});
  // The column holds a JSON array of galaxy ids. With "[3,7]", the apps with ids 3 and 7 are sent
  // as 0 and the others as 1; an id that belongs to no app has no effect.
  const std::vector<int> disabled = Json::parse(row["disabled_galaxies"].get<std::string>());
  Json states = Json::array();
  for (const App& app : Apps()) {
    const bool enabled = std::count(disabled.begin(), disabled.end(), app.galaxy_id) == 0;
    states.push_back({{"service_id", std::to_string(app.galaxy_id)}, {"enabled", enabled ? 1 : 0}});
  }
  // `services_enabled` is sent as a string that itself contains JSON, not as a nested array, hence
  // the dump.
  return JsonReply({{"vadoriraru_enabled", row["pet_enabled"] == 1},
                    {"storymode_enabled", row["story_mode_enabled"] == 1},
                    {"services_enabled", states.dump()}});
}

// Nothing is returned when the pupil has no save of that kind, which lets Pet fall back on its
// defaults and SaveReply send an empty reply.
std::optional<Json> StoredSave(Database& db, const Pupil& pupil, std::string_view kind) {
  const auto text = db.Text("SELECT json FROM saves WHERE pupil_id = ? AND kind = ?", {pupil.id, kind});
  return text ? std::optional<Json>(Json::parse(*text)) : std::nullopt;
}

Json NewPet() {
  Json pet = {{"owned_items", "[]"}, {"equipped_items", ""}, {"player_exp", ""}};
  for (const auto& [name, range] : kPetNumbers) pet[name] = 0;
  for (const char* name : kPetTexts) pet[name] = "";
  for (const char* name : kPetDates) pet[name] = "";
  // This must follow the loop over the numbers, which would set both back to 0.
  pet["happiness"] = pet["hunger"] = kNewPetWellbeing;
  return pet;
}

Response Pet(const Call&, Database& db, const Pupil& pupil) {
  Json pet = NewPet();
  // The save is laid over a new pet, so a field that it lacks keeps its default: one with only 40
  // coins would be sent with those coins and a hunger of 100. `player_exp` is not among the fields
  // that SavePet stores.
  if (const auto saved = StoredSave(db, pupil, save_kind::kPet)) pet.update(*saved);
  // Set last, so the id is the signed-in pupil's whatever the save holds.
  pet["pupil_id"] = pupil.id;
  return JsonReply(pet);
}

Response SavePet(const Call& call, Database& db, const Pupil& pupil) {
  // Without this field the upload would wipe the pupil's items and trophies.
  if (call.form.Bytes("owned_items").empty()) throw BadField("owned_items");
  // Both are checked as JSON but stored as the text that was sent, which is also how NewPet holds
  // them. `equipped_items` may be empty, since JsonText lets empty text through.
  Json pet = {{"owned_items", call.form.JsonText("owned_items", Json::value_t::array)},
              {"equipped_items", call.form.JsonText("equipped_items", Json::value_t::object)}};
  for (const auto& [name, range] : kPetNumbers) pet[name] = call.form.Integer(name, range);
  for (const char* name : kPetTexts) pet[name] = call.form.Text(name, kLongestPetText);
  for (const char* name : kPetDates) pet[name] = call.form.Date(name, call.now);
  // All fields have been read and checked by now, so a bad one throws before the earlier save is
  // touched.
  RecordSave(db, pupil.id, save_kind::kPet, pet);
  return SavedReply();
}

Response SaveAvatar(const Call& call, Database& db, const Pupil& pupil) {
  RequireSelf(pupil, call.form.Integer("id"));
  const std::string_view image = call.form.Bytes("image");
  if (!image.starts_with(kPngSignature)) throw BadField("image");
  // The row is written under the signed-in pupil's id, not the one in the form. Only the first
  // bytes of the image have been checked; it is not decoded.
  db.Execute("REPLACE INTO avatars VALUES (?, ?)", {pupil.id, Blob{image}});
  return SavedReply();
}

Response SaveReply(const std::optional<Json>& save) { return save ? JsonReply(*save) : EmptyReply(); }

/// The JSON object in `field`, each of whose `lists` must be an array of objects.
Json RecordOfLists(const Form& form, const std::string& field, std::initializer_list<const char*> lists) {
  Json record = ParseSentJson(form.Bytes(field));
  const auto is_object = [](const Json& item) { return item.is_object(); };
  for (const char* name : lists) {
    const auto list = record.find(name);
    // Malformed JSON, or JSON that is not an object, is caught here too: `find` then gives the
    // end, as for a missing list. That works because each caller names at least one list; with
    // none, such a value would be returned as it is. An empty array passes.
    if (list == record.end() || !list->is_array() || !std::all_of(list->begin(), list->end(), is_object)) {
      throw BadField(field);
    }
  }
  return record;
}

Response Experience(const Call&, Database& db, const Pupil& pupil) {
  return SaveReply(StoredSave(db, pupil, save_kind::kExperience));
}

/// Each app's points must be what the game can give.
Response SaveExperience(const Call& call, Database& db, const Pupil& pupil) {
  const Json experience = RecordOfLists(call.form, "playerexp", {"xp", "rewards"});
  for (const Json& points : experience["xp"]) {
    // RecordOfLists has made sure that `xp` exists and holds only objects; without that, `value`
    // would throw a JSON error instead of a refusal. A missing count becomes null, which is not a
    // number and so is refused.
    const Json& count = points.value("playerEXP", Json());
    if (!count.is_number() || !limit::kExperience.Holds(count.get<double>())) throw BadField("playerexp");
  }
  RecordSave(db, pupil.id, save_kind::kExperience, experience);
  return SavedReply();
}

Response LearnGames(const Call&, Database& db, const Pupil& pupil) {
  return SaveReply(StoredSave(db, pupil, save_kind::kLearn));
}

Response SaveLearnGames(const Call& call, Database& db, const Pupil& pupil) {
  // The record is checked while the arguments are evaluated, so a bad upload throws before
  // RecordSave runs.
  RecordSave(db, pupil.id, save_kind::kLearn, RecordOfLists(call.form, "save", {"list"}));
  return SavedReply();
}

}  // namespace

// Experience is read and written at one path, told apart by the method, while the pet and the
// learn games have a path for each direction.
Routes AccountRoutes() {
  return {
      {"GET", "/api/details", ForPupil(Details)},
      {"GET", "/api/classroomsettings", ForPupil(ClassSettings)},
      {"GET", "/api/vadoriraru", ForPupil(Pet)},
      {"POST", "/api/vadoriraruRework", ForPupil(SavePet)},
      {"POST", "/api/uploadAvatar", ForPupil(SaveAvatar)},
      {"GET", "/api/playerxp", ForPupil(Experience)},
      {"POST", "/api/playerxp", ForPupil(SaveExperience)},
      {"GET", "/api/getlearnsave", ForPupil(LearnGames)},
      {"POST", "/api/dolearnsave", ForPupil(SaveLearnGames)},
  };
}

}  // namespace vorby::school
