// Reads every shipped text table and sheet as a translator's mistakes would show in them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/strings.h"
#include "texts/turkish_suffixes.h"
#include "texts/voseo.h"
#include "texts/wording.h"

namespace vorby {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// The shipped content, beside the test program as the game finds it.
fs::path ContentFolder() {
  const fs::path here = fs::exists("content") ? fs::path("content") : fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(here / "texts") ? here : here / "content";
}

std::vector<fs::path> TextFiles() {
  std::vector<fs::path> files;
  for (const char* folder : {"texts", "sheets", "catalogues", "school"}) {
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder() / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".tsv" || extension == ".csv" || extension == ".json"))
        files.push_back(entry.path());
    }
  }
  return files;
}

char32_t CodePoint(std::string_view character) {
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
  if (character.size() == 1) return byte(0);
  char32_t point = byte(0) & (0x7F >> character.size());
  for (size_t i = 1; i < character.size(); ++i) point = (point << 6) | (byte(i) & 0x3F);
  return point;
}

/// The byte that a character came from when UTF-8 was wrongly read as Windows-1252 (or Latin-1).
std::optional<unsigned> MisreadByte(char32_t point) {
  static const std::map<char32_t, unsigned> kFromHighRow = {
      {U'€', 0x80}, {U'‚', 0x82}, {U'ƒ', 0x83}, {U'„', 0x84}, {U'…', 0x85}, {U'†', 0x86}, {U'‡', 0x87},
      {U'ˆ', 0x88}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'‹', 0x8B}, {U'Œ', 0x8C}, {U'Ž', 0x8E}, {U'‘', 0x91},
      {U'’', 0x92}, {U'“', 0x93}, {U'”', 0x94}, {U'•', 0x95}, {U'–', 0x96}, {U'—', 0x97}, {U'˜', 0x98},
      {U'™', 0x99}, {U'š', 0x9A}, {U'›', 0x9B}, {U'œ', 0x9C}, {U'ž', 0x9E}, {U'Ÿ', 0x9F}};
  if (point < 0x100) return static_cast<unsigned>(point);
  const auto found = kFromHighRow.find(point);
  return found == kFromHighRow.end() ? std::nullopt : std::optional(found->second);
}

/// Runs of characters that are the bytes of one UTF-8 character read one by one, as "Â£" is "£" encoded twice,
/// and the replacement character that a lost byte leaves.
std::vector<std::string> TwiceEncoded(std::string_view text) {
  const std::vector<std::string> characters = Characters(text);
  std::vector<std::string> found;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (CodePoint(characters[i]) == 0xFFFD) found.push_back(characters[i]);
    const std::optional<unsigned> lead = MisreadByte(CodePoint(characters[i]));
    if (!lead || *lead < 0xC2 || *lead > 0xF4) continue;
    const size_t following = *lead < 0xE0 ? 1 : *lead < 0xF0 ? 2 : 3;
    if (i + following >= characters.size()) continue;
    bool continues = true;
    for (size_t j = 1; j <= following; ++j) {
      const std::optional<unsigned> next = MisreadByte(CodePoint(characters[i + j]));
      continues = continues && next && *next >= 0x80 && *next <= 0xBF;
    }
    if (continues) found.push_back(Join({characters.begin() + i, characters.begin() + i + following + 1}, ""));
  }
  return found;
}

/// What a translation must keep from the English: the label's tags, numbered gaps, and the signs that code fills in.
/// A lone sign may be a word, so signs count only in a template that has two kinds of them or more, and a number-bond
/// pair ("13 & 7") is text, which a language may join with its own word.
std::multiset<std::string> Markers(const std::string& written) {
  static const std::regex kMarker(R"(\{\d*\}|[#%^&*]|<[^<>]+>)");
  static const std::regex kPair(R"((\d) & (\d))");
  const std::string text = std::regex_replace(written, kPair, "$1 $2");
  std::multiset<std::string> markers, signs;
  for (std::sregex_iterator it(text.begin(), text.end(), kMarker), end; it != end; ++it)
    (it->length() == 1 ? signs : markers).insert(it->str());
  if (std::set<std::string>(signs.begin(), signs.end()).size() >= 2) markers.insert(signs.begin(), signs.end());
  return markers;
}

