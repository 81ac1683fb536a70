/*
 * Builds, once on first use, a table of every searchable name for the bodies, shipped-catalogue
 * stars, constellations and Messier objects, along with star titles and constellation centres, and
 * answers lookups from it. Star designations are parsed from each record's name field, which is
 * decoded straight from the embedded catalogue bytes. Names are compared in folded form and again
 * with spaces removed. FindSkyObjects and SkyObjectNamed scan the table in order, so the order in
 * which BuildNameTables adds names decides which matches come first. Places and magnitudes come
 * from the shipped records, the Messier table or the caller's body table.
 */
#include "engine/sky_objects.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <span>

#include "engine/apparent_place.h"
#include "engine/constellations.h"
#include "engine/messier_catalogue.h"
#include "engine/numeric.h"
#include "engine/shipped_star_catalogue.h"
#include "engine/star_details.h"
#include "engine/star_names.h"

namespace {

// Bright Star Catalogue letter abbreviations, the short forms shown ("alf Ori") and the names.
struct GreekLetter {
    std::string_view catalogue, shortForm, name;
};
constexpr std::array<GreekLetter, 24> kGreekLetters = {{
    {"Alp", "alf", "Alpha"},   {"Bet", "bet", "Beta"},   {"Gam", "gam", "Gamma"},     {"Del", "del", "Delta"},
    {"Eps", "eps", "Epsilon"}, {"Zet", "zet", "Zeta"},   {"Eta", "eta", "Eta"},       {"The", "tet", "Theta"},
    {"Iot", "iot", "Iota"},    {"Kap", "kap", "Kappa"},  {"Lam", "lam", "Lambda"},    {"Mu", "mu", "Mu"},
    {"Nu", "nu", "Nu"},        {"Xi", "ksi", "Xi"},      {"Omi", "omi", "Omicron"},   {"Pi", "pi", "Pi"},
    {"Rho", "rho", "Rho"},     {"Sig", "sig", "Sigma"},  {"Tau", "tau", "Tau"},       {"Ups", "ups", "Upsilon"},
    {"Phi", "phi", "Phi"},     {"Chi", "chi", "Chi"},    {"Psi", "psi", "Psi"},       {"Ome", "ome", "Omega"},
}};

// ASCII letters for the UTF-8 letters U+00C0 to U+00FF ('\0': not a letter).
constexpr char kLatin1Letters[] = "aaaaaaaceeeeiiiidnooooo\0ouuuuytsaaaaaaaceeeeiiiidnooooo\0ouuuuyty";

// The caller keeps index within 0 to kStarCount - 1; the record is decoded at byte offset index *
// kStarRecordBytes of the embedded file.
StarFileRecord ShippedRecord(int index) {
    const std::span<const uint8_t> bytes = ShippedStarCatalogue();
    return DecodeStarFileRecord(
        std::span<const uint8_t, kStarRecordBytes>(bytes.data() + index * kStarRecordBytes, kStarRecordBytes));
}

// The catalogue's designation of a star taken apart: "58Alp Ori" or "Kap1Scl".
struct Designation {
    std::string flamsteed;          // "58", or ""
    const GreekLetter* letter = nullptr;
    std::string superscript;        // "1", or ""
    int constellation = -1;
};

// Traced: "58Alp Ori" gives constellation "Ori", flamsteed "58" and letter Alp. "Kap1Scl" has no
// leading digits, so it gives superscript "1", letter Kap and constellation "Scl".
Designation DesignationOf(const StarFileRecord& record) {
    std::string_view name(record.name.data(), record.name.size());
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    Designation designation;
    // Names shorter than four characters and HR-only names get an empty designation with
    // constellation -1, so they later get no Bayer or Flamsteed names.
    if (name.size() < 4 || name.starts_with("HR ")) return designation;
    designation.constellation = ConstellationIndexOf(name.substr(name.size() - 3));
    std::string_view rest = name.substr(0, name.size() - 3);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    designation.flamsteed = std::string(rest.substr(0, digits));
    rest.remove_prefix(digits);
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.back()))) {
        designation.superscript = std::string(1, rest.back());
        rest.remove_suffix(1);
    }
    for (const GreekLetter& letter : kGreekLetters)
        if (rest == letter.catalogue) designation.letter = &letter;
    return designation;
}

