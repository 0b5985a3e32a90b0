#pragma once

#include <array>
#include <map>
#include <tuple>

#include "engine/physics/body.h"

namespace vorby::physics {

/// Two colliders that overlap or press on each other.
struct Contact {
  struct Side {
    Ref<Collider> collider;
    Ref<BodyBase> body;
    bool hasEntered = false;
  };
  std::array<Side, 2> sides;
  bool isTrigger = false;
  Vec3 point, normal, relativeVelocity;  ///< as the first side sees them
};

/// The colliders' serials, the lower first, and whether it is a trigger's contact.
using ContactKey = std::tuple<int, int, bool>;
using ContactSet = std::map<ContactKey, Contact>;

/// Tells game code of enters, stays and exits. Each exit follows an enter, and the collider that a callback is given
/// exists, whatever earlier callbacks have done.
class Contacts {
 public:
  /// Compares a step's contacts with those before it. Exits come first.
  void Update(const ContactSet& present);
  /// Sends the exits of a collider that is about to go.
  void EndAllOf(const Collider& collider);

  bool Has(const ContactKey& key) const { return known_.count(key) > 0; }
  bool empty() const { return known_.empty(); }

 private:
  void Continue(const ContactKey& key, const Contact& present);
  template <class Test>
  void EndWhere(Test hasEnded);

  ContactSet known_;
};

}  // namespace vorby::physics
