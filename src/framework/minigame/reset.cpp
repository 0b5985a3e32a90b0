#include "framework/minigame/reset.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/audio/speech.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/geometry.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/walk.h"
#include "framework/edition.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/page_arrows.h"
#include "framework/kit/places.h"
#include "framework/scene_change.h"
#include "framework/settings/settings_menu.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr Vec2 kMainCardCentre{18.6, 8.2}, kMainCardSize{21, 13.6};
constexpr Vec2 kHelpCardSize{28, 15.4};
/// The size of a help page's words beneath its picture.
constexpr float kWordsOnAPicturePage = 7.5f;
constexpr Vec2 kEndCardCentre{16.4, 7.7}, kEndCardSize{17, 13.8};
constexpr Vec2 kHostPlace{4, 2.2}, kCompanionPlace{28.4, 2.2};
constexpr Vec2 kBadgeCentre{16, 16.7};
/// The sky about the pupil's badge, up to the top of the tallest screen, where no star shines, so that none reads as
/// a sparkle on the pill.
constexpr Rect kBadgeSky{{9, 14.9}, {23, 21.5}};
constexpr float kHostHeight = 7.4f;

struct HelpLook {
  const char* name;
  const char* button;
  MenuWord word;
  const char* icon;
};

HelpLook LookOf(Reset::Help help) {
  if (help == Reset::Help::Gameplay) return {"GameplayHelp", "Gameplay", MenuWord::Gameplay, "art/ui/help"};
  return {"TheoryHelp", "Learning", MenuWord::Learning, "art/ui/book"};
}

int HelpCount(const kit::MinigameOptions& options) { return !options.howToPlay.empty() + !options.theory.empty(); }

Ref<Object> AddCard(Ref<Node> page, Vec2 centre, Vec2 size) {
  const Ref<Panel> card = kit::Card(page, centre, size);
  card->Add<kit::PopsUp>();
  return card->object();
}

/// Stars that keep still, scattered the same way each time, so that the page draws nothing while it rests and takes
/// nothing from the random numbers of the scenery that the game goes on to build.
void AddStillStars(Ref<Node> page) {
  constexpr int kStars = 40, kOneBrightStarIn = 6;
  RandomSource scatter(kStars);
  for (int i = 0; i < kStars; ++i) {
    const Vec2 place{scatter.Real(kFullestScreen.min.x, kFullestScreen.max.x), scatter.Real(6, kFullestScreen.max.y)};
    const bool bright = i % kOneBrightStarIn == 0;
    const float size = scatter.Real(0.06f, 0.16f);
    if (kBadgeSky.Contains(place)) continue;
    kit::Prop(page, bright ? "art/effects/sparkle" : "art/effects/dot", place, bright ? size * 4 : size);
  }
}

/// Where a label's letters, or another drawing, lie in the world, as far as any window that it is seen through shows.
std::optional<Rect> ShownArea(const Renderer& drawing, const Appearance& appearance) {
  std::optional<Rect> area;
  const auto* words = dynamic_cast<const Label*>(&drawing);
  if (!words) area = drawing.bounds();
  const int count = words ? CharacterCount(words->plainText()) : 0;
  for (int i = 0; i < count; ++i) {
    const Rect letter = words->CharacterBounds(i);
    if (letter.size().x <= 0) continue;
    const Vec3 a = words->ToWorld({letter.min, 0}), b = words->ToWorld({letter.max, 0});
    const Rect world{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    area = area ? Rect{{std::min(area->min.x, world.min.x), std::min(area->min.y, world.min.y)},
                       {std::max(area->max.x, world.max.x), std::max(area->max.y, world.max.y)}}
                : world;
  }
  if (area && appearance.clip) {
    if (!area->Overlaps(*appearance.clip)) return std::nullopt;
    area = Intersection(*area, *appearance.clip);
  }
  return area;
}

/// The lowest and highest that what is drawn inside `root` reaches, in `frame`'s own coordinates.
std::pair<float, float> ReachIn(Ref<Node> frame, Ref<Object> root) {
  float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    auto* drawing = dynamic_cast<Renderer*>(&component);
    if (!drawing || !drawing->IsInside(root)) return;
    const std::optional<Rect> area = ShownArea(*drawing, appearance);
    if (!area) return;
    for (const Vec2 corner : {area->min, area->max}) {
      const float y = frame->ToLocal({corner, 0}).y;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
  });
  return {lowest, highest};
}

