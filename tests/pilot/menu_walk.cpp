#include "pilot/menu_walk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/effects/generic_pulse.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/sight.h"

namespace vorby {
namespace {

constexpr int kMostWaysOut = 8;
/// A button swells for a moment to show where to tap next, in game seconds.
constexpr float kMostPulseSeconds = 4;
/// How long the walk gives a screen that is still on its way, in game seconds.
constexpr const char* kWaysOut[] = {"Leave", "Exit", "LeaveTest", "Back", "Close", "Pause"};
constexpr const char* kWaysBack[] = {"Back", "Close"};

bool IsLoading(const std::string& scene) { return scene.ends_with("Loading"); }

/// The settings' ways out of the game, and their choice of another language, which would change every word after it.
bool LeavesTheGame(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name == "Quit" || name == "Log out" || (Contains(path, "/Language/") && name != "DropdownButton");
}

/// The settings button, the same on every screen, whose menu is walked from the first screen that has it.
bool IsSettings(const std::string& path) { return path.ends_with("SettingsONMAINMENU/Settings"); }

/// The keys of an on-screen keyboard, each of which types; the forms that have one test their typing themselves.
bool Types(const std::string& path) { return Contains(path, "/Keyboard/"); }

/// Digits stand for any digit, so that a clock or a counter does not make a screen new.
std::string Shape(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }, '#');
  return text;
}

std::string PathOf(Ref<Node> node) {
  std::vector<std::string> names;
  for (Ref<Node> each = node; each; each = each->parent()) names.push_back(each->name());
  std::reverse(names.begin(), names.end());
  return Join(names, "/");
}

/// A button that a finger can reach just now, named by its path and, among buttons of the same path, its place.
struct Reachable {
  std::string id;
  std::string look;  ///< its words and whether it is the chosen one of its kind
  Ref<GenericMenus> button;
};

std::vector<Reachable> ReachableButtons() {
  std::vector<Reachable> found;
  std::map<std::string, int> seen;
  const Rect screen = Screen();
  for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) {
    if (!button->live() || !button->active() || !button->canPress() || !button->Reachable()) continue;
    if (!screen.Contains(Middle(button))) continue;
    const std::string path = PathOf(button);
    // Its words, colour, pictures and ticks, and whether it is the chosen one.
    std::string look = button->label ? Shape(button->label->plainText()) : "";
    if (button->panel)
      look += fmt::format("|{:.2f},{:.2f},{:.2f}", button->panel->colour.r, button->panel->colour.g,
                          button->panel->colour.b);
    for (const Ref<Sprite>& sprite : button->GetAllInChildren<Sprite>()) {
      look += fmt::format("|{}{}", sprite->picture.name(), sprite->enabled() && sprite->active() ? "" : "-");
    }
    look += button->IsToggled() ? "|on" : "|off";
    found.push_back({fmt::format("{}#{}", path, seen[path]++), std::move(look), button});
  }
  return found;
}

/// Marks a button that a finger can press: a screen with none, such as one that a sweeping curtain covers, is still on
/// its way.
constexpr const char* kReachableMark = "^";

/// The scene, where its buttons are, which of them a finger can press and what they say: the same twice running once
/// a screen is at rest. Cheaper than what the walk looks at, for it is taken every few frames.
std::string Stillness() {
  std::string stillness = CurrentScenePath();
  for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) {
    if (!button->live() || !button->active()) continue;
    const Vec2 middle = Middle(button);
    stillness += fmt::format("{:.2f},{:.2f},{:d},{:d}", middle.x, middle.y, button->canPress(), button->IsToggled());
    if (button->canPress() && button->Reachable()) stillness += kReachableMark;
    if (button->label) stillness += button->label->plainText();
    stillness += ';';
  }
  return stillness;
}

