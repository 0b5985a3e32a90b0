#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace vorby {
namespace compositing {
class TouchedCells;
}

using PackedColour = std::array<uint8_t, 4>;  ///< premultiplied

/// What the shader does with a triangle. Its numbers are repeated there.
enum class Paint { Flat, Picture, Box, Glyph };

/// All that the shader needs, so that one draw call can hold every kind of thing.
struct GpuVertex {
  Vec3 position;  ///< (x, y, w) in pixels from the bottom left, as a `View` gives it
  Vec2 uv;        ///< in the texture; for a box, local units from its middle
  Vec2 maskUv;    ///< across the mask's picture, from 0 to 1
  PackedColour colour{};

  // The rest is the same at all corners of a triangle.

  /// A border or an outline. For a picture, what its colour becomes: rgb × k + `second.rgb` × alpha, with k from 1
  /// down to -1 kept in `second.a` as 127 × (1 - k), so that zeros change nothing.
  PackedColour second{};
  /// A picture: its slot. A box: half its width and height, its radius, its border. A glyph: its spread and its
  /// outline, in pixels.
  std::array<float, 4> shape{};
  float paint = 0;
  float fade = 0;  ///< a box's softness, or how far a picture has dissolved
  float grey = 0;
  float maskSide = 0;  ///< 1 to show what is inside the mask, -1 outside, 0 for no mask
  Rect clip;           ///< in pixels
  Rect maskSlot;       ///< empty for a mask that is a plain rectangle
};

/// Gathers triangles in the order in which they are to be painted, and draws them with as few calls as it can; the
/// window, anew only where a frame differs from the window's last. That work lies in several files of this folder,
/// named beside their private functions below; docs/drawing-a-frame.md walks one frame through them.
class Batcher {
 public:
  /// What triangles must share to be drawn together. A texture of 0 means that any will do.
  struct Needs {
    unsigned texture = 0, maskTexture = 0;
    Rect scissor;
    /// Set by `Add`, from what the triangles ask of the shader.
    Shading shading = Shading::Full;
  };

  Batcher();
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  /// What is known of where a picture shows.
  struct Shows {
    Rect opaqueUv;  ///< where its texture is wholly opaque
    /// In whole pixels and not overlapping, where alone its triangles change any pixel; the window draws them only
    /// there.
    std::span<const Rect> bands;
    /// More parts of its texture that are wholly opaque.
    std::span<const Rect> opaqueUvs;
  };
  void Add(const Needs& needs, std::span<const GpuVertex> vertices, std::span<const int> triangles,
           const Shows& shows = {});
  /// Empties it for a surface over which pictures are drawn at their own scale in that many pixels.
  void Clear(int surfacePixels);
  /// Clears a framebuffer of that size to a premultiplied colour and draws into it; `likeTheWindow`, with what moves
  /// where the window, of the same size, last showed it, as `DrawWindow` rounds it.
  void Draw(unsigned framebuffer, int width, int height, Colour background, bool likeTheWindow = false);
  /// Whether a texture's pixels changed since the window was last drawn where a triangle sampling it in that area, from
  /// 0 to 1 across it, would show them; an empty area stands for all of it.
  using TextureChanged = std::function<bool(unsigned texture, const Rect& uv)>;
  /// Draws the window, of that size and background, anew only where what has been gathered differs from what it
  /// showed, or shows a texture that changed. Gives the pixels drawn anew: none when nothing differed, and the window
  /// shows what it showed.
  int DrawWindow(int width, int height, Colour background, const TextureChanged& textureChanged);
  /// The next drawing of the window is done whole: after it was uncovered, say.
  void ForgetWindow() { windowKnown_ = false; }
  /// For a scene change: lets go of the room that the last scene's triangles and pieces took, here and in the device,
  /// once nothing needs them, so that one busy scene does not leave its room held through every scene after it.
  void LetGoOfLastScene();
  /// Whether the window's own picture keeps what was drawn into it until it is drawn again, as where it is shown by
  /// copying the parts that changed instead of being swapped: then only those parts are copied into it.
  void KeepWindowPicture(bool kept) { windowPictureKept_ = kept; }
  /// Whether the pictures that it keeps of the window, what it shows and its still layers, are stored top row first and
  /// blue first, as the software renderer stores the window's own, so that copying them into it copies memory instead
  /// of drawing: only where the device can store them blue first.
  void StoreWindowTopRowFirst(bool stored);
  /// Where the last `DrawWindow` changed the window's own picture, in pixels from its bottom left.
  const std::vector<Rect>& windowChanges() const { return windowChanges_; }
  /// Lets go of the still layers' pictures, as when another scene, none of whose pieces they hold, replaces this one.
  /// Its pieces are forgotten too, so that none that looks the same, as the top bar does, counts as settled in the next
  /// scene's first frames: the graphics driver holds a picture let go of until it next draws, and a layer made at once
  /// would hold a picture of the window's size beside it.
  void ForgetStillLayers() {
    layers_.clear();
    sparePictures_.clear();
    shiftPicture_.reset();
    window_.pieces.clear();
    windowKnown_ = false;
  }
  /// What the window shows, read back: for tests.
  Image ReadWindow();
  /// Of the still layers' pictures, the pixels drawn anew by the last `DrawWindow`.
  int layerPixelsDrawn() const { return layerPixelsDrawn_; }
  /// Of the pieces that the last `DrawWindow` drew, the pixels left out where something opaque in front hides them.
  int hiddenPixels() const { return hiddenPixels_; }
  /// Of the pictures that the last `DrawWindow` drew, the pixels left out beside the bands where they show.
  int clearPixels() const { return clearPixels_; }
  /// Of the still layers that the last `DrawWindow` copied in, the pixels of those whose pieces have moved.
  int shiftedPixels() const { return shiftedPixels_; }
  /// Of those, the pixels copied as they are where their pictures are opaque.
  int solidPixels() const { return solidPixels_; }
  void SetSavings(DrawingSavings savings) { savings_ = savings; }
  const DrawingSavings& savings() const { return savings_; }
  /// Adds what drawing it takes.
  void Count(FrameStats& stats) const;
  /// The bytes of the pictures that it keeps of the window: what it shows, and its still layers.
  size_t heldBytes() const;

