/*
 * Carries out the tree, placement, lookup and message operations of a node, which all act on the
 * object behind `object_`. Local values are stored in `own_`, and world values are derived from
 * them through the parents. The world matrix is cached: a placement setter marks the subtree
 * stale, and the next read recomputes what it needs. Changes of activity or parent also go through
 * `World`, which is asked to refresh the object afterwards.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace vorby {
namespace {

// A divisor nearer to zero than 1e-12 gives the fallback, so a flattened axis yields neither
// infinity nor NaN.
float Divided(float value, float by, float ifZero) { return std::abs(by) < 1e-12f ? ifZero : value / by; }

Vec3 Divided(Vec3 v, Vec3 by, Vec3 ifZero) {
  return {Divided(v.x, by.x, ifZero.x), Divided(v.y, by.y, ifZero.y), Divided(v.z, by.z, ifZero.z)};
}

/// A turn as it looks from outside a parent whose negative scale mirrors it.
Quat Mirrored(Quat turn, Vec3 scale) {
  const auto sign = [](float value) { return value < 0 ? -1.f : 1.f; };
  const float x = sign(scale.x), y = sign(scale.y), z = sign(scale.z);
  // Each component takes the signs of the other two axes. With scale (-1, 1, 1) a turn about z is
  // reversed; with (-1, -1, 1) the two signs cancel and it stays as it was.
  return {turn.x * y * z, turn.y * x * z, turn.z * x * y, turn.w};
}

Quat IntoLocal(Quat world, Ref<Object> parent) {
  if (!parent) return world;
  // Undoes `rotation()` from the outermost parent inwards. `Mirrored` serves in both directions,
  // because applying the same signs twice cancels them.
  return Mirrored(parent->localRotation().Inverse() * IntoLocal(world, parent->parent()), parent->localScale());
}

Quat AboutZ(float degrees) { return Quat::About({0, 0, 1}, degrees); }

}  // namespace

detail::Handle detail::HandleOf(const Node* node) { return node ? node->handle_ : Handle{}; }

Ref<Object> Node::object() const { return object_; }
const std::string& Node::name() const { return object_->own_.name; }
void Node::SetName(std::string name) { object_->own_.name = std::move(name); }
const std::string& Node::tag() const { return object_->own_.tag; }
void Node::SetTag(std::string tag) { object_->own_.tag = std::move(tag); }
std::string Node::path() const { return parent() ? parent()->path() + "/" + name() : name(); }

bool Node::active() const { return object_->active_; }
bool Node::activeSelf() const { return object_->own_.activeSelf; }

void Node::SetActive(bool on) {
  // `exchange` hands back the old value, so setting the state that it already has costs no
  // refresh.
  if (std::exchange(object_->own_.activeSelf, on) != on) World::Get().Refresh(*object_);
}

Ref<Object> Node::parent() const {
  Object* const parent = object_->parent_;
  // The root is an object too, but it is kept from callers: an object at the top has a `parent_`
  // and still reports none.
  return parent && !parent->isRoot_ ? parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlacement) {
  if (!object()) throw std::logic_error("a destroyed object cannot be given a parent");
  World& world = World::Get();
  Object& newParent = world.ParentFor(parent);
  // `IsInside` counts the object itself, so this refuses both self-parenting and loops, which
  // would keep the walks up the parents from ending. It comes before anything has changed.
  if (newParent.IsInside(this)) throw std::invalid_argument("an object cannot become its own descendant");
  // Read before the move, because the world values are derived through the parents and would come
  // out differently afterwards.
  const Vec3 oldPosition = position(), oldScale = worldScale(), oldLocalScale = localScale();
  const Quat oldRotation = rotation();
  world.Reparent(*object_, newParent);
  if (keepWorldPlacement) {
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // At scale 1, `worldScale` shows what the new parents contribute alone. If that is 3 and the
    // old world scale was 6, the local scale becomes 2; on an axis that they flatten, the old
    // local scale is kept. The rotation must be set by now, since `worldScale` measures along the
    // turned axes.
    SetLocalScale(1);
    SetLocalScale(Divided(oldScale, worldScale(), oldLocalScale));
  }
  world.Refresh(*object_);
}

bool Node::IsInside(Ref<Node> ancestorOrSelf) const {
  if (!ancestorOrSelf) return false;
  for (const Object* object = object_; object; object = object->parent_) {
    if (object == ancestorOrSelf->object_) return true;
  }
  return false;
}

std::vector<Ref<Object>> Node::children() const { return {object_->children_.begin(), object_->children_.end()}; }
int Node::childCount() const { return static_cast<int>(object_->children_.size()); }

Ref<Object> Node::Child(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
  return object_->children_[index];
}

Ref<Object> Node::Child(std::string_view childPath) const {
  if (Ref<Object> child = FindChild(childPath)) return child;
  throw std::out_of_range(fmt::format("{} has no child {}", path(), childPath));
}

// Compares the whole remaining path with a child's name before splitting it, so a name that itself
// contains a slash can be found. Siblings may share a name: for "a/b" with two children "a", a
// first one without "b" does not end the search, and the second is tried.
Ref<Object> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : object_->children_) {
    if (child->name() == path) return child;
    if (slash == path.npos || child->name() != path.substr(0, slash)) continue;
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

int Node::siblingIndex() const {
  if (!object_->parent_) return 0;
  const auto& siblings = object_->parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), object_) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!object_->parent_) return;
  auto& siblings = object_->parent_->children_;
  std::erase(siblings, object_);
  // The object is already out of the list, so the index counts among the others. With three of
  // them left, an index of 9 is clamped to 3, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), object_);
}

void Node::DestroyChildren() {
  // `children()` returns a separate list, so the loop does not depend on the object's own list
  // staying unchanged.
  for (const Ref<Object>& child : children()) {
    Destroy(child);
    if (child) child->SetActive(false);
  }
}

void Object::MarkMoved() {
  // Computing a matrix computes those of its parents first, so below a stale object nothing is
  // fresh and the walk can stop. Moving an object repeatedly between two reads therefore walks its
  // subtree just once.
  if (std::exchange(matrixIsStale_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

const Matrix& Node::matrix() const {
  const Object& object = *object_;
  // The recursion climbs only until it meets a parent whose matrix is still fresh.
  if (std::exchange(object.matrixIsStale_, false)) {
    const Matrix local = Matrix::From(object.own_.position, object.own_.rotation, object.own_.scale);
    object.matrix_ = object.parent_ ? object.parent_->matrix() * local : local;
  }
  return object.matrix_;
}

Vec3 Node::ToWorld(Vec3 local) const { return matrix().Point(local); }

Vec3 Node::ToLocal(Vec3 world) const {
  // Takes the parents off first, outermost to innermost, and then this object's position, rotation
  // and scale. No matrix is inverted, which would be impossible with a scale of zero.
  const Vec3 inParent = object_->parent_ ? object_->parent_->ToLocal(world) : world;
  return Divided(localRotation().Inverse() * (inParent - localPosition()), localScale(), {});
}

Vec3 Node::position() const { return matrix().origin; }
void Node::SetPosition(Vec3 position) { SetLocalPosition(parent() ? parent()->ToLocal(position) : position); }
Vec3 Node::localPosition() const { return object_->own_.position; }
void Node::Move(Vec3 by) { SetPosition(position() + by); }

void Node::SetLocalPosition(Vec3 position) {
  object_->own_.position = position;
  object_->MarkMoved();
}

float Node::angle() const { return rotation().Euler().z; }
void Node::SetAngle(float degrees) { SetRotation(AboutZ(degrees)); }
float Node::localAngle() const { return localRotation().Euler().z; }
void Node::SetLocalAngle(float degrees) { SetLocalRotation(AboutZ(degrees)); }

Quat Node::rotation() const {
  Quat turn = localRotation();
  for (const Object* above = object_->parent_; above; above = above->parent_) {
    // Each parent mirrors the turn before adding its own. Under a parent scaled by (-1, 1, 1) and
    // turned by 90 about z, a local turn of 30 becomes -30 and then 60.
    turn = above->own_.rotation * Mirrored(turn, above->own_.scale);
  }
  return turn;
}

void Node::SetRotation(Quat rotation) { SetLocalRotation(IntoLocal(rotation, parent())); }
Quat Node::localRotation() const { return object_->own_.rotation; }

void Node::SetLocalRotation(Quat rotation) {
  object_->own_.rotation = rotation;
  object_->MarkMoved();
}

Vec3 Node::localScale() const { return object_->own_.scale; }
void Node::SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }

void Node::SetLocalScale(Vec3 scale) {
  object_->own_.scale = scale;
  object_->MarkMoved();
}

Vec3 Node::worldScale() const {
  const Matrix& placed = matrix();
  const Matrix turned = Matrix::From({}, rotation(), {1, 1, 1});
  // Projecting each axis onto its unscaled direction keeps the sign of a mirrored axis, which its
  // length would lose. Where uneven parent scales skew the object, only the part along that
  // direction counts.
  return {Dot(placed.x, turned.x), Dot(placed.y, turned.y), Dot(placed.z, turned.z)};
}

// An unset layer comes from the nearest ancestor that has one; `group` works the same way.
Layer Node::layer() const { return object_->own_.layer.value_or(parent() ? parent()->layer() : Layer::Game); }
void Node::SetLayer(Layer layer) { object_->own_.layer = layer; }
void Node::SetOrder(int order) { object_->own_.order = order; }
int Node::group() const { return object_->own_.group.value_or(parent() ? parent()->group() : 0); }
void Node::SetGroup(int group) { object_->own_.group = std::clamp(group, 0, 31); }
float Node::opacity() const { return object_->own_.opacity; }
void Node::SetOpacity(float opacity) { object_->own_.opacity = Clamp01(opacity); }
void Node::SetTint(Colour tint) { object_->own_.tint = tint; }
void Node::SetGrey(bool grey) { object_->own_.grey = grey; }
void Node::SetClip(std::optional<Rect> area) { object_->own_.clip = area; }

void Node::Adopt(Component* component, detail::ComponentType& type) { World::Get().Adopt(*object_, component, type); }

// Tests the object's own components before going further, so the nearest match wins on the way up.
// Downwards the order is depth first, child by child.
Component* Node::First(Reach reach, Test test) const {
  for (Component* component : object_->components_) {
    if (test(component)) return component;
  }
  if (reach == Reach::Up && object_->parent_) return object_->parent_->First(reach, test);
  if (reach != Reach::Down) return nullptr;
  for (const Object* child : object_->children_) {
    if (Component* found = child->First(reach, test)) return found;
  }
  return nullptr;
}

std::vector<Component*> Node::All(Reach reach, Test test) const {
  std::vector<Component*> found;
  // A lambda cannot name itself, so it receives itself as `recurse`.
  const auto gather = [&](const Object& object, const auto& recurse) -> void {
    std::copy_if(object.components_.begin(), object.components_.end(), std::back_inserter(found), test);
    if (reach == Reach::Up && object.parent_) recurse(*object.parent_, recurse);
    if (reach != Reach::Down) return;
    for (const Object* child : object.children_) recurse(*child, recurse);
  };
  gather(*object_, gather);
  return found;
}

bool Node::Deliver(Reach reach, std::string_view message, Argument& argument) {
  bool answered = false;
  // The receivers are listed before the first handler runs, so components that a handler adds do
  // not get this message. They share one argument, so what one handler writes through a reference
  // is seen by the next.
  for (Component* receiver : All(reach, [](Component*) { return true; })) {
    // `|=` does not short-circuit: later receivers are still called after one has answered.
    answered |= World::Deliver(*receiver, message, argument);
  }
  return answered;
}

bool Node::Send(std::string_view message, Argument argument) { return Deliver(Reach::Self, message, argument); }
bool Node::Broadcast(std::string_view message, Argument argument) { return Deliver(Reach::Down, message, argument); }
bool Node::SendUpwards(std::string_view message, Argument argument) { return Deliver(Reach::Up, message, argument); }

bool Node::SendToClass(std::string_view className, std::string_view message, Argument argument) {
  for (Component* component : object_->components_) {
    // The "::" put before both names makes the match begin at a whole name: "Maze" fits
    // "game::Maze" and plain "Maze", but not "BigMaze".
    const bool named = ("::" + ClassName(*component)).ends_with(fmt::format("::{}", className));
    if (named) return World::Deliver(*component, message, argument);
  }
  return false;
}

void Component::SetEnabled(bool on) {
  if (std::exchange(enabled_, on) != on) World::Get().Refresh(*this);
}

}  // namespace vorby