/// As a child waits for a screen to come to rest: until its buttons have stopped moving, coming and going, or
/// changing their words, for at most that many game seconds.
void WaitUntilStill(Pilot& pilot, float mostSeconds) {
  constexpr int kFirstFrames = 6, kGlanceFrames = 3;
  pilot.Step(kFirstFrames);
  std::string was = Stillness();
  for (int frames = kFirstFrames; frames * kFrameSeconds < mostSeconds; frames += kGlanceFrames) {
    pilot.Step(kGlanceFrames);
    std::string now = Stillness();
    if (now == was && Contains(now, kReachableMark)) return;
    was = std::move(now);
  }
}

/// The buttons that swell and shrink to be tapped.
std::set<std::string> Pulsing(const std::vector<Reachable>& buttons = ReachableButtons()) {
  std::set<std::string> pulsing;
  for (const Reachable& each : buttons) {
    if (const Ref<GenericPulse> pulse = each.button->Get<GenericPulse>(); pulse && routines::AnyRunning(*pulse)) {
      pulsing.insert(each.id);
    }
  }
  return pulsing;
}

/// What a child sees of a screen, to tell whether a tap changed it.
struct View {
  std::string scene, context, key;
  std::vector<std::string> looks;
  std::multiset<std::string> texts;
  std::vector<std::string> heard;
  std::set<std::string> pulsing;  ///< the buttons that swell and shrink to be tapped

  bool LooksLike(const View& other) const { return key == other.key && looks == other.looks && texts == other.texts; }
};

bool CanReach(const std::string& id) {
  const std::vector<Reachable> buttons = ReachableButtons();
  return std::any_of(buttons.begin(), buttons.end(), [&](const Reachable& each) { return each.id == id; });
}

bool IsChosenNow(const std::string& id) {
  for (const Reachable& each : ReachableButtons()) {
    if (each.id == id) return each.button->IsToggled();
  }
  return false;
}

/// Its buttons, with no word of which is chosen.
std::vector<std::string> IdsOf(const View& view) {
  std::vector<std::string> ids;
  for (const std::string& look : view.looks) ids.push_back(look.substr(0, look.find('=')));
  return ids;
}

/// Whether a button that was there wears a ring now, and did not or said something else, as a filter's does once
/// another entry of its list is chosen.
bool RingedAnother(const View& before, const View& after) {
  return std::any_of(after.looks.begin(), after.looks.end(), [&](const std::string& look) {
    if (!look.ends_with("|on")) return false;
    const std::string id = look.substr(0, look.find('=') + 1);
    return std::any_of(before.looks.begin(), before.looks.end(),
                       [&](const std::string& was) { return was.starts_with(id) && was != look; });
  });
}

/// Whether the button was the chosen one of its kind.
bool WasChosen(const View& view, const std::string& id) {
  const std::string prefix = id + "=";
  return std::any_of(view.looks.begin(), view.looks.end(),
                     [&](const std::string& look) { return look.starts_with(prefix) && look.ends_with("|on"); });
}

class Walker {
 public:
  Walker(Pilot& pilot, WalkRules rules) : pilot_(pilot), rules_(std::move(rules)) {
    if (!rules_.leave) rules_.leave = [this](Pilot& pilot) { LeaveForAMenu(pilot, rules_); };
    if (!rules_.busy) rules_.busy = [] { return false; };
  }
  Walker(const Walker&) = delete;

  MenuWalk Walk() {
    rules_.start(pilot_);
    Settle();
    const View first = Look();
    walk_.scenesReached.insert(first.scene);
    AddScreen(first, -1, {});
    Explore(0);
    if (std::getenv("VORBY_WALK_TRACE")) std::cerr << "waited " << busyWaited_ << " s\n";
    return std::move(walk_);
  }

 private:
  struct Visit {
    std::string key, scene, context;
    int parent = -1;                 ///< where its way back leads
    std::vector<std::string> entry;  ///< the buttons that open it from there
    int depth = 0;
    std::vector<int> children;
  };

