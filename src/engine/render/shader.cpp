/*
 * Compiles a program for each `Shading` from one pair of GLSL sources, cut to size by the
 * `#define` lines that `Attach` puts in front. `Build` links a program and sets its samplers, and
 * a refusal by the driver ends in an exception. A GL context must be current throughout. The
 * vertex shader takes pixel positions already multiplied by depth: with w 1, x 640 on a surface
 * 1280 wide lands at 640 * 2 / 1280 - 1 = 0, the middle. It passes uv and colour on interpolated,
 * the rest flat.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/view.h"

namespace vorby {
namespace {

// A surface stored top row first has `upward` -1: what is drawn into it is turned upside down, and so are its clip and
// the shift of a copy from a picture stored the same way, so that each fragment finds them where it lies.
constexpr const char* kVertexShader = R"(
uniform vec2 surfaceSize;
uniform float upward;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 givenUv;
layout(location = 2) in vec4 givenColour;
layout(location = 3) in vec4 givenSecond;
layout(location = 4) in vec4 givenShape;
layout(location = 5) in vec4 givenStyle;
layout(location = 6) in vec4 givenClip;
layout(location = 7) in vec4 givenMaskSlot;
out vec4 uv, colour;
flat out vec4 second, shape, style, clip, maskSlot;

void main() {
  float w = position.z;
  gl_Position = vec4((position.xy * 2.0 / surfaceSize - w) * vec2(1.0, upward), w - 2.0 * NEAREST, w);
  uv = givenUv;
  colour = givenColour;
  second = givenSecond;
  shape = givenShape;
  style = givenStyle;
  clip = upward > 0.0 ? givenClip : vec4(givenClip.x, surfaceSize.y - givenClip.w, givenClip.z, surfaceSize.y - givenClip.y);
#if COPY
  shape.y *= upward;
#endif
  maskSlot = givenMaskSlot;
})";

// Colours are premultiplied, so fading scales all four channels. `PLAIN` selects the short `main`;
// the long one chooses by `style.x`. Derivatives are taken before any branch, since GLSL leaves
// them undefined where neighbouring pixels may branch differently; `textureLod` needs none. In
// `Box`, uv runs from the centre: with half sizes 50 and 20 and radius 5, the point (50, 0) has
// depth 5 - 5 = 0, the edge, and the centre 5 + 15 = 20. A recolouring alpha of 127/255 removes
// the picture's own colour entirely, leaving `second.rgb` times its alpha.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture, mask;
#if PLAIN
in vec4 uv, colour;
flat in vec4 second, shape, style, clip, maskSlot;
out vec4 result;

float Within(vec2 point, vec4 area) {
  vec2 within = step(area.xy, point) * step(point, area.zw);
  return within.x * within.y;
}

// A flat colour, or a picture in a colour, and nothing more: most of what a place is made of. A copy takes the
// picture's pixel where it draws, as a picture of the surface's size that covers it, pixel for pixel, has it, shifted
// by its shape's first two, in whole pixels.
void main() {
#if COPY
  result = texelFetch(picture, ivec2(gl_FragCoord.xy) - ivec2(shape.xy), 0);
#elif PLAIN_PICTURE
  result = colour * textureLod(picture, uv.xy, 0.0);
#if RECOLOURED
  result.rgb = result.rgb * (1.0 - second.a * (255.0 / 127.0)) + second.rgb * result.a;
#endif
  result *= Within(gl_FragCoord.xy, clip);
#else
  result = colour;
  result *= Within(gl_FragCoord.xy, clip);
#endif
}
#else
in vec4 uv, colour;
flat in vec4 second, shape, style, clip, maskSlot;
out vec4 result;

const float PICTURE = 1.0, BOX = 2.0, GLYPH = 3.0;

float Within(vec2 point, vec4 area) {
  vec2 within = step(area.xy, point) * step(point, area.zw);
  return within.x * within.y;
}

// A shape with a border, at a depth inside its edge; both are in pixels.
vec4 Bordered(float depth, float border) {
  float outer = clamp(depth + 0.5, 0.0, 1.0), inner = clamp(depth - border + 0.5, 0.0, 1.0);
  return colour * inner + second * (outer - inner);
}

vec4 Box(vec2 perPixelAcross, vec2 perPixelUp) {
  vec2 fromCore = abs(uv.xy) - shape.xy + shape.z;
  vec2 beyond = max(fromCore, 0.0);
  float reach = length(beyond);
  float depth = shape.z - reach - min(max(fromCore.x, fromCore.y), 0.0);
  vec2 normal = (reach > 0.0 ? beyond / reach : step(fromCore.yx, fromCore)) * (step(0.0, uv.xy) * 2.0 - 1.0);
  float pixelsPerUnit = 1.0 / max(length(vec2(dot(normal, perPixelAcross), dot(normal, perPixelUp))), 1e-9);
  float softened = style.y > 0.0 ? smoothstep(0.0, 1.0, depth / style.y) : 1.0;
  return Bordered(depth * pixelsPerUnit, shape.w * pixelsPerUnit) * softened;
}

vec2 Wave(vec2 x) { return abs(fract(x) * 2.0 - 1.0); }

// How much is left of a dissolving picture.
float Undissolved() {
  vec2 place = (uv.xy - shape.xy) / (shape.zw - shape.xy);
  vec2 blotches = Wave(place * 5.3 + 0.6 * Wave(place.yx * 3.1) + 0.3 * Wave((place.yx + place * 0.7) * 7.7));
  return clamp(((blotches.x + blotches.y) * 0.48 - style.y) * 25.0 + 1.0, 0.0, 1.0);
}

float Unmasked() {
  float alpha = maskSlot.x == maskSlot.z ? 1.0 : textureLod(mask, mix(maskSlot.xy, maskSlot.zw, uv.zw), 0.0).a;
  float inside = alpha * Within(uv.zw, vec4(0, 0, 1, 1));
  return style.w > 0.0 ? inside : 1.0 - inside;
}

void main() {
  vec2 perPixelAcross = dFdx(uv.xy), perPixelUp = dFdy(uv.xy);
  result = colour;
  if (style.x == BOX) {
    result = Box(perPixelAcross, perPixelUp);
  } else if (style.x == PICTURE || style.x == GLYPH) {
    vec4 texel = textureLod(picture, uv.xy, 0.0);
    if (style.x == GLYPH) {
      result = Bordered((texel.a * 255.0 / 128.0 - 1.0) * shape.x + shape.y, shape.y);
    } else {
      result *= texel;
      result.rgb = result.rgb * (1.0 - second.a * (255.0 / 127.0)) + second.rgb * result.a;
#if !SHAPES
      if (style.y > 0.0) result *= Undissolved();
#endif
    }
  }
#if !SHAPES
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), style.z);
  if (style.w != 0.0) result *= Unmasked();
#endif
  result *= Within(gl_FragCoord.xy, clip);
}
#endif
)";

// The compile status is not read here: a shader that fails to compile makes the link fail, and
// `Build` checks that.
void Attach(GLuint program, GLenum stage, const char* body, Shading shading) {
  // The version line has to come first. Each flag is written out as 0 or 1, because GLSL ES does
  // not accept an undefined name in `#if`. `RecolouredPicture`, for example, sets `PLAIN`,
  // `PLAIN_PICTURE` and `RECOLOURED`, while `PlainFlat` sets `PLAIN` alone.
  const std::string source = fmt::format(
      "#version 300 es\nprecision highp float;\n#define NEAREST {}\n#define PLAIN {}\n#define PLAIN_PICTURE {}\n"
      "#define RECOLOURED {}\n#define COPY {}\n#define SHAPES {}\n{}",
      View::kNearest, int{shading != Shading::Full && shading != Shading::Shapes},
      int{shading == Shading::PlainPicture || shading == Shading::RecolouredPicture},
      int{shading == Shading::RecolouredPicture}, int{shading == Shading::Copy}, int{shading == Shading::Shapes}, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

GLuint Build(Shading shading) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader, shading);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader, shading);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char cause[1024] = "";
    glGetProgramInfoLog(program, sizeof cause, nullptr, cause);
    throw std::runtime_error(fmt::format("the graphics driver refuses the shader: {}", cause));
  }
  // `glUniform1i` acts on the program in use, so this has to come first. `mask` then reads texture
  // unit 1, while `picture` keeps the default, 0. Where the compiler has dropped an unused `mask`,
  // its location is -1 and the call does nothing.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "mask"), 1);
  return program;
}

}  // namespace

std::array<unsigned, kShadings> BuildShaders() {
  std::array<unsigned, kShadings> programs{};
  // The enum's number is the index into the array, so `kShadings` has to grow with `Shading`, or
  // the new kind gets no program.
  for (int shading = 0; shading < kShadings; ++shading) programs[shading] = Build(static_cast<Shading>(shading));
  glReleaseShaderCompiler();  // it holds megabytes, and there are no other shaders
  return programs;
}

}  // namespace vorby
