/*
 * Lays out a page in three parts: subject buttons on the left, shelves of trophy boxes in the
 * middle and a stand on the right. A tap on a subject goes through ChangeSubject to
 * GenerateTrophies, which refills the shelves and resets the stand; a tap on a box goes to
 * SelectTrophy, which leaves the shelves in place and redraws the stand. The two maps hold the
 * buttons now on view, so that the chosen one can be marked. OpenHub must run before a subject is
 * chosen, as shelves_ and stand_ are empty until then.
 */
#include "hub/trophies/trophy_hub.h"
#include "texts/app_words.h"

#include "framework/edition.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "hub/alerts.h"
#include "hub/games/views.h"
#include "hub/pages.h"
#include "hub/trophies/trophy_model.h"
#include "service/zavad_save.h"

namespace vorby::hub {
namespace {

struct Subject {
  BelongsTo value;
  const char* name;
  // When this is false, the subject is listed only if the edition has Feature::AllSubjects.
  bool atHome = false;
};
constexpr Subject kSubjects[] = {
    {BelongsTo::Virtual_Pet, "Virtual Pet", true},
    {BelongsTo::Addition, "Addition", true},
    {BelongsTo::Multiplication, "Multiplication", true},
    {BelongsTo::Fractions, "Fractions", true},
    {BelongsTo::Geometry, "Geometry"},
    {BelongsTo::Measurements, "Measurements"},
    {BelongsTo::Statistics, "Statistics"},
    {BelongsTo::Number_And_Place, "Number And Place", true},
    {BelongsTo::Grammar, "Grammar"},
    {BelongsTo::Spelling, "Spelling"},
    {BelongsTo::Roman_Numerals, "Roman Numerals"},
    {BelongsTo::Algebra, "Algebra"},
    {BelongsTo::Ratios, "Ratios"},
    {BelongsTo::Number_Sense, "Number Sense"},
    {BelongsTo::Phonics, "Phonics"},
    {BelongsTo::Maths_Vocab, "Maths Vocab"},
    {BelongsTo::Event, "Event"},
    {BelongsTo::Completionist, "Completionist", true},
};

constexpr float kMiddleY = 9.3f, kHeight = 12.4f;
/// Tall enough for a long subject name on two lines, clear of the key's edges: "Números y valor posicional".
constexpr Vec2 kSubjectSize{6.5, 2};
constexpr float kSubjectPitch = 2.3f;
constexpr int kColumns = 3;
constexpr Vec2 kBoxSize{3.6, 3.05};
constexpr Vec2 kBoxPitch{4, 3.88};
// Three rows of 3.88 make 11.64, which leaves 0.38 of the card's 12.4 free above and below.
constexpr Vec2 kShelvesSize{12.9, 3 * kBoxPitch.y};
// Moves boxes and subject buttons left, to leave room for the scroll bar. On the shelves the boxes
// then reach from -6.05 to 5.55 in a width of 12.9, with 0.4 free on the left and 0.9 on the
// right.
constexpr float kClearOfBar = -0.25f;
constexpr float kStandTextWidth = 8.4f;
constexpr Colour kWood = Hex(0xB9743F), kCabinetBack = Hex(0x4A2F5E);

/// Those won, and then those still to win that are no secret.
std::vector<ZavadTrophy> TrophiesOnShow(BelongsTo subject) {
  std::vector<ZavadTrophy> shown;
  for (const ZavadTrophy& trophy : ZavadSave::save->trophies) {
    if (trophy.belongsTo == subject && (trophy.unlocked || trophy.showMe)) shown.push_back(trophy);
  }
  // The partition is stable, so both groups keep the save's order: locked A, won B, locked C, won
  // D become B, D, A, C.
  std::stable_partition(shown.begin(), shown.end(), [](const ZavadTrophy& trophy) { return trophy.unlocked; });
  return shown;
}

// Runs when the page is opened, so a visit starts from a fresh cabinet. FindFirst relies on the
// TrophyHub that the page's build step added.
void Open() {
  RememberTrophiesSeen();
  FindFirst<TrophyHub>()->OpenHub();
}

const PageEntry kPage({.tab = Tab::Trophies,
                       .title = "Trophies",
                       .icon = "stock/trophy",
                       .build =
                           [](Ref<Object>, Ref<Object> view) {
                             const Ref<TrophyHub> hub = view->Add<TrophyHub>();
                             OnPageHeight(view, [hub](float extra) { hub->SetExtraHeight(extra); });
                           },
                       .badge = TrophyAlert,
                       .onOpen = Open});

}  // namespace

void TrophyHub::OpenHub() {
  // The old parts go first, or a second opening would lay new ones on top of them.
  DestroyChildren();
  const Vec2 taller{0, extra_};
  GenerateButtons(taller);
  const Ref<Panel> cabinet = kit::Card(this, {14.85, kMiddleY}, Vec2{13.6, kHeight} + taller, kWood);
  AddPanel(cabinet, {}, kShelvesSize + taller, kCabinetBack, 0.4f);
  shelves_ = kit::ScrollList(cabinet, {}, kShelvesSize + taller);
  shelves_->SetName("Shelves");
  stand_ = NewObject(kit::Card(this, {26.8, kMiddleY}, Vec2{9.4, kHeight} + taller), "TrophyStand");
  // Comes last, because it needs the subject buttons, the shelves and the stand in place.
  ChangeSubject(BelongsTo::Virtual_Pet);
}

void TrophyHub::SetExtraHeight(float extra) {
  if (extra == extra_) return;
  extra_ = extra;
  // Before the first opening there is nothing to rebuild, and the height is only kept for OpenHub.
  // Later on, the rebuild returns to the pet's trophies and forgets the chosen trophy.
  if (shelves_) OpenHub();
}

void TrophyHub::GenerateButtons(Vec2 taller) {
  const Ref<CustomScrollView> list = kit::ScrollList(this, {4.1, kMiddleY - 0.1f}, Vec2{7.4, kHeight + 0.2f} + taller);
  list->SetName("TrophySubjects");
  // The buttons of an earlier build went with the hub's children, so their entries must go too, or
  // ChangeSubject would still try to colour them.
  subjectButtons_.clear();
  for (const Subject& subject : kSubjects) {
    if (!CurrentEdition().Has(Feature::AllSubjects) && !subject.atHome) continue;
    const Vec2 place = list->NextPlace(kSubjectPitch) + Vec2{kClearOfBar, 0.1};
    subjectButtons_[subject.value] = kit::Button(list->content, place, AppText(subject.name),
                                                 {.size = kSubjectSize, .fontSize = 6.5f, .name = subject.name})
                                         ->OnTap(this, &TrophyHub::ChangeSubject, subject.value);
  }
}

void TrophyHub::ChangeSubject(BelongsTo subject) {
  for (const auto& [value, button] : subjectButtons_) {
    button->SetColour(value == subject ? kit::kAttention : kit::kPaper);
    button->SetToggled(value == subject);
  }
  GenerateTrophies(subject);
}

void TrophyHub::GenerateTrophies(BelongsTo subject) {
  shelves_->Clear();
  // Emptied before any box is made, because SetupTrophyBox takes the next free place from the size
  // of this map.
  trophyButtons_.clear();
  const std::vector<ZavadTrophy> trophies = TrophiesOnShow(subject);
  for (const ZavadTrophy& trophy : trophies) SetupTrophyBox(trophy);

  // Until a trophy is chosen the stand holds Vorby, large enough with his words to fill it as a trophy would.
  stand_->DestroyChildren();
  kit::Vorby(stand_, {0, -1.1}, 5.6f);
  AddLabel(stand_, AppText(trophies.empty() ? "There are no trophies here yet." : "Tap a trophy to see how it is won."),
           {0, -3.4}, {.size = 7, .box = {kStandTextWidth - 1, 3}, .bold = false});
}

void TrophyHub::SetupTrophyBox(const ZavadTrophy& trophy) {
  // The number of boxes so far is the new box's place, which needs trophy ids to be distinct. The
  // fifth trophy has index 4: second row, middle column, with its shelf at -7.76 and its box
  // centred at -5.62.
  const int index = std::ssize(trophyButtons_);
  const float shelfY = -(index / kColumns + 1) * kBoxPitch.y;
  // The first box of a row also lays the shelf and lengthens the list, so a fourth trophy adds a
  // second shelf and makes the length 7.76.
  if (index % kColumns == 0) {
    AddPanel(shelves_->content, {0, shelfY + 0.2f}, {shelves_->size.x, 0.4}, kWood);
    shelves_->SetLength(-shelfY);
  }
  const Vec2 place{(index % kColumns - 1) * kBoxPitch.x + kClearOfBar, shelfY + kBoxPitch.y / 2 + 0.2f};
  const Ref<GenericMenus> box = trophyButtons_[trophy.id] =
      kit::Button(shelves_->content, place, "",
                  {.size = kBoxSize, .colour = trophy.unlocked ? kit::kPaper : kit::kLilac, .name = trophy.id});
  box->OnTap(this, &TrophyHub::SelectTrophy, trophy);
  AddTrophyModel(box->face, {}, trophy, 2.6f);
  if (!trophy.unlocked) AddSprite(box->face, "stock/locked", {1.2, -0.9}, 1)->SetName("Lock");
}

void TrophyHub::SelectTrophy(ZavadTrophy trophy) {
  for (const auto& [id, box] : trophyButtons_) box->SetToggled(id == trophy.id);
  stand_->DestroyChildren();
  AddOval(stand_, {0, 2.4}, {6.8, 6.8}, trophy.unlocked ? Hex(0xFFEBA8) : kPaleBand);
  // A trophy still to be won shows no name, and its description moves up by one unit into the
  // space that leaves.
  if (trophy.unlocked) {
    AddOval(stand_, {0, 0}, {3.8, 0.6}, kit::kInk.WithAlpha(0.18f))->SetName("shadow");
    AddLabel(stand_, AppText(trophy.name), {0, -2.1},
             {.size = 9.5f, .box = {kStandTextWidth, 2}, .name = "TrophyName"});
  }
  AddTrophyModel(stand_, {0, 2.5}, trophy, 5.2f);
  AddLabel(stand_, AppText(trophy.description), {0, trophy.unlocked ? -4.4f : -3.4f},
           {.size = 7,
            .colour = trophy.unlocked ? kit::kInk : kit::kSoftText,
            .box = {kStandTextWidth, 2.8},
            .bold = false,
            .name = "TrophyDescription"});
}

}  // namespace vorby::hub
