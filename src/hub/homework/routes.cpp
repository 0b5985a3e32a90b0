/*
 * Turns a homework into a Launch and carries it out. RouteOf takes the first row of kRoutes that
 * fits the homework's galaxy and type, CommonChoice fills in what all games share, and the row's
 * `prepare` adds what its own game reads or refuses. PlanLaunch does this on a copy of the save
 * object's choices, so CanLaunch can ask about any homework without starting it. Only
 * LaunchHomework writes the plan back, and it does so after the check has passed.
 */
#include "hub/homework/routes.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "framework/scene_change.h"
#include "hub/homework/assessment_type.h"
#include "service/notices.h"
#include "service/zavad_save.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/launchers.h"
#include "topics/hosts/question_checks.h"

namespace vorby::hub {
namespace {

constexpr char kTablesCheckScene[] = "Levels/Vadoriraru/MTC/MTCLevel";
constexpr int kAdditionGalaxy = 14, kMultiplicationGalaxy = 9;
// A homework's own time limit is taken from 1 to 12 seconds. Outside that range it is ignored.
constexpr int kLongestSeconds = 12;  ///< for a question of the tables check
constexpr size_t kEveryTable = 11;

/// A homework on its way to a game.
struct Task {
  // A reference, so the homework must outlive the task. PlanLaunch keeps both within one call.
  const Homework& homework;
  AssessmentType type;
};

/// One form of the tables check as an assessment, named by the first bar of its type.
struct TablesForm {
  // Compared with the whole first bar, so "mtcnet" does not also catch "mtcnetlimited".
  const char* key;
  // Which flag of the choice this form turns on, or null when it has none.
  bool GameChoice::*limitedSet = nullptr;
  bool practiceGame = true;
  // Becomes the choice's NETMTC.
  bool once = true;
  // Whether "access" in the type turns on MTCNextQuestion.
  bool takesAccess = true;
  // Whether the form may also be played as a clash battle.
  bool inClash = false;
};
constexpr TablesForm kTablesForms[] = {
    {.key = "mtcnet", .practiceGame = false, .inClash = true},
    {.key = "mtc6", .practiceGame = false, .once = false},
    {.key = "mtcnetlimited", .limitedSet = &GameChoice::MTCLimited, .inClash = true},
    {.key = "mtcnetlimited2", .limitedSet = &GameChoice::MTCLimited2},
    {.key = "mtcnetlimited3", .limitedSet = &GameChoice::MTCLimited3},
    {.key = "mtcfixed", .takesAccess = false},
};

// Null when no form fits. The route table uses that to tell a tables check from a maths paper.
const TablesForm* TablesFormOf(const AssessmentType& type) {
  for (const TablesForm& form : kTablesForms) {
    if (type.Bar(0) == form.key && (form.inClash || !type.IsClash())) return &form;
  }
  return nullptr;
}

// Each of these fills in what one kind of game reads, and is false when the homework does not say enough.

bool NothingMore(const Task&, Launch&) { return true; }

bool ChosenTables(const Task& task, Launch& launch) {
  const Homework& homework = task.homework;
  GameChoice& choice = launch.choice;
  if (homework.timelimit > 0 && homework.timelimit <= kLongestSeconds) choice.MTCTime = homework.timelimit;
  choice.MTCTask = true;
  // Joined with |= because CommonChoice may already have turned it on from the homework's options.
  choice.MTCNextQuestion |= task.type.Has("access");
  // A homework that lists all the tables is played as the whole check. Any shorter list becomes
  // practice on just the tables named.
  if (homework.topics.size() == kEveryTable) return true;

  choice.practiceGame = true;
  for (const HwTopic& topic : homework.topics) {
    const std::vector<std::string> words = Split(topic.name, " ");  // "Multiply by 7"
    // The third word is the table, 7 in the example above. A name too short to have one makes the
    // whole plan fail, and is not merely skipped.
    if (words.size() < 3) return false;
    choice.MTCLevelsSelected.push_back(ParseInt(words[2]).value_or(0));
  }
  return !homework.topics.empty();
}

bool TablesAssessment(const Task& task, Launch& launch) {
  // Cannot be null here: the route that leads to this function is taken only when TablesFormOf has
  // found a form for the same type.
  const TablesForm& form = *TablesFormOf(task.type);
  GameChoice& choice = launch.choice;
  choice.MTCTask = true;
  choice.practiceGame = form.practiceGame;
  choice.NETMTC = form.once;
  choice.MTCNextQuestion |= form.takesAccess && task.type.Has("access");
  if (form.limitedSet) choice.*form.limitedSet = true;
  // A clash battle keeps the time already in the choice.
  if (form.limitedSet && !task.type.IsClash()) choice.MTCTime = kLongestSeconds;
  return true;
}

bool NamedPaper(const Task& task, Launch& launch) {
  launch.choice.MathsAssessmentBackendID = task.type.text();
  return true;
}

bool SpellingPaper(const Task& task, Launch& launch) {
  // "newspelling_3_autumn" becomes "3_autumn". A type that is nothing but the prefix leaves no
  // paper to open and is refused.
  launch.choice.MathsAssessmentBackendID = Replace(task.type.text(), "newspelling_", "");
  return !launch.choice.MathsAssessmentBackendID.empty();
}

bool SpagPaper(const Task& task, Launch& launch) {
  const AssessmentType& type = task.type;
  // "3_spag_autumn_grammar" gives "3autumngrammar", leaving out the series. A brennick paper goes
  // by its full type.
  launch.choice.MathsAssessmentBackendID =
      type.Part(3) == "brennick" ? type.text() : type.Part(0) + type.Part(2) + type.Part(3);
  return type.NamesAPaper();
}

// Builds the key by which the game finds its paper. "3_term_autumn_ar" gives "3autumnar", but
// "3_term_summer_ar" gives "3ar", as the summer term is left out. "4_term_progress_2" gives
// "R2PY4A2". The test for progress comes first, so it wins over the other forms.
std::string MathsPaperKey(const AssessmentType& type) {
  if (type.Has("progress")) return "R2PY" + type.Part(0) + "A" + type.Part(3);
  if (type.Has("arithmetic_test")) return type.text();
  const bool byTerm = type.Part(1) == "term" && type.Part(2) != "summer";
  return type.Part(0) + (byTerm ? type.Part(2) : "") + type.Part(3);
}

bool MathsPaper(const Task& task, Launch& launch) {
  launch.choice.MathsAssessmentBackendID = MathsPaperKey(task.type);
  return task.type.NamesAPaper();
}

bool StoryTopics(const Task& task, Launch& launch) {
  launch.worksheetTopics = task.homework.topics;
  return true;
}

/// Without a topic these games would ask their own questions, and hand nothing in.
bool NeedsStoryTopic(const Task& task, Launch& launch) {
  return StoryTopics(task, launch) && !task.homework.topics.empty();
}

bool LearnTopic(const Task& task, Launch& launch) {
  // Only the first topic is played, and `front` needs there to be one.
  if (task.homework.topics.empty()) return false;
  const HwTopic& topic = task.homework.topics.front();
  GameChoice& choice = launch.choice;
  choice.playingLearnMode = true;
  choice.LearnSpellingTopic = topic.topic_key;
  if (topic.galaxy_id == kAdditionGalaxy) {
    choice.LearnMultLevel = topic.topic_key;
    choice.LearnSpellingTopic = fmt::format("{}|{}", choice.LearnMultNumber, choice.LearnMultLevel);
  }
  return true;
}

bool LearnTable(const Task& task, Launch& launch) {
  // Must come first: it refuses a homework without topics, which the next line relies on, and it
  // writes LearnMultLevel for some galaxies, which is replaced below.
  if (!LearnTopic(task, launch)) return false;
  const std::string& key = task.homework.topics.front().topic_key;
  // With the key "mult7" and the type "learn|2", the number is 7 and the level "2". Both the
  // "mult" and a second bar are required.
  launch.choice.LearnMultNumber = ParseInt(Replace(key, "mult", "")).value_or(0);
  launch.choice.LearnMultLevel = task.type.Bar(1);
  return Contains(key, "mult") && !launch.choice.LearnMultLevel.empty();
}

bool TopicPractice(const Task& task, Launch& launch) {
  // The list is made even if it stays empty, because its presence is what tells LaunchHomework
  // that this is topic practice. With custom questions no topic keys are added.
  launch.practiceKeys.emplace();
  if (launch.choice.useCustomQuestions) return true;
  for (const HwTopic& topic : task.homework.topics) launch.practiceKeys->push_back(topic.topic_key);
  return true;
}

constexpr int kAnyGalaxy = 0;
constexpr char kAppsOwnGame[] = "";
enum class Use { Any, NotInClash };

struct Route {
  int galaxy;
  const char* word;  ///< that the type must contain
  const char* scene;
  // Runs after the common choices are in place. When it returns false, there is no plan and no
  // later route is tried.
  bool (*prepare)(const Task&, Launch&);
  Use use = Use::Any;
  bool (*alsoNeeds)(const AssessmentType&) = nullptr;
};

/// The first that fits is taken.
constexpr Route kRoutes[] = {
    {galaxy::kMathsCatchUp, "", kAppsOwnGame, NothingMore},
    {galaxy::kLiteracyCatchUp, "", kAppsOwnGame, NothingMore},
    {galaxy::kTablesCheck, "", kTablesCheckScene, ChosenTables},

    {galaxy::kAssessments, "newspelling", "Levels/NewAssessment/NewSpelling/SpellingAssessments", SpellingPaper,
     Use::NotInClash},
    {galaxy::kAssessments, "grammar_", "Levels/Vadoriraru/Grammar/GrammarAssessments", NamedPaper, Use::NotInClash},
    {galaxy::kAssessments, "ks1fixed", "Levels/Vadoriraru/KS1/KS1Assessments", NamedPaper, Use::NotInClash},
    {galaxy::kAssessments, "spag", "Levels/NewAssessment/SPAGAssessment/SPAGAssessmentLevel", SpagPaper},
    {galaxy::kAssessments, "", "Levels/Radazoz/NumberBondsNET/Stage1", NothingMore, Use::Any,
     [](const AssessmentType& type) { return type.IsNumberBonds(); }},
    {galaxy::kAssessments, "", kTablesCheckScene, TablesAssessment, Use::Any,
     [](const AssessmentType& type) { return TablesFormOf(type) != nullptr; }},
    {galaxy::kAssessments, "", "Levels/NewAssessment/NewAssessment/AssessmentLevel", MathsPaper},

    {kAnyGalaxy, "snake", "Levels/Heim/SpellingSnake/Stage1", StoryTopics, Use::NotInClash},
    {kAnyGalaxy, "frogger", "Levels/Heim/FroggerSpelling/Stage1", StoryTopics, Use::NotInClash},
    {kAnyGalaxy, "anagram", "Levels/Heim/AnagramSpelling/Stage1", StoryTopics, Use::NotInClash},
    {kAnyGalaxy, "sailing", "Levels/Heim/ScrollingSpelling/Stage1", StoryTopics, Use::NotInClash},
    {kAnyGalaxy, "feast", "Levels/Heim/GodsBanquette/Stage1", StoryTopics, Use::NotInClash},
    {kAnyGalaxy, "drope", "Levels/Heim/DropTheE/Stage1", NothingMore, Use::NotInClash},
    {kAnyGalaxy, "ytoi", "Levels/Heim/Y_TO_I/Stage1", NothingMore, Use::NotInClash},
    {kMultiplicationGalaxy, "alpacas", "Levels/Meso/RudevoDuzo/Stage1", NeedsStoryTopic, Use::NotInClash},
    {kMultiplicationGalaxy, "maze", "Levels/Meso/VadaRevirav/Stage1", NeedsStoryTopic, Use::NotInClash},
    {kMultiplicationGalaxy, "runner", "Levels/Meso/DadazerEvirez/Stage1", NeedsStoryTopic, Use::NotInClash},
    {kAnyGalaxy, "pirate", "Levels/Radazoz/PeckishPirate/Stage1", NeedsStoryTopic, Use::NotInClash},
    {kAnyGalaxy, "cannon", "Levels/Radazoz/VovoroZedezevorir/Stage1", NeedsStoryTopic, Use::NotInClash},

    {galaxy::kSpelling, "learn", "Levels/Heim/FourRounds/Stage1", LearnTopic},
    {galaxy::kPhonics, "learn", "Levels/Phobia/FourRoundsPhobia/Stage1", LearnTopic},
    {kAdditionGalaxy, "learn", "Levels/Radazoz/FourRoundsAdd/Stage1", LearnTopic},
    {kAnyGalaxy, "learn", "Levels/Meso/FourRoundsMult/Stage1", LearnTable},

    {kAnyGalaxy, "", kAppsOwnGame, TopicPractice},
};

// Order matters, so a narrow row must stand above a broader one: the tables check comes before the
// maths papers, which would otherwise take its types. The last row has to go on fitting every
// homework, since the result of the search is used without a check for the end.
const Route& RouteOf(const Task& task) {
  return *std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const Route& route) {
    return (route.galaxy == kAnyGalaxy || route.galaxy == task.homework.galaxy_id) && task.type.Has(route.word) &&
           (route.use == Use::Any || !task.type.IsClash()) && (!route.alsoNeeds || route.alsoNeeds(task.type));
  });
}

