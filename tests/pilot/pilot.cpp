#include "pilot/pilot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "editions/school/school_edition.h"
#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/panels.h"
#include "pilot/sight.h"
#include "service/site.h"

namespace vorby {
namespace {

using input::Event;

constexpr float kPatienceSeconds = 3;

auto& SetUps() {
  static std::vector<std::function<void(Pilot&)>> setUps;
  return setUps;
}

auto& Openings() {
  static std::multimap<std::string, std::function<void(Pilot&, const std::string&)>> openings;
  return openings;
}

auto& Startings() {
  static std::map<std::string, std::function<void(Pilot&)>> startings;
  return startings;
}

int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

void PostPointer(Event::Type type, Vec2 position, bool mouse) {
  input::Post({.type = type, .position = position, .finger = mouse ? Event::kMouse : 0});
}

const Pilot* running = nullptr;
EndSeen endSeen = nullptr;

}  // namespace

const Pilot* RunningPilot() { return running; }
void WhenTheEndIsSeen(EndSeen seen) { endSeen = seen; }

void Pilot::TellTheEndSeen(bool byItsLoop) {
  if (endSeen) endSeen(byItsLoop);
}

uint32_t UsualSeed() {
  // Unset or set to nothing is the usual seed; anything but a whole number is a mistake in the command, told at once
  // rather than as a failure of every test.
  static const uint32_t seed = [] {
    const char* chosen = std::getenv("VORBY_SEED");
    if (!chosen || !*chosen) return uint32_t{1};
    const auto number = ParseInt(chosen);
    if (!number || *number < 0) {
      std::fprintf(stderr, "VORBY_SEED is \"%s\": give a whole number, or leave it unset for 1\n", chosen);
      std::exit(2);
    }
    return static_cast<uint32_t>(*number);
  }();
  return seed;
}

PilotSetUp::PilotSetUp(std::function<void(Pilot&)> prepare) { SetUps().push_back(std::move(prepare)); }

Opening::Opening(std::string prefix, std::function<void(Pilot&, const std::string&)> prepare) {
  Openings().emplace(std::move(prefix), std::move(prepare));
}

Starting::Starting(std::string prefix, std::function<void(Pilot&)> start) {
  Startings().emplace(std::move(prefix), std::move(start));
}

QuestionLister::QuestionLister(List list) { Registered() = std::move(list); }

QuestionLister::List& QuestionLister::Registered() {
  static List list;
  return list;
}

namespace {
std::map<std::string, QuestionLister::List>& ListersByPrefix() {
  static std::map<std::string, QuestionLister::List> listers;
  return listers;
}
}  // namespace

QuestionLister::QuestionLister(std::string prefix, List list) {
  ListersByPrefix()[std::move(prefix)] = std::move(list);
}

const QuestionLister::List& QuestionLister::For(const std::string& name) {
  // The longest prefix that fits: Phobia's "Lvl_p" serves "Lvl_p1", and Reravezud's "Lvl_p13" its own level.
  const QuestionLister::List* found = &Registered();
  size_t longest = 0;
  for (const auto& [prefix, list] : ListersByPrefix()) {
    if (name.starts_with(prefix) && prefix.size() >= longest) found = &list, longest = prefix.size();
  }
  return *found;
}

PlanetQuestions::PlanetQuestions(std::string prefix, std::string planet, std::map<std::string, LevelQuestions> levels) {
  QuestionLister(std::move(prefix), [planet = std::move(planet), levels = std::move(levels)](
                                        Pilot&, const std::string& key, const std::string& mode, int count) {
    const auto level = levels.find(key);
    if (level == levels.end()) {
      std::vector<std::string> known;
      for (const auto& [each, listing] : levels) known.push_back(each);
      throw std::runtime_error(key + " is no " + planet + " level that lists questions; these do: " + Join(known, " "));
    }
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return level->second(key, count, Random());
  });
}

Pilot::Pilot(PilotOptions options) : options_(std::move(options)) {
  RunOptions run{.seed = options_.seed, .dataFolder = options_.dataFolder, .settings = options_.settings};
  run.calendarStart = options_.calendarStart;
  if (!options_.schoolUrl.empty()) run.settings[setting::kLiveSite] = options_.schoolUrl;
  UseEdition(std::make_unique<SchoolEdition>());
  runtime_ = std::make_unique<Runtime>(std::move(run));
  SetScreenSize(options_.width, options_.height);
  running = this;
  for (const auto& prepare : SetUps()) prepare(*this);
}

Pilot::Pilot(std::string_view scene, PilotOptions options) : Pilot(std::move(options)) { Open(scene); }

Pilot::~Pilot() {
  if (EndUnseen()) TellTheEndSeen(false);
  running = nullptr;
  runtime_.reset();
  log::TakeErrors();
}

void Pilot::Open(std::string_view scene, const std::function<void()>& choose) {
  const std::string path(scene);
  if (!SceneExists(path)) Fail("there is no scene " + path);
  for (const auto& [prefix, prepare] : Openings()) {
    if (path.starts_with(prefix)) prepare(*this, path);
  }
  if (choose) choose();
  SetTimeScale(1);
  LoadScene(path);
  Step(2);
}

void Pilot::StartPlaying() {
  for (auto starting = Startings().rbegin(); starting != Startings().rend(); ++starting) {
    if (CurrentScenePath().starts_with(starting->first)) return starting->second(*this);
  }
  Wait(1);
  if (Find("MainMenu") && CanTap("Play")) Tap("Play");
  Wait(2);
}

void Pilot::Step(int frames) {
  // A play that has stopped, waiting for an end that a game paused for want of a touch never reaches, fails here
  // rather than run on until the test's time is up: no test leaves the game untouched for as long as a lesson.
  constexpr float kLongestUntouchedSeconds = 60 * 60;
  for (int i = 0; i < frames; ++i) {
    runtime_->Step();
    CheckForErrors();
    untouchedFrames_ = input::AnyActivity() ? 0 : untouchedFrames_ + 1;
    if (untouchedFrames_ > Frames(kLongestUntouchedSeconds)) {
      Fail(fmt::format("nothing was touched for {} minutes: the play has stopped", kLongestUntouchedSeconds / 60));
    }
  }
}

Pilot::Drawn Pilot::DrawWhilePlaying(int frames, int settling) {
  const double pixels = static_cast<double>(options_.width) * options_.height * frames;
  Drawn drawn;
  for (int frame = 0; frame < settling + frames; ++frame) {
    StirScenery();
    Step();
    const FrameStats stats = RenderFrame(options_.width, options_.height);
    if (frame < settling) continue;
    drawn.all += (stats.redrawnPixels + stats.layerPixels) / pixels;
    drawn.layers += stats.layerPixels / pixels;
  }
  return drawn;
}

void Pilot::CheckForErrors() {
  for (std::string& error : log::TakeErrors()) {
    if (options_.stopOnError) throw std::runtime_error("the game logged an error: " + error);
    errors_.push_back(std::move(error));
  }
}

void Pilot::Wait(float seconds) { Step(Frames(seconds)); }

// A wait that runs out on a game that ended unseen gives up quietly: what it waited for went with the game. One that
// the end page answers, or a wait for what comes after the end, ends as ever.

void Pilot::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
  for (int framesLeft = Frames(mostSeconds); !condition(); Step()) {
    if (framesLeft-- > 0) continue;
    if (EndUnseen()) return;
    Fail(fmt::format("waited {} s in vain", mostSeconds));
  }
}

