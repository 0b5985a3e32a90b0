#pragma once

#include "framework/kit/page_arrows.h"
#include "hub/maps/card_rules.h"
#include "hub/maps/level_popup.h"

namespace vorby {
class Label;
}

namespace vorby::maps {

/// Pages of topic cards, each of which plays one of the games in turn. On its own it is the topic level map, and it is
/// also the spelling screen of the spelling map.
class BasicStorymodeMap : public Component {
 public:
  /// Whether the pop-up says if the game's trophy is won.
  bool showsTrophies = false;

  /// Shows the page of the last open card. `levels` must not be empty.
  void Setup(std::vector<CardPage> pages, std::vector<Levels> levels);

 private:
  void ChangePage(int step) { ShowPage(activePage_ + step); }
  void ShowPage(int page);
  void AddCard(const TopicCard& card, Vec2 place);
  void SelectLevel(TopicCard card, Ref<Node> button);

  std::vector<CardPage> pages_;
  std::vector<Levels> levels_;
  int activePage_ = 0;
  Ref<Object> cards_;
  kit::PageArrows arrows_;
  Ref<Label> pageTitle_;
  Ref<LevelPopup> popup_;
};

/// The signed-in pupil's, in the current app.
Standing PupilStanding();

}  // namespace vorby::maps
