// The ranks tab: the pupil's place among all pupils, and a chart of their standing in each subject.
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/text/layout.h"
#include "framework/kit/panels.h"
#include "hub/contests/board.h"
#include "hub/contests/rank_rules.h"
#include "hub/games/views.h"
#include "hub/pages.h"
#include "hub/trophies/trophy_model.h"
#include "service/fetch_state.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/units.h"

namespace vorby::hub {
namespace {

struct Chart {
  const char* title;
  /// The values at the bar's two ends; places in a ranking where `places`.
  int emptyEnd, fullEnd;
  bool places;
  int ZavadApp::*value;
  RankBar (*bar)(int);
};
constexpr Chart kCharts[] = {
    {"Ability Level", 0, 10, false, &ZavadApp::abilityLevel, AbilityBar},
    {"Global Rank", 1000, 1, true, &ZavadApp::global_ranking, GlobalBar},
    {"School Rank", 300, 1, true, &ZavadApp::school_ranking, SchoolBar},
};
constexpr Colour kBarColours[] = {kit::kStop, kit::kOrange, kit::kGo, Hex(0x45BCF5), Hex(0x9B7BFF), kit::kAttention};

/// The apps at the end of the list have no rating of their own.
constexpr int kAppsWithoutRow = 4;
constexpr int kColumns = 2;
constexpr float kColumnPitch = 10.7f, kRowPitch = 0.86f, kFirstRowY = 3.95f;
constexpr Vec2 kBarSize{2, 0.5};
constexpr float kBarX = 1.55f;
/// A row's name starts this far left of its column's middle, and its value ends as far right, short of the next
/// column's names and of the card's edge.
constexpr float kRowHalfWidth = 5.1f;
constexpr float kValueGap = 0.2f, kFontSize = 6.2f;
/// The bars give up room to a long rank ("1234567th") down to this length, so that it keeps its full size.
constexpr float kShortestBar = 1.2f;
/// Between the two values under a bar's ends.
constexpr float kAxisGap = 0.3f;

float WidthOf(const std::string& text, bool bold = true) {
  return text::LayOut(text, {.fontSize = kFontSize, .wrap = false, .bold = bold}).bounds.size().x;
}

/// The chart.
class OrganiseRanks : public Component {
 public:
  void Build() {
    content_ = NewObject(this, "RankChart");
    for (int index = 0; index < std::ssize(kCharts); ++index) {
      tabs_.push_back(
          AddChoice(this, index, kCharts[index].title, false)->OnTap(this, &OrganiseRanks::ChangeSelection, index));
    }
  }

  void ChangeSelection(int selection) {
    for (int index = 0; index < std::ssize(tabs_); ++index) MarkChoice(tabs_[index], index == selection);
    const Chart& chart = kCharts[selection];
    content_->DestroyChildren();
    AddBoardTitle(content_, AppText(fmt::format("Your {} in each subject", Lower(chart.title))));

    const std::vector<ZavadApp>& apps = ZavadSave::save->allAppInfo;
    const int shown = std::ssize(apps) - kAppsWithoutRow;
    const int rows = (shown + kColumns - 1) / kColumns;
    const auto place = [](int column, int row) {
      return Vec2{(column - 0.5f) * kColumnPitch, kFirstRowY - row * kRowPitch};
    };
    std::vector<RankBar> bars;
    float widest = 0;
    for (int app = 0; app < shown; ++app) {
      bars.push_back(chart.bar(apps[app].*chart.value));
      widest = std::max(widest, WidthOf(bars.back().label));
    }
    // Every bar of the chart has one length, which a long value shortens: it keeps its left end, by the names.
    const float barLeft = kBarX - kBarSize.x / 2;
    const float valueRoom = kRowHalfWidth - (barLeft + kBarSize.x + kValueGap);
    barLength_ = std::clamp(kBarSize.x - (widest - valueRoom), kShortestBar, kBarSize.x);
    barX_ = barLeft + barLength_ / 2;
    for (int app = 0; app < shown; ++app) AddRow(place(app / rows, app % rows), apps[app].shortName, bars[app]);
    for (int column = 0; column < kColumns; ++column) AddAxis(place(column, rows) + Vec2{barX_, 0.15}, chart);
  }

 private:
  void AddRow(Vec2 centre, const std::string& name, const RankBar& bar) {
    const Ref<Object> row = NewObject(content_, name, centre);
    // A long name shrinks rather than run into its bar, and a rank of six figures or more rather than run into the
    // next column's names.
    constexpr float kNameWidth = kBarX - kBarSize.x / 2 + kRowHalfWidth - 0.15f;
    AddLabel(row, AppText(name), {kNameWidth / 2 - kRowHalfWidth, 0},
             {.size = kFontSize, .box = {kNameWidth, 0.8}, .align = Align::Left})
        ->wrap = false;
    kit::Bar(row, {barX_, 0}, {barLength_, kBarSize.y}, kBarColours[bar.colour], kPaleBand)->SetShare(bar.share);
    const float valueLeft = barX_ + barLength_ / 2 + kValueGap, valueWidth = kRowHalfWidth - valueLeft;
    AddLabel(row, bar.label, {valueLeft + valueWidth / 2, 0},
             {.size = kFontSize, .box = {valueWidth, 0.8}, .align = Align::Left, .name = "Value"})
        ->wrap = false;
  }

