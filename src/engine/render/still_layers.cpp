// The still layers: runs of pieces that have not changed for a while (or that scroll as one) are drawn once into
// pictures of the window's size, which are copied into the window where something before or after them changes,
// instead of drawing their pieces again. Each frame, once the damage is known and before anything is drawn, it finds
// the runs, chooses their holes and cuts, ranks them by what they save, keeps, grows or drops the last frame's
// pictures, and adds the triangles that copy the pictures in; then it draws what the pictures lack.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/batcher.h"
#include "engine/render/compositing.h"

namespace vorby {
using namespace compositing;
namespace {

/// The least part of a still layer's picture worth copying in as whole pixels where it is opaque: each copy waits for
/// what was drawn before it.
constexpr float kLeastSolidCopy = 32 * 32;
/// Each costs a picture of the window's size, so a larger window keeps fewer: the memory that the game may take is the
/// same on a wide phone as on a laptop. Pictures that layers no longer use, kept for the next ones, count too.
constexpr float kMostStillLayerPixels = 4 * 1280 * 720;
/// A layer that scrolls may take turns with one more picture, copied on from one to the other as it moves, and a run
/// that moves may be kept in one more than the window's size allows, where all the pictures then take no more than
/// that and one more of a laptop's window. Where one more of the window's does not fit, as on a wide phone, a layer
/// that scrolls is shifted in its own picture instead, through a picture of its own size, where that fits.
constexpr float kMostPixelsTakingTurns = kMostStillLayerPixels + 1280 * 720;
constexpr size_t kMostStillLayers = 4;

size_t MostStillLayers(const Rect& window) {
  const auto fitting = static_cast<size_t>(kMostStillLayerPixels / std::max(1.0f, window.size().x * window.size().y));
  return std::clamp<size_t>(fitting, 1, kMostStillLayers);
}
/// A run that moves as one may be kept in a picture beyond what the window's size allows where its layer saves drawing
/// this share of the window's pixels, or more, in every frame.
constexpr float kMovingLayerSaving = 0.5f;
/// A run that moves as one over this share of the window, or more, is scenery that scrolls, and the still runs behind
/// it or in front are worth keeping where they overlap it, whatever smaller things stir beside it.
constexpr float kLeastScenery = 0.1f;
/// Where nothing scrolls, the still runs are worth keeping where smaller things change, as stars that twinkle. What
/// either saves changes from frame to frame, so a run that was kept in the last frame keeps its picture until another
/// would save this many times as much: two runs that save about as much do not take the one picture of a wide phone
/// in turns, each drawn whole as it comes.
constexpr float kKeepingMargin = 2;
/// A run of pieces is kept as a layer only where drawing them would cost this many times as much as copying them, or
/// more. Copying a pixel costs about as much as drawing one of a plain picture, and a third of one with the full
/// program.
constexpr float kLeastLayerSaving = 1.5f, kFullShadingCost = 3;
/// A layer over nothing but the background is copied in whole pixels, for about this share of what drawing its copy
/// would cost.
constexpr float kWholePixelCopyingCost = 0.1f;

/// A layer that moved is drawn again into its picture once what has come into view beside what it holds is more than
/// this share of it.
constexpr float kMostFreshShare = 0.1f;
/// A piece that changed lately may stand amid a run and be drawn after its layer's copy instead, or, where something
/// later in a run that scrolls overlaps it, with the run's pieces in its place; up to this many in a run, since each is
/// drawn on its own.
constexpr size_t kMostHolesInARun = 8;
/// A piece that moved alone within this many frames stays a hole in the still run that held it, or goes on splitting
/// the runs where it did, so that a prop that bobs or steps every few frames leaves the runs' pictures as they are
/// between its steps.
constexpr int64_t kLoneMoverFrames = 60;
/// A layer that grows out of another is drawn whole instead where it would draw more than this share of it anew.
constexpr float kMostRedrawnShare = 0.6f;

float TotalArea(const std::vector<Rect>& parts) {
  float pixels = 0;
  for (const Rect& part : parts) pixels += AreaOf(part);
  return pixels;
}

/// What a picture that holds `held`, shifted on by `offset`, lacks of `area` in the window: what came into view beside
/// what it holds, and where it holds wrongly what lies in `wrong`, in the picture.
std::vector<Rect> FreshParts(const Rect& area, const Rect& held, Vec2 offset, const std::vector<Rect>& wrong) {
  std::vector<Rect> fresh;
  AddOutside(fresh, area, {held.min + offset, held.max + offset});
  for (const Rect& part : wrong) {
    const Rect inWindow = Intersection({part.min + offset, part.max + offset}, area);
    if (Empty(inWindow)) continue;
    const std::vector<Rect> apart = Without(inWindow, fresh);
    fresh.insert(fresh.end(), apart.begin(), apart.end());
  }
  return fresh;
}

/// What a picture copied on, shifted by `offset`, into another lacks of `whole`, in the window, past the part that it
/// still holds rightly.
std::vector<Rect> LackingParts(const Rect& whole, const Rect& stillHeld, Vec2 offset, const std::vector<Rect>& wrong) {
  std::vector<Rect> redraw = Without(whole, {stillHeld});
  for (const Rect& part : wrong) {
    const Rect inWindow = Intersection(Outwards({part.min + offset, part.max + offset}), whole);
    if (Empty(inWindow)) continue;
    const std::vector<Rect> apart = Without(inWindow, redraw);
    redraw.insert(redraw.end(), apart.begin(), apart.end());
  }
  return redraw;
}

}  // namespace

/// A run of pieces worth keeping as a still layer.
struct Batcher::StillRun {
  size_t from, to;
  Rect area;
  float saving;
  Vec2 shift;
  std::vector<size_t> holes, patched;
  bool moving;
  /// What its pieces that moved within the last second cover, as a list that a finger drags and holds still for a
  /// moment.
  Rect moved;
  /// The lone mover that it ends before, where it could have gone on round it; `kNone` where none.
  size_t cut = kNone;
};

/// What a run holds as its pieces are looked at in order from its first.
struct Batcher::RunScan {
  /// The piece at which the look stopped, and the one after the run's last still piece.
  size_t to = 0, end = 0;
  /// Whether it stopped at a piece that may begin the next run, rather than after one that changed.
  bool split = false;
  size_t cut = kNone;
  /// The run's first still piece: a run holds pieces that have lately moved, all alike, or pieces that have not.
  const Piece* first = nullptr;
  Rect area, moved;
  float cost = 0;  ///< of drawing its pieces
  /// Pieces that changed lately amid the run: they are left out of its picture and drawn after its copy, as they would
  /// be over it, or, those that something after them in a run that scrolls overlaps (`patched`), with the run in their
  /// place.
  std::vector<size_t> holes, patched;
  std::vector<Rect> shown;  ///< of each of its pieces
  /// Where each lone mover became a hole, and what the run was before it, so that the run may end there.
  struct Mark {
    size_t at, end, holes, shown;
    Rect area, moved;
    float cost;
  };
  std::vector<Mark> movers;
};

float Batcher::DrawingCost(const Piece& piece) {
  return piece.needs.shading == Shading::Full || piece.needs.shading == Shading::Shapes ? kFullShadingCost : 1;
}

bool Batcher::MovedLately(const Piece& piece) const { return frame_ - piece.movedAt < kSettlingFrames; }

bool Batcher::MovesAsOneWith(const Piece& first, const Piece& piece) const {
  if (MovedLately(first) != MovedLately(piece)) return false;
  return !MovedLately(piece) || (first.shift == piece.shift && first.lately == piece.lately);
}

bool Batcher::MovesAlone(size_t index, const Rect& window) const {
  const Piece& piece = pieces_[index];
  if (frame_ - piece.movedAt >= kLoneMoverFrames) return false;
  const auto shown = [&](size_t i) { return pieces_[i].indexCount > 0 && !Empty(Intersection(pixels_[i], window)); };
  const auto alike = [&](size_t i) {
    const Piece& other = pieces_[i];
    return frame_ - other.movedAt < kLoneMoverFrames && other.shift == piece.shift && other.lately == piece.lately;
  };
  for (size_t i = index; i-- > 0;) {
    if (shown(i)) {
      if (alike(i)) return false;
      break;
    }
  }
  for (size_t i = index + 1; i < pieces_.size(); ++i) {
    if (shown(i)) return !alike(i);
  }
  return true;
}

std::vector<Rect> Batcher::Changing(const Rect& window) const {
  std::vector<Rect> changing;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    if (piece.indexCount == 0 || (frame_ - piece.since >= kSettlingFrames && !MovedLately(piece))) continue;
    if (const Rect shown = Intersection(pixels_[i], window); !Empty(shown)) changing.push_back(shown);
  }
  return changing;
}

