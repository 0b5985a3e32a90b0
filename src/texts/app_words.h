// The words of the app's own screens (the hub, a subject's menu, the pet room), in the pupil's language:
// content/texts/tables/AppTexts.tsv holds each one's translations on the row whose English cell is its English words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/dates.h"
#include "engine/scene/component.h"

namespace vorby {

/// `english` in the pupil's language; `english` itself where the table has no words for it.
std::string AppText(const std::string& english);
/// The same with its "{}" replaced by `value`.
std::string AppText(const std::string& english, std::string_view value);
/// The same with each "{}" in turn replaced by the next of `values`.
std::string AppText(const std::string& english, std::initializer_list<std::string_view> values);
/// A day as the pupil's language writes it in figures, "13/03/2026" or "13.03.2026".
std::string DayText(const DateTime& day);
/// The name of the month `month` (1 for January) in the pupil's language.
std::string MonthText(int month);
/// The same with its "{}" replaced by `number`, and the choice of a noun's forms after it,
/// "{one:day|other:days}", in the form that the number takes.
std::string AppCount(const std::string& english, int number);
/// The same with each "{}" in turn replaced by the next of `numbers`, and each choice of forms in the form that the
/// number before it takes: "{} {one:question|other:questions}, {} {one:minute|other:minutes}".
std::string AppCount(const std::string& english, std::initializer_list<int> numbers);
/// A topic's name in the pupil's language, from content/texts/tables/TopicNames.tsv.
std::string TopicText(const std::string& english);
/// A place in a ranking, as "1st" in English, "1.º" in Spanish or "1-е" in Russian.
std::string PlaceText(int place);

/// Builds its scene again when the pupil chooses another language, so that every word on it changes.
class RedrawOnLanguage : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  int language_ = 0;
};

}  // namespace vorby
