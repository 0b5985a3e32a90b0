/*
 * Builds the cards shown before and after a topic game, as overlays on the menu layer.
 * `ShowStartPage` is a plain function that hands control back through two callbacks, while
 * `EndPage` is a component that lives on, so that its host can change the heading, remark and
 * tiles, stamp it or lock it. `Show` lays out the card first and stores the contents last, and
 * `AddButtons` then reads the stored contents to decide which buttons appear. The mistakes pager
 * hides the results rather than closing them, and brings them back when it is done.
 */
#include "topics/hosts/pages.h"

#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "framework/edition.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "texts/app_words.h"
#include "topics/common/feedback_pager.h"

namespace vorby::topics {
namespace {

constexpr Vec2 kEndCardCentre{18.2, 10.3}, kEndCardSize{23, 13.4};
constexpr float kLockedSeconds = 2;

void AddTile(Ref<Node> parent, const Tile& tile, float x) {
  const Ref<Panel> panel = AddPanel(parent, {x, 0}, {5.15, 4.6}, kit::kCalm.Lighter(0.35f), 0.7f);
  AddSprite(panel, tile.picture, {0, 1.35}, 1.2f);
  AddLabel(panel, tile.value, {0, -0.1}, {.size = 13, .box = {4.4, 1.7}, .name = tile.name})->wrap = false;
  AddLabel(panel, AppText(tile.caption), {0, -1.5}, {.size = 5.6f, .colour = kit::kSoftText, .box = {4.8, 1}})->wrap =
      false;
}

}  // namespace

void ShowStartPage(const StartPageWords& words, std::function<void()> play, std::function<void()> leave) {
  const Ref<Object> page = kit::Overlay({}, "MainMenu", Layer::Menu, 0.25f);
  const Ref<kit::Character> vorby = kit::Vorby(page, {4, 3}, 7, {.clock = Clock::Real});
  vorby->Play(kit::Move::Wave);
  // No tree of the place behind rises out of him.
  kit::StandInFrontOfScenery(vorby->object());
  // The card reaches below the Play button, so that the button stands on it rather than across its edge.
  const Ref<Panel> card = kit::Card(page, {18.2, 8.7}, {21, 13.4});
  AddSprite(card, words.picture, {-7.6, 4.5}, 5.6f);
  AddLabel(card, AppText(words.title), {2.6, 4.9}, {.size = 14, .box = {14.4, 2.2}, .name = "Title"});
  AddLabel(card, AppText(words.subtitle), {2.6, 3.1}, {.size = 8, .colour = kit::kSpaceLight, .box = {14.4, 1.4}});
  AddLabel(card, AppText(words.howToPlay), {0, -0.6},
           {.size = 8, .box = {19, 4.6}, .bold = false, .name = "HowToPlay"});
  card->Add<kit::PopsUp>();
  const auto button =
      kit::Button(page, {18.2, 3.7}, AppText("Play"),
                  {.size = {8, 2.6}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 12, .name = "Play"});
  button->hotkey = "return";
  button->OnTap([page, play] {
    // Hidden before it is destroyed, and both before `play`, so that the card does not show over
    // the first question.
    page->SetActive(false);
    Destroy(page);
    play();
  });
  // Leaving does not take the page down: `leave` has to change the scene itself.
  KeepToEdges(kit::BackButton(page), {-1, 0})->OnTap(std::move(leave));
}

Ref<EndPage> EndPage::Show(Contents contents) {
  const auto page = kit::Overlay({}, "EndScreen", Layer::Menu, 0.25f)->Add<EndPage>();
  const Ref<Object> card = page->card = kit::Card(page, kEndCardCentre, kEndCardSize)->object();
  const bool hasGems = contents.gems > 0;
  page->heading =
      AddLabel(card, AppText(contents.heading), {0, 5.2}, {.size = 14, .box = {15.5, 2.2}, .name = "Heading"});
  if (hasGems) kit::Gems(card, {0, 2.8}, 2.5f, contents.gems);
  // Without gems the remark moves up from 0.1 to 1.4 and its box grows from 2.4 to 5 high, to fill
  // the space where the gems would be.
  page->remark = AddLabel(card, AppText(contents.remark), {0, hasGems ? 0.1f : 1.4f},
                          {.size = 8, .box = {21, hasGems ? 2.4f : 5.f}, .bold = false, .name = "Remark"});
  page->tiles_ = NewObject(card, "Tiles", {0, -3.7});
  page->SetTiles(contents.tiles);
  card->Add<kit::PopsUp>();
  const Ref<kit::Character> vorby = kit::Vorby(page, {3.35, 3.6}, 5.8f, {.clock = Clock::Real});
  vorby->Play(kit::Move::Cheer);
  page->vorby_ = vorby->object();
  // A single gem is shown on the card but earns neither confetti nor the cheer, which both start
  // at two.
  if (contents.gems > 1) kit::Confetti(kEndCardCentre + Vec2{0, 3}, {.size = 3, .layer = Layer::Menu});
  PlayEffect(contents.gems > 1 ? "cheer" : "chime");
  // Moved only now, because the lines above still read `contents`. `AddButtons` reads `contents_`,
  // so it must come after.
  page->contents_ = std::move(contents);
  page->AddButtons();
  return page;
}

Tile EndPage::RightTile(int count) { return {"RightAnswers", "art/ui/right-mark", std::to_string(count), "Right"}; }

Tile EndPage::WrongTile(int count) { return {"WrongAnswers", "art/ui/wrong-mark", std::to_string(count), "Wrong"}; }

void EndPage::SetTiles(const std::vector<Tile>& tiles) {
  // Tiles are 5.15 wide, so this pitch leaves a gap of 0.25 between neighbours.
  constexpr float kPitch = 5.4f;
  // Clearing first lets a host replace the tiles later, as a duel does when the opponent's score
  // arrives.
  tiles_->DestroyChildren();
  for (size_t i = 0; i < tiles.size(); ++i) AddTile(tiles_, tiles[i], kPitch * kit::FromMiddle(i, tiles.size()));
}

void EndPage::AddButtons() {
  constexpr float kPitch = 7.8f;
  const auto add = [&](const char* name, const char* text, Colour colour, const char* icon) {
    return buttons_.emplace_back(kit::Button(
        this, {}, AppText(text), {.size = {kPitch - 0.4f, 2.2}, .colour = colour, .icon = icon, .name = name}));
  };
  if (contents_.playAgain) {
    add("PlayAgain", CurrentEdition().PlayAgainText(GameKind::Topic).c_str(), kit::kGo, "art/ui/restart")->OnTap([] {
      LoadScene(CurrentScenePath());
    });
  }
  if (!contents_.missed.empty()) {
    add("Mistakes", "My Mistakes", kit::kAttention, "art/ui/search")->OnTap(this, &EndPage::GenerateFeedback);
  }
  add("Exit", "Finish", kit::kPaper, "art/ui/home")->OnTap(contents_.leave);
  // Placed once all are added, since each position depends on how many there are, from one to
  // three. The buttons are children of the page and not of the card, so their x starts from the
  // card's centre, and `ShowResults` has to hide them one by one.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetLocalPosition({kEndCardCentre.x + kPitch * kit::FromMiddle(i, buttons_.size()), 1.8});
  }
}

