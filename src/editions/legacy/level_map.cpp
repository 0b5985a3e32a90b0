/*
 * Lays a planet's levels and films out as stops along continents, and flies the pupil's ship
 * between them. LayOut fills icons_, which is drawn, and stops_, which the lock rules read; one
 * index serves both, and currentStop_ is such an index. RefreshPadlocks carries scores and watched
 * films from the save into stops_, and the resulting locks back again. A tap goes to GoToLevel,
 * which flies there or, where the ship already is, opens the film or the level's card, whose
 * button ends in Select. animating_ keeps taps out while a routine moves the ship or the map.
 */
#include "editions/legacy/level_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "editions/legacy/collectable_look.h"
#include "editions/legacy/level_card.h"
#include "editions/legacy/planets.h"
#include "editions/legacy/water_checker.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"
#include "framework/scene_change.h"
#include "hub/maps/ship.h"
#include "hub/maps/story_film.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

/// Continents lie this far apart, one stage wide.
constexpr float kContinentWidth = 32;
// Eight levels make (8 + 6) / 7 = 2 continents of four. Films come on top of this number.
constexpr int kMostLevelsOnAContinent = 7;
constexpr float kFirstX = 4, kLastX = 28, kLowY = 6.6f, kHighY = 10.8f;
/// A continent of more stops than that, as a single year's may be, climbs over three heights, and is wider.
constexpr float kCrowdedFirstX = 2.6f, kCrowdedLastX = 29.4f;
constexpr std::array<float, 3> kCrowdedY = {5.9f, 8.7f, 11.5f};
constexpr float kStopSize = 2.6f, kShipHeight = 2;
/// A single year's build names the year of each continent under the planet's name.
constexpr Vec2 kYearSign{17.3, 14.6}, kYearSignSize{5.6, 1.5};
constexpr Vec2 kFilmScreen{3.2, 2.3};
constexpr Vec2 kBerth{0, 1.6};
constexpr float kDotSpacing = 0.55f, kDotSize = 0.3f;
constexpr float kSlideSeconds = 0.6f;
/// The years that a single year's build can serve, one continent each, in the map's order.
constexpr std::array<int, 2> kSingleYears = {3, 4};
/// A padlock on a level of another year than the build's.
constexpr Colour kOtherYearPadlock{0.5f, 0.5f, 0.5f, 1};
/// How high the ship's arc over the sea between two continents rises.
constexpr float kArcHeight = 3;
/// The flight off the planet, up and away to the right.
constexpr float kExitSeconds = 0.8f;
constexpr Vec2 kExitRise{10, 16};
constexpr float kExitTilt = 30;

/// The planet's levels in the save's order, split into continents of nearly equal length.
std::vector<int> LevelsOf(int planet) {
  // Holds indices into the save's table and not copies, so a stop reads the level's present score
  // and lock. A level that PlanetOf cannot place is left out.
  std::vector<int> levels;
  const std::vector<Level>& table = Saving::save->levels;
  for (int i = 0; i < std::ssize(table); ++i) {
    const auto of = PlanetOf(table[i].id);
    if (of && static_cast<int>(*of) == planet) levels.push_back(i);
  }
  return levels;
}

/// The ship that the pupil has chosen in the market, in an object named "Model" that a flight mirrors.
Ref<Object> AddShip(Ref<Node> parent, Vec2 place) {
  const Ref<Object> ship = NewObject(parent, "Ship", place);
  const Collectable* chosen = Saving::save->ChosenShip();
  const Ref<Object> model = NewObject(ship, "Model");
  AddSprite(model, chosen ? LookOf(*chosen) : Picture("art/characters/ship"), {}, kShipHeight);
  // The bobbing is given to the model inside, which leaves the ship's own place to the flights.
  kit::KeepMoving(model, kit::Motion::Bob);
  return ship;
}

}  // namespace

