/*
 * Builds multiplication and division word problems by filling sentence templates from a text table
 * with nouns from the same table. GenQuestion draws the kind of question, two nouns and two
 * numbers, and WordPuzzle turns them into text, answer and pictures. The nouns are read anew
 * through ThingOf for each puzzle, so nothing is kept between calls.
 */
#include "story/meso/dadazer_evirez/puzzles.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/strings.h"
#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby::meso::dadazer_evirez {
namespace {

constexpr int kEntries = 4, kMostHolders = 12;
constexpr int kFirstTemplate = 15;

/// Consecutive paragraphs of the level's text table, each "singular/plural", with "/capacity" for what holds or
/// carries; and from `firstForms`, five further forms of each word after a number where a language has them (zero,
/// two, few, many and other, as `NounForms` has them).
struct WordList {
  int firstParagraph;
  int firstForms;
  const char* pictures[kEntries];
};
constexpr int kFormsPerWord = 5;
// Four words of five forms fill twenty paragraphs for each list: 59 to 78 here, right before the
// items' forms at 79.
constexpr WordList kHolders{20, 59, {"package", "shopping-cart", "person-standing", "delivery-truck"}};
constexpr WordList kItems{26, 79, {"red-apple", "egg", "pencil", "cupcake"}};
constexpr WordList kCarriers{31, 99, {"wood", "wheel", "person-standing", "robot"}};
constexpr WordList kObjects{36, 119, {"moai", "rock", "deciduous-tree", "locomotive"}};

struct Thing {
  /// What follows the article "a": " statue", "n engine".
  std::string afterArticle;
  std::string singular, plural;
  int capacity = 0;
  std::string picture;
  std::array<std::string, kFormsPerWord> more;

  /// "1 apple", "3 apples", "3 яблока", "11 تفاحة".
  std::string Counted(int count) const {
    const int place = PlaceAmongMore(PluralOf(TextReader::getLang(), count));
    // A negative place stands for the singular; a form that the table leaves empty falls back to
    // the plural.
    if (place < 0) return fmt::format("{} {}", count, singular);
    return fmt::format("{} {}", count, more[place].empty() ? plural : more[place]);
  }
};

Thing ThingOf(const WordList& list, int index) {
  const std::vector<std::string> fields = Split(TableText(kTextTable, 0, list.firstParagraph + index), "/");
  const std::string& first = fields.at(0);
  const size_t space = first.find(' ');
  // The address tells which list this is, so callers must pass kObjects itself, not a copy. "n
  // engine" splits at the space into the singular "engine", while afterArticle keeps the whole.
  const bool joinsArticle = &list == &kObjects && space != std::string::npos;
  Thing thing{.afterArticle = first,
              .singular = joinsArticle ? first.substr(space + 1) : first,
              .plural = fields.at(1),
              .capacity = fields.size() > 2 ? std::stoi(fields[2]) : 0,
              .picture = std::string("stock/") + list.pictures[index]};
  for (int place = 0; place < kFormsPerWord; ++place) {
    thing.more[place] = TableText(kTextTable, 0, list.firstForms + kFormsPerWord * index + place);
  }
  return thing;
}

bool IsAboutHolding(Asks asks) { return asks == Asks::Items || asks == Asks::Holders; }

Thing HolderOf(Asks asks, int index) { return ThingOf(IsAboutHolding(asks) ? kHolders : kCarriers, index); }

/// A 1 makes a dull problem, so it is drawn again, once.
int Count(int most, RandomSource& random) {
  const int count = random.Between(1, most);
  return count == 1 ? random.Between(1, most) : count;
}

}  // namespace

Puzzle WordPuzzle(Asks asks, int holder, int item, int m, int c) {
  const Thing x = HolderOf(asks, holder), y = ThingOf(IsAboutHolding(asks) ? kItems : kObjects, item);
  const auto fill = [&](const std::array<std::string, 4>& words, int answer) {
    std::string text = TableText(kTextTable, 0, kFirstTemplate + static_cast<int>(asks));
    int next = 0;
    // X1 and Y1 go before X and Y, or replacing X would also eat into X1 and leave a stray 1. The
    // words must come in this same order.
    for (const char* placeholder : {"X1", "X", "Y1", "Y"}) text = Replace(text, placeholder, words[next++]);
    return Puzzle{FirstCharToUpper(WithElidedVowels(TextReader::getLang(), text)), answer, x.picture, y.picture};
  };
  // With m = 3 and c = 4, the four cases answer 12, 3, 12 and 4; where the product is not the
  // answer, the text gives it.
  if (asks == Asks::Items) return fill({x.Counted(m), x.singular, y.plural, y.Counted(c)}, m * c);
  if (asks == Asks::Holders) return fill({x.plural, x.singular, y.Counted(m * c), y.Counted(c)}, m);
  if (asks == Asks::Carriers) return fill({x.plural, x.Counted(m), y.Counted(c), y.afterArticle}, m * c);
  return fill({x.Counted(m * c), x.Counted(m), y.plural, y.afterArticle}, c);
}

Puzzle GenQuestion(RandomSource& random) {
  const Asks asks = random.Pick({Asks::Items, Asks::Holders, Asks::Carriers, Asks::Objects});
  const int holder = random.Range(0, kEntries), item = random.Range(0, kEntries);
  // HolderOf picks the same list here as in WordPuzzle, so the bound on c belongs to the noun
  // shown. That capacity must be at least 1.
  const int m = Count(kMostHolders, random), c = Count(HolderOf(asks, holder).capacity, random);
  return WordPuzzle(asks, holder, item, m, c);
}

}  // namespace vorby::meso::dadazer_evirez