/// What every homework sets, whichever game it opens.
GameChoice CommonChoice(const Task& task, ZavadSave& save) {
  const Homework& homework = task.homework;
  const ZavadApp* app = save.AppOfGalaxy(homework.galaxy_id);
  // Copies just the GameChoice part of the save object, so what follows does not touch the save
  // itself.
  GameChoice choice = save;
  topics::ForgetTestChoices(choice);
  choice.useHWID = std::to_string(homework.id);
  choice.useCustomQuestions = !homework.customlist.empty();
  choice.currentApp = app ? app->appPosition : 0;
  choice.EndlessMode = choice.playingLearnMode = false;
  // The options of a clash battle are not read. For other homework, "access|disable_submit" turns
  // on both flags below.
  if (task.type.IsClash()) return choice;
  for (const std::string& option : Split(homework.options, "|")) {
    choice.MTCNextQuestion |= option == "access";
    choice.MTCDisableSubmit |= option == "disable_submit";
  }
  return choice;
}

}  // namespace

std::optional<Launch> PlanLaunch(const Homework& homework) {
  ZavadSave& save = *ZavadSave::save;
  const Task task{homework, AssessmentType(homework.assessment_type)};
  const Route& route = RouteOf(task);
  Launch launch{.scene = route.scene, .choice = CommonChoice(task, save)};
  // The app's position, set by CommonChoice, is also its index in allAppInfo.
  if (launch.scene == kAppsOwnGame) launch.scene = save.allAppInfo.at(launch.choice.currentApp).gamePath;
  if (!route.prepare(task, launch)) return std::nullopt;
  return launch;
}

