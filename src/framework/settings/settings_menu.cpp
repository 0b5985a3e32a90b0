/*
 * Builds the drop-down under the cog and the volume page, and carries out their entries. Both
 * pages are made afresh on opening and dropped on closing, so the references dropDown_ and
 * volumePage_ also record what is open. Sliders and the mute button write the preferences and then
 * have MusicMixer apply them. Logging out and quitting share the routine Leave, which covers the
 * stage until no save is running.
 */
#include "framework/settings/settings_menu.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/settings/language_picker.h"
#include "framework/settings/music_mixer.h"
#include "framework/settings/save_spinner.h"
#include "framework/widgets/scroll_view.h"
#include "service/zavad_save.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr Vec2 kEntrySize{9, 1.7};
constexpr float kEntryPitch = 2;
constexpr float kListMargin = 0.4f;
constexpr float kGapToCog = 1.2f;
constexpr Vec2 kVolumePageSize{21, 13.4};

struct VolumeRow {
  const char* key;
  MenuWord caption;
  const char* icon;
  const char* name;
};
constexpr VolumeRow kVolumeRows[] = {
    {sound_setting::kMaster, MenuWord::MasterVolume, "art/ui/speaker", "MainVolume"},
    {sound_setting::kEffects, MenuWord::SoundEffects, "art/ui/star", "SFXVolume"},
    {sound_setting::kMusic, MenuWord::Background, "art/ui/music", "BackgroundVolume"},
};

void AddVolumeRow(Ref<Node> card, const VolumeRow& row, float y) {
  AddSprite(card, row.icon, {-8.6, y}, 1.2f)->colour = kit::kSpaceLight;
  AddLabel(card, MenuText(row.caption), {-4, y}, {.box = {7, 2}, .align = Align::Left});
  const Ref<Slider> slider = kit::SliderBar(card, {4.6, y}, 8.4f, row.name);
  // The slider is placed before onChange is set, so showing the stored volume cannot write it
  // back. The handler copies the key, since it outlives this call.
  slider->SetSlide(sound_setting::Volume(row.key));
  slider->onChange = [key = row.key](float volume) {
    prefs::SetFloat(key, volume);
    MusicMixer::UpdateVolume();
  };
}

/// The middle of a list of that size that hangs from the cog, or stands on it, and stays on the stage.
Vec2 PlaceBeside(Vec2 cog, Vec2 size) {
  // Half the list plus a margin is the nearest its middle may come to an edge. A card 9.8 wide
  // gives 5.3, so x stays from 5.3 to the stage's right edge less 5.3. The list must fit the stage
  // with its margins, or std::clamp would get its bounds in the wrong order.
  const Vec2 reach = size / 2 + Vec2{kListMargin, kListMargin};
  // A card 8.4 high has its middle 4.2 + 1.2 = 5.4 from the cog: below it in the upper half of the
  // stage, otherwise above.
  const float rise = (size.y / 2 + kGapToCog) * (cog.y > kStageCentre.y ? -1 : 1);
  return {std::clamp(cog.x, reach.x, kStage.max.x - reach.x),
          std::clamp(cog.y + rise, reach.y, kStage.max.y - reach.y)};
}

/// Takes a page away at once, so that it catches no further touch.
void Close(Ref<Object>& page) {
  if (page) page->SetActive(false);
  // Empties the caller's member too, so toggle() is false from here on and the next DropDown opens
  // a new list.
  Destroy(std::exchange(page, {}));
}

}  // namespace

void ZavadSettingsMenu::DropDown() {
  // The cog, the shade and Escape all come here, so the second call has to close what the first
  // one opened.
  if (dropDown_) return Close(dropDown_);
  dropDown_ = kit::Overlay({}, "SettingsDropDown", Layer::Popup, 0.45f);
  dropDown_->Child("Shade")->Add<GenericMenus>()->OnTap(this, &ZavadSettingsMenu::DropDown)->hotkey = "escape";

  const Ref<Panel> card = kit::Card(dropDown_, {}, kEntrySize, kit::kSpaceLight);
  const Ref<Object> list = NewObject(card, "Entries");
  FillDropDown(list);
  // The height is known only once the entries exist, so the card starts at a provisional size.
  // Three entries make it 3 * 2 + 0.4 = 6.4 high. Its position and its box both use this final
  // size and must follow.
  card->size = {kEntrySize.x + 2 * kListMargin, list->childCount() * kEntryPitch + kListMargin};
  card->SetLocalPosition(PlaceBeside(OnStage(this, position()), card->size));
  // Entries are laid downwards from 0, so the list is raised by half its span: three at 0, -2 and
  // -4 end up at 2, 0 and -2.
  list->SetLocalPosition({0, (list->childCount() - 1) * kEntryPitch / 2});
  AddBox(card, card->size);
  card->Add<kit::PopsUp>();
}

