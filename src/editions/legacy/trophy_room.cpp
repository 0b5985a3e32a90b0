#include "editions/legacy/trophy_room.h"

#include <fmt/format.h>

#include "editions/legacy/planets.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kRoomSize{30, 15.4};
constexpr int kPerRow = 8;
constexpr float kPitch = 2.9f, kSlot = 2.6f, kTopRowY = 1.9f;
constexpr const char* kBands[] = {"stock/trophy", "stock/3rd-place-medal", "stock/2nd-place-medal",
                                  "stock/1st-place-medal"};

/// The planet's trophy first, then its levels' in the table's order.
std::vector<const Achievement*> TrophiesOf(int planet) {
  std::vector<const Achievement*> trophies;
  const Saving& save = *Saving::save;
  for (const Achievement& a : save.achievements) {
    const bool planets =
        a.achType == AchievementType::PlanetAchievement && a.id == "Ach_" + std::string(kPlanetNames[planet]);
    if (planets) trophies.insert(trophies.begin(), &a);
    const auto of = PlanetOf("Lvl_" + a.id.substr(4));
    if (a.achType == AchievementType::Scorebased && of && static_cast<int>(*of) == planet) trophies.push_back(&a);
  }
  return trophies;
}

}  // namespace

Picture TrophyPicture(int band) { return kBands[std::clamp(band, 0, 3)]; }

void TrophyRoom::Open(int planet) {
  planet_ = planet;
  object()->SetActive(true);
  HideDescription();
  ShowShelf();
}

void TrophyRoom::Close() { object()->SetActive(false); }

void TrophyRoom::Turn(int pages) {
  planet_ = ((planet_ + pages) % kPlanetCount + kPlanetCount) % kPlanetCount;
  HideDescription();
  ShowShelf();
}

void TrophyRoom::ShowShelf() {
  shelf->DestroyChildren();
  planetName->text = WordOf(static_cast<Word>(kPlanetLooks[planet_].nameWord));
  const std::vector<const Achievement*> trophies = TrophiesOf(planet_);
  int won = 0;
  for (int i = 0; i < std::ssize(trophies); ++i) {
    const Achievement& trophy = *trophies[i];
    won += trophy.unlocked > 0 ? 1 : 0;
    const int row = i / kPerRow, inRow = std::min<int>(kPerRow, trophies.size() - row * kPerRow);
    const Vec2 place{kit::FromMiddle(i % kPerRow, inRow) * kPitch, kTopRowY - row * kPitch};
    const Ref<Object> slot = NewObject(shelf, trophy.id, place);
    AddPanel(slot, {}, {kSlot, kSlot}, i == 0 ? kit::kAttention.WithAlpha(0.5f) : kit::kCalm, 0.5f);
    const Ref<Sprite> cup = AddSprite(slot, TrophyPicture(trophy.unlocked), {}, i == 0 ? 2.25f : 1.9f);
    cup->SetGrey(trophy.unlocked == 0);
    if (trophy.unlocked > 0) {
      kit::MakeTappable(slot, {kSlot, kSlot})->OnTap(this, &TrophyRoom::SayDescription, trophy.id);
    }
  }
  count->text = fmt::format("{}/{}", won, trophies.size());
  // None won yet says nothing: the grey cups show what there is to win.
  count->SetActive(won > 0);
  planetName->SetLocalPosition({won > 0 ? -6.f : 0.f, 4.5f});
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
  room->planetName = AddLabel(card, "", {-6, 4.5}, {.size = 9, .box = {10, 1.5}, .name = "TrophyPlanet"});
  room->count = AddLabel(card, "", {6, 4.5}, {.size = 9, .box = {5, 1.5}, .name = "TrophiesWon"});
  room->shelf = NewObject(card, "Shelf", {0, -0.8});
  kit::AddPageArrows(
      card, {0, -0.8}, 12.9f, [room](int pages) { room->Turn(pages); }, 1.6f);
  kit::IconButton(card, {13.6, 6.4}, "Close", "close", kit::kStop)->OnTap(room, &TrophyRoom::Close)->hotkey = "escape";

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
