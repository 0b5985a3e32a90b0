/*
 * Sets up what each service test runs on: a temporary device folder and school database, a few
 * mounted catalogue rows, and recorders in place of the screens. Restart replaces the pilot and
 * the save but keeps the folder, so what the game remembers must have come from disk or from the
 * school. Without a school URL, requests go through a transport that logs them in sent and answers
 * from canned or from the in-process school. With one, they bypass it, so sent stays empty and
 * canned goes unused. Finish runs the pilot until work and saving end, after which the query
 * helpers can be trusted.
 */
#include "service/fixture.h"

#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "service/notices.h"
#include "service/site.h"

namespace vorby {
namespace {

// Every row needs seven fields, so one without a levelPack still ends in a tab. LT1 and LT10 share
// the group Number_Sense with the trophy TSense.
constexpr char kLevels[] =
    "id\tyear\tname\tlevelPath\tdescription\tbelongsTo\tlevelPack\n"
    "LT1\t1\tFirst\tLevels/First/Stage1\tThe first.\tNumber_Sense\tfirst\n"
    "LT10\t4\tTenth\tLevels/Tenth/Stage1\tThe tenth.\tNumber_Sense\t\n"
    // A level that the school knows too, for what must reach it.
    "Lvl_m07\t3\tSeventh\tLevels/Seventh/Stage1\tThe seventh.\tMultiplication\t\n";
constexpr char kTrophies[] = "id\tname\tbelongsTo\tgrade\nTSense\tAll Sense\tNumber_Sense\tplatinum\n";
constexpr char kTopics[] = "topic_key\tlevel\nadd1\t1\nadd2\t1\n";

/// A message's name, in a form that a template can take.
template <size_t kSize>
struct Name {
  // Left implicit so that a plain literal can be a template argument. kSize counts the closing
  // zero, so text works as a C string.
  constexpr Name(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }
  char text[kSize];
};

std::string Words(const auto& value) { return fmt::format(" {}", value); }
std::string Words(const LoginError& error) { return Words(error.errorID); }
std::string Words(SaveOutcome outcome) {
  // Indexed by the enumerator's value, so the order must follow SaveOutcome, and a new outcome
  // needs a name here.
  constexpr const char* kNames[] = {"Sent", "KeptOnDevice", "NeedsSignIn", "NotKept", "PartlyLost"};
  return Words(kNames[static_cast<int>(outcome)]);
}
std::string Words(const ZavadTrophy& trophy) { return Words(trophy.id); }
std::string Words(const DownloadProgress& progress) { return Words(progress.text); }
template <class T>
std::string Words(const std::vector<T>& list) {
  // Two items give " [ a b ]" and none give " [ ]". Nested lists recurse through this same
  // overload.
  std::string words = " [";
  for (const T& item : list) words += Words(item);
  return words + " ]";
}

/// Stands in for every screen, and writes down what it is told.
class Recorder : public Component {
 public:
  // The list is borrowed. SaveTest declares told before pilot, so it outlives the components that
  // write to it.
  explicit Recorder(std::vector<std::string>* told) : told_(told) {}

  void ListMessages(Messages& messages) const override {
    ListPlain<"LoginTimer", "Return", "HideDownloadBar", "HideRequestPopup", "HideRequestPopup2", "HideRequestPopup3",
              "HideRequestPopupImmediate", "PopulateStats", "ArrangeHomework", "CheckWar", "OnDuelCreatedAndStored",
              "OnDuelAcceptedAndGameReady", "OnDuelActionCompleted", "UpdateRankDisplay", "BadWordsUnavailable">(
        messages);
    List<int, "DailyPopup", "NewCoins", "OnScoresFetched">(messages);
    List<std::string, "ShowRequestPopup", "ShowRequestPopupHideWarning", "PlayGame", "OnDuelCreationFailed">(messages);
    List<SaveOutcome, "HideSaveSpinner">(messages);
    List<LoginError, "Error">(messages);
    List<ZavadTrophy, "TrophyPopUp">(messages);
    List<DownloadProgress, "ShowDownloadBar">(messages);
    List<std::vector<std::string>, "CheckNickName">(messages);
    List<std::vector<std::vector<std::string>>, "UpdateQuestions">(messages);
  }

 private:
  template <Name... kNames>
  static void ListPlain(Messages& messages) {
    (messages.Add(kNames.text, &Recorder::Note<kNames>), ...);
  }
  template <class T, Name... kNames>
  static void List(Messages& messages) {
    (messages.Add(kNames.text, &Recorder::NoteWith<kNames, T>), ...);
  }
  // A handler is not handed the message's name, so each name gets its own instantiation to
  // remember it.
  template <Name kName>
  void Note() {
    told_->push_back(name() + "." + kName.text);
  }
  template <Name kName, class T>
  void NoteWith(const T& value) {
    told_->push_back(name() + "." + kName.text + Words(value));
  }