/// Keeps a help page's picture clear of the page's heading and words: where the words take more lines than usual, or
/// the heading two, as a longer language's may, the picture moves into the room between them, and only if it must, is
/// drawn smaller.
void KeepBetween(Ref<Object> picture, Ref<Label> heading, Ref<Label> words) {
  constexpr float kGap = 0.3f;
  const Ref<Node> card = picture->parent();
  const float floor = ReachIn(card, words->object()).second + kGap;
  const float ceiling = ReachIn(card, heading->object()).first - kGap;
  const auto [bottom, top] = ReachIn(card, picture);
  if (top < bottom || (bottom >= floor && top <= ceiling)) return;
  const float scale = std::min(1.f, (ceiling - floor) / (top - bottom));
  const Vec3 origin = picture->localPosition();
  picture->SetLocalScale(scale);
  // A picture that fits keeps as near its own place as the room allows; one drawn smaller fills the room.
  const float y = bottom < floor || scale < 1 ? floor + scale * (origin.y - bottom) : ceiling - (top - origin.y);
  picture->SetLocalPosition({origin.x, y, origin.z});
}

Ref<kit::Character> AddHost(Ref<Node> page) {
  kit::SpaceStand(page, kHostPlace);
  return kit::Vorby(page, kHostPlace, kHostHeight, {.clock = Clock::Real});
}

}  // namespace

void Reset::Start() { ShowMainPage(); }

void Reset::ListMessages(Messages& messages) const { messages.Add("Pause", &Reset::Pause); }

const std::vector<kit::HelpPage>& Reset::PagesOf(Help help) const {
  return help == Help::Gameplay ? options.howToPlay : options.theory;
}

void Reset::Play() {
  ClosePage();
  speech::Stop();
  const bool first = !std::exchange(used_, true);
  if (options.startsWithBegin) return game->Begin();
  first ? game->StartGame() : game->ContinueGame();
}

void Reset::Pause() {
  if (game->reachedEndGame || game->finishing()) return;
  game->HelpMenu();
  ShowMainPage();
}

void Reset::Restart() {
  if (!CurrentEdition().PayToPlayAgain()) return QuitToMenu();
  LoadScene(CurrentScenePath());
}

void Reset::QuitToMenu() {
  game->OnQuit();
  vorby::QuitToMenu();
}

void Reset::Back() {
  if (!used_ || !askBeforeLeaving) return QuitToMenu();
  ClosePage();
  speech::Stop();
  askBeforeLeaving();
}

void Reset::HintMenu() {
  if (dropdown_) return DestroyNow(dropdown_);
  constexpr float kPitch = 2, kMargin = 0.5f;
  constexpr Vec2 kTopMiddle{27.3, 15.6};
  const float rows = HelpCount(options) * kPitch;
  const Vec2 size{8.4, rows + kMargin};
  dropdown_ = kit::Card(game->topBar, kTopMiddle - Vec2{0, size.y / 2}, size, kit::kSpaceLight)->object();
  dropdown_->SetName("dropdown");
  dropdown_->Add<kit::PopsUp>();
  AddHelpButtons(dropdown_, {0, (rows - kPitch) / 2}, {0, -kPitch}, {7.6, 1.7});
}

void Reset::ClosePage() {
  DestroyNow(page_);
  HideLayers({});
}

Ref<Object> Reset::OpenPage(std::string name, Behind behind) {
  DestroyNow(page_);
  DestroyNow(dropdown_);
  speech::Stop();
  page_ = kit::Overlay({}, std::move(name), Layer::Menu);
  if (behind == Behind::Game) {
    HideLayers({});
    // The game is over: its scenery stands still behind the card, so that a touch stirs only what is on the card and a
    // frame draws no more than that.
    for (const auto& motion : FindAll<kit::SceneryMotion>()) motion->SetEnabled(false);
    // Its smoke puffs no more; those rising drift away.
    for (const auto& emitter : FindAll<kit::RestingEmitter>()) {
      emitter->SetEnabled(false);
      if (const auto particles = emitter->Get<Particles>()) particles->Stop();
    }
    return page_;
  }
  // The start, pause and help pages are a place of their own, a night sky over hills, with nothing of the scene
  // behind them: its land, its game and its bar come back as play does, so no scrap of them shows around the card.
  HideLayers({Layer::Sky, Layer::Backdrop, Layer::Scenery, Layer::Game, Layer::Front, Layer::Effects, Layer::Hud});
  kit::Sky(page_, kit::kSpaceDark, kit::kSpaceLight);
  AddStillStars(page_);
  AddOval(page_, {16, -3.3}, {62, 21}, kit::kSpaceColours.far);
  AddOval(page_, {16, -5}, {70, 20}, kit::kSpaceColours.near);
  return page_;
}

