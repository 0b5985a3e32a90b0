// The first view of a subject: where it is played, and how far the pupil has come.
#include "engine/text/layout.h"
#include "framework/kit/characters.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "hub/games/views.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::hub {
namespace {

constexpr Vec2 kWindowSize{kInnerWidth, 3.9};
/// The tallest window: past the height that the miniature place fills at the window's width, it is enlarged to fill
/// the height and cropped at its sides.
constexpr float kTallestWindow = 9.6f;
constexpr float kFrameWidth = 0.3f;
constexpr Vec2 kFactSize{3.35, 1.6};
constexpr float kFactPitch = 3.55f;
/// Where a fact's value stands on its chip: beside its picture, or across the chip's top row.
constexpr Rect kBesideIcon{{-0.65f, -0.32f}, {1.55f, 0.88f}};
constexpr Rect kAcrossChip{{-kFactSize.x / 2 + 0.18f, -0.32f}, {kFactSize.x / 2 - 0.18f, 0.88f}};
constexpr char kIconName[] = "Icon";

/// The planet's own place in miniature.
void Miniature(Ref<Node> view, const std::string& planet, Vec2 windowSize) {
  constexpr float kGroundHidden = 0.5f;
  const Ref<Object> stage = NewObject(view, "Miniature");
  kit::PlaceOn(stage, planet);
  kit::MoveToLayer(stage, view->layer());
  const float scale = std::max(windowSize.x / kStage.size().x, (windowSize.y + kGroundHidden) / kStage.size().y);
  stage->SetLocalScale(scale);
  stage->SetLocalPosition(Vec2{-kStage.size().x * scale / 2, -kGroundHidden - windowSize.y / 2});
}

void Window(Ref<Node> parent, const ZavadApp& app, const std::string& sample, float grow, float y) {
  const Vec2 size = kWindowSize + Vec2{0, grow};
  // Vorby and the sample stand on the ground, which keeps to the window's foot however tall it is.
  const float foot = -size.y / 2;
  const Ref<Object> window = NewObject(parent, "Window", {0, y});
  const Ref<Object> view = NewObject(window, "View");
  view->SetClip(Rect::Around({}, size));
  if (app.appGameScreenShot.empty()) {
    Miniature(view, app.planetName, size);
    kit::Vorby(view, {-3.2, foot + 0.25f}, 3.3f)->Play(kit::Move::Wave);
    kit::Sign(view, {1.7, foot + 2.35f}, {6.2, 1.8}, sample, 9);
  } else {
    AddSprite(view, app.appGameScreenShot, {}, size.y);
  }
  // A paper frame rounds the corners of the clipped view.
  const Ref<Panel> frame = AddPanel(window, {}, size + Vec2{0.5, 0.5}, kit::kPaper.WithAlpha(0), 0.75f);
  frame->borderWidth = kFrameWidth;
  frame->borderColour = kit::kPaper;
}

void ShowFact(Label& value, std::string text);

/// The pupil's standing in one app. Rankings can arrive while it is on show.
class ProgressCard : public Component {
 public:
  int app = 0;
  Ref<Label> trophyCount, rating, schoolRank, globalRank;

  void LateUpdate() override {
    const ZavadApp& info = ZavadSave::save->allAppInfo.at(app);
    const TrophyCount& trophies = ZavadSave::save->trophiesUnlocked.at(info.myTrophyGroup);
    trophyCount->text = fmt::format("{}/{}", trophies.unlocked, trophies.total);
    // A subject not yet played has no level, and shows none rather than a 0, as its places show none.
    rating->text = info.abilityLevel > 0 ? std::to_string(info.abilityLevel) : "";
    ShowFact(*schoolRank, RankingText(info.school_ranking));
    ShowFact(*globalRank, RankingText(info.global_ranking));
  }
};

Ref<Label> Fact(Ref<Node> card, const char* picture, std::string caption, const char* name) {
  const Ref<Panel> chip = AddPanel(card, {(card->childCount() - 1.5f) * kFactPitch, 0}, kFactSize, kPaleBand, 0.4f);
  AddSprite(chip, picture, {-1.05, 0.28}, 0.8f)->SetName(kIconName);
  // A longer language's caption shrinks to keep clear of the chip's edges.
  AddLabel(chip, AppText(caption), {0, -0.45},
           {.size = 6.2f, .colour = kit::kSoftText, .box = {kFactSize.x - 0.36f, 0.8}, .bold = false})
      ->wrap = false;
  const Ref<Label> value =
      AddLabel(chip, "", kBesideIcon.centre(), {.size = 7, .box = kBesideIcon.size(), .name = name});
  value->wrap = false;
  return value;
}

/// A value too long to stand at its size beside its chip's picture, as a rank of six figures or more, takes the
/// picture's place too; the caption under it still says what it is.
void ShowFact(Label& value, std::string text) {
  if (value.text == text) return;
  value.text = std::move(text);
  const float width = text::LayOut(value.text, {.fontSize = value.fontSize, .wrap = false}).bounds.size().x;
  const Rect area = width > kBesideIcon.size().x ? kAcrossChip : kBesideIcon;
  value.box = area.size();
  value.object()->SetLocalPosition(area.centre());
  if (const Ref<Object> icon = value.object()->parent()->FindChild(kIconName)) icon->SetActive(area == kBesideIcon);
}

}  // namespace

void ShowOverview(Ref<Node> parent, const ZavadApp& app, const ListedApp& listed, float extra) {
  // On a taller card the window takes the height gained, up to its tallest, and what lies under it keeps to the card's
  // foot with the keys below, so that no empty band opens between the window, the facts and the keys. Height that the
  // window cannot take stays under the title.
  const float grow = std::clamp(extra, 0.f, kTallestWindow - kWindowSize.y), shift = -extra / 2;
  Window(parent, app, listed.sample, grow, 2.6f + shift + grow / 2);
  AddLabel(parent, AppText(app.levelDescription), {0, -0.05f + shift},
           {.size = 6.2f, .box = {kInnerWidth, 1.4}, .bold = false})
      ->lineSpacing = 0.85f;

  const auto card = NewObject(parent, "ProgressCard", {0, -1.55f + shift})->Add<ProgressCard>();
  card->app = app.appPosition;
  card->trophyCount = Fact(card, "stock/trophy", "Trophies", "TrophyCount");
  card->rating = Fact(card, "stock/glowing-star", "Rating", "Rating");
  card->schoolRank = Fact(card, "stock/school", "School", "SchoolRank");
  card->globalRank = Fact(card, "stock/globe-showing-europe-africa", "World", "GlobalRank");
}

Ref<Label> ShowNothingYet(Ref<Node> parent, std::string words) {
  kit::Vorby(parent, {0, -0.4}, 4.4f);
  return AddLabel(parent, AppText(words), {0, -2.2}, {.size = 7, .box = {kInnerWidth - 1, 3}, .bold = false});
}

void ShowEmptyListing(Ref<Node> parent, Listing listing, std::string whenEmpty) {
  FollowListing(ShowNothingYet(parent, std::move(whenEmpty)), listing);
}

}  // namespace vorby::hub
