/*
 * Turns a carrier's movement into a mesh in three stages that share fixed buffers: Update stores
 * positions as samples, FindCoordinates turns a span between samples into curve points, and
 * Rebuild makes a band of the points revealed so far. Start sizes the buffers first, since the
 * later stages write into them by index. The count shown chases the count of curve points, and the
 * final fade waits until the two are equal.
 */
#include "story/radazoz/stolen_schematics/ribbon_trail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vorby::radazoz::stolen_schematics {
namespace {

constexpr float kFlat = 1e-5f;

/// A carrier in a flat game heads along its own x axis.
Vec3 Ahead(const Node& carrier, float distance) { return carrier.ToWorld({distance, 0, 0}); }
Vec3 UpOf(const Node& carrier) { return Normalised(carrier.ToWorld({0, 1, 0}) - carrier.position()); }

// Index 0 is the head, so the ratio runs against the list: with three entries, ratio 0.75 gives q
// = 0.5, halfway between the first and the second.
template <class T>
T Blend(const std::vector<T>& along, float ratio, T none, T one) {
  const int k = static_cast<int>(along.size());
  const float t = std::clamp(ratio, 0.f, 1.f);
  if (k == 0) return none;
  if (k == 1) return one;
  if (k == 2) return Lerp(along[1], along[0], t);
  const float q = static_cast<float>(k - 1) * (1 - ratio);
  if (q >= static_cast<float>(k - 1)) return along.back();
  const int m = static_cast<int>(std::floor(q));
  return Lerp(along[m], along[m + 1], std::clamp(q - static_cast<float>(m), 0.f, 1.f));
}

}  // namespace

// A carrier with no body skips the speed test. One that is too slow loses only this component, and
// Update does nothing while there is no trail object.
void RibbonTrail::Start() {
  const Ref<Body> body = Get<Body>();
  if (body && Length(body->velocity) < minVel) return Remove(Ref<Component>(this));
  saved_.assign(kMostSamples, {});
  savedUp_.assign(kMostSamples, {});
  points_.assign(static_cast<size_t>(segmentsPerPoint * kMostSamples), {});
  pointsUp_.assign(points_.size(), {});
  trail_ = NewObject({}, "Trail");
  trail_->SetLayer(object()->layer());
  mesh_ = trail_->Add<Mesh>();
  mesh_->SetEnabled(false);
  fadeOutRatio_ = alpha_ = tint.a;
}

// The trail object has no parent, so it would outlive the carrier if it were not destroyed here.
void RibbonTrail::OnDestroy() {
  if (trail_) Destroy(trail_);
}

void RibbonTrail::Save(Vec3 point) {
  saved_[savedCnt_] = point;
  savedUp_[savedCnt_] = UpOf(*object());
  ++savedCnt_;
}

// Fills the span from sample i to i + 1 with a cubic Hermite curve whose slope at each end is half
// the step between that sample's neighbours. It therefore needs one sample before the span and one
// after. With four samples, i = 1 writes points 0 to 3; t stops short of 1 because the next span
// starts there.
void RibbonTrail::FindCoordinates(int i) {
  if (i < 1 || i >= savedCnt_ - 2) return;
  const Vec3 p0 = saved_[i - 1], p1 = saved_[i], p2 = saved_[i + 1], p3 = saved_[i + 2];
  for (int j = 0; j < segmentsPerPoint; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(segmentsPerPoint);
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h01 = 3 * t2 - 2 * t3, h10 = t3 - 2 * t2 + t, h11 = t3 - t2;
    const int index = (i - 1) * segmentsPerPoint + j;
    points_[index] = p1 * h00 + p2 * h01 + (p2 - p0) * (h10 / 2) + (p3 - p1) * (h11 / 2);
    pointsUp_[index] = savedUp_[i] + (savedUp_[i + 1] - savedUp_[i]) * t;
  }
  pointCnt_ = i * segmentsPerPoint;
}

