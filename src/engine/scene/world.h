// The engine's private record of all objects, and their lives from creation to the end of their last frame.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/scene/walk.h"

namespace vorby {

/// The class's name with its namespaces.
std::string ClassName(const Component& component);
void LogFailure(const Component& component, const char* during, const std::exception& failure);

/// Runs a component's callback; what it throws is logged and goes no further.
void Guarded(Component& component, const char* during, const auto& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogFailure(component, during, failure);
  }
}

class World {
 public:
  /// Throws when no run is going on.
  static World& Get();

  World();
  ~World();
  /// Destroys everything, at the end of the run.
  void Close();

  /// While one exists, new components wait with their `OnCreate`, so that they can be wired up first.
  class Building {
   public:
    Building();
    ~Building();
  };

  struct LoadedScene {
    std::string path;
    Ref<Object> root;
  };

  const LoadedScene& current() const { return current_; }
  Object& kept() const { return *kept_; }
  Object& templates() const { return *templates_; }
  /// The current scene, the additive ones and the kept objects.
  std::vector<Object*> Roots() const;
  /// Ends the current and the additive scenes and starts an empty one.
  void ClearScenes(std::string newPath);
  Ref<Object> AddScene(std::string path);
  void RemoveScene(std::string_view path);

  /// The object that a parent argument stands for.
  Object& ParentFor(Ref<Node> parent) const;
  Object* Create(Object& parent, std::string name);
  void Adopt(Object& object, Component* component, detail::ComponentType& type);
  Node* Copy(Node& original, Object& parent, std::optional<Vec3> worldPosition);
  void Reparent(Object& object, Object& parent);
  /// Brings the object's and its descendants' state in line with their switches, with the callbacks that go with it.
  void Refresh(Object& object);
  void Refresh(Component& component);

  void Doom(Ref<Node> objectOrComponent, float afterSeconds);
  bool IsDoomed(Ref<Node> node) const;
  void Destroy(Object& object);

  static bool Deliver(Component& component, std::string_view message, Argument& argument);
  /// What the component's class lists under that name, active or not; null for nothing.
  static const Messages::Handler* HandlerOf(Component& component, std::string_view message);
  /// Visits the active objects in tree order until `visit` returns true, and returns that object.
  Object* Search(const std::function<bool(Object&)>& visit) const;
  void ForEachLive(Component::Kind kind, const std::function<void(Component&, const Appearance&)>& visit) const;
  /// Renderers on these layers are passed over by `ForEachLive`, so they are not drawn; each new scene shows all.
  void HideLayers(std::initializer_list<Layer> layers);

  // The steps of a frame.
  void StartNewComponents();
  void PhysicsStep();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

 private:
  struct Doomed {
    Ref<Node> node;
    double when;
  };
  struct CopyPlan;

  Object* NewRoot(bool active);
  void Attach(Object& object, Component* component, detail::ComponentType& type, detail::Handle handle);
  static void Reserve(const Object& original, CopyPlan& plan);
  Object* CopyTree(const Object& original);
  static void UpdateActivity(Object& object, std::vector<Ref<Component>>& changed);
  static Object* Search(Object& parent, const std::function<bool(Object&)>& visit);
  static void Walk(Object& object, Appearance appearance, int& sequence, Component::Kind kind,
                   const std::function<void(Component&, const Appearance&)>& visit);
  void StepAll(const std::vector<Component*>& components, void (Component::*step)(), const char* during);
  static void SayGoodbye(Component& component);
  void Destroy(Component& component);
  void Bury(Object& object);
  void Bury(Node& node);

  LoadedScene current_;
  std::vector<LoadedScene> additive_;
  Ref<Object> kept_, templates_;

  uint32_t hiddenLayers_ = 0;
  int building_ = 0;
  std::vector<Ref<Component>> waitingForBuild_, waitingForStart_;
  std::vector<Component*> physicsSteppers_, updaters_, lateUpdaters_;
  std::vector<Doomed> doomed_;
  /// Destroyed nodes keep their memory until the frame ends, because their own code may still be running.
  std::vector<std::unique_ptr<Node>> graveyard_;
};

void AddMainCamera();
/// Carries out the scene loads that are due.
void ApplySceneLoads();

}  // namespace vorby