TEST(ContentTexts, NoTextIsEncodedTwice) {
  const std::vector<fs::path> files = TextFiles();
  ASSERT_GT(files.size(), 50u);
  for (const fs::path& file : files) EXPECT_THAT(TwiceEncoded(ReadFile(file)), testing::IsEmpty()) << file;
}

TEST(ContentTexts, EveryTranslationKeepsTheEnglishMarkersAndTags) {
  for (const fs::path& file : TextFiles()) {
    if (file.parent_path().string().find("texts/tables") == std::string::npos) continue;
    const std::vector<std::string> rows = Split(ReadFile(file), "\n");
    const std::vector<std::string> header = Split(rows[0], "\t");
    const auto english = std::find(header.begin(), header.end(), "English");
    if (english == header.end()) continue;
    const size_t column = english - header.begin();
    for (size_t row = 1; row < rows.size(); ++row) {
      const std::vector<std::string> cells = Split(rows[row], "\t");
      if (cells.size() <= column) continue;
      const std::multiset<std::string> wanted = Markers(cells[column]);
      for (size_t language = column + 1; language < cells.size(); ++language) {
        if (cells[language].empty() || cells[language] == "\"\"") continue;
        const std::multiset<std::string> kept = Markers(cells[language]);
        EXPECT_TRUE(std::includes(kept.begin(), kept.end(), wanted.begin(), wanted.end()))
            << file << " row " << row + 1 << " in " << header[language] << ": " << cells[language];
      }
    }
  }
}

/// The tables that may leave texts in English, each with the most cells it may leave empty; a table leaves this list
/// when it is done, and no number here may grow.
const std::map<std::string, int> kStillBeingTranslated = {
    // The rows "break" and "End" between the game's word lists mark where a list ends; none is shown.
    {"Meso/Runner", 40},
};

/// How many cells of a table show English to a pupil of a language that the table is written in: empty cells of rows
/// whose English is a text of its own, with words in it. The story menu's quiz (its files 5 and 6) is English only.
/// River Plate Spanish reads English where its column is missing, so a table in Spain's Spanish needs it too, and a
/// River Plate cell that only copies the English of a row that Spain's Spanish translates is untranslated as well.
int UntranslatedCells(const fs::path& file, const std::string& name, std::vector<std::string>& where) {
  const std::vector<std::string> rows = Split(ReadFile(file), "\n");
  const std::vector<std::string> header = Split(rows[0], "\t");
  const auto english = std::find(header.begin(), header.end(), "English");
  if (english == header.end()) return 0;
  const size_t column = english - header.begin();
  const auto spain = std::find(header.begin(), header.end(), "Spanish");
  const auto riverPlate = std::find(header.begin(), header.end(), "RiverPlate");
  if (spain != header.end() && riverPlate == header.end()) {
    where.push_back("no RiverPlate column");
    return 1;
  }
  // A text without two small letters together, such as "12", "XIV" or "NA", reads the same in every language.
  static const std::regex kWord("[a-z]{2}");
  int untranslated = 0;
  for (size_t row = 1; row < rows.size(); ++row) {
    const std::vector<std::string> cells = Split(rows[row], "\t");
    if (cells.size() <= column || cells[column][0] == '@' || !std::regex_search(cells[column], kWord)) continue;
    if (name == "AppMenuText" && (cells[0] == "5" || cells[0] == "6")) continue;
    const size_t spanish = spain - header.begin();
    // Texts that differ only in their spaces are the same text.
    const auto same = [&](size_t language) {
      return Replace(cells[language], " ", "") == Replace(cells[column], " ", "");
    };
    // Words that the River Plate writes as English does, where Spain has a word of its own.
    static const std::set<std::string> kRiverPlateAsEnglish = {"Banana"};
    const auto translated = [&](size_t language) {
      if (language >= cells.size() || cells[language].empty()) return false;
      if (header[language] == "RiverPlate" && kRiverPlateAsEnglish.contains(cells[column])) return true;
      return header[language] != "RiverPlate" || !same(language) || spanish >= cells.size() || same(spanish);
    };
    for (size_t language = column + 1; language < header.size(); ++language) {
      if (translated(language)) continue;
      ++untranslated;
      if (where.size() < 5) where.push_back("row " + std::to_string(row + 1) + " in " + header[language]);
    }
  }
  return untranslated;
}