void LevelMap::LayOut(const std::vector<int>& levels) {
  // The planet's films stand where they say: before its first level, after one of its levels, or after its last.
  const std::vector<maps::StoryVideo> films = maps::PlanetVideos(kPlanetNames[planet_]);
  // Adds each film that names this place, in the films' own order. A place is a level's id, "" for
  // the start, or kAtTheEnd.
  const auto filmsAfter = [&](std::string_view after, std::vector<Icon>& into) {
    for (const maps::StoryVideo& film : films) {
      if (film.after == after)
        into.push_back({.video = film, .film = {.id = film.id, .name = film.title, .unlocked = true}});
    }
  };
  const int buildYear = Saving::save->buildYear;
  std::vector<std::vector<Icon>> shores;
  if (buildYear == 0) {
    // Rounded up, and at least 1, since the films need a continent to stand on even when there are
    // no levels.
    const int continents =
        std::max(1, (static_cast<int>(levels.size()) + kMostLevelsOnAContinent - 1) / kMostLevelsOnAContinent);
    shores.resize(continents);
    filmsAfter("", shores.front());
    size_t next = 0;
    for (int continent = 0; continent < continents; ++continent) {
      // Shares out the levels left among the continents left, so the counts differ by one at most:
      // 16 levels on 3 continents go 16 / 3 = 5, 11 / 2 = 5, 6 / 1 = 6.
      const size_t count = (levels.size() - next) / (continents - continent);
      for (size_t i = 0; i < count; ++i, ++next) {
        shores[continent].push_back({.level = levels[next]});
        filmsAfter(Saving::save->levels[levels[next]].id, shores[continent]);
      }
    }
    filmsAfter(maps::kAtTheEnd, shores.back());
  } else {
    // A single year's build has year 3 on the first continent and year 4 on the second. The planet's story begins
    // and ends on the continent of the build's own year, and a film in between follows the level before it.
    shores.resize(kSingleYears.size());
    // buildYear has to be 3 or 4 for this index: 4 - 3 = 1 is the second continent. shores must
    // not be resized after this line, as own and last point into it.
    std::vector<Icon>& own = shores[buildYear - kSingleYears.front()];
    filmsAfter("", own);
    std::vector<Icon>* last = &own;
    for (const int level : levels) {
      const int year = Saving::save->levels[level].year;
      // A level of a year outside kSingleYears gets no stop, yet a film told after it is kept and
      // stands on the continent used last.
      if (std::find(kSingleYears.begin(), kSingleYears.end(), year) != kSingleYears.end()) {
        last = &shores[year - kSingleYears.front()];
        last->push_back({.level = level});
      }
      filmsAfter(Saving::save->levels[level].id, *last);
    }
    filmsAfter(maps::kAtTheEnd, own);
  }
  const int continents = static_cast<int>(shores.size());
  for (int continent = 0; continent < continents; ++continent) {
    // An empty icon parts two continents. It shows nothing on the map but takes up an index, in
    // icons_ and stops_ alike.
    if (continent > 0) icons_.push_back({});
    const size_t count = shores[continent].size();
    for (size_t i = 0; i < count; ++i) {
      // The count includes films, so two fit beside seven levels before a continent is crowded.
      // Ten stops then spread from 2.6 to 29.4, about 3 apart. A lone stop stands in the middle,
      // which also avoids dividing by count - 1 = 0.
      const bool crowded = count > kMostLevelsOnAContinent + 2;
      const float x = count <= 1 ? kContinentWidth / 2
                      : crowded  ? Lerp(kCrowdedFirstX, kCrowdedLastX, static_cast<float>(i) / (count - 1))
                                 : Lerp(kFirstX, kLastX, static_cast<float>(i) / (count - 1));
      const float y = crowded ? kCrowdedY[i % kCrowdedY.size()] : i % 2 == 0 ? kLowY : kHighY;
      // Places are measured along the whole route, so the first of several stops on an uncrowded
      // second continent lies at 32 + 4 = 36.
      shores[continent][i].place = {continent * kContinentWidth + x, y};
      icons_.push_back(std::move(shores[continent][i]));
    }
  }
  // One stop for each icon, in the same order. icons_ must keep its length and order from here on,
  // because the taps and stops_ both go by the index.
  for (const Icon& icon : icons_) stops_.push_back({.isBreak = isBreak(icon), .isVideo = icon.video.has_value()});
}

