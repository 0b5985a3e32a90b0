// `pilot`: the headless player's command line. Every command exits non-zero when the game logs an error.
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "desktop/settings.h"
#include "editions/legacy/saving.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/bench_budgets.h"
#include "pilot/command/arguments.h"
#include "pilot/command/bench.h"
#include "pilot/command/workers.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "pilot/monkey.h"
#include "pilot/question_export.h"
#include "pilot/scene_faults.h"
#include "pilot/scene_names.h"
#include "pilot/screenshots.h"
#include "pilot/script.h"
#include "pilot/watchdog.h"
#include "service/catalogues.h"
#include "service/notices.h"
#include "service/pilot_sign_in.h"
#include "service/site.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "topics/common/subject.h"

namespace vorby::command {
namespace {

constexpr int kUsualJobs = 2;
constexpr int kUsualMonkeySeconds = 60;
/// How often `pilot look` opens a scene to play it at random, and how many moves it makes each time.
constexpr int kUsualOpenings = 3, kUsualMoves = 30;
/// How long it first watches each opening untouched, as a child reads the first hint.
constexpr float kSecondsWatched = 5;
/// Longer than a piece takes to fly or fall past a box of advice, and long enough to hide what a child is reading.
constexpr double kSecondsCovered = 0.5;
constexpr int kUsualQuestionCount = 20;
constexpr int kLongestWindowSide = 8192;
/// Time for a start page to slide in.
constexpr float kSecondsToSettle = 1;
constexpr int kWrongUsage = 2;
/// Seconds of game time for a run of the screenshot tool, which shoots about ten pictures a second.
constexpr float kLongestScreenshotRun = 600;

/// Every scene when no name is given.
std::vector<std::string> ChosenScenes(const std::vector<std::string>& names) {
  if (names.empty()) return ScenePaths();
  std::vector<std::string> scenes;
  for (const std::string& name : names) {
    for (const std::string& path : ScenesNamed(name)) {
      if (std::find(scenes.begin(), scenes.end(), path) == scenes.end()) scenes.push_back(path);
    }
  }
  return scenes;
}

PilotOptions OptionsFrom(const Arguments& arguments) {
  PilotOptions options{.seed = static_cast<uint32_t>(arguments.Number("--seed", 1, 0)),
                       .dataFolder = arguments.Text("--data"),
                       .schoolUrl = arguments.Text("--school")};
  // A script or a monkey plays on past a game's end, on to its end page's buttons.
  options.stopsAtTheEnd = false;
  // A running school dates its homework by the real calendar.
  if (!options.schoolUrl.empty()) options.calendarStart = std::time(nullptr);
  if (arguments.Has("--trust")) options.settings[setting::kTrustedCertificate] = arguments.Text("--trust");
  // Which story menu to play, from the settings files and the environment, as the desktop program reads them; the
  // others would reach past the pilot's own school.
  const desktop::Settings settings = desktop::ReadSettings();
  for (const char* name : {legacy::setting::kYear, legacy::setting::kStudent}) {
    if (const auto found = settings.find(name); found != settings.end()) options.settings[name] = found->second;
  }
  if (!arguments.Has("--size")) return options;
  const std::vector<std::string> sides = Split(arguments.Text("--size"), "x");
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < 1 || longer > kLongestWindowSide) throw UsageError("--size takes, say, 1280x720");
  return options;
}

void ListScenes(const Arguments& arguments) {
  for (const std::string& path : ChosenScenes(arguments.words())) fmt::print("{}\n", path);
}

int LanguageNamed(const std::string& name);

void Play(const Arguments& arguments) {
  if (!arguments.words().empty()) throw UsageError("the script comes on standard input");
  Pilot pilot(OptionsFrom(arguments));
  TextReader::ChangeLanguage(LanguageNamed(arguments.Text("--language", "English")));
  PlayScript(pilot, std::cin, std::cout);
}

void Monkey(const Arguments& arguments) {
  if (arguments.words().empty() != arguments.Has("--all")) throw UsageError("name a scene, or give --all");
  PilotOptions options = OptionsFrom(arguments);
  options.mouse = options.seed % 2 == 0;
  const int seconds = arguments.Number("--seconds", kUsualMonkeySeconds);
  const int language = LanguageNamed(arguments.Text("--language", "English"));
  ForEachScene(ChosenScenes(arguments.words()), arguments.Number("--jobs", kUsualJobs), [&](const std::string& scene) {
    Pilot pilot(options);
    TextReader::ChangeLanguage(language);
    try {
      PlayAsMonkey(pilot, scene, static_cast<float>(seconds));
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("seed {}, at {:.1f} s: {}", options.seed, Now(Clock::Real), failure.what()));
    }
    fmt::print("ok {}\n", scene);
  });
}

