/*
 * Keeps the edition in play in one slot, made on first use and never left empty: registering null,
 * or taking the edition out, puts the one without menus there. Registering a new edition destroys
 * the one it replaces, so a reference from `CurrentEdition` must not be kept across `UseEdition`.
 */
#include "framework/edition.h"
#include "framework/edition_handover.h"

#include <algorithm>
#include <utility>

#include "texts/text_reader.h"

namespace vorby {
namespace {

class NoEdition final : public Edition {
 public:
  bool Has(Feature) const override { return false; }
  std::string FirstMenu() const override { return ""; }
  std::string HubScene() const override { return ""; }
  void LeaveGame(GameKind) override {}
  void TakeResult(const GameResult&) override {}
};

std::unique_ptr<Edition>& Registered() {
  static std::unique_ptr<Edition> edition = std::make_unique<NoEdition>();
  return edition;
}

}  // namespace

Edition& CurrentEdition() { return *Registered(); }

std::string Edition::PlayAgainText(GameKind kind) const {
  return MenuText(kind == GameKind::Level ? MenuWord::TryAgain2 : MenuWord::PlayAgain);
}

int AskingLevel(int ownLevel) {
  constexpr int kTopAskingLevel = 9;
  const std::optional<int> chosen = CurrentEdition().ChosenDifficulty();
  // Difficulty 1 gives level 0 and 10 gives 9; a choice beyond either end is clamped, while
  // `ownLevel` passes through unchecked.
  return chosen ? std::clamp(*chosen - 1, 0, kTopAskingLevel) : ownLevel;
}

void UseEdition(std::unique_ptr<Edition> edition) {
  Registered() = edition ? std::move(edition) : std::make_unique<NoEdition>();
}

std::unique_ptr<Edition> TakeEdition() { return std::exchange(Registered(), std::make_unique<NoEdition>()); }

}  // namespace vorby