  /// Whether the tap changed what a child sees or hears: a sound that is no click, or a button that starts to swell,
  /// such as the one to tap next, counts too.
  static bool Answered(const View& before, const View& after) {
    const bool heard = after.heard != before.heard &&
                       std::any_of(after.heard.end() - std::min<size_t>(after.heard.size(), 3), after.heard.end(),
                                   [](const std::string& sound) { return !Contains(sound, "click"); });
    const bool pointed =
        !std::includes(before.pulsing.begin(), before.pulsing.end(), after.pulsing.begin(), after.pulsing.end());
    return !after.LooksLike(before) || heard || pointed;
  }

  View Look() const {
    View view{.scene = CurrentScenePath(), .context = rules_.context()};
    std::vector<std::string> ids;
    const std::vector<Reachable> buttons = ReachableButtons();
    view.pulsing = Pulsing(buttons);
    for (const Reachable& each : buttons) {
      view.looks.push_back(each.id + "=" + each.look);
      // The on-screen keys come and go with a field's focus, on the same screen.
      if (Types(each.id)) continue;
      // Which tab is chosen is part of what screen it is.
      ids.push_back(each.button->IsToggled() ? each.id + "+" : each.id);
    }
    view.key = view.scene + "\n" + view.context + "\n" + Join(ids, "\n");
    for (const SeenText& seen : VisibleTexts()) view.texts.insert(Shape(seen.text));
    view.heard = SoundsHeard();
    return view;
  }

  void WaitOutBusy() {
    if (!rules_.busy()) return;
    constexpr float kGlance = 0.1f;
    for (float waited = 0; waited < rules_.mostWaitSeconds && rules_.busy(); waited += kGlance) {
      pilot_.Wait(kGlance);
      busyWaited_ += kGlance;
    }
    WaitUntilStill(pilot_, rules_.settleSeconds);
  }

  void Settle() {
    WaitUntilStill(pilot_, rules_.settleSeconds);
    // What its end starts, such as the page that a flight off a planet leads back to, settles as well, and so does
    // whatever the new scene waits out first.
    WaitOutBusy();
    if (!IsLoading(CurrentScenePath())) return;
    pilot_.WaitUntil([] { return !IsLoading(CurrentScenePath()); });
    WaitUntilStill(pilot_, rules_.settleSeconds);
    WaitOutBusy();
  }

  std::string Describe(int screen) const {
    const Visit& s = screens_[screen];
    std::vector<std::string> route;
    for (int each = screen; each >= 0; each = screens_[each].parent) {
      for (auto tap = screens_[each].entry.rbegin(); tap != screens_[each].entry.rend(); ++tap) {
        route.push_back(tap->substr(tap->rfind('/') + 1));
      }
    }
    std::reverse(route.begin(), route.end());
    return fmt::format("{} [{}]", s.scene, Join(route, " > "));
  }

  void AddScreen(const View& view, int parent, std::vector<std::string> entry) {
    const int depth = parent < 0 ? 0 : screens_[parent].depth + 1;
    known_[view.key] = static_cast<int>(screens_.size());
    screens_.push_back({view.key, view.scene, view.context, parent, std::move(entry), depth, {}});
    if (parent >= 0) screens_[parent].children.push_back(static_cast<int>(screens_.size()) - 1);
    if (std::getenv("VORBY_WALK_TRACE")) std::cerr << "screen " << Describe(std::ssize(screens_) - 1) << "\n";
  }

  bool TapButton(const std::string& id) {
    for (const Reachable& each : ReachableButtons()) {
      if (each.id != id) continue;
      pilot_.TapAt(Middle(each.button));
      ++walk_.taps;
      Settle();
      return true;
    }
    return false;
  }

  /// Escape, or else a back or close button.
  void GoBack() {
    const std::string before = Look().key;
    pilot_.Key("escape");
    Settle();
    if (Look().key != before) return;
    for (const char* name : kWaysBack) {
      for (const Reachable& each : ReachableButtons()) {
        if (each.button->name() != name) continue;
        pilot_.TapAt(Middle(each.button));
        Settle();
        return;
      }
    }
  }

