#include "editions/legacy/trophy_room.h"

#include <fmt/format.h>

#include <cmath>

#include "editions/legacy/planets.h"
#include "engine/audio/audio.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kRoomSize{31, 15.4};
/// The room's wall, below the heading, with the planet's name to its left and the count to its right.
constexpr Vec2 kWallCentre{0, -1.05}, kWallSize{26.6, 12.5};
constexpr float kHeadingY = 6.3f;
/// The flags strung along the top of the wall.
constexpr float kStringDrop = 0.3f, kFlagPitch = 1.9f, kFlagWidth = 1.15f, kFlagDrop = 0.75f;
/// The shelves fill the wall under the flags, each with its trophies and their names on tags below the plank; a few
/// trophies stand larger on fewer shelves.
constexpr float kShelvesTop = 4.2f, kShelvesBottom = -6.6f;
constexpr float kMostPitch = 7.5f, kMostCup = 4;
constexpr float kPlankHeight = 0.45f, kTagHeight = 1.95f, kUnderTag = 0.2f, kOverCup = 0.15f;
/// A planet with more trophies shows them on more pages, as evenly as it can, with a dot for each page.
constexpr int kMostOnAPage = 10;
constexpr float kDotsY = -6.85f, kDotPitch = 0.7f, kDotSize = 0.36f;
constexpr Colour kWood = Hex(0xC9755A), kWoodLip = Hex(0x9C5A40);
constexpr const char* kBands[] = {"stock/trophy", "stock/3rd-place-medal", "stock/2nd-place-medal",
                                  "stock/1st-place-medal"};

/// The planet's trophy first, then its levels' in the table's order; a single year's build shows its year's alone.
std::vector<const Achievement*> TrophiesOf(int planet) {
  std::vector<const Achievement*> trophies;
  const Saving& save = *Saving::save;
  for (const Achievement& a : save.achievements) {
    if (save.buildYear != 0 && a.year != save.buildYear) continue;
    const bool planets =
        a.achType == AchievementType::PlanetAchievement && a.id == "Ach_" + std::string(kPlanetNames[planet]);
    if (planets) trophies.insert(trophies.begin(), &a);
    const auto of = PlanetOf("Lvl_" + a.id.substr(4));
    if (a.achType == AchievementType::Scorebased && of && static_cast<int>(*of) == planet) trophies.push_back(&a);
  }
  return trophies;
}

int PagesFor(int trophies) { return std::max(1, (trophies + kMostOnAPage - 1) / kMostOnAPage); }

/// How many shelves hold that many trophies.
int ShelvesFor(int trophies) { return trophies <= 3 ? 1 : 2; }

/// A pennant hanging from the string by its top edge, which sways there.
void AddFlag(Ref<Node> wall, Vec2 top, Colour colour) {
  const Ref<Object> flag = NewObject(wall, "Flag", top);
  flag->Add<Mesh>()->Fill({{-kFlagWidth / 2, 0}, {kFlagWidth / 2, 0}, {0, -kFlagDrop}}, colour);
  kit::KeepMoving(flag, kit::Motion::Sway);
}

/// The wall in a light wash of the planet's colour, with a string of flags along its top.
void AddWall(Ref<Node> room, const kit::PlanetColours& colours) {
  const Ref<Panel> wall = AddPanel(room, kWallCentre, kWallSize, Lerp(kit::kPaper, colours.accent, 0.22f), 0.5f);
  const float stringY = kWallSize.y / 2 - kStringDrop;
  AddPanel(wall, {0, stringY}, {kWallSize.x - 1, 0.08f}, kit::kSoftText);
  const Colour flags[] = {colours.accent, kit::kAttention, kit::kCalm.Darker(0.1f), kit::kGo};
  const int flagCount = static_cast<int>((kWallSize.x - 1.4f) / kFlagPitch);
  for (int i = 0; i < flagCount; ++i) {
    AddFlag(wall, {kit::FromMiddle(i, flagCount) * kFlagPitch, stringY}, flags[i % std::size(flags)]);
  }
}

}  // namespace

Picture TrophyPicture(int band) { return kBands[std::clamp(band, 0, 3)]; }