  /// Each end's value stands centred under its end of the bar, so that a long one ("1000th") keeps clear of the other;
  /// under a bar shortened for long ranks, where the two would meet, each hangs outward from its end.
  void AddAxis(Vec2 centre, const Chart& chart) {
    const auto end = [&chart](int value) { return chart.places ? PlaceText(value) : std::to_string(value); };
    const std::string empty = end(chart.emptyEnd), full = end(chart.fullEnd);
    const Vec2 half{barLength_ / 2, 0};
    const bool apart = (WidthOf(empty, false) + WidthOf(full, false)) / 2 + kAxisGap <= barLength_;
    const auto add = [&](const std::string& text, Vec2 at, Align outward) {
      constexpr float kWidth = 2.2f;
      const Align align = apart ? Align::Centre : outward;
      const float shift = align == Align::Left ? kWidth / 2 : align == Align::Right ? -kWidth / 2 : 0;
      AddLabel(content_, text, at + Vec2{shift, 0},
               {.size = kFontSize, .colour = kit::kSoftText, .box = {kWidth, 0.8}, .align = align, .bold = false})
          ->wrap = false;
    };
    add(empty, centre - half, Align::Right);
    add(full, centre + half, Align::Left);
  }

  Ref<Object> content_;
  std::vector<Ref<GenericMenus>> tabs_;
  float barLength_ = kBarSize.x, barX_ = kBarX;
};

/// The overall rank, with its medal and the four trophies that it can win.
class RankScreen : public Component {
 public:
  Ref<Object> content;

  void Open() {
    Draw();
    ZavadSave::save->GetRankData(this);
  }

  void ListMessages(Messages& messages) const override {
    messages.Add("UpdateRankDisplay", &RankScreen::UpdateRankDisplay);
  }

 private:
  void UpdateRankDisplay() {
    ZavadSave& save = *ZavadSave::save;
    for (const RankTrophy& trophy : kRankTrophies) {
      if (Reaches(save.pupilRank.rank, trophy.lowestRank)) save.UnlockTrophy(trophy.id);
    }
    Draw();
    save.DoSave();
  }

  void Draw() {
    const PupilRank& own = ZavadSave::save->pupilRank;
    content->DestroyChildren();
    DrawMedal(MedalFor(own.rank));
    AddFigure("Your rank", own.rank > 0 ? NumberMarks(WithCommas(own.rank)) : "–", 4.8f, "Rank");
    const bool known = own.correct > 0 || StateOf(Listing::Rank) == FetchState::Came;
    AddFigure("Right answers", known ? NumberMarks(WithCommas(own.correct)) : "–", 2.5f, "CorrectAmount");
    for (int index = 0; index < std::ssize(kRankTrophies); ++index) {
      DrawTrophy(kRankTrophies[index], {(index % 2 - 0.5f) * 4.1f, -0.5f - index / 2 * 3.6f});
    }
  }

  void DrawMedal(Medal medal) {
    const Ref<Panel> disc = AddOval(content, {-2.5, 3.7}, {3.2, 3.2}, kWhite);
    if (medal == Medal::None) {
      AddLabel(disc, "?", {}, {.size = 18, .colour = kit::kSoftText});
      return;
    }
    const Trophy metal = medal == Medal::Gold ? Trophy::Gold : medal == Medal::Silver ? Trophy::Silver : Trophy::Bronze;
    AddMedal(disc, metal, 2.6f);
  }

  /// A figure and its caption, in the room between the medal and the card's edge, which a longer language's caption
  /// shrinks to keep to rather than run off the card.
  void AddFigure(const char* caption, std::string figure, float y, const char* name) {
    constexpr float kX = 1.6f, kWidth = 4.75f;
    AddLabel(content, AppText(caption), {kX, y + 0.5f}, {.size = 6.2f, .box = {kWidth, 0.8}, .bold = false})->wrap =
        false;
    AddLabel(content, std::move(figure), {kX, y - 0.5f}, {.size = 11, .box = {kWidth, 1.5}, .name = name});
  }

  void DrawTrophy(const RankTrophy& prize, Vec2 centre) {
    const ZavadTrophy* trophy = ZavadSave::save->FindTrophy(prize.id);
    if (!trophy) return;
    constexpr Vec2 kBox{3.95, 3.3};
    const Ref<Panel> box = AddPanel(content, centre, kBox, kWhite, 0.4f);
    AddTrophyModel(box, {0, 0.4}, *trophy, 2.2f);
    // A longer language's caption shrinks to keep clear of the box's edges.
    AddLabel(box, AppText(prize.caption), {0, -1.15}, {.size = 6.2f, .box = {kBox.x - 0.5f, 0.8}})->wrap = false;
    if (trophy->unlocked) AddSprite(box, "art/ui/right-mark", {1.3, 1.1}, 0.85f)->SetName("Won");
  }
};

void Build(Ref<Object> owner, Ref<Object> view) {
  owner->Add<RankScreen>()->content = NewObject(AddSideCard(view, kit::kCalm), "OverallRank");
  AddBoard(view)->Add<OrganiseRanks>()->Build();
}

void Open() {
  FindFirst<OrganiseRanks>()->ChangeSelection(0);
  FindFirst<RankScreen>()->Open();
}

const PageEntry kPage(
    {.tab = Tab::Ranks, .title = "Ranks", .icon = "stock/sports-medal", .build = Build, .onOpen = Open});

}  // namespace
}  // namespace vorby::hub
