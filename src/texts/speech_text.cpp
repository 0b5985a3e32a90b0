/*
 * Rewrites a text for the voice by rules read from a sheet. `RuleFrom` makes each good row a rule,
 * and `ReplaceText` runs those of the wanted type in sheet order, so an earlier rule can make or
 * remove what a later one looks for.
 */
#include "texts/speech_text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "texts/sheet.h"
#include "texts/text_manager.h"

namespace vorby {
namespace {

enum Column { kTypesColumn, kFindColumn, kOverrideColumn, kLineColumn };
// Indexed by `TextType`, so the order must match; the sheet must spell the types exactly so.
constexpr const char* kTypeNames[] = {"Numeracy", "Literacy", "Algebra"};

/// One with a `wholeWord` pattern replaces that; any other replaces `replaceMe` wherever it stands.
struct TextReplace {
  std::vector<std::string> types;
  std::string replaceMe;
  std::optional<Pattern> wholeWord;
  std::string replacement;
};

TextReplace RuleFrom(const SheetRow& row) {
  TextReplace rule{.types = row.List(kTypesColumn), .replaceMe = row.Text(kFindColumn)};
  if (row.Has(kOverrideColumn)) {
    // The found text is itself a pattern here. The inner group keeps both edge conditions on every
    // alternative in it, and the spaces around a match are tested but not replaced. "cm" matches
    // in "5 cm" but not in "5cm".
    rule.wholeWord = Pattern(fmt::format(R"((?<=^|\s)(?:{})(?=\s|$))", rule.replaceMe), Pattern::IgnoreCase);
    rule.replacement = row.Cell(kOverrideColumn);
  } else {
    rule.replacement = TextManager::GetText(row.Int(kLineColumn));
  }
  return rule;
}

struct Rules {
  std::vector<TextReplace> inOrder = LoadSheet("texts/speech", RuleFrom);
};

}  // namespace

std::string AudioTextReplacerStatic::ReplaceText(std::string_view input, TextType type) {
  const char* typeName = kTypeNames[static_cast<int>(type)];
  std::string text(input);
  for (const TextReplace& rule : RunWide<Rules>().inOrder) {
    if (std::find(rule.types.begin(), rule.types.end(), typeName) == rule.types.end()) continue;
    text = rule.wholeWord ? rule.wholeWord->Replace(text, rule.replacement)
                          : Replace(text, rule.replaceMe, rule.replacement);
  }
  if (text != input) log::Debug("I changed {} to {}", input, text);
  return text;
}

}  // namespace vorby
