#include "hub/maps/planet_map.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/platform/preferences.h"
#include "framework/effects/animation_switches.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/widgets/scroll_view.h"
#include "hub/maps/ship.h"
#include "hub/maps/story_film.h"
#include "hub/maps/story_levels.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_reader.h"

namespace vorby::maps {
namespace {

constexpr Vec2 kViewCentre{16, 9.5}, kViewSize{32, 13};
/// The stops lie above and below the middle by turns, and come closer together until the map has to scroll.
constexpr float kSwing = 2.2f, kShortestStep = 3.4f, kLongestStep = 7, kMargin = 3.2f;
/// So few worlds stand in one row, and are drawn larger.
constexpr int kMostWorldsInCloseUp = 2;
constexpr float kCloseUpScale = 1.7f, kCloseUpHeight = 0.5f;
/// Each level is a round stop on the planet's ground, with its number; the tappable area is a little wider.
constexpr float kStopSize = 2.5f, kWorldSize = 3.9f, kShipHeight = 2.3f;
/// From a world's middle to that of the ship that rests on it.
constexpr Vec2 kBerth{0, 1.25};
constexpr Vec2 kNameSize{2 * kShortestStep - 1.2f, 1.8};
/// A name lies on a plate, which keeps it readable over any part of the planet's ground.
constexpr Vec2 kPlateMargin{0.8, 0.25};
constexpr float kDotSpacing = 0.55f, kDotSize = 0.3f;

std::vector<Vec2> WorldPlaces(int count) {
  const float step = std::clamp((kViewSize.x - 2 * kMargin) / std::max(count - 1, 1), kShortestStep, kLongestStep);
  const float first = std::max(kMargin, (kViewSize.x - step * (count - 1)) / 2);
  std::vector<Vec2> places;
  const float swing = count > kMostWorldsInCloseUp ? kSwing : 0;
  for (int i = 0; i < count; ++i) places.push_back({first + i * step, i % 2 == 0 ? -swing : swing});
  return places;
}

/// The levels with the films among them, each film as a stop whose level record holds its id and title.
std::vector<std::pair<Levels, std::optional<StoryVideo>>> Stops(std::vector<Levels> levels,
                                                                const std::vector<StoryVideo>& videos) {
  std::vector<std::pair<Levels, std::optional<StoryVideo>>> stops;
  const auto addFilms = [&](const std::string& after) {
    for (const StoryVideo& video : videos) {
      if (video.after == after) stops.push_back({Levels{.id = video.id, .name = video.title}, video});
    }
  };
  addFilms("");
  for (Levels& level : levels) {
    const std::string id = level.id;
    stops.push_back({std::move(level), std::nullopt});
    addFilms(id);
  }
  addFilms(kAtTheEnd);
  return stops;
}

constexpr Vec2 kScreenSize{3.6, 2.6};

std::string StopKey() { return ShipStopKey(ZavadSave::save->CurrentApp()); }

const std::string& Planet() { return ZavadSave::save->CurrentApp().planetName; }

}  // namespace

std::string ShipStopKey(const ZavadApp& app) {
  return fmt::format("{}story_map_stop_{}", ZavadSave::save->pInfo.pupil_id, app.id);
}

void StorymodeMap::Setup(std::vector<Levels> levels, const std::vector<StoryVideo>& videos) {
  auto stops = Stops(std::move(levels), videos);
  const std::vector<Vec2> places = WorldPlaces(static_cast<int>(stops.size()));
  // The map is a stretch of the planet's own ground, over which the path winds.
  kit::PlaceOn(object(), Planet());
  view_ = kit::ScrollList(this, kViewCentre, kViewSize, true);
  view_->reachesScreenSides = true;
  view_->SetLength(std::max(kViewSize.x, places.back().x + kMargin));
  const Ref<Object> chart = NewObject(view_->content, "Chart");
  if (std::ssize(places) <= kMostWorldsInCloseUp) {
    chart->SetLocalScale(kCloseUpScale);
    chart->SetLocalPosition({(1 - kCloseUpScale) * kViewSize.x / 2, kCloseUpHeight});
  }
  route_ = NewObject(chart, "Map");

  for (auto& [level, video] : stops) nodes_.push_back({.level = std::move(level), .video = std::move(video)});
  for (size_t id = 0; id + 1 < places.size(); ++id) {
    nodes_[id].path = PathBetween(places[id], places[id + 1]);
    AddDots(route_, nodes_[id].path, kit::kPaper.WithAlpha(0.9f), kDotSize, kDotSpacing);
  }
  for (int id = 0; id < std::ssize(places); ++id) AddWorld(id, places[id]);
  // The ship waits where the child last took it, and the map opens there.
  const std::string lastStop = prefs::GetString(StopKey());
  const auto waiting =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const StorymodeNode& node) { return node.level.id == lastStop; });
  currentLevel_ = waiting == nodes_.end() ? 0 : static_cast<int>(waiting - nodes_.begin());
  ship_ = SetupShip(NewObject(chart, "Flight", kBerth), places[currentLevel_], kShipHeight);
  // The map is a menu laid over its place, so its badges of gems are no counters over a game.
  kit::MoveToLayer(view_->object(), Layer::Menu);
  view_->ScrollTo(places[currentLevel_].x - kViewSize.x / 2);

  AddInformationBar();
  popup_ = Add<LevelPopup>();
  film_ = Add<StoryFilm>();
  film_->onClose = [this] { ShowWatched(); };
  ShowWatched();
  SetPlayButton();
}

