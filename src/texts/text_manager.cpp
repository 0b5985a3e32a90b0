/*
 * Serves numbered lines from files of a hundred, each loaded when one of its lines is first asked
 * for. `GetText` works out the block, has `LoadedLines` read it through `GetFile`, and answers
 * from the map.
 */
#include "texts/text_manager.h"

#include <map>
#include <set>

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "texts/language.h"
#include "texts/sheet_reader.h"

namespace vorby {
namespace {

constexpr int kLinesInBlock = 100;
enum Field { kNumberField, kNameField, kTextField };

constexpr int BlockOf(int line) { return (line - 1) / kLinesInBlock; }

struct LoadedLines {
  std::set<int> blocks;
  std::map<int, std::string> texts;

  /// A row is the line that its first field names, so that a block can have gaps; failing that, the line of its place.
  void Load(int block) {
    int place = block * kLinesInBlock;
    for (const std::string& row : TextManager::GetFile(std::to_string(block))) {
      // Counted before a short row is skipped, so that row still takes up a place. The first row
      // of block 2 is 201.
      ++place;
      const std::vector<std::string> fields = Split(row, "\t");
      if (fields.size() <= kTextField) continue;
      const int line = ParseInt(fields[kNumberField]).value_or(place);
      // The block is tested first, so a line that belongs elsewhere is never stored. Of two rows
      // with one number, the first stays.
      if (BlockOf(line) != block || !texts.emplace(line, WithLineBreaks(fields[kTextField])).second) {
        log::Error("Language line {} is repeated in block {}, or does not belong there", line, block);
      }
    }
  }
};

}  // namespace

std::string TextManager::GetText(int line) {
  LoadedLines& loaded = RunWide<LoadedLines>();
  // The block is marked before it loads, so a missing file is not tried again at each call. Lines
  // below 1 are kept out because the division would put 0 in block 0.
  if (line >= 1 && loaded.blocks.insert(BlockOf(line)).second) loaded.Load(BlockOf(line));
  if (const auto found = loaded.texts.find(line); found != loaded.texts.end()) return found->second;
  log::Error("There is no language line {}", line);
  return "";
}

std::vector<std::string> TextManager::GetFile(std::string_view name) {
  const std::string resource = fmt::format("texts/{}/{}", kLanguages[kEnglish].id, name);
  const std::optional<std::string> bytes = resources::Read(resource);
  if (!bytes) log::Debug("Wrong path: {}", resource);
  return SplitLines(DecodeText(bytes.value_or("")));
}

}  // namespace vorby