// The order matters: the stops' drawings, the bar, the arrows, card_ and film_ must exist before
// RefreshPadlocks and PlaceAt run, and stops_ must be refreshed before StartStop chooses from it.
void LevelMap::Setup(int planet, bool yearScreenApplied) {
  planet_ = planet;
  const PlanetLook& look = kPlanetLooks[planet];
  route_ = NewObject(this, "Route");
  LayOut(LevelsOf(planet));
  // A path is kept by the earlier of its two stops and leads to the next. Writing i + 1 < size()
  // keeps the unsigned size from wrapping round on an empty list.
  for (size_t i = 0; i + 1 < icons_.size(); ++i) {
    if (isBreak(icons_[i]) || isBreak(icons_[i + 1])) continue;
    icons_[i].path = maps::PathBetween(icons_[i].place, icons_[i + 1].place);
    maps::AddDots(route_, icons_[i].path, kit::kPaper.WithAlpha(0.85f), kDotSize, kDotSpacing);
  }
  // Films take no number, and the count runs on from one continent to the next.
  int number = 0;
  for (Icon& icon : icons_) {
    if (icon.video) {
      AddFilmIcon(icon);
    } else if (icon.level >= 0) {
      icon.number = ++number;
      AddIcon(icon);
    }
  }
  // The ship's parent is lifted by kBerth, so the ship can be given a stop's own place and still
  // hover 1.6 above it.
  ship_ = AddShip(NewObject(route_, "Flight", kBerth), icons_.front().place);

  const Ref<Panel> bar = kit::Card(this, {16, 1.7}, {23, 2.5});
  levelName_ =
      AddLabel(bar, "", {-3.7, 0}, {.size = 10, .box = {14, 2.2}, .align = Align::Left, .name = "CurrentLevel"});
  playButton_ = kit::Button(bar, {7.5, 0}, WordOf(Word::SelectLevel),
                            {.size = {7.2, 1.9}, .colour = kit::kGo, .fontSize = 9, .name = "Select level"});
  playButton_->OnTap(this, &LevelMap::PopUp)->hotkey = "return";
  playButton_->Add<GenericPulse>()->pulse = false;
  const kit::PageArrows arrows =
      kit::AddPageArrows(this, {16, 4.6}, 14.6f, [this](int step) { ChangeContinent(step); });
  previous_ = arrows.previous;
  next_ = arrows.next;
  kit::Sign(this, {17.3, 16.7}, {7, 1.7}, SceneText(kMenuWords, look.nameWord), 10, look.colours.accent)
      ->object()
      ->SetName("PlanetName");
  card_ = Add<LevelCard>();
  film_ = Add<maps::StoryFilm>();
  film_->markWatched = [](const std::string& id) { Saving::save->MarkWatched(id); };
  // Having seen a film can open other stops, so the locks are worked out before the button takes
  // its colour from them.
  film_->onClose = [this] {
    RefreshPadlocks();
    SetPlayButton();
  };
  // A single year's build locks every level of another year, whatever the pupil has scored in it.
  const int buildYear = Saving::save->buildYear;
  // This is written into the save ahead of RefreshPadlocks, which copies level.unlocked into
  // stops_ before it applies the rules.
  for (const Icon& icon : icons_) {
    if (icon.level < 0) continue;
    Level& level = Saving::save->levels[icon.level];
    if (buildYear != 0 && level.year != buildYear) level.unlocked = false;
  }
  YearScreen(yearScreenApplied);
  RefreshPadlocks();
  PlaceAt(StartStop(stops_, buildYear));
}

// With buildYear 0 there are no signs, and arrowsHeld_ is left as it was. In a single year's
// build, ShowArrows hides both arrows until a map is set up with applied true.
void LevelMap::YearScreen(bool applied) {
  const int buildYear = Saving::save->buildYear;
  if (buildYear == 0) return;
  for (size_t i = 0; i < kSingleYears.size(); ++i) {
    const int year = kSingleYears[i];
    const Ref<Label> sign = kit::Sign(route_, {i * kContinentWidth + kYearSign.x, kYearSign.y}, kYearSignSize,
                                      Said(Say::Year, year), 9, kit::kPaper);
    sign->object()->SetName(fmt::format("Year{}", year));
    // The build's own year is the one that its pupils are shown first.
    if (applied) continue;
    if (buildYear == 4 && year == 3) sign->object()->SetActive(false);
  }
  // The first time that the map opens, the pupil stays on the continent of their year.
  arrowsHeld_ = !applied;
}

