// Objects that exist on every device of a room. The copies share an address; their values follow the owner's, and they
// can call one another:
//
//     Kart::Kart() {
//       Declare("lap", 0);
//       AcceptFromHost("Stop", &Kart::Stop);
//     }
//     kart->Attach(peer, "Kart/2", 2);
//
// Nothing that another device sends is trusted: what is not declared, not the sender's to say, or too long is dropped.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/net/relay.h"
#include "engine/scene/component.h"

namespace vorby::net {

class Networked;

/// This device's end of a room: it hands what the relay brings to the networked objects.
class Peer : public Component {
 public:
  void Connect(RelayTicket ticket);
  /// Lets go of the relay and of every networked object, without telling them.
  void Shutdown();

  bool connected() const { return transport_.has_value(); }
  bool Is(ClientId client) const { return connected() && transport_->client() == client; }
  bool isHost() const { return Is(kHost); }
  /// Only while it is connected.
  ClientId id() const { return transport_.value().client(); }
  /// Whether nothing more will come from that device.
  bool HasLost(ClientId client) const { return !connected() || departed_.contains(client); }

  /// Does nothing unless it is connected.
  void Send(ClientId to, Json message);

  void LateUpdate() override;

 private:
  friend class Networked;

  void Register(const std::string& address, Ref<Networked> object);
  void Handle(RelayEvent event);
  void Deliver(RelayEvent message);
  std::vector<Ref<Networked>> LiveObjects() const;

  std::optional<RelayTransport> transport_;
  std::map<std::string, Ref<Networked>> objects_;
  /// Messages for objects that this device has yet to make, as when another has loaded a scene sooner.
  std::vector<RelayEvent> early_;
  std::set<ClientId> departed_;
};

class Networked : public Component {
 public:
  /// Makes it this device's copy of the object at `address`, until the peer shuts down.
  void Attach(Ref<Peer> peer, std::string address, ClientId owner = kHost);

  ClientId owner() const { return owner_; }
  bool isOwner() const { return peer_ && peer_->Is(owner_); }

 protected:
  template <class T>
  using Handler = void (T::*)(ClientId sender, const Json& arguments);

  Ref<Peer> peer() const { return peer_; }

  /// A value that only the owner can change. It keeps the kind of `initial`; a text has `mostBytes` at most.
  void Declare(std::string name, Json initial, size_t mostBytes = 0);
  const Json& value(const std::string& name) const { return values_.at(name).now; }
  /// Does nothing on another device than the owner's, or with a value that does not fit.
  void SetValue(const std::string& name, Json value);

  /// A call that any device, the host included, can make of the host.
  template <class T>
  void AcceptOnHost(std::string name, Handler<T> handler) {
    calls_[std::move(name)] = {.onHost = true, .run = Erased(handler)};
  }
  /// A call that the host can make of the others.
  template <class T>
  void AcceptFromHost(std::string name, Handler<T> handler) {
    calls_[std::move(name)] = {.onHost = false, .run = Erased(handler)};
  }
  void CallHost(std::string_view name, Json arguments = {});
  void CallMembers(std::string_view name, Json arguments = {});

  virtual void OnAttached() {}
  virtual void OnValueChanged(const std::string& name) {}
  virtual void OnPeerJoined(ClientId client) {}
  virtual void OnPeerLeft(ClientId client) {}
  /// The host has gone, or the relay is out of reach. The peer has shut down.
  virtual void OnConnectionLost() {}

 private:
  friend class Peer;

  using Action = std::function<void(Networked&, ClientId, const Json&)>;
  struct RemoteCall {
    bool onHost = false;
    Action run;
  };
  struct Value {
    Json now;
    size_t mostBytes = 0;
  };

  template <class T>
  static Action Erased(Handler<T> handler) {
    return [handler](Networked& self, ClientId sender, const Json& arguments) {
      (static_cast<T&>(self).*handler)(sender, arguments);
    };
  }
  Json Message(const char* verb, std::string_view name, Json content) const;
  void Receive(ClientId sender, const Json& message);
  /// False when it is undeclared, unfit or no change.
  bool Store(const std::string& name, const Json& value);

  Ref<Peer> peer_;
  std::string address_;
  ClientId owner_ = kHost;
  std::map<std::string, Value> values_;
  std::map<std::string, RemoteCall> calls_;
};

}  // namespace vorby::net
