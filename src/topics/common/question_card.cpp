#include "topics/common/question_card.h"

#include <algorithm>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "framework/kit/panels.h"

namespace vorby::topics {
namespace {

constexpr Vec2 kMargin{0.5, 0.35};
constexpr float kGap = 0.25f;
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
  float height = 0;
};

Words AddWords(Ref<Node> card, const Question& question, Vec2 space, Lettering first, Lettering second) {
  Words words{.block = NewObject(card, "Words")};
  words.text = AddLine(words.block, "QuestionText", question.text, space, first);
  words.height = question.text.empty() ? 0 : words.text->localBounds().size().y;
  if (question.secondLine.empty()) return words;

  const Ref<Label> line = AddLine(words.block, "ExtraQText", question.secondLine, space, second);
  line->colour = kit::kSpaceLight;
  const float gap = question.picture ? kGap : 3 * kGap, lineHeight = line->localBounds().size().y;
  words.text->SetLocalPosition({0, (gap + lineHeight) / 2});
  line->SetLocalPosition({0, -(gap + words.height) / 2});
  words.height += gap + lineHeight;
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
  const Vec2 below{space.x, space.y - above.height - kGap};
  const Vec2 beside{space.x - kColumnWidth - kGap, space.y};
  constexpr float kWorthMoving = 1.08f;
  if (ScaleToFit(picture, below) >= 1 || ScaleToFit(picture, beside) < kWorthMoving * ScaleToFit(picture, below)) {
    const float pictureHeight = picture.size.y * ScaleToFit(picture, below);
    const float spare = (below.y - pictureHeight) / 3;
    above.block->SetLocalPosition({0, (space.y - above.height) / 2 - spare});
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
  // Words alone take the card's height only as far as they need it, so that the place shows below, and the card
  // keeps its top edge, where the listen buttons are.
  constexpr float kLeastShare = 0.55f, kAirAround = 1.6f;
  const Words words = AddWordsAlone(card, question, space);
  const float height =
      std::clamp(words.height + 2 * kMargin.y + kAirAround, kLeastShare * area.size().y, area.size().y);
  card->size.y = height;
  card->SetLocalPosition({area.centre().x, area.max.y - height / 2});
  return words.text;
}

std::string WithGapFilled(const std::string& text, const std::string& filling) {
  const size_t gap = text.find('$');
  if (gap == std::string::npos) return text.empty() ? filling : text + "\n" + filling;
  return text.substr(0, gap) + filling + Replace(text.substr(gap + 1), "$", "");
}

}  // namespace vorby::topics