float Batcher::SavingWithin(const StillRun& run, const TouchedCells& cells, size_t firstShown,
                            const Rect& window) const {
  float drawing = 0;
  for (size_t i = run.from; i < run.to; ++i) {
    if (pieces_[i].indexCount == 0 || std::binary_search(run.holes.begin(), run.holes.end(), i)) continue;
    drawing += cells.Covered(Intersection(pixels_[i], window)) * DrawingCost(pieces_[i]);
  }
  return drawing - cells.Covered(run.area) * (run.from <= firstShown ? kWholePixelCopyingCost : 1);
}

bool Batcher::HeldLastFrame(const StillRun& run, const Rect& window) const {
  size_t shown = 0, held = 0;
  for (size_t i = run.from; i < run.to; ++i) {
    if (pieces_[i].indexCount == 0 || Empty(Intersection(pixels_[i], window)) ||
        std::binary_search(run.holes.begin(), run.holes.end(), i)) {
      continue;
    }
    ++shown;
    held += pieces_[i].held;
  }
  return 2 * held > shown;
}

void Batcher::KeepStillLayers(const Rect& window, bool seldom) {
  layerAt_.assign(pieces_.size(), -1);
  // The first piece that shows: a run that starts no later lies over nothing but the background.
  size_t firstShown = 0;
  while (firstShown < pieces_.size() &&
         (pieces_[firstShown].indexCount == 0 || Empty(Intersection(pixels_[firstShown], window)))) {
    ++firstShown;
  }
  std::vector<StillRun> runs = FindStillRuns(firstShown, window);
  KeepMostSaving(runs, firstShown, window);
  // What the allowance leaves beside the layers' own pictures, for one that they take turns with or shift through.
  const float spareRoom =
      savings_.movingLayers ? kMostPixelsTakingTurns - static_cast<float>(runs.size()) * AreaOf(window) : 0;
  const bool takingTurns = spareRoom >= AreaOf(window);
  inHole_.assign(pieces_.size(), false);
  MarkHeldPieces(runs);
  std::vector<StillLayer> kept;
  for (const StillRun& run : runs) kept.push_back(LayerFor(run, firstShown, spareRoom, window));
  if (seldom) DropNewLayers(runs, kept);
  for (size_t index = 0; index < kept.size(); ++index) PlanRedrawing(kept[index], runs[index], window);
  std::vector<StillLayer> old = std::move(layers_);
  layers_ = std::move(kept);
  DeriveStillLayers(old, window);
  HandOutPictures(old, takingTurns, window);
  for (size_t index = 0; index < layers_.size(); ++index) AddLayerCopy(index, window);
}