// properNames and starTitles are indexed by shipped star index, and constellationCentres by
// constellation index.
struct NameTables {
    std::array<std::string, kStarCount> properNames;
    std::array<std::string, kStarCount> starTitles;
    std::array<CataloguePlace, kConstellationCount> constellationCentres{};
    std::vector<SkyObjectName> names;
};

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Each entry keeps the display text, its folded form for word matches and the space-free form for
// prefix and exact matches.
void Add(std::vector<SkyObjectName>& names, std::string text, SkyObject object) {
    std::string folded = FoldedName(text);
    std::string compact = WithoutSpaces(folded);
    names.push_back({std::move(text), std::move(folded), std::move(compact), object});
}

// Each constellation's centre: the mean direction of its catalogued stars.
void WorkOutConstellationCentres(NameTables& tables, const std::array<Designation, kStarCount>& designations) {
    // Unit vectors are summed rather than angles averaged, so stars at 23.5h and 0.5h centre on
    // 0h, not 12h. A constellation with no parsed stars keeps zero sums, and atan2(0, 0) places it
    // at 0h, 0 degrees.
    std::array<std::array<double, 3>, kConstellationCount> sums{};
    for (int i = 0; i < kStarCount; ++i) {
        const int c = designations[i].constellation;
        if (c < 0) continue;
        const StarFileRecord record = ShippedRecord(i);
        const double alpha = ToRadians(15.0 * record.rightAscension), delta = ToRadians(record.declination);
        sums[c][0] += std::cos(delta) * std::cos(alpha);
        sums[c][1] += std::cos(delta) * std::sin(alpha);
        sums[c][2] += std::sin(delta);
    }
    for (int c = 0; c < kConstellationCount; ++c) {
        const auto& s = sums[c];
        tables.constellationCentres[c].rightAscension = NormalizeHours(ToDegrees(std::atan2(s[1], s[0])) / 15.0);
        tables.constellationCentres[c].declination = ToDegrees(std::atan2(s[2], std::hypot(s[0], s[1])));
    }
}