void Pilot::WaitFor(std::string_view text, float mostSeconds) {
  for (int framesLeft = Frames(mostSeconds); !Sees(text); Step()) {
    if (framesLeft-- > 0) continue;
    if (EndUnseen()) return;
    Fail(fmt::format("\"{}\" never appeared", text));
  }
}

void Pilot::WaitForScene(std::string_view path, float mostSeconds) {
  for (int framesLeft = Frames(mostSeconds); CurrentScenePath() != path; Step()) {
    if (framesLeft-- > 0) continue;
    if (EndUnseen()) return;
    Fail(fmt::format("{} never opened", path));
  }
  Step();
}

bool Pilot::CanTap(std::string_view textOrName) const {
  const std::optional<Vec2> point = TouchPoint(textOrName);
  if (point && EndUnseen()) return SeesTheEndIn(Pick(*point));
  return point.has_value();
}

namespace {

/// Taps it once it has come to rest, as a child lets a sliding page settle first; whether it did. Without `waitForIt`
/// it gives up as soon as it is not there.
bool TapAtRest(Pilot& pilot, std::string_view textOrName, bool waitForIt) {
  std::optional<Vec2> before;
  for (int framesLeft = Frames(kPatienceSeconds);; --framesLeft) {
    // Once the game is over unseen, only what the end page holds is there to tap.
    if (pilot.EndUnseen() && !pilot.CanTap(textOrName)) return false;
    const std::optional<Vec2> point = TouchPoint(textOrName);
    if (point && (framesLeft == 0 || (before && Distance(*before, *point) < 0.1f))) {
      pilot.TapAt(*point);
      return true;
    }
    if ((!point && !waitForIt) || framesLeft == 0) return false;
    before = point;
    pilot.Step();
  }
}

}  // namespace

bool Pilot::TapIfThere(std::string_view textOrName) { return TapAtRest(*this, textOrName, false); }

void Pilot::Tap(std::string_view textOrName) {
  if (!TapAtRest(*this, textOrName, true) && !EndUnseen()) Fail(fmt::format("there is no \"{}\" to tap", textOrName));
}

void Pilot::Tap(Ref<Node> node) {
  if (EndUnseen() && !SeesTheEndIn(node)) return;
  TapAt(Where(node));
}

void Pilot::TapAt(Vec2 point) {
  if (EndUnseen()) return;
  Press(point);
  Release();
}

void Pilot::Drag(Ref<Node> from, Ref<Node> to, float seconds) { Drag(Where(from), Where(to), seconds); }

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Step(3);
  Release();
}

void Pilot::Press(Vec2 point) {
  if (EndUnseen()) return;
  PostPointer(Event::Type::PointerDown, pointer_ = point, options_.mouse);
  pressed_ = true;
  Step();
}