TEST(ContentTexts, EveryLanguageOfATableHasEveryShownText) {
  const fs::path tables = ContentFolder() / "texts" / "tables";
  std::set<std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(tables)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
    std::string name = fs::relative(entry.path(), tables).replace_extension().generic_string();
    // A stage table is not what a scene reads; its planet's test holds it to its level's table.
    if (std::regex_search(name, std::regex(R"(Stage\d+$)"))) continue;
    std::vector<std::string> where;
    const int untranslated = UntranslatedCells(entry.path(), name, where);
    const auto filling = kStillBeingTranslated.find(name);
    if (filling == kStillBeingTranslated.end()) {
      EXPECT_EQ(untranslated, 0) << name << ": " << Join(where, ", ");
    } else {
      seen.insert(name);
      EXPECT_LE(untranslated, filling->second) << name << ": " << Join(where, ", ");
      EXPECT_GT(untranslated, 0) << name << " is done: take it off the list";
    }
  }
  EXPECT_EQ(seen.size(), kStillBeingTranslated.size()) << "a listed table is gone";
}

/// The cells of a column of every text table, each with the English of its row and where it is.
template <class Check>
void ForEachCellAndItsEnglishIn(std::string_view language, Check check) {
  const fs::path tables = ContentFolder() / "texts" / "tables";
  for (const auto& entry : fs::recursive_directory_iterator(tables)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
    const std::vector<std::string> rows = Split(ReadFile(entry.path()), "\n");
    const std::vector<std::string> header = Split(rows[0], "\t");
    const auto found = std::find(header.begin(), header.end(), language);
    if (found == header.end()) continue;
    const size_t column = found - header.begin();
    const size_t english = std::find(header.begin(), header.end(), "English") - header.begin();
    for (size_t row = 1; row < rows.size(); ++row) {
      const std::vector<std::string> cells = Split(rows[row], "\t");
      if (column < cells.size() && !cells[column].empty())
        check(cells[column], english < cells.size() ? cells[english] : std::string(),
              fs::relative(entry.path(), tables).generic_string() + " row " + std::to_string(row + 1));
    }
  }
}

/// The cells of a column of every text table, with where each is.
template <class Check>
void ForEachCellIn(std::string_view language, Check check) {
  ForEachCellAndItsEnglishIn(
      language, [&](const std::string& cell, const std::string&, const std::string& where) { check(cell, where); });
}

TEST(ContentTexts, SpainsSpanishSpeaksToThePupilAsTu) {
  ForEachCellIn("Spanish", [](const std::string& cell, const std::string& where) {
    EXPECT_FALSE(SpeaksVoseo(Replace(cell, "\\n", " "))) << where << ": " << cell;
  });
  EXPECT_TRUE(SpeaksVoseo("¡Tocá la pantalla!\nAcá tenés"));
  EXPECT_TRUE(SpeaksVoseo("¿SABÉS cuánto es?"));
  EXPECT_FALSE(SpeaksVoseo("¡Toca la pantalla! Aquí tienes lo que está y estará."));
}

