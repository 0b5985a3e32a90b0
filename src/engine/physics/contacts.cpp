#include "engine/physics/contacts.h"

#include "engine/scene/walk.h"

namespace vorby::physics {
namespace {

/// One stage of a contact, as a trigger and as a collision.
struct Stage {
  const char* name;
  void (Component::*onTrigger)(Ref<Collider>);
  void (Component::*onCollision)(const Collision&);
};
constexpr Stage kEnter{"a contact's enter", &Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Stage kStay{"a contact's stay", &Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Stage kExit{"a contact's exit", &Component::OnTriggerExit, &Component::OnCollisionExit};

Ref<Object> ObjectOf(Ref<Node> node) { return node ? node->object() : Ref<Object>(); }

/// Tells the object of one side's collider, and that of its body.
void Tell(const Contact& contact, size_t side, const Stage& stage) {
  const float sign = side == 0 ? 1 : -1;
  const Collision collision{contact.sides[1 - side].collider, contact.point, contact.normal * sign,
                            contact.relativeVelocity * sign};
  const std::function<void(Component&)> call = [&](Component& receiver) {
    if (!collision.other) return;
    contact.isTrigger ? (receiver.*stage.onTrigger)(collision.other) : (receiver.*stage.onCollision)(collision);
  };
  const auto tell = [&](Ref<Object> receiver) {
    // What is on its way out has no use for an exit, and whatever it would tell may have gone before it.
    if (receiver && !(&stage == &kExit && IsDoomed(receiver))) Notify(receiver, stage.name, call);
  };
  const Ref<Object> own = ObjectOf(contact.sides[side].collider), bodys = ObjectOf(contact.sides[side].body);
  tell(own);
  if (bodys != own) tell(bodys);
}

bool IsLive(const Contact::Side& side) { return side.collider && side.collider->live(); }

}  // namespace

template <class Test>
void Contacts::EndWhere(Test hasEnded) {
  std::vector<ContactKey> ended;
  for (const auto& [key, contact] : known_) {
    if (hasEnded(key, contact)) ended.push_back(key);
  }
  for (const ContactKey& key : ended) {
    // It stays listed until both sides know: the first side's callback may destroy what the second must be told of.
    for (size_t side = 0; side < 2 && Has(key); ++side) {
      Contact& contact = known_[key];
      if (std::exchange(contact.sides[side].hasEntered, false)) Tell(Contact(contact), side, kExit);
    }
    known_.erase(key);
  }
}

void Contacts::Update(const ContactSet& present) {
  EndWhere([&present](const ContactKey& key, const Contact&) { return present.count(key) == 0; });
  for (const auto& [key, contact] : present) {
    if (IsLive(contact.sides[0]) && IsLive(contact.sides[1])) Continue(key, contact);
  }
}

void Contacts::Continue(const ContactKey& key, const Contact& present) {
  const auto [place, isNew] = known_.try_emplace(key, present);
  if (!isNew) {
    place->second = present;
    for (Contact::Side& side : place->second.sides) side.hasEntered = true;
  }
  for (size_t side = 0; side < 2 && Has(key); ++side) {
    known_[key].sides[side].hasEntered = true;
    Tell(present, side, isNew ? kEnter : kStay);
  }
}

void Contacts::EndAllOf(const Collider& collider) {
  EndWhere([&collider](const ContactKey&, const Contact& contact) {
    return contact.sides[0].collider == &collider || contact.sides[1].collider == &collider;
  });
}

}  // namespace vorby::physics