void Pilot::MoveTo(Vec2 point, float seconds) {
  const Vec2 from = pointer_;
  const int frames = std::max(1, Frames(seconds));
  for (int i = 1; i <= frames && !EndUnseen(); ++i) {
    pointer_ = Lerp(from, point, static_cast<float>(i) / frames);
    PostPointer(Event::Type::PointerMove, pointer_, options_.mouse);
    Step();
  }
}

void Pilot::Release() {
  // A finger that went down before the end still lifts, where it is, and goes to what it pressed.
  if (EndUnseen() && !pressed_) return;
  PostPointer(Event::Type::PointerUp, pointer_, options_.mouse);
  pressed_ = false;
  Step(2);
}

void Pilot::Scroll(Vec2 point, float notches) {
  if (EndUnseen()) return;
  PostPointer(Event::Type::PointerMove, pointer_ = point, true);
  input::Post({.type = Event::Type::Wheel, .wheel = notches});
  Step();
}

void Pilot::KeyDown(std::string_view name) {
  if (EndUnseen()) return;
  input::Post({.type = Event::Type::KeyDown, .text = std::string(name)});
  Step();
}

void Pilot::KeyUp(std::string_view name) {
  // A key that went down before the end still comes up.
  input::Post({.type = Event::Type::KeyUp, .text = std::string(name)});
  Step();
}

void Pilot::Key(std::string_view name) {
  if (CharacterCount(name) == 1 || name == "space") return Type(name == "space" ? " " : name);
  KeyDown(name);
  KeyUp(name);
}

void Pilot::Type(std::string_view text) {
  for (const std::string& character : Characters(text)) {
    if (EndUnseen()) return;
    const std::string key = character == " " ? "space" : Lower(character);
    const bool capital = character != Lower(character);
    if (capital) KeyDown("shift");
    input::Post({.type = Event::Type::KeyDown, .text = key});
    input::Post({.type = Event::Type::Text, .text = character});
    Step();
    KeyUp(key);
    if (capital) KeyUp("shift");
  }
}

std::vector<SeenText> Pilot::Texts() const { return VisibleTexts(); }

std::vector<SeenText> Pilot::TextsOn(std::string_view objectName) const {
  if (EndUnseen()) SeesTheEndIn(Find(objectName));
  std::vector<SeenText> texts = Texts();
  const std::string wanted = fmt::format("/{}/", objectName);
  std::erase_if(texts, [&](const SeenText& seen) { return !Contains("/" + seen.label->path() + "/", wanted); });
  return texts;
}

bool Pilot::Sees(std::string_view part) const {
  const std::vector<SeenText> texts = Texts();
  const auto seen =
      std::find_if(texts.begin(), texts.end(), [&](const SeenText& each) { return Contains(each.text, part); });
  if (seen == texts.end()) return false;
  if (EndUnseen()) SeesTheEndIn(seen->label);
  return true;
}

std::string Pilot::Read(std::string_view objectName) const {
  const Ref<Object> object = Find(objectName);
  // What the game showed in play may have gone with an end that the test has not seen.
  const bool gone = EndUnseen() && !SeesTheEndIn(object);
  if (!object && gone) return "";
  if (!object) Fail(fmt::format("there is no \"{}\" to read", objectName));
  for (const Ref<Label>& label : object->GetAllInChildren<Label>()) {
    if (label->live()) return label->plainText();
  }
  if (gone) return "";
  Fail(fmt::format("\"{}\" shows no text", objectName));
}

float Pilot::Filled(std::string_view objectName) const {
  const Ref<Object> object = Find(objectName);
  const auto bar = object ? object->GetInChildren<kit::ProgressBar>() : Ref<kit::ProgressBar>();
  if (!bar && EndUnseen()) return 0;
  if (!object) Fail(fmt::format("there is no \"{}\" to look at", objectName));
  if (!bar) Fail(fmt::format("\"{}\" has no bar", objectName));
  return bar->fill->live() ? bar->fill->size.x / bar->track->size.x : 0;
}

Vec2 Pilot::Where(Ref<Node> node) const {
  if (node) return Middle(node);
  // The end takes the game's keys and bar away; a play that looks one up again after an end it has not seen plays on
  // at the finger's place, where its taps and drags do nothing.
  if (EndUnseen()) return pointer_;
  Fail(node.handle() == detail::Handle{} ? "asked where nothing is: a Find that found nothing, or a Ref never set"
                                         : "asked where something is that has gone");
}

bool Pilot::Heard(std::string_view part) const {
  const std::vector<std::string>& heard = SoundsHeard();
  return std::any_of(heard.begin(), heard.end(), [&](const std::string& name) { return Contains(name, part); });
}

void Pilot::Shot(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!(out << CaptureFrame(options_.width, options_.height).ToPng())) Fail("cannot write " + file);
}

void Pilot::Fail(const std::string& what) const {
  std::vector<std::string> shown;
  for (const SeenText& seen : Texts()) shown.push_back(seen.text);
  throw std::runtime_error(fmt::format("{}; {} shows: {}", what, CurrentScenePath(), Join(shown, " | ")));
}

}  // namespace vorby