void TakePicture(Pilot& pilot, const std::string& name) {
  // A look a few frames before the picture tells text that is sailing across the edge from text cut off.
  constexpr int kFramesToSeeMotion = 4;
  const InkPlaces earlier = InkOfTexts(pilot);
  pilot.Step(kFramesToSeeMotion);
  pilot.Shot(name + ".png");
  fmt::print("{}.png\n", name);
  for (const std::string& fault : LabelFaults(pilot, earlier)) fmt::print("warning: {}: {}\n", name, fault);
  pilot.CheckForErrors();
}

/// A minigame's start page once it has settled, and then each of its help pages in turn, from the start page and back
/// to it: `visit` is given the name of each as it shows, "start", "Gameplay1", "Learning2" and so on.
void VisitStartAndHelpPages(Pilot& pilot, const std::function<void(const std::string& page)>& visit) {
  pilot.Wait(kSecondsToSettle);
  visit("start");
  for (const char* button : {"Gameplay", "Learning"}) {
    if (!pilot.CanTap(button)) continue;
    pilot.Tap(button);
    pilot.Wait(kSecondsToSettle);
    for (int page = 1;; ++page) {
      visit(fmt::format("{}{}", button, page));
      if (!Find("Menubar/Next")->Get<GenericMenus>()->canPress()) break;
      pilot.Tap("Menubar/Next");
      pilot.Step();
    }
    pilot.Tap("Close");
    pilot.Wait(kSecondsToSettle);
  }
}

/// A language by its place in the list, its id ("RiverPlate"), its English name or its voice ("es-419"), as
/// `--language` gives it.
int LanguageNamed(const std::string& name) {
  std::vector<std::string> known;
  for (int i = 0; i < kLanguageCount; ++i) {
    const Language& language = kLanguages[i];
    if (name == std::to_string(i) || EqualIgnoringCase(name, language.id) ||
        EqualIgnoringCase(name, language.englishName) || EqualIgnoringCase(name, language.voice)) {
      return i;
    }
    known.push_back(language.id);
  }
  throw UsageError("there is no language " + name + "; these are: " + Join(known, " "));
}

void HideHints() {
  for (const Ref<GennericTutorial>& tutorial : FindAll<GennericTutorial>()) tutorial->SetActive(false);
}

void Gallery(const Arguments& arguments) {
  const std::vector<std::string>& words = arguments.words();
  if (words.empty()) throw UsageError("name a folder for the pictures");
  const PilotOptions options = OptionsFrom(arguments);
  const std::vector<std::string> scenes = ChosenScenes({words.begin() + 1, words.end()});
  const int language = LanguageNamed(arguments.Text("--language", "English"));
  ForEachScene(scenes, arguments.Number("--jobs", kUsualJobs), [&](const std::string& scene) {
    const Watchdog watchdog(scene);
    const std::string name = fmt::format("{}/{}", words[0], Replace(scene, "/", "_"));
    Pilot pilot(options);
    TextReader::ChangeLanguage(language);
    SignInOnOpening(!arguments.Has("--signed-out"));
    pilot.Open(scene);
    if (arguments.Has("--start")) {
      VisitStartAndHelpPages(pilot, [&](const std::string& page) { TakePicture(pilot, name + "_" + page); });
      return;
    }
    pilot.StartPlaying();
    if (arguments.Has("--no-hints")) HideHints();
    // The keys of `--tap`, by their words or names, open a tab or a view in turn: "HomeworkTab,Topics".
    std::string shown = name;
    for (const std::string& key : Split(arguments.Text("--tap", ""), ",")) {
      if (key.empty()) continue;
      pilot.Tap(key);
      pilot.Wait(kSecondsToSettle);
      shown += "_" + Replace(key, " ", "");
    }
    TakePicture(pilot, shown);
  });
}