void ZavadSettingsMenu::FillDropDown(Ref<Node> list) {
  // The place follows from the number of children so far, so an entry that is left out leaves no
  // gap. It relies on each entry adding exactly one child to the list.
  const auto nextPlace = [list] { return Vec2{0, -list->childCount() * kEntryPitch}; };
  const auto addEntry = [&](const char* name, std::string text, const char* icon, void (ZavadSettingsMenu::*action)()) {
    kit::Button(list, nextPlace(), std::move(text), {.size = kEntrySize, .icon = icon, .name = name})
        ->OnTap(this, action);
  };
  if (options.languages) {
    kit::LanguagePicker(list, nextPlace(), kEntrySize, Call(this, &ZavadSettingsMenu::DropDown));
  }
  addEntry("Volume", MenuText(MenuWord::Volume), "art/ui/speaker", &ZavadSettingsMenu::OpenVolume);
  if (options.account && ZavadSave::save && ZavadSave::save->loggedIn) {
    addEntry("Save", "Save", "art/ui/tick", &ZavadSettingsMenu::Save);
    addEntry("Log out", "Log out", "art/ui/exit", &ZavadSettingsMenu::LogOut);
  }
  if (CurrentRun().platform == Platform::Desktop)
    addEntry("Quit", "Quit", "art/ui/power", &ZavadSettingsMenu::QuitGame);
}

void ZavadSettingsMenu::OpenVolume() {
  if (animating || volumePage_) return;
  Close(dropDown_);
  const kit::Dialog page = kit::Popup({}, "VolumePage", MenuText(MenuWord::Volume), kVolumePageSize);
  volumePage_ = page.root;
  float y = 2.7f;
  for (const VolumeRow& row : kVolumeRows) {
    AddVolumeRow(page.card, row, y);
    y -= 2.3f;
  }
  muteButton_ = kit::Button(page.card, {-4.4, -4.8}, MenuText(MenuWord::Mute),
                            {.size = {8, 1.9}, .icon = "art/ui/mute", .name = "Mute"});
  muteButton_->OnTap(this, &ZavadSettingsMenu::Mute);
  // Needs the button, volumePage_ and the sliders in place, as it sets the looks of them all.
  ShowMute();
  kit::Button(page.card, {4.4, -4.8}, MenuText(MenuWord::Back),
              {.size = {8, 1.9}, .colour = kit::kGo, .name = "CloseVolume"})
      ->OnTap(this, &ZavadSettingsMenu::CloseVolume)
      ->hotkey = "escape";
}

void ZavadSettingsMenu::CloseVolume() { Close(volumePage_); }

void ZavadSettingsMenu::Mute() {
  prefs::SetInt(sound_setting::kMute, sound_setting::SoundIsOn() ? 0 : 1);
  MusicMixer::UpdateVolume();
  // Mute is public and may be called when no volume page has been opened; the setting still
  // changes then.
  if (muteButton_) ShowMute();
}

void ZavadSettingsMenu::ShowMute() {
  const bool muted = !sound_setting::SoundIsOn();
  muteButton_->SetToggled(muted);
  muteButton_->SetColour(muted ? kit::kAttention : kit::kCalm);
  muteButton_->icon->picture = muted ? "art/ui/mute" : "art/ui/speaker";
  for (const Ref<Slider>& slider : volumePage_->GetAllInChildren<Slider>()) slider->SetGrey(muted);
}

void ZavadSettingsMenu::Save() {
  Close(dropDown_);
  ZavadSave::save->DoSave();
}

void ZavadSettingsMenu::LogOut() {
  // The lambda captures nothing, so it converts to the plain function pointer that Leave takes.
  StartRoutine(Leave([] { ZavadSave::save->LogOut(); }));
}

void ZavadSettingsMenu::QuitGame() {
  if (!animating) StartRoutine(Leave(Quit));
}

Routine ZavadSettingsMenu::Leave(void (*go)()) {
  Close(dropDown_);
  // Comes before go(), so that the game hands in its results while the pupil is still logged in.
  if (const Ref<GenericSettings> game = GenericSettings::Current()) game->OnQuit();
  go();
  const Ref<Object> waiting = kit::Overlay({}, "Leaving");
  kit::Spinner(waiting, kStageCentre, 3.6f, kWhite);
  // With no save object, or none running, this is met at once and the overlay goes again.
  co_await Until([] { return !ZavadSave::save || !ZavadSave::save->isSaving; });
  Destroy(waiting);
}

void ZavadSettingsMenu::OnDisable() {
  // Both pages are made without a parent, so they would not go away along with the menu.
  Close(dropDown_);
  Close(volumePage_);
}

Ref<ZavadSettingsMenu> kit::SettingsButton(Ref<Node> parent, Vec3 position, const SettingsOptions& options) {
  const auto menu = NewObject(parent, "SettingsONMAINMENU", position)->Add<ZavadSettingsMenu>();
  menu->options = options;
  IconButton(menu, {}, "Settings", "settings")->OnTap(menu, &ZavadSettingsMenu::DropDown);
  return menu;
}

}  // namespace vorby
