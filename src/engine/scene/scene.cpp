/*
 * Turns registered builder functions into scenes and templates, and forwards lookups and
 * destruction to the running World. Entries made at namespace scope fill two registries keyed by
 * path. The load functions build nothing themselves: they note resolved paths in the run's shared
 * Requests, and ApplySceneLoads later carries these out, the replacement before the additions.
 * Building happens under World::Building, so component callbacks wait until the builder has
 * finished.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>

#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene/confinement.h"
#include "engine/scene/hooks.h"
#include "engine/scene/world.h"

namespace vorby {

// Shared by the caller's SceneLoad and the request list, so the caller can still read the outcome
// after the list has been cleared.
struct SceneLoad::State {
  std::string path;
  int64_t firstFrame = FrameCount();
  bool allowed = false;
  bool done = false;
};

namespace {

/// Scenes are code and build in a moment, so a background load only waits its turn.
constexpr float kLoadProgressPerFrame = 0.3f;
constexpr Vec3 kMainCameraPosition{kStageCentre, -50};

struct Requests {
  std::optional<std::string> replacement;
  std::vector<std::string> additions;
  std::vector<std::shared_ptr<SceneLoad::State>> held;
  std::optional<std::string> only;  ///< see `ConfineToScene`
};

// A static inside a function exists from its first use, so entries in other source files can
// register during static initialisation, whatever the order of those files.
auto& SceneBuilders() {
  static std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
  return builders;
}

auto& TemplateBuilders() {
  static std::map<std::string, std::function<void(Ref<Object>)>, std::less<>> builders;
  return builders;
}

// An exact path wins; otherwise it is the first path in sorted order that ends with a slash and
// the name. "Stage1" finds "Levels/Meso/GemGenerator/Stage1", as does "GemGenerator/Stage1", but
// "age1" does not because of the slash.
std::optional<std::string> PathOf(std::string_view name) {
  if (SceneBuilders().contains(name)) return std::string(name);
  for (const auto& [path, build] : SceneBuilders()) {
    if (path.ends_with(fmt::format("/{}", name))) return path;
  }
  return std::nullopt;
}

std::optional<std::string> PathToLoad(std::string_view name) {
  std::optional<std::string> path = PathOf(name);
  if (!path) log::Error("There is no scene \"{}\"", name);
  return path;
}

// A builder that throws is logged and leaves the objects it has made so far in place; their
// callbacks still run when `building` goes out of scope.
void Build(const std::string& path, Ref<Object> root) {
  const World::Building building;
  Scene scene(path, root);
  try {
    SceneBuilders().at(path)(scene);
  } catch (const std::exception& failure) {
    log::Error("{}: building the scene failed: {}", path, failure.what());
  }
}

void ReplaceScene(const std::string& path) {
  World& world = World::Get();
  world.ClearScenes(path);
  RunHooks(Phase::SceneChange);
  detail::RestartSceneClock();
  // The camera has to exist before the builder runs, since the builder may ask for
  // Scene::camera().
  AddMainCamera();
  Build(path, world.current().root);
}

}  // namespace

void AddMainCamera() { NewObject({}, "Main Camera", kMainCameraPosition)->Add<Camera>()->SetTag("MainCamera"); }

void ApplySceneLoads() {
  Requests& requests = RunWide<Requests>();
  for (const auto& load : requests.held) {
    // A pending LoadScene beats the held loads, and among those the first in request order that is
    // allowed and ready wins. The others are dropped below.
    if (requests.replacement || !load->allowed || SceneLoad(load).progress() < SceneLoad::kReady) continue;
    load->done = true;
    requests.replacement = load->path;
  }
  // Emptied before building, so that a LoadScene made by the new scene's builder stays queued for
  // the next call.
  if (const auto path = std::exchange(requests.replacement, std::nullopt)) {
    requests.held.clear();
    ForgetStillLayers();
    ReplaceScene(*path);
  }
  // Taken after the replacement is built, so additions asked for by its builder are made in this
  // same call.
  for (const std::string& path : std::exchange(requests.additions, {})) Build(path, World::Get().AddScene(path));
}

Ref<Object> NewObject(Ref<Node> parent, std::string name, Vec3 localPosition) {
  World& world = World::Get();
  Object* object = world.Create(world.ParentFor(parent), std::move(name));
  object->SetLocalPosition(localPosition);
  return object;
}

Ref<Object> NewTemplate(std::string name) { return NewObject(&World::Get().templates(), std::move(name)); }
void detail::MakeTemplate(Node& built) { built.SetParent(&World::Get().templates(), false); }

Node* detail::Copy(Node& original, Ref<Node> parent, std::optional<Vec3> worldPosition) {
  World& world = World::Get();
  return world.Copy(original, world.ParentFor(parent), worldPosition);
}

Ref<Object> Instantiate(std::string_view path, Ref<Node> parent) {
  const auto builder = TemplateBuilders().find(path);
  if (builder == TemplateBuilders().end()) {
    log::Error("There is no template \"{}\"", path);
    return {};
  }
  const World::Building building;
  // "UI/Button" gives "Button(Clone)". Without a slash rfind returns npos, which plus 1 wraps to 0
  // and keeps the whole path.
  Ref<Object> object = NewObject(parent, fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1)));
  builder->second(object);
  return object;
}

void Destroy(Ref<Node> node, float afterSeconds) {
  if (node) World::Get().Doom(node->object(), afterSeconds);
}

void DestroyNow(Ref<Node> node) {
  if (node) World::Get().Destroy(*node->object());
}

void Remove(Ref<Component> component) { World::Get().Doom(component, 0); }
bool IsDoomed(Ref<Node> node) { return World::Get().IsDoomed(node); }

Ref<Object> Find(std::string_view nameOrPath) {
  const std::string ending = fmt::format("/{}", nameOrPath);
  return World::Get().Search([&](Object& object) {
    // A cheap test that spares objects with other names the building of their path. For
    // "TopBar/Score" it lets "Score" through, and the comparison with the leading slash then
    // refuses one under "MyTopBar".
    if (!nameOrPath.ends_with(object.name())) return false;
    return object.name() == nameOrPath || ("/" + object.path()).ends_with(ending);
  });
}

Ref<Object> FindWithTag(std::string_view tag) {
  return World::Get().Search([&](Object& object) { return object.tag() == tag; });
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  World::Get().Search([&](Object& object) {
    if (object.tag() == tag) found.push_back(&object);
    return false;
  });
  return found;
}

std::vector<Component*> detail::FindComponents(bool (*test)(Component*)) {
  std::vector<Component*> found;
  World::Get().Search([&](Object& object) {
    std::copy_if(object.components().begin(), object.components().end(), std::back_inserter(found), test);
    return false;
  });
  return found;
}

void KeepAcrossLoads(Ref<Node> node) { node->SetParent(&World::Get().kept()); }
std::vector<Ref<Object>> KeptObjects() { return World::Get().kept().children(); }

Ref<Camera> Scene::camera() const { return MainCamera(); }

SceneEntry::SceneEntry(std::string path, std::function<void(Scene&)> build) {
  if (!SceneBuilders().emplace(path, std::move(build)).second) log::Error("Two scenes have the path \"{}\"", path);
}

TemplateEntry::TemplateEntry(std::string path, std::function<void(Ref<Object>)> build) {
  if (!TemplateBuilders().emplace(path, std::move(build)).second) log::Error("Two templates are \"{}\"", path);
}

std::vector<std::string> ScenePaths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : SceneBuilders()) paths.push_back(path);
  return paths;
}

bool SceneExists(std::string_view name) { return PathOf(name).has_value(); }
bool TemplateExists(std::string_view path) { return TemplateBuilders().contains(path); }
const std::string& CurrentScenePath() { return World::Get().current().path; }

void LoadScene(std::string_view name) {
  Requests& requests = RunWide<Requests>();
  // While confined, the name is not looked up, and the request loads the confining scene again.
  const std::optional<std::string> path = requests.only ? requests.only : PathToLoad(name);
  if (!path) return;
  requests.replacement = path;
  requests.additions.clear();  // they were meant for the scene that is going
}

void ConfineToScene(std::string_view name) {
  RunWide<Requests>().only = PathToLoad(name);
  LoadScene(name);
}

void LoadScene(int index) {
  const std::vector<std::string> paths = ScenePaths();
  // An index out of range becomes a name such as "number 7", for the other overload to report as
  // unknown.
  LoadScene(index >= 0 && index < std::ssize(paths) ? paths[index] : fmt::format("number {}", index));
}

void LoadSceneAdditively(std::string_view name) {
  if (const auto path = PathToLoad(name)) RunWide<Requests>().additions.push_back(*path);
}

void UnloadAdditiveScene(std::string_view name) { World::Get().RemoveScene(PathOf(name).value_or("")); }

SceneLoad LoadSceneHeld(std::string_view name) {
  const auto path = PathToLoad(name);
  if (!path) return {};
  return SceneLoad(RunWide<Requests>().held.emplace_back(std::make_shared<SceneLoad::State>(SceneLoad::State{*path})));
}

float SceneLoad::progress() const {
  if (!state_) return 0;
  if (state_->done) return 1;
  // Frames since the request count 0.3 each: 0.6 after two, then 0.9 from the third on, until
  // ApplySceneLoads sets `done`.
  return std::min(kReady, static_cast<float>(FrameCount() - state_->firstFrame) * kLoadProgressPerFrame);
}

// An empty load counts as done, so that code waiting for an unknown scene does not wait for ever.
bool SceneLoad::done() const { return !state_ || state_->done; }

void SceneLoad::AllowActivation() {
  if (state_) state_->allowed = true;
}

}  // namespace vorby