 private:
  struct Batch {
    Needs needs;
    int indexCount = 0;
    float pixels = 0;  ///< that its pieces' bounds cover, counted once for each
  };
  /// The triangles of one `Add`, which are compared with the last frame's to find what changed.
  struct Piece {
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    Needs needs;
    /// For a picture, where its texture is wholly opaque.
    Rect opaqueUv;
    /// In `bands_`, where alone it changes any pixel; none where that is not known.
    uint32_t firstBand = 0, bandCount = 0;
    /// In `opaqueUvs_`, more parts of its texture that are wholly opaque; and in `bandCores_`, in pixels, where it
    /// covers every pixel there, found with `core`.
    uint32_t firstOpaque = 0, opaqueCount = 0;
    /// In pixels, where it covers every pixel with an opaque colour, so that nothing behind it shows; empty where it is
    /// not known to anywhere. Found as the window is drawn.
    Rect core;
    /// For a box, in pixels, where it shows only its colour, so that the plain program draws it there as well.
    Rect middle;
    /// The same for the same piece from frame to frame, as long as it does not change.
    uint64_t identity = 0;
    /// The window's frame, as `frame_` counts them, since which it has not changed but for moving by whole pixels.
    int64_t since = 0;
    /// In whole pixels, how far it moved since the window's last frame, and in that frame's pieces, the one that it was
    /// there; `kNone` where it did not move so.
    Vec2 shift;
    uint32_t movedFrom = kNone;
    /// In the window's last frame's pieces, the one that it was but for its colours, as where a light dims a step;
    /// `kNone` where its colours are those of the piece that it was, or it was none. And the window's frame in which
    /// such a change last left it as settled as it was: it is then a new piece in a still layer, whose picture is
    /// drawn anew where it lies, instead of a piece that has just changed.
    uint32_t tintedFrom = kNone;
    int64_t tintedAt = std::numeric_limits<int64_t>::min() / 2;
    /// In pixels, how far rounding its moves has taken it from where it was put.
    Vec2 snapped;
    /// Its last eight shifts, a byte each way for each, and the window's frame in which it last moved: pieces that
    /// move as one have moved alike.
    std::array<uint64_t, 2> lately{};
    int64_t movedAt = std::numeric_limits<int64_t>::min() / 2;
    /// Whether it stood amid a still layer's run in the window's last frame, kept in its picture or left out of it.
    bool held = false;
  };
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