NameTables BuildNameTables() {
    NameTables tables;
    for (const StarName& star : ShippedStarNames()) {
        // A name whose HR number has no shipped star (index below 0) is dropped.
        const int index = ShippedStarIndexOfHr(star.hrNumber);
        if (index >= 0) tables.properNames[index] = star.name;
    }
    // The designations live on the heap only while the tables are built and are freed when this
    // returns.
    auto designations = std::make_unique<std::array<Designation, kStarCount>>();
    for (int i = 0; i < kStarCount; ++i) (*designations)[i] = DesignationOf(ShippedRecord(i));
    WorkOutConstellationCentres(tables, *designations);

    std::vector<SkyObjectName>& names = tables.names;
    // The adding order below is the search order: bodies, proper names in star index order,
    // constellations, Messier objects, then designations and HR numbers.
    for (int b = 0; b < kBodyCount; ++b) Add(names, std::string(BodyName(BodyId(b))), {SkyObjectKind::body, b});
    for (int i = 0; i < kStarCount; ++i)
        if (!tables.properNames[i].empty()) Add(names, tables.properNames[i], {SkyObjectKind::star, i});
    for (int c = 0; c < kConstellationCount; ++c) {
        Add(names, std::string(kConstellations[c].name), {SkyObjectKind::constellation, c});
        Add(names, std::string(kConstellations[c].abbreviation), {SkyObjectKind::constellation, c});
    }
    for (int m = 0; m < kMessierCount; ++m) {
        const std::string_view name = kMessierObjects[m].name;
        const std::string number = std::to_string(m + 1);
        Add(names, "M" + number, {SkyObjectKind::messier, m});
        Add(names, "Messier " + number, {SkyObjectKind::messier, m});
        // The Messier name begins with its number and one separator, so for m = 41 "42 Orion
        // Nebula" yields "Orion Nebula". A name no longer than the number plus one character adds
        // no common name.
        if (name.size() > number.size() + 1) Add(names, std::string(name.substr(number.size() + 1)), {SkyObjectKind::messier, m});
    }
    for (int i = 0; i < kStarCount; ++i) {
        const Designation& d = (*designations)[i];
        std::string& title = tables.starTitles[i];
        // The title takes the proper name first, then the Bayer short form, then the Flamsteed
        // short form, and last the HR number.
        title = tables.properNames[i];
        if (d.constellation >= 0) {
            const Constellation& c = kConstellations[d.constellation];
            if (d.letter) {
                const std::string shortForm = std::string(d.letter->shortForm) + d.superscript + " " + std::string(c.abbreviation);
                Add(names, shortForm, {SkyObjectKind::star, i});
                Add(names, std::string(d.letter->name) + d.superscript + " " + std::string(c.genitive), {SkyObjectKind::star, i});
                // "Alpha Centauri" finds alf1 Cen too, the brighter component first.
                if (!d.superscript.empty())
                    Add(names, std::string(d.letter->name) + " " + std::string(c.genitive), {SkyObjectKind::star, i});
                if (title.empty()) title = shortForm;
            }
            if (!d.flamsteed.empty()) {
                const std::string shortForm = d.flamsteed + " " + std::string(c.abbreviation);
                Add(names, shortForm, {SkyObjectKind::star, i});
                Add(names, d.flamsteed + " " + std::string(c.genitive), {SkyObjectKind::star, i});
                if (title.empty()) title = shortForm;
            }
        }
        // Every star gets an HR name, even one that already has a title.
        const std::string hr = "HR " + std::to_string(ShippedStarDetail(i).hrNumber);
        if (title.empty()) title = hr;
        Add(names, hr, {SkyObjectKind::star, i});
    }
    return tables;
}

const NameTables& Tables() {
    // The function-local static is built on the first call, and later calls share it.
    static const NameTables tables = BuildNameTables();
    return tables;
}

// Whether `folded` has a word (after a space) that begins with `query`.
bool HasWordStartingWith(std::string_view folded, std::string_view query) {
    // Only words after a space are checked, because a match at the very start is caught by the
    // first pass of FindSkyObjects. For example, "orion nebula" matches "neb" at its second word.
    for (std::size_t at = folded.find(' '); at != std::string_view::npos; at = folded.find(' ', at + 1))
        if (folded.substr(at + 1).starts_with(query)) return true;
    return false;
}

}  // namespace

// Traced: "  Alpha-Centauri " gives "alpha centauri". A pending space is written only before a
// later character and never first, so runs at either end vanish.
std::string FoldedName(std::string_view text) {
    std::string folded;
    bool pendingSpace = false;
    auto put = [&](char c) {
        if (pendingSpace && !folded.empty()) folded += ' ';
        pendingSpace = false;
        folded += c;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            put(char(std::tolower(c)));
        } else if (c == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0xBF) {
            // U+00C0-U+00FF: the letter without its accent.
            const char letter = kLatin1Letters[static_cast<unsigned char>(text[i + 1]) - 0x80];
            ++i;
            if (letter) put(letter);
            else pendingSpace = true;
        } else if (c >= 0x80) {
            // Other bytes of 0x80 and above are copied unchanged, so other non-ASCII letters
            // compare byte for byte.
            put(char(c));  // other letters stay as they are
        } else {
            pendingSpace = true;
        }
    }
    return folded;
}

const std::vector<SkyObjectName>& SkyObjectNames() { return Tables().names; }