std::vector<Batcher::StillRun> Batcher::FindStillRuns(size_t firstShown, const Rect& window) const {
  std::vector<StillRun> runs;
  for (size_t from = 0; from < pieces_.size();) {
    RunScan scan = ScanRun(from, window);
    if (std::optional<StillRun> run = RunWorthKeeping(from, scan, firstShown, window)) runs.push_back(std::move(*run));
    // After a split, the piece that split it may begin the next run; after a piece that changed, what follows it does.
    from = scan.split ? scan.to : scan.to + 1;
  }
  return runs;
}

Batcher::RunScan Batcher::ScanRun(size_t from, const Rect& window) const {
  RunScan scan;
  scan.end = from;
  for (scan.to = from; scan.to < pieces_.size(); ++scan.to) {
    const size_t at = scan.to;
    const Rect pixels = Intersection(pixels_[at], window);
    const Piece& piece = pieces_[at];
    // One that shows nothing in the window cannot spoil a layer, however lately it changed.
    if (piece.indexCount == 0 || Empty(pixels)) continue;
    const bool changed = frame_ - piece.since < kSettlingFrames, alone = !changed && MovesAlone(at, window);
    // A lone mover that the runs were split at stays out of them until it rests, however long it pauses between
    // its steps: the run before it and the run after it are not joined and parted again at each step.
    if (alone && !piece.held) {
      scan.split = scan.first != nullptr;
      break;
    }
    if (changed || (alone && scan.first && !MovedLately(*scan.first))) {
      if (!scan.first || scan.holes.size() >= kMostHolesInARun) break;
      if (!changed)
        scan.movers.push_back({at, scan.end, scan.holes.size(), scan.shown.size(), scan.area, scan.moved, scan.cost});
      scan.holes.push_back(at);
      continue;
    }
    if ((scan.first && !MovesAsOneWith(*scan.first, piece)) || EndsOverHole(scan, pixels, window)) {
      scan.split = true;
      break;
    }
    AddToRun(scan, pixels, window);
  }
  return scan;
}

bool Batcher::EndsOverHole(RunScan& scan, const Rect& pixels, const Rect& window) const {
  // One that lies over a hole would lie under it if the hole were drawn over the copy. A run that stays ends there, as
  // the window keeps what stays still around the hole anyway; in one that scrolls, which the window draws anew
  // wherever it lies, the run is drawn anew in the hole's place instead, as where it has come into view.
  const auto overHole = [&](size_t hole) { return Intersection(pixels_[hole], window).Overlaps(pixels); };
  // (A hole comes after the run's first piece.)
  if (scan.holes.empty() || MovedLately(*scan.first) || std::none_of(scan.holes.begin(), scan.holes.end(), overHole)) {
    return false;
  }
  // Where a lone mover stands after every hole that this one lies over, the run ends before the mover instead, as it
  // did while the mover split it: what follows stays one layer, as it was.
  const size_t last = *std::find_if(scan.holes.rbegin(), scan.holes.rend(), overHole);
  const auto after =
      std::find_if(scan.movers.begin(), scan.movers.end(), [&](const RunScan::Mark& mark) { return mark.at > last; });
  if (after != scan.movers.end()) {
    scan.to = scan.cut = after->at;
    scan.end = after->end;
    scan.holes.resize(after->holes);
    scan.shown.resize(after->shown);
    scan.area = after->area;
    scan.moved = after->moved;
    scan.cost = after->cost;
  }
  return true;
}