void EndPage::GenerateFeedback() {
  // The game's own place shows round the pages, as it does round the results.
  ShowResults(false);
  // The page may have gone by the time the pager closes, so the reference is checked before use.
  FeedbackPager::Open(contents_.missed, [page = Ref(this)] {
    if (page) page->ShowResults(true);
  });
}

void EndPage::ShowResults(bool shown) {
  card->SetActive(shown);
  vorby_->SetActive(shown);
  for (const Ref<GenericMenus>& button : buttons_) button->SetActive(shown);
}

void EndPage::Stamp(const std::string& caption, const std::string& grade) {
  // Half the card is {11.5, 6.7}, so the stamp's centre lies at {10, 4.8} from the middle. With a
  // radius of 2.3 it reaches 12.3 across and 7.1 up, a little over the card's corner.
  const Ref<Panel> stamp = AddOval(card, kEndCardSize / 2 - Vec2{1.5, 1.9}, {4.6, 4.6}, kit::kAttention);
  stamp->SetName("Stamp");
  stamp->borderWidth = 0.3f;
  stamp->borderColour = kit::kOrange;
  AddLabel(stamp, AppText(caption), {0, 1.2}, {.size = 6.5f});
  AddLabel(stamp, grade, {0, -0.6}, {.size = 18, .name = "GradePlacement"});
  stamp->SetLocalAngle(-12);
  // Starts at two and a half times its size and drops to full size in 0.45 seconds, which looks
  // like a stamp coming down.
  stamp->SetLocalScale(2.5f);
  StartRoutine(ScaleTo(stamp, 1, 0.45f, Ease::Bounce, Clock::Real));
  PlayEffect("land");
}

// Lasts until `WaitToAllow` is called, however long that takes. A practice game calls both
// together, but a duel holds the lock until its scores are in.
void EndPage::Lock() {
  for (const Ref<GenericMenus>& button : buttons_) button->SetPressable(false);
}

void EndPage::WaitToAllow() {
  // The callback keeps its own copy of the button list and so does not reach back into the page.
  After(kLockedSeconds, [buttons = buttons_] {
    for (const Ref<GenericMenus>& button : buttons) button->SetPressable(true);
  });
}

}  // namespace vorby::topics
