/*
 * Holds the object tree of the one run that is going on and drives the callbacks of its
 * components. A component enters through Attach; Refresh then compares what it should be with what
 * it was, and calls OnCreate, OnEnable or OnDisable on a change. StepAll sees to it that Start
 * comes before the first step. Destroying runs the last callbacks, then Bury releases the handle,
 * which empties the Refs, while the memory stays in the graveyard until DestroyDoomed frees it.
 * Until then, raw pointers in the step lists or in a running callback stay valid.
 */
#include "engine/scene/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/geometry.h"
#include "engine/scene/handles.h"
#include "engine/scene/routines.h"

namespace vorby {
namespace {

World* theWorld = nullptr;

Rect InWorld(const Object& object, Rect local) {
  Extent extent;
  for (const Vec2 corner : {local.min, local.max}) extent.Add(object.ToWorld(corner).xy());
  return extent.rect();
}

}  // namespace

std::string ClassName(const Component& component) {
  const char* mangled = typeid(component).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

void LogFailure(const Component& component, const char* during, const std::exception& failure) {
  log::Error("{}: \"{}\", {} in {}: {}", CurrentScenePath(), component.path(), ClassName(component), during,
             failure.what());
}

World& World::Get() {
  if (!theWorld) throw std::logic_error("no run is going on");
  return *theWorld;
}

World::World() {
  if (theWorld) throw std::logic_error("a run is already going on");
  theWorld = this;
  current_.root = NewRoot(true);
  kept_ = NewRoot(true);
  templates_ = NewRoot(false);
}

World::~World() { theWorld = nullptr; }

// Must run before the destructor, which only clears `theWorld`: callbacks made here may still need
// Get(), and the destructor does not destroy the trees.
void World::Close() {
  ClearScenes("");
  for (Ref<Object> root : {kept_, current_.root, templates_}) Destroy(*root);
  doomed_.clear();
  DestroyDoomed();
}

World::Building::Building() { ++Get().building_; }

World::Building::~Building() {
  World& world = Get();
  // Builds nest: a scene builder that calls Instantiate takes the count from 1 to 2 and back to 1,
  // and the waiting components are refreshed only when the outermost build brings it to 0.
  if (--world.building_ > 0) return;
  for (const Ref<Component>& component : std::exchange(world.waitingForBuild_, {})) {
    if (component) world.Refresh(*component);
  }
}

Object* World::NewRoot(bool active) {
  auto* root = new Object;
  root->object_ = root;
  root->isRoot_ = true;
  root->active_ = root->own_.activeSelf = active;
  root->handle_ = detail::ReserveHandle();
  detail::BindHandle(root->handle_, root);
  return root;
}

// Current scene first, then added ones, then kept objects; the templates are left out, so searches
// and walks do not see them. An added scene's root can be null between its destruction and the
// cleaning of additive_ in DestroyDoomed.
std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots{current_.root.get()};
  for (const LoadedScene& scene : additive_) roots.push_back(scene.root.get());
  roots.push_back(kept_.get());
  std::erase(roots, nullptr);
  return roots;
}

void World::ClearScenes(std::string newPath) {
  for (const LoadedScene& scene : std::exchange(additive_, {})) Destroy(*scene.root);
  Destroy(*current_.root);
  current_ = {std::move(newPath), NewRoot(true)};
  hiddenLayers_ = 0;
  Destroy(*std::exchange(templates_, NewRoot(false)));
}

Ref<Object> World::AddScene(std::string path) {
  return additive_.emplace_back(LoadedScene{std::move(path), NewRoot(true)}).root;
}

void World::RemoveScene(std::string_view path) {
  for (const LoadedScene& scene : additive_) {
    if (scene.path == path) Doom(scene.root, 0);
  }
}

Object& World::ParentFor(Ref<Node> parent) const {
  return parent.handle() == detail::Handle{} ? *current_.root : *parent->object_;
}

Object* World::Create(Object& parent, std::string name) {
  Object* object = NewRoot(true);
  object->isRoot_ = false;
  object->own_.name = std::move(name);
  object->active_ = parent.active_;
  Reparent(*object, parent);
  return object;
}

void World::Reparent(Object& object, Object& parent) {
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = &parent;
  parent.children_.push_back(&object);
  object.MarkMoved();
}

void World::Attach(Object& object, Component* component, detail::ComponentType& type, detail::Handle handle) {
  component->object_ = &object;
  component->type_ = &type;
  component->handle_ = handle;
  detail::BindHandle(handle, component);
  object.components_.push_back(component);
  if (type.physicsSteps) physicsSteppers_.push_back(component);
  if (type.updates) updaters_.push_back(component);
  if (type.lateUpdates) lateUpdaters_.push_back(component);
}

void World::Adopt(Object& object, Component* component, detail::ComponentType& type) {
  if (!object.object()) {
    delete component;
    throw std::logic_error("a component cannot be added to a destroyed object");
  }
  Attach(object, component, type, detail::ReserveHandle());
  Refresh(*component);
}

struct World::CopyPlan {
  detail::Redirection::Table handles;
};

// Covers the whole tree before anything is copied, because a component may refer to a node that is
// copied later, such as a child of its object.
void World::Reserve(const Object& original, CopyPlan& plan) {
  plan.handles[original.handle_.index] = detail::ReserveHandle();
  for (const Component* component : original.components_) {
    plan.handles[component->handle_.index] = detail::ReserveHandle();
  }
  for (const Object* child : original.children_) Reserve(*child, plan);
}

Object* World::CopyTree(const Object& original) {
  auto* copy = new Object;
  copy->object_ = copy;
  copy->own_ = original.own_;
  copy->handle_ = detail::CopyOf(original.handle_);
  detail::BindHandle(copy->handle_, copy);
  for (const Component* component : original.components_) {
    Attach(*copy, component->type_->copy(*component), *component->type_, detail::CopyOf(component->handle_));
  }
  for (const Object* child : original.children_) Reparent(*CopyTree(*child), *copy);
  return copy;
}

Node* World::Copy(Node& original, Object& parent, std::optional<Vec3> worldPosition) {
  // The new handles come first, so that each component's own copy constructor can point its Refs at them.
  CopyPlan plan;
  Reserve(*original.object_, plan);
  Object* copy = nullptr;
  {
    const detail::Redirection redirection(plan.handles);
    copy = CopyTree(*original.object_);
  }
  copy->own_.name += "(Clone)";
  Reparent(*copy, parent);
  if (worldPosition) copy->SetPosition(*worldPosition);
  // For a component this is the copied component, not its object. It is looked up before Refresh,
  // as a callback there may destroy the copy and release the handle.
  Node* const counterpart = detail::Resolve(plan.handles[original.handle_.index]);
  Refresh(*copy);
  return counterpart;
}

// Sets the flags of the subtree and gathers the components to tell, without calling them. It stops
// where active_ stays the same: below a child that is switched off itself, switching the parent
// changes nothing.
void World::UpdateActivity(Object& object, std::vector<Ref<Component>>& changed) {
  const bool active = object.own_.activeSelf && !object.dying_ && (!object.parent_ || object.parent_->active_);
  if (std::exchange(object.active_, active) == active) return;
  changed.insert(changed.end(), object.components_.begin(), object.components_.end());
  for (Object* child : object.children_) UpdateActivity(*child, changed);
}

// Callbacks run after the flags are set, so they see a consistent tree. The list holds Refs since
// one callback may destroy a component that is still to come.
void World::Refresh(Object& object) {
  std::vector<Ref<Component>> changed;
  UpdateActivity(object, changed);
  if (!object.active_ && !changed.empty()) routines::StopThoseOfInactiveObjects();
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

// A repeated call does nothing unless the state has changed. OnCreate comes once, at the first
// activity, even for a disabled component; OnEnable also needs it enabled.
void World::Refresh(Component& component) {
  if (building_ > 0 && !component.created_) return waitingForBuild_.push_back(&component);
  if (component.active() && !std::exchange(component.created_, true)) {
    Guarded(component, "OnCreate", [&] { component.OnCreate(); });
  }
  const bool live = component.active() && component.enabled_;
  if (std::exchange(component.live_, live) == live) return;
  if (!live) return Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  if (!component.started_) waitingForStart_.push_back(&component);
  Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Doom(Ref<Node> node, float afterSeconds) { doomed_.push_back({node, Now() + afterSeconds}); }

// True for the descendants of a doomed object too. A doom made at 10 with a delay of 2 is due at
// 12 and does not count before then.
bool World::IsDoomed(Ref<Node> node) const {
  return !node || std::any_of(doomed_.begin(), doomed_.end(), [&](const Doomed& doomed) {
    return doomed.when <= Now() && (doomed.node == node || node->IsInside(doomed.node.As<Object>()));
  });
}

void World::SayGoodbye(Component& component) {
  if (std::exchange(component.created_, false)) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

// dying_ is set first: it makes UpdateActivity turn the subtree inactive, which brings the
// OnDisable calls, and it ends a second call made from one of the callbacks.
void World::Destroy(Object& object) {
  if (std::exchange(object.dying_, true)) return;
  Refresh(object);
  for (const Ref<Component>& component : object.GetAllInChildren<Component>()) {
    // An earlier callback may have destroyed it, or moved it to safety.
    if (component && component->IsInside(&object)) SayGoodbye(*component);
  }
  if (!object.object()) return;  // a callback has destroyed an ancestor
  if (object.parent_) std::erase(object.parent_->children_, &object);
  Bury(object);
}

void World::Destroy(Component& component) {
  component.SetEnabled(false);
  SayGoodbye(component);
  // Its own callbacks may have destroyed it already; burying it twice would give the graveyard two
  // owners of one pointer.
  if (!Ref<Component>(&component)) return;
  std::erase(component.object_->components_, &component);
  Bury(component);
}

void World::Bury(Object& object) {
  for (Component* component : std::exchange(object.components_, {})) Bury(*component);
  for (Object* child : std::exchange(object.children_, {})) Bury(*child);
  object.parent_ = nullptr;
  object.dying_ = true;
  Bury(static_cast<Node&>(object));
}

void World::Bury(Node& node) {
  detail::ReleaseHandle(node.handle_);
  graveyard_.emplace_back(&node);
}

void World::DestroyDoomed() {
  // An index and a copied entry, because callbacks may add to doomed_ and move its storage. What
  // they doom without delay is destroyed in this same pass.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    const Doomed doomed = doomed_[i];
    if (doomed.when > Now()) continue;
    if (const Ref<Object> object = doomed.node.As<Object>()) Destroy(*object);
    if (const Ref<Component> component = doomed.node.As<Component>()) Destroy(*component);
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.node; });
  std::erase_if(additive_, [](const LoadedScene& scene) { return !scene.root; });
  routines::Sweep();
  if (graveyard_.empty()) return;
  // The step lists are cleaned before the graveyard is emptied, since the test reads each dead
  // component's handle_. No StepAll may be running, as this changes the lists it walks.
  for (auto* list : {&physicsSteppers_, &updaters_, &lateUpdaters_}) {
    std::erase_if(*list, [](Component* component) { return !detail::Resolve(component->handle_); });
  }
  graveyard_.clear();
}

const Messages::Handler* World::HandlerOf(Component& component, std::string_view message) {
  std::optional<Messages>& messages = component.type_->messages;
  // Listed once per component type, by the first instance that is asked, so ListMessages must not
  // depend on the instance's state.
  if (!messages) component.ListMessages(messages.emplace());
  return messages->Find(message);
}

// Asks for active(), not live(), so a disabled component still gets messages. The result tells
// whether there is a handler, even if that one threw.
bool World::Deliver(Component& component, std::string_view message, Argument& argument) {
  if (!component.active()) return false;
  const Messages::Handler* handler = HandlerOf(component, message);
  if (handler) Guarded(component, std::string(message).c_str(), [&] { (*handler)(component, argument); });
  return handler != nullptr;
}

// Depth first, parents before children. `visit` must not change the tree, whose child lists are
// being iterated.
Object* World::Search(Object& parent, const std::function<bool(Object&)>& visit) {
  for (Object* child : parent.children_) {
    if (!child->active_) continue;
    if (visit(*child)) return child;
    if (Object* found = Search(*child, visit)) return found;
  }
  return nullptr;
}

Object* World::Search(const std::function<bool(Object&)>& visit) const {
  for (Object* root : Roots()) {
    if (Object* found = Search(*root, visit)) return found;
  }
  return nullptr;
}

// `appearance` is a copy for each branch, while `sequence` is shared by the walk. The nearest
// layer and group win, orders add up (10 on the parent and 2 on the child give 12), and clips
// narrow to what they have in common.
void World::Walk(Object& object, Appearance appearance, int& sequence, Component::Kind kind,
                 const std::function<void(Component&, const Appearance&)>& visit) {
  const Object::Properties& own = object.own_;
  appearance.layer = own.layer.value_or(appearance.layer);
  appearance.group = own.group.value_or(appearance.group);
  appearance.order += own.order;
  appearance.tint = appearance.tint * own.tint.WithAlpha(own.tint.a * own.opacity);
  appearance.grey |= own.grey;
  if (own.clip) {
    const Rect clip = InWorld(object, *own.clip);
    appearance.clip = Intersection(clip, appearance.clip.value_or(clip));
  }
  for (Component* component : object.components_) {
    if (component->kind_ != kind || !component->live_) continue;
    appearance.sequence = sequence++;
    visit(*component, appearance);
  }
  for (Object* child : object.children_) {
    if (child->active_) Walk(*child, appearance, sequence, kind, visit);
  }
}

void World::ForEachLive(Component::Kind kind, const std::function<void(Component&, const Appearance&)>& visit) const {
  int sequence = 0;
  if (kind != Component::Kind::Renderer || hiddenLayers_ == 0) {
    for (Object* root : Roots()) Walk(*root, {}, sequence, kind, visit);
    return;
  }
  const auto shown = [&](Component& component, const Appearance& appearance) {
    // Bit n stands for layer n: hiding layer 2 gives the mask 4, and 4 >> 2 & 1 is 1. Hidden
    // renderers have still taken a sequence number, so hiding does not renumber the rest.
    if ((hiddenLayers_ >> static_cast<int>(appearance.layer) & 1) == 0) visit(component, appearance);
  };
  for (Object* root : Roots()) Walk(*root, {}, sequence, kind, shown);
}

void World::HideLayers(std::initializer_list<Layer> layers) {
  hiddenLayers_ = 0;
  for (Layer layer : layers) hiddenLayers_ |= 1u << static_cast<int>(layer);
}

void World::StartNewComponents() {
  for (size_t i = 0; i < waitingForStart_.size(); ++i) {
    Component* const component = waitingForStart_[i].get();
    // A component disabled and enabled again before its Start is in the list twice, and started_
    // lets only one through. One that is not live now is queued again by Refresh when it becomes
    // live.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    Guarded(*component, "Start", [&] { component->Start(); });
  }
  waitingForStart_.clear();
}

void World::StepAll(const std::vector<Component*>& components, void (Component::*step)(), const char* during) {
  StartNewComponents();
  // The list may grow during a step, so it is indexed. A component added by a step is passed over
  // until the next StepAll, its Start not having run.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.live_ && component.started_) Guarded(component, during, [&] { (component.*step)(); });
  }
}

void World::PhysicsStep() { StepAll(physicsSteppers_, &Component::PhysicsStep, "PhysicsStep"); }
void World::Update() { StepAll(updaters_, &Component::Update, "Update"); }
void World::LateUpdate() { StepAll(lateUpdaters_, &Component::LateUpdate, "LateUpdate"); }

void ForEachLive(Component::Kind kind, const std::function<void(Component&, const Appearance&)>& visit) {
  World::Get().ForEachLive(kind, visit);
}

void HideLayers(std::initializer_list<Layer> layers) { World::Get().HideLayers(layers); }

void Notify(Ref<Node> node, const char* what, const std::function<void(Component&)>& callback) {
  if (!node) return;
  const std::span<Component* const> all = node->object()->components();
  // A copy, since the callback may add or remove components; a removed one is still in the
  // graveyard and no longer live.
  for (Component* component : std::vector(all.begin(), all.end())) {
    if (component->live()) Guarded(*component, what, [&] { callback(*component); });
  }
}

}  // namespace vorby