/// A film is a little screen on the map, with a tick once it has been seen.
void LevelMap::AddFilmIcon(Icon& icon) {
  icon.stop = NewObject(route_, icon.film.id, icon.place);
  kit::Glow(icon.stop, {}, kStopSize * 1.6f, kit::kPaper.WithAlpha(0.35f));
  AddPanel(icon.stop, {}, kFilmScreen + Vec2{0.45, 0.45}, kit::kInk, 0.4f);
  AddPanel(icon.stop, {}, kFilmScreen, kit::kCalm, 0.3f);
  AddSprite(icon.stop, "stock/clapper-board", {-0.55, 0}, 1.7f);
  AddSprite(icon.stop, "art/ui/play", {0.85, 0}, 1)->colour = kit::kInk;
  icon.watchedMark = AddSprite(icon.stop, "art/ui/right-mark", {1.6, -1.05}, 1)->object();
  icon.watchedMark->SetName("Watched");
  // The address within icons_ gives the index, so icon has to be an element of that vector and not
  // a copy.
  const int stop = static_cast<int>(&icon - icons_.data());
  kit::MakeTappable(icon.stop, kFilmScreen + Vec2{0.4, 0.4})->OnTap(this, &LevelMap::GoToLevel, stop);
}

void LevelMap::AddIcon(Icon& icon) {
  const Level& level = Saving::save->levels[icon.level];
  const PlanetLook& look = kPlanetLooks[planet_];
  icon.stop = NewObject(route_, level.id, icon.place);
  kit::Glow(icon.stop, {}, kStopSize * 1.6f, kit::kPaper.WithAlpha(0.35f));
  AddOval(icon.stop, {0, -0.15}, {kStopSize, kStopSize}, kit::LipOf(look.colours.accent));
  AddOval(icon.stop, {}, {kStopSize, kStopSize}, look.colours.accent);
  AddLabel(icon.stop, std::to_string(icon.number), {}, {.size = 11, .colour = kit::TextColourOn(look.colours.accent)});
  const int gems = ScoreToGems(level.score);
  // Drawn once: RefreshPadlocks does not touch the gems, so a better score shows when the map is
  // next built.
  if (gems > 0) kit::Gems(kit::Pill(icon.stop, {0, -1.9}, {3.1, 1.05}), {}, 0.8f, gems);
  icon.padlock = AddSprite(icon.stop, "stock/locked", {0.9, 0.9}, 1.3f)->object();
  icon.padlock->SetName("Padlock");
  const int stop = static_cast<int>(&icon - icons_.data());
  kit::MakeTappable(icon.stop, {kStopSize + 0.4f, kStopSize + 0.4f})->OnTap(this, &LevelMap::GoToLevel, stop);
}

void LevelMap::RefreshPadlocks() {
  std::vector<Level>& table = Saving::save->levels;
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (const std::optional<maps::StoryVideo>& film = icons_[i].video) {
      stops_[i] = {.isVideo = true, .watched = Saving::save->Watched(film->id)};
      icons_[i].watchedMark->SetActive(stops_[i].watched);
    }
    if (icons_[i].level < 0) continue;
    const Level& level = table[icons_[i].level];
    stops_[i] = {.year = level.year, .score = level.score, .playable = level.playable(), .unlocked = level.unlocked};
  }
  const int buildYear = Saving::save->buildYear;
  // The namespace is needed, since the bare name would find this member and hide the function that
  // applies the lock rules to stops_. Its results then go back into the save and onto the map.
  legacy::RefreshPadlocks(stops_, buildYear);
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (icons_[i].level < 0) continue;
    table[icons_[i].level].unlocked = stops_[i].unlocked;
    icons_[i].padlock->SetActive(!stops_[i].unlocked);
    icons_[i].padlock->Get<Sprite>()->colour = CanTravelTo(stops_[i], buildYear) ? kWhite : kOtherYearPadlock;
    icons_[i].stop->SetGrey(!stops_[i].unlocked);
  }
}