void TrophyRoom::Open(int planet) {
  planet_ = planet;
  page_ = 0;
  object()->SetActive(true);
  HideDescription();
  ShowShelf();
}

void TrophyRoom::Close() { object()->SetActive(false); }

void TrophyRoom::Turn(int pages) {
  const auto wrapped = [](int planet) { return (planet % kPlanetCount + kPlanetCount) % kPlanetCount; };
  page_ += pages;
  if (page_ < 0) {
    planet_ = wrapped(planet_ - 1);
    page_ = PagesFor(static_cast<int>(TrophiesOf(planet_).size())) - 1;
  } else if (page_ >= PagesFor(static_cast<int>(TrophiesOf(planet_).size()))) {
    planet_ = wrapped(planet_ + 1);
    page_ = 0;
  }
  HideDescription();
  ShowShelf();
}

void TrophyRoom::ShowShelf() {
  shelf->DestroyChildren();
  const PlanetLook& look = kPlanetLooks[planet_];
  planetName->text = WordOf(static_cast<Word>(look.nameWord));
  planetPicture->picture = look.picture;
  AddWall(shelf, look.colours);
  const std::vector<const Achievement*> all = TrophiesOf(planet_);
  const int pages = PagesFor(static_cast<int>(all.size()));
  const int onAPage = (static_cast<int>(all.size()) + pages - 1) / pages;
  const auto from = all.begin() + std::min<int>(page_ * onAPage, all.size());
  const std::vector<const Achievement*> trophies(from, all.begin() + std::min<int>((page_ + 1) * onAPage, all.size()));
  const int onThisPage = static_cast<int>(trophies.size());
  const int shelves = ShelvesFor(onThisPage);
  const int perShelf = (onThisPage + shelves - 1) / shelves;
  const float pitch = std::min(kMostPitch, (kWallSize.x - 1) / std::max(perShelf, 1));
  const float band = (kShelvesTop - kShelvesBottom) / shelves;
  const float cup = std::min({kMostCup, band - kPlankHeight - kTagHeight - kUnderTag - kOverCup, pitch * 0.5f});
  const float tagFont = std::clamp(pitch * 1.3f, kLeastTagSize, 7.f);
  // What stands on a shelf is as tall as this, in the middle of its share of the wall.
  const float standing = kOverCup + cup + kPlankHeight + kTagHeight;
  for (int i = 0; pages > 1 && i < pages; ++i) {
    AddOval(shelf, {kit::FromMiddle(i, pages) * kDotPitch, kDotsY}, {kDotSize, kDotSize},
            i == page_ ? kit::kInk : kit::kLilac)
        ->SetName("PageDot");
  }
  for (int row = 0; row < shelves; ++row) {
    // Each shelf a plank across the wall, its trophies standing on it and their names on tags below it.
    const float plankY =
        kShelvesTop - band * row - (band - kUnderTag - standing) / 2 - kOverCup - cup - kPlankHeight / 2;
    AddPanel(shelf, {0, plankY - 0.1f}, {kWallSize.x - 0.6f, kPlankHeight}, kWoodLip, 0.12f);
    AddPanel(shelf, {0, plankY}, {kWallSize.x - 0.6f, kPlankHeight}, kWood, 0.12f);
    const int first = row * perShelf, inRow = std::min(perShelf, onThisPage - first);
    for (int i = 0; i < inRow; ++i) {
      const Achievement& trophy = *trophies[first + i];
      const bool isWon = trophy.unlocked > 0, planets = trophy.achType == AchievementType::PlanetAchievement;
      const Ref<Object> slot = NewObject(shelf, trophy.id, {kit::FromMiddle(i, inRow) * pitch, plankY});
      const Vec2 cupAt{0, kPlankHeight / 2 + cup / 2};
      if (isWon) kit::Glow(slot, cupAt, cup * 1.7f, kit::kAttention.WithAlpha(0.55f));
      AddSprite(slot, TrophyPicture(trophy.unlocked), cupAt, cup)->SetGrey(!isWon);
      // Won or not is told by a tick or a padlock, not by colour alone.
      const Vec2 badgeAt = cupAt + Vec2{cup * 0.42f, cup * 0.36f};
      const float badge = std::max(0.8f, cup * 0.34f);
      if (isWon) {
        const Ref<Panel> tick = AddOval(slot, badgeAt, {badge, badge}, kit::kGoText);
        tick->SetName("Won");
        AddSprite(tick, "art/ui/tick", {}, badge * 0.62f);
      } else {
        AddSprite(slot, "stock/locked", badgeAt, badge)->SetName("Padlock");
      }
      // Its name on a flat tag under the plank, which no one takes for a key.
      const Vec2 tagSize{pitch - 0.35f, kTagHeight};
      const Ref<Panel> tag = AddPanel(slot, {0, -kPlankHeight / 2 - kTagHeight / 2}, tagSize,
                                      planets ? kit::kAttention : kit::kPaper, 0.3f);
      tag->SetName("TrophyTag");
      AddLabel(tag, trophy.name, {}, {.size = tagFont, .box = tagSize - Vec2{0.4, 0.2}, .name = "TrophyTagName"})
          ->minFontSize = kLeastTagSize;
      if (isWon) {
        kit::MakeTappable(slot, {pitch - 0.2f, cup + kTagHeight + kPlankHeight}, {0, (cup - kTagHeight) / 2})
            ->OnTap(this, &TrophyRoom::SayDescription, trophy.id);
      }
    }
  }
  const int won =
      static_cast<int>(std::count_if(all.begin(), all.end(), [](const Achievement* a) { return a->unlocked > 0; }));
  count->text = fmt::format("{}/{}", won, all.size());
  // None won yet says nothing: the grey cups show what there is to win.
  count->object()->parent()->SetActive(won > 0);
}