  /// Which pixels of the window opaque pieces cover, in blocks, so that pieces that each cover only part of a block,
  /// as bricks laid in rows do, hide together what lies behind them.
  class Coverage {
   public:
    static constexpr int kBlock = 16;
    /// Nothing covered, in a window of that size.
    void Reset(int width, int height);
    /// Whole pixels.
    void Cover(const Rect& area);
    /// What is left of an area once the rows and columns of wholly covered blocks along its edges are taken off it.
    Rect Trim(Rect area) const;

   private:
    bool Full(int column, int row) const { return full_[static_cast<size_t>(row * columns_ + column)]; }
    int columns_ = 0, rows_ = 0;
    /// For each block, bottom to top, the columns of each of its rows that are covered.
    std::vector<std::array<uint16_t, kBlock>> covered_;
    std::vector<bool> full_;
  };

  /// What the window was last drawn with.
  struct Drawn {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    int width, height;
    Colour background;
  };

  /// A run of pieces that have not changed for a while, drawn once into a picture of the window's size. Where
  /// something before or after it changes, the picture is copied in instead of drawing them all again.
  struct StillLayer {
    std::vector<uint64_t> pieces;  ///< their identities, in order
    std::vector<Rect> pixels;      ///< where each of them lies, in the window
    Rect area;                     ///< in pixels, what they cover
    std::unique_ptr<Texture> picture;
    /// A run that moves as one keeps its picture: in whole pixels, how far its pieces lie from where the picture holds
    /// them, and in the picture, where it holds them. What comes into view beside that is drawn anew in the window.
    Vec2 offset;
    Rect held;
    std::vector<Rect> fresh;
    /// In the picture, what it holds wrongly since pieces went or came there: the window draws that anew, as it does
    /// what came into view.
    std::vector<Rect> stale;
    /// In this frame: the first piece and the one after the last, and the copy's indices.
    size_t from = 0, to = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    /// Of its area, what is not hidden by opaque pieces after it.
    Rect shown;
    bool drawn = false;  ///< whether its picture holds it yet
    /// A layer that grew out of another, as a run splits where a piece changed or two join when it settles, starts
    /// from that one's picture: copied from this one first, if another layer took it over, and then drawn anew in
    /// these parts only, where their pieces differ.
    Texture* copyFrom = nullptr;
    std::vector<Rect> redraw;
    /// A layer that moved on from another's picture copies, in the window, only this part of it, which that picture
    /// holds shifted by this much.
    Rect copyArea;
    Vec2 copyShift;
    /// Where nothing is drawn under it, its picture is drawn over the window's background, as the window would be,
    /// and it is copied in whole pixels, which costs far less than drawing them from it; `copies`, in the window.
    bool overBackground = false;
    std::vector<Rect> copies;
    /// In the window, the parts of its copies where its picture is opaque, which are copied in as whole pixels.
    std::vector<Rect> solid;
    /// In this frame, pieces amid its run that changed lately and that nothing after them in it overlaps: its picture
    /// leaves them out, and they are drawn after its copy.
    std::vector<size_t> holes;
    /// In the window, where pieces that changed lately lie under others of a run that scrolls: the picture leaves them
    /// out too, and there it is not copied in, but its run is drawn anew, as where it lacks what came into view.
    std::vector<Rect> patches;
  };

  /// Parts of `KeepStillLayers`' work, defined where it is.
  struct StillRun;
  struct RunScan;
  /// Parts of `SnapMoves`' work, defined where it is.
  struct MoveMatch;
  enum class Taken : uint8_t;

  // The batching, and the graphics state that every part draws with (batcher.cpp).
  void DrawBatches(const std::vector<Rect>& areas);
  void Apply(const Needs& needs);
  void UseSurface(int width, int height);
  /// Puts this frame's triangles into the buffers that the device draws from.
  void UploadTriangles();
  /// Keeps drawing to part of the surface drawn into, given in pixels from its bottom left.
  void Scissor(const Rect& area) const;
  /// In the surface drawn into, the rows that lie from one to before another from its bottom.
  std::pair<int, int> Rows(int bottom, int top) const;
  /// Copies part of one picture of the window into the same part of another, from as far back as `dx` and `dy`.
  void Blit(int x0, int y0, int x1, int y1, int dx = 0, int dy = 0) const;
  /// A picture of the window, stored as `StoreWindowTopRowFirst` says.
  std::unique_ptr<Texture> WindowPicture(int width, int height) const;

