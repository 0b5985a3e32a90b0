// The league of a subject, and a pupil's own results in a national test.
#include "engine/core/numbers.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"
#include "hub/games/views.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/units.h"

namespace vorby::hub {
namespace {

constexpr char kNoResults[] = "No results available. Try playing one of the game modes listed below.";
constexpr char kNotAvailable[] = "N/A";

constexpr int kRanksShown = 5;
constexpr float kLeaguePitch = 1.15f;

constexpr float kResultsTop = 3.75f;
constexpr float kResultsHeight = 7.7f;
constexpr float kResultColumnPitch = 3.5f;

using LeagueCells = std::array<std::string, 3>;

/// The middles and widths of a league's columns, apart and inside the row's ends, so that a long heading ("Por
/// resposta", "Pontuação") shrinks inside its own column.
struct LeagueColumn {
  float x, width;
};
constexpr LeagueColumn kLeagueColumns[] = {{-3.2f, 5}, {1.55f, 4.1f}, {5.25f, 3.1f}};

Ref<Object> LeagueRow(Ref<Node> parent, float y, const LeagueCells& cells, Colour band, Colour ink) {
  const Ref<Object> row = AddPanel(parent, {0, y}, {kInnerWidth, kLeaguePitch - 0.12f}, band, 0.35f)->object();
  for (size_t column = 0; column < cells.size(); ++column) {
    const auto [x, width] = kLeagueColumns[column];
    const Ref<Label> cell = AddLabel(
        row, cells[column], {x, 0},
        {.size = 6.5f, .colour = ink, .box = {width, 1.1}, .align = column == 0 ? Align::Left : Align::Centre});
    // Keeps each cell to one line, as the row is only one line high.
    cell->wrap = false;
    // This column holds pupils' names, which come from the records, so tags are turned off for it
    // alone.
    if (column == 0) cell->tags = false;
  }
  return row;
}

LeagueCells CellsOf(std::string name, const PlayerStats& row) {
  // Without a right answer the average is infinite, so it is replaced before it can be turned into
  // text.
  const std::string time = row.correct > 0 ? InSeconds(FixedText(row.average(), 3), " sec") : kNotAvailable;
  return {std::move(name), time, std::to_string(row.rating)};
}

// Centres four columns on 0, at -5.25, -1.75, 1.75 and 5.25. Column 0 is for the part's name, so a
// span's column is its index plus 1.
float ResultColumnX(size_t column) { return (static_cast<float>(column) - 1.5f) * kResultColumnPitch; }

void ResultCell(Ref<Node> row, size_t span, float height, const Tally& tally, bool graded) {
  // Tally::percent() divides by the number asked, so each use of it below has to stand behind this
  // check.
  const bool played = tally.asked > 0;
  const Colour colour = played && graded ? GradeColour(tally.percent()) : kPaleBand;
  const Vec2 size{kResultColumnPitch - 0.2f, height * 0.9f};
  const Ref<Panel> cell = AddPanel(row, {ResultColumnX(span + 1), 0}, size, colour, 0.25f);
  // An ungraded test still shows its percentages, but on the pale band; where nothing was asked it
  // shows a dash instead of "N/A".
  const std::string text = played ? fmt::format("{}%", tally.percent()) : graded ? kNotAvailable : "–";
  AddLabel(cell, text, {},
           {.size = height < 1 ? 5.5f : 7, .colour = played ? kit::kInk : kit::kSoftText, .bold = played});
}

}  // namespace

Colour GradeColour(int percent) {
  constexpr int kFair = 25, kGood = 75;
  // Both limits belong to the better grade: 75 is already good and 25 already fair, while 24 is
  // below both.
  if (percent >= kGood) return kit::kGo;
  return percent >= kFair ? kit::kAttention : kit::kOrange;
}

void SetNormalLeague(Ref<Node> parent, const ZavadApp& app) {
  const ZavadSave& save = *ZavadSave::save;
  const std::vector<PlayerStats> league = RankLeague(app, save.leagueSubmissions, save.leagueRatings);
  if (league.empty()) return ShowEmptyListing(parent, Listing::League, kNoResults);

  constexpr float kHeaderY = 3.9f;
  LeagueRow(parent, kHeaderY, {AppText("Name"), AppText("Per answer"), AppText("Rating")}, kClear, kit::kSoftText);
  // Stays as it is when the pupil has no counted result, so the row at the bottom is drawn either
  // way.
  LeagueCells own{kNotAvailable, kNotAvailable, kNotAvailable};
  for (size_t place = 0; place < league.size(); ++place) {
    const PlayerStats& pupil = league[place];
    const bool isOwn = pupil.pupil_id == save.pInfo.pupil_id;
    if (isOwn) own = CellsOf(AppText("YOU"), pupil);
    // Skips the drawing but does not end the loop, because the pupil may stand below the ranks
    // shown and `own` is filled from any place. For the same reason it comes after the line that
    // fills `own`.
    if (place >= kRanksShown) continue;
    const LeagueCells cells = CellsOf(fmt::format("{}. {}", place + 1, isOwn ? AppText("YOU") : pupil.pName), pupil);
    const Ref<Object> row = LeagueRow(parent, kHeaderY - (place + 1) * kLeaguePitch, cells, isOwn ? kOwnRow : kPaleBand,
                                      isOwn ? kOwnText : kit::kInk);
    if (place < std::size(kMedals)) AddSprite(row, kMedals[place], {-6.35, 0}, 0.95f);
  }
  LeagueRow(parent, -3.25f, own, kOwnRow, kOwnText)->SetName("OwnRow");
}

void ShowTestResults(Ref<Node> parent, const ZavadApp& app, const NationalTest& test) {
  const ZavadSave& save = *ZavadSave::save;
  // The app keeps its game id as text while results hold a number; text that is not a number
  // becomes 0.
  const ResultQuery query{ParseInt(app.gameID).value_or(0), save.pInfo.pupil_id, test.days, test.parts,
                          test.PartFinder()};
  const std::vector<ResultRow> rows = TallyResults(save.leagueSubmissions, query, DateTime::Now());
  // Past this check the table has exactly test.parts rows, so the loops below can index it by
  // part.
  if (rows.empty()) {
    return ShowEmptyListing(parent, Listing::League,
                            AppText(app.levelDescription) + " " + AppText("Your results will show here."));
  }

  for (size_t span = 0; span < test.days.size(); ++span) {
    const std::string title =
        test.days[span] == kAllTime ? AppText("All time") : AppCount("{} {one:day|other:days}", test.days[span]);
    AddLabel(parent, title, {ResultColumnX(span + 1), kResultsTop + 0.45f}, {.size = 6, .colour = kit::kSoftText});
  }
  // The parts share a fixed height, so more of them means lower rows. From eight parts on the
  // pitch falls below 1 (7.7 / 8 = 0.96), and names and cells change to the smaller type.
  const float pitch = kResultsHeight / test.parts;
  for (int part = 0; part < test.parts; ++part) {
    // The row's middle is half a pitch below its top edge: with 11 parts the pitch is 0.7 and the
    // first row lies at 3.75 - 0.35 = 3.4.
    const Ref<Object> row = NewObject(parent, test.PartName(part), {0, kResultsTop - (part + 0.5f) * pitch});
    AddLabel(row, row->name(), {ResultColumnX(0), 0}, {.size = pitch < 1 ? 5.5f : 7});
    for (size_t span = 0; span < test.days.size(); ++span) ResultCell(row, span, pitch, rows[part][span], test.graded);
  }
}

}  // namespace vorby::hub