void Batcher::AddToRun(RunScan& scan, const Rect& pixels, const Rect& window) const {
  for (const size_t hole : scan.holes) {
    if (Intersection(pixels_[hole], window).Overlaps(pixels) &&
        std::find(scan.patched.begin(), scan.patched.end(), hole) == scan.patched.end()) {
      scan.patched.push_back(hole);
    }
  }
  if (!scan.first) scan.first = &pieces_[scan.to];
  scan.end = scan.to + 1;
  scan.area = Union(scan.area, pixels);
  if (frame_ - pieces_[scan.to].movedAt < kLoneMoverFrames) scan.moved = Union(scan.moved, pixels);
  scan.shown.push_back(pixels);
  scan.cost += AreaOf(pixels) * DrawingCost(pieces_[scan.to]);
}

std::optional<Batcher::StillRun> Batcher::RunWorthKeeping(size_t from, RunScan& scan, size_t firstShown,
                                                          const Rect& window) const {
  // Its copy covers only the cells that its pieces touch, as it is made below: a run that moves, and so is copied
  // across all it covers in every frame, down both sides of the window is copied in two columns, not over the whole
  // box round them.
  float copying = AreaOf(scan.area);
  const bool moves = scan.first && MovedLately(*scan.first);
  if (moves && scan.cost < kLeastLayerSaving * copying) {
    copying = 0;
    for (const Rect& cells : CoveringCells(scan.shown, window)) copying += AreaOf(cells);
  }
  copying *= from <= firstShown ? kWholePixelCopyingCost : 1;
  // What changed after the last still piece is no part of the run.
  std::vector<size_t>& holes = scan.holes;
  holes.erase(std::lower_bound(holes.begin(), holes.end(), scan.end), holes.end());
  if (scan.end - from - holes.size() < 2 || scan.cost < kLeastLayerSaving * copying) return std::nullopt;
  return StillRun{from,
                  scan.end,
                  scan.area,
                  scan.cost - copying,
                  scan.first ? scan.first->shift : Vec2{},
                  std::move(holes),
                  std::move(scan.patched),
                  moves,
                  scan.moved,
                  scan.cut};
}

void Batcher::DropNewLayers(std::vector<StillRun>& runs, std::vector<StillLayer>& kept) {
  // A layer that keeps a picture, or copies on from one, costs what it lacks; one that would be drawn anew, or grown
  // out of another's picture, costs its whole area, for what may be the only change in a while.
  size_t left = 0;
  for (size_t index = 0; index < kept.size(); ++index) {
    if (!kept[index].picture && !kept[index].copyFrom) continue;
    if (left != index) {
      kept[left] = std::move(kept[index]);
      runs[left] = std::move(runs[index]);
    }
    ++left;
  }
  kept.resize(left);
  runs.resize(left);
  inHole_.assign(pieces_.size(), false);
  for (const StillRun& run : runs) {
    for (const size_t hole : run.holes) inHole_[hole] = true;
  }
  MarkHeldPieces(runs);
}

void Batcher::KeepMostSaving(std::vector<StillRun>& runs, size_t firstShown, const Rect& window) const {
  if (runs.size() > MostStillLayers(window) && MostStillLayers(window) < kMostStillLayers) {
    // Where fewer pictures fit than runs want them, as on a wide phone, a still run saves only where the window is
    // drawn again round it: what its own pieces would cost to draw there, less copying it there. Where scenery
    // scrolls, that is where the scenery lies, in every frame that it steps: a band of ground behind the scenery saves
    // more there than a sky of the whole window that is cheap to draw, though the sky's pieces cost more in all. Where
    // none scrolls, it is where pieces are changing, as stars that twinkle and props that bob: the sky behind them
    // saves more than a card over which little stirs.
    std::vector<Rect> changing;
    // (Scenery that pauses for a moment, as a list that a finger holds still, is scenery still.)
    for (const StillRun& run : runs) {
      if (AreaOf(run.moved) >= kLeastScenery * AreaOf(window)) changing.push_back(run.moved);
    }
    const bool scrolling = !changing.empty();
    if (!scrolling) changing = Changing(window);
    const TouchedCells cells(changing, window);
    for (StillRun& run : runs) {
      if (run.moving || cells.empty()) continue;
      run.saving = SavingWithin(run, cells, firstShown, window);
      if (run.saving > 0 && HeldLastFrame(run, window)) run.saving *= kKeepingMargin;
    }
  }
  std::stable_sort(runs.begin(), runs.end(), [](const StillRun& a, const StillRun& b) { return a.saving > b.saving; });
  if (runs.size() > MostStillLayers(window)) {
    // A run that moves as one is drawn anew across all it covers in every frame, unless it is kept: where it saves the
    // drawing of more than half the window's pixels, it is worth a picture more than the window's size allows, if
    // that picture fits.
    const auto paysEveryFrame = std::find_if(
        runs.begin() + static_cast<std::ptrdiff_t>(MostStillLayers(window)), runs.end(),
        [&](const StillRun& run) { return run.moving && run.saving > kMovingLayerSaving * AreaOf(window); });
    const bool fits = static_cast<float>(MostStillLayers(window) + 1) * AreaOf(window) <= kMostPixelsTakingTurns;
    if (MostStillLayers(window) < kMostStillLayers && fits && paysEveryFrame != runs.end()) {
      std::swap(runs[MostStillLayers(window)], *paysEveryFrame);
      runs.resize(MostStillLayers(window) + 1);
    } else {
      runs.resize(MostStillLayers(window));
    }
  }
  std::sort(runs.begin(), runs.end(), [](const StillRun& a, const StillRun& b) { return a.from < b.from; });
}

