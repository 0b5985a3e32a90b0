#include "framework/edition.h"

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

void UseEdition(std::unique_ptr<Edition> edition) {
  Registered() = edition ? std::move(edition) : std::make_unique<NoEdition>();
}

}  // namespace vorby
