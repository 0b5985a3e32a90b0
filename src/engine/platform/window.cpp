#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device_host.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/pace.h"
#include "engine/render/screen.h"

namespace vorby {
namespace {

using Type = input::Event::Type;

constexpr int kFirstWidth = 1280, kFirstHeight = 720;
constexpr int kLeastWidth = 480, kLeastHeight = 270;
/// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr double kMostFramesAtOnce = 8;
/// Where between two frames the clock starts, so that a 60 Hz display's jitter never drops or doubles one.
constexpr double kMidFrame = 0.5;
/// The logic frames played at one waking while the window stands still: each is the same sixtieth of a second as
/// ever, so no scene plays otherwise, but the loop wakes a quarter as often. Well under `kMostFramesAtOnce`, so that
/// oversleeping on a busy machine loses no time.
constexpr int kRestingFramesAtOnce = 4;

struct KeyName {
  SDL_Keycode key;
  const char* name;
};
/// The keys that the game names otherwise than SDL does.
constexpr KeyName kKeyNames[] = {
    {SDLK_KP_ENTER, "return"}, {SDLK_LSHIFT, "shift"}, {SDLK_RSHIFT, "shift"},
    {SDLK_LCTRL, "ctrl"},      {SDLK_RCTRL, "ctrl"},   {SDLK_CAPSLOCK, "caps lock"},
};
constexpr SDL_Keycode kRepeatingKeys[] = {SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};

std::string NameOf(SDL_Keycode key) {
  for (const KeyName& special : kKeyNames) {
    if (special.key == key) return special.name;
  }
  return ReplaceFirst(Lower(SDL_GetKeyName(key)), "keypad ", "");
}

void ReportKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.repeat && std::count(std::begin(kRepeatingKeys), std::end(kRepeatingKeys), key) == 0) return;
  input::Post({.type = event.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .text = NameOf(key)});
}

/// `share` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
void ReportPointer(SDL_Window* window, Type type, Vec2 share, int finger) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  const Rect stage = Letterbox(width, height);
  const Vec2 pixel = Times({share.x, 1 - share.y}, {width, height});
  input::Post({.type = type, .position = PointIn(kStage, Over(pixel - stage.min, stage.size())), .finger = finger});
}

void ReportMouse(SDL_Window* window, Type type, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  ReportPointer(window, type, Over({x, y}, {width, height}), input::Event::kMouse);
}

void ReportFinger(SDL_Window* window, const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers are the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                    : event.type == SDL_FINGERUP ? Type::PointerUp
                                                 : Type::PointerMove;
  ReportPointer(window, type, {event.x, event.y}, static_cast<int>(event.fingerId & SDL_MAX_SINT32));
}

/// What the window showed may be gone: it is drawn again at once, whether or not anything in it has changed.
bool Uncovers(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  const uint8_t change = event.window.event;
  return change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED;
}

void ReportWindowChange(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_HIDDEN || event.event == SDL_WINDOWEVENT_MINIMIZED) {
    input::Post({.type = Type::Hidden});
  } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    input::Post({.type = Type::FocusLost});
  } else if (event.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
    input::Post({.type = Type::PointerMove, .position = input::Event::kGone});
  }
}

