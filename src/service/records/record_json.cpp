// How each record is read from, and written to, the service's JSON.
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "service/records/account.h"
#include "service/records/app.h"
#include "service/records/competitions.h"
#include "service/records/duels.h"
#include "service/records/homework.h"
#include "service/records/progress.h"
#include "service/records/results.h"
#include "service/zura_stats.h"

namespace vorby {
namespace {

// Fallback for timelimit in Homework::Fields, in the same unit as the service's own value.
constexpr int kUsualTimeLimit = 300;

/// A date that cannot be read stays the earliest date.
void ReadDate(JsonFields& f, std::string_view name, DateTime& date) {
  std::string text;
  f(name, text);
  // The fallback is what date held before the call, so a text that does not parse leaves the field
  // as it was.
  date = DateTime::Parse(text).value_or(date);
}

/// Reads a list that the service sends as JSON inside a text.
template <class T>
void ReadEmbedded(JsonFields& f, std::string_view name, std::vector<T>& list) {
  std::string text;
  f(name, text);
  // A text that parses replaces the whole list instead of adding to it; one that does not leaves
  // the entries that were there. LeagueSubmission::Fields relies on this to notice that its first
  // source gave nothing.
  list = FromJson<std::vector<T>>(text).value_or(list);
}

/// Makes a topic of each word of the teacher's list, which comes as an array or as an object of numbered members.
void AddWordList(Homework& homework) {
  // Homework without a word list keeps just the topics that the service sent, and no warning is
  // logged for it.
  if (homework.custom_list.empty()) return;
  // Text that is not JSON goes on as a null value instead of returning here, so that the check
  // below can warn about it.
  const Json sent = Json::Parse(homework.custom_list).value_or(Json());
  // The member names are dropped here: {"list": [a, b]} and {"list": {"1": a, "2": b}} both end as
  // the array [a, b], which can be read into the vector.
  ReadJson(Json::Array(sent["list"].items()), homework.customlist);
  if (homework.customlist.empty()) log::Warning("Homework {} has a word list that cannot be read", homework.id);
  for (const SpellingQuestion& word : homework.customlist) {
    // A word with id 7 and question "cat" becomes a topic with id 7, name "cat" and topic_key "7".
    // Its galaxy is the spelling one, whatever galaxy_id the homework has. The initialisers must
    // stay in the order in which HwTopic declares its members.
    homework.topics.push_back(
        {.id = word.id, .name = word.question, .topic_key = std::to_string(word.id), .galaxy_id = galaxy::kSpelling});
  }
}

}  // namespace

// As in the other Fields methods here, the quoted name belongs to the service's JSON and the
// second argument is the member. Renaming a member is a local change; a changed text no longer
// matches the JSON.
void ZavadInfo::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("age", age);
  f("happiness", happiness);
  f("hunger", hunger);
  f("ratings", ratings);
  f("equipped_items", equipped_items);
  f("owned_items", owned_items);
  f("coins", coins);
  f("coin_streak", coin_streak);
  f("daily_coins", daily_coins);
  f("state_changed", state_changed);
  f("last_save", last_save);
  f("nickname", nickname);
}

// GetSchools reads a list of these before anybody has signed in.
void SchoolDetails::Fields(JsonFields& f) {
  f("school_id", school_id);
  f("school_name", school_name);
  f("postcode", postcode);
  f("has_wonde", has_wonde);
}

void ServiceState::Fields(JsonFields& f) {
  f("service_id", service_id);
  // ClassroomSettings::AppEnabled turns an app off when this is 0 and service_id equals the app's
  // backendID.
  f("enabled", enabled);
}

void ClassroomSettings::Fields(JsonFields& f) {
  f("vadoriraru_enabled", vadoriraru_enabled);
  f("storymode_enabled", storymode_enabled);
  // This list is a text within the JSON, so it needs a second parse. If that fails the list stays
  // as it was, and an empty list leaves every app enabled.
  ReadEmbedded(f, "services_enabled", service_states);
}

void QuestionAnswered::Fields(JsonFields& f) {
  f("question", question);
  f("correct", correct);
  f("answer", answer);
}

void TopicInfoHolder::Fields(JsonFields& f) {
  f("topic_key", topic_key);
  f("num_asked", num_asked);
  f("num_correct", num_correct);
  f("average_ans_time", average_ans_time);
  f("total_time_taken", total_time_taken);
  f("homework_id", homework_id);
}

void TopicStat::Fields(JsonFields& f) {
  f("galaxy_id", galaxy_id);
  f("topic_key", topic_key);
  f("name", name);
  f("num_asked", num_asked);
  f("num_correct", num_correct);
  f("difficulty", difficulty);
}

void SpellingSave::Fields(JsonFields& f) {
  f("topic_key", topic_key);
  f("score", score);
}

void RatingsObject::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("service_id", service_id);
  f("rating", rating);
  f("progress", progress);
}

void PlayerExp::Fields(JsonFields& f) {
  f("galaxyID", galaxyID);
  f("playerEXP", playerEXP);
}

void ExpRewards::Fields(JsonFields& f) {
  f("rewardID", rewardID);
  // Spelled galaxyid here, galaxyID in PlayerExp and galaxy_id in TopicStat. These are keys of the
  // JSON, so they cannot be made alike on this side alone.
  f("galaxyid", galaxyid);
  f("expRequired", expRequired);
  f("coinAmount", coinAmount);
}

void PlayerLearnSave::Fields(JsonFields& f) {
  f("subject", subject);
  f("topic", topic);
  f("round", round);
  f("homeworkID", homeworkID);
}

