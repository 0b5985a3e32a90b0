/*
 * Runs a script by handing each line that is neither blank nor a remark to one `Player`, which
 * looks up the first word in `kSteps` and calls that step's method with the rest. The player
 * remembers between lines whether a scene is open and where the picture lies in the window, which
 * converts between pixels and stage points. A step fails by returning false or by throwing; either
 * way `PlayScript` ends there with an exception that quotes the line.
 */
#include "pilot/script.h"

#include <istream>
#include <ostream>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/render/frame.h"
#include "pilot/scene_names.h"

namespace vorby {
namespace {

constexpr const char* kIntro = "App/Intro";

/// The first word, and the rest.
std::pair<std::string, std::string> CutWord(const std::string& text) {
  // Without a blank, `find_first_of` gives `npos`, which `min` cuts to the length: "scene" becomes
  // "scene" and "", while "tap 10 20" becomes "tap" and "10 20".
  const size_t space = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, space), Trim(text.substr(space))};
}

/// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<double>> Numbers(std::string text, size_t count) {
  std::vector<double> numbers;
  while (!text.empty()) {
    const auto [word, rest] = CutWord(text);
    const std::optional<double> number = ParseReal(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    text = rest;
  }
  return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

/// Carries out steps. Each returns false when it cannot make sense of what follows its name.
class Player {
 public:
  Player(Pilot& pilot, std::ostream& out)
      : pilot_(pilot), out_(out), picture_(Letterbox(pilot.options().width, pilot.options().height)) {}

  void Play(const std::string& line);

  bool Open(const std::string& name) {
    const std::vector<std::string> paths = ScenesNamed(name);
    if (paths.size() > 1) throw std::runtime_error(fmt::format("it could be any of {}", Join(paths, ", ")));
    pilot_.Open(paths.front());
    // `Play` does not mark the start for a step that needs no scene, so this must, or the next
    // step would load the intro over the scene just opened.
    return started_ = true;
  }

  bool SetPreference(const std::string& keyAndValue) {
    const auto [key, value] = CutWord(keyAndValue);
    prefs::SetString(key, value);  // it reads back as a number too
    return true;
  }

  bool Wait(const std::string& text) {
    const std::optional<double> seconds = ParseReal(text);
    if (!seconds || *seconds < 0) return false;
    pilot_.Wait(static_cast<float>(*seconds));
    return true;
  }

  bool Tap(const std::string& target) {
    // Exactly two numbers are a pixel; all else is a text or name, so "tap 12" looks for a 12 on
    // the stage.
    const auto pixel = Numbers(target, 2);
    pixel ? pilot_.TapAt(ToStage({pixel->at(0), pixel->at(1)})) : pilot_.Tap(target);
    return true;
  }

  bool Drag(const std::string& ends) {
    const auto pixels = Numbers(ends, 4);
    if (pixels) pilot_.Drag(ToStage({pixels->at(0), pixels->at(1)}), ToStage({pixels->at(2), pixels->at(3)}));
    return pixels.has_value();
  }

  bool Until(const std::string& text) {
    pilot_.WaitFor(text);
    return true;
  }

  bool Key(const std::string& name) {
    pilot_.Key(Lower(name));
    return true;
  }

  bool Type(const std::string& text) {
    pilot_.Type(text);
    return true;
  }

  bool Shot(const std::string& file) {
    pilot_.Shot(file);
    return true;
  }

  bool PrintScene(const std::string&) {
    out_ << CurrentScenePath() << std::endl;
    return true;
  }

  bool PrintTexts(const std::string&) {
    for (const SeenText& seen : pilot_.Texts()) {
      // Up is positive on the stage and down in pixels, so the top left corner pairs the least x
      // with the greatest y.
      const Vec2 corner = ToPixel({seen.area.min.x, seen.area.max.y}), size = seen.area.size() * pixelsPerUnit();
      const Json line = Json::Object({{"text", seen.text},
                                      {"x", std::lround(corner.x)},
                                      {"y", std::lround(corner.y)},
                                      {"w", std::lround(size.x)},
                                      {"h", std::lround(size.y)}});
      out_ << line.Text() << std::endl;
    }
    return true;
  }

 private:
  // Pixels count from the top left of the window, as in a screenshot.
  float pixelsPerUnit() const { return picture_.size().x / kStage.size().x; }
  static Vec2 Flipped(Vec2 point) { return {point.x, kStage.max.y - point.y}; }
  Vec2 ToStage(Vec2 pixel) const { return Flipped((pixel - picture_.min) / pixelsPerUnit()); }
  // Undoes `ToStage`, since flipping twice changes nothing. At 2 pixels a unit, with the picture
  // at (0, 40) and the stage's top at 10, the point (3, 10) flips to (3, 0) and lands on pixel (6,
  // 40).
  Vec2 ToPixel(Vec2 point) const { return picture_.min + Flipped(point) * pixelsPerUnit(); }

  Pilot& pilot_;
  std::ostream& out_;
  Rect picture_;
  bool started_ = false;
};

struct Step {
  // An empty `takes` means that nothing may follow the name; `Play` checks this, and the help and
  // the error message print it.
  std::string_view name, takes;
  bool (Player::*play)(const std::string&);
  bool needsAScene = true;
};

constexpr Step kSteps[] = {
    {"open", "PATH", &Player::Open, false}, {"pref", "KEY VALUE", &Player::SetPreference, false},
    {"wait", "SECONDS", &Player::Wait},     {"until", "TEXT", &Player::Until},
    {"tap", "TEXT, or X Y", &Player::Tap},  {"drag", "X Y X Y", &Player::Drag},
    {"key", "NAME", &Player::Key},          {"type", "TEXT", &Player::Type},
    {"shot", "FILE", &Player::Shot},        {"scene", "", &Player::PrintScene},
    {"texts", "", &Player::PrintTexts},
};

const Step& StepNamed(std::string_view name) {
  for (const Step& step : kSteps) {
    if (step.name == name) return step;
  }
  throw std::runtime_error("there is no such step");
}

void Player::Play(const std::string& line) {
  const auto [name, rest] = CutWord(line);
  const Step& step = StepNamed(name);
  // The exchange runs only for a step that needs a scene, so a `pref` before the first such step
  // is already set when the intro loads.
  if (step.needsAScene && !std::exchange(started_, true)) {
    LoadScene(kIntro);
    pilot_.Step(2);
  }
  // Catches a missing argument ("wait") and a surplus one ("scene now") before the method is
  // called; the method judges only what the argument says.
  if (rest.empty() != step.takes.empty() || !(this->*step.play)(rest)) {
    throw std::runtime_error(fmt::format("this step takes {}", step.takes.empty() ? "nothing" : step.takes));
  }
  // Checked after each step, so that a logged error is blamed on the line that was playing.
  pilot_.CheckForErrors();
}

}  // namespace

void PlayScript(Pilot& pilot, std::istream& script, std::ostream& out) {
  Player player(pilot, out);
  std::string line;
  // Skipped lines are counted too, so that the number matches the line in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      player.Play(line);
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, failure.what()));
    }
  }
}

std::string ScriptHelp() {
  std::string help;
  for (const Step& step : kSteps) help += fmt::format("  {} {}\n", step.name, step.takes);
  return help;
}

}  // namespace vorby
