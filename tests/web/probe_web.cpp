// Lets a browser test see what the pilot sees. It is in the tests' own build of the site, not in what children get.
#include <emscripten.h>
#include <emscripten/bind.h>

#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/sight.h"
#include "service/zavad_save.h"
#include "web/runtime.h"

namespace vorby {
namespace {

Json Point(Vec2 onStage) { return Json::Object({{"x", onStage.x}, {"y", onStage.y}}); }

std::string Texts() {
  Json texts = Json::Array();
  // Each text comes with the centre of its visible area, so a test can tap where it was seen. The
  // path tells apart labels that read the same.
  for (const SeenText& seen : VisibleTexts()) {
    texts.Add(Point(seen.area.centre()).Set("text", seen.text).Set("path", seen.label->path()));
  }
  return texts.Text();
}

bool IsOnDisabledButton(Vec2 point) {
  // Goes by what a touch at this point would hit. A point that is not on a GenericMenus counts as
  // not disabled.
  const Ref<GenericMenus> button = Pick(point)->Get<GenericMenus>();
  return button && !button->canPress();
}

std::string PlaceToTap(const std::string& textOrName) {
  const std::optional<Vec2> point = TouchPoint(textOrName);
  // The answer is a JSON null both when nothing matches and when the button there cannot be
  // pressed. The point is tested first, because an empty optional must not be read.
  return (point && !IsOnDisabledButton(*point) ? Point(*point) : Json()).Text();
}

std::string ScenePath() { return ToJson(CurrentScenePath()); }

std::string Heard() { return ToJson(SoundsHeard()); }

// Without a save the answer is false, not an error.
std::string IsSaving() { return ToJson(ZavadSave::save && ZavadSave::save->isSaving); }

void Skip(float seconds) {
  // Runs the frames at once instead of waiting for them. The count is cut down to whole frames, so
  // less than one frame's time does nothing.
  for (int frames = static_cast<int>(seconds / kFrameSeconds); frames > 0; --frames) web::PageRuntime().Step();
}

void Open(const std::string& scene) { LoadScene(scene); }

// Answers are in JSON.
EMSCRIPTEN_BINDINGS(probe) {
  emscripten::function("probeTexts", Texts);
  emscripten::function("probePlaceToTap", PlaceToTap);
  emscripten::function("probeScene", ScenePath);
  emscripten::function("probeHeard", Heard);
  emscripten::function("probeIsSaving", IsSaving);
  emscripten::function("probeSkip", Skip);
  emscripten::function("probeOpen", Open);
  // Bindings are registered while the program starts up, and from then on a test can call
  // program.probeTexts() and the rest from the page.
  emscripten_run_script("globalThis.program = Module");
}

}  // namespace
}  // namespace vorby