void LevelMap::PlaceAt(int stop) {
  // Needs at least one icon, or the clamp's upper end would be -1, below its lower one. A break
  // then gives way to the icon after it, which belongs to the next continent.
  stop = std::clamp(stop, 0, static_cast<int>(icons_.size()) - 1);
  if (isBreak(icons_[stop])) ++stop;
  continent_ = ContinentOf(stops_, stop);
  route_->SetLocalPosition({-continent_ * kContinentWidth, 0});
  ship_->SetLocalPosition(icons_[stop].place);
  ship_->SetAngle(0);
  currentStop_ = stop;
  ShowArrows();
  SetPlayButton();
  RefreshPadlocks();
}

void LevelMap::ShowArrows() {
  const int last = ContinentCount(stops_) - 1;
  previous_->object()->SetActive(!arrowsHeld_ && continent_ > 0);
  next_->object()->SetActive(!arrowsHeld_ && continent_ < last);
}

void LevelMap::ChangeContinent(int step) {
  const int to = continent_ + step;
  if (animating_ || card_->open() || film_->open() || to < 0 || to >= ContinentCount(stops_)) return;
  // Both are set before the slide starts, because Slide takes currentStop_ as the ship's goal and
  // ShowArrows goes by the new continent.
  continent_ = to;
  currentStop_ = FirstStopOf(stops_, continent_);
  StartRoutine(Slide(-continent_ * kContinentWidth));
}

Routine LevelMap::Slide(float to) {
  animating_ = true;
  ShowArrows();
  PlayOneShot("audio/effects/whoosh");
  const float from = route_->localPosition().x;
  // The ship flies an arc to the new continent's first level while the map slides under it.
  const Vec3 shipFrom = ship_->localPosition();
  const Vec2 shipTo = icons_[currentStop_].place;
  co_await Tween(
      kSlideSeconds,
      [this, from, to, shipFrom, shipTo](float share) {
        // The ship is a child of the route, so it moves along the route's places while the route
        // itself slides the other way. The sine lifts it by 3 half way and by nothing at either
        // end.
        route_->SetLocalPosition({Lerp(from, to, share), 0});
        const Vec2 along = Lerp(shipFrom.xy(), shipTo, share);
        ship_->SetLocalPosition({along.x, along.y + kArcHeight * std::sin(kPi * share), shipFrom.z});
      },
      Ease::InOut);
  ship_->SetLocalPosition(shipTo);
  SetPlayButton();
  animating_ = false;
}

bool LevelMap::animating() const { return animating_ || card_->animating(); }

const Level& LevelMap::levelHere() const {
  const Icon& icon = icons_.at(currentStop_);
  // A film's stop gives the small record that LayOut made for it. A break has neither film nor
  // level, so currentStop_ must not rest on one: at() throws for a negative index.
  if (icon.video) return icon.film;
  return Saving::save->levels.at(icon.level);
}

bool LevelMap::filmShown() const { return film_->open(); }

void LevelMap::SetPlayButton() {
  levelName_->text = levelHere().name;
  const bool film = icons_[currentStop_].video.has_value();
  playButton_->SetText(WordOf(film ? Word::PlayVideo : Word::SelectLevel));
  stops_[currentStop_].unlocked ? playButton_->SetColour(kit::kGo) : playButton_->SetColour(kit::kLilac);
}

void LevelMap::GoToLevel(int stop) {
  if (animating_ || card_->open() || film_->open()) return;
  // A tap where the ship already stands opens the stop. A lock is not tested for here, since the
  // card is what tells why a level is shut.
  if (stop == currentStop_) return PopUp();
  // A level of another year than the build's is not flown to.
  if (!CanTravelTo(stops_[stop], Saving::save->buildYear)) return;
  StartRoutine(TravelToID(stop));
}

Routine LevelMap::TravelToID(int end) {
  std::vector<std::vector<Vec2>> paths;
  // At most one of these loops runs. From stop 2 to 4 it takes the paths of 2 and 3; from 4 to 2
  // it takes those of 3 and then 2, each with its points reversed.
  for (int id = currentStop_; id < end; ++id) paths.push_back(icons_[id].path);
  for (int id = currentStop_ - 1; id >= end; --id) paths.emplace_back(icons_[id].path.rbegin(), icons_[id].path.rend());
  // Nothing else starts while the ship flies, and the buttons say so.
  animating_ = true;
  for (const Ref<GenericMenus>& button : {playButton_, previous_, next_}) button->SetPressable(false);
  co_await maps::Fly(ship_, std::move(paths));
  kit::Sparkles(icons_[end].stop->position(), {.size = 1.5f, .layer = Layer::Menu});
  currentStop_ = end;
  for (const Ref<GenericMenus>& button : {playButton_, previous_, next_}) button->SetPressable(true);
  SetPlayButton();
  animating_ = false;
}