TEST(ContentTexts, TheRiverPlateSpeaksToThePupilAsVos) {
  // A stage table that repeats the English in this column ("Ten") is not Spanish at all.
  const auto check = [](const std::string& cell, const std::string& english, const std::string& where) {
    if (cell != english) EXPECT_THAT(TuForms(cell), testing::IsEmpty()) << where << ": " << cell;
  };
  ForEachCellAndItsEnglishIn("RiverPlate", check);
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {"Toca la pantalla y después pulsa el botón.", {"toca"}},
      {"¡Ayúdalo! Si aciertas, puedes seguir.\nArrástrala aquí, ponlo ahí y haz lo contrario.",
       {"ayúdalo", "aciertas", "puedes", "arrástrala", "ponlo", "haz"}},
      {"¿Sabes qué hay para ti? ¡Escóndete! Mantén <b>pulsado</b>. Tú también.",
       {"sabes", "ti", "escóndete", "mantén", "tú"}},
      // What the River Plate says, and the third person that looks like a "tú" imperative.
      {"Tocá la pantalla. Tocalo, ayudame y escondete. Podés, sabés, sos. Aprendételas y decímelo.", {}},
      {"Vorby toca la bomba y la que toca gana. Se ve a la izquierda. Como se ve. Para sacársela. Ta-te-ti.", {}},
      {"¡Vezizodav mira! Lanzas y difíciles, Sé rápido y de sal.", {}}};
  for (const auto& [text, forms] : kCases) EXPECT_EQ(TuForms(text), forms) << text;
}

/// The story's people and planets named in Latin letters, as a whole word; a row's leading key ("Vid_meso_arrival|")
/// is not a name.
std::vector<std::string> LatinNames(const std::string& cell) {
  static const std::regex kKey(R"(^(Vid|Lvl|Ach|Col\d)_[A-Za-z0-9_]+\|)");
  static const std::regex kName(
      R"((^|[^A-Za-z_])(Vorby|Yunna|Vezizodav|Vezlings?|Rezevi|Byrov|Radazoz|Rurore|Meso|Vodovadi|Reravezud|)"
      R"(Zudezodez|Vevuzi|Daverod|Mechanus|Phobia)(?=[^A-Za-z_]|$))");
  const std::string text = std::regex_replace(cell, kKey, "");
  std::vector<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it) names.push_back((*it)[2]);
  return names;
}

TEST(ContentTexts, RussianAndArabicWriteTheStorysNamesInTheirOwnLetters) {
  const fs::path tables = ContentFolder() / "texts" / "tables";
  for (const auto& entry : fs::recursive_directory_iterator(tables)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
    const std::vector<std::string> rows = Split(ReadFile(entry.path()), "\n");
    const std::vector<std::string> header = Split(rows[0], "\t");
    for (const char* language : {"Russian", "Arabic"}) {
      const auto found = std::find(header.begin(), header.end(), language);
      if (found == header.end()) continue;
      const size_t column = found - header.begin();
      for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string> cells = Split(rows[row], "\t");
        if (column < cells.size())
          EXPECT_THAT(LatinNames(cells[column]), testing::IsEmpty())
              << entry.path().filename() << " row " << row + 1 << " " << language << ": " << cells[column];
      }
    }
  }
  EXPECT_THAT(LatinNames("Vid_meso_arrival_1|Vorby и Юнна садятся на Мезо."), testing::ElementsAre("Vorby"));
  EXPECT_THAT(LatinNames("Ach_Meso|Мезо|Пройдено: Мезо, а Vezlings ушли"), testing::ElementsAre("Vezlings"));
  EXPECT_THAT(LatinNames("Lvl_meso01|Vorbyland|vid_meso"), testing::IsEmpty());
}