  /// Taps the first button that the screen of that key had chosen, and that is there but not chosen now.
  bool ChooseAgain(const std::string& key) {
    for (const std::string& line : Split(key, "\n")) {
      if (!line.ends_with('+')) continue;
      const std::string id = line.substr(0, line.size() - 1);
      for (const Reachable& each : ReachableButtons()) {
        if (each.id != id || each.button->IsToggled()) continue;
        TapButton(id);
        return true;
      }
    }
    return false;
  }

  /// Brings the screen back: from one of the screens on its way, or else from the start.
  bool Restore(int screen) { return Restore(screen, false) || Restore(screen, true); }

  bool Restore(int screen, bool fromTheStart) {
    std::vector<int> chain;
    for (int each = screen; each >= 0; each = screens_[each].parent) chain.push_back(each);
    const auto onTheWay = [&] {
      const std::string now = Look().key;
      return std::find_if(chain.begin(), chain.end(), [&](int each) { return screens_[each].key == now; });
    };
    auto from = fromTheStart ? chain.end() : onTheWay();
    if (from == chain.end() && !fromTheStart) {
      GoBack();
      from = onTheWay();
    }
    // Another tab of the same scene may be open: the tab chosen on the way is chosen again. What was chosen on the
    // tab before, such as a filter, may still be chosen there, so nothing short of the screen itself will do.
    bool choseAgain = false;
    for (auto each = chain.begin(); from == chain.end() && !fromTheStart && each != chain.end(); ++each) {
      if (screens_[*each].scene != CurrentScenePath() || !ChooseAgain(screens_[*each].key)) continue;
      choseAgain = true;
      from = onTheWay();
    }
    if (from == chain.end()) {
      if (std::getenv("VORBY_WALK_TRACE")) std::cerr << "from the start for " << Describe(screen) << "\n";
      rules_.start(pilot_);
      Settle();
      from = chain.end() - 1;
      if (Look().key != screens_[*from].key) return false;
    }
    bool tapped = true;
    for (auto step = std::make_reverse_iterator(from); tapped && step != chain.rend(); ++step) {
      for (const std::string& id : screens_[*step].entry) {
        if (Look().key == screens_[screen].key || !TapButton(id)) {
          tapped = false;
          break;
        }
      }
      if (tapped) ChooseContext(screens_[*step]);
    }
    const View now = Look();
    if (now.key == screens_[screen].key) return true;
    // The same way may find the screen changed by what was bought or unlocked on it meanwhile, though not elsewhere.
    if (!tapped || choseAgain || now.scene != screens_[screen].scene || now.context != screens_[screen].context) {
      return false;
    }
    known_.try_emplace(now.key, screen);
    screens_[screen].key = now.key;
    return true;
  }

  /// Where the scene shows another context than the screen's, such as a map whose ship stands where it was left, taps
  /// what chose the screen's context before, or else what did nothing there; a ship flies back to its stop so.
  void ChooseContext(const Visit& wanted) {
    const auto chosen = [&] { return Look().context == wanted.context; };
    if (CurrentScenePath() != wanted.scene || chosen()) return;
    const std::string scene = fmt::format("{}\n{}", CurrentScenePath(), rules_.distinct());
    for (const auto& [id, context] : chose_[scene]) {
      if (context == wanted.context && TapButton(id) && chosen()) return;
    }
    for (const std::string& id : didNothing_[fmt::format("{}\n{}", scene, wanted.context)]) {
      if (TapButton(id) && chosen()) return;
    }
  }

  /// The screen on the way to this one, its parent or further back, that has that key; -1 for none.
  int AncestorShowing(int screen, const std::string& key) const {
    for (int each = screens_[screen].parent; each >= 0; each = screens_[each].parent) {
      if (screens_[each].key == key) return each;
    }
    return -1;
  }

