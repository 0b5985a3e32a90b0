// The pupil's side of the pet: coins, trophies, the nickname and saving. All of it also works with no save object.
#pragma once

#include <string>
#include <string_view>

namespace vorby::pet {

inline constexpr char kPetScene[] = "Vadoriraru/Zura";
/// A pet that still has this name has not been named.
inline constexpr char kDefaultNickname[] = "Vorby";
/// The most food, and the most happiness.
inline constexpr int kFull = 100;

namespace trophy {
inline constexpr char kHatched[] = "T23";
inline constexpr char kFed[] = "T25";
inline constexpr char kGrownUp[] = "T26";
inline constexpr char kDressed[] = "T28";
inline constexpr char kPlayed[] = "T29";
}  // namespace trophy

/// Opens the pet's room from the scene that is showing, to which the room's way back then leads.
void OpenRoom();
/// Where the room's way back leads: the scene that opened it, or else the edition's hub.
std::string RoomExit();

/// What the shops may spend.
int GetCoins();
/// False, with nothing paid, when there are too few coins.
bool Pay(int cost);
void UnlockTrophy(std::string_view id);
void DoSave();
/// For a change whose upload can wait: it is still there if the game is never closed properly.
void KeepOnDevice();

std::string Nickname();
/// Whether the pupil's pet is hungry, or old enough to be sad and sad.
bool NeedsCare();

}  // namespace vorby::pet
