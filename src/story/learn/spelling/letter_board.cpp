/*
 * Lets the player build a word from letter tiles. Deal lays out a row of holders with the tiles
 * beneath, and each tile calls Drop when it is let go. Drop keeps the link from holder to tile,
 * from which Spelt reads the answer. After a wrong answer ShowWrong must come before ShowRight,
 * since it stops the dragging.
 */
#include "story/learn/spelling/letter_board.h"

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "story/learn/spelling/word_queue.h"

namespace vorby::learn::spelling {
namespace {

constexpr Vec2 kTileSize{1.9, 2.1};
constexpr float kPitch = 2.15f;
// More than half the catch area's height, 1.6, so a tile still at its starting place is not
// caught.
constexpr float kTilesBelowHolders = 3;
/// A tile that is let go with its middle in this area around a holder's lands on it.
constexpr Vec2 kCatchArea{kPitch, 3.2};

}  // namespace

void FourRoundsDragWord::SetColour(Colour colour) {
  face->colour = colour;
  face->lipColour = kit::LipOf(colour);
}

void LetterBoard::Deal(const std::string& word) {
  // The old tiles and holders go first, and the lists are cleared with them so that no reference
  // to a destroyed one remains.
  DestroyChildren();
  holders_.clear();
  tiles_.clear();
  const std::vector<std::string> letters = Characters(NoNaughtyWordsString(word));
  // The row is centred on the board. Five letters take 5 * 2.15 = 10.75, so the holders' middles
  // run from -4.3 to 4.3.
  const float width = letters.size() * kPitch;
  kit::Pill(this, {}, {width + 0.5f, kTileSize.y + 0.7f})->radius = 0.6f;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Ref<Panel> spot = AddPanel(this, {(i + 0.5f) * kPitch - width / 2, 0}, kTileSize, kit::kSoftText, 0.4f);
    spot->SetName("AnswerSpot");
    holders_.push_back(spot->Add<FourRoundsLetterHolder>());
  }
  for (size_t i = 0; i < letters.size(); ++i)
    AddTile(letters[i], {holders_[i]->localPosition().x, -kTilesBelowHolders});
}

void LetterBoard::AddTile(const std::string& letter, Vec2 place) {
  const Ref<Panel> face = kit::Card(this, place, kTileSize);
  face->SetName("Tile");
  AddBox(face, kTileSize);
  const Ref<FourRoundsDragWord> tile = tiles_.emplace_back(face->Add<FourRoundsDragWord>());
  tile->face = face;
  tile->letter = AddLabel(face, letter, {}, {.size = 14});
  tile->speedMod = 2;
  tile->onLetGo = [this, tile](auto) { Drop(tile); };
}

void LetterBoard::Drop(Ref<FourRoundsDragWord> tile) {
  // A tile that is still in the hand when ShowWrong comes is let go without effect.
  if (!tile->grabable) return;
  Ref<FourRoundsLetterHolder> under;
  for (const Ref<FourRoundsLetterHolder>& holder : holders_) {
    // The tile's old holder is freed before the test, so a tile can be put back where it was, and
    // one dropped elsewhere leaves its holder empty.
    if (holder->tile == tile) holder->tile = {};
    if (!holder->tile && Rect::Around(holder->position().xy(), kCatchArea).Contains(tile->position().xy()))
      under = holder;
  }
  // A taken holder does not count, so a tile dropped on another one slides back.
  tile->SlideBack = !under;
  if (!under) return;
  under->tile = tile;
  tile->SetPosition(under->position());
  PlayEffect("drop");
}

std::string LetterBoard::Spelt() const {
  std::string word;
  for (const Ref<FourRoundsLetterHolder>& holder : holders_) {
    if (holder->tile) word += holder->tile->letter->text;
  }
  return word;
}

void LetterBoard::ShowWrong() {
  for (const Ref<FourRoundsDragWord>& tile : tiles_) {
    // With both flags off, a tile can neither be picked up nor slide away while the mistake is
    // shown.
    tile->grabable = tile->SlideBack = false;
    tile->SetColour(kit::kStop);
  }
}

void LetterBoard::ShowRight(const std::string& word) {
  const std::vector<std::string> letters = Characters(word);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i]->SetColour(kit::kGo);
    // The tiles are relabelled rather than sorted: tile i gets letter i and goes to holder i. The
    // word must therefore have at least as many characters as there are tiles. The holders' links
    // are not updated, so Spelt does not give this word.
    tiles_[i]->letter->text = letters[i];
    tiles_[i]->SetPosition(holders_[i]->position());
  }
}

}  // namespace vorby::learn::spelling
