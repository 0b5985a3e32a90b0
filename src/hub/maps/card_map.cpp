/*
 * Lays topic cards out in a grid, one page at a time, and opens a pop-up with a game for the card
 * that is tapped. Setup keeps the pages and levels, builds the parts that stay, and shows a first
 * page. ShowPage then replaces the cards at each turn of the page. SelectLevel gives the pop-up a
 * closure that launches the game with the topic's key.
 */
#include "hub/maps/card_map.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "hub/maps/story_levels.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::maps {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kFirstCard{6.1, 13.1}, kCardStep{6.6, -4.3}, kCardSize{6.2, 4};
/// A card's colour by its gems.
constexpr Colour kCardColours[] = {kit::kPaper, kit::kCalm, Hex(0xBFF5D9), Hex(0xFFE88F)};

}  // namespace

// The ability level is read at once, but a score is fetched only when `scoreOf` is called for a
// card.
Standing PupilStanding() { return {.abilityLevel = ZavadSave::save->CurrentApp().abilityLevel, .scoreOf = TopicScore}; }

void BasicStorymodeMap::Setup(std::vector<CardPage> pages, std::vector<Levels> levels) {
  pages_ = std::move(pages);
  levels_ = std::move(levels);
  if (pages_.empty()) return;

  cards_ = NewObject(this, "Cards");
  pageTitle_ = AddLabel(kit::Pill(this, {16, 1.2}, {12, 1.5}), "", {}, {.colour = kWhite, .name = "PageTitle"});
  const auto turn = [map = Ref(this)](int pages) { map->ChangePage(pages); };
  arrows_ = kit::AddPageArrows(this, {16, 8.8}, 14.5f, turn, 2);
  popup_ = Add<LevelPopup>();

  // Stays at the first page when no card is open.
  int lastOpenPage = 0;
  for (int page = 0; page < std::ssize(pages_); ++page) {
    for (const TopicCard& card : pages_[page].cards) {
      if (card.open) lastOpenPage = page;
    }
  }
  ShowPage(lastOpenPage);
}

void BasicStorymodeMap::ShowPage(int page) {
  // `page` must lie from 0 to one less than the number of pages, as ChangePage adds its step
  // without clamping and `at` throws outside that range.
  activePage_ = page;
  pageTitle_->text = pages_.at(page).title;
  arrows_.ShowFor(page, std::ssize(pages_));
  cards_->DestroyChildren();
  int slot = 0;
  for (const TopicCard& card : pages_[page].cards) {
    // The remainder gives the column and the whole division the row: slot 5 is column 1 of row 1,
    // at (12.7, 8.8).
    AddCard(card, kFirstCard + Vec2{slot % kColumns * kCardStep.x, slot / kColumns * kCardStep.y});
    ++slot;
  }
}

void BasicStorymodeMap::AddCard(const TopicCard& card, Vec2 place) {
  const int gems = GemsFor(card.score);
  const auto button =
      kit::Button(cards_, place, "", {.size = kCardSize, .colour = kCardColours[gems], .name = card.key});
  button->OnTap(this, &BasicStorymodeMap::SelectLevel, card, Ref<Node>(button));
  AddLabel(button->face, fmt::format("{}-{}", card.difficulty, card.place), {-2.7, 1.1},
           {.size = 9, .align = Align::Left});
  AddLabel(button->face, TopicText(card.name), {0, -0.65}, {.size = 6.5, .box = {5.7, 2.3}, .bold = false});
  if (card.open) {
    kit::Gems(button->face, {1.35, 1.1}, 0.9f, gems);
    return;
  }
  // The lock hangs on `cards_` and not on the button, so it is placed from `place`, and it goes
  // with the other cards when the page turns.
  AddSprite(cards_, "stock/locked", place + Vec2{2.2, 1.2}, 1.2f);
  button->DisableButton(AppText("Reach Rating {} or 2 gems to unlock.", std::to_string(card.difficulty)));
}

void BasicStorymodeMap::SelectLevel(TopicCard card, Ref<Node> button) {
  // The number runs on across pages, and so does the turn of the games: with 5 levels, card 12
  // plays the level at index 2.
  const Levels& level = levels_[card.number % levels_.size()];
  const auto play = [scene = level.levelPath, key = card.key] { LaunchWithTopic(scene, key); };
  popup_->Open(
      button,
      {.level = level, .title = TopicText(card.name), .score = card.score, .trophy = showsTrophies, .play = play});
}

}  // namespace vorby::maps