  /// The taps from an ancestor to the screen.
  std::vector<std::string> RouteBetween(int ancestor, int screen) const {
    std::vector<std::string> route;
    for (int each = screen; each != ancestor; each = screens_[each].parent) {
      route.insert(route.begin(), screens_[each].entry.begin(), screens_[each].entry.end());
    }
    return route;
  }

  void Fault(std::string what) { walk_.faults.push_back(std::move(what)); }
  void Lost(int screen) {
    walk_.lost.push_back(Describe(screen));
    if (std::getenv("VORBY_WALK_TRACE")) {
      std::cerr << "lost " << Describe(screen) << "\nwanted:\n"
                << screens_[screen].key << "\nfound:\n"
                << Look().key << "\n";
    }
  }

  /// Screens alike but for their numbers, such as the difficulties of two games, have the same shape.
  std::string ShapeOf(const std::vector<std::string>& ids) const {
    std::vector<std::string> shapes;
    for (const std::string& id : ids) shapes.push_back(Shape(id));
    return fmt::format("{}\n{}\n{}", CurrentScenePath(), rules_.distinct(), Join(shapes, "\n"));
  }

  void Explore(int screen) {
    ++walk_.screens;
    std::vector<std::string> ids, all;
    for (const Reachable& each : ReachableButtons()) {
      all.push_back(each.id);
      const std::string path = each.id.substr(0, each.id.rfind('#'));
      if (LeavesTheGame(path) || Types(path) || rules_.skip(path)) continue;
      if (IsSettings(path) && std::exchange(settingsWalked_, true)) continue;
      ids.push_back(each.id);
    }
    // On a screen like one walked before, what stayed in its scene there is not tried again, nor, if the rules say so,
    // what led out of it in the same context: a level's play button leads to that level's game. A button that chose
    // a context, such as a stop on a map for the ship to fly to, chooses it from anywhere in that scene.
    const std::string shape = ShapeOf(all);
    const std::string scene = fmt::format("{}\n{}", CurrentScenePath(), rules_.distinct());
    const bool alike = staysDone_.contains(shape);
    std::set<std::string>& staysDone = staysDone_[shape];
    std::set<std::string>& leftDone = leftDone_[fmt::format("{}\n{}", shape, screens_[screen].context)];
    const std::map<std::string, std::string>& chose = chose_[scene];
    std::set<std::string>& chooserShapes = chooserShapes_[scene];
    std::set<std::string>& tried = tried_[scene];
    std::erase_if(ids, [&](const std::string& id) {
      if (chose.contains(id) || (chooserShapes.contains(Shape(id)) && tried.contains(id))) return true;
      return ((alike && staysDone.contains(Shape(id))) || leftDone.contains(Shape(id))) &&
             !rules_.again(id.substr(0, id.rfind('#')));
    });
    // Once a button has chosen another context as a second view, such as a stop on a map, the next that looks like
    // it is tapped from where the first led: it chooses its own context from anywhere, and the ship flies one stop.
    int chosenFrom = -1;
    for (size_t next = 0; next < ids.size(); ++next) {
      const std::string id = ids[next];
      const bool chooser = chooserShapes.contains(Shape(id));
      const bool chained = chosenFrom >= 0 && chooser && CurrentScenePath() == screens_[screen].scene && CanReach(id);
      if (!chained && !Restore(screen)) return Lost(screen);
      const View before = Look();
      if (!TapButton(id)) continue;
      tried.insert(id);
      const View after = Look();
      const std::string name = id.substr(id.rfind('/') + 1);
      if (std::getenv("VORBY_WALK_TRACE")) {
        std::cerr << "tap " << name << " on " << Describe(screen) << (known_.contains(after.key) ? " known" : "")
                  << (after.key == before.key ? " same" : "") << "\n";
      }
      if (after.scene != before.scene && walk_.scenesReached.insert(after.scene).second &&
          std::getenv("VORBY_WALK_TRACE")) {
        std::cerr << "scene " << after.scene << " by " << name << " on " << Describe(screen) << "\n";
      }
      if (after.scene == before.scene) staysDone.insert(Shape(id));
      if (after.scene != before.scene && rules_.walkAlikeOnce && !rules_.isMenu(after.scene)) {
        leftDone.insert(Shape(id));
      }
      if (after.scene != before.scene && !rules_.isMenu(after.scene)) {
        rules_.leave(pilot_);
        if (CurrentScenePath() != before.scene) {
          Fault(fmt::format("{} on {} leads to {}, which leads back to {}", name, Describe(screen), after.scene,
                            CurrentScenePath()));
        }
        continue;
      }
      // The chosen one of a row of tabs rightly does nothing, as does the tap that opened a view in place, again.
      const bool again = !screens_[screen].entry.empty() && screens_[screen].entry.back() == id;
      bool answered = Answered(before, after) || WasChosen(before, id) || again;
      if (!answered && !before.pulsing.empty()) {
        // A button that was swelling already would hide that the tap made it swell again, so the tap is tried again
        // once it is at rest.
        for (float waited = 0; waited < kMostPulseSeconds && !Pulsing().empty(); waited += rules_.settleSeconds) {
          pilot_.Wait(rules_.settleSeconds);
        }
        const View rested = Look();
        TapButton(id);
        answered = Answered(rested, Look());
      }
      if (!answered) {
        Fault(fmt::format("{} on {} leads nowhere", name, Describe(screen)));
        continue;
      }
      if (after.key == before.key) didNothing_[fmt::format("{}\n{}", scene, before.context)].push_back(id);
      // Another way to a stop already found chooses too, such as the name beside it.
      const auto found = known_.find(after.key);
      const bool choseAnother = after.scene == before.scene && after.context != before.context &&
                                (chooser || (chosenFrom >= 0 && found != known_.end() && found->second >= 0 &&
                                             screens_[found->second].parent == chosenFrom));
      if (choseAnother) {
        chose_[scene][id] = after.context;
        chooserShapes.insert(Shape(id));
        staysDone.erase(Shape(id));
      }
      if (after.key == before.key || known_.contains(after.key)) continue;
      if (static_cast<int>(screens_.size()) >= rules_.mostScreens || screens_[screen].depth >= rules_.mostDepth) {
        continue;
      }
      if (choseAnother && chosenFrom >= 0) {
        std::vector<std::string> entry = RouteBetween(chosenFrom, screen);
        entry.push_back(id);
        AddScreen(after, chosenFrom, std::move(entry));
        continue;
      }
      const int parent = screens_[screen].parent;
      // A tab or a filter, chosen now, shows another view of the same screen, which goes back where the screen goes.
      if (IsChosenNow(id) || (after.scene == before.scene && RingedAnother(before, after))) {
        if (rules_.walkAlikeOnce && !choicesWalked_.insert(ShapeOf(IdsOf(after))).second) continue;
        std::vector<std::string> entry = parent < 0 ? std::vector<std::string>() : screens_[screen].entry;
        entry.push_back(id);
        AddScreen(after, parent < 0 ? screen : parent, std::move(entry));
        continue;
      }
      GoBack();
      const View back = Look();
      if (back.key == before.key || (after.scene != before.scene && back.scene == before.scene)) {
        // One of many alike, such as a trophy's card, has been found to have its way back; its buttons were walked.
        if (rules_.walkAlikeOnce && after.scene == before.scene &&
            !opened_
                 .insert(fmt::format("{}\n{}\n{}", ShapeOf(IdsOf(after)), after.context,
                                     Shape(id.substr(0, id.rfind('/')))))
                 .second) {
          known_[after.key] = -1;
          continue;
        }
        AddScreen(after, screen, {id});
      } else if (const int ancestor = AncestorShowing(screen, back.key); ancestor >= 0) {
        // A second view of this screen, such as a page turned, or what a purchase on it left; or another context
        // chosen in it, such as a stop on a map.
        if (after.scene == before.scene && after.context != before.context) {
          // The stops of a map differ in their numbers, which would make them alike.
          chose_[scene][id] = after.context;
          staysDone.erase(Shape(id));
          chooserShapes.insert(Shape(id));
          // The other buttons come first, while the way back to this stop is still in sight.
          if (chosenFrom < 0) {
            std::stable_partition(ids.begin() + next + 1, ids.end(),
                                  [&](const std::string& other) { return !chooserShapes.contains(Shape(other)); });
          }
          chosenFrom = ancestor;
        }
        std::vector<std::string> entry = RouteBetween(ancestor, screen);
        entry.push_back(id);
        AddScreen(after, ancestor, std::move(entry));
      } else {
        Fault(fmt::format("{} on {} opens a screen with no way back (it leads to {})", name, Describe(screen),
                          back.scene));
        if (std::getenv("VORBY_WALK_TRACE")) {
          std::cerr << "no way back\nwas:\n"
                    << before.key << "\nopened:\n"
                    << after.key << "\nback:\n"
                    << back.key
                    << "\nsaying: " << Join(std::vector<std::string>(back.texts.begin(), back.texts.end()), " | ")
                    << "\n";
        }
        known_[after.key] = -1;
      }
    }
    for (size_t child = 0; child < screens_[screen].children.size(); ++child) {
      const int next = screens_[screen].children[child];
      if (!Restore(next)) {
        Lost(next);
        continue;
      }
      Explore(next);
    }
  }

