/*
 * Lists the players of a race by place on a card and stamps the pupil's own place on the end page.
 * Start builds the card and fills it at once; LateUpdate then runs in each frame, adding rows for
 * new players and ordering them by score. A row keeps its player's index, and only its position in
 * the list changes.
 */
#include "topics/race/standings.h"

#include <algorithm>

#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "multiplayer/screens/pieces.h"
#include "texts/app_words.h"
#include "texts/number_words.h"
#include "topics/race/ranking.h"

namespace vorby::topics {
namespace {

constexpr Vec2 kCentre{3.35, 8.85}, kSize{6.1, 16.3};
constexpr Vec2 kRowSize{5.3, 2.2};
constexpr float kRowPitch = 2.4f;

}  // namespace

void Standings::Start() {
  Destroy(page_->GetInChildren<kit::Character>());
  // The stamp is made without text; its label is looked up next, for LateUpdate to fill.
  page_->Stamp("Place", "");
  ownPlace_ = page_->card->Child("Stamp/GradePlacement")->Get<Label>();
  ownPlace_->fontSize = 14;

  const Ref<Panel> card = kit::Card(this, kCentre, kSize);
  title_ = AddLabel(card, "", {0, kSize.y / 2 - 0.9f}, {.size = 7, .name = "StandingsTitle"});
  list_ = kit::ScrollList(card, {0, -0.7}, kSize - Vec2{0, 2});
  // Makes the rows now, as the loop below needs them. The jump to the pupil's row happens only
  // here, so later scrolling is left alone.
  LateUpdate();
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (manager_->players()[i] == manager_->own()) list_->JumpTo(rows_[i].root);
  }
}

void Standings::LateUpdate() {
  const std::vector<Ref<multiplayer::PlayerController>>& players = manager_->players();
  while (rows_.size() < players.size()) rows_.push_back(NewRow(players[rows_.size()] == manager_->own()));
  // Anyone not racing counts as settled, finished or not.
  const bool settled = std::none_of(players.begin(), players.end(), [](auto player) { return player->racing(); });
  title_->text = AppText(settled ? "Final places" : "Still racing...");

  const std::vector<int> scores = manager_->scores();
  // Row centres run down from -1.2 in steps of 2.4; the exchange below hands out the current
  // height and moves y on.
  float y = -kRowPitch / 2;
  for (const int i : Ranked(scores)) {
    Row& row = rows_[i];
    row.root->SetLocalPosition({-0.1f, std::exchange(y, y - kRowPitch)});
    row.picture->picture = players[i]->avatar();
    // Scores of 50, 40, 40 and 10 give places 1, 2, 2 and 4.
    row.place->text = PlaceText(PlaceOf(scores[i], scores));
    row.score->text = std::to_string(scores[i]);
    if (row.shownName != players[i]->username())
      multiplayer::ShowName(row.name, row.shownName = players[i]->username());
    if (players[i] == manager_->own()) ownPlace_->text = row.place->text;
  }
}

Standings::Row Standings::NewRow(bool own) {
  const Colour colour = own ? kit::kAttention : kit::kCalm.Lighter(0.35f);
  Row row{.root = AddPanel(list_->content, list_->NextPlace(kRowPitch), kRowSize, colour, 0.5f)};
  row.root->SetName("Standing");
  row.picture = NewObject(row.root, "Avatar", {-1.85, 0})->Add<Sprite>();
  row.picture->size = {1.4, 1.4};
  row.name = multiplayer::AddNameLabel(row.root, {0.75, 0.45},
                                       {.size = 6.5f, .box = {3.5, 1.1}, .align = Align::Left, .name = "Name"});
  row.place = AddLabel(row.root, "", {-1, -0.5}, {.size = 6, .align = Align::Left, .name = "Place"});
  row.score = AddLabel(row.root, "", {2.45, -0.5}, {.size = 6, .align = Align::Right, .bold = false, .name = "Points"});
  return row;
}

}  // namespace vorby::topics