void LeagueSubmission::Fields(JsonFields& f) {
  f("id", id);
  f("pupil_id", pupil_id);
  f("pname", pname);
  f("classroomname", classroomname);
  f("game_id", game_id);
  f("homework_id", homework_id);
  f("level_reached", level_reached);
  f("rating", rating);
  f("platform", platform);
  f("answers", answers);
  ReadDate(f, "created_at", date_created_at);
  ReadDate(f, "updated_at", date_updated_at);
  ReadEmbedded(f, "tstats", sub_topicstats);
  // Tried only when tstats left the list empty, so tstats wins when both are sent and their topics
  // are not added together.
  if (sub_topicstats.empty()) ReadEmbedded(f, "topicstats", sub_topicstats);
  // Has to follow the reading of the topics, since it adds them up: called earlier on a new
  // record, it would find none and leave the totals at 0.
  GenerateStats();
}

void ClashData::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("pname", pname);
  f("totalscore", totalscore);
  f("battlecount", battlecount);
}

void War::Fields(JsonFields& f) {
  f("id", id);
  f("galaxy_id", galaxy_id);
  f("starts_at", starts_at);
  f("ends_at", ends_at);
  f("mode", mode);
}

void WarScore::Fields(JsonFields& f) {
  f("id", id);
  f("war_id", war_id);
  f("pupil_id", pupil_id);
  f("pname", pname);
  f("classroom_id", classroom_id);
  f("classroom_name", classroom_name);
  f("school_id", school_id);
  f("school_name", school_name);
  f("trust_name", trust_name);
  f("total_asked", total_asked);
  f("total_correct", total_correct);
}

void PupilRank::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("correct", correct);
  f("rank", rank);
}

void EndlessRank::Fields(JsonFields& f) {
  f("game_id", game_id);
  f("level_reached", level_reached);
  f("score", score);
}

// Topics come from two places: the service's own list, read here, and AddWordList, which leaves
// best_attempt at its default.
void HwTopic::Fields(JsonFields& f) {
  f("id", id);
  f("name", name);
  f("topic_key", topic_key);
  f("galaxy_id", galaxy_id);
  f("best_attempt", best_attempt);
}

// AddWordList uses id and question for the topic that it makes; word stays only in the homework's
// customlist.
void SpellingQuestion::Fields(JsonFields& f) {
  f("id", id);
  f("question", question);
  f("word", word);
}

void Homework::Fields(JsonFields& f) {
  f("id", id);
  f("homework_name", homework_name);
  f("classroom_id", classroom_id);
  f("galaxy_id", galaxy_id);
  f("important", important);
  f("subject", subject);
  f("code", code);
  f("pin", pin);
  f("assessment_type", assessment_type);
  f("options", options);
  f("timelimit", timelimit);
  f("minimum", minimum);
  f("max_attempts", max_attempts);
  f("topics", topics);
  // The raw text as sent. AddWordList parses it into customlist, a separate member whose name
  // differs by one underscore.
  f("custom_list", custom_list);
  f("submissions", submissions);
  f("highest_level_reached", highest_level_reached);
  ReadDate(f, "starts_at", startDate);
  ReadDate(f, "ends_at", dueDate);
  // Needs both values to have been read. With timelimit 0 and minimum 0 the limit becomes 300;
  // with timelimit 0 and minimum 5 it stays 0.
  if (timelimit == 0 && minimum == 0) timelimit = kUsualTimeLimit;
  // Comes last because it uses id for its warning, parses custom_list, and adds its words behind
  // the topics already read.
  AddWordList(*this);
}

void Pupil::Fields(JsonFields& f) {
  f("id", id);
  f("username", username);
}

void ClassroomData::Fields(JsonFields& f) {
  f("id", id);
  f("name", name);
  f("pupils", pupils);
}

void DuelPupilPivot::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("duel_id", duel_id);
  // Belongs to the pair of pupil_id and duel_id, not to the pupil in general.
  f("accepted", accepted);
}

void DuelPupil::Fields(JsonFields& f) {
  f("id", id);
  f("username", username);
  f("pivot", pivot);
}

void DuelTopic::Fields(JsonFields& f) {
  f("id", id);
  f("topic_key", topic_key);
}

void DuelScoreData::Fields(JsonFields& f) {
  f("pupil_id", pupil_id);
  f("correct", correct);
  f("incorrect", incorrect);
}

void DuelData::Fields(JsonFields& f) {
  f("id", id);
  f("galaxy_id", galaxy_id);
  f("pupils", pupils);
  f("topics", topics);
  f("scores", scores);
  f("pupil_accepted", pupil_accepted);
  f("is_expired", is_expired);
  f("is_complete", is_complete);
}

void DuelScoresResponse::Fields(JsonFields& f) {
  f("duel_id", duel_id);
  f("scores", scores);
}

void ZuraCollectable::Fields(JsonFields& f) {
  f("accessory_key", accessory_key);
  f("quantity", quantity);
}

void CurrentCustomisation::Fields(JsonFields& f) {
  f("hatId", hatId);
  f("eyeColourId", eyeColourId);
  f("gloveId", gloveId);
  f("backgroundId", backgroundId);
  f("clothesId", clothesId);
  f("accessoriesId", accessoriesId);
  f("musicId", musicId);
  f("petId", petId);
  f("objectId", objectId);
  f("minigameId", minigameId);
  f("shipId", shipId);
  f("shipColourId", shipColourId);
  f("trailId", trailId);
  f("trailColourId", trailColourId);
  f("decalId", decalId);
  // Color here but Colour in eyeColourId and shipColourId: the keys have to keep these spellings
  // to match the JSON.
  f("leftColorId", leftColorId);
  f("rightColorId", rightColorId);
}

}  // namespace vorby