void Batcher::MarkHeldPieces(const std::vector<StillRun>& runs) {
  for (Piece& piece : pieces_) piece.held = false;
  for (const StillRun& run : runs) {
    for (size_t i = run.from; i < run.to; ++i) pieces_[i].held = true;
  }
  // A mover that a run ended before, as a hole under something later, splits the runs from now on.
  for (const StillRun& run : runs) {
    if (run.cut != kNone) pieces_[run.cut].held = false;
  }
}

Batcher::StillLayer Batcher::LayerFor(const StillRun& run, size_t firstShown, float spareRoom, const Rect& window) {
  StillLayer layer{.area = run.area, .held = run.area, .from = run.from, .to = run.to};
  layer.overBackground = run.from <= firstShown;
  for (const size_t hole : run.holes) {
    inHole_[hole] = true;
    if (std::find(run.patched.begin(), run.patched.end(), hole) == run.patched.end()) layer.holes.push_back(hole);
  }
  for (size_t i = run.from; i < run.to; ++i) {
    if (pieces_[i].indexCount == 0 || Empty(Intersection(pixels_[i], window)) || inHole_[i]) continue;
    layer.pieces.push_back(pieces_[i].identity);
    layer.pixels.push_back(Intersection(pixels_[i], window));
  }
  // A picture that moves keeps standing for its run as pieces scroll out of the window or in, or change; one that
  // stays is grown into the new run's instead, by `DeriveStillLayers`.
  std::vector<Rect> stale;
  const auto standsFor = [&](const StillLayer& other) {
    stale.clear();
    if (!other.picture || other.picture->width() != window_.width || other.picture->height() != window_.height ||
        other.overBackground != layer.overBackground) {
      return false;
    }
    if (!savings_.movingLayers) {
      return run.shift == Vec2{} && other.area == layer.area && other.pieces == layer.pieces;
    }
    const bool moves = !(run.shift == Vec2{}) || !(other.offset == Vec2{});
    return moves ? HoldsStill(other, layer, run.shift, window, stale) : other.pieces == layer.pieces;
  };
  const auto found = std::find_if(layers_.begin(), layers_.end(), standsFor);
  if (found != layers_.end()) TakeOverPicture(layer, *found, run.shift, stale, spareRoom, window);
  return layer;
}

void Batcher::TakeOverPicture(StillLayer& layer, StillLayer& found, Vec2 shift, const std::vector<Rect>& stale,
                              float spareRoom, const Rect& window) {
  // A run that moved keeps its picture, and what has come into view beside what it holds, or changed in it, is drawn
  // anew in the window, until that is dearer than drawing the picture again.
  const Vec2 offset = found.offset + shift;
  std::vector<Rect> wrong = found.stale, fresh;
  for (const Rect& part : stale) wrong.push_back({part.min - offset, part.max - offset});
  bool drawn = found.drawn;
  if (drawn) {
    fresh = FreshParts(layer.area, found.held, offset, wrong);
    drawn = TotalArea(fresh) <= kMostFreshShare * AreaOf(layer.area);
  }
  // A run that holds only some of another's pieces, as one that splits off where a few of them move, takes its
  // picture only to go on copying from it: were it to be drawn anew anyway, the rest of the run, which grows out of
  // that picture, would be drawn whole instead.
  // One that is moving on so far that it would be drawn again starts instead from a copy of what its picture holds,
  // shifted into place in another picture, or in its own where another does not fit, and only the rest is drawn.
  const Rect whole = Intersection(Outwards(layer.area), window);
  // (A picture drawn whole is drawn within the scissor round its area, which may leave out its last pixels.)
  const Rect valid = Intersection(Inwards(found.held), Scissored(found.held));
  const Rect stillHeld = Intersection({valid.min + offset, valid.max + offset}, whole);
  const bool takingTurns = spareRoom >= AreaOf(window), inPlace = !takingTurns && AreaOf(whole) <= spareRoom;
  std::vector<Rect> redraw;
  if ((takingTurns || inPlace) && !drawn && found.drawn && !(shift == Vec2{}) && !Empty(stillHeld)) {
    redraw = LackingParts(whole, stillHeld, offset, wrong);
  }
  if (!redraw.empty() && TotalArea(redraw) <= kMostRedrawnShare * AreaOf(whole)) {
    if (inPlace) {
      layer.picture = std::move(found.picture);
      found.stale.clear();
    }
    layer.copyFrom = inPlace ? layer.picture.get() : found.picture.get();
    layer.copyShift = offset;
    layer.copyArea = stillHeld;
    layer.redraw = std::move(redraw);
  } else if (drawn || found.pieces == layer.pieces) {
    layer.picture = std::move(found.picture);
    layer.drawn = drawn;
    layer.offset = offset;
    layer.held = found.held;
    layer.stale = std::move(wrong);
    if (drawn) layer.fresh = std::move(fresh);
    found.stale.clear();
  }
}