  std::vector<std::string>* told_;
};

// The URL must begin with the current site address, which is cut off by length alone. Without a
// query, find gives npos and the whole rest is kept.
std::string PathOf(const HttpRequest& request) {
  const std::string target = request.url.substr(Site::FromSettings().address.size());
  return target.substr(0, target.find('?'));
}

}  // namespace

TempFolder::TempFolder() : path((std::filesystem::temp_directory_path() / "vorby-XXXXXX").string()) {
  // mkdtemp writes the chosen name over the X's, so path then holds the real folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path); }

SaveTest::SaveTest() {
  setenv("no_proxy", "127.0.0.1", 1);
  options.dataFolder = folder.path + "/device";
  options.schoolDatabase = folder.path + "/school.db";
  // There is no pilot yet, so the calendar starts at the default in options.
  Restart(0);
}

void SaveTest::Restart(int secondsLater) {
  // Reads the running game's clock, so it must come before the reset below.
  options.calendarStart = (pilot ? DateTime::UtcNow().unixSeconds() : options.calendarStart) + secondsLater;
  pilot.reset();
  pilot.emplace(options);
  // canned is not cleared, so answers set before a restart still hold after it.
  sent.clear();
  told.clear();
  resources::Mount("catalogues/levels/test.tsv", kLevels);
  resources::Mount("catalogues/trophies/test.tsv", kTrophies);
  resources::Mount("catalogues/topics/test.tsv", kTopics);
  if (options.schoolUrl.empty()) {
    http::SetTransport([this](const HttpRequest& request) {
      sent.push_back(request);
      // Canned answers go by path alone, whatever the method or query.
      return canned.contains(PathOf(request)) ? canned[PathOf(request)] : AskSchool(PilotSchool(), request);
    });
  }
  for (const char* name :
       {"Login", "DailyRewardPopup", "NotificationCam", "HubOrganiser", "Homework", "CompetitionScreen", "Screen"}) {
    NewObject({}, name)->Add<Recorder>(&told);
  }
  screen = Find("Screen");
  save = ZavadSave::Create();
}

void SaveTest::RestartAs(const std::string& username, int secondsLater) {
  Restart(secondsLater);
  SignIn(*pilot, username);
}

void SaveTest::Finish(RoutineHandle work) {
  // Both are needed: an upload can outlast the routine that began it, and Save passes no routine
  // at all.
  WaitForService(*pilot, [&] { return work.done() && !save->isSaving; });
}

void SaveTest::Save() {
  save->DoSave();
  Finish();
}

std::vector<HttpRequest> SaveTest::SentTo(std::string_view path) const {
  std::vector<HttpRequest> requests = sent;
  std::erase_if(requests, [&](const HttpRequest& request) { return PathOf(request) != path; });
  return requests;
}

std::string SaveTest::LastField(std::string_view path, std::string_view name) const {
  const std::vector<HttpRequest> requests = SentTo(path);
  if (requests.empty()) return "(never sent)";
  const std::string start = http::Escape(name) + "=";
  for (const std::string& field : Split(requests.back().body, "&")) {
    // Only the bar and the hash sign are unescaped: "a%7Cb%20c" reads as "a|b%20c".
    if (field.starts_with(start)) return Replace(Replace(field.substr(start.size()), "%7C", "|"), "%23", "#");
  }
  return "(absent)";
}

std::vector<std::string> SaveTest::PathsPosted() const {
  std::vector<std::string> paths;
  for (const HttpRequest& request : sent) {
    // These are whole URLs, with the address in front, in the order sent.
    if (request.method == "POST") paths.push_back(request.url);
  }
  return paths;
}

std::shared_ptr<Homework> SaveTest::HomeworkNamed(std::string_view name) const {
  for (const auto& homework : save->allHomework) {
    if (homework->homework_name == name) return homework;
  }
  throw std::runtime_error(fmt::format("there is no homework named {}", name));
}

int SaveTest::AskedAtSchool(std::string_view topicKey) {
  Finish(save->GetTopicStats());
  int asked = 0;
  // Adds up all rows of the topic, and gives 0 when it has none.
  for (const TopicStat& row : save->topicStats) asked += row.topic_key == topicKey ? row.num_asked : 0;
  return asked;
}

Submission Played(std::string topicKey, int correct, int asked, std::string homeworkId) {
  // The topic's record takes asked before correct, the reverse of the parameters.
  return Submission(homeworkId, {{topicKey, asked, correct, 2.5f, 60, homeworkId}}, {{"1 + 1", true, "2"}});
}

}  // namespace vorby