/// A film is a little screen on the map, with a tick once it has been seen.
Ref<Object> StorymodeMap::AddScreen(Ref<Object> world, int id) {
  const Ref<Object> screen = NewObject(world, "Screen");
  AddPanel(screen, {}, kScreenSize + Vec2{0.5, 0.5}, kit::kInk, 0.45f);
  AddPanel(screen, {}, kScreenSize, kit::kCalm, 0.3f);
  AddSprite(screen, "stock/clapper-board", {-0.6, 0}, 1.9f);
  AddSprite(screen, "art/ui/play", {0.95, 0}, 1.1f)->colour = kit::kInk;
  nodes_[id].watchedMark = AddSprite(world, "art/ui/right-mark", {1.9, -1.2}, 1.1f)->object();
  nodes_[id].watchedMark->SetName("Watched");
  return screen;
}

/// A level is a round stop in the planet's own colour, with its number on the map.
Ref<Object> StorymodeMap::AddStop(Ref<Object> world, int id) {
  const Colour colour = kit::ColoursOf(Planet()).accent;
  const Ref<Object> stop = NewObject(world, "Stop");
  AddOval(stop, {0, -0.16}, {kStopSize, kStopSize}, kit::LipOf(colour));
  AddOval(stop, {}, {kStopSize, kStopSize}, colour);
  const auto number =
      std::count_if(nodes_.begin(), nodes_.begin() + id + 1, [](const StorymodeNode& node) { return !node.video; });
  nodes_[id].number =
      AddLabel(stop, std::to_string(number), {0, 0.1}, {.size = 11, .colour = kit::TextColourOn(colour)});
  return stop;
}

void StorymodeMap::ShowWatched() {
  for (const StorymodeNode& node : nodes_) {
    if (node.watchedMark) node.watchedMark->SetActive(Watched(node.level.id));
  }
}

void StorymodeMap::AddWorld(int id, Vec2 place) {
  const Levels& level = nodes_[id].level;
  const Ref<Object> world = nodes_[id].world = NewObject(route_, level.id, place);
  kit::Glow(world, {}, kStopSize * 1.6f, kit::kPaper.WithAlpha(0.35f));
  const auto button = kit::MakeTappable(world, {kWorldSize, kWorldSize});
  button->OnTap(this, &StorymodeMap::GoToLevel, id);
  if (nodes_[id].video) {
    button->face = AddScreen(world, id);
  } else {
    button->face = AddStop(world, id);
    kit::Gems(kit::Pill(world, {0, -1.6}, {3.1, 1.05}), {}, 0.8f, GemsFor(level.score));
  }

  // Beside the path there is room for the name only on the outer side.
  const bool above = place.y > 0;
  const Ref<Panel> plate = AddPanel(world, {}, {}, kit::kSpaceDark, 0.4f);
  const auto name = AddLabel(world, LevelTitle(level.id, level.name), {0, above ? 2.9 : -2.8},
                             {.size = 6.5, .colour = kWhite, .box = kNameSize, .name = "Name"});
  name->upright = above ? Upright::Bottom : Upright::Top;
  plate->SetLocalPosition(name->localPosition() + name->localBounds().centre());
  plate->size = name->localBounds().size() + kPlateMargin;
  kit::MakeTappable(name, kNameSize)->OnTap(this, &StorymodeMap::GoToLevel, id);
  nodes_[id].name = name;
  nodes_[id].plate = plate;
}

