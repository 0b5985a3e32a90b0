// How often the window is drawn.
#pragma once

namespace vorby {

/// Draws the window in every frame while its picture changes or the pupil does anything, and less and less often once
/// it has stood still, down to a few times a second: what then changes it, a reply or a timer, is seldom, and the first
/// moment of it can wait. So a screen left alone paints nothing, and sets no text, while nothing on it changes.
class DrawingPace {
 public:
  /// Unchanged frames drawn in a row after which the window counts as still.
  static constexpr int kStillFrames = 30;
  /// The longest wait between drawings of a still window, in frames.
  static constexpr int kLongestWait = 30;

  /// Whether to draw now. `stirred`: the pupil did something, or the window was uncovered. `frames`: the logic frames
  /// played since the last call, which a still window takes several at a time.
  bool Due(bool stirred, int frames = 1);
  /// What the drawing found: whether the picture differed from what the window showed.
  void Drew(bool changed);
  /// Whether the window has shown the same picture for a while, without the pupil doing anything.
  bool still() const { return unchanged_ >= kStillFrames; }

 private:
  int unchanged_ = 0;
  /// Frames to skip before the next drawing, and those skipped so far.
  int wait_ = 0, waited_ = 0;
};

/// The window's, which the pointer asks whether anything can have come under it.
DrawingPace& WindowPace();

}  // namespace vorby
