/*
 * Plays the four learn scenes by tapping, dragging and typing at what is on show. PlayRound
 * alternates AwaitQuestion and Answer until the round ends, and PlayGame chains rounds until the
 * game is over. Answer goes by the current scene path and takes its reply from the word heard, the
 * phonics sheet or the sum on the card. Its flag asks for a right or a deliberately wrong reply.
 * The opening table fills the shared save with a topic for each scene.
 */
#include <algorithm>

#include "engine/core/strings.h"
#include "framework/widgets/keypad.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "story/learn/learn_mode.h"
#include "story/learn/learner.h"
#include "topics/words/phonics_words.h"

namespace vorby::learn {
namespace {

using story::WordHeard;

constexpr float kThinkingSeconds = 3;

// Matches by the start of the name, so "Tile" also finds numbered or cloned tiles. Inactive
// children are dropped, and a missing parent gives an empty list.
std::vector<Ref<Object>> Named(const char* parent, std::string_view name) {
  std::vector<Ref<Object>> found;
  if (const Ref<Object> holder = Find(parent)) found = holder->children();
  std::erase_if(found, [&](Ref<Object> each) { return !each->active() || !each->name().starts_with(name); });
  return found;
}

std::string TextOn(Ref<Object> object) { return object->GetInChildren<Label>()->plainText(); }

/// The first of them that has, or has not, that text.
Ref<Object> Showing(const std::vector<Ref<Object>>& objects, const std::string& text, bool wanted = true) {
  // With wanted false this finds the first object whose text differs, which is how a wrong option
  // is picked.
  const auto found = std::find_if(objects.begin(), objects.end(),
                                  [&](auto each) { return EqualIgnoringCase(TextOn(each), text) == wanted; });
  if (found == objects.end()) throw std::runtime_error("nothing shows " + text);
  return *found;
}

void TapKeys(Pilot& pilot, const std::string& keys, const std::string& text) {
  std::vector<std::string> taps = Characters(text);
  taps.push_back("Submit");
  for (const std::string& key : taps) {
    // The round can end between two keys, so this is asked before each tap and the remaining keys
    // are then skipped.
    if (InRound(pilot)) pilot.Tap(Find(keys)->Child(key));
  }
}

void AnswerSpelling(Pilot& pilot, bool right) {
  const std::string word = WordHeard();
  if (Find("Keyboard")) return TapKeys(pilot, "Keyboard", right ? Lower(word) : "q");
  if (Find("Options")) return pilot.Tap(Showing(Named("Options", "Option"), word, right));

  std::vector<Ref<Object>> tiles = Named("Letters", "Tile");
  const std::vector<Ref<Object>> spots = Named("Letters", "AnswerSpot");
  // For a wrong answer the loop never runs, and Submit goes in with the spots left empty.
  for (size_t i = 0; right && i < spots.size(); ++i) {
    const Ref<Object> tile = Showing(tiles, word.substr(i, 1));
    // A placed tile leaves the list, or the second f of "off" would pick up the first f's tile
    // again.
    std::erase(tiles, tile);
    pilot.Drag(tile, spots[i], 0.5f);
  }
  pilot.Tap("Submit");
}

/// The letters of the first sound of the spoken word that is blank on the card.
std::string MissingLetters(const std::string& shown) {
  const auto word = words::PhonicsSheet().Where([](auto& row) { return row.word == WordHeard(); }).at(0);
  for (const words::WordSound& sound : word.sounds) {
    // If the sheet splits "ship" with "sh" at position 0, the card "__ip" gives "sh".
    if (shown.at(sound.positions.at(0)) == '_') return sound.letters;
  }
  throw std::runtime_error(shown + " has no gap");
}

void AnswerPhonics(Pilot& pilot, bool right) {
  const std::vector<Ref<Object>> ghosts = Named("Ghosts", "Ghost");
  pilot.Tap(ghosts.size() == 4 ? Showing(ghosts, MissingLetters(pilot.Read("Question")), right) : ghosts.at(0));
  pilot.Wait(1);
  // With two ghosts the first is tapped as a trial. If the word then heard fits the card when a
  // wrong answer is wanted, or doesn't when a right one is, the second is tapped instead.
  if (ghosts.size() == 2 && (WordHeard() == pilot.Read("Question")) != right) {
    pilot.Tap(ghosts[1]);
    pilot.Wait(1);
  }
  pilot.Tap("Fire");
  pilot.Wait(1.1f);
}

bool WantsAnAnswer() {
  if (const Ref<Keypad> keys = FindFirst<Keypad>()) return keys->accepting;
  // In the first two rounds one ghost is enough to answer; from the third on there must be at
  // least two.
  if (CurrentScenePath() == kPhonics) return Named("Ghosts", "Ghost").size() > (Round() < 2 ? 0u : 1u);
  return Find("Options") || Find("Tiles");
}

// All four fields are written, so a level or table from an earlier choice is reset by the
// defaults.
void Choose(int app, std::string topic, std::string level = "", int table = 0) {
  ZavadSave& save = *ZavadSave::save;
  save.currentApp = app;
  save.LearnSpellingTopic = std::move(topic);
  save.LearnMultLevel = std::move(level);
  save.LearnMultNumber = table;
}

const Opening kOpenings[] = {
    {kSpelling, [](auto&, auto&) { Choose(kSpellingApp, "soundfspeltff"); }},
    {kAddition, [](auto&, auto&) { Choose(kAdditionApp, "learnbonds10", "learnbonds10"); }},
    {kTables, [](auto&, auto&) { Choose(kMultiplicationApp, "7|higher", "higher", 7); }},
    {kPhonics, [](auto&, auto&) { Choose(kPhonicsApp, "isqu"); }},
};
const ScenePlayer kPlayers[] = {
    {kSpelling, PlayGame}, {kAddition, PlayGame}, {kTables, PlayGame}, {kPhonics, PlayGame}};

}  // namespace

// Reads the sum by the position of its words: "7 x 3" gives 21. The "What" and times forms are
// settled before words[4] is looked at, so they may be shorter than five words.
int Solve(const std::string& question) {
  const std::vector<std::string> words = Split(question, " ");
  if (words[0] == "What") return 2 * std::stoi(words[3]);
  if (words[1] == "x" || words[1] == "×") return std::stoi(words[0]) * std::stoi(words[2]);
  // A gap before the equals sign is found by subtraction: "3 + □ = 10" and "□ + 3 = 10" both give
  // 10 - 3 = 7.
  if (words[4] != "□") return std::stoi(words[4]) - std::stoi(words[words[0] == "□" ? 2 : 0]);
  return std::stoi(words[0]) + (words[1] == "+" ? 1 : -1) * std::stoi(words[2]);
}

// Counts from zero, so "Round1" on show gives 0.
int Round() {
  constexpr int kMostRounds = 9;
  for (int round = 0; round < kMostRounds; ++round) {
    if (Find(fmt::format("Round{}", round + 1))) return round;
  }
  // Between rounds, the card that leads to the next one: "Round 3 of 4: ...".
  if (const Ref<Object> title = Find("RoundTitle")) return std::stoi(TextOn(title).substr(std::size("Round"))) - 1;
  throw std::runtime_error("no round is shown");
}

bool InRound(const Pilot& pilot) { return !pilot.GameOver() && !Find("Transition"); }

// False means that the round ended before a question came, which is what stops PlayRound.
bool AwaitQuestion(Pilot& pilot) {
  pilot.WaitUntil([&] { return !InRound(pilot) || WantsAnAnswer(); });
  return InRound(pilot);
}

void Answer(Pilot& pilot, bool right) {
  pilot.Wait(kThinkingSeconds);
  // The clock may have run out during the thinking time, and then there is nothing left to answer.
  if (!InRound(pilot)) return;
  if (CurrentScenePath() == kPhonics) return AnswerPhonics(pilot, right);
  if (CurrentScenePath() != kSpelling) {
    // Adding !right makes a wrong answer one too high: 22 for 7 x 3.
    return TapKeys(pilot, "Keypad", std::to_string(Solve(pilot.Read("Question")) + !right));
  }
  AnswerSpelling(pilot, right);
  // The options and the tiles stay on show while they are corrected.
  if (!right) pilot.WaitUntil([] { return !Find("Options") && !Find("Tiles"); });
}

int PlayRound(Pilot& pilot, bool right) {
  int answers = 0;
  for (; AwaitQuestion(pilot); ++answers) Answer(pilot, right);
  return answers;
}

void PlayGame(Pilot& pilot) {
  pilot.Tap("Play");
  // Whether the game is over is checked before the tap, since the last round has no Continue after
  // it.
  for (PlayRound(pilot); !pilot.GameOver(); PlayRound(pilot)) pilot.Tap("Continue");
}

}  // namespace vorby::learn
