/*
 * Routes a room's traffic between the relay and the objects that share an address. Each LateUpdate
 * polls the transport; a message goes to the object at its address, or waits until one registers,
 * while arrivals and departures go to all live objects. Values set by the owner and values
 * received pass the same checks in Store. An object must be attached after Connect, which begins
 * by clearing the register.
 */
#include "engine/net/networked.h"

#include <algorithm>

namespace vorby::net {
namespace {

// Counted per sender, so one busy device cannot use up the room of another: client 3's 129th
// waiting message is dropped, while client 2's first is still kept.
constexpr int kMostEarlyMessagesEach = 128;

}  // namespace

void Peer::Connect(RelayTicket ticket) {
  Shutdown();
  transport_.emplace(std::move(ticket));
}

void Peer::Shutdown() {
  transport_.reset();
  objects_.clear();
  early_.clear();
  departed_.clear();
}

void Peer::LateUpdate() {
  if (!connected()) return;
  for (RelayEvent& event : transport_->Poll()) {
    // Asked again for each event, since a handler may have shut the peer down.
    if (connected()) Handle(std::move(event));
  }
  if (!connected() || !transport_->lost()) return;
  // Copied first because Shutdown empties the register. The objects are told last, so they find
  // the peer already disconnected.
  const std::vector<Ref<Networked>> objects = LiveObjects();
  Shutdown();
  for (const Ref<Networked>& object : objects) object->OnConnectionLost();
}

void Peer::Register(const std::string& address, Ref<Networked> object) {
  objects_[address] = object;
  // Emptied before delivery, because Deliver puts back what still has no object, in the same
  // order.
  for (RelayEvent& message : std::exchange(early_, {})) Deliver(std::move(message));
}

void Peer::Send(ClientId to, Json message) {
  if (connected()) transport_->Send(to, std::move(message));
}

void Peer::Handle(RelayEvent event) {
  if (event.kind == RelayEvent::Kind::Message) return Deliver(std::move(event));
  const bool left = event.kind == RelayEvent::Kind::Left;
  // Recorded before the objects are told, so HasLost is already true within OnPeerLeft.
  if (left) departed_.insert(event.from);
  for (const Ref<Networked>& object : LiveObjects()) {
    left ? object->OnPeerLeft(event.from) : object->OnPeerJoined(event.from);
  }
}

void Peer::Deliver(RelayEvent message) {
  if (const auto found = objects_.find(message.body["object"].AsString()); found != objects_.end()) {
    // A registered address whose object has gone swallows the message; it does not wait for a
    // successor.
    if (const Ref<Networked> object = found->second) object->Receive(message.from, message.body);
    return;
  }
  const auto sameSender = [&](const RelayEvent& each) { return each.from == message.from; };
  if (std::count_if(early_.begin(), early_.end(), sameSender) < kMostEarlyMessagesEach) {
    early_.push_back(std::move(message));
  }
}

std::vector<Ref<Networked>> Peer::LiveObjects() const {
  std::vector<Ref<Networked>> live;
  for (const auto& entry : objects_) {
    if (entry.second) live.push_back(entry.second);
  }
  return live;
}

void Networked::Attach(Ref<Peer> peer, std::string address, ClientId owner) {
  peer_ = peer;
  address_ = std::move(address);
  owner_ = owner;
  // Runs before Register, which may deliver waiting messages at once: values declared here are
  // ready for them.
  OnAttached();
  peer->Register(address_, this);
}

void Networked::Declare(std::string name, Json initial, size_t mostBytes) {
  values_[std::move(name)] = {std::move(initial), mostBytes};
}

void Networked::SetValue(const std::string& name, Json value) {
  if (isOwner() && Store(name, value)) peer_->Send(kEveryone, Message("set", name, std::move(value)));
}

void Networked::CallHost(std::string_view name, Json arguments) {
  if (!peer_) return;
  Json message = Message("call", name, std::move(arguments));
  // The host's own call takes the same path as a remote one, but runs before CallHost returns.
  peer_->isHost() ? Receive(kHost, message) : peer_->Send(kHost, std::move(message));
}

void Networked::CallMembers(std::string_view name, Json arguments) {
  if (peer_ && peer_->isHost()) peer_->Send(kEveryone, Message("call", name, std::move(arguments)));
}

Json Networked::Message(const char* verb, std::string_view name, Json content) const {
  // The verb is itself a key, by which Receive tells the two sorts apart: {"object": "Kart/2",
  // "set": "lap", "content": 3}.
  return Json::Object({{"object", address_}, {verb, name}, {"content", std::move(content)}});
}

void Networked::Receive(ClientId sender, const Json& message) {
  if (message.Has("set")) {
    if (sender == owner_) Store(message["set"].AsString(), message["content"]);
    return;
  }
  const auto call = calls_.find(message["call"].AsString());
  if (call == calls_.end()) return;
  const bool allowed = call->second.onHost ? peer_->isHost() : sender == kHost;
  if (allowed) call->second.run(*this, sender, message["content"]);
}

bool Networked::Store(const std::string& name, const Json& value) {
  const auto found = values_.find(name);
  if (found == values_.end()) return false;
  Value& stored = found->second;
  // Only texts are measured, in bytes: with a limit of 8, one of 9 is refused, and with the
  // default of 0 only an empty one fits.
  const bool tooLong = value.kind() == Json::Kind::String && value.AsString().size() > stored.mostBytes;
  if (value.kind() != stored.now.kind() || tooLong || value == stored.now) return false;
  stored.now = value;
  OnValueChanged(name);
  return true;
}

}  // namespace vorby::net
