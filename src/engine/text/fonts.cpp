#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/runtime.h"

namespace vorby::text {
namespace {

constexpr std::array kFaceResources = {"fonts/regular", "fonts/bold", "fonts/arabic", "fonts/symbols"};
/// Runs shaped once are remembered for the next layout, up to this many of each face and direction: more than one scene
/// shows. Each takes a few hundred bytes.
constexpr size_t kMostRememberedRuns = 1024;
/// A run that none of this many scenes showed is forgotten: a child going from a menu to a game and back finds the
/// menu's runs still there, but the runs of every game played do not pile up.
constexpr int kScenesRunsAreKept = 2;

/// A child who is learning to read must see the "f" and the "i" of "fish" as two letters.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// The outlines of every face are read by one instance of the outline library. It lasts until the program ends, past
/// the faces still open then.
FT_Library OutlineLibrary() {
  static const FT_Library kLibrary = [] {
    FT_Library library = nullptr;
    return FT_Init_FreeType(&library) == 0 ? library : nullptr;
  }();
  return kLibrary;
}

/// One font file, open for shaping and for drawing. A missing or broken file has no characters.
class Font {
 public:
  explicit Font(const char* resource) : bytes_(resources::Map(resource).value_or(resources::Bytes(""))) {
    const std::string_view bytes = bytes_.view();
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper_.reset(hb_font_create(face.get()));
    emsPerUnit_ = 1.f / hb_face_get_upem(face.get());
    if (!OpenOutlines()) log::Error("The font {} is missing or broken", resource);
  }

  hb_font_t* shaper() const { return shaper_.get(); }
  /// Null when the file is missing or broken.
  FT_Face outlines() const { return outlines_.get(); }
  float emsPerUnit() const { return emsPerUnit_; }

 private:
  bool OpenOutlines() {
    const std::string_view bytes = bytes_.view();
    FT_Face face = nullptr;
    if (!OutlineLibrary() || FT_New_Memory_Face(OutlineLibrary(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                                                static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      return false;
    }
    outlines_.reset(face);
    return true;
  }

  resources::Bytes bytes_;
  Owned<hb_font_t, hb_font_destroy> shaper_;
  Owned<FT_FaceRec_, FT_Done_Face> outlines_;
  float emsPerUnit_ = 0;
};

struct OpenFont {
  std::unique_ptr<Font> font;
  bool used = false;  ///< since the scene began
};
std::array<OpenFont, kFaceResources.size()> openFonts;

const Font& FontOf(Face face) {
  OpenFont& open = openFonts[static_cast<size_t>(face)];
  if (!open.font) open.font = std::make_unique<Font>(kFaceResources[static_cast<size_t>(face)]);
  open.used = true;
  return *open.font;
}

struct RememberedRun {
  std::vector<ShapedGlyph> glyphs;
  int lastScene = 0;  ///< that showed it
};
using RememberedRuns = std::unordered_map<std::u32string, RememberedRun>;
RememberedRuns rememberedRuns[kFaceResources.size()][2];
int sceneCount = 0;

/// Most scenes show one or two faces. One that the last scene did not use is closed, and opened again when a later
/// scene needs it, which takes a moment; the ones it used stay open for the next, which often uses them again.
const FrameHook kCloseUnused(Phase::SceneChange, [] {
  for (OpenFont& open : openFonts) {
    if (!open.used) open.font.reset();
    open.used = false;
  }
  ++sceneCount;
  for (auto& directions : rememberedRuns) {
    for (RememberedRuns& runs : directions) {
      std::erase_if(runs, [](const auto& entry) { return sceneCount - entry.second.lastScene > kScenesRunsAreKept; });
    }
  }
});

bool IsArrow(char32_t code) { return code >= U'\u2190' && code <= U'\u21FF'; }
bool IsGeometricShape(char32_t code) { return code >= U'\u25A0' && code <= U'\u25FF'; }

/// A shape stands for a missing number, so it is raised to be level with the digits.
float RiseOfShape(const Font& font, uint32_t index) {
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(font.shaper(), index, &ink);
  return kCapHeight / 2 - (ink.y_bearing + ink.height / 2.f) * font.emsPerUnit();
}

std::vector<ShapedGlyph> ShapeAfresh(const std::u32string& run, Face face, bool rightToLeft) {
  const Font& font = FontOf(face);
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), run.size(), 0, run.size());
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper(), buffer.get(), &kNoLigatures, face == Face::Arabic ? 0 : 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.index = infos[i].codepoint,
                      .character = static_cast<int>(infos[i].cluster),
                      .advance = places[i].x_advance * font.emsPerUnit(),
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) * font.emsPerUnit()});
    if (IsGeometricShape(run[infos[i].cluster])) glyphs.back().offset.y = RiseOfShape(font, infos[i].codepoint);
  }
  return glyphs;
}

}  // namespace

bool HasCharacter(Face face, char32_t code) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(FontOf(face).shaper(), code, &glyph);
}

Face FaceFor(char32_t code, bool bold) {
  const Face reading = bold ? Face::Bold : Face::Regular;
  if (code <= U'~') return reading;
  if (IsArrow(code)) return Face::Symbols;  // the reading face's own are hair-thin
  for (const Face face : {reading, Face::Arabic, Face::Symbols}) {
    if (HasCharacter(face, code)) return face;
  }
  return reading;
}

const std::vector<ShapedGlyph>& Shape(const std::u32string& run, Face face, bool rightToLeft) {
  RememberedRuns& runs = rememberedRuns[static_cast<size_t>(face)][rightToLeft];
  if (const auto known = runs.find(run); known != runs.end()) {
    known->second.lastScene = sceneCount;
    return known->second.glyphs;
  }
  if (runs.size() >= kMostRememberedRuns) runs.clear();
  return (runs[run] = {.glyphs = ShapeAfresh(run, face, rightToLeft), .lastScene = sceneCount}).glyphs;
}

Raster Rasterise(Face face, uint32_t index, int pixelsPerEm) {
  const FT_Face outlines = FontOf(face).outlines();
  if (!outlines || FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm) != 0) return {};
  if (FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};

  const FT_Bitmap& drawn = outlines->glyph->bitmap;
  Raster bitmap{.width = static_cast<int>(drawn.width),
                .height = static_cast<int>(drawn.rows),
                .left = outlines->glyph->bitmap_left,
                .top = outlines->glyph->bitmap_top};
  bitmap.pixels.resize(bitmap.width * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(drawn.buffer + y * drawn.pitch, bitmap.width, bitmap.pixels.data() + y * bitmap.width);
  }
  return bitmap;
}

}  // namespace vorby::text