void TrophyRoom::SayDescription(const std::string& id) {
  for (const Achievement& trophy : Saving::save->achievements) {
    if (trophy.id != id) continue;
    achName->text = trophy.name;
    description->text = trophy.description;
    image->picture = TrophyPicture(trophy.unlocked);
    panel->SetActive(true);
    PlayOneShot("audio/effects/pop");
  }
}

void TrophyRoom::HideDescription() { panel->SetActive(false); }

Ref<TrophyRoom> AddTrophyRoom(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "TrophyRoom", WordOf(Word::Trophies), kRoomSize);
  const Ref<TrophyRoom> room = dialog.root->Add<TrophyRoom>();
  const Ref<Object> card = dialog.card;
  dialog.title->SetLocalPosition({0, kHeadingY});
  // The planet, by its picture and name, to the left of the heading; the trophies won to its right.
  room->planetPicture = AddSprite(card, Picture(), {-13.4, kHeadingY}, 1.6f);
  room->planetName = AddLabel(card, "", {-8.7, kHeadingY},
                              {.size = 9, .box = {7.4, 1.5}, .align = Align::Left, .name = "TrophyPlanet"});
  room->count = kit::Counter(card, {10, kHeadingY}, 4.4f, "stock/trophy", "", "TrophiesWon");
  room->shelf = NewObject(card, "Shelf");
  kit::AddPageArrows(
      card, {0, kWallCentre.y}, kWallSize.x / 2 + 1.05f, [room](int pages) { room->Turn(pages); }, 1.6f);
  kit::IconButton(card, {13.9, kHeadingY}, "Close", "close", kit::kStop)->OnTap(room, &TrophyRoom::Close)->hotkey =
      "escape";

  room->panel = kit::Overlay(card, "TrophyDescription", Layer::Top, 0.4f);
  kit::MakeTappable(room->panel->Child("Shade"), kStage.size() * 1.1f)->OnTap(room, &TrophyRoom::HideDescription);
  const Ref<Panel> plate = kit::Card(room->panel, {16, 9}, {15, 9});
  room->image = AddSprite(plate, Picture(), {0, 2.2}, 3);
  room->achName = AddLabel(plate, "", {0, -0.4}, {.size = 10, .box = {13, 1.6}, .name = "TrophyName"});
  room->achName->minFontSize = kLeastNameSize;
  room->description =
      AddLabel(plate, "", {0, -2.6}, {.size = 7.5, .box = {13, 2.4}, .bold = false, .name = "TrophyAbout"});
  room->panel->SetActive(false);
  dialog.root->SetActive(false);
  return room;
}

}  // namespace vorby::legacy