void Batcher::PlanRedrawing(StillLayer& layer, const StillRun& run, const Rect& window) const {
  if (!layer.drawn && !layer.copyFrom) {
    layer.redraw = {layer.area};
    layer.offset = {};
    layer.held = layer.area;
    layer.fresh.clear();
    layer.stale.clear();
  }
  for (const size_t hole : run.patched) {
    for (const Rect& part : Without(Outwards(Intersection(pixels_[hole], window)), layer.fresh)) {
      const std::vector<Rect> apart = Without(part, layer.patches);
      layer.patches.insert(layer.patches.end(), apart.begin(), apart.end());
    }
  }
}

void Batcher::HandOutPictures(std::vector<StillLayer>& old, bool takingTurns, const Rect& window) {
  for (StillLayer& layer : old) {
    if (layer.picture) sparePictures_.push_back(std::move(layer.picture));
  }
  for (StillLayer& layer : layers_) {
    for (size_t spare = sparePictures_.size(); !layer.picture && spare-- > 0;) {
      // A picture that it is copied from is not drawn into as well.
      if (sparePictures_[spare].get() == layer.copyFrom) continue;
      if (sparePictures_[spare]->width() == window_.width && sparePictures_[spare]->height() == window_.height) {
        layer.picture = std::move(sparePictures_[spare]);
      }
      sparePictures_.erase(sparePictures_.begin() + static_cast<std::ptrdiff_t>(spare));
    }
    if (!layer.picture) layer.picture = WindowPicture(window_.width, window_.height);
  }
  // A layer that moves takes turns with another picture as it is copied on, shifted, from one to the other, or is
  // shifted in its own through a picture of its size, which is let go of once none moves.
  const bool moving = std::any_of(layers_.begin(), layers_.end(), [](const StillLayer& layer) {
    return !(layer.offset == Vec2{}) || !(layer.copyShift == Vec2{});
  });
  if (!moving) shiftPicture_.reset();
  size_t spareRoom =
      MostStillLayers(window) - std::min(layers_.size(), MostStillLayers(window)) + (takingTurns && moving);
  // Those still to be copied from are kept until they are.
  const auto copiedFrom = [&](const std::unique_ptr<Texture>& spare) {
    return std::any_of(layers_.begin(), layers_.end(),
                       [&](const StillLayer& layer) { return layer.copyFrom == spare.get(); });
  };
  const auto awaited = std::stable_partition(sparePictures_.begin(), sparePictures_.end(), copiedFrom);
  spareRoom = std::max(spareRoom, static_cast<size_t>(awaited - sparePictures_.begin()));
  if (sparePictures_.size() > spareRoom) sparePictures_.resize(spareRoom);
}

std::vector<Rect> Batcher::SolidCores(const StillLayer& layer) const {
  // A layer over the window's background is copied in whole pixels anyway.
  std::vector<Rect> cores;
  for (size_t i = layer.from; i < layer.to && !layer.overBackground && savings_.solidCopies; ++i) {
    if (pieces_[i].indexCount == 0 || inHole_[i]) continue;
    if (AreaOf(pieces_[i].core) >= kLeastSolidCopy) cores.push_back(pieces_[i].core);
    for (uint32_t band = pieces_[i].firstOpaque; band < pieces_[i].firstOpaque + pieces_[i].opaqueCount; ++band) {
      if (AreaOf(bandCores_[band]) >= kLeastSolidCopy) cores.push_back(bandCores_[band]);
    }
  }
  std::stable_sort(cores.begin(), cores.end(), [](const Rect& a, const Rect& b) { return AreaOf(a) > AreaOf(b); });
  return cores;
}

