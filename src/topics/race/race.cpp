// Makes a practice game a race against the other players of the lobby.
#include "framework/kit/message_box.h"
#include "framework/scene_change.h"
#include "multiplayer/lines.h"
#include "multiplayer/orchestrator.h"
#include "multiplayer/players.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/practice_game.h"
#include "topics/race/race_bar.h"
#include "topics/race/standings.h"

namespace vorby::topics {
namespace {

using multiplayer::GameManager;

constexpr Vec2 kBarFoot{3.05, 1.3};

/// Ties the game to its networked players, and lets the pupil carry on alone when they are lost.
class MultiplayerRace : public Component {
 public:
  MultiplayerRace(Ref<GenericZavadGameSetup> game, Ref<GameManager> manager) : game_(game), manager_(manager) {}

  // The bar stands in for the streak column until Continue swaps them back.
  void OnCreate() override {
    game_->hud->streakColumn->SetActive(false);
    bar_ = NewObject(game_->hud, "RaceBar", kBarFoot)->Add<RaceBar>(manager_);
    game_->race->onEnd = [self = Ref(this)](Ref<EndPage> page) { self->ShowStandings(page); };
    game_->race->onExit = [] {
      // SpawnBox may have stopped time, and it must run again before the lobby opens.
      SetTimeScale(1);
      GoTo(multiplayer::kLobbyScene);
    };
    manager_->onConnectionLost = Call(this, &MultiplayerRace::SpawnBox);
  }

  // Passes on the score in each frame while there is an own player. The score goes before Finish,
  // so that the last one is set by the time the player counts as finished.
  void Update() override {
    const Ref<multiplayer::PlayerController> own = manager_->own();
    if (!own) return;
    own->SetScore(game_->playerScore());
    if (over_) own->Finish();
  }

 private:
  void ShowStandings(Ref<EndPage> page) {
    over_ = true;
    // A hidden bar means that the pupil chose to carry on alone, so there is nobody to rank and
    // only the flag is added.
    const bool alone = !bar_->activeSelf();
    if (!alone) NewObject(page, "Standings")->Add<Standings>(manager_, page);
    AddSprite(page->card, "stock/chequered-flag", {-9.4, 4.7}, 2.8f);
  }

  void SpawnBox() {
    // After the end there is no game left to interrupt.
    if (game_->ended()) return;
    SetTimeScale(0);
    const kit::MessageBoxOptions words{.name = "MultiplayerBox",
                                       .title = AppText("The race has stopped"),
                                       .message = AppText(TextManager::GetText(multiplayer::line::kCarryOnAlone)),
                                       .size = {20, 9.5}};
    const kit::MessageChoice quit{
        AppText("Quit"), kit::kStop, Call(game_, &GenericZavadGameSetup::ExitGame), {}, "Quit"};
    const kit::MessageChoice carryOn{
        AppText("Continue"), kit::kGo, Call(this, &MultiplayerRace::Continue), {}, "Continue"};
    box_ = kit::ShowMessageBox({}, words, {quit, carryOn}).root;
  }

  // The bar stays hidden from here on, which ShowStandings reads as playing alone.
  void Continue() {
    bar_->SetActive(false);
    game_->hud->streakColumn->SetActive(true);
    SetTimeScale(1);
    Destroy(box_);
  }

  Ref<GenericZavadGameSetup> game_;
  Ref<GameManager> manager_;
  Ref<RaceBar> bar_;
  Ref<Object> box_;
  // Set with the end page; from then on Update calls Finish.
  bool over_ = false;
};

const multiplayer::RacePreparation kPreparation([] { GenericGetZavadText::StartThis()->StartMultiplayerGame(); });

// Without a current matchmaking the game is left as an ordinary one. Otherwise the race is added
// to the manager's own object, so that the two live and go together.
const RaceEntry kRace([](Ref<GenericZavadGameSetup> game) {
  const auto matchmaking = multiplayer::MatchmakingService::Current();
  if (!matchmaking) return;
  const auto manager = NewObject({}, "GameManager")->Add<GameManager>(matchmaking, multiplayer::OwnEntrant());
  manager->Add<MultiplayerRace>(game, manager);
});

}  // namespace
}  // namespace vorby::topics
