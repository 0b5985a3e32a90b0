/*
 * Lays out a question's options as a grid of buttons along the bottom of the question area and
 * turns taps on them into one answer. Build has to come first: it picks the grid, creates the
 * buttons and sets `top_`, from which the card's area above is worked out. A tap goes to Choose,
 * which either answers at once or changes the selection that Submit later judges. Both hand their
 * answer to Give, which ignores it once the pad is closed. Reveal then marks the buttons by what
 * is right and what was clicked.
 */
#include "topics/common/choice_pad.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "texts/app_words.h"
#include "topics/common/question_card.h"

namespace vorby::topics {
namespace {

constexpr float kGap = 0.35f;
constexpr float kSubmitWidth = 5.2f;
constexpr float kWidestButton = 12.6f;
/// For a few letters or digits: a wider button would make the answers look larger than the question.
constexpr float kWidestShortButton = 8;
/// Room round an answer's words: a long word that reached both edges would look squeezed into its button.
constexpr Vec2 kTextMargins{2, 0.3};

struct Grid {
  int columns = 1, rows = 1;
  float buttonHeight = 0;
};

/// As many options in a row as leaves room for the longest of them: on one line if the card can spare the height, else
/// on two. Wide pictures go in pairs.
Grid GridFor(const std::vector<Option>& options, float width, bool cardHasPicture) {
  // An estimate of a letter's width in the units of the layout; the texts are not measured here.
  // ShrinkAlike evens things out later if a label still had to shrink.
  constexpr float kCharacterWidth = 0.42f;
  constexpr float kWidePicture = 11;
  constexpr int kLongestOnOneLine = 18;
  const int count = static_cast<int>(options.size());
  int longest = 0, longestWord = 0;
  for (const Option& option : options) {
    if (option.picture.size.x > kWidePicture && count > 2 && !cardHasPicture) return {2, (count + 1) / 2, 4.2f};
    // The first option with a picture or a sound settles the grid for all of them, so the code
    // after the loop deals with plain texts alone.
    if (option.picture || option.hidden) return {count, 1, cardHasPicture ? 4.4f : 6.f};
    const std::string text = PlainText(option.text);
    longest = std::max(longest, CharacterCount(text));
    for (const std::string& word : Split(text, " ")) longestWord = std::max(longestWord, CharacterCount(word));
  }
  // Four options without a picture on the card must each fit on one line to share a row, since two
  // rows of two are the alternative. Otherwise a text may wrap, and half its length has to fit.
  const int lines = count == 4 && !cardHasPicture ? 1 : 2;
  const auto fits = [&](int columns) {
    // However the text wraps, its longest word must fit whole. For four options across the full
    // 25.4 units each button has 25.4 / 4 - 0.35 = 6 to spare: 11 letters need 5.62 and fit, 12
    // need 6.04 and go two by two.
    return kCharacterWidth * std::max(longestWord, longest / lines) + 1 < width / columns - kGap;
  };
  // Two options stay side by side even when the estimate says that they are too long.
  if (fits(count) || count == 2) return {count, 1, 3.3f};
  if (count > 4 && fits(3)) return {3, 2, 2.1f};
  if (count > 4) return {2, (count + 1) / 2, 1.9f};
  return {2, 2, longest > kLongestOnOneLine && !cardHasPicture ? 3.f : 2.2f};
}

// Up to this many characters, a text gets the largest font, and buttons that all have such texts
// are kept narrower.
constexpr int kShortText = 7;

bool AllShortTexts(const std::vector<Option>& options) {
  return std::all_of(options.begin(), options.end(), [](const Option& option) {
    return !option.picture && !option.hidden && CharacterCount(PlainText(option.text)) <= kShortText;
  });
}

/// The same for all, so that no option stands out.
float FontSizeFor(const std::vector<Option>& options) {
  constexpr int kMiddlingText = 9;
  if (std::all_of(options.begin(), options.end(), [](const Option& option) { return IsSign(option.text); }))
    return kSignFontSize;
  int longest = 0;
  for (const Option& option : options) longest = std::max(longest, CharacterCount(PlainText(option.text)));
  return longest <= kShortText ? 13 : longest <= kMiddlingText ? 11 : 9;
}

/// When one text had to shrink to fit its button, the others shrink with it.
void ShrinkAlike(const std::vector<Ref<GeometrySelect>>& buttons) {
  // Starts above every real size, so the first button sets it. The smallest size in use is then
  // given to all.
  float size = INFINITY;
  for (const Ref<GeometrySelect>& button : buttons) size = std::min(size, button->label->shownFontSize());
  for (const Ref<GeometrySelect>& button : buttons) button->label->fontSize = size;
}

/// Options that are heard look alike but for these, so that a child can tell which one said what.
constexpr Colour kHeardColours[] = {kit::kCalm, Hex(0xFFD6A8), Hex(0xC8F2DC), kit::kLilac};

/// A badge with the option's number, round for the first, square for the second, a diamond for the third.
void NumberBadge(Ref<Node> button, Vec2 buttonSize, int place) {
  constexpr float kSide = 1.5f;
  const Vec2 corner{-buttonSize.x / 2 + 1.2f, buttonSize.y / 2 - 1.1f};
  // The shapes repeat after three options and kHeardColours after four, so the two together tell
  // twelve options apart.
  const Ref<Panel> badge = place % 3 == 0 ? AddOval(button, corner, {kSide, kSide}, kit::kSpaceLight)
                                          : AddPanel(button, corner, {kSide, kSide}, kit::kSpaceLight, 0.2f);
  badge->SetName("Number");
  if (place % 3 == 2) {
    // A square turned by 45 degrees is wider by its diagonal. At 0.85 it measures about 1.8 from
    // corner to corner instead of 2.1, nearer to the other badges.
    badge->size = Vec2{kSide, kSide} * 0.85f;
    badge->SetLocalRotation(Quat::FromEuler({0, 0, 45}));
  }
  // Added to the button and not to the badge, or it would turn with the diamond.
  const Ref<Label> number = AddLabel(button, std::to_string(place + 1), corner, {.size = 9, .colour = kWhite});
  number->SetOrder(1);
}

}  // namespace

// `option` and `place` must be set before this, as they decide the colour, the icon and the badge.
// A picture or a heard option gets no words on its button.
void GeometrySelect::Build(Vec2 size, float fontSize) {
  const bool showsText = !option.picture && !option.hidden;
  if (option.hidden) restColour_ = kHeardColours[place % std::size(kHeardColours)];
  kit::Dress(this, showsText ? option.text : "",
             {.size = size,
              .colour = option.picture ? kit::kPaper : restColour_,
              .icon = option.hidden ? "art/ui/speaker" : "",
              .fontSize = fontSize,
              .radius = 0.7f});
  label->minFontSize = kLeastFontSize;
  label->box = size - kTextMargins;
  if (option.picture) DrawFigure(face, option.picture, Rect::Around({}, size - Vec2{0.7, 0.8}));
  if (option.hidden) NumberBadge(face, size, place);
}

void GeometrySelect::SetSelected(bool selected) {
  isClicked = selected;
  SetToggled(selected);
  // A picture keeps its paper background, so only the toggled state shows that it is selected.
  if (!option.picture) SetColour(selected ? kit::kAttention : restColour_);
}

void GeometrySelect::ShowMark() {
  // Comes before the return below, so that the words of every heard option appear, including those
  // that get no mark.
  if (option.hidden) {
    icon->SetEnabled(false);
    label->SetLocalPosition({});
    label->text = option.text;
  }
  if (!option.right && !isClicked) return;
  // Paler behind a picture, which has to stay visible on it.
  SetColour((option.right ? kit::kGo : kit::kStop).Lighter(option.picture ? 0.6f : 0.2f));
  const Vec2 corner = panel->size / 2 - Vec2{0.45, 0.2};
  AddSprite(face, option.right ? "art/ui/right-mark" : "art/ui/wrong-mark", corner, 1.4f)->SetOrder(1);
}

void ChoicePad::Build() {
  const bool confirms = choice_.picking != Choice::Picking::Tap;
  // With a Submit button the options have 25.4 - 5.2 - 0.35 = 19.85 units, and the column on the
  // right is left to it.
  const float width = kQuestionArea.size().x - (confirms ? kSubmitWidth + kGap : 0);
  const Grid grid = GridFor(choice_.options, width, cardHasPicture_);
  const float widest = AllShortTexts(choice_.options) ? kWidestShortButton : kWidestButton;
  // A row has one gap fewer than it has buttons, hence the gap added before dividing: four columns
  // in 25.4 give (25.4 + 0.35) / 4 - 0.35, about 6.09 each.
  const Vec2 size{std::min(widest, (width + kGap) / grid.columns - kGap), grid.buttonHeight};
  top_ = kQuestionArea.min.y + grid.rows * (size.y + kGap) - kGap;

  const int count = static_cast<int>(choice_.options.size());
  for (int i = 0; i < count; ++i) {
    // The last row may be shorter and is placed by its own count: with five options in three
    // columns it holds min(3, 5 - 3) = 2.
    const int row = i / grid.columns, inRow = std::min(grid.columns, count - row * grid.columns);
    const Vec2 centre{kQuestionArea.min.x + width / 2 + kit::FromMiddle(i % grid.columns, inRow) * (size.x + kGap),
                      top_ - size.y / 2 - row * (size.y + kGap)};
    const auto button = NewObject(this, fmt::format("Option{}", i + 1), centre)->Add<GeometrySelect>();
    button->option = choice_.options[i];
    button->place = i;
    button->Build(size, FontSizeFor(choice_.options));
    button->OnTap(this, &ChoicePad::Choose, i);
    buttons_.push_back(button);
  }
  // Has to wait until all the buttons exist, since the smallest text among them sets the size.
  ShrinkAlike(buttons_);
  voice_ = Add<AudioSource>();
  voice_->soundGroup = SoundGroup::Voice;
  if (!confirms) return;
  const Vec2 place{kQuestionArea.max.x - kSubmitWidth / 2, (kQuestionArea.min.y + top_) / 2};
  const auto submit = kit::Button(this, place, AppText("Submit"),
                                  {.size = {kSubmitWidth, 2.6}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"});
  submit->OnTap(this, &ChoicePad::Submit)->hotkey = "return";
}

void ChoicePad::NoLargerThan(float fontSize) {
  for (const Ref<GeometrySelect>& button : buttons_) {
    if (button->label) button->label->fontSize = std::min(button->label->fontSize, fontSize);
  }
  ShrinkAlike(buttons_);
}

void ChoicePad::Choose(int index) {
  if (!open()) return;
  const Ref<GeometrySelect> chosen = buttons_[index];
  // Played for a tap that answers as well as for one that only selects.
  if (chosen->option.sound) voice_->Play(chosen->option.sound, kSoundDelay);
  switch (choice_.picking) {
    case Choice::Picking::Tap:
      chosen->isClicked = true;
      return Give({chosen->option.right, chosen->option.text, chosen->option.picture});
    case Choice::Picking::PickOne:
      // Clears the others in the same pass, so at most one stays selected. Tapping the selected
      // option again leaves it selected.
      for (const Ref<GeometrySelect>& button : buttons_) button->SetSelected(button == chosen);
      return;
    case Choice::Picking::PickAll:
      return chosen->SetSelected(!chosen->isClicked);
  }
}

bool ChoicePad::chosen() const {
  return std::any_of(buttons_.begin(), buttons_.end(), [](const auto& button) { return button->isClicked; });
}

void ChoicePad::Submit() {
  const bool needsAll = choice_.picking == Choice::Picking::PickAll;
  Answer answer{.right = true};
  std::vector<std::string>& given = answer.selected;
  for (const Ref<GeometrySelect>& button : buttons_) {
    // PickAll wants each button's state to match its option, while PickOne judges the selected one
    // alone. If A and B are both right and only A is selected, PickOne counts it as right and
    // PickAll as wrong.
    if (button->isClicked != button->option.right && (needsAll || button->isClicked)) answer.right = false;
    if (!button->isClicked) continue;
    given.push_back(button->option.text);
    answer.picture = button->option.picture;
  }
  // An empty selection is ignored under PickOne and leaves the pad open. Under PickAll it is a
  // real answer, right if no option is.
  if (given.empty() && !needsAll) return;
  answer.given = given.empty() ? AppText("No answer") : Join(given, ", ");
  // The log takes this form in place of `given`, which is joined with commas for the screen.
  answer.recorded = Join(given, "|");
  Give(answer);
}

void ChoicePad::Reveal() {
  for (const Ref<GeometrySelect>& button : buttons_) button->ShowMark();
}

}  // namespace vorby::topics