void Batcher::AddLayerCopy(size_t index, const Rect& window) {
  // The copy of a layer, as pictures that cover it, pixel for pixel: only in the cells that its pieces touch, since
  // the rest of a picture is empty, and a top bar and buttons along the foot would otherwise copy the whole window.
  StillLayer& layer = layers_[index];
  layerAt_[layer.from] = static_cast<int>(index);
  const Vec2 size{static_cast<float>(layer.picture->width()), static_cast<float>(layer.picture->height())};
  GpuVertex corner{.colour = {255, 255, 255, 255},
                   .shape = {layer.offset.x, layer.offset.y, 0, 0},
                   .paint = static_cast<float>(Paint::Picture),
                   .clip = window};
  layer.firstIndex = static_cast<uint32_t>(indices_.size());
  const Rect held = Intersection({layer.held.min + layer.offset, layer.held.max + layer.offset}, layer.area);
  std::vector<Rect> stale = layer.patches;
  for (const Rect& part : layer.stale) stale.push_back({part.min + layer.offset, part.max + layer.offset});
  const std::vector<Rect> cores = SolidCores(layer);
  layer.solid.clear();
  for (const Rect& cells : CoveringCells(layer.pixels, window)) {
    // Beyond its area, a picture that it grew out of may still hold what another layer kept there; and what it holds
    // wrongly is drawn anew instead.
    for (const Rect& part : Without(Intersection(cells, held), stale)) {
      if (Empty(part)) continue;
      layer.copies.push_back(part);
      // Where its picture is opaque, as inside its pieces' cores, it is copied in as whole pixels, not drawn over what
      // lies under it.
      std::vector<Rect> solid;
      for (const Rect& core : cores) {
        const Rect over = Inwards(Intersection(core, part));
        if (AreaOf(over) < kLeastSolidCopy) continue;
        const std::vector<Rect> apart = Without(over, solid);
        solid.insert(solid.end(), apart.begin(), apart.end());
      }
      layer.solid.insert(layer.solid.end(), solid.begin(), solid.end());
      for (const Rect& bit : Without(part, solid)) {
        if (Empty(bit)) continue;
        const auto first = static_cast<uint32_t>(vertices_.size());
        for (const Vec2 point : CornersOf(bit)) {
          corner.position = {point, 1};
          corner.uv = Over(point, size);
          vertices_.push_back(corner);
        }
        for (const int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + index);
      }
    }
  }
  layer.indexCount = static_cast<uint32_t>(indices_.size()) - layer.firstIndex;
}

bool Batcher::HoldsStill(const StillLayer& then, const StillLayer& now, Vec2 shift, const Rect& window,
                         std::vector<Rect>& stale) {
  const bool same = then.pieces == now.pieces;
  if (!same && !then.drawn) return false;
  const Rect held{then.held.min + then.offset + shift, then.held.max + then.offset + shift};
  // Where a piece that stayed shows more of itself than it did, as a card that scrolls out from under the edge of its
  // list, the picture holds what lay there before, not the piece: that matters where the picture holds more than the
  // run's pieces, as one that was kept of the whole screen while the list stood still.
  const auto grown = [&](size_t index, size_t was) {
    const Rect before{then.pixels[was].min + shift, then.pixels[was].max + shift};
    for (const Rect& part : Without(Intersection(now.pixels[index], held), {before})) {
      if (!Empty(part)) stale.push_back(Outwards(part));
    }
  };
  if (same) {
    for (size_t i = 0; i < now.pieces.size(); ++i) grown(i, i);
    return true;
  }
  std::unordered_map<uint64_t, size_t> before;
  for (size_t i = 0; i < then.pieces.size(); ++i) before.emplace(then.pieces[i], i);
  const std::unordered_set<uint64_t> after(now.pieces.begin(), now.pieces.end());
  // Where those that have gone lay, and where those that have come lie, it holds wrongly; beyond the window, or
  // beside what it holds, that does not matter.
  std::vector<uint64_t> stayed;
  for (size_t i = 0; i < then.pieces.size(); ++i) {
    if (after.count(then.pieces[i]) > 0) {
      stayed.push_back(then.pieces[i]);
    } else if (const Rect was = Intersection({then.pixels[i].min + shift, then.pixels[i].max + shift}, window);
               !Empty(was)) {
      stale.push_back(Outwards(was));
    }
  }
  size_t next = 0;
  for (size_t i = 0; i < now.pieces.size(); ++i) {
    const auto found = before.find(now.pieces[i]);
    if (found == before.end()) {
      if (const Rect is = Intersection(now.pixels[i], held); !Empty(is)) stale.push_back(Outwards(is));
    } else if (next >= stayed.size() || stayed[next++] != now.pieces[i]) {
      return false;
    } else {
      grown(i, found->second);
    }
  }
  return true;
}

