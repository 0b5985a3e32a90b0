/*
 * Lays out the pet's scene: the room, the `ZuraAI` that runs it, the controls over it, the pop-ups
 * and the tutorial. `Build` makes the `ZuraAI` early and hands it to the helpers, which wire their
 * buttons to its methods and store in its fields the objects that it later shows, hides or moves.
 * Those fields must be filled before its `Start` and `Update` run, which use them straight away.
 */
#include <iterator>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "pet/account.h"
#include "pet/games/minigame.h"
#include "pet/lines.h"
#include "pet/look/background.h"
#include "pet/room/food_box.h"
#include "pet/room/meters.h"
#include "pet/room/nickname.h"
#include "pet/room/tutorial.h"
#include "pet/room/zura_ai.h"
#include "pet/shop/zura_menu.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::pet {
namespace {

constexpr float kTopRow = 16.7f, kBottomRow = 1.35f;
constexpr Vec2 kNamePlace{7, kTopRow}, kFoodMeterPlace{14.6, kTopRow}, kHappinessMeterPlace{21, kTopRow};
/// The bar along the foot: the three big buttons from the left edge, the short cuts and "More" to the right one, with
/// room between each two and a wider gap between the groups.
constexpr float kBarMargin = 0.45f, kBigButtonWidth = 4.5f, kBigButtonPitch = 4.9f;
constexpr float kShortCutWidth = 1.6f, kShortCutPitch = 2.05f, kButtonHeight = 2.1f;
// Centres, not edges: 0.45 + 2.25 puts Feed at 2.7, and the pitch puts Play at 7.6 and Shop at
// 12.5, with 0.4 between neighbours.
constexpr float kFirstBigX = kBarMargin + kBigButtonWidth / 2;
constexpr Vec2 kFeedPlace{kFirstBigX, kBottomRow}, kPlayPlace{kFirstBigX + kBigButtonPitch, kBottomRow},
    kShopPlace{kFirstBigX + 2 * kBigButtonPitch, kBottomRow};
/// The short cuts and "More" after them.
constexpr int kRightButtons = std::size(ZuraMenu::kShortCuts) + 1;
constexpr float kLastShortCutX = 32 - kBarMargin - kShortCutWidth / 2;
// Counted back from the last place at 30.75. With five buttons, for example, the first would stand
// at 30.75 - 4 × 2.05 = 22.55. A longer `kShortCuts` therefore grows to the left, towards Shop.
constexpr float kFirstShortCutX = kLastShortCutX - (kRightButtons - 1) * kShortCutPitch;
/// The room runs to the screen's edges, and so do the buttons at its corners: the top row to a taller screen's top
/// and the bar of buttons to its foot.
constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kFootLeft{-1, -1}, kFootRight{1, -1};

/// A pop-up with a picture, a message and one button, which is returned.
Ref<GenericMenus> Notice(const kit::Dialog& dialog, Picture picture, std::string text) {
  // Hidden until its owner shows it. The caller adds the tap to the returned button, since each
  // notice closes in its own way.
  dialog.root->SetActive(false);
  AddSprite(dialog.card, picture, {-6.2, 0.3}, 3.6f);
  AddLabel(dialog.card, AppText(text), {2.2, 0.3}, {.box = {12, 4}, .bold = false});
  return kit::Button(dialog.card, {0, -3.2}, AppText("OK"), {.size = {5, 1.8}, .colour = kit::kGo, .name = "OK"});
}

void NicknameControls(Ref<Node> hud, Ref<ZuraAI> ai) {
  const auto screen = NewObject(hud, "NicknameInputScreen")->Add<NicknameInputScreen>();
  screen->ai = ai;
  screen->Assemble(AppText("Name your pet"), "stock/label", AppText("Enter Nickname:"));
  const auto button =
      KeepToEdges(kit::Button(screen, kNamePlace, "", {.size = {8.4, 1.7}, .name = "Nickname"}), kTopLeft);
  button->OnTap(screen, &NicknameInputScreen::OpenBox);
  AddSprite(button->face, "stock/pencil", {-3.4, 0}, 1);
  // The button's own label shows the name, so `NicknameInputScreen` changes the button by writing
  // to it.
  screen->currentNickname = button->label;
  screen->currentNickname->Move({0.6, 0});
  // Narrowed and moved to the right to leave the pencil its place at the left end.
  screen->currentNickname->box.x = 6.8f;
  // The name is typed by the pupil, so this label does not read tags in it.
  screen->currentNickname->tags = false;
  // Placed 2.15 lower, which leaves 0.5 between the two buttons, whose heights are 1.7 and 1.6.
  const auto hint =
      kit::Button(screen, kNamePlace - Vec2{0, 2.15}, AppText("Tap to name me!"),
                  {.size = {8.4, 1.6}, .colour = kit::kAttention, .fontSize = 7, .name = "Tap to name me!"});
  // `NicknameInputScreen` shows and hides this object as its hint; a tap on it opens the same box
  // as the name button.
  screen->tutorial = KeepToEdges(hint, kTopLeft)->OnTap(screen, &NicknameInputScreen::OpenBox)->object();

  const kit::Dialog refusal = kit::Popup(screen, "BadNamePopup", AppText("Oops!"), {19, 9.4});
  screen->badNamePopup = refusal.root;
  // Captures the pop-up by value, because `refusal` is gone by the time of the tap.
  Notice(refusal, "stock/see-no-evil-monkey", "That name is not allowed. Please choose a kind one.")
      ->OnTap([popup = refusal.root] { popup->SetActive(false); });
}

void TopRow(Ref<Node> hud, Ref<ZuraAI> ai) {
  KeepToEdges(kit::BackButton(hud), kTopLeft)->OnTap(ai, &ZuraAI::Escape);
  NicknameControls(hud, ai);
  // Unlike the two ends of the row, the meters are not kept to the screen's edges.
  ai->hungerBar = Meter(hud, kFoodMeterPlace, 6, kFoodIcon);
  ai->happyBar = Meter(hud, kHappinessMeterPlace, 6, kHappinessIcon);
  // One holder for the chest and the picture, so that they move to the corner together.
  const Ref<Object> right = KeepToEdges(NewObject(hud, "TopRight"), kTopRight);
  CoinChest(right, {26.9, kTopRow});
  kit::Avatar(right, {30.6, kTopRow});
}

void MainBar(Ref<Node> hud, Ref<ZuraAI> ai, Ref<ZuraMenu> menu) {
  // Holds both groups, so that `ZuraAI` can slide the whole bar away by moving one object, while
  // each group keeps to its own corner.
  const Ref<Object> bar = ai->mainMenu = NewObject(hud, "MainMenu");
  const Ref<Object> left = KeepToEdges(NewObject(bar, "Care"), kFootLeft);
  const Ref<Object> right = KeepToEdges(NewObject(bar, "ShortCuts"), kFootRight);
  const auto bigButton = [&](Vec2 place, const char* text, Colour colour, Picture icon) {
    // The object is named with the plain English word; only the label goes through `AppText`.
    return kit::Button(
        left, place, AppText(text),
        {.size = {kBigButtonWidth, kButtonHeight}, .colour = colour, .icon = icon, .fontSize = 9, .name = text});
  };
  // Feed, Play and Shop are stored because `ZuraAI::ShowCareKeys` hides and rearranges them as the
  // pet grows.
  ai->feedButton = bigButton(kFeedPlace, "Feed", kit::kGo, kFoodIcon)->OnTap(ai, &ZuraAI::OpenFoodBox);
  ai->playButton = bigButton(kPlayPlace, "Play", kit::kCalm, "stock/yo-yo")->OnTap(ai, &ZuraAI::OpenMiniGameMenu);
  ai->shopButton =
      bigButton(kShopPlace, "Shop", kit::kAttention, "stock/shopping-bags")->OnTap(menu, &ZuraMenu::OpenFoodShop);

  Vec2 place{kFirstShortCutX, kBottomRow};
  for (const CosmeticType type : ZuraMenu::kShortCuts) {
    const Shelf& shelf = ShelfOf({type});
    const auto button = kit::Button(right, place, "",
                                    {.size = {kShortCutWidth, kButtonHeight}, .icon = shelf.icon, .name = shelf.name});
    button->OnTap(menu, &ZuraMenu::OpenShortCut, type);
    // After the last short cut, `place` has reached `kLastShortCutX`, where "More" goes;
    // `kRightButtons` counts it for that reason.
    place.x += kShortCutPitch;
  }
  kit::Button(right, place, "",
              {.size = {kShortCutWidth, kButtonHeight}, .colour = kit::kCalm, .icon = "art/ui/menu", .name = "More"})
      ->OnTap(menu, &ZuraMenu::OpenMore);
}

void Build(Scene& scene) {
  const Ref<Object> room = NewObject(scene, "Room");
  room->SetLayer(Layer::Backdrop);
  const auto ai = NewObject(scene, "AI")->Add<ZuraAI>();
  // `ZuraAI::SetupBackground` destroys all children of this object at each redraw, so nothing
  // lasting belongs under it.
  ai->room = room;
  // The number in the text has to agree with `kTapsNeeded` in zura_ai.cpp.
  ai->eggHint = kit::Sign(scene, {16, 11.2}, {7.6, 1.7}, AppText("Tap me 3 times!"), 8)->object();
  kit::KeepMoving(ai->eggHint, kit::Motion::Bob);

  const Ref<Object> hud = NewObject(scene, "Hud");
  hud->SetLayer(Layer::Hud);
  TopRow(hud, ai);
  MainBar(hud, ai, AddMenus(scene, ai));
  ai->foodbox = AddFoodBox(hud, ai);
  // All three games are built here, whichever is chosen; `ZuraAI::SetupMiniGames` picks one and
  // `MenuGoBack` hides them.
  ai->rpsMenu = RockPaperScissorsMenu(hud, ai);
  ai->ballcupMenu = BallInCupMenu(hud, ai);
  ai->ticMenu = TicTacToeMenu(hud, ai);

  const kit::Dialog note = kit::Popup(scene, "Note", AppText("A note for you"), {19, 9.4});
  // Shown by `AbductingVorby`, which holds the scene until the button's `CloseNote` hides it.
  ai->note = note.root;
  Notice(note, "stock/love-letter", TextManager::GetText(line::kGoneHome))->OnTap(ai, &ZuraAI::CloseNote);

  // The arrows use the same places and edges as the buttons, so a moved button takes its arrow
  // along. The meters' stage is written out: 17.8 is midway between 14.6 and 21. `ShowCareKeys`
  // shows all three big buttons during the tutorial, so no arrow points at a gap.
  ai->tutorial =
      AddTutorial(scene,
                  {{"This is your very own Vorby. It grows a little every day!", {kPetMarker.x, 8.4}},
                   {"These bars show how full and how happy it is. Keep them green!", {17.8, kTopRow}, {0, 1}},
                   {"Win coins in your games. Spend them on food in the Shop.", kShopPlace, kFootLeft},
                   {"Tap Feed, then drag some food to your pet. Babies only drink milk.", kFeedPlace, kFootLeft},
                   {"When it is a toddler, play games together to make it happy.", kPlayPlace, kFootLeft},
                   {"Buy toys, friends and ships here, and clothes once it is grown up.",
                    {(kFirstShortCutX + kLastShortCutX) / 2, kBottomRow},
                    kFootRight}},
                  Call(ai, &ZuraAI::Escape));
}

// Constructed at program start, which ties `Build` to `kPetScene`; nothing here calls `Build`
// directly.
const SceneEntry kScene(kPetScene, Build);

}  // namespace
}  // namespace vorby::pet
