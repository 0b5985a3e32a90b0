/*
 * Drives the hub for tests by opening it, changing tabs, leaving games and handling homework, with
 * waits after actions on screen so that replies can arrive.
 */
#include "hub/hub_driver.h"

#include "engine/core/strings.h"
#include "framework/scene_change.h"
#include "framework/widgets/scroll_view.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"

namespace vorby::hub {

void OpenHub(Pilot& pilot) {
  pilot.Open(kHubScene);
  pilot.Wait(3);
}

void OpenTab(Pilot& pilot, const std::string& title) {
  pilot.Tap(title + "Tab");
  pilot.Wait(3);
}

void ReturnToHub(Pilot& pilot) {
  QuitToMenu();
  pilot.WaitForScene(kHubScene);
  pilot.Wait(2);
}

void ScrollTo(Pilot& pilot, Ref<Node> node) {
  // The node must sit inside a CustomScrollView, as the nearest one above it does the scrolling.
  node->GetInParents<CustomScrollView>()->JumpTo(node);
  pilot.Step(2);
}

// The entries are pasted unescaped into a JSON array, so an empty string gives an empty list.
void SetHomework(const std::string& entries) {
  PilotSchool().Import(R"({"schools": [{"id": 1, "classes": [{"name": "Oak Class", "homework": [)" + entries +
                       "]}]}]}");
}

// Shares ownership of the save's own record, so changes made through it are seen there too.
std::shared_ptr<Homework> HomeworkNamed(const std::string& name) {
  for (const auto& homework : ZavadSave::save->currentHomework) {
    if (homework->homework_name == name) return homework;
  }
  throw std::runtime_error("there is no homework named " + name);
}

Ref<Object> CardOf(const Homework& homework) { return Find(fmt::format("Homework {}", homework.id)); }

std::string RowText(const Pilot& pilot, std::string_view name) {
  std::vector<std::string> cells;
  for (const SeenText& seen : pilot.TextsOn(name)) cells.push_back(seen.text);
  return Join(cells, "|");
}

}  // namespace vorby::hub