void Batcher::DeriveStillLayers(std::vector<StillLayer>& old, const Rect& window) {
  // For each new layer, the old one that leaves it least to draw, and what that is.
  struct Growth {
    int from = -1;
    std::vector<Rect> redraw;
    float pixels = std::numeric_limits<float>::max();
  };
  std::vector<Growth> growths(layers_.size());
  for (size_t index = 0; index < layers_.size(); ++index) {
    const StillLayer& layer = layers_[index];
    if (layer.picture || layer.copyFrom) continue;
    Growth& best = growths[index];
    for (size_t source = 0; source < old.size(); ++source) {
      const StillLayer& before = old[source];
      if (!before.picture || !before.drawn || before.overBackground != layer.overBackground ||
          before.picture->width() != window_.width || before.picture->height() != window_.height ||
          !(before.offset == Vec2{}) || !(before.held == before.area) || !before.stale.empty()) {
        continue;
      }
      // Their pictures differ only where a piece that one of them holds and the other does not lies, and where the
      // old one's picture kept nothing. The pieces that both hold are in the same order, as each frame keeps them.
      std::vector<Rect> changed;
      // A piece that moved stays the same piece.
      const auto differing = [&](const StillLayer& a, const StillLayer& b) {
        std::unordered_map<uint64_t, Rect> held;
        for (size_t i = 0; i < b.pieces.size(); ++i) held.emplace(b.pieces[i], b.pixels[i]);
        for (size_t i = 0; i < a.pieces.size(); ++i) {
          const auto found = held.find(a.pieces[i]);
          if (found == held.end() || !(found->second == a.pixels[i])) {
            changed.push_back(Intersection(a.pixels[i], layer.area));
          }
        }
      };
      differing(layer, before);
      differing(before, layer);
      AddOutside(changed, layer.area, before.area);
      std::vector<Rect> redraw;
      float pixels = 0;
      for (const Rect& area : CoveringCells(changed, window)) {
        const Rect inLayer = Intersection(area, layer.area);
        if (Empty(inLayer)) continue;
        redraw.push_back(inLayer);
        pixels += AreaOf(inLayer);
      }
      if (pixels < best.pixels) best = {static_cast<int>(source), std::move(redraw), pixels};
    }
    if (best.from < 0 || best.pixels > kMostRedrawnShare * AreaOf(layer.area)) best.from = -1;
  }
  // Each old picture goes to the layer that draws least into it; any others that grow out of it copy it first.
  for (size_t source = 0; source < old.size(); ++source) {
    int taker = -1;
    for (size_t index = 0; index < layers_.size(); ++index) {
      if (growths[index].from == static_cast<int>(source) &&
          (taker < 0 || growths[index].pixels < growths[taker].pixels)) {
        taker = static_cast<int>(index);
      }
    }
    if (taker < 0) continue;
    layers_[taker].picture = std::move(old[source].picture);
    for (size_t index = 0; index < layers_.size(); ++index) {
      if (growths[index].from != static_cast<int>(source)) continue;
      if (static_cast<int>(index) != taker) layers_[index].copyFrom = layers_[taker].picture.get();
      layers_[index].redraw = std::move(growths[index].redraw);
    }
  }
}

void Batcher::ShiftInPlace(Texture& picture, Vec2 layerSize, int x0, int y0, int x1, int y1, int dx, int dy) {
  // A copy within one picture whose parts overlap is not defined: the part goes out to a picture of its own and back.
  // That is made as large as the layer, which the part that it still holds changes within as it scrolls, so that it
  // is made once.
  const int width = x1 - x0, height = y1 - y0;
  if (!shiftPicture_ || shiftPicture_->width() < width || shiftPicture_->height() < height) {
    shiftPicture_.reset();
    shiftPicture_ =
        WindowPicture(std::max(width, static_cast<int>(layerSize.x)), std::max(height, static_cast<int>(layerSize.y)));
  }
  const auto [from0, from1] = Rows(y0 - dy, y1 - dy);
  const auto [to0, to1] = Rows(y0, y1);
  // (A framebuffer made when first asked for is bound for both.)
  const unsigned own = picture.framebuffer(), through = shiftPicture_->framebuffer();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, own);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, through);
  glBlitFramebuffer(x0 - dx, from0, x1 - dx, from1, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, through);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, own);
  glBlitFramebuffer(0, 0, width, height, x0, to0, x1, to1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Batcher::DrawStillLayers(int width, int height, Colour background) {
  // Copies first, before the pictures that they come from are drawn into.
  for (StillLayer& layer : layers_) {
    if (layer.drawn || !layer.copyFrom) continue;
    // (A framebuffer made when first asked for is bound for both.)
    const unsigned from = layer.copyFrom->framebuffer(), into = layer.picture->framebuffer();
    if (!Empty(layer.copyArea)) {
      glDisable(GL_SCISSOR_TEST);
      const Rect& area = layer.copyArea;
      const auto x0 = static_cast<int>(area.min.x), y0 = static_cast<int>(area.min.y);
      const auto x1 = static_cast<int>(area.max.x), y1 = static_cast<int>(area.max.y);
      const auto dx = static_cast<int>(layer.copyShift.x), dy = static_cast<int>(layer.copyShift.y);
      if (from == into) {
        ShiftInPlace(*layer.picture, Outwards(layer.area).size(), x0, y0, x1, y1, dx, dy);
      } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
        Blit(x0, y0, x1, y1, dx, dy);
      }
      glEnable(GL_SCISSOR_TEST);
      layer.copyFrom = nullptr;
      continue;
    }
    const Rect area = Outwards(layer.area);
    const auto x0 = static_cast<int>(area.min.x), y0 = static_cast<int>(area.min.y);
    const auto x1 = static_cast<int>(area.max.x), y1 = static_cast<int>(area.max.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    Scissor(area);
    Blit(x0, y0, x1, y1);
    layer.copyFrom = nullptr;
  }
  for (StillLayer& layer : layers_) {
    if (layer.drawn) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, layer.picture->framebuffer());
    glViewport(0, 0, width, height);
    if (layer.overBackground) {
      glClearColor(background.r, background.g, background.b, background.a);
    } else {
      glClearColor(0, 0, 0, 0);
    }
    for (const Rect& area : layer.redraw) {
      Scissor(area);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawRange(layer.from, layer.to, area, false, false);
      layerPixelsDrawn_ += static_cast<int>(AreaOf(area));
    }
    layer.redraw.clear();
    layer.drawn = true;
  }
}

}  // namespace vorby