TEST(ContentTexts, ATurkishSuffixAfterANumberFollowsTheNumberAsItIsSaid) {
  // A suffix after a gap ("Vorby ...'de", "{}:{:02}'yi") is set in harmony as the gap is filled, by the code that reads
  // these tables.
  static const std::set<std::string> kFilledInHarmony = {
      "AppTexts.tsv", "PictureFacts.tsv", "Zudezodez/ComparingCards.tsv", "ZudezodezComparingCardsStage1.tsv"};
  static const std::regex kSuffixAfterGap(R"((\{[^{}]*\}|\.\.\.|[#$*&^])('|’)([a-z]|ç|ğ|ı|ö|ş|ü))");
  ForEachCellIn("Turkish", [](const std::string& cell, const std::string& where) {
    EXPECT_EQ(WithTurkishSuffixes(cell), cell) << where;
    if (std::regex_search(cell, kSuffixAfterGap))
      EXPECT_TRUE(kFilledInHarmony.contains(where.substr(0, where.find(" row ")))) << where << ": " << cell;
  });
}

/// The signs of a French text that have no space that does not break before them, each with what stands before it. A
/// colon in a time, a ratio or between gaps ("12:00", "50:50", "{}:{:02}", "{}:?"), a choice of words
/// ("{one:mot|other:mots}"), a quoted sign and a sign after another or at the start of a line need none.
std::vector<std::string> FrenchSignsWithoutTheirSpace(const std::string& text) {
  constexpr std::string_view kNoBreak[] = {"\u00A0", "\u202F"};
  std::vector<std::string> found;
  int braces = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const char sign = text[at];
    braces += sign == '{' ? 1 : sign == '}' ? -1 : 0;
    if (braces > 0 || !Contains(":;!?", std::string(1, sign))) continue;
    const std::string_view before = std::string_view(text).substr(0, at);
    const char last = before.empty() ? '\n' : before.back(), next = at + 1 < text.size() ? text[at + 1] : ' ';
    const bool figures =
        sign == ':' && (std::isdigit(last) || last == '}') && (std::isdigit(next) || next == '{' || next == '?');
    const bool spaced = std::any_of(std::begin(kNoBreak), std::end(kNoBreak),
                                    [&](std::string_view space) { return before.ends_with(space); });
    if (spaced || figures || Contains(":;!?\n", std::string(1, last)) || before.ends_with("\\n") ||
        (last == '\'' && next == '\'')) {
      continue;
    }
    // The word before it, and any space between.
    const size_t word = before.find_last_of(' ', before.find_last_not_of(' '));
    found.push_back(std::string(before.substr(word == std::string_view::npos ? 0 : word + 1)) + sign);
  }
  return found;
}

TEST(ContentTexts, FrenchSetsASpaceThatDoesNotBreakBeforeEachColonSemicolonAndMark) {
  ForEachCellIn("French", [](const std::string& cell, const std::string& where) {
    EXPECT_THAT(FrenchSignsWithoutTheirSpace(WithFrenchSpaces(cell)), testing::IsEmpty()) << where << ": " << cell;
  });
  EXPECT_THAT(FrenchSignsWithoutTheirSpace("Mission 1: trouve-les! Prêt ?"),
              testing::ElementsAre("1:", "trouve-les!", "Prêt ?"));
  EXPECT_THAT(
      FrenchSignsWithoutTheirSpace(WithFrenchSpaces("Toi : {}. À 12:00, 50:50 ; {}:{:02} ?! {one:mot|other:mots}")),
      testing::IsEmpty());
}

TEST(ContentTexts, TheCheckFindsAPoundSignEncodedTwiceButNotVietnameseLetters) {
  EXPECT_THAT(TwiceEncoded("# Â£ на 0 больше"), testing::ElementsAre("Â£"));
  EXPECT_THAT(TwiceEncoded("â€™ and Ð¡"), testing::ElementsAre("â€™", "Ð¡"));
  EXPECT_THAT(TwiceEncoded("Âm thanh, Điều chỉnh Âm lượng, São Paulo, £5"), testing::IsEmpty());
}

}  // namespace
}  // namespace vorby
