// Checks single cells of the text tables.
#pragma once

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "texts/text_reader.h"

namespace vorby::story {

// One cell of a text table, with the words it must hold in one language.
struct ExpectedText {
  int language;
  const char* table;
  int file, paragraph;
  const char* text;
};

inline void ExpectTexts(std::initializer_list<ExpectedText> texts) {
  Pilot pilot;
  for (const ExpectedText& each : texts) {
    // Set for each row, so rows may mix languages in any order.
    TextReader::ChangeLanguage(each.language);
    EXPECT_EQ(TableText(each.table, each.file, each.paragraph), each.text) << each.table;
  }
}

}  // namespace vorby::story
