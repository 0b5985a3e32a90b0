// The hub's page about the pet: how it is, what it has collected, and the way into its scene.
#include <algorithm>

#include "hub/pet_page.h"

#include "framework/kit/buttons.h"
#include "framework/scene_change.h"
#include "hub/alerts.h"
#include "hub/pages.h"
#include "pet/account.h"
#include "pet/catalogue.h"
#include "pet/look/background.h"
#include "pet/look/zura_vorby.h"
#include "pet/room/meters.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Vec2 kWindowCentre{8.5, 10.4}, kWindowSize{15.4, 9.6};
constexpr Vec2 kCardCentre{24, 9.3}, kCardSize{14.4, 11.8};

struct Collection {
  const char* name;
  const char* icon;
  int owned, available;
};

Collection Cosmetics(const char* name, const char* icon, std::initializer_list<const char*> idPrefixes) {
  Collection collection{name, icon, 0, 0};
  for (const char* prefix : idPrefixes) {
    collection.owned += PetStats().GetAmountOfType(prefix);
    collection.available += pet::CosmeticStorage::GetAmountOfType(prefix);
  }
  return collection;
}

std::vector<Collection> Collections() {
  Collection games = Cosmetics("Games", "stock/game-die", {"mg"});
  --games.available;  // Every pet knows the first.
  Collection clothes = Cosmetics("Clothes", "stock/t-shirt", {"h", "a", "g", "e", "c"});
  --clothes.available;  // The eyes that it hatches with cannot be collected.
  return {Cosmetics("Places", "stock/framed-picture", {"b"}),
          Cosmetics("Toys", "stock/teddy-bear", {"o"}),
          clothes,
          games,
          Cosmetics("Friends", "stock/cat", {"p"}),
          {"Food", pet::kFoodIcon, PetStats().GetAmountOfType("f"), static_cast<int>(pet::FoodStorage::All().size())},
          {"Trophies", "stock/trophy", PetStats().GetAmountOfType("T"),
           static_cast<int>(ZavadSave::save->trophies.size())}};
}

void CollectionRow(Ref<Node> card, float y, const Collection& collection) {
  const int owned = std::min(collection.owned, collection.available);
  AddSprite(card, collection.icon, {-6.1, y}, 1.05f);
  AddLabel(card, AppText(collection.name), {-5.2, y}, {.size = 6.5f, .align = Align::Left});
  kit::Bar(card, {0.9, y}, {5.6, 0.55})->SetShare(InverseLerp(0, collection.available, owned));
  AddLabel(card, fmt::format("{}/{}", owned, collection.available), {6.6, y},
           {.size = 6.5f, .align = Align::Right, .name = collection.name});
}

/// Fills the page when it is first shown, and keeps its two bars and its warning up to date.
class VadoriraruHubEngine : public Component {
 public:
  /// How much taller than `kPageArea` the page is: the window and the card grow by it, and the meters move down.
  float extra = 0;

  void Start() override {
    const Vec2 windowSize = kWindowSize + Vec2{0, extra};
    const float footY = 4.3f - extra / 2;
    const Ref<Object> window = pet::RoomWindow(this, kWindowCentre, windowSize, 15);
    kit::MakeTappable(window, windowSize)->OnTap(LoadZura);
    vorby_ = window->GetInChildren<pet::ZuraVorby>();
    warning_ = kit::Sign(window, {0, -3.7f - extra / 2}, {8.4, 1.4}, AppText("Your pet needs you!"), 7, kit::kAttention)
                   ->object();
    hunger_ = pet::Meter(this, {3.4, footY}, 5, pet::kFoodIcon);
    happiness_ = pet::Meter(this, {8.6, footY}, 5, pet::kHappinessIcon);
    kit::Button(this, {13.8, footY}, AppText("Visit"),
                {.size = {4.8, 1.9}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 9, .name = "Visit"})
        ->OnTap(LoadZura);
    FactCard();
  }

  void LateUpdate() override {
    UpdateHealthHunger();
    warning_->SetActive(pet::NeedsCare());
    vorby_->resting = pet::NeedsCare() ? pet::Act::Mope : pet::Act::Idle;
  }

 private:
  static void LoadZura() { pet::OpenRoom(); }

  void UpdateHealthHunger() {
    hunger_->ZuraValue(PetStats().food);
    happiness_->ZuraValue(PetStats().happiness);
  }

  void FactCard() {
    constexpr float kFirstRow = 2.5f, kRowPitch = 1.24f, kRowsMiddle = -0.22f;
    // On a taller card the rows stand further apart about their middle.
    const float spread = 1 + extra / kCardSize.y;
    const Ref<Panel> card = kit::Card(this, kCardCentre, kCardSize + Vec2{0, extra});
    AddLabel(card, pet::Nickname(), {0, 4.9f + extra / 2}, {.size = 11, .box = {13, 1.6}})->tags = false;
    // A pet not a day old has no age to tell.
    if (PetStats().age > 0) {
      AddLabel(card, AppCount("Age: {} {one:day|other:days}", PetStats().age), {0, 3.7f + extra / 2},
               {.size = 7, .colour = kit::kSoftText});
    }
    float y = kFirstRow;
    for (const Collection& collection : Collections()) {
      CollectionRow(card, kRowsMiddle + (y - kRowsMiddle) * spread, collection);
      y -= kRowPitch;
    }
  }

  Ref<HealthSystem> hunger_, happiness_;
  Ref<Object> warning_;
  Ref<pet::ZuraVorby> vorby_;
};

void Build(Ref<Object>, Ref<Object> view) { AddPetPanel(view, ExtraPageHeight()); }

const PageEntry kPage({.tab = Tab::Pet,
                       .title = "Your Vorby",
                       .icon = "art/characters/vorby",
                       .build = Build,
                       .badge = PetAlert,
                       .lock = PetLock});

}  // namespace

void AddPetPanel(Ref<Node> view, float extra) {
  PetStats().state = ZuraStats::StateForAge(PetStats().age);
  view->Add<VadoriraruHubEngine>()->extra = extra;
}

}  // namespace vorby::hub
