#include "texts/text_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "texts/sheet_reader.h"
#include "texts/text_table.h"

namespace vorby {
namespace {

constexpr const char* kLanguageKey = "UserLanguage";
constexpr const char* kMenuTable = "GenericMenus";
constexpr const char* kNoSuchFile = "There is no such text file!";
constexpr const char* kNoSuchLine = "There is no such text line!";

/// A search of the scene would miss those on objects that are switched off.
struct TextsInUse {
  std::vector<Ref<GetText>> all;

  std::vector<Ref<GetText>>& Living() {
    std::erase_if(all, [](const Ref<GetText>& text) { return !text; });
    return all;
  }
};

const GenericStorage::File* FindFile(std::string_view table, int file) {
  const GenericStorage::Files& files = GenericStorage::Named(table).GetTextStorage(TextReader::getLang());
  return file >= 0 && file < std::ssize(files) && files[file] ? &*files[file] : nullptr;
}

Ref<TextReader> SceneReader() {
  const Ref<Camera> camera = MainCamera();
  return camera ? camera->Get<TextReader>() : nullptr;
}

/// The local rectangle of each line's first run of "_".
std::vector<Rect> GapsOf(const Label& label) {
  std::vector<Rect> gaps;
  const std::vector<std::string> characters = Characters(label.plainText());
  bool lineHasGap = false;
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (characters[i] == "\n") lineHasGap = false;
    if (characters[i] != "_" || lineHasGap) continue;
    lineHasGap = true;
    const Rect first = label.CharacterBounds(i);
    while (i + 1 < std::ssize(characters) && characters[i + 1] == "_") ++i;
    const Rect last = label.CharacterBounds(i);
    gaps.push_back(
        {{std::min(first.min.x, last.min.x), first.min.y}, {std::max(first.max.x, last.max.x), first.max.y}});
  }
  return gaps;
}

/// What the answer shows, its only child or else its second, keeps its own width.
void StretchOverGap(Ref<Object> answer, const Label& label, Rect gap) {
  const Ref<Object> content = answer->childCount() > 0 ? answer->Child(std::min(answer->childCount() - 1, 1)) : nullptr;
  const Vec3 before = answer->localScale();
  const float width = gap.size().x * label.worldScale().x;
  answer->SetLocalScale({width, before.y, before.z});
  answer->SetPosition({label.ToWorld(gap.centre()).xy(), answer->position().z});
  if (!content || width == 0) return;
  const Vec3 own = content->localScale();
  content->SetLocalScale({own.x * before.x / width, own.y, own.z});
  content->SetLocalPosition({});
}

Ref<GetText> Attach(Ref<Label> label) {
  const Ref<GetText> existing = label->Get<GetText>();
  return existing ? existing : label->Add<GetText>();
}

}  // namespace

std::string TextReader::GetText(int file, int paragraph) const { return TableText(table_, file, paragraph); }

std::vector<std::string> TextReader::GetFile(int file) const {
  const GenericStorage::File* paragraphs = FindFile(table_, file);
  return paragraphs ? *paragraphs : GenericStorage::File();
}

std::string TextReader::GetGenericMenu(int paragraph) { return TableText(kMenuTable, 0, paragraph); }

int TextReader::getLang() {
  const int language = prefs::GetInt(kLanguageKey, kEnglish);
  return language >= 0 && language < kLanguageCount ? language : kEnglish;
}

void TextReader::ChangeLanguage(int language) {
  prefs::SetInt(kLanguageKey, language);
  for (const auto& text : RunWide<TextsInUse>().Living()) {
    if (!text->CUSTOM) text->GetTheText();
  }
}

std::string TableText(std::string_view table, int file, int paragraph) {
  const GenericStorage::File* paragraphs = FindFile(table, file);
  if (!paragraphs) return kNoSuchFile;
  return paragraph >= 0 && paragraph < std::ssize(*paragraphs) ? (*paragraphs)[paragraph] : kNoSuchLine;
}

