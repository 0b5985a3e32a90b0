// A smooth ribbon behind something that moves fast, such as a torpedo: it samples the path every `pointDistance`,
// runs a curve through the samples and draws a band along it that narrows and fades from the head to the tail. Once
// emission is switched off the band closes ahead of its carrier, catches up, fades out, and then takes the carrier
// with it.
#pragma once

#include <vector>

#include "engine/render/shapes.h"

namespace vorby::radazoz::stolen_schematics {

class RibbonTrail : public Component {
 public:
  /// The most samples a path holds; emission ends while the two closing samples still fit.
  static constexpr int kMostSamples = 60;

  bool faceCamera = true;      ///< turned toward the camera, else laid along the carrier's up directions
  float minVel = 0;            ///< units a second: a slower carrier at the start draws nothing
  float lifetime = 1;          ///< seconds of the final fade
  Colour tint = kWhite;        ///< over the whole ribbon; its alpha is what fades
  std::vector<Colour> colors;  ///< along the ribbon, the head first
  std::vector<float> widths;   ///< the same
  float pointDistance = 0.5f;
  int segmentsPerPoint = 4;

  bool emit() const { return Emit_; }
  /// False ends emission on the next frame, for good.
  void SetEmit(bool emit) { Emit_ = emit; }
  /// The curve points shown now, the oldest first.
  int shown() const { return displayCnt_; }
  int curvePoints() const { return pointCnt_; }
  int samples() const { return savedCnt_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Save(Vec3 point);
  void FindCoordinates(int i);
  /// The colour and width at a share of the way from the tail (0) to the head (1).
  Colour ColourAt(float ratio) const;
  float WidthAt(float ratio) const;
  void Rebuild();

  bool Emit_ = true, emittingDone_ = false, initialized_ = false;
  float fadeOutRatio_ = 1, alpha_ = 1;
  Ref<Object> trail_;
  Ref<Mesh> mesh_;
  std::vector<Vec3> saved_, savedUp_, points_, pointsUp_;
  int savedCnt_ = 0, pointCnt_ = 0, displayCnt_ = 0;
  float lastPointCreationTime_ = 0, averageCreationTime_ = 0, elapsedInsertionTime_ = 0;
};

}  // namespace vorby::radazoz::stolen_schematics
