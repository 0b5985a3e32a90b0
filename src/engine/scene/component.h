// What every piece of game behaviour includes.
#pragma once

#include <functional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace vorby {

class Collider;

/// Where two solid colliders met.
struct Collision {
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;  ///< away from the other
  Vec3 relativeVelocity;
};

/// Behaviour attached to an object. It must be copyable, which it is when it holds only values and `Ref`s; a stored
/// lambda follows a copy when it captures `Ref`s, but not when it captures `this`.
/// Whatever a callback throws is logged as an error, and the game goes on.
class Component : public Node {
 public:
  /// For the engine's systems, which pick their own out of an object's components.
  enum class Kind { Behaviour, Renderer, Collider };

  // In order. Within each step components take their turns in the order in which they were added.

  /// When its object is first active: for a scene's own objects, once the whole scene is built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first `PhysicsStep` or `Update`.
  virtual void Start() {}
  /// 50 times a game second.
  virtual void PhysicsStep() {}
  /// 60 times a real second, also while the game is frozen.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The pointer (mouse or finger) on this object's collider, when that is the front-most.

  virtual void OnPointerEnter() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}
  virtual void OnPress() {}
  /// Every frame while a press that began here is held.
  virtual void OnDrag() {}
  /// The press that began here has ended, wherever the pointer is now.
  virtual void OnRelease() {}
  /// After `OnRelease`, when the pointer is still on this object.
  virtual void OnTap() {}
  /// Instead of `OnRelease`, when the press turned out to scroll a list.
  virtual void OnPressCancelled() {}

  // Contacts, 2D and 3D alike. They go to the collider's object and to that of its body.

  virtual void OnTriggerEnter(Ref<Collider> other) {}
  virtual void OnTriggerStay(Ref<Collider> other) {}
  virtual void OnTriggerExit(Ref<Collider> other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  virtual void ListMessages(Messages& messages) const {}

  Kind kind() const { return kind_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled, on an active object.
  bool live() const { return live_; }

  /// Runs it up to its first wait. It ends when the object is switched off or destroyed, and on an inactive object it
  /// does not start.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = "");
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls `action` later, also when the object has been switched off by then. A delay of 0 means the next frame.
  RoutineHandle After(float seconds, std::function<void()> action, Clock clock = Clock::Game);
  RoutineHandle Every(float firstAfter, float interval, std::function<void()> action, Clock clock = Clock::Game);
  /// The same for one of the names that this component lists in `ListMessages`, as `After(0.5f, "StopEmission")`.
  /// A name that it does not list throws here, not when the time comes.
  RoutineHandle After(float seconds, std::string_view message, Clock clock = Clock::Game);
  RoutineHandle Every(float firstAfter, float interval, std::string_view message, Clock clock = Clock::Game);
  /// Drops this component's waiting `After` and `Every` calls: all of them, or those of one name.
  void CancelCalls();
  void CancelCalls(std::string_view message);
  /// Whether a call of that name is still to come.
  bool Calls(std::string_view message) const;

 protected:
  explicit Component(Kind kind = Kind::Behaviour) : kind_(kind) {}
  Component(const Component& other) : Node(other), kind_(other.kind_), enabled_(other.enabled_) {}

 private:
  friend class Node;
  friend class World;

  Kind kind_;
  detail::ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool created_ = false;
  bool started_ = false;
};

/// A member function bound to its component, to hand to a button or a timer. It follows copies, does nothing once the
/// component is gone, and starts the function when it is a routine.
template <class T, class C, class Result, class... Parameter, class... Args>
std::function<void()> Call(Ref<T> receiver, Result (C::*method)(Parameter...), Args... args) {
  return [receiver, method, args...] {
    if (!receiver) return;
    if constexpr (std::is_same_v<Result, Routine>) {
      receiver->StartRoutine((*receiver.*method)(args...));
    } else {
      (*receiver.*method)(args...);
    }
  };
}
template <class T, class Method, class... Args>
std::function<void()> Call(T* receiver, Method method, Args... args) {
  return Call(Ref<T>(receiver), method, args...);
}

template <class T>
detail::ComponentType& detail::TypeOf() {
  using Inherited = void (Component::*)();
  // clang-format off
  static ComponentType type{
      .copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); },
      .physicsSteps = !requires { { &T::PhysicsStep } -> std::same_as<Inherited>; },
      .updates = !requires { { &T::Update } -> std::same_as<Inherited>; },
      .lateUpdates = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }};
// clang-format on
return type;
}

}  // namespace vorby