std::string SceneText(int file, int paragraph) {
  const Ref<TextReader> reader = SceneReader();
  return reader ? reader->GetText(file, paragraph) : kNoSuchFile;
}

int SceneLanguage() { return SceneReader() ? TextReader::getLang() : kEnglish; }

std::string MenuText(MenuWord word) { return TextReader::GetGenericMenu(static_cast<int>(word)); }

namespace {

/// What follows the key in the cells of the row whose key is `id`, in English and in the pupil's language; none when no
/// row has it.
std::optional<std::pair<std::string, std::string>> KeyedRow(std::string_view table, int file, std::string_view id) {
  const GenericStorage& storage = GenericStorage::Named(table);
  const auto texts = [&](int language) -> const GenericStorage::File* {
    const GenericStorage::Files& files = storage.GetTextStorage(language);
    return file < std::ssize(files) && files[file] ? &*files[file] : nullptr;
  };
  const GenericStorage::File *english = texts(kEnglish), *local = texts(TextReader::getLang());
  if (!english || !local) return std::nullopt;
  for (size_t row = 0; row < english->size() && row < local->size(); ++row) {
    const std::vector<std::string> text = Split((*english)[row], "|"), translated = Split((*local)[row], "|");
    if (text.size() < 2 || text[0] != id || translated.size() < 2 || translated[0] != id) continue;
    return std::pair{(*english)[row].substr(id.size() + 1), (*local)[row].substr(id.size() + 1)};
  }
  return std::nullopt;
}

/// The name that the level's card or its row gives, with the rest of `title` after it.
std::string CardName(std::string_view level, const std::string& title) {
  // The story menu's cards (file 2 of its table), then the names of the levels that have no card.
  constexpr std::pair<const char*, int> kNames[] = {{"AppMenuText", 2}, {"LevelTitles", 0}};
  if (level.empty()) return title;
  // A later stage ("Lvl_f01_2") has the card of its level's first stage.
  const std::string firstStage(level.substr(0, level.find('_', level.find('_') + 1)));
  for (const auto& [table, file] : kNames) {
    for (const std::string& id : {std::string(level), firstStage}) {
      const auto row = KeyedRow(table, file, id);
      if (!row) continue;
      // A card goes on with its description after another "|".
      const std::string name = row->first.substr(0, row->first.find('|')),
                        named = row->second.substr(0, row->second.find('|'));
      if (named.empty() || name.empty()) return title;
      if (title.starts_with(name)) return named + title.substr(name.size());
      // An Arabic later stage puts its stage before a Latin name: "المرحلة 4: Sorting Nuts".
      if (title.ends_with(": " + name)) return title.substr(0, title.size() - name.size()) + named;
      return title;
    }
  }
  return title;
}

}  // namespace

namespace {

/// `words` with its first "{}" filled by `first` and the next by `second`, whatever braces those hold.
std::string FilledIn(std::string words, std::string_view first, std::string_view second) {
  const size_t one = words.find("{}");
  if (one == std::string::npos) return std::string(first);
  words.replace(one, 2, first);
  const size_t two = words.find("{}", one + first.size());
  return two == std::string::npos ? words : words.replace(two, 2, second);
}

}  // namespace

std::string LevelTitle(std::string_view level, const std::string& title) {
  const std::string named = CardName(level, title);
  // A later stage, "Peckish Pirate: Stage 2", says its stage in the pupil's words too.
  constexpr std::string_view kStage = ": Stage ";
  const size_t at = named.rfind(kStage);
  if (at == std::string::npos) return named;
  const std::string number = named.substr(at + kStage.size());
  if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) return named;
  const std::string name = named.substr(0, at);
  if (StageComesFirst(name)) return fmt::format(fmt::runtime(OwnText("Stage {}: {}", "AppTexts")), number, name);
  return FilledIn(OwnText("{}: Stage {}", "AppTexts"), name, number);
}

