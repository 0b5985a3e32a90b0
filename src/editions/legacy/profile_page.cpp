/*
 * Fills a popup with the player's avatar, name and counts, and offers buttons for the account, the
 * progress and the school's website. AddProfilePage builds the parts once, with empty counts, and
 * leaves the popup hidden; Open then copies the current values out of Saving::save, so a page left
 * open does not follow later changes. StudentLayout is a one-way switch, to be called after
 * building and before Open, which reads its flag to place the buttons.
 */
#include "editions/legacy/profile_page.h"

#include <fmt/format.h>

#include "editions/legacy/collectable_look.h"
#include "editions/legacy/planets.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/settings/language_picker.h"
#include "framework/widgets/parental_gate.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kPageSize{24, 14};
constexpr float kCountsY = -2.3f;
constexpr float kActionsY = -5.8f;
constexpr Vec2 kActionSize{6.6, 1.9};
// Two buttons 6.6 wide, centred this far to either side of the middle, leave a gap of 1.8 between
// them.
constexpr float kStudentActionsX = 4.2f;

// Returns the number's label, not the tile: StudentLayout reaches the tile as the label's parent,
// so the label has to stay its direct child.
Ref<Label> AddCount(Ref<Node> card, float x, Picture picture, Word caption, const char* name) {
  const Ref<Panel> tile = kit::Card(card, {x, kCountsY}, {6.4, 3.4}, kit::kCalm);
  AddSprite(tile, picture, {-1.9, 0.4}, 1.5f);
  AddLabel(tile, WordOf(caption), {0, -1}, {.size = 6.5, .box = {6, 1.1}, .bold = false});
  return AddLabel(tile, "", {0.9, 0.4}, {.size = 10, .box = {3.6, 1.6}, .name = name});
}

std::string Counted(std::pair<int, int> count) { return fmt::format("{}/{}", count.first, count.second); }

}  // namespace

void ProfilePage::Open() {
  const Saving& save = *Saving::save;
  // With no avatar chosen the picture stays as it was, at first the one AddProfilePage put there.
  if (const Collectable* chosen = save.ChosenAvatar()) avatar->picture = LookOf(*chosen);
  name->text = save.username;
  coins->text = std::to_string(save.coins);
  trophies->text = Counted(save.TotalUnlockedAchievements());
  spaceships->text = Counted(save.PurchaseProgress(CollectableType::ShipSkin));
  avatars->text = Counted(save.PurchaseProgress(CollectableType::Avatar));
  account->SetText(save.loggedIn ? Said(Say::LogOut) : WordOf(Word::Login));
  const bool hasWebsite = !StoryMenuAddress().empty();
  website->object()->SetActive(hasWebsite);
  // The school's own edition has one or two actions, in the middle of the row.
  if (student_) {
    // Without a website the account button stands alone at 0; with one the two stand at -4.2 and
    // 4.2. The address decides it, so it is settled at each opening.
    account->object()->SetLocalPosition({hasWebsite ? -kStudentActionsX : 0, kActionsY});
    website->object()->SetLocalPosition({kStudentActionsX, kActionsY});
  }
  object()->SetActive(true);
}

void ProfilePage::Close() { object()->SetActive(false); }

void ProfilePage::StudentLayout() {
  student_ = true;
  for (const Ref<Label>& count : {spaceships, avatars}) count->parent()->SetActive(false);
  for (const Ref<Object>& part : {coins->object(), coinIcon, progress->object()}) part->SetActive(false);
  const Ref<Node> trophyBox = trophies->parent();
  // Takes the middle place, which the hidden spaceship tile leaves free.
  trophyBox->SetLocalPosition({0, kCountsY});
}

void ProfilePage::LogOut() {
  Close();
  // The routine is started on the save rather than on this page, which Close has just switched
  // off.
  Saving::save->StartRoutine(Saving::save->LogOut());
}

void ProfilePage::OpenWebsite() {
  // The address for the browser is looked up when the gate runs the callback, not when the button
  // is tapped.
  gate->Open([] { device::OpenAddress(StoryMenuAddress()); });
}

Ref<ProfilePage> AddProfilePage(Ref<Node> parent, std::function<void()> languageChosen,
                                std::function<void()> showProgress) {
  const kit::Dialog dialog = kit::Popup(parent, "Profile", WordOf(Word::Profile), kPageSize);
  const Ref<ProfilePage> page = dialog.root->Add<ProfilePage>();
  const Ref<Object> card = dialog.card;
  page->avatar = AddSprite(card, "art/characters/vorby", {-8.6, 2.2}, 3.2f);
  page->name =
      AddLabel(card, "", {-2.9, 3.1}, {.size = 11, .box = {7.6, 1.8}, .align = Align::Left, .name = "ProfileName"});
  page->coinIcon = AddSprite(card, "art/ui/coin", {-6.2, 1.2}, 1.1f)->object();
  page->coins =
      AddLabel(card, "", {-3.2, 1.2}, {.size = 9, .box = {4.4, 1.4}, .align = Align::Left, .name = "ProfileCoins"});
  page->trophies = AddCount(card, -7.4, "stock/trophy", Word::Trophies, "TrophyCount");
  page->spaceships = AddCount(card, 0, "art/story_menu/ships/rocket", Word::Spaceships, "SpaceshipCount");
  page->avatars = AddCount(card, 7.4, "art/characters/yunna", Word::Avatars, "AvatarCount");
  AddLabel(card, WordOf(Word::Language), {6.2, 3.6}, {.size = 7, .colour = kit::kSoftText, .box = {8.6, 1.2}});
  kit::LanguagePicker(card, {6.2, 2.1}, {8.6, 1.8}, std::move(languageChosen));
  // The caption is only a first filling; Open sets it to log out or log in.
  page->account = kit::Button(
      card, {-8.2, kActionsY}, Said(Say::LogOut),
      {.size = kActionSize, .colour = kit::kCalm, .icon = "art/ui/exit", .fontSize = 7.5, .name = "Account"});
  page->account->OnTap(page, &ProfilePage::LogOut);
  page->progress = kit::Button(
      card, {0, kActionsY}, WordOf(Word::YourProgress),
      {.size = {8, 1.9}, .colour = kit::kGo, .icon = "art/ui/star", .fontSize = 8, .name = "Your Progress"});
  page->progress->OnTap(std::move(showProgress));
  page->website = kit::Button(
      card, {8.2, kActionsY}, Said(Say::Website),
      {.size = kActionSize, .colour = kit::kCalm, .icon = "art/ui/globe", .fontSize = 7.5, .name = "Website"});
  page->website->OnTap(page, &ProfilePage::OpenWebsite);
  page->gate = AddParentalGate(dialog.root);
  kit::IconButton(card, {10.6, 5.6}, "Close", "close", kit::kStop)->OnTap(page, &ProfilePage::Close)->hotkey = "escape";
  dialog.root->SetActive(false);
  return page;
}

}  // namespace vorby::legacy
