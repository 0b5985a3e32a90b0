// Setting up a practice of a national test. Every choice goes straight into the save object, for the test's scene.
#include <algorithm>

#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/scene_change.h"
#include "hub/games/views.h"
#include "hub/widgets.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "topics/hosts/launchers.h"

namespace vorby::hub {
namespace {

/// A number that the pupil steps up and down.
struct Amount {
  const char* caption;
  // A pointer to member rather than to a value, so the amounts can be compile-time constants and
  // are applied to whichever save object is current when they are read.
  int GameChoice::*value;
  // Build() writes `usual` on each visit, so a stepped amount does not carry over; Step() keeps
  // the value from `least` to `most`, both included.
  int least, usual, most;
};
constexpr Amount kSeconds{"Seconds for each question", &GameChoice::MTCTime, 1, 6, 12};
constexpr Amount kQuestions{"Number of questions", &GameChoice::SpellingSatQuestionsTotal, 5, 10, 25};

// Taken off each tile's pitch in both directions. A row of n tiles spans n pitches less one gap,
// which is why AddTiles() adds one gap to kInnerWidth before dividing.
constexpr float kTileGap = 0.2f;
constexpr float kTilesTop = 3.65f;

/// The tiles, the amount and the start button of one test's practice.
class PracticeChoices : public Component {
 public:
  // Only the address is kept, so the test must outlive this component: taps still read it long
  // after Build() has returned.
  explicit PracticeChoices(const NationalTest& test) : test_(&test) {}

  void Build() {
    GameChoice& choice = *ZavadSave::save;
    choice.*amount().value = amount().usual;
    // Times tables stay chosen from one visit to the next.
    std::erase_if(chosen(), [this](int value) { return !isTables() || !IsPart(value); });

    AddLabel(this, AppText(test_->choosePrompt), {0, 4.2}, {.size = 6.5f, .bold = false});
    AddTiles();
    // Times tables put the stepper higher because the two switches take the row beneath it, at
    // -3.2.
    AddStepper(isTables() ? -1.45f : -2.7f);
    if (isTables()) {
      AddSwitch(-3.55f, "Pause each time", &GameChoice::MTCNextQuestion);
      AddSwitch(3.55f, "No Submit key", &GameChoice::MTCDisableSubmit);
    }
    start_ = kit::Button(this, {0, -5}, AppText(test_->startText),
                         {.size = {kInnerWidth, 1.8},
                          .colour = kit::kGo,
                          .icon = "art/ui/play",
                          .fontSize = 10,
                          .name = "StartPractice"});
    start_->OnTap(this, &PracticeChoices::Launch);
    // Comes last: Show() reads the tiles, the select-all key, the amount label and the start
    // button, so all of them must exist by now.
    Show();
  }

 private:
  bool isTables() const { return test_->app == kTablesCheckApp; }
  const Amount& amount() const { return isTables() ? kSeconds : kQuestions; }
  // Const, yet it hands out a list that can be changed, since the list belongs to the save object
  // and not to this component.
  std::vector<int>& chosen() const {
    return isTables() ? ZavadSave::save->MTCLevelsSelected : ZavadSave::save->SpellingSatYears;
  }
  // A half-open range: with a first value of 2 and 11 parts, 2 to 12 pass and 13 does not.
  bool IsPart(int value) const { return value >= test_->firstValue && value < test_->firstValue + test_->parts; }
  bool IsChosen(int part) const { return std::count(chosen().begin(), chosen().end(), test_->firstValue + part) > 0; }
  // Comparing sizes is enough only while the list holds no value from outside the test and none
  // twice.
  bool allChosen() const { return std::ssize(chosen()) == test_->parts; }

  void AddTiles() {
    const int columns = isTables() ? 6 : 3;
    const Vec2 pitch{(kInnerWidth + kTileGap) / columns, isTables() ? 1.95f : 2.5f};
    const Vec2 size = pitch - Vec2{kTileGap, kTileGap};
    for (int part = 0; part < test_->parts; ++part) {
      const Vec2 place{kit::FromMiddle(part % columns, columns) * pitch.x,
                       kTilesTop - (part / columns + 0.5f) * pitch.y};
      tiles_.push_back(kit::Button(this, place, AppText(test_->partPattern, std::to_string(test_->firstShown + part)),
                                   {.size = size, .fontSize = 7.5f, .name = test_->PartName(part)}));
      // The tap carries the part, counted from 0; Toggle() adds the test's first value to get what
      // is stored.
      tiles_.back()->OnTap(this, &PracticeChoices::Toggle, part);
      // Each tile gets its tick once, whether chosen or not. Show() finds it by this name and
      // switches it on or off.
      AddSprite(tiles_.back()->face, "art/ui/right-mark", size / 2 - Vec2{0.25, 0.3}, 0.6f)->SetName("Tick");
    }
    constexpr Vec2 kSelectAllAt{4.9, 5.25}, kSelectAllSize{4.2, 1.5};
    // The caption is left blank because Show() sets it from the current choice.
    selectAll_ = kit::Button(this, kSelectAllAt, "",
                             {.size = kSelectAllSize, .colour = kit::kCalm, .fontSize = 6, .name = "SelectAll"});
    selectAll_->OnTap(this, &PracticeChoices::ToggleAll);
    KeepTitleLeftOf(kSelectAllAt.x - kSelectAllSize.x / 2);
  }