void LevelMap::PopUp() {
  if (animating_ || film_->open()) return;
  const Icon& icon = icons_[currentStop_];
  if (icon.video) return film_->Open(icon.stop, *icon.video, kPlanetNames[planet_]);
  const Level& level = Saving::save->levels[icon.level];
  card_->Open(icon.stop->position().xy(), level, WhyLockedHere(), planet_, [this] { Select(); });
}

std::string LevelMap::WhyLockedHere() const {
  const int buildYear = Saving::save->buildYear;
  // The empty text has a meaning of its own: LevelCard takes it for an open level and shows the
  // play button in place of the padlock.
  switch (WhyLocked(stops_, currentStop_, buildYear)) {
    case Lock::Open:
      return "";
    case Lock::NotBuilt:
      return Said(Say::NotBuiltYet);
    case Lock::OtherYear:
      return Said(Say::ForYear, levelHere().year);
    case Lock::WatchTheFilm:
      return Said(Say::WatchTheFilm);
    case Lock::PassTheLevel:
      // WaitsOn gives an index, which counts films and breaks, while the pupil is told the number
      // drawn on the stop. value() throws when there is nothing to wait on, so WhyLocked and
      // WaitsOn have to agree.
      return Said(Say::PassLevel, icons_[WaitsOn(stops_, currentStop_, buildYear).value()].number);
  }
  return "";
}

void LevelMap::Select() {
  const Icon& icon = icons_[currentStop_];
  if (animating_ || icon.video || !stops_[currentStop_].unlocked) return;
  const Level& level = Saving::save->levels[icon.level];
  if (!level.playable()) return;
  // Saves the index among all the stops, films and breaks included, and not the number on the
  // stop.
  Saving::save->SetCurrLevel(planet_, currentStop_);
  LoadingScreen::doesSave = false;
  GoTo(level.levelPath);
}

void LevelMap::ClosePlanet() {
  if (animating_ || film_->open()) return;
  // Steps out one layer at a time: with a card open the call hides it, and a later one leaves the
  // planet.
  if (card_->open()) return card_->Hide();
  StartRoutine(ExitFlight());
}

Routine LevelMap::ExitFlight() {
  animating_ = true;
  PlayOneShot("audio/effects/whoosh");
  const Vec3 from = ship_->localPosition();
  co_await Tween(
      kExitSeconds,
      [this, from](float share) {
        // The ship goes across evenly and up with the square of the share: at 0.5 it is 5 across
        // and 4 up, at the end 10 and 16.
        ship_->SetLocalPosition({from.x + kExitRise.x * share, from.y + kExitRise.y * share * share, from.z});
        ship_->SetAngle(kExitTilt * share);
      },
      Ease::In);
  animating_ = false;
  Saving::save->SetCurrLevel(-1, -1);
  // The owner hears last, once animating_ is cleared and the save holds -1 for both planet and
  // stop; nothing here touches the map afterwards.
  if (onClose) onClose();
}

Ref<LevelMap> AddLevelMap(Ref<Node> parent, int planet, bool yearScreenApplied) {
  const Ref<Object> root = NewObject(parent, "LevelMap");
  root->SetLayer(Layer::Menu);
  const Ref<Object> place = kit::PlaceOn(root, kPlanetNames[planet]);
  // The water is added before the place changes layer, so that it goes to the backdrop along with
  // it.
  if (planet == static_cast<int>(PlanetId::Vodovadi)) AddVodovadiWater(place);
  kit::MoveToLayer(place, Layer::Backdrop);
  const Ref<LevelMap> map = root->Add<LevelMap>();
  map->Setup(planet, yearScreenApplied);
  return map;
}

}  // namespace vorby::legacy
