// What the panel beside the tiles can show. Each fills `parent`, whose origin is the panel's middle, below the title.
#pragma once

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "hub/games/app_list.h"
#include "hub/games/national_tests.h"
#include "service/fetch_state.h"

namespace vorby::hub {

inline constexpr Vec2 kPanelSize{15, 12.4};
/// The width of what lies on the panel.
inline constexpr float kInnerWidth = 14;
/// Behind the rows and cells that lie on it.
inline constexpr Colour kPaleBand = Hex(0xF1EBFF);
/// The pupil's own row of a table, and the marks of its first three places.
inline constexpr Colour kOwnText = Hex(0x094D3C);
inline constexpr Colour kOwnRow = Hex(0xC8F5DF);
inline constexpr const char* kMedals[] = {"stock/1st-place-medal", "stock/2nd-place-medal", "stock/3rd-place-medal"};

/// A window on the app's planet, its description, and the pupil's trophies, rating and ranks. On a card `extra` taller
/// than usual, the window grows into the height gained.
void ShowOverview(Ref<Node> parent, const ZavadApp& app, const ListedApp& listed, float extra = 0);
/// The five quickest pupils, and the pupil's own row.
void SetNormalLeague(Ref<Node> parent, const ZavadApp& app);
/// The pupil's own percentages in each part of a test. It leaves room for buttons at the foot.
void ShowTestResults(Ref<Node> parent, const ZavadApp& app, const NationalTest& test);
/// Every topic played, in levels that fold away.
void ShowStatistics(Ref<Node> parent, const ZavadApp& app);
/// The season's ladder of titles and coins.
void PopulateRewardScreen(Ref<Node> parent, const ZavadApp& app);
/// What to practise for a test, and the button that starts it.
void ShowPracticeChoices(Ref<Node> parent, const NationalTest& test);

/// Vorby with a few kind words, where there is nothing to list.
Ref<Label> ShowNothingYet(Ref<Node> parent, std::string words);
/// The same for a list that comes from the school, where `whenEmpty` is said only if the school has answered.
void ShowEmptyListing(Ref<Node> parent, Listing listing, std::string whenEmpty);
/// Orange below a quarter, yellow below three quarters, and then green.
Colour GradeColour(int percent);

}  // namespace vorby::hub