  // Matching this frame's pieces with the window's last (frame_matching.cpp).
  bool SamePiece(const Piece& now, const Piece& then) const;
  /// The same for pieces that `SamePiece` finds the same.
  static uint64_t HashOf(const Piece& piece, const std::vector<GpuVertex>& vertices);
  /// Moves each piece that moved upright since the window's last frame, without changing otherwise, by whole pixels
  /// from where it stood there: so that something that scrolls is drawn as it was, shifted, and one that drifts by less
  /// than half a pixel stays as it was. `likeTheWindow`, leaves those that moved by no more than that where they were.
  void SnapMoves(bool likeTheWindow);
  /// How far a piece moved from one of the last frame's, where it is that one moved upright; none otherwise.
  std::optional<Vec2> MovedSince(const Piece& piece, const Piece& then) const;
  /// For each piece, the one of the last frame's that it is, moved, if any: each looked for near its own place.
  std::vector<std::optional<MoveMatch>> FindMoves(bool likeTheWindow) const;
  /// Of the last frame's pieces from one to before another, the one that a piece most likely is, moved.
  std::optional<MoveMatch> BestMove(const Piece& piece, size_t from, size_t to, const std::optional<Vec2>& lastMove,
                                    const std::vector<Taken>& taken, bool likeTheWindow) const;
  /// Puts each piece that moved where its match stood, moved by whole pixels, with a rounding shared by those that
  /// move as one.
  void SnapToWholePixels(const std::vector<std::optional<MoveMatch>>& matches, bool likeTheWindow);
  /// Gives each piece the identity of the one that stood in its place in the window's last frame, if it is the same
  /// and shows no texture that changed, and otherwise a new one. Gives the last frame's pieces that have no match.
  std::vector<bool> MatchPieces(const TextureChanged& textureChanged);
  /// For each piece, whether it shows a texture whose pixels changed where it samples them.
  std::vector<bool> ShowingChangedTextures(const TextureChanged& textureChanged) const;
  /// Where there are as many pieces as in the last frame: each is the one in its place, or the one it moved from.
  void MatchInPlace(const std::vector<bool>& changed, std::vector<bool>& unmatched);
  /// Where some came or went: each is the first like it after the last one matched.
  void MatchInOrder(const std::vector<bool>& changed, std::vector<bool>& unmatched);
  /// Makes a piece of this frame go on as the one of the last frame's that it is, unless it shows a changed texture.
  void MatchPiece(size_t now, size_t then, const std::vector<bool>& changed, std::vector<bool>& unmatched);

  // The frame's damage (damage.cpp).
  /// Where the pixels of a piece of this frame, or of the window's last one, may lie.
  Rect PixelsOf(const Piece& piece, const std::vector<GpuVertex>& vertices) const;
  /// The parts of the window to draw again, few and not overlapping much; empty when nothing changed.
  std::vector<Rect> Damage(int width, int height, const std::vector<bool>& unmatched) const;

  // What pieces cover and hide (occlusion.cpp).
  /// Finds, for each piece, where its pixels lie, where it is opaque and where a box is only its colour.
  void MeasurePieces();
  /// The colour of a first piece that covers the whole window in it, as a sky does, which the window is then cleared
  /// to instead, for far less than drawing it: that piece is left with no triangles.
  std::optional<Colour> TakeSky(const Rect& window);
  /// Finds what each piece and each layer's copy shows of itself, past the opaque pieces in front of it: those that
  /// are drawn over it into the same picture.
  void FindShown(const Rect& window);

