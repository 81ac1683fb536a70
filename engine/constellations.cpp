/*
 * Holds the 88 constellations, each as an abbreviation, a name and a genitive, and finds one by
 * its abbreviation. The lookup scans the table from the start, compares lengths and then
 * characters without regard to case, and returns the position of the first match, or -1 if there
 * is none. That position indexes kConstellations directly, so an index is only as stable as the
 * table's order.
 */
#include "engine/constellations.h"

#include <algorithm>
#include <cctype>

// Entries are in alphabetical order of name, not of abbreviation, so CVn comes before CMa because
// Canes sorts before Canis. Every abbreviation has three letters, and no two are equal when case
// is ignored, so at most one entry can match. For Camelopardalis and Puppis the genitive is the
// same as the name.
const std::array<Constellation, kConstellationCount> kConstellations = {{
    {"And", "Andromeda", "Andromedae"},          {"Ant", "Antlia", "Antliae"},
    {"Aps", "Apus", "Apodis"},                   {"Aqr", "Aquarius", "Aquarii"},
    {"Aql", "Aquila", "Aquilae"},                {"Ara", "Ara", "Arae"},
    {"Ari", "Aries", "Arietis"},                 {"Aur", "Auriga", "Aurigae"},
    {"Boo", "Bootes", "Bootis"},                 {"Cae", "Caelum", "Caeli"},
    {"Cam", "Camelopardalis", "Camelopardalis"}, {"Cnc", "Cancer", "Cancri"},
    {"CVn", "Canes Venatici", "Canum Venaticorum"}, {"CMa", "Canis Major", "Canis Majoris"},
    {"CMi", "Canis Minor", "Canis Minoris"},     {"Cap", "Capricornus", "Capricorni"},
    {"Car", "Carina", "Carinae"},                {"Cas", "Cassiopeia", "Cassiopeiae"},
    {"Cen", "Centaurus", "Centauri"},            {"Cep", "Cepheus", "Cephei"},
    {"Cet", "Cetus", "Ceti"},                    {"Cha", "Chamaeleon", "Chamaeleontis"},
    {"Cir", "Circinus", "Circini"},              {"Col", "Columba", "Columbae"},
    {"Com", "Coma Berenices", "Comae Berenices"}, {"CrA", "Corona Australis", "Coronae Australis"},
    {"CrB", "Corona Borealis", "Coronae Borealis"}, {"Crv", "Corvus", "Corvi"},
    {"Crt", "Crater", "Crateris"},               {"Cru", "Crux", "Crucis"},
    {"Cyg", "Cygnus", "Cygni"},                  {"Del", "Delphinus", "Delphini"},
    {"Dor", "Dorado", "Doradus"},                {"Dra", "Draco", "Draconis"},
    {"Equ", "Equuleus", "Equulei"},              {"Eri", "Eridanus", "Eridani"},
    {"For", "Fornax", "Fornacis"},               {"Gem", "Gemini", "Geminorum"},
    {"Gru", "Grus", "Gruis"},                    {"Her", "Hercules", "Herculis"},
    {"Hor", "Horologium", "Horologii"},          {"Hya", "Hydra", "Hydrae"},
    {"Hyi", "Hydrus", "Hydri"},                  {"Ind", "Indus", "Indi"},
    {"Lac", "Lacerta", "Lacertae"},              {"Leo", "Leo", "Leonis"},
    {"LMi", "Leo Minor", "Leonis Minoris"},      {"Lep", "Lepus", "Leporis"},
    {"Lib", "Libra", "Librae"},                  {"Lup", "Lupus", "Lupi"},
    {"Lyn", "Lynx", "Lyncis"},                   {"Lyr", "Lyra", "Lyrae"},
    {"Men", "Mensa", "Mensae"},                  {"Mic", "Microscopium", "Microscopii"},
    {"Mon", "Monoceros", "Monocerotis"},         {"Mus", "Musca", "Muscae"},
    {"Nor", "Norma", "Normae"},                  {"Oct", "Octans", "Octantis"},
    {"Oph", "Ophiuchus", "Ophiuchi"},            {"Ori", "Orion", "Orionis"},
    {"Pav", "Pavo", "Pavonis"},                  {"Peg", "Pegasus", "Pegasi"},
    {"Per", "Perseus", "Persei"},                {"Phe", "Phoenix", "Phoenicis"},
    {"Pic", "Pictor", "Pictoris"},               {"Psc", "Pisces", "Piscium"},
    {"PsA", "Piscis Austrinus", "Piscis Austrini"}, {"Pup", "Puppis", "Puppis"},
    {"Pyx", "Pyxis", "Pyxidis"},                 {"Ret", "Reticulum", "Reticuli"},
    {"Sge", "Sagitta", "Sagittae"},              {"Sgr", "Sagittarius", "Sagittarii"},
    {"Sco", "Scorpius", "Scorpii"},              {"Scl", "Sculptor", "Sculptoris"},
    {"Sct", "Scutum", "Scuti"},                  {"Ser", "Serpens", "Serpentis"},
    {"Sex", "Sextans", "Sextantis"},             {"Tau", "Taurus", "Tauri"},
    {"Tel", "Telescopium", "Telescopii"},        {"Tri", "Triangulum", "Trianguli"},
    {"TrA", "Triangulum Australe", "Trianguli Australis"}, {"Tuc", "Tucana", "Tucanae"},
    {"UMa", "Ursa Major", "Ursae Majoris"},      {"UMi", "Ursa Minor", "Ursae Minoris"},
    {"Vel", "Vela", "Velorum"},                  {"Vir", "Virgo", "Virginis"},
    {"Vol", "Volans", "Volantis"},               {"Vul", "Vulpecula", "Vulpeculae"},
}};

// Example: "ORI" or "ori" returns 59, the entry for Orion. "Orion" returns -1 because its length
// differs, and an empty view also returns -1.
int ConstellationIndexOf(std::string_view abbreviation) {
    const auto same = [abbreviation](const Constellation& c) {
        // Comparing sizes first is needed because three-iterator std::equal assumes the second
        // range is at least as long as the first. Without the check, a shorter argument would be
        // read past its end.
        return c.abbreviation.size() == abbreviation.size() &&
               std::equal(c.abbreviation.begin(), c.abbreviation.end(), abbreviation.begin(), [](char a, char b) {
                   // std::tolower must not receive a negative char other than EOF, so each char is
                   // cast to unsigned char first.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const auto found = std::find_if(kConstellations.begin(), kConstellations.end(), same);
    // The iterator difference is the entry's index, counted from 0.
    return found == kConstellations.end() ? -1 : int(found - kConstellations.begin());
}
