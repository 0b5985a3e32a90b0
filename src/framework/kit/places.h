// The colours of each planet, and one ready-made place on it. A place fills the stage, keeps its middle calm for the
// game, and has ground (or a deck) to stand on up to `kPlaceGround`. To make it a game's own, add props to the object
// that is returned, or build another from the pieces of backdrops.h.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace vorby::kit {

struct PlanetColours {
  Colour sky, horizon;       ///< the top and the foot of the sky
  Colour far, middle, near;  ///< three depths of land
  Colour ground, water, accent;
};

inline constexpr PlanetColours kSpaceColours{Hex(0x1B1745), Hex(0x5A3FB5), Hex(0x4A3599), Hex(0x3B2B88),
                                             Hex(0x2D2170), Hex(0x2D2170), Hex(0x4F6FD9), Hex(0xFFD23F)};
inline constexpr PlanetColours kHeimColours{Hex(0x6DB8EE), Hex(0xE6F6FF), Hex(0x9FB4DC), Hex(0x5E9E9A),
                                            Hex(0x3F8A72), Hex(0x62B878), Hex(0x4AA8E0), Hex(0xFF6B6B)};
inline constexpr PlanetColours kPhobiaColours{Hex(0x231A57), Hex(0xC569B5), Hex(0x6B48A8), Hex(0x52388F),
                                              Hex(0x402D78), Hex(0x37406E), Hex(0x62C98A), Hex(0xFF9F43)};
inline constexpr PlanetColours kRuroreColours{Hex(0x6CC6EE), Hex(0xFFF6D6), Hex(0xE8A070), Hex(0xE6B85C),
                                              Hex(0xD9A441), Hex(0xC9B04A), Hex(0x5CC0E8), Hex(0xE8593A)};
inline constexpr PlanetColours kDaverodColours{Hex(0x62B4F5), Hex(0xFFE8EE), Hex(0xB5C6EE), Hex(0x8FA2DC),
                                               Hex(0x62B878), Hex(0xCFCBE0), Hex(0x4AA8E0), Hex(0xFF6B6B)};
inline constexpr PlanetColours kMesoColours{Hex(0x4FC8E0), Hex(0xE8FFD9), Hex(0x93D1BA), Hex(0x5FBA8A),
                                            Hex(0x379E68), Hex(0x6BC25F), Hex(0x35C2D0), Hex(0xFFD23F)};
inline constexpr PlanetColours kMechanusColours{Hex(0x7FA8F0), Hex(0xFFE3C9), Hex(0xC9B4D6), Hex(0x9F88BD),
                                                Hex(0xC9755A), Hex(0x9490BD), Hex(0x4F9E9E), Hex(0xF0B44A)};
inline constexpr PlanetColours kRadazozColours{Hex(0x45BCF5), Hex(0xE0F9FF), Hex(0x9CD0DE), Hex(0x74C69B),
                                               Hex(0xF5CB78), Hex(0xFFE09A), Hex(0x2FB0E5), Hex(0xFF6B6B)};
inline constexpr PlanetColours kVodovadiColours{Hex(0x45C4D9), Hex(0xF5FFE8), Hex(0x94C9CC), Hex(0x8AA3AD),
                                                Hex(0x9E8F94), Hex(0xDBAE7C), Hex(0x4A5A8F), Hex(0xFFD23F)};
inline constexpr PlanetColours kReravezudColours{Hex(0x5CC4F7), Hex(0xE8FAFF), Hex(0xA8DCB5), Hex(0x8AD385),
                                                 Hex(0x74C96B), Hex(0x5FBC5C), Hex(0x4AB8EE), Hex(0xFF8FB8)};
inline constexpr PlanetColours kZudezodezColours{Hex(0x8A84F0), Hex(0xFFD0C2), Hex(0xE8B095), Hex(0xF0B878),
                                                 Hex(0xF5C882), Hex(0xFAD896), Hex(0x35B8B8), Hex(0x35B8B8)};
inline constexpr PlanetColours kVevuziColours{Hex(0xF58F8A), Hex(0xFFF0B8), Hex(0xD1939E), Hex(0x8FAD74),
                                              Hex(0x5F9E5F), Hex(0x8FBA52), Hex(0x4FC2C2), Hex(0xFF7A3D)};

/// The height at which feet stand in any of the places.
inline constexpr float kPlaceGround = 3;

/// Stars, a planet or two, and low purple hills.
Ref<Object> Space(Ref<Node> parent);
/// A fjord with a longship, and a longhouse among pines.
Ref<Object> Heim(Ref<Node> parent);
/// A friendly Halloween night.
Ref<Object> Phobia(Ref<Node> parent);
/// A savannah with a sun temple.
Ref<Object> Rurore(Ref<Node> parent);
/// A city street.
Ref<Object> Daverod(Ref<Node> parent);
/// A stepped temple in the jungle.
Ref<Object> Meso(Ref<Node> parent);
/// A steam works.
Ref<Object> Mechanus(Ref<Node> parent);
/// A beach by a pirate sea.
Ref<Object> Radazoz(Ref<Node> parent);
/// A robots' scrapyard.
Ref<Object> Vodovadi(Ref<Node> parent);
/// A meadow with a windmill.
Ref<Object> Reravezud(Ref<Node> parent);
/// A desert with a clock tower.
Ref<Object> Zudezodez(Ref<Node> parent);
/// A volcano among dinosaurs.
Ref<Object> Vevuzi(Ref<Node> parent);

/// A patch of night sky and ground for a host to stand in beside a card, with `feet` on the ground, reaching out
/// towards the nearer side of the screen. It hides whoever stands there behind it.
Ref<Object> SpaceStand(Ref<Node> parent, Vec2 feet);

/// Pictures that make a planet's place a subject's own, such as a kite and a set square for shapes: each a resource
/// name, or none.
struct SubjectProps {
  /// Fly in the sky: at the left, above whoever stands in the corner, where every layout of cards leaves sky, a large
  /// one low and a small one above it; and one at the right, in the column that a row of answers along the foot leaves
  /// under the side buttons.
  const char* aloft[3] = {};
  /// Stand on a low table at either side of a typed answer's box, between the corner and the keys.
  const char* onTables[2] = {};
  /// Stand on the ground beyond the stage at the left and the right, where only a wide screen shows them.
  const char* aside[2] = {};
};
/// Still pictures, which cost nothing while the screen rests. Those that a game's cards, answers or keys would cut are
/// put away by the place's `WholeScenery`, so each layout keeps those its cards leave in sight.
void AddSubjectProps(Ref<Node> place, const SubjectProps& props);

/// The place of the planet with that name, such as "Heim"; `Space` for any other name.
Ref<Object> PlaceOn(Ref<Node> parent, std::string_view planet);
/// The colours of the planet with that name; space's for any other name.
const PlanetColours& ColoursOf(std::string_view planet);

}  // namespace vorby::kit
