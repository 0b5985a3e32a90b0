/*
 * Makes two buttons under one parent and ties them to the caller's callbacks, with run reporting
 * both press and release and jump its press alone.
 */
#include "story/zudezodez/common/run_keys.h"

#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/palette.h"

namespace vorby::zudezodez {
namespace {

constexpr Vec2 kKeySize{6, 2.8f};
constexpr Vec3 kRunPlace{27.6f, 2.3f, -1}, kJumpPlace{4.4f, 2.3f, -1};

}  // namespace

RunKeys RunAndJumpKeys(Ref<Node> parent, const RunKeyWords& words, std::function<void(bool held)> hold,
                       std::function<void()> jump) {
  RunKeys keys;
  keys.run = kit::Button(parent, kRunPlace, words.run,
                         {.size = kKeySize, .colour = kit::kGo, .icon = words.runIcon, .name = "Run"});
  KeepToEdges(keys.run->object(), {1, 0});
  keys.run->actsOnPress = true;
  keys.run->OnTap([hold] { hold(true); });
  // `hold` is copied into both closures, since press and release each need it; moving it into the
  // first would leave this one nothing to call.
  keys.run->onRelease = [hold] { hold(false); };
  keys.jump =
      kit::Button(parent, kJumpPlace, words.jump, {.size = kKeySize, .colour = kit::kAttention, .name = "Jump"});
  KeepToEdges(keys.jump->object(), {-1, 0});
  keys.jump->actsOnPress = true;
  keys.jump->OnTap(std::move(jump));
  keys.jump->hotkey = "space";
  return keys;
}

}  // namespace vorby::zudezodez