void Report(SDL_Window* window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Quit();
    case SDL_WINDOWEVENT:
      return ReportWindowChange(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReportKey(event.key);
    case SDL_TEXTINPUT:
      return input::Post({.type = Type::Text, .text = event.text.text});
    case SDL_MOUSEMOTION:
      return ReportMouse(window, Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return ReportMouse(window, event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                         event.button.x, event.button.y);
    case SDL_MOUSEWHEEL:
      return input::Post({.type = Type::Wheel, .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportFinger(window, event.tfinger);
  }
}

}  // namespace

Window::Window()
    : window_("Vorby", kFirstWidth, kFirstHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      lastTick_(SDL_GetPerformanceCounter()),
      owedFrames_(1 + kMidFrame) {
  // With no display SDL falls back on a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error("there is no display");
  // A page has the size that the browser gives it.
  if (driver != "emscripten") SDL_SetWindowMinimumSize(window_.handle(), kLeastWidth, kLeastHeight);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  CopyChangedPartsOnly(driver);
}

Window::~Window() {
  KeepWindowPicture(false);
  StoreWindowTopRowFirst(false);
  ReleaseGraphics();
}

void Window::CopyChangedPartsOnly(std::string_view driver) {
  // The software renderer shows a frame by copying the window's picture on to the screen: the whole of it at a swap,
  // though a frame mostly changes little of it. Copied in the parts that changed instead, the picture, never swapped,
  // keeps the rest for the next frame.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (driver != "x11" || !renderer || std::string_view(renderer).find("llvmpipe") == std::string_view::npos) return;
  using Display = void* (*)();
  using Drawable = unsigned long (*)();
  using Extensions = const char* (*)(void*, int);
  const auto display = reinterpret_cast<Display>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  const auto drawable = reinterpret_cast<Drawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!display || !drawable || !extensions || !display() || drawable() == 0) return;
  const char* named = extensions(display(), 0);
  if (!named || std::string_view(named).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
  copyPart_ = reinterpret_cast<decltype(copyPart_)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copyPart_) return;
  display_ = display();
  drawable_ = drawable();
  KeepWindowPicture(true);
  // The window's picture is stored as an X image is, top row first and blue first: what is drawn for it is stored so
  // too, so that copying it in is a copy of memory, not a drawing of every pixel.
  StoreWindowTopRowFirst(true);
}

void Window::Present() {
  if (!copyPart_ || framesToSwap_ > 0) {
    framesToSwap_ = std::max(0, framesToSwap_ - 1);
    return SDL_GL_SwapWindow(window_.handle());
  }
  for (const Rect& part : WindowChanges()) {
    const Vec2 size = part.size();
    copyPart_(display_, drawable_, static_cast<int>(part.min.x), static_cast<int>(part.min.y), static_cast<int>(size.x),
              static_cast<int>(size.y));
  }
}

int Window::TakeDueFrames() {
  const uint64_t tick = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(tick - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = tick;
  owedFrames_ = std::min(owedFrames_ + seconds / kFrameSeconds, kMostFramesAtOnce + kMidFrame);
  const int due = static_cast<int>(owedFrames_);
  owedFrames_ -= due;
  return due;
}

uint32_t Window::MillisecondsToNextFrame() const {
  const double since =
      static_cast<double>(SDL_GetPerformanceCounter() - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double seconds = (1 - owedFrames_) * kFrameSeconds - since;
  return static_cast<uint32_t>(std::max(1.0, seconds * 1000));
}

Window::Shown Window::Frame(Runtime& runtime) {
  SDL_Window* const window = window_.handle();
  bool stirred = false;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Report(window, event);
    if (Uncovers(event)) {
      RedrawWindow();
      stirred = true;
    }
  }
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  SetScreenSize(width, height);
  // A phone that turns changes its size and its notch's side together.
  if (width != shownWidth_ || height != shownHeight_) {
    stirred = true;
    shownWidth_ = width;
    shownHeight_ = height;
    // The first frame at the new size is drawn into the picture of the old one, and the swap after it resizes that.
    framesToSwap_ = 2;
    using device::host::SafeInset;
    SetSafeInsets({SafeInset("left"), SafeInset("right"), SafeInset("top"), SafeInset("bottom")});
  }

  const int due = TakeDueFrames();
  for (int i = 0; i < due && !runtime.finished(); ++i) {
    runtime.Step();
    stirred |= input::AnyActivity();
  }
  if (due == 0 || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) {
    return Shown::NothingDue;
  }
  if (framesToSwap_ > 0) {
    RedrawWindow();
    stirred = true;
  }
  DrawingPace& pace = WindowPace();
  if (!pace.Due(stirred, due)) return Shown::Unchanged;
  const bool drawn = RenderFrame(width, height).drawn;
  pace.Drew(drawn);
  if (!drawn) return Shown::Unchanged;
  Present();
  return Shown::Drawn;
}

void Window::Run(Runtime& runtime) {
  SDL_GL_SetSwapInterval(1);
  lastTick_ = SDL_GetPerformanceCounter();  // the time taken to start is not caught up with
  while (!runtime.finished()) {
    Frame(runtime);
    // A display that is faster than the game, or does not make it wait, or a still screen that is not drawn at all,
    // must not keep a core busy: the loop sleeps until the next logic frame is due.
    if (!WindowPace().still()) {
      SDL_Delay(MillisecondsToNextFrame());
      continue;
    }
    // A still window sleeps for a few frames, which are then played together, unless the pupil does something
    // first: then the next frame comes at its time, with what they did.
    const auto restingMilliseconds = static_cast<uint32_t>((kRestingFramesAtOnce - 1) * kFrameSeconds * 1000);
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(MillisecondsToNextFrame() + restingMilliseconds)) == 1) {
      SDL_Delay(MillisecondsToNextFrame());
    }
  }
}

}  // namespace vorby