  /// The page's title shares its row with a key whose left edge is at `keyEdge`: a title too long to stay in the
  /// middle clear of it keeps to the room left of it, shrinking there if it must.
  void KeepTitleLeftOf(float keyEdge) {
    constexpr float kGap = 0.25f;
    // The page's last title: the one of the page before may still be on its way out.
    Ref<Label> words;
    for (const Ref<Object>& child : parent()->children()) {
      if (child->name() == "PanelTitle") words = child->Get<Label>();
    }
    // Measures the text as laid out, not its box: a wide box with a short title needs no change.
    // With the key's edge at 2.8, text that ends by 2.55 is left alone.
    if (!words || words->localPosition().x + words->localBounds().max.x <= keyEdge - kGap) return;
    // The left edge stays put and only the right one moves in. A box 14 wide centred on 0 runs
    // from -7 to 7; with the key at 2.8 it ends at 2.55, so it becomes 9.55 wide with its middle
    // at -2.225.
    const float left = words->localPosition().x - words->box.x / 2,
                right = std::min(left + words->box.x, keyEdge - kGap);
    words->box.x = right - left;
    words->SetLocalPosition({(left + right) / 2, words->localPosition().y, words->localPosition().z});
  }

  void AddStepper(float y) {
    AddLabel(this, AppText(amount().caption), {-kInnerWidth / 2, y},
             {.size = 6.5f, .align = Align::Left, .bold = false});
    kit::IconButton(this, {2.6, y}, "Fewer", "minus", kit::kCalm, 1.6f)->OnTap(this, &PracticeChoices::Step, -1);
    amountLabel_ = AddLabel(this, "", {4.4, y}, {.size = 11, .name = "Amount"});
    kit::IconButton(this, {6.2, y}, "More", "plus", kit::kCalm, 1.6f)->OnTap(this, &PracticeChoices::Step, 1);
  }

  void AddSwitch(float x, std::string text, bool GameChoice::*setting) {
    // Captures the member pointer by value, because the tap handler outlives this call, and looks
    // up the save object afresh each time it runs.
    const auto value = [setting]() -> bool& { return *ZavadSave::save.*setting; };
    TickButton(this, {x, -3.2}, {6.9, 1.5}, std::move(text), value)->OnTap([value] { value() = !value(); });
  }

  void Toggle(int part) {
    const int value = test_->firstValue + part;
    // std::erase returns how many it removed, so 0 means that the value was not chosen and has to
    // be added.
    if (std::erase(chosen(), value) == 0) chosen().push_back(value);
    // Keeps the list ascending whatever the order of the taps, as ToggleAll() also leaves it.
    std::sort(chosen().begin(), chosen().end());
    Show();
  }

  void ToggleAll() {
    // A partly chosen set counts as not full, so the first tap completes it and the next one
    // empties it.
    const int wanted = allChosen() ? 0 : test_->parts;
    chosen().clear();
    for (int part = 0; part < wanted; ++part) chosen().push_back(test_->firstValue + part);
    Show();
  }

  void Step(int by) {
    int& value = *ZavadSave::save.*amount().value;
    // At an end the value stays where it is: from 12 seconds, one more step gives 13 and is
    // brought back to 12.
    value = std::clamp(value + by, amount().least, amount().most);
    Show();
  }

  // Redraws the whole state from the save object instead of tracking what changed, so each handler
  // that alters a choice or the amount has to end with it.
  void Show() {
    for (int part = 0; part < test_->parts; ++part) {
      tiles_[part]->SetColour(IsChosen(part) ? kit::kAttention : kPaleBand);
      tiles_[part]->face->Child("Tick")->SetActive(IsChosen(part));
    }
    selectAll_->SetText(AppText(allChosen() ? "Unselect All" : "Select All"));
    amountLabel_->text = std::to_string(*ZavadSave::save.*amount().value);
    Lock(start_, chosen().empty() ? fmt::format("{} first.", test_->choosePrompt) : "");
  }

  void Launch() {
    ZavadSave& save = *ZavadSave::save;
    // The result is filed under the current app.
    save.currentApp = test_->app;
    save.practiceGame = true;
    topics::ForgetSetTest(save);
    LoadingScreen::doesSave = false;
    // The path is read after currentApp has been set above; taken earlier, it would belong to the
    // app that was current before.
    GoTo(save.CurrentApp().gamePath);
  }

  const NationalTest* test_;
  // The index is the part, which Show() relies on.
  std::vector<Ref<GenericMenus>> tiles_;
  Ref<GenericMenus> selectAll_, start_;
  Ref<Label> amountLabel_;
};

}  // namespace

void ShowPracticeChoices(Ref<Node> parent, const NationalTest& test) {
  // KeepTitleLeftOf() looks for the title among the children of `parent`, so this must be the node
  // that carries the page's title.
  NewObject(parent, "PracticeChoices")->Add<PracticeChoices>(test)->Build();
}

}  // namespace vorby::hub