void Reset::AddHelpButtons(Ref<Node> parent, Vec2 first, Vec2 step, Vec2 size) {
  for (Help help : {Help::Gameplay, Help::Theory}) {
    if (PagesOf(help).empty()) continue;
    const HelpLook look = LookOf(help);
    kit::Button(parent, first, MenuText(look.word), {size, kit::kCalm, look.icon, 7, look.button})
        ->OnTap(this, &Reset::OpenHelp, help, 0);
    first += step;
  }
}

void Reset::ShowMainPage() {
  const Ref<Object> page = OpenPage("MainMenu", Behind::NightSky);
  kit::Badge(page, kBadgeCentre);
  AddHost(page)->Play(kit::Move::Wave);
  // The corners' buttons keep to the screen's top corners, beside the badge, as the game's own top bar does.
  const Ref<GenericMenus> exit =
      KeepToEdges(kit::IconButton(page, {1.5, 16.7}, "Exit", "back"), {-1, 1})->OnTap(this, &Reset::Back);
  // Escape leaves from the start page, as a back button does, but on the pause page it resumes the game.
  if (!used_) exit->hotkey = "escape";
  KeepToEdges(kit::SettingsButton(page, {30.5, 16.7}), {1, 1});

  const Ref<Object> card = AddCard(page, kMainCardCentre, kMainCardSize);
  AddLabel(card, OwnText(LevelTitle(options.level, options.title)), {0, 5.2},
           {.size = 14, .box = {17, 2.2}, .name = "StageTitle"});
  AddPanel(card, {0, 1.5}, {19, 4.8}, kit::kCalm.WithAlpha(0.35f), 0.6f);
  // A long goal shrinks before it reaches the panel's edges, so that it never reads as cut off.
  const Ref<Label> goal =
      AddLabel(card, OwnText(options.goal), {-0.9, 1.5}, {.size = 7.5, .box = {16, 4}, .name = "Goal"});
  goal->bold = false;
  const auto listen = kit::ListenButton(card, {8.4, 1.5}, goal);
  if (options.speakGoal && !used_) listen->ReadMessage();

  const std::string playText = MenuText(used_ ? MenuWord::Continue : MenuWord::PlayGame);
  const Ref<GenericMenus> play =
      kit::Button(card, {0, -2.6}, playText, {{11, 2.4}, kit::kGo, "art/ui/play", 11, "Play", 0.7f})
          ->OnTap(this, &Reset::Play);
  play->hotkey = "return";
  if (used_) play->otherHotkey = "escape";

  constexpr Vec2 kSmall{6.1, 1.7};
  constexpr float kRow = -5.3f, kStep = 6.45f;
  const int count = HelpCount(options) + used_;
  const float left = -(count - 1) * kStep / 2;
  AddHelpButtons(card, {left, kRow}, {kStep, 0}, kSmall);
  if (!used_) return;
  kit::Button(card, {-left, kRow}, MenuText(MenuWord::Restart),
              {kSmall, kit::kAttention, "art/ui/restart", 7, "Restart"})
      ->OnTap(this, &Reset::Restart);
}

