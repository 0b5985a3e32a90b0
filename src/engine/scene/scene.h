// Making, finding, copying and destroying objects; registering and loading scenes.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace vorby {

class Camera;

/// An empty object. The parent can be an object, a component, a scene, or `{}` for the top of the current scene.
Ref<Object> NewObject(Ref<Node> parent, std::string name, Vec3 localPosition = {});

/// An object that lies outside the scene, to be copied with `Instantiate`. It goes when the scene does.
Ref<Object> NewTemplate(std::string name);
/// Takes an object that the scene has just built out of the scene, to be a template.
template <class T>
Ref<T> AsTemplate(Ref<T> built);

namespace detail {
Node* Copy(Node& original, Ref<Node> parent, std::optional<Vec3> worldPosition);
void MakeTemplate(Node& built);
std::vector<Component*> FindComponents(bool (*test)(Component*));
}  // namespace detail

/// A deep copy named "<name>(Clone)", in which references into the original point into the copy. It keeps the
/// original's local placement unless it is given a position in the world. Given a component, it returns the copy's.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = {}) {
  return static_cast<T*>(detail::Copy(*original, parent, std::nullopt));
}
template <class T>
Ref<T> InstantiateAt(Ref<T> original, Vec3 position, Ref<Node> parent = {}) {
  return static_cast<T*>(detail::Copy(*original, parent, position));
}
/// Builds the template registered under `path`; logs an error and returns empty when there is none.
Ref<Object> Instantiate(std::string_view path, Ref<Node> parent = {});

/// Destroys the object (given a component: its whole object) at the end of the frame, or that many game seconds later.
/// One that is already gone is ignored.
void Destroy(Ref<Node> node, float afterSeconds = 0);
void DestroyNow(Ref<Node> node);
/// Takes one component off its object at the end of the frame.
void Remove(Ref<Component> component);
/// Whether it is gone, or will be by the end of the frame.
bool IsDoomed(Ref<Node> node);

/// These see active objects only, and return empty when there is none. A name can be a path: "TopBar/Score".
Ref<Object> Find(std::string_view nameOrPath);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (Component* c : detail::FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; })) {
    found.push_back(static_cast<T*>(c));
  }
  return found;
}
template <class T>
Ref<T> FindFirst() {
  const std::vector<Ref<T>> found = FindAll<T>();
  return found.empty() ? Ref<T>() : found.front();
}

/// Moves an object to the top of a scene that no load clears. `SetParent({})` moves it back into the current scene.
void KeepAcrossLoads(Ref<Node> node);
std::vector<Ref<Object>> KeptObjects();

/// A scene under construction: the parent of its top objects.
class Scene {
 public:
  Scene(std::string path, Ref<Node> root) : path_(std::move(path)), root_(root) {}
  const std::string& path() const { return path_; }
  /// Every scene starts with "Main Camera", which shows the stage: (0, 0) to (32, 18).
  Ref<Camera> camera() const;
  operator Ref<Node>() const { return root_; }

 private:
  std::string path_;
  Ref<Node> root_;
};

/// Declared at namespace scope, these make a scene or a template known by its path:
///     const SceneEntry kScene("Levels/Meso/GemGenerator/Stage1", Build);
struct SceneEntry {
  SceneEntry(std::string path, std::function<void(Scene&)> build);
};
struct TemplateEntry {
  TemplateEntry(std::string path, std::function<void(Ref<Object>)> build);
};

/// Sorted; a scene's index is its place here.
std::vector<std::string> ScenePaths();
/// A scene is named by its path or by the last part of it.
bool SceneExists(std::string_view name);
bool TemplateExists(std::string_view path);
const std::string& CurrentScenePath();

/// Replaces the scene at the start of the next frame; of several requests the last wins. An unknown scene is logged
/// as an error and changes nothing.
void LoadScene(std::string_view name);
void LoadScene(int index);
/// Adds a scene's objects beside the current ones at the start of the next frame. They go with the current scene.
void LoadSceneAdditively(std::string_view name);
void UnloadAdditiveScene(std::string_view name);

/// A load in the background. While it is held its progress stops at 0.9.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;
  struct State;

  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
  /// False when there is no such scene.
  explicit operator bool() const { return state_ != nullptr; }
  float progress() const;
  bool done() const;
  void AllowActivation();

 private:
  std::shared_ptr<State> state_;
};
SceneLoad LoadSceneHeld(std::string_view name);

template <class T>
Ref<T> AsTemplate(Ref<T> built) {
  detail::MakeTemplate(*built);
  return built;
}

}  // namespace vorby