  // The still layers (still_layers.cpp).
  /// Chooses the runs of pieces that are worth keeping as pictures, keeps those that it has and draws the rest, and
  /// adds the triangles that copy them in. `seldom`: the last frame changed nothing and this one changes little of the
  /// window, so no layer is started that would have to be drawn whole.
  void KeepStillLayers(const Rect& window, bool seldom);
  /// The runs of still pieces that save more drawing than copying them costs, in order.
  std::vector<StillRun> FindStillRuns(size_t firstShown, const Rect& window) const;
  /// Looks at the pieces from one on, as far as they can make a run: which are holes in it, and where it ends.
  RunScan ScanRun(size_t from, const Rect& window) const;
  /// Whether a run that stays ends at a piece that lies over one of its holes, and if so, where.
  bool EndsOverHole(RunScan& scan, const Rect& pixels, const Rect& window) const;
  /// Takes the piece at which the scan stands, of those pixels, into its run.
  void AddToRun(RunScan& scan, const Rect& pixels, const Rect& window) const;
  /// The run that a scan from one piece found, where it saves enough to be kept.
  std::optional<StillRun> RunWorthKeeping(size_t from, RunScan& scan, size_t firstShown, const Rect& window) const;
  /// Keeps the runs that save most, as many as the window's size allows, in order.
  void KeepMostSaving(std::vector<StillRun>& runs, size_t firstShown, const Rect& window) const;
  /// In the window, where the pieces that changed or moved within the frames that a piece takes to settle lie.
  std::vector<Rect> Changing(const Rect& window) const;
  /// What keeping a run saves within these cells of the window: what drawing its pieces there costs, less copying it.
  float SavingWithin(const StillRun& run, const compositing::TouchedCells& cells, size_t firstShown,
                     const Rect& window) const;
  /// What drawing a pixel of a piece costs, in pixels copied.
  static float DrawingCost(const Piece& piece);
  /// Whether most of a run's pieces stood amid the runs kept in the window's last frame.
  bool HeldLastFrame(const StillRun& run, const Rect& window) const;
  /// Leaves out the layers that have no picture to keep or copy on from.
  void DropNewLayers(std::vector<StillRun>& runs, std::vector<StillLayer>& kept);
  /// Marks the pieces that stand amid a kept run.
  void MarkHeldPieces(const std::vector<StillRun>& runs);
  /// A run's layer, with the last frame's picture that can stand for it, if one can.
  /// `spareRoom`: the pixels of pictures that the allowance leaves beside the layers' own.
  StillLayer LayerFor(const StillRun& run, size_t firstShown, float spareRoom, const Rect& window);
  /// Lets a layer go on from the picture of one that stood for its run, kept as it is, shifted, or copied on, into
  /// another picture or shifted in its own.
  void TakeOverPicture(StillLayer& layer, StillLayer& found, Vec2 shift, const std::vector<Rect>& stale,
                       float spareRoom, const Rect& window);
  /// What a layer draws anew into its picture, and where its run is drawn in the window in its holes' place.
  void PlanRedrawing(StillLayer& layer, const StillRun& run, const Rect& window) const;
  /// Gives each layer a picture, and keeps as many spare ones as the memory allows.
  void HandOutPictures(std::vector<StillLayer>& old, bool takingTurns, const Rect& window);
  /// Where the pieces of a layer's run are opaque, largest first.
  std::vector<Rect> SolidCores(const StillLayer& layer) const;
  /// Adds the triangles that copy a layer's picture in.
  void AddLayerCopy(size_t index, const Rect& window);
  /// Whether a piece moved within the frames that a piece takes to settle.
  bool MovedLately(const Piece& piece) const;
  /// Whether a piece can stand in a run with its first piece: both still, or both moving alike.
  bool MovesAsOneWith(const Piece& first, const Piece& piece) const;
  /// Whether the piece at `index` moved lately and alone, the pieces shown next to it in the drawing order staying
  /// where they were: a prop that bobs or steps now and then, which keeps the part it took in the still runs round it
  /// between its steps, a hole in one or the place where they split, instead of being one and then the other.
  bool MovesAlone(size_t index, const Rect& window) const;
  /// Whether a layer's picture, shifted on by this much, can stand for another layer of this frame: their pieces are
  /// in the same order, but for some that went or came. Adds, in the window, where those lie in the picture's held
  /// part, which it then holds wrongly.
  static bool HoldsStill(const StillLayer& then, const StillLayer& now, Vec2 shift, const Rect& window,
                         std::vector<Rect>& stale);
  /// Lets layers that are not kept as they were grow out of those that were, where that draws less than drawing them
  /// whole. Takes `old`'s pictures for them.
  void DeriveStillLayers(std::vector<StillLayer>& old, const Rect& window);
  /// Draws what the layers' pictures lack.
  void DrawStillLayers(int width, int height, Colour background);
  /// Copies part of a layer's picture into the same picture, from as far back as `dx` and `dy`.
  void ShiftInPlace(Texture& picture, Vec2 layerSize, int x0, int y0, int x1, int y1, int dx, int dy);