void Reset::OpenHelp(Help help, int page) {
  game->HelpMenu();
  const HelpLook look = LookOf(help);
  const bool turning = page_ && page_->name() == look.name;
  const Ref<Object> overlay = OpenPage(look.name, Behind::NightSky);
  const Ref<Object> card = turning ? kit::Card(overlay, kStageCentre, kHelpCardSize)->object()
                                   : AddCard(overlay, kStageCentre, kHelpCardSize);
  const bool outcome = help == Help::Theory && !options.outcome.empty();
  const Ref<Label> heading = AddLabel(card, outcome ? options.outcome : MenuText(look.word), {0, 6.4},
                                      {.size = 11, .box = {20, 1.8}, .name = "HelpHeading"});
  kit::IconButton(card, {12.5, 6.3}, "Close", "close", kit::kStop)->OnTap(this, &Reset::ShowMainPage)->hotkey =
      "escape";

  const kit::HelpPage& shown = PagesOf(help).at(page);
  const Vec2 centre{0, shown.picture ? -3.3f : 0}, box{25, shown.picture ? 4.2f : 10};
  const Ref<Label> text = AddLabel(card, OwnText(shown.text), centre,
                                   {.size = shown.picture ? kWordsOnAPicturePage : 9, .box = box, .bold = false});
  if (shown.picture) {
    // Words too long for their usual room, as a longer language's may be, take more of the page upwards rather than
    // shrink, and the picture makes way for them.
    constexpr float kTallerBox = 5.8f;
    if (text->shownFontSize() < kWordsOnAPicturePage) {
      text->box.y = kTallerBox;
      text->object()->SetLocalPosition(centre + Vec2{0, (kTallerBox - box.y) / 2});
    }
    const Ref<Object> picture = NewObject(card, "Picture", {0, 2.1});
    shown.picture(picture);
    KeepBetween(picture, heading, text);
  }
  kit::ListenButton(card, {-12.5, 6.3}, text);
  AddPageArrows(card, help, page);
}

void Reset::AddPageArrows(Ref<Node> card, Help help, int page) {
  const int count = static_cast<int>(PagesOf(help).size());
  const Ref<Object> bar = NewObject(card, "Menubar", {0, -6.4});
  AddLabel(bar, fmt::format("{}/{}", page + 1, count), {}, {.size = 7});
  const auto turn = [menu = Ref(this), help, page](int pages) { menu->OpenHelp(help, page + pages); };
  const kit::PageArrows arrows = kit::AddPageArrows(bar, {}, 2.8f, turn);
  arrows.previous->SetPressable(page > 0);
  arrows.next->SetPressable(page + 1 < count);
}

void Reset::ShowEnd(int score) {
  constexpr MenuWord kVerdicts[] = {MenuWord::TryAgain, MenuWord::WellDone, MenuWord::YouWin};
  const int gems = GemsFor(score);
  const Ref<Object> page = OpenPage("EndGameMenu2", Behind::Game);
  kit::Badge(page, kBadgeCentre);
  AddHost(page)->Loop(gems > 1 ? kit::Move::Cheer : kit::Move::Wave);
  kit::SpaceStand(page, kCompanionPlace);
  kit::Yunna(page, kCompanionPlace, 7, {.facing = kit::Facing::Left, .clock = Clock::Real})->Play(kit::Move::Cheer);

  const Ref<Object> card = AddCard(page, kEndCardCentre, kEndCardSize);
  AddLabel(card, MenuText(kVerdicts[gems - 1]), {0, 5.1}, {.size = 15, .box = {15, 2.4}, .name = "EndGameText"});
  kit::Gems(kit::Pill(card, {0, 1.4}, {13, 4.4}), {}, 3.4f, 0)->Light(gems);
  AddLabel(card, std::to_string(score), {0, -2.3}, {.size = 18, .name = "EndScore"});

  constexpr Vec2 kButton{7.6, 2.1};
  kit::Button(card, {-4, -5.1}, CurrentEdition().PlayAgainText(GameKind::Level),
              {kButton, kit::kAttention, "art/ui/restart", 8, "Restart"})
      ->OnTap(this, &Reset::Restart);
  kit::Button(card, {4, -5.1}, MenuText(MenuWord::BackToMenu), {kButton, kit::kGo, "art/ui/home", 8, "Exit"})
      ->OnTap(this, &Reset::QuitToMenu);

  PlayEffect(gems > 1 ? "cheer" : "chime");
  if (gems < 3) return;
  for (Vec2 feet : {kHostPlace, kCompanionPlace}) {
    kit::Confetti(feet + Vec2{0, kHostHeight}, {.size = 2.4f, .layer = Layer::Popup});
  }
}

}  // namespace vorby
