// The question of Frantic Frog Feeding: how far a bug lies from the way the frog faces, and whether that is fair to
// ask.
#pragma once

namespace vorby::reravezud::frantic_frog_feeding {

/// The angle between the frog's facing and the bug's direction, both in degrees: its size is the smaller angle
/// between them, from 0 to 180, and its sign means nothing.
float AngleToBug(float facing, float bug);

/// Whether an angle is clear enough to ask: not too small, not near a right angle, and not a straight angle.
bool Askable(float angle);

/// Whether "less than a right angle" is the right answer.
inline bool IsAcute(float angle) { return angle < 0 ? -angle <= 90 : angle <= 90; }

/// The turn from one direction to another the quickest way, in degrees from -180 to 180.
float QuickestTurn(float from, float to);

}  // namespace vorby::reravezud::frantic_frog_feeding