  // Drawing the window (window_drawing.cpp).
  /// Clears the damaged parts of the canvas that something will not cover wholly.
  void ClearDamage(const std::vector<Rect>& areas, int width, int height, Colour background);
  /// Copies what changed of the canvas into the window's own picture.
  void CopyIntoWindow(const std::vector<Rect>& areas, int width, int height);
  /// Keeps this frame as what the next is compared with.
  void KeepAsLastFrame(Colour background);
  /// Copies into the window, in these parts of it, the layers that lie over nothing but its background.
  void CopyLayersOverBackground(const std::vector<Rect>& areas);
  /// Copies in, within these whole pixels, the parts of a layer's picture that are opaque.
  void CopySolid(const StillLayer& layer, const Rect& kept);
  /// In each of these parts, only the pieces that reach into it, or the still layers that hold them.
  void DrawPieces(const std::vector<Rect>& areas);
  /// The pieces from one to before another that reach into a part of the window; with `layers`, a still layer's
  /// copy stands for its pieces; without `holes`, those left out of a layer's picture are left out.
  void DrawRange(size_t from, size_t to, const Rect& area, bool layers, bool holes = true);
  /// A layer's copy, where it shows in a part of the window, and what its picture lacks there.
  void DrawLayer(const StillLayer& layer, const Rect& area);
  /// A box inside and around its middle, or a picture in the bands where it shows.
  void DrawInParts(const Piece& piece, const Rect& area, const Rect& shows, const Rect& middle);
  /// Draws a piece's triangles within a part of the window, where they show.
  void DrawPart(const Piece& piece, const Rect& area, const Rect& shows);
  /// Counts what of a piece's pixels in a part of the window is hidden.
  void CountHidden(const Rect& pixels, const Rect& shows, const Rect& area);

  DrawingSavings savings_;
  float smallPiecePixels_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  std::vector<Rect> bands_, opaqueUvs_, bandCores_;  ///< of this frame's pieces
  Drawn window_{};
  bool windowKnown_ = false;
  bool windowPictureKept_ = false;
  std::vector<Rect> windowChanges_;
  std::vector<Rect> pixels_;  ///< of each piece of this frame
  std::vector<Rect> shown_;   ///< of each piece of this frame, what is not hidden in the picture that it is drawn into
  /// Kept from frame to frame, so that finding what is hidden touches no fresh pages: of the window, and of the still
  /// layer whose pieces are being looked at.
  Coverage coverage_, layerCoverage_;
  bool coverageFound_ = false;  ///< in this frame: `coverage_` holds what all its opaque pieces cover
  int hiddenPixels_ = 0, clearPixels_ = 0, shiftedPixels_ = 0, solidPixels_ = 0;
  std::vector<StillLayer> layers_;
  int layerPixelsDrawn_ = 0;
  int drawsSinceFlush_ = 0;
  /// Pictures of layers that are no longer kept, for the next ones.
  std::vector<std::unique_ptr<Texture>> sparePictures_;
  /// What a layer that is shifted in its own picture goes through: as large as the largest so shifted since the layers
  /// last stood still.
  std::unique_ptr<Texture> shiftPicture_;
  /// For each piece of this frame, the still layer that begins with it, or -1; and whether it is left out of one.
  std::vector<int> layerAt_;
  std::vector<bool> inHole_;
  uint64_t identities_ = 0;
  int64_t frame_ = 0;
  /// The last frame that drew anything.
  int64_t lastChangedFrame_ = 0;
  /// Holds what the window shows between frames, so that a frame draws only what changed and is then copied whole.
  std::unique_ptr<Texture> canvas_;
  std::array<unsigned, kShadings> programs_{};
  std::array<int, kShadings> sizeUniforms_{}, upwardUniforms_{};
  bool topRowFirst_ = false;
  /// While the window's pictures are drawn into, stored top row first: their height; otherwise 0.
  int flippedHeight_ = 0;
  unsigned layout_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  /// What the buffers can hold without new storage.
  size_t vertexBytes_ = 0, indexBytes_ = 0;
  /// Set at a scene change: the last scene's frame, kept to compare the next with, is let go of once that is done.
  bool lastSceneHeld_ = false;
  /// The program in use, as an index into `programs_`; -1 before any is.
  int shading_ = -1;
  /// Bound where any texture will do: with none, the software renderer would compile the shader again.
  Texture placeholder_{3, 3};
};

}  // namespace vorby