bool CanLaunch(const Homework& homework) {
  const std::optional<Launch> launch = PlanLaunch(homework);
  // Checked from left to right, so the scene and its questions are looked at only when there is a
  // plan.
  return launch && SceneExists(launch->scene) && topics::HasQuestions(launch->scene, launch->choice);
}

void LaunchHomework(const Homework& homework) {
  ZavadSave& save = *ZavadSave::save;
  // Checked before anything is written, so a refused homework leaves the save object's choices as
  // they were.
  if (!CanLaunch(homework)) {
    log::Warning("No game can play homework {}, of type \"{}\"", homework.id, homework.assessment_type);
    save.StartRoutine(notices::Flash("This homework is not available."));
    return;
  }
  // CanLaunch has just made this same plan, and nothing has changed since, so it holds a value.
  const Launch launch = *PlanLaunch(homework);
  // Assigns only the GameChoice part and leaves the rest of the save object alone.
  static_cast<GameChoice&>(save) = launch.choice;
  // Written for every game, so topics from an earlier story game do not linger.
  save.worksheetTopics = launch.worksheetTopics;
  DestroyNow(save.storeObject);
  if (launch.practiceKeys) topics::GenericGetZavadText::StartThis()->FillSelected(*launch.practiceKeys);
  LeaveHubFor(launch.scene);
}

void LeaveHubFor(std::string scene) {
  LoadingScreen::doesSave = false;
  GoTo(std::move(scene));
}

}  // namespace vorby::hub
