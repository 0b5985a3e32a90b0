#include "framework/kit/keypads.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/units.h"

namespace vorby::kit {
namespace {

constexpr char kDelete[] = "Delete", kSubmit[] = "Submit", kShift[] = "Shift";
constexpr float kGapShare = 0.09f;
constexpr float kTrayMargin = 0.4f, kTrayRadius = 0.6f;
constexpr const char* kLetterRows[] = {"qwertyuiop", "asdfghjkl'-", "zxcvbnm"};

struct Cell {
  std::string key;
  float width = 1;  ///< in keys
  /// What the key shows, when it is not the character that it types.
  std::string face;
};
using Row = std::vector<Cell>;

Row RowOf(std::string_view characters, const Row& then = {}) {
  Row row;
  for (const std::string& character : Characters(characters)) row.push_back({character});
  row.insert(row.end(), then.begin(), then.end());
  return row;
}

void AddKey(Ref<Keypad> keypad, const Cell& cell, Vec2 centre, Vec2 size) {
  const std::string& key = cell.key;
  ButtonStyle style{.size = size, .fontSize = std::min(size.y, size.x) * 5, .name = key, .radius = size.y * 0.2f};
  if (key == kDelete) {
    style.colour = kStop;
    style.icon = "art/ui/delete";
    keypad->deleteKey = Button(keypad, centre, "", style)->OnTap(keypad, &Keypad::PressDelete);
    keypad->deleteKey->hotkey = "backspace";
  } else if (key == kShift) {
    style.colour = kCalm;
    style.icon = "art/ui/shift";
    keypad->shiftKey = Button(keypad, centre, "", style)->OnTap(keypad, &Keypad::PressShift);
  } else if (key == kSubmit) {
    // A tick says it in every language, where the word would be English in all of them.
    style.colour = kGo;
    style.icon = "art/ui/tick";
    keypad->submitKey = Button(keypad, centre, "", style)->OnTap(keypad, &Keypad::PressSubmit);
    keypad->submitKey->hotkey = "return";
  } else {
    const std::string face = !cell.face.empty() ? cell.face : key == " " ? "␣" : key;
    const auto button = Button(keypad, centre, face, style);
    keypad->keys.push_back(button->OnTap(keypad, &Keypad::PressKey, key));
  }
}

/// Each row is centred.
void AddRows(Ref<Keypad> keypad, const std::vector<Row>& rows, Vec2 pitch) {
  const float gap = pitch.y * kGapShare;
  float y = (rows.size() - 1) * pitch.y / 2;
  for (const Row& row : rows) {
    float x = 0;
    for (const Cell& cell : row) x -= cell.width * pitch.x / 2;
    for (const Cell& cell : row) {
      const float width = cell.width * pitch.x;
      AddKey(keypad, cell, {x + width / 2, y}, {width - gap, pitch.y - gap});
      x += width;
    }
    y -= pitch.y;
  }
}

/// A tray under rows of keys that are `pitch` apart.
void AddTray(Ref<Keypad> keypad, const std::vector<Row>& rows, Vec2 pitch) {
  float widest = 0;
  for (const Row& row : rows) {
    float width = 0;
    for (const Cell& cell : row) width += cell.width;
    widest = std::max(widest, width);
  }
  const Vec2 size{widest * pitch.x + kTrayMargin, rows.size() * pitch.y + kTrayMargin};
  const Ref<Panel> tray = Pill(keypad, {}, size);
  tray->radius = kTrayRadius;
  // Solid, unlike the see-through pills of the top bar: what moves behind the keys, as a river does, shows nowhere
  // through them, and the window is not drawn again under them as it moves.
  tray->colour = kInk;
}

std::vector<Row> BlockRows(const KeypadOptions& options) {
  const std::vector<std::string>& extra = options.extraKeys;
  std::vector<Row> rows{RowOf("789"), RowOf("456"), RowOf("123"), {{kDelete}, {"0", extra.empty() ? 2.f : 1.f}}};
  if (!extra.empty()) rows.back().push_back({extra[0]});
  Row last;
  for (size_t i = 1; i < extra.size(); ++i) last.push_back({extra[i]});
  if (options.submit) last.push_back({kSubmit, std::max(1.f, 3.f - last.size())});
  if (!last.empty()) rows.push_back(last);
  return rows;
}

Row LongRow(const KeypadOptions& options) {
  Row row = RowOf("1234567890" + Join(options.extraKeys, ""), {{kDelete}});
  if (options.submit) row.push_back({kSubmit, 2});
  return row;
}

/// A key for each of the characters that the letter rows lack.
Row FurtherKeys(std::string_view characters) {
  constexpr float kSpaceBarWidth = 5;
  std::string known;
  for (const char* letters : kLetterRows) known += letters;
  Row row;
  for (const std::string& character : Characters(Lower(characters))) {
    if (Contains(known, character)) continue;
    known += character;
    row.push_back({character, character == " " ? kSpaceBarWidth : 1});
  }
  return row;
}

}  // namespace

int KeyboardRows(std::string_view mustType) { return std::ssize(kLetterRows) + !FurtherKeys(mustType).empty(); }

Ref<Keypad> NumberKeypad(Ref<Node> parent, Vec3 centre, const KeypadOptions& options) {
  const auto keypad = NewObject(parent, "Keypad", centre)->Add<Keypad>();
  std::vector<Row> rows = options.row ? std::vector<Row>{LongRow(options)} : BlockRows(options);
  // Among numbers the hyphen key is a minus, and shows the sign that the questions write; it types "-" all the same.
  // The point key types the pupil's decimal mark, the comma in French, which the game reads as the point.
  for (Row& row : rows) {
    for (Cell& cell : row) {
      if (cell.key == "-") cell.face = "−";
      if (cell.key == ".") cell.key = DecimalMark();
    }
  }
  if (options.tray) AddTray(keypad, rows, {options.pitch, options.pitch});
  AddRows(keypad, rows, {options.pitch, options.pitch});
  return keypad;
}

Ref<Keypad> LetterKeyboard(Ref<Node> parent, Vec3 centre, const KeyboardOptions& options) {
  std::vector<Row> rows{RowOf(kLetterRows[0], {{kDelete}}), RowOf(kLetterRows[1]), RowOf(kLetterRows[2])};
  if (options.shift) rows.back().insert(rows.back().begin(), {kShift, 1.5f});
  if (options.submit) rows.back().push_back({kSubmit, 2.5f});
  if (const Row further = FurtherKeys(options.mustType); !further.empty()) rows.push_back(further);

  const auto keypad = NewObject(parent, "Keyboard", centre)->Add<Keypad>();
  AddTray(keypad, rows, {options.pitch, options.rowHeight});
  AddRows(keypad, rows, {options.pitch, options.rowHeight});
  return keypad;
}

Ref<Keypad> CharacterKeypad(Ref<Node> parent, Vec3 centre, std::string_view characters,
                            const CharacterKeypadOptions& options) {
  std::vector<Cell> cells;
  for (const std::string& character : Characters(characters)) cells.push_back({character});
  cells.push_back({kDelete});
  const int rows = std::max(options.rows, 1);
  const size_t perRow = (cells.size() + rows - 1) / rows;
  std::vector<Row> laidOut;
  for (size_t first = 0; first < cells.size(); first += perRow) {
    laidOut.emplace_back(cells.begin() + first, cells.begin() + std::min(first + perRow, cells.size()));
  }
  const float pitch = std::min(options.pitch, options.width / static_cast<float>(perRow));
  const auto keypad = NewObject(parent, "Keypad", centre)->Add<Keypad>();
  AddRows(keypad, laidOut, {pitch, options.rowHeight});
  return keypad;
}

Ref<Keypad> FullKeyboard(Ref<Node> parent, Vec3 centre) {
  constexpr Vec2 kPitch{2.08, 1.68};
  std::vector<Row> rows{RowOf("1234567890-_=", {{kDelete, 2}}), RowOf("qwertyuiop@#!?&"),
                        RowOf("asdfghjkl'.,*", {{kSubmit, 2}}), RowOf("zxcvbnm", {{" ", 3.5f}, {"$"}, {"%"}, {"+"}})};
  rows.back().insert(rows.back().begin(), {kShift, 1.5f});
  const auto keypad = NewObject(parent, "Keyboard", centre)->Add<Keypad>();
  AddRows(keypad, rows, kPitch);
  return keypad;
}

}  // namespace vorby::kit
