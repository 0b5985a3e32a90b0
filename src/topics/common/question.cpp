#include "topics/common/question.h"

#include <algorithm>
#include <set>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"

namespace vorby::topics {
namespace {

constexpr int kMostDraws = 100;

}  // namespace

NumberEntry Typed(std::string answer, std::string form) {
  return {.form = std::move(form), .accepted = {NumberEntry::Boxes{std::move(answer)}}};
}

NumberEntry Typed(int answer, std::string form) { return Typed(std::to_string(answer), std::move(form)); }

NumberEntry TypedPair(int first, int second, std::string form) {
  return {.form = std::move(form), .accepted = {NumberEntry::Boxes{std::to_string(first), std::to_string(second)}}};
}

Choice OneOf(const std::string& right, const std::vector<std::string>& wrong, RandomSource& random) {
  std::vector<Option> options{{.text = right, .right = true}};
  for (const std::string& text : wrong) options.push_back({.text = text});
  return Shuffled(std::move(options), random);
}

Choice Shuffled(std::vector<Option> options, RandomSource& random, Choice::Picking picking) {
  std::stable_partition(options.begin(), options.end(), [](const Option& option) { return option.right; });
  Choice choice{.picking = picking};
  std::set<std::string> seen{""};
  for (Option& option : options) {
    if (seen.insert(PlainText(option.text)).second || option.right) choice.options.push_back(std::move(option));
  }
  random.Shuffle(choice.options);
  return choice;
}

std::vector<std::string> WrongAnswers(const std::string& right, int count, const std::function<std::string()>& draw) {
  std::vector<std::string> wrong;
  std::set<std::string> seen{"", right};
  for (int i = 0; i < kMostDraws && std::ssize(wrong) < count; ++i) {
    const std::string candidate = draw();
    if (seen.insert(candidate).second) wrong.push_back(candidate);
  }
  return wrong;
}

std::string StackFractions(const std::string& text) {
  static const Pattern kFraction(R"((?<![\w=/.])(?:(\d+)\|)?(?:0*(\d+)|([?□]))/(?:0*(\d+)|([?□]))(?![\d/]))");
  return kFraction.Replace(text, "$1<frac=$2$3/$4$5>");
}

std::string WithAnswer(const std::string& text, const std::string& answer) {
  static const Pattern kBlank(R"(_+|□|(?<!\S)\?(?!\S))");
  if (const auto blank = kBlank.Find(text)) return text.substr(0, blank->begin) + answer + text.substr(blank->end);
  return text + (Contains(text, "=") || text.ends_with("?") || text.ends_with(".") ? " " : " = ") + answer;
}

std::string PlainText(const std::string& text) {
  static const Pattern kMixed(R"((\d)<frac=)"), kFraction(R"(<frac=([^>]*)>)");
  static const Pattern kTag(R"(</?(?:b|i|u|s|sup|sub|color|alpha|size|sprite)(?:=[^>]*)?>)");
  if (!Contains(text, "<")) return text;
  return Replace(kTag.Replace(kFraction.Replace(kMixed.Replace(text, "$1 <frac="), "$1"), ""), "<br>", "\n");
}

std::string Filled(const std::string& form, const NumberEntry::Boxes& boxes) {
  std::string text = form;
  for (const std::string& box : boxes) text = ReplaceFirst(text, "#", box);
  return text;
}

std::string RightAnswer(const Question& question) {
  if (const auto* entry = std::get_if<NumberEntry>(&question.answer)) return Filled(entry->form, entry->accepted.at(0));
  if (const auto* entry = std::get_if<WordEntry>(&question.answer)) return entry->word;
  std::vector<std::string> right;
  for (const Option& option : std::get<Choice>(question.answer).options) {
    if (option.right) right.push_back(option.text);
  }
  return Join(right, ", ");
}

std::string RecordedText(const Question& question) {
  if (!question.recorded.empty()) return question.recorded;
  return Trim(Replace(PlainText(question.text + " " + question.secondLine), "\n", " "));
}

}  // namespace vorby::topics
