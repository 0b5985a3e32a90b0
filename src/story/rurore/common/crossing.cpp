/*
 * Moves Vorby over a route of footholds to a gem and then slides in the next map, as routines that
 * await one another. CheckPlatforms starts Run, which repeats Advance until a fall or a new map,
 * while HopOn starts a single Advance. They share jumpsCompleted_, the number of footholds reached
 * and so the index of the next one. Route() is read again before each hop, and running() goes by
 * the handle in move_.
 */
#include "story/rurore/common/crossing.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"

namespace vorby::rurore {
namespace {

constexpr float kMapWidth = 32, kLedgeWidth = 5.4f, kLedgeTop = 3.8f;
constexpr Vec2 kGemPlace{29, kLedgeTop}, kGoButtonPlace{28.9, 1.7};
constexpr float kHopHeight = 2, kHopSeconds = 1, kMapChangeSeconds = 3;
/// A crossing and the sums for the next one can take this long without a touch.
constexpr float kThinkingSeconds = 60;

}  // namespace

void CrossingSettings::Start() {
  GenericSettings::Start();
  currentMap_ = NewMap(0);
}

// The near ledge covers x 0 to 5.4 and the far one 26.6 to 32 within the map. GenerateMap runs
// before currentMap_ is set to this map, so an override must work on the map it is handed.
Ref<Object> CrossingSettings::NewMap(float x) {
  const Ref<Object> map = NewObject(maps, "Map", {x, 0});
  for (const float left : {0.f, kMapWidth - kLedgeWidth}) {
    kit::StoneWall(map, {{left, 0}, {left + kLedgeWidth, kLedgeTop}}, ledgeColour);
    AddPanel(map, {left + kLedgeWidth / 2, kLedgeTop - 0.2f}, {kLedgeWidth, 0.4}, ledgeColour.Lighter(0.35f));
  }
  const Ref<Object> gem = NewObject(map, "Gem", kGemPlace);
  kit::Glow(gem, {0, 1.2}, 5, kit::kCalm.WithAlpha(0.5f));
  kit::Prop(gem, "stock/gem-stone", {0, 0.3}, 1.9f, kit::Motion::Bob);
  GenerateMap(map);
  return map;
}

std::vector<CrossingSettings::Foothold> CrossingSettings::RouteAlong(const LineGraph& graph,
                                                                     const std::vector<int>& perfectPlaces) {
  std::vector<Foothold> route;
  for (const Ref<PlatformMove>& platform : graph.platforms) {
    // The size before the push is this platform's index, so perfectPlaces needs a value for each
    // platform.
    route.push_back({platform->top(), platform->myVal() == perfectPlaces[route.size()]});
  }
  return route;
}

void CrossingSettings::CheckPlatforms() {
  if (running()) return;
  OnSetOff();
  move_ = StartRoutine(Run());
}

void CrossingSettings::HopOn() { move_ = StartRoutine(Advance()); }

void CrossingSettings::Judge(bool correct, int points) {
  GiveFeedback(kStageCentre, correct);
  IncreaseScore(points);
}

Routine CrossingSettings::Run() {
  subButton->SetActive(false);
  // A fall and a new map both bring Vorby back to the start.
  do {
    // The count is 0 before the first hop, so it is tested afterwards. With five footholds that
    // hold, the sixth Advance reaches the gem, and its reset to 0 ends the loop.
    co_await Advance();
  } while (jumpsCompleted_ > 0);
}

Routine CrossingSettings::Advance() {
  const std::vector<Foothold> route = Route();
  if (jumpsCompleted_ == std::ssize(route)) {
    co_await Hop(kGemPlace);
    co_await ChangeStage();
    co_return;
  }
  co_await Hop(route[jumpsCompleted_].place);
  if (!route[jumpsCompleted_].holds) {
    co_await Fall();
    co_return;
  }
  PlayEffect("chime", 0.5f);
  // The hook gets the index just landed on, but the count is already one higher: 0 and 1 after the
  // first hop.
  OnFoothold(jumpsCompleted_++);
}

Routine CrossingSettings::Hop(Vec2 dest) {
  PlayEffect("jump");
  vorby->Play(kit::Move::Jump);
  co_await HopTo(vorby, dest, kHopHeight, kHopSeconds);
}

Routine CrossingSettings::Fall() {
  PlayEffect("fall");
  vorby->Play(kit::Move::Fall);
  StartRoutine(FadeTo(vorby, 0, 1));
  co_await MoveTo(vorby, {vorby->localPosition().x + 0.5f, -4}, 1, Ease::In);

  vorby->SetLocalPosition(Vec2{homeX - 1.5f, kLedgeTop});
  vorby->Play(kit::Move::Idle);
  PlayEffect("teleport");
  kit::Sparkles(vorby->position() + Vec3{0, 1.2});
  co_await FadeTo(vorby, 1, 0.75f);
  vorby->Play(kit::Move::Walk);
  PlayEffect("step");
  co_await MoveTo(vorby, Vec2{homeX, kLedgeTop}, 1, Ease::Linear);

  vorby->Play(kit::Move::Sad);
  Judge(false, kFallPoints);
  NewChallenge(false);
  jumpsCompleted_ = 0;
  subButton->SetActive(true);
}

Routine CrossingSettings::ChangeStage() {
  PlayEffect("gem");
  kit::Sparkles(kGemPlace + Vec2{0, 1.2});
  currentMap_->Child("Gem")->SetActive(false);
  vorby->Play(kit::Move::Cheer);
  co_await Seconds(0.5f);
  OnGem();
  NewChallenge(true);
  co_await Seconds(0.5f);

  // The new map starts at x 32, where the old one ends, so their ledges meet. Both move 32 to the
  // left while Vorby, with homeX at 3, goes from 29 to 3; he thus walks 6 forward over the ground.
  const Ref<Object> oldMap = std::exchange(currentMap_, NewMap(kMapWidth));
  vorby->Play(kit::Move::Walk);
  PlayEffect("step");
  StartRoutine(MoveTo(oldMap, {-kMapWidth, 0}, kMapChangeSeconds));
  StartRoutine(MoveTo(vorby, Vec2{homeX, kLedgeTop}, kMapChangeSeconds));
  co_await MoveTo(currentMap_, {}, kMapChangeSeconds);

  Destroy(oldMap);
  vorby->Play(kit::Move::Idle);
  jumpsCompleted_ = 0;
  subButton->SetActive(true);
  // The routine has not ended yet, so running() is still true inside this hook.
  OnNewMap();
}

// Start builds the first map from maps and ledgeColour, so this must come before it. It also
// places Vorby by homeX, which a game therefore changes beforehand.
void SetUpCrossing(Scene& scene, Ref<CrossingSettings> game, Colour ledgeColour, std::string goText) {
  game->inactiveTime = kThinkingSeconds;
  game->ledgeColour = ledgeColour;
  game->maps = NewObject(scene, "Maps");
  game->vorby = kit::Vorby(scene, {game->homeX, kLedgeTop}, 3, {.shadow = false});
  game->subButton = kit::Button(scene, kGoButtonPlace, std::move(goText),
                                {.size = {5.4, 2.2}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"});
  game->subButton->OnTap(game, &CrossingSettings::CheckPlatforms)->hotkey = "return";
  KeepToEdges(game->subButton->object(), {1, -1});
}

}  // namespace vorby::rurore