std::vector<const SkyObjectName*> FindSkyObjects(std::string_view query, std::size_t limit) {
    const std::string folded = FoldedName(query);
    const std::string compact = WithoutSpaces(folded);
    std::vector<const SkyObjectName*> found;
    // A query of punctuation or spaces alone folds to empty and finds nothing; a limit of 0 also
    // returns an empty list.
    if (folded.empty()) return found;
    const auto& names = SkyObjectNames();
    // Pass one takes names whose compact form begins with the query, so "M 4" matches "M4" and
    // "M42". Pass two adds word matches not already taken, both in table order.
    for (const SkyObjectName& name : names)
        if (found.size() < limit && name.compact.starts_with(compact)) found.push_back(&name);
    for (const SkyObjectName& name : names)
        if (found.size() < limit && !name.compact.starts_with(compact) && HasWordStartingWith(name.folded, folded))
            found.push_back(&name);
    return found;
}

std::optional<SkyObject> SkyObjectNamed(std::string_view name) {
    const std::string compact = WithoutSpaces(FoldedName(name));
    if (compact.empty()) return std::nullopt;
    // When several objects share a name, the one added earliest wins.
    for (const SkyObjectName& entry : SkyObjectNames())
        if (entry.compact == compact) return entry.object;
    return std::nullopt;
}

std::string_view StarProperName(int index) {
    // The view points into the static table, so it stays valid; an index out of range gives an
    // empty view.
    return index >= 0 && index < kStarCount ? std::string_view(Tables().properNames[index]) : std::string_view();
}

std::string SkyObjectTitle(const SkyObject& object) {
    // The index is used unchecked for stars, Messier objects and constellations, so it must be in
    // range for its kind.
    switch (object.kind) {
        case SkyObjectKind::body: return std::string(BodyName(BodyId(object.index)));
        case SkyObjectKind::star: return Tables().starTitles[object.index];
        case SkyObjectKind::messier: return "M" + std::string(kMessierObjects[object.index].name);
        case SkyObjectKind::constellation:
            return std::string(kConstellations[object.index].name) + " (" +
                   std::string(kConstellations[object.index].abbreviation) + ")";
    }
    // Reached only for a kind value outside the enum.
    return {};
}

std::string SkyObjectListText(const SkyObjectName& name) {
    std::string title = SkyObjectTitle(name.object);
    // If the title already contains the name, the title stands alone: "Betelgeuse". Otherwise both
    // are shown: "alf Ori - Betelgeuse".
    return title.find(name.text) != std::string::npos ? title : name.text + " - " + title;
}

EquatorialHours SkyObjectApparentPlace(const SkyObject& object, const TimeBase& time, const BodyTable& bodies) {
    CataloguePlace place;
    switch (object.kind) {
        case SkyObjectKind::body:
            // Body records are already places of date and pass straight through.
            return {bodies[object.index].rightAscension, bodies[object.index].declination};
        case SkyObjectKind::star: {
            const StarFileRecord record = ShippedRecord(object.index);
            const StarDetail detail = ShippedStarDetail(object.index);
            // The detail's proper motions are divided by 1000 before entering the catalogue place.
            place = {record.rightAscension, record.declination, detail.properMotionRa / 1000.0,
                     detail.properMotionDec / 1000.0};
            break;
        }
        case SkyObjectKind::messier:
            // Messier objects and constellation centres are given no proper motion.
            place = {kMessierObjects[object.index].rightAscension, kMessierObjects[object.index].declination};
            break;
        case SkyObjectKind::constellation: place = Tables().constellationCentres[object.index]; break;
    }
    return ApparentPlaceIn(ApparentPlaceFrameOf(time), place);
}

std::optional<double> SkyObjectMagnitude(const SkyObject& object, const BodyTable& bodies) {
    if (object.kind == SkyObjectKind::star) return VisualMagnitude(ShippedRecord(object.index).magnitude);
    // Only bodies from kFirstPlanet to kLastPlanet return a magnitude; other bodies, Messier
    // objects and constellations give none.
    if (object.kind == SkyObjectKind::body && object.index >= kFirstPlanet && object.index <= kLastPlanet)
        return bodies[object.index].magnitude;
    return std::nullopt;
}
