/*
 * Animates a god by the row of kLooks that matches its mood. Update reads the mood afresh each
 * time, so React or a caller may change it at any moment, and the mouth moves with the body as its
 * child.
 */
#include "story/heim/common/gods.h"

namespace vorby::heim {
namespace {

constexpr float kMouthRise = 0.395f, kMouthHeight = 0.11f;  ///< shares of the figure's height

struct Look {
  const char* mouth;
  float pace;    ///< radians a second
  float sway;    ///< degrees
  float bounce;  ///< a share of the height
  float girth;
};

/// In the order of the moods.
constexpr Look kLooks[] = {
    {"art/heim/gods/smile", 1.5f, 2, 0.01f, 1},  {"art/heim/gods/open", 14, 0, 0.04f, 1},
    {"art/heim/gods/smile", 3, 5, 0.02f, 1.18f}, {"art/heim/gods/frown", 12, 4, 0, 1},
    {"art/heim/gods/grin", 20, 2, 0.06f, 1},
};

}  // namespace

void God::React(Mood passing, float seconds) {
  mood = passing;
  CancelCalls();
  // An earlier timer is cancelled above, so the latest mood gets its full time. The test spares a
  // mood that was set directly in the meantime.
  After(seconds, [this, passing] {
    if (mood == passing) mood = Mood::Calm;
  });
}

void God::Update() {
  const Look& look = kLooks[static_cast<int>(mood)];
  // The place shifts the phase, so gods side by side do not sway in step.
  const float beat = std::sin(SceneTime() * look.pace + position().x);
  if (mouth->picture.name() != look.mouth) mouth->picture = look.mouth;
  mouth->SetLocalScale({1, mood == Mood::Chewing ? 0.7f + 0.4f * beat : 1, 1});
  body->SetLocalAngle(look.sway * beat);
  body->SetLocalScale({look.girth, 1 + look.bounce * beat, 1});
}

Ref<God> AddGod(Ref<Node> parent, const std::string& name, Vec2 waist, float height) {
  const auto god = NewObject(parent, name, waist)->Add<God>();
  god->body = AddSprite(god, "art/heim/gods/" + name, {}, height);
  god->body->pivot = {0.5, 0};
  god->mouth = AddSprite(god->body, kLooks[0].mouth, {0, kMouthRise * height}, kMouthHeight * height);
  return god;
}

}  // namespace vorby::heim
