#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/apparent_place.h"
#include "engine/coordinates.h"
#include "engine/star_catalogue_record.h"
#include "engine/time_base.h"
#include "engine/user_objects.h"
#include "platform/system/device_paths.h"

// The stars of the sky view: the catalogue file read once into one compact block,
// with the horizontal position of each star kept up to date. Name and magnitude
// stay in the file (see StarInfoText).

inline constexpr std::string_view kDeviceStarCataloguePath = "\\Windows\\starcatalog.dat";
inline constexpr std::string_view kStorageCardStarCataloguePath = "\\Storage Card\\starcatalog.dat";

// Where the catalogue was loaded from (shown in the About box).
enum StarDataStatus : int {
    kStarDataNone = 0,
    kStarDataDevice = 1,       // \Windows
    kStarDataStorageCard = 2,  // \Storage Card
};

inline constexpr std::string_view kStarDataMissingMessage =
    "Star data cannot be found! The file 'starcatalog.dat' must be in /windows or Compact Flash";
inline constexpr std::string_view kNotEnoughMemoryMessage = "Not enough memory. Close some applications and retry.";
inline constexpr std::string_view kNotEnoughMemoryCaption = "Error";

// "Stardata: Fail", "Stardata: OK" or "Stardata: OKCF".
std::string_view StarDataStatusText(int status);

struct StarRecord {
    uint8_t colourClass = 0;
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
    // The direction written by PositionStars, as a unit vector (north, east, up): a
    // frame places its stars from it without inverse trigonometry. Altitude and
    // azimuth, needed for a few stars only, come from StarAltitude and StarAzimuth.
    float north = 0.0f, east = 0.0f, up = 0.0f;
};

// Highest display level; level k positions and draws the first StarCountForLevel(k) stars.
inline constexpr int kMaxStarDisplayLevel = 7;
int StarCountForLevel(int level);

struct StarCatalogue {
    std::unique_ptr<StarRecord[]> stars;  // kStarCount records while loaded
    // The sines and cosines of each star's apparent place of date (as the sky turn
    // takes them), kept apart from the records the layers walk. PositionStars works
    // out those of the stars it positions, once for each date: the first `trigCount`
    // stars hold them for `trigFrame`, in a block with room for `trigRoom` stars.
    std::unique_ptr<FixedPlaceTrig[]> trig;
    int trigCount = 0;
    int trigRoom = 0;
    ApparentPlaceFrame trigFrame;
    SkyTurn turn;  // of the last PositionStars, for the altitudes and azimuths asked for
    // The file read is the shipped catalogue, so its stars' catalogue numbers and
    // proper motions (star_details.h) apply.
    bool shipped = false;
    int status = kStarDataNone;
    bool outOfMemory = false;  // the last load could not allocate the block
    UserObjects userObjects;
};

// Loads the user objects, then the catalogue from \Windows, else from \Storage Card.
// A file that is not exactly kStarCatalogueBytes long, or holds a record that is not
// a drawable star (IsValidStarFileRecord), is corrupt and skipped. Returns
// true when a catalogue was loaded; sets `status`. On failure the caller shows
// kStarDataMissingMessage (and kNotEnoughMemoryMessage first when `outOfMemory`).
bool LoadStarCatalogue(StarCatalogue& catalogue, const platform::MachineRoot& device);
// Fills `stars` (kStarCount records) from the bytes of one catalogue file. Bytes that
// are not exactly one catalogue long, or hold a record that is not a drawable star (a
// damaged copy), are corrupt: false, and the records are left untouched.
bool ReadStarCatalogueBytes(std::string_view file, StarRecord* stars);
// Frees the star block; returns whether there was one.
bool ReleaseStarCatalogue(StarCatalogue& catalogue);

// Writes the direction of the stars to draw at `level` (0-7), or of all stars
// with `smartStar`, at their apparent places of date (the places are worked out
// again only when the date has moved); a level outside 0-7 does nothing.
void PositionStars(StarCatalogue& catalogue, int level, bool smartStar, const TimeBase& time);

// A positioned star's altitude and azimuth in radians (single precision, as kept
// before), at the instant of the last PositionStars; 0 for an index outside
// 0-9095 or when nothing is loaded or positioned.
Horizontal StarPlace(const StarCatalogue& catalogue, int index);
double StarAltitude(const StarCatalogue& catalogue, int index);
double StarAzimuth(const StarCatalogue& catalogue, int index);
int StarColourClass(const StarCatalogue& catalogue, int index);
// The J2000 place of star `index` with its proper motion when the catalogue is the
// shipped one (none otherwise); a zero place for an index outside or nothing loaded.
CataloguePlace StarCataloguePlace(const StarCatalogue& catalogue, int index);

// Brightness class 0 (brightest) to 7 of the star at `index` in the sorted catalogue.
int BrightnessClass(int index);
