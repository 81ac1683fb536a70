#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/body_state.h"
#include "engine/coordinates.h"

// Every object the program can find by name: the Sun, Moon and planets, the stars
// of the shipped catalogue (IAU proper names, Bayer and Flamsteed designations,
// HR numbers), the Messier objects (number and common name) and the 88
// constellations (name and abbreviation).

enum class SkyObjectKind { body, star, messier, constellation };

struct SkyObject {
    SkyObjectKind kind = SkyObjectKind::body;
    int index = 0;  // BodyId, shipped star index (0-9095), Messier index (0-109) or constellation (0-87)
    bool operator==(const SkyObject&) const = default;
};

// One name of an object, as shown and as compared.
struct SkyObjectName {
    std::string text;    // "Betelgeuse", "alf Ori", "Alpha Orionis", "HR 2061", "M42", "Orion Nebula"
    std::string folded;  // FoldedName(text)
    std::string compact;  // folded without its spaces: "M 42" and "M42" are one name
    SkyObject object;
};

// Lower case, accents taken off the Latin letters, every run of other characters
// than letters and digits made one space, no space at either end: how names compare.
std::string FoldedName(std::string_view text);

// Every name, bodies first, then star proper names (brightest first), constellations,
// Messier objects, designations and HR numbers.
const std::vector<SkyObjectName>& SkyObjectNames();

// The names that begin with `query` (folded, spaces aside), then those with a word that does,
// at most `limit` of them, in SkyObjectNames order; none for an empty query.
std::vector<const SkyObjectName*> FindSkyObjects(std::string_view query, std::size_t limit);
// The object one of whose names is `name` (folded comparison, spaces aside), if any.
std::optional<SkyObject> SkyObjectNamed(std::string_view name);

// IAU proper name of star `index` of the shipped catalogue ("" when it has none).
std::string_view StarProperName(int index);
// A short title for lists and marks: "Betelgeuse", "alf Ori", "HR 9110", "M42 Orion Nebula", "Orion (Ori)", "Mars".
std::string SkyObjectTitle(const SkyObject& object);
// The list line of a name: the name, and the object's title where that says more.
std::string SkyObjectListText(const SkyObjectName& name);

// Apparent right ascension and declination of date: bodies from their computed records,
// fixed objects from their J2000 places through ApparentPlaceOfDate's frame.
EquatorialHours SkyObjectApparentPlace(const SkyObject& object, const TimeBase& time, const BodyTable& bodies);
// Visual magnitude where the program knows one (stars and planets).
std::optional<double> SkyObjectMagnitude(const SkyObject& object, const BodyTable& bodies);
