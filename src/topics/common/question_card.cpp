#include "topics/common/question_card.h"

#include <algorithm>
#include <utility>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "framework/kit/panels.h"

namespace vorby::topics {
namespace {

/// Room between the card's edge and its words, so that a line that fills the card still keeps clear of its sides.
constexpr Vec2 kMargin{0.9, 0.35};
constexpr float kGap = 0.25f;
/// A picture under the words keeps this far in from the card's sides as well, so that a table or chart as wide as
/// the card does not run into its edges.
constexpr float kPictureSideAir = 0.4f;
/// The width of the words when they stand beside the picture.
constexpr float kColumnWidth = 8;
/// No longer than this many characters, a text is a sum and is shown large.
constexpr int kShortText = 18;

struct Lettering {
  float size, shortSize;
  float mostHeight;  ///< as a share of the space
};

bool IsShort(const std::string& text) {
  static const Pattern kStackedFraction("<frac=[^>]*>");
  return CharacterCount(PlainText(kStackedFraction.Replace(text, "00"))) <= kShortText;
}

bool IsSum(const std::string& text) { return IsShort(text) && Contains(PlainText(text), "="); }

/// Whether the first line is the sum, and the second only says what to do with it.
bool SumComesFirst(const Question& question) { return IsSum(question.text) && !IsShort(question.secondLine); }

Ref<Label> AddLine(Ref<Node> parent, const char* name, const std::string& text, Vec2 space, Lettering lettering) {
  const Ref<Label> label = AddLabel(parent, text, {},
                                    {.size = IsShort(text) ? lettering.shortSize : lettering.size,
                                     .box = {space.x, space.y * lettering.mostHeight},
                                     .name = name});
  label->minFontSize = kLeastFontSize;
  label->wrap = !IsSum(text);
  return label;
}

/// The question's one or two lines of words, one above the other round the origin of `block`.
struct Words {
  Ref<Object> block;
  Ref<Label> text;
  Vec2 size;
};

Words AddWords(Ref<Node> card, const Question& question, Vec2 space, Lettering first, Lettering second) {
  Words words{.block = NewObject(card, "Words")};
  words.text = AddLine(words.block, "QuestionText", question.text, space, first);
  words.size = question.text.empty() ? Vec2{} : words.text->localBounds().size();
  if (question.secondLine.empty()) return words;

  const Ref<Label> line = AddLine(words.block, "ExtraQText", question.secondLine, space, second);
  line->colour = kit::kSpaceLight;
  const Vec2 lineSize = line->localBounds().size();
  const float gap = question.picture ? kGap : 3 * kGap;
  words.text->SetLocalPosition({0, (gap + lineSize.y) / 2});
  line->SetLocalPosition({0, -(gap + words.size.y) / 2});
  words.size = {std::max(words.size.x, lineSize.x), words.size.y + gap + lineSize.y};
  return words;
}

Words AddWordsAlone(Ref<Node> card, const Question& question, Vec2 space) {
  if (question.secondLine.empty()) return AddWords(card, question, space, {12, 22, 1}, {});
  if (SumComesFirst(question)) return AddWords(card, question, space, {19, 19, 0.6f}, {8, 8, 0.3f});
  const float shortSize = CharacterCount(question.secondLine) == 1 ? 30 : 19;
  return AddWords(card, question, space, {9.5f, 11, 0.45f}, {11, shortSize, 0.45f});
}

Words AddWordsAndPicture(Ref<Node> card, const Question& question, Vec2 space) {
  const Figure& picture = question.picture;
  const Words above = AddWords(card, question, space, {8.5f, 13, 0.3f}, {8.5f, 12, 0.24f});
  const Vec2 below{space.x - 2 * kPictureSideAir, space.y - above.size.y - kGap};
  const Vec2 beside{space.x - kColumnWidth - kGap, space.y};
  constexpr float kWorthMoving = 1.08f;
  if (ScaleToFit(picture, below) >= 1 || ScaleToFit(picture, beside) < kWorthMoving * ScaleToFit(picture, below)) {
    const float pictureHeight = picture.size.y * ScaleToFit(picture, below);
    const float spare = (below.y - pictureHeight) / 3;
    above.block->SetLocalPosition({0, (space.y - above.size.y) / 2 - spare});
    DrawFigure(card, picture, Rect::Around({0, (pictureHeight - space.y) / 2 + spare}, below));
    return above;
  }
  DestroyNow(above.block);
  const float share = question.secondLine.empty() ? 1 : 0.6f;
  const Words column = AddWords(card, question, {kColumnWidth, space.y}, {9, 12, share}, {9, 12, 0.37f});
  column.block->SetLocalPosition({(kColumnWidth - space.x) / 2, 0});
  DrawFigure(card, picture, Rect::Around({(space.x - beside.x) / 2, 0}, beside));
  return column;
}

}  // namespace

bool IsSign(const std::string& text) { return text == "<" || text == ">" || text == "="; }

Ref<Label> DrawQuestionCard(Ref<Node> parent, const Question& question, Rect area) {
  const Ref<Panel> card = kit::Card(parent, area.centre(), area.size());
  card->SetName("QuestionCard");
  const Vec2 space = area.size() - 2 * kMargin;
  if (question.picture) return AddWordsAndPicture(card, question, space).text;
  // Words alone take only the card that they need, so that the place shows round it; the card keeps its top edge
  // and its middle. It has room for the correction that may replace the words.
  constexpr Vec2 kAirAround{3.2, 1.6}, kLeast{12, 4.5};
  const Words words = AddWordsAlone(card, question, space);
  Vec2 needed = words.size;
  if (!question.correction.empty()) {
    const std::string asked = std::exchange(words.text->text, question.correction);
    const Vec2 corrected = words.text->localBounds().size();
    words.text->text = asked;
    needed = {std::max(needed.x, corrected.x), needed.y + std::max(0.f, corrected.y - words.size.y)};
  }
  // A word is typed into the sentence as the child spells it, so its card keeps the whole width.
  if (std::holds_alternative<WordEntry>(question.answer)) needed.x = area.size().x;
  const Vec2 whole = area.size(), wanted = needed + 2 * kMargin + kAirAround;
  const Vec2 size{std::clamp(wanted.x, std::min(kLeast.x, whole.x), whole.x),
                  std::clamp(wanted.y, std::min(kLeast.y, whole.y), whole.y)};
  card->size = size;
  card->SetLocalPosition({area.centre().x, area.max.y - size.y / 2});
  return words.text;
}

std::string WithGapFilled(const std::string& text, const std::string& filling) {
  const size_t gap = text.find('$');
  if (gap == std::string::npos) return text.empty() ? filling : text + "\n" + filling;
  return text.substr(0, gap) + filling + Replace(text.substr(gap + 1), "$", "");
}

}  // namespace vorby::topics
