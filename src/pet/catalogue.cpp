/*
 * Loads the foods and cosmetics from their sheets, checks each row as it is read, and answers
 * questions about them: what an id stands for, what a life stage may wear, and which subjects are
 * on sale on a given day. The table of types ties each cosmetic type to its name in the sheet, its
 * field in the outfit and its default, and both the reader and Slot work from it. BodyColours
 * makes the colour swaps that repaint the pet.
 */
#include "pet/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "texts/sheet.h"

namespace vorby::pet {
namespace {

// The slot is a pointer to a member, so one table serves for reading and writing the field of any
// outfit.
struct TypeInfo {
  const char* name;
  std::string CurrentCustomisation::*slot;
  const char* defaultId = "";
  /// Whether a bare slot holds the default's id, and not nothing.
  bool storesDefault = false;
};

/// In the order of `CosmeticType`.
constexpr TypeInfo kTypes[] = {
    {"Hat", &CurrentCustomisation::hatId},
    {"Gloves", &CurrentCustomisation::gloveId},
    {"EyeColour", &CurrentCustomisation::eyeColourId, "e0"},
    {"Clothes", &CurrentCustomisation::clothesId},
    {"Accessories", &CurrentCustomisation::accessoriesId},
    {"Music", &CurrentCustomisation::musicId},
    {"Background", &CurrentCustomisation::backgroundId},
    {"Pet", &CurrentCustomisation::petId},
    {"Object", &CurrentCustomisation::objectId},
    {"Minigames", &CurrentCustomisation::minigameId, "mg1", true},
    {"Ship", &CurrentCustomisation::shipId, "s1", true},
    {"ShipColour", &CurrentCustomisation::shipColourId, "sc0"},
    {"Trail", &CurrentCustomisation::trailId, "t1", true},
    {"TrailColour", &CurrentCustomisation::trailColourId},
    {"Decal", &CurrentCustomisation::decalId},
    {"VorbyColour", &CurrentCustomisation::leftColorId, "@1", true},
};

// A name's position here is cast to Subject, so the order must be that of the enum, and a new
// subject goes in the same place in both.
const std::vector<std::string_view> kSubjectNames = {
    "All",    "Multiplication", "Additions",      "Geometry",   "Fractions", "Measurement",       "Spelling",
    "Vocab",  "Grammar",        "NumberAndPlace", "Statistics", "Algebra",   "Halloween",         "Christmas",
    "Easter", "Exclusive",      "Hidden",         "Valentine",  "Patrick",   "RatioAndProportion"};

constexpr char kDefaultSecondColour[] = "@2";

/// The colours in which the pet is drawn.
constexpr uint32_t kFirstKey = 0xFF9F43, kFirstShadeKey = 0xE67E1E;
// These must match the colours in the pet's pictures exactly, as they are what BodyColours gives
// as the colours to replace.
constexpr uint32_t kSecondKey = 0xFFE3BF, kSecondShadeKey = 0xF2C68F;

const TypeInfo& InfoOf(CosmeticType type) { return kTypes[static_cast<int>(type)]; }

uint32_t ReadColour(const SheetRow& row, const std::string& text) {
  // Checked before std::stoul, which would by itself take a sign, leading spaces, a "0x" or
  // trailing text.
  row.Require(text.size() == 6 && text.find_first_not_of("0123456789ABCDEFabcdef") == text.npos,
              "a colour is not six hexadecimal digits");
  return static_cast<uint32_t>(std::stoul(text, nullptr, 16));
}

Cosmetic::Fit ReadFit(const SheetRow& row, int column) {
  std::vector<float> numbers;
  for (const std::string& text : row.List(column)) {
    row.Require(ParseReal(text).has_value(), "the fit is not a list of numbers");
    numbers.push_back(static_cast<float>(*ParseReal(text)));
  }
  // Pads a short list with zeros and drops anything past the fourth number: 0.5 and 1 alone give
  // {{0.5, 1}, 0, 0}.
  numbers.resize(4);
  return {{numbers[0], numbers[1]}, numbers[2], numbers[3]};
}

Cosmetic ReadCosmetic(const SheetRow& row) {
  // The names stand for column numbers, so their order must be that of the sheet's columns.
  enum Column { kId, kName, kType, kSubject, kCost, kPicture, kRecolour, kFit, kColours, kResource, kTraits };
  std::vector<std::string_view> typeNames;
  for (const TypeInfo& info : kTypes) typeNames.push_back(info.name);
  Cosmetic item{.id = row.Text(kId),
                .name = row.Text(kName),
                .type = static_cast<CosmeticType>(row.Choice(kType, typeNames)),
                .subject = static_cast<Subject>(row.Choice(kSubject, kSubjectNames)),
                .cost = row.Int(kCost, 0),
                .picture = row.Cell(kPicture),
                .fit = ReadFit(row, kFit),
                .resource = row.Cell(kResource),
                .traits = row.List(kTraits)};
  // Each swap is written as "from>to", two colours of six digits.
  for (const std::string& swap : row.List(kRecolour)) {
    const std::vector<std::string> ends = Split(swap, ">");
    item.recolour.push_back({ReadColour(row, ends.front()), ReadColour(row, ends.back())});
  }
  for (const std::string& colour : row.List(kColours)) item.colours.push_back(ReadColour(row, colour));
  // The first letter of an id tells the kinds apart, so a cosmetic may not begin with the f of
  // foods or the T of trophies.
  row.Require(!item.id.starts_with('f') && !item.id.starts_with('T'), "the id is that of a food or a trophy");
  row.Require(!item.picture.empty() || !item.colours.empty(), "it has neither a picture nor a colour");
  return item;
}

Food ReadFood(const SheetRow& row) {
  enum Column { kId, kName, kCost, kPicture, kBaseHeal, kBaby, kToddler, kChild, kTeenager, kAdult };
  row.Require(row.Text(kId).starts_with('f'), "the id does not begin with f");
  // The modifiers are indexed by LifeState in HealFor. The first has no column and is fixed at 1;
  // a baby's falls back to 0, so that such a food does nothing for it, and the later stages fall
  // back to 1.
  return {row.Text(kId),
          row.Text(kName),
          row.Int(kCost, 0),
          row.Text(kPicture),
          row.Int(kBaseHeal),
          {1, row.RealOr(kBaby, 0), row.RealOr(kToddler, 1), row.RealOr(kChild, 1), row.RealOr(kTeenager, 1),
           row.RealOr(kAdult, 1)}};
}

// FindFood and the cosmetic lookups hand out pointers and references into these vectors, so they
// must not be changed once loaded.
struct Catalogues {
  std::vector<Food> foods = LoadSheet("catalogues/pet/foods", ReadFood);
  std::vector<Cosmetic> cosmetics = LoadSheet("catalogues/pet/cosmetics", ReadCosmetic);
};

/// `colour`, darker by as much as `shadeKey` is darker than `key`.
uint32_t ShadeOf(uint32_t colour, uint32_t key, uint32_t shadeKey) {
  uint32_t shade = 0;
  for (const int shift : {16, 8, 0}) {
    const auto channel = [shift](uint32_t rgb) { return static_cast<int>(rgb >> shift & 255); };
    // With the first key and its shade, 25, 33 and 37 come off red, green and blue: 6496C8 becomes
    // 4B75A3. The clamp stops a dark channel at 0; a negative value would spread into the other
    // channels when combined.
    shade |= std::clamp(channel(colour) - channel(key) + channel(shadeKey), 0, 255) << shift;
  }
  return shade;
}

// Both ends are left out: exactly seven days before or after does not count.
bool IsWithinAWeekOf(DateTime day, DateTime now) { return day.AddDays(-7) < now && now < day.AddDays(7); }

}  // namespace

// The cast drops the fraction: a heal of 5 with a modifier of 0.5 gives 2.
int Food::HealFor(LifeState state) const { return static_cast<int>(baseHeal * modifiers[static_cast<int>(state)]); }

const std::vector<Food>& FoodStorage::All() { return RunWide<Catalogues>().foods; }

const Food* FoodStorage::FindFood(std::string_view id) {
  const auto food = std::find_if(All().begin(), All().end(), [id](const Food& f) { return f.id == id; });
  return food == All().end() ? nullptr : &*food;
}

Picture Cosmetic::sprite() const { return recolour.empty() ? Picture(picture) : Picture(picture).Recoloured(recolour); }

std::vector<Colour> Cosmetic::Colours() const {
  std::vector<Colour> all;
  for (const uint32_t rgb : colours) all.push_back(Hex(rgb));
  return all;
}

bool Cosmetic::Is(std::string_view trait) const {
  return std::find(traits.begin(), traits.end(), trait) != traits.end();
}

const std::vector<Cosmetic>& CosmeticStorage::All() { return RunWide<Catalogues>().cosmetics; }

// The type must match as well as the id, so an id worn in the wrong slot is not found. Null means
// no such item.
const Cosmetic* CosmeticStorage::FindCosmetic(std::string_view id, CosmeticType type) {
  for (const Cosmetic& item : All()) {
    if (item.type == type && item.id == id) return &item;
  }
  return nullptr;
}

const Cosmetic* CosmeticStorage::DefaultOf(CosmeticType type) { return FindCosmetic(InfoOf(type).defaultId, type); }

// For ids that may be out of date or empty. It throws only when the type has no default in the
// catalogue either, so it suits the types that have one.
const Cosmetic& CosmeticStorage::FindOrDefault(std::string_view id, CosmeticType type) {
  if (const Cosmetic* item = FindCosmetic(id, type)) return *item;
  if (const Cosmetic* item = DefaultOf(type)) return *item;
  throw std::runtime_error(std::string("the catalogue has no default ") + InfoOf(type).name);
}

// Goes by the id alone, whatever the type: the prefix "s" counts both "s1" and "sc0".
int CosmeticStorage::GetAmountOfType(std::string_view idPrefix) {
  const auto matches = [idPrefix](const Cosmetic& item) { return item.id.starts_with(idPrefix); };
  return static_cast<int>(std::count_if(All().begin(), All().end(), matches));
}

// The reference is into the outfit passed in, so assigning to it changes what is worn. The second
// colour has a field of its own and overrides the type.
std::string& Slot::In(CurrentCustomisation& outfit) const {
  return secondColour ? outfit.rightColorId : outfit.*InfoOf(type).slot;
}

std::string Slot::EmptyId() const {
  if (secondColour) return kDefaultSecondColour;
  // Trail gives "t1", but EyeColour gives nothing although it has the default "e0", because its
  // bare slot does not store it.
  return InfoOf(type).storesDefault ? InfoOf(type).defaultId : "";
}

bool MayWear(LifeState state, CosmeticType type) {
  // A range over the enum's order: a type inserted between Music and TrailColour becomes wearable
  // at every age. Of the rest, eye colour starts at Toddler and the others wait for Adult, which
  // relies on the life stages being in ascending order.
  if (type >= CosmeticType::Music && type <= CosmeticType::TrailColour) return true;
  return state >= (type == CosmeticType::EyeColour ? LifeState::Toddler : LifeState::Adult);
}

bool IsHooded(const CurrentCustomisation& outfit) {
  const Cosmetic* clothes = CosmeticStorage::FindCosmetic(outfit.clothesId, CosmeticType::Clothes);
  return clothes && clothes->Is("hood");
}

bool IsOnSale(Subject subject, DateTime now) {
  switch (subject) {
    case Subject::Halloween:
      // Using the current year is enough because neither this week nor Patrick's reaches into
      // another year.
      return IsWithinAWeekOf({now.year(), 10, 31}, now);
    case Subject::Patrick:
      return IsWithinAWeekOf({now.year(), 3, 17}, now);
    case Subject::Easter:
      return now.month() == 3 || now.month() == 4;
    case Subject::Christmas:
      return now.month() == 12;
    case Subject::Valentine:
      return now.month() == 2;
    default:
      // Subjects without a season are on sale all year, except these two, which never are.
      return subject != Subject::Exclusive && subject != Subject::Hidden;
  }
}

std::vector<Picture::Swap> BodyColours(uint32_t first, uint32_t second) {
  // The two shades are worked out from the chosen colours, so callers pick only two and the pet
  // keeps its shading.
  return {{kFirstKey, first},
          {kSecondKey, second},
          {kFirstShadeKey, ShadeOf(first, kFirstKey, kFirstShadeKey)},
          {kSecondShadeKey, ShadeOf(second, kSecondKey, kSecondShadeKey)}};
}

}  // namespace vorby::pet
