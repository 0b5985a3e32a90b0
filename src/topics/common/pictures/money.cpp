/*
 * Looks up coins and notes by name in a fixed table and lays their pictures out in rows. A table
 * entry decides everything about a piece: whether it is a coin or a note, its outline, its colours
 * and the text on it. The check for a known name and the drawing use the same lookup, so a name
 * that passes the check can be drawn.
 */
#include "topics/common/pictures/money.h"

#include <stdexcept>

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr Colour kCopper = Hex(0xE8A074), kSilver = Hex(0xDDE1EA), kGold = Hex(0xF3CD5C);
constexpr float kUnitsPerMillimetre = 0.125f, kGap = 0.4f, kLoneCoinScale = 1.5f;
constexpr Vec2 kNoteSize{6, 3.2};

// The middle defaults to the main colour, so only coins of two colours need to name it.
struct Piece {
  std::string_view name;
  const char* face;
  Colour colour;
  float millimetres = 0;  ///< across a coin; 0 for a note
  int sides = 0;          ///< 0 for a round coin
  Colour middle = colour;
};

constexpr Piece kPieces[] = {
    {"1p coin", "1p", kCopper, 20.3f},
    {"2p coin", "2p", kCopper, 25.9f},
    {"5p coin", "5p", kSilver, 18},
    {"10p coin", "10p", kSilver, 24.5f},
    {"20p coin", "20p", kSilver, 21.4f, 7},
    {"50p coin", "50p", kSilver, 27.3f, 7},
    {"£1 coin", "£1", kGold, 23.4f, 12, kSilver},
    {"£2 coin", "£2", kGold, 28.4f, 0, kSilver},
    {"£5 note", "£5", Hex(0x8ADBD6)},
    {"£10 note", "£10", kOrange},
    {"£20 note", "£20", kPurple},
    {"£50 note", "£50", kRed},
    {"5 cent", "5¢", kSilver, 21.2f},
    {"10 cent", "10¢", kSilver, 18},
    {"25 cent", "25¢", kSilver, 23.9f},
    {"1 dollar", "$1", kGold, 26.5f, 11},
    {"2 dollar", "$2", kSilver, 28, 0, kGold},
    {"5 dollar", "$5", kBlue},
    {"10 dollar", "$10", kPurple},
    {"20 dollar", "$20", kGreen},
    {"50 dollar", "$50", kRed},
};

// Names must match exactly. The result points into the constant table, so it stays valid, and is
// null for an unknown name.
const Piece* FindPiece(std::string_view name) {
  for (const Piece& piece : kPieces) {
    if (piece.name == name) return &piece;
  }
  return nullptr;
}

Figure Coin(const Piece& coin, float scale) {
  // A 2p coin is 25.9 * 0.125, or about 3.24, across at scale 1, and half as large again on its
  // own.
  const float radius = scale * coin.millimetres * kUnitsPerMillimetre / 2;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> metal = AddDrawing(parent);
    const Stroke edge{coin.colour.Darker(0.45f), 0.1f};
    std::vector<Vec2> corners;
    // The first corner is at the top, and the radius reaches to the corners. A round coin has no
    // sides, so the loop never divides by zero and leaves the list empty, which selects the circle
    // below.
    for (int i = 0; i < coin.sides; ++i) corners.push_back(Direction(90 + 360.f * i / coin.sides) * radius);
    if (corners.empty()) {
      metal->Circle({}, radius, coin.colour, edge);
    } else {
      metal->Polygon(corners, coin.colour, edge);
    }
    metal->Circle({}, radius * 0.74f, coin.middle.Lighter(0.25f), {coin.colour.Darker(0.2f), 0.05f});
    Write(parent, coin.face, {}, radius * 7);
  };
  // The extra 0.05 is the half of the edge's stroke that lies outside the radius.
  return {coin.face, Vec2{2, 2} * (radius + 0.05f), draw};
}

Figure Note(const Piece& note) {
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> paper = AddDrawing(parent);
    paper->Box(Rect::Around({}, kNoteSize - Vec2{0.1, 0.1}), note.colour, {note.colour.Darker(0.45f), 0.1f}, 0.15f);
    paper->Box(Rect::Around({}, kNoteSize - Vec2{0.6, 0.6}), kClear, {note.colour.Lighter(0.6f), 0.07f}, 0.1f);
    paper->Ellipse({1.5, 0}, {0.9, 1.1}, note.colour.Lighter(0.6f));
    AddSprite(parent, note.face[0] == '$' ? "stock/maple-leaf" : "stock/crown", {1.5, 0.05}, 1.3f);
    Write(parent, note.face, {-1, 0}, 14);
  };
  return {note.face, kNoteSize, draw};
}

Figure Money(std::string_view name, float coinScale) {
  const Piece* piece = FindPiece(name);
  if (!piece) throw std::invalid_argument(fmt::format("there is no coin or note called {}", name));
  // Notes all have one size and ignore the scale.
  return piece->millimetres > 0 ? Coin(*piece, coinScale) : Note(*piece);
}

}  // namespace

bool IsMoney(std::string_view name) { return FindPiece(name) != nullptr; }

Figure Purse(const std::vector<std::string>& names, float width) {
  std::vector<Figure> rows{Figure{}};
  for (const std::string& name : names) {
    // Only a list of exactly one name gets the larger scale; a second piece brings both back to
    // their relative sizes.
    const Figure piece = Money(name, names.size() == 1 ? kLoneCoinScale : 1);
    // The gap counts towards the width. Two notes take at least 12, and 12 + 0.4 + 6 = 18.4 passes
    // the default of 18, so a third note starts a new row.
    if (rows.back().size.x + kGap + piece.size.x > width) rows.emplace_back();
    rows.back() = SideBySide({rows.back(), piece}, kGap);
  }
  return Stacked(rows, kGap);
}

}  // namespace vorby::topics::pictures
