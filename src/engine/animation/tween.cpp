#include "engine/animation/tween.h"

#include "engine/core/run_state.h"

namespace vorby {
namespace {

/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;

float Overshoot(float t) {
  constexpr float kStrength = 1.70158f;  // about a tenth too far
  const float left = t - 1;
  return 1 + left * left * ((kStrength + 1) * left + kStrength);
}

/// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
  struct Hop {
    float top, end, lowest;
  };
  constexpr Hop kHops[] = {{0, 1, 0}, {1.5f, 2, 0.75f}, {2.25f, 2.5f, 0.9375f}, {2.625f, 2.75f, 0.984375f}};
  const float time = t * kHops[3].end;
  for (const Hop& hop : kHops) {
    if (time < hop.end) return hop.lowest + (time - hop.top) * (time - hop.top);
  }
  return 1;
}

/// Calls `apply` once a frame until the time is up or it returns false.
Routine Run(float seconds, std::function<bool(float)> apply, Ease ease, Clock clock) {
  const double start = Now(clock);
  for (double passed = 0; passed < seconds - kTimeSlack; passed = Now(clock) - start) {
    if (!apply(Eased(ease, static_cast<float>(passed / seconds)))) co_return;
    co_await NextFrame();
  }
  apply(1);
}

/// Hands `apply` the share and what `read` gave at the start, for as long as the node exists.
template <class Value, class Apply>
Routine Change(Ref<Node> node, Value (Node::*read)() const, float seconds, Ease ease, Clock clock, Apply apply) {
  const auto step = [node, read, apply, from = std::optional<Value>()](float share) mutable {
    if (!node) return false;
    if (!from) from = (*node.*read)();
    apply(*node, *from, share);
    return true;
  };
  return Run(seconds, step, ease, clock);
}

/// Where a shake has last put an object, and where that belongs.
struct Displacement {
  Ref<Object> object;
  Vec3 shown, rest;
};
using Displacements = std::vector<Displacement>;

/// Where the object would be but for an earlier shake, which may be going on still or have been stopped.
Vec3 PlaceOfRest(const Node& node) {
  for (const Displacement& known : RunWide<Displacements>()) {
    if (known.object == node.object() && known.shown == node.localPosition()) return known.rest;
  }
  return node.localPosition();
}

void Displace(Node& node, Vec3 rest, Vec3 offset) {
  node.SetLocalPosition(rest + offset);
  Displacements& all = RunWide<Displacements>();
  std::erase_if(all, [&](const Displacement& known) { return !known.object || known.object == node.object(); });
  if (offset != Vec3{}) all.push_back({node.object(), node.localPosition(), rest});
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Back:
      return Overshoot(t);
    case Ease::Bounce:
      return Bounce(t);
    case Ease::Step:
      return 0;
  }
  return t;
}

Routine Tween(float seconds, std::function<void(float)> apply, Ease ease, Clock clock) {
  const auto step = [apply = std::move(apply)](float share) {
    apply(share);
    return true;
  };
  return Run(seconds, step, ease, clock);
}

Routine MoveTo(Ref<Node> node, Vec3 to, float seconds, Ease ease, Clock clock) {
  return Change(node, &Node::localPosition, seconds, ease, clock,
                [to](Node& moved, Vec3 from, float t) { moved.SetLocalPosition(Lerp(from, to, t)); });
}

Routine HopTo(Ref<Node> node, Vec3 to, float height, float seconds, Clock clock) {
  return Change(node, &Node::localPosition, seconds, Ease::Linear, clock, [=](Node& moved, Vec3 from, float t) {
    moved.SetLocalPosition(Lerp(from, to, t) + Vec3{0, 4 * height * t * (1 - t)});
  });
}

Routine ScaleTo(Ref<Node> node, float to, float seconds, Ease ease, Clock clock) {
  return Change(node, &Node::localScale, seconds, ease, clock, [to](Node& scaled, Vec3 from, float t) {
    scaled.SetLocalScale(Lerp(from, Vec3{to, to, to}, t));
  });
}

Routine TurnBy(Ref<Node> node, float degrees, float seconds, Ease ease, Clock clock) {
  return Change(node, &Node::localRotation, seconds, ease, clock, [degrees](Node& turned, Quat from, float t) {
    turned.SetLocalRotation(from * Quat::About({0, 0, 1}, std::fmod(degrees * t, 360.f)));
  });
}

Routine FadeTo(Ref<Node> node, float opacity, float seconds, Clock clock) {
  return Change(node, &Node::opacity, seconds, Ease::Linear, clock,
                [opacity](Node& faded, float from, float t) { faded.SetOpacity(Lerp(from, opacity, t)); });
}

Routine PopIn(Ref<Node> node, float seconds, Clock clock) {
  return Change(node, &Node::localScale, seconds, Ease::Back, clock,
                [](Node& scaled, Vec3, float t) { scaled.SetLocalScale(t); });
}

Routine Shake(Ref<Node> node, float width, float seconds, Clock clock) {
  constexpr float kSwings = 3;
  if (!node) co_return;
  const Vec3 rest = PlaceOfRest(*node);
  const std::function<bool(float)> swing = [=](float t) {
    if (node) Displace(*node, rest, {width * (1 - t) * std::sin(t * kSwings * 2 * kPi), 0});
    return static_cast<bool>(node);
  };
  co_await Run(seconds, swing, Ease::Linear, clock);
}

}  // namespace vorby