/// The sizes to measure or look at: the one asked for, or a laptop's and a wide phone's.
std::vector<WindowSize> SizesFrom(const Arguments& arguments) {
  if (!arguments.Has("--size")) return {std::begin(kBenchSizes), std::end(kBenchSizes)};
  const PilotOptions options = OptionsFrom(arguments);
  return {{options.width, options.height}};
}

PilotOptions OptionsAt(const Arguments& arguments, WindowSize size) {
  PilotOptions options = OptionsFrom(arguments);
  options.width = size.width;
  options.height = size.height;
  return options;
}

/// A file that the workers of one command each add lines to, for the command to read once they have all ended.
class Tally {
 public:
  explicit Tally(const std::string& kind)
      : path_(std::filesystem::temp_directory_path() / fmt::format("vorby-{}-{}", kind, static_cast<long>(getpid()))) {
    std::filesystem::remove(path_);
  }
  ~Tally() { std::filesystem::remove(path_); }

  void Add(const std::string& line) const { std::ofstream(path_, std::ios::app) << line << '\n'; }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream kept(path_);
    for (std::string line; std::getline(kept, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path path_;
};

/// "1280x720" as a size.
WindowSize SizeNamed(const std::string& text) {
  const std::vector<std::string> sides = Split(text, "x");
  return {ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
}

void Judge(const std::vector<BudgetRow>& rows) {
  fmt::print("{}", BudgetTable(rows));
  if (const int over = Overruns(rows)) throw std::runtime_error(fmt::format("{} figures above their budgets", over));
}

/// Prints each scene's figures at each size as a line of JSON, then the worst of each beside its budget, and fails
/// when any is above. With `--changes` the scenes are opened one after another in one run, at each size; with `--drag`
/// a finger drags up and down over each while it is measured.
void Bench(const Arguments& arguments) {
  const std::vector<std::string> scenes = ChosenScenes(arguments.words());
  const std::vector<WindowSize> sizes = SizesFrom(arguments);
  std::vector<BudgetRow> rows;
  if (arguments.Has("--changes")) {
    // Each size in a run of its own, whose peak is its own.
    std::vector<std::string> runs;
    for (const WindowSize size : sizes) runs.push_back(fmt::format("{}x{}", size.width, size.height));
    const Tally tally("bench-changes");
    // Round every scene twice at least, so that the last round can be held against the first.
    const int changes = std::max(arguments.Number("--changes", 1), 2 * static_cast<int>(scenes.size()));
    ForEachScene(runs, static_cast<int>(runs.size()), [&](const std::string& size) {
      MeasureChanges(scenes, changes, OptionsAt(arguments, SizeNamed(size)), [&](const Json& figures) {
        fmt::print("{}\n", figures.Text());
        tally.Add(figures.Text());
      });
    });
    for (const WindowSize size : sizes) {
      std::vector<ChangeFigures> changes;
      for (const std::string& line : tally.Lines()) {
        const std::optional<Json> figures = Json::Parse(line);
        if (!figures || (*figures)["size"].AsString() != fmt::format("{}x{}", size.width, size.height)) continue;
        changes.push_back({(*figures)["scene"].AsString(), (*figures)["round"].AsInt(), (*figures)["rss_mb"].AsReal(),
                           (*figures)["peak_rss_mb"].AsReal()});
      }
      for (BudgetRow& row : JudgeChanges(changes, size)) rows.push_back(std::move(row));
    }
    return Judge(rows);
  }
  // Each scene at each size in a process of its own, so that one's peak memory is no other's.
  std::vector<std::string> work;
  for (const WindowSize size : sizes) {
    for (const std::string& scene : scenes) work.push_back(fmt::format("{} {}x{}", scene, size.width, size.height));
  }
  const Tally tally("bench");
  ForEachScene(work, arguments.Number("--jobs", 1), [&](const std::string& item) {
    const size_t space = item.rfind(' ');
    const Json figures = Measure(item.substr(0, space), OptionsAt(arguments, SizeNamed(item.substr(space + 1))),
                                 arguments.Has("--drag"));
    fmt::print("{}\n", figures.Text());
    tally.Add(figures.Text());
  });
  std::vector<SceneFigures> measured;
  for (const std::string& line : tally.Lines()) {
    const std::optional<Json> figures = Json::Parse(line);
    if (!figures) continue;
    const Json& f = *figures;
    measured.push_back({.scene = f["scene"].AsString(),
                        .size = SizeNamed(f["size"].AsString()),
                        .loadMs = f["load_ms"].AsReal(),
                        .stepMsP99 = f["step_ms_p99"].AsReal(),
                        .drawCalls = f["draw_calls"].AsInt(),
                        .frameMs = f["frame_ms"].AsReal(),
                        .referenceMs = f["reference_ms"].AsReal(),
                        .peakRssMb = f["peak_rss_mb"].AsReal(),
                        .rigidBodies = f["rigid_bodies"].AsBool()});
  }
  Judge(JudgeBench(measured));
}

/// The subjects, and the levels whose lister gives them a question, as `pilot questions` takes them.
void ListWhatHasQuestions(const Arguments& arguments) {
  Pilot pilot(OptionsFrom(arguments));
  std::vector<std::string> subjects, levels;
  for (const topics::Subject* subject : topics::AllSubjects()) subjects.push_back(subject->name);
  for (const Levels& level : catalogues::GetLevelsInfo()) {
    const QuestionLister::List& list = QuestionLister::For(level.id);
    try {
      if (list && !list(pilot, level.id, "practice", 1).empty()) levels.push_back(level.id);
    } catch (const std::exception&) {
      // a level that asks nothing the lister can print, such as a race
    }
  }
  (void)log::TakeErrors();
  fmt::print("Subjects: {}\nLevel keys: {}\n", Join(subjects, " "), Join(levels, " "));
}

void Questions(const Arguments& arguments) {
  if (arguments.words().empty()) return ListWhatHasQuestions(arguments);
  if (arguments.words().size() != 1) throw UsageError("name one subject or level key");
  const std::string mode = arguments.Text("--mode", "practice");
  if (mode != "practice" && mode != "rating" && mode != "catch-up") throw UsageError("there is no mode " + mode);
  const int count = arguments.Number("--count", kUsualQuestionCount);
  const int language = LanguageNamed(arguments.Text("--language", "English"));
  const QuestionLister::List& list = QuestionLister::For(arguments.words()[0]);
  if (!list) throw std::runtime_error("this build lists no questions for " + arguments.words()[0]);
  Pilot pilot(OptionsFrom(arguments));
  TextReader::ChangeLanguage(language);
  for (const ListedQuestion& question : list(pilot, arguments.words()[0], mode, count)) {
    const Json line = Json::Object({{"key", question.key},
                                    {"level", question.level},
                                    {"text", question.text},
                                    {"options", ToJsonValue(question.options)},
                                    {"answer", question.answer}});
    fmt::print("{}\n", line.Text());
  }
  pilot.CheckForErrors();
}

/// Writes a question file, or the fixed maths papers, as script lines for the web pages.
void ExportQuestions(const Arguments& arguments) {
  using namespace tools;
  const bool papers = arguments.Has("--papers");
  if (arguments.words().size() != (papers ? 0 : 1)) throw UsageError("name one question file, or say --papers");
  std::vector<AutoCreateCode> groups;
  if (papers) {
    const std::string seasonName = arguments.Text("--season", "Summer");
    const std::map<std::string, AssessmentSeason> seasons = {{"Summer", AssessmentSeason::Summer},
                                                             {"Autumn", AssessmentSeason::Autumn},
                                                             {"Spring", AssessmentSeason::Spring}};
    if (!seasons.count(seasonName)) throw UsageError("there is no season " + seasonName);
    if (!FixedPapers::Registered()) throw std::runtime_error("this build holds no fixed maths papers");
    Pilot pilot(OptionsFrom(arguments));  // the papers are read from the game's own sheets
    groups = ExportPapers(FixedPapers::Registered()(), !arguments.Has("--by-year"), seasons.at(seasonName));
  } else {
    std::ifstream file(arguments.words()[0], std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + arguments.words()[0]);
    groups = ExportQuestionFile(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  const std::string script = ScriptOf(groups);
  if (!arguments.Has("--out")) return fmt::print("{}", script);
  std::ofstream out(arguments.Text("--out"), std::ios::binary);
  out << script;
  if (!out.flush()) throw std::runtime_error("cannot write " + arguments.Text("--out"));
}

/// Settles each scene, then reports what its author got wrong (`SceneFaults`).
void Check(const Arguments& arguments) {
  const PilotOptions options = OptionsFrom(arguments);
  ForEachScene(ChosenScenes(arguments.words()), arguments.Number("--jobs", kUsualJobs), [&](const std::string& scene) {
    Pilot pilot(scene, options);
    pilot.Step();
    const std::vector<std::string> faults = SceneFaults(pilot);
    if (!faults.empty()) throw std::runtime_error(Join(faults, "; "));
    pilot.CheckForErrors();
    fmt::print("ok {}\n", scene);
  });
}

/// The faults that a `--known` file lists as still to be mended, a line each: language, size, scene and kind, apart by
/// spaces ("English 1280x720 Levels/Meso/RudevoDuzo/Stage1 hint-covers"). Lines starting with "#" are notes.
std::set<std::string> KnownLookFaults(const std::string& path) {
  std::set<std::string> known;
  if (path.empty()) return known;
  std::ifstream file(path);
  if (!file) throw UsageError("there is no file " + path);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line[0] != '#') known.insert(line);
  }
  return known;
}

/// The titles of a scene's tabs, such as the hub's, which the look opens one by one after the first screen; a tab's
/// key is named after its title and "Tab".
std::vector<std::string> TabsToLookAt(Pilot& pilot) {
  std::vector<std::string> tabs;
  const Ref<Object> organiser = Find(notices::kHub);
  if (!organiser) return tabs;
  for (const Ref<GenericMenus>& key : organiser->GetAllInChildren<GenericMenus>()) {
    const std::string& name = key->object()->name();
    if (name.ends_with("Tab") && pilot.CanTap(name)) tabs.push_back(name.substr(0, name.size() - 3));
  }
  return tabs;
}

/// Looks at each scene in play as a child would see it, then at each of its tabs ("App/Hub/Ranks"), and then, opened
/// afresh, at its start page and help pages ("Levels/Rurore/UnstableFooting/Stage1/Learning1"), at 1280x720,
/// 2400x1080 and 1024x768 or at the size given (`LookFaults`), in English or the language given, counts what it finds
/// by kind, and fails when it finds anything that the `--known` file does not list as still to be mended. Each scene is
/// looked at in a process of its own, which leaves a line a fault in a tally file for the counts at the end.
void Look(const Arguments& arguments) {
  // A look a few frames before the one judged tells what is moving across the screen's edge from what is cut off.
  constexpr int kFramesToSeeMotion = 4;
  std::vector<std::pair<int, int>> sizes = {{1280, 720}, {2400, 1080}, {1024, 768}};
  if (arguments.Has("--size")) sizes = {{OptionsFrom(arguments).width, OptionsFrom(arguments).height}};
  const std::string languageName = arguments.Text("--language", "English");
  const int language = LanguageNamed(languageName);
  const std::set<std::string> known = KnownLookFaults(arguments.Text("--known", ""));
  // No openings leave random play out.
  const int openings = arguments.Number("--openings", kUsualOpenings, 0);
  const int moves = arguments.Number("--moves", kUsualMoves);
  const std::filesystem::path tally =
      std::filesystem::temp_directory_path() / fmt::format("vorby-look-{}", static_cast<long>(getpid()));
  std::filesystem::remove(tally);
  const std::vector<std::string> scenes = ChosenScenes(arguments.words());
  for (const auto& size : sizes) {
    const int width = size.first, height = size.second;
    PilotOptions options = OptionsFrom(arguments);
    options.width = width;
    options.height = height;
    ForEachScene(scenes, arguments.Number("--jobs", kUsualJobs), [&](const std::string& scene) {
      const Watchdog watchdog(scene);
      Pilot pilot(options);
      TextReader::ChangeLanguage(language);
      pilot.Open(scene);
      pilot.StartPlaying();
      // What play shows again and again, as a box of advice over a card while it lies there, is told once.
      std::set<std::string> told;
      const auto report = [&](const std::string& seen, const std::vector<LookFault>& faults) {
        std::ofstream kept(tally, std::ios::app);
        for (const LookFault& fault : faults) {
          if (!told.insert(fmt::format("{} {} {}", seen, fault.kind, fault.what)).second) continue;
          const bool listed =
              known.contains(fmt::format("{} {}x{} {} {}", languageName, width, height, seen, fault.kind));
          fmt::print("{}{}x{} {}: {}: {}\n", listed ? "still to mend: " : "", width, height, seen, fault.kind,
                     fault.what);
          kept << fmt::format("{}{} at {}x{}\n", listed ? "known " : "", fault.kind, width, height);
          // With VORBY_SHOTS set, the screen as it was, to see the fault.
          if (const char* folder = std::getenv("VORBY_SHOTS"); folder && !listed) {
            pilot.Shot(fmt::format("{}/{} {}x{} {} {}.png", folder, languageName, width, height,
                                   Replace(seen, "/", "-"), fault.kind));
          }
        }
      };
      const auto judge = [&](const std::string& seen) {
        const Glance earlier = TakeGlance(pilot);
        pilot.Step(kFramesToSeeMotion);
        const std::vector<LookFault> faults = LookFaults(pilot, CaptureFrame(width, height), earlier);
        pilot.CheckForErrors();
        report(seen, faults);
      };
      judge(scene);
      for (const std::string& tab : TabsToLookAt(pilot)) {
        pilot.Tap(tab + "Tab");
        pilot.Wait(kSecondsToSettle);
        judge(scene + "/" + Replace(tab, " ", ""));
      }
      // The pages are looked at in the scene opened afresh, so that the play above began as a child's does, straight
      // from the start page.
      pilot.Open(scene);
      if (Find("MainMenu")) VisitStartAndHelpPages(pilot, [&](const std::string& page) { judge(scene + "/" + page); });
      // Then the screens that play passes through, which a first screen does not show: a piece come to lie under the
      // first hint while the child reads it, a card turned over, the next round's layout. The scene is opened afresh a
      // few times, since a game deals its rounds at random, watched a while, and played at random as the monkey plays.
      // A box of advice that something passes under, or that has yet to make way for what has come to rest under
      // it, covers it only when it has done so for a while.
      std::map<std::string, double> coveringSince;
      LookAboutAsMonkey(pilot, scene, openings, kSecondsWatched, moves, [&] {
        const Glance earlier = TakeGlance(pilot);
        pilot.Step(kFramesToSeeMotion);
        std::vector<LookFault> faults = PlayFaults(pilot, earlier);
        std::map<std::string, double> covering;
        std::erase_if(faults, [&](const LookFault& fault) {
          if (std::string_view(fault.kind) != "hint-covers") return false;
          const auto since = coveringSince.find(fault.what);
          const double from = since == coveringSince.end() ? Now() : since->second;
          covering[fault.what] = from;
          return Now() - from < kSecondsCovered;
        });
        coveringSince = std::move(covering);
        report(scene + "/play", faults);
        pilot.CheckForErrors();
      });
    });
  }
  std::map<std::string, int> counts;
  std::ifstream kept(tally);
  for (std::string line; std::getline(kept, line);) ++counts[line];
  std::filesystem::remove(tally);
  int found = 0;
  for (const auto& [width, height] : sizes) {
    for (const char* kind : kLookFaultKinds) {
      const int count = counts[fmt::format("{} at {}x{}", kind, width, height)];
      const int listed = counts[fmt::format("known {} at {}x{}", kind, width, height)];
      fmt::print("{} at {}x{}: {}{}\n", kind, width, height, count,
                 listed > 0 ? fmt::format(" and {} still to mend", listed) : "");
      found += count;
    }
  }
  if (found > 0) {
    throw std::runtime_error(
        fmt::format("{} faults of look or touch, listed above; replay a scene's with: pilot look SCENE --seed {}{}{}",
                    found, OptionsFrom(arguments).seed,
                    sizes.size() == 1 ? fmt::format(" --size {}x{}", sizes[0].first, sizes[0].second) : "",
                    languageName == "English" ? "" : " --language " + languageName));
  }
}

void Screenshots(const Arguments& arguments) {
  using namespace tools;
  if (arguments.words().size() != 1) throw UsageError("name the folder for the pictures");
  const std::string modeName = arguments.Text("--mode", "normal");
  const std::optional<ScreenshotMode> mode = ScreenshotModeNamed(modeName);
  if (!mode) throw UsageError("there is no mode " + modeName);
  const std::filesystem::path folder = arguments.words()[0];
  std::filesystem::create_directories(folder);

  Pilot pilot(kScreenshotScene, OptionsFrom(arguments));
  const Ref<ScreenshotTool> tool = FindFirst<ScreenshotTool>();
  if (!tool) throw std::runtime_error(std::string(kScreenshotScene) + " has no screenshot tool");
  tool->mode = *mode;
  tool->targetID = arguments.Text("--target");
  if (arguments.Has("--size")) tool->UseSize(pilot.options().width, pilot.options().height);
  tool->save = [&](const std::string& name, const Image& picture) {
    const std::filesystem::path file = folder / (name + ".png");
    std::ofstream out(file, std::ios::binary);
    out << picture.ToPng();
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}\n", file.string());
  };
  pilot.Key("space");
  pilot.WaitUntil([&] { return tool->finishedRuns() > 0; }, kLongestScreenshotRun);
  pilot.CheckForErrors();
}

struct Command {
  std::string_view name, usage;
  void (*run)(const Arguments&);
};

constexpr Command kCommands[] = {
    {"scenes", "[SCENE...]", ListScenes},
    {"play", "[--seed N] [--data DIR] [--school URL [--trust CERTIFICATE]] [--size WxH] [--language NAME] < script",
     Play},
    {"monkey", "SCENE...|--all [--seed N] [--seconds S] [--size WxH] [--language NAME] [--jobs N]", Monkey},
    {"gallery",
     "DIR [SCENE...] [--start] [--no-hints] [--tap KEY,KEY...] [--signed-out] [--seed N] [--size WxH] [--language "
     "NAME] "
     "[--jobs N]",
     Gallery},
    {"bench", "[SCENE...] [--size WxH] [--jobs N] [--changes N] [--drag]", Bench},
    {"check", "[SCENE...] [--jobs N]", Check},
    {"look",
     "[SCENE...] [--size WxH] [--language NAME] [--known FILE] [--openings N] [--moves N] [--seed N] [--jobs N]", Look},
    {"export-questions", "FILE.json|--papers [--by-year] [--season Summer|Autumn|Spring] [--out FILE]",
     ExportQuestions},
    {"screenshots",
     "DIR [--mode normal|block|multiple|combine|vadoriraru|cosmetic-preview|default-vorby|individual-id] "
     "[--target ID] [--size WxH]",
     Screenshots},
    {"questions", "[SUBJECT|LEVEL_KEY] [--mode practice|rating|catch-up] [--count N] [--seed N] [--language L]",
     Questions},
};

std::string Usage() {
  std::string usage = "Usage:\n";
  for (const Command& command : kCommands) usage += fmt::format("  pilot {} {}\n", command.name, command.usage);
  usage += "A SCENE is a path, the start of some paths, or the last part of one.\n";
  usage += "The monkey uses a finger with an odd seed and a mouse with an even one.\n";
  return usage + "A script has one step a line; X and Y are pixels from the top left:\n" + ScriptHelp();
}

std::string LanguagesHelp() {
  std::vector<std::string> names;
  for (const Language& language : kLanguages) {
    names.push_back(fmt::format("  {} ({}, {})\n", language.id, language.englishName, language.voice));
  }
  return "A language is named by its id, its English name, its voice or its place from 0:\n" + Join(names, "");
}

void Run(const std::vector<std::string>& words) {
  if (words.empty()) throw UsageError("name a command");
  if (std::find(words.begin(), words.end(), "--help") != words.end()) {
    return fmt::print("{}{}", Usage(), LanguagesHelp());
  }
  for (const Command& command : kCommands) {
    if (command.name == words[0]) return command.run(Arguments({words.begin() + 1, words.end()}, command.usage));
  }
  throw UsageError("there is no command " + words[0]);
}

}  // namespace
}  // namespace vorby::command

int main(int argc, char** argv) {
  namespace command = vorby::command;
  try {
    command::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const command::UsageError& mistake) {
    fmt::print(stderr, "error: {}\n{}", mistake.what(), command::Usage());
    return command::kWrongUsage;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