  Pilot& pilot_;
  WalkRules rules_;
  MenuWalk walk_;
  std::vector<Visit> screens_;
  std::map<std::string, int> known_;
  std::map<std::string, std::set<std::string>> staysDone_;  ///< by the shape of the screen
  std::map<std::string, std::set<std::string>> leftDone_;   ///< and its context
  /// By the scene, the buttons that chose a context, and which.
  std::map<std::string, std::map<std::string, std::string>> chose_;
  /// By the scene, the shapes of the buttons that chose a context, and every button tapped there: one like those
  /// that chose is tapped once in its scene.
  std::map<std::string, std::set<std::string>> chooserShapes_, tried_;
  /// By the scene and a context, the buttons that did nothing there.
  std::map<std::string, std::vector<std::string>> didNothing_;
  std::set<std::string> choicesWalked_;  ///< the shapes of the views chosen in place
  std::set<std::string> opened_;         ///< and of the screens opened, each with where its button lies
  float busyWaited_ = 0;
  bool settingsWalked_ = false;
};

}  // namespace

MenuWalk WalkMenus(Pilot& pilot, const WalkRules& rules) { return Walker(pilot, rules).Walk(); }

std::string Summary(const MenuWalk& walk) {
  return fmt::format("{} screens, {} taps, {} scenes; walked only in part: {}", walk.screens, walk.taps,
                     walk.scenesReached.size(), walk.lost.empty() ? "none" : Join(walk.lost, ", "));
}

void LeaveForAMenu(Pilot& pilot, const WalkRules& rules) {
  for (int tries = 0; tries < kMostWaysOut; ++tries) {
    const std::string scene = CurrentScenePath();
    if (!IsLoading(scene) && rules.isMenu(scene)) return;
    const auto way =
        std::find_if(std::begin(kWaysOut), std::end(kWaysOut), [&](const char* name) { return pilot.CanTap(name); });
    if (way == std::end(kWaysOut)) {
      pilot.Key("escape");
    } else {
      pilot.Tap(*way);
    }
    WaitUntilStill(pilot, rules.settleSeconds);
    if (IsLoading(CurrentScenePath())) pilot.WaitUntil([] { return !IsLoading(CurrentScenePath()); });
    WaitUntilStill(pilot, rules.settleSeconds);
  }
}

}  // namespace vorby