std::string Labelled(std::string_view name, std::string_view detail) {
  return FilledIn(OwnText("{}: {}", "AppTexts"), name, detail);
}

bool StageComesFirst(std::string_view name) {
  // An Arabic letter's first byte lies from 0xD8 to 0xDB.
  return TextReader::getLang() == kArabic &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return c >= 0xD8 && c <= 0xDB; });
}

std::string LevelDescription(std::string_view level, const std::string& description) {
  // The story menu's cards, `key|name|description`, then the descriptions of the other levels, `key|description`.
  constexpr std::pair<const char*, int> kDescriptions[] = {{"AppMenuText", 2}, {"LevelDescriptions", 0}};
  const auto last = [](const std::string& cell) { return cell.substr(cell.rfind('|') + 1); };
  for (const auto& [table, file] : kDescriptions) {
    const auto row = KeyedRow(table, file, level);
    // A row written for other English words no longer says what the level is; an empty cell holds the English.
    if (!row || last(row->first) != description) continue;
    const std::string local = last(row->second);
    if (!local.empty() && local != description) return local;
  }
  return description;
}

std::optional<std::string> KeyedText(std::string_view table, int file, std::string_view key, int language) {
  const GenericStorage::Files& files = GenericStorage::Named(table).GetTextStorage(language);
  if (file < 0 || file >= std::ssize(files) || !files[file]) return std::nullopt;
  for (const std::string& cell : *files[file]) {
    const std::vector<std::string> parts = Split(cell, "|");
    if (parts.size() >= 2 && parts[0] == key) return parts[1];
  }
  return std::nullopt;
}

std::string OwnText(const std::string& english) { return OwnText(english, "OwnTexts"); }

std::string PlanetName(const std::string& english) { return OwnText(english); }

std::string OwnText(const std::string& english, std::string_view table) {
  const GenericStorage& storage = GenericStorage::Named(table);
  const GenericStorage::Files &inEnglish = storage.GetTextStorage(kEnglish),
                              &local = storage.GetTextStorage(TextReader::getLang());
  if (inEnglish.empty() || local.empty() || !inEnglish[0] || !local[0]) return english;
  const GenericStorage::File &rows = *inEnglish[0], &translated = *local[0];
  for (size_t row = 0; row < rows.size() && row < translated.size(); ++row) {
    if (rows[row] == english) return translated[row].empty() ? english : translated[row];
  }
  return english;
}

void GetText::OnCreate() { RunWide<TextsInUse>().Living().push_back(this); }

void GetText::Start() {
  if (!CUSTOM) GetTheText();
}

void GetText::GetTheText() {
  TextPos(genericMenu ? TextReader::GetGenericMenu(paragraph) : generic ? "" : SceneText(file, paragraph));
  const Ref<BoxCollider> collider = Get<BoxCollider>();
  if (FitColliders && collider) collider->size.x = Get<Label>()->localBounds().size().x;
}

std::string GetText::TextPos(std::string_view value) {
  const Ref<Label> label = Get<Label>();
  label->text = WithLineBreaks(value);
  if (!answers.empty()) {
    const std::vector<Rect> gaps = GapsOf(*label);
    for (size_t i = 0; i < gaps.size() && i < answers.size(); ++i) StretchOverGap(answers[i], *label, gaps[i]);
  }
  return label->text;
}

Ref<GetText> ShowText(Ref<Label> label, int file, int paragraph) {
  const Ref<GetText> text = Attach(label);
  text->genericMenu = false;
  text->file = file;
  text->paragraph = paragraph;
  text->GetTheText();
  return text;
}

Ref<GetText> ShowMenuWord(Ref<Label> label, MenuWord word) {
  const Ref<GetText> text = Attach(label);
  text->genericMenu = true;
  text->paragraph = static_cast<int>(word);
  text->GetTheText();
  return text;
}

}  // namespace vorby
