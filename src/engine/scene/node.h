#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/messages.h"
#include "engine/scene/ref.h"

namespace vorby {

class Component;
class Object;

/// What is drawn over, and touched before, what. Within a layer the higher order wins, then the smaller z, then
/// whatever comes later in the tree: so a scene that is built from back to front needs neither order nor z.
/// `Sky`, and `Hud` onwards, are fixed to the stage (32 by 18 units) wherever the cameras go.
enum class Layer { Sky, Backdrop, Scenery, Game, Front, Effects, Hud, Menu, Popup, Top };
constexpr bool IsFixedToStage(Layer layer) { return layer == Layer::Sky || layer >= Layer::Hud; }

namespace detail {
/// What the engine knows of a component's class.
struct ComponentType {
  Component* (*copy)(const Component&);
  bool physicsSteps, updates, lateUpdates;
  std::optional<Messages> messages;
};
template <class T>
ComponentType& TypeOf();
}  // namespace detail

/// An object, or a component acting for its object: `label->SetPosition(...)` moves the label's object.
class Node {
 public:
  virtual ~Node() = default;
  Node& operator=(const Node&) = delete;

  Ref<Object> object() const;
  const std::string& name() const;
  void SetName(std::string name);
  const std::string& tag() const;
  void SetTag(std::string tag);
  /// The names from the top of the scene down to this object, joined by "/".
  std::string path() const;

  /// Whether it and all its ancestors are switched on. Only active objects are drawn, touched, stepped and found.
  bool active() const;
  bool activeSelf() const;
  /// Switching an object off ends its routines and those of its descendants.
  void SetActive(bool on);

  // The tree.

  /// Empty at the top of a scene.
  Ref<Object> parent() const;
  /// Keeps the placement in the world, or else the local one. No parent means the top of the scene.
  void SetParent(Ref<Node> parent, bool keepWorldPlacement = true);
  bool IsInside(Ref<Node> ancestorOrSelf) const;
  std::vector<Ref<Object>> children() const;
  int childCount() const;
  /// These throw when there is no such child. A path is names joined by "/"; inactive children count.
  Ref<Object> Child(int index) const;
  Ref<Object> Child(std::string_view path) const;
  /// Empty when there is no such child.
  Ref<Object> FindChild(std::string_view path) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// Hides the children at once; they go at the end of the frame.
  void DestroyChildren();

  // Placement: in the world unless it says local.

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  void Move(Vec3 by);
  /// The turn about z, anticlockwise, from 0 to 360: all that a flat game needs.
  float angle() const;
  void SetAngle(float degrees);
  float localAngle() const;
  void SetLocalAngle(float degrees);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Quat localRotation() const;
  void SetLocalRotation(Quat rotation);
  Vec3 localScale() const;
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale);
  Vec3 worldScale() const;
  const Matrix& matrix() const;
  Vec3 ToWorld(Vec3 local) const;
  /// Along an axis that is scaled to nothing the answer is 0.
  Vec3 ToLocal(Vec3 world) const;

  // Looks, each passed down to the descendants.

  Layer layer() const;
  void SetLayer(Layer layer);
  /// Added to the parent's order.
  void SetOrder(int order);
  /// From 0 to 31; a camera shows the groups that it lists, and a ray can be limited to some. It starts as 0.
  int group() const;
  void SetGroup(int group);
  float opacity() const;
  void SetOpacity(float opacity);
  void SetTint(Colour tint);
  void SetGrey(bool grey);
  /// Shows, and lets the pointer touch, only what lies inside this upright local rectangle.
  void SetClip(std::optional<Rect> area);

  // Components.

  /// On an active object of a running scene its `OnCreate` and `OnEnable` run at once, before the caller can set
  /// any field, so read the fields in `Start`.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, detail::TypeOf<T>());
    return component;
  }
  /// Empty when there is none.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(First(Reach::Self, &Is<T>));
  }
  /// The first on this object or below it, active or not.
  template <class T>
  Ref<T> GetInChildren() const {
    return static_cast<T*>(First(Reach::Down, &Is<T>));
  }
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(First(Reach::Up, &Is<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    for (Component* component : All(Reach::Down, &Is<T>)) found.push_back(static_cast<T*>(component));
    return found;
  }

  // Named messages reach the components of active objects. Each returns whether anything answered.

  bool Send(std::string_view message, Argument argument = {});
  bool Broadcast(std::string_view message, Argument argument = {});
  bool SendUpwards(std::string_view message, Argument argument = {});
  /// Only to the component of that class, named without its namespace.
  bool SendToClass(std::string_view className, std::string_view message, Argument argument = {});

 protected:
  Node() = default;
  Node(const Node&) {}

 private:
  friend class World;
  friend detail::Handle detail::HandleOf(const Node*);

  enum class Reach { Self, Down, Up };
  using Test = bool (*)(Component*);
  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  Component* First(Reach reach, Test test) const;
  std::vector<Component*> All(Reach reach, Test test) const;
  bool Deliver(Reach reach, std::string_view message, Argument& argument);
  void Adopt(Component* component, detail::ComponentType& type);

  detail::Handle handle_;
  Object* object_ = nullptr;
};

/// A named place in a scene's tree that carries components. Its operations are those of `Node`.
class Object final : public Node {
 public:
  std::span<Component* const> components() const { return components_; }

 private:
  friend class Node;
  friend class World;

  /// What a copy of the object starts with.
  struct Properties {
    std::string name, tag;
    bool activeSelf = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    std::optional<Layer> layer;
    std::optional<int> group;
    int order = 0;
    float opacity = 1;
    Colour tint;
    bool grey = false;
    std::optional<Rect> clip;
  };

  void MarkMoved();

  Properties own_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  bool active_ = false;
  bool isRoot_ = false;
  bool dying_ = false;
  mutable bool matrixIsStale_ = true;
  mutable Matrix matrix_;
};

}  // namespace vorby