void StorymodeMap::ShowWholeNames() {
  const Vec2 centre = view_->position().xy();
  const Rect shown = Rect::Around(centre, view_->shownSize());
  const auto whole = [&](const Rect& bounds) { return bounds.min.x >= shown.min.x && bounds.max.x <= shown.max.x; };
  for (const StorymodeNode& node : nodes_) {
    const bool named = whole(node.plate->bounds());
    node.name->SetEnabled(named);
    node.plate->SetEnabled(named);
    // A stop's number, like its name, is never shown cut by the map's edge.
    if (node.number) node.number->SetEnabled(whole(node.number->bounds()));
  }
}

void StorymodeMap::AddInformationBar() {
  const Ref<Panel> bar = kit::Card(this, {16, 1.7}, {23, 2.5});
  levelName_ =
      AddLabel(bar, "", {-3.7, 0}, {.size = 10, .box = {14, 2.2}, .align = Align::Left, .name = "CurrentLevel"});
  playButton_ = kit::Button(bar, {7.5, 0}, AppText("Select Level"),
                            {.size = {7.2, 1.9}, .colour = kit::kGo, .fontSize = 9, .name = "Select Level"});
  playButton_->OnTap(this, &StorymodeMap::PopUp)->hotkey = "return";
  playButton_->Add<GenericPulse>()->pulse = false;
}

void StorymodeMap::SetPlayButton() {
  const StorymodeNode& here = nodes_[currentLevel_];
  // The levels are counted, and the films between them are not.
  const auto levelsSoFar = std::count_if(nodes_.begin(), nodes_.begin() + currentLevel_ + 1,
                                         [](const StorymodeNode& node) { return !node.video; });
  const std::string name = LevelTitle(here.level.id, here.level.name);
  levelName_->text = here.video ? name : fmt::format("{}. {}", levelsSoFar, name);
  playButton_->SetText(AppText(here.video ? "Play video" : "Select Level"));
  playButton_->EnableButton();
}

void StorymodeMap::GoToLevel(int id) {
  if (animating_) return;
  // The ship is there already, so the child is shown what to tap next.
  if (id == currentLevel_) return playButton_->Get<GenericPulse>()->PulseOnce();
  StartRoutine(TravelToID(id));
}

Routine StorymodeMap::TravelToID(int end) {
  std::vector<std::vector<Vec2>> paths;
  for (int id = currentLevel_; id < end; ++id) paths.push_back(nodes_[id].path);
  for (int id = currentLevel_ - 1; id >= end; --id) {
    paths.emplace_back(nodes_[id].path.rbegin(), nodes_[id].path.rend());
  }

  animating_ = true;
  backButton->SetActive(false);
  playButton_->DisableButton();
  co_await Fly(ship_, std::move(paths));
  if (AnimationsOff()) {
    view_->ScrollTo(ship_->localPosition().x - kViewSize.x / 2);
  } else {
    kit::Sparkles(nodes_[end].world->position(), {.size = 1.5f, .layer = Layer::Menu});
  }
  currentLevel_ = end;
  prefs::SetString(StopKey(), nodes_[end].level.id);
  SetPlayButton();
  backButton->SetActive(true);
  animating_ = false;
}

void StorymodeMap::PopUp() {
  if (animating_ || film_->open()) return;
  if (const std::optional<StoryVideo>& video = nodes_[currentLevel_].video) {
    return film_->Open(nodes_[currentLevel_].world, *video, ZavadSave::save->CurrentApp().planetName);
  }
  const Levels& level = nodes_[currentLevel_].level;
  const auto play = [scene = level.levelPath] { LaunchFromMap(scene); };
  popup_->Open(nodes_[currentLevel_].world, {.level = level, .score = level.score, .play = play});
}

void StorymodeMap::LateUpdate() {
  constexpr float kCatchUpPerFrame = 0.12f;
  ShowWholeNames();
  if (!animating_) return;
  view_->ScrollTo(Lerp(view_->offset(), ship_->localPosition().x - kViewSize.x / 2, kCatchUpPerFrame));
}

}  // namespace vorby::maps