void RibbonTrail::Update() {
  if (!trail_) return;
  const Vec3 here = position();
  const float now = static_cast<float>(Now());
  if (!initialized_ && Emit_) {
    // An invented sample behind the carrier gives the first real one the neighbour its slope
    // needs.
    Save(Ahead(*object(), -pointDistance));
    Save(here);
    initialized_ = true;
    lastPointCreationTime_ = now;
  }
  if (Emit_ && emittingDone_) Emit_ = false;
  if (Emit_) {
    const Vec3 gap = here - saved_[savedCnt_ - 1];
    if (Dot(gap, gap) > pointDistance * pointDistance) {
      Save(here);
      const float since = now - lastPointCreationTime_;
      // Recent gaps weigh most: 0.1 s followed by 0.2 s averages 0.15 s.
      averageCreationTime_ = averageCreationTime_ == 0 ? since : (averageCreationTime_ + since) / 2;
      lastPointCreationTime_ = now;
      if (savedCnt_ >= 4) FindCoordinates(savedCnt_ - 3);
      // The path is nearly full: it closes while its two closing samples still fit.
      if (savedCnt_ >= kMostSamples - 2) Emit_ = false;
    }
  } else {
    // Each closing sample completes one more span, so the curve passes the last real sample and
    // runs on toward the first closing one. A path with no curve points yet skips this.
    if (!emittingDone_ && pointCnt_ >= 1) {
      for (const float ahead : {pointDistance, 2 * pointDistance}) {
        Save(Ahead(*object(), ahead));
        FindCoordinates(savedCnt_ - 3);
      }
    }
    // Keeps the closing samples from being added twice, and turns off any later attempt to emit.
    emittingDone_ = true;
    if (displayCnt_ == pointCnt_) {
      alpha_ -= DeltaTime() * fadeOutRatio_ / lifetime;
      if (alpha_ > 0) {
        trail_->SetOpacity(alpha_);
        return;
      }
      log::Debug("Trail effect ending with a segment count of: {}", pointCnt_);
      Destroy(trail_);
      Destroy(object());
      return;
    }
  }
  if (displayCnt_ < pointCnt_) {
    // At 0.2 s a sample and four segments, a point is due every 0.05 s; a frame of 0.12 s shows
    // two and carries 0.02 s over.
    const float perPoint = averageCreationTime_ / static_cast<float>(segmentsPerPoint);
    elapsedInsertionTime_ += DeltaTime();
    if (perPoint <= 0) {
      // Samples that came while the clock stood still have no pace to follow: they all show at once.
      displayCnt_ = pointCnt_;
    }
    while (displayCnt_ < pointCnt_ && elapsedInsertionTime_ > perPoint) {
      elapsedInsertionTime_ -= perPoint;
      ++displayCnt_;
    }
  }
  Rebuild();
}

Colour RibbonTrail::ColourAt(float ratio) const {
  const float t = std::clamp(ratio, 0.f, 1.f);
  const Colour none{t, t, t, t};
  const Colour one = colors.empty() ? none : colors[0] * none;
  return Blend(colors, ratio, none, one);
}

float RibbonTrail::WidthAt(float ratio) const { return Blend(widths, ratio, 1.f, widths.empty() ? 1 : widths[0]); }

void RibbonTrail::Rebuild() {
  const int n = displayCnt_;
  mesh_->SetEnabled(n >= 2);
  // One point makes no band, and the ratio below divides by n - 1.
  if (n < 2) return;
  const Ref<Camera> camera = MainCamera();
  const Vec3 eye = camera ? camera->position() : Vec3{16, 9, -10};
  std::vector<Vertex> vertices(2 * static_cast<size_t>(n));
  std::vector<int> triangles;
  triangles.reserve(6 * static_cast<size_t>(n - 1));
  for (int i = 0; i < n; ++i) {
    const Vec3 p = points_[i];
    const float ratio = static_cast<float>(i) / static_cast<float>(n - 1);
    const Colour colour = ColourAt(ratio);
    const float width = WidthAt(ratio);
    Vec3 side = pointsUp_[i];
    if (faceCamera) {
      const Vec3 along = i + 1 < n ? points_[i + 1] - p : p - points_[i - 1];
      const Vec3 across = Cross(along, eye - p);
      // When the path points straight at the eye or two points coincide there is no sideways
      // direction, so the band shrinks to zero width there.
      side = Length(across) > kFlat ? Normalised(across) : Vec3{};
    }
    vertices[2 * i] = {p + side * (width / 2), colour, {ratio, 0}};
    vertices[2 * i + 1] = {p - side * (width / 2), colour, {ratio, 1}};
    if (i >= 1) {
      // Two triangles join this pair of vertices to the previous one: for i = 1 they are 0, 1, 2
      // and 2, 1, 3, both wound the same way.
      for (const int corner : {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1}) triangles.push_back(corner);
    }
  }
  // The vertices are already in world coordinates, so the trail object must stay at the origin,
  // unturned.
  trail_->SetPosition({});
  trail_->SetAngle(0);
  mesh_->vertices = std::move(vertices);
  mesh_->triangles = std::move(triangles);
}

}  // namespace vorby::radazoz::stolen_schematics
