#include "engine/star_catalogue.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/coordinates.h"
#include "engine/shipped_star_catalogue.h"
#include "engine/star_details.h"
#include "platform/system/file_system.h"

namespace {

// Stars positioned at each display level 0-7.
constexpr std::array<int, kMaxStarDisplayLevel + 1> kStarCountPerLevel = {14, 47, 169, 512, 1603, 5022, 9045, 9095};

// First index of brightness classes 1 to 7.
constexpr std::array<int, 7> kBrightnessClassStart = {15, 48, 170, 513, 1604, 5023, 9046};

bool IsStarIndex(const StarCatalogue& catalogue, int index) {
    return catalogue.stars && index >= 0 && index < kStarCount;
}

StarFileRecord RecordAt(std::string_view file, int index) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    return DecodeStarFileRecord(
        std::span<const uint8_t, kStarRecordBytes>(bytes + index * kStarRecordBytes, kStarRecordBytes));
}

// Fills the block from one catalogue file; a file that is missing or corrupt
// leaves the block untouched. Notes whether the file is the shipped catalogue.
bool ReadStarCatalogueFile(StarCatalogue& catalogue, const platform::MachineRoot& device, std::string_view path) {
    const platform::Result<std::string> file = platform::ReadWholeFile(device, path, kStarCatalogueBytes);
    if (!file || !ReadStarCatalogueBytes(*file, catalogue.stars.get())) return false;
    const std::span<const uint8_t> shipped = ShippedStarCatalogue();
    catalogue.shipped = std::equal(shipped.begin(), shipped.end(), reinterpret_cast<const uint8_t*>(file->data()),
                                   reinterpret_cast<const uint8_t*>(file->data() + file->size()));
    return true;
}

// The sines and cosines of star `index`'s apparent place in `frame`.
FixedPlaceTrig PlaceTrigOf(const StarCatalogue& catalogue, const ApparentPlaceFrame& frame, int index) {
    return SkyTurnTrigOf(frame, ApparentDirection(frame, StarCataloguePlace(catalogue, index)));
}

// Room in the trig block for the first `count` stars, those worked out kept: the block is
// only as large as the positionings have needed (a few dozen stars at the lower levels).
bool MakeTrigRoom(StarCatalogue& catalogue, int count) {
    if (catalogue.trig && catalogue.trigRoom >= count) return true;
    std::unique_ptr<FixedPlaceTrig[]> larger(new (std::nothrow) FixedPlaceTrig[count]);
    if (!larger) return false;
    if (catalogue.trig) std::copy_n(catalogue.trig.get(), catalogue.trigCount, larger.get());
    catalogue.trig = std::move(larger);
    catalogue.trigRoom = count;
    return true;
}

// The sines and cosines of the first `count` stars' apparent places for the frame's
// date, for all the positionings until the date moves. Only the stars a positioning
// takes are worked out: at the lower display levels a few dozen of the 9,096.
bool WorkOutPlaceTrig(StarCatalogue& catalogue, const ApparentPlaceFrame& frame, int count) {
    if (!catalogue.trig) catalogue.trigCount = catalogue.trigRoom = 0;
    if (!MakeTrigRoom(catalogue, count)) return false;
    if (catalogue.trigFrame.centuries != frame.centuries) catalogue.trigCount = 0;
    catalogue.trigFrame = frame;
    for (; catalogue.trigCount < count; ++catalogue.trigCount)
        catalogue.trig[catalogue.trigCount] = PlaceTrigOf(catalogue, frame, catalogue.trigCount);
    return true;
}

}  // namespace

bool ReadStarCatalogueBytes(std::string_view file, StarRecord* stars) {
    if (file.size() != kStarCatalogueBytes) return false;
    for (int i = 0; i < kStarCount; ++i) {
        if (!IsValidStarFileRecord(RecordAt(file, i))) return false;
    }
    for (int i = 0; i < kStarCount; ++i) {
        const StarFileRecord record = RecordAt(file, i);
        stars[i] = StarRecord{record.colourClass, record.rightAscension, record.declination};
    }
    return true;
}

std::string_view StarDataStatusText(int status) {
    switch (status) {
        case kStarDataDevice: return "Stardata: OK";
        case kStarDataStorageCard: return "Stardata: OKCF";
        default: return "Stardata: Fail";
    }
}

int StarCountForLevel(int level) {
    return level >= 0 && level <= kMaxStarDisplayLevel ? kStarCountPerLevel[level] : 0;
}

bool LoadStarCatalogue(StarCatalogue& catalogue, const platform::MachineRoot& device) {
    LoadUserObjects(catalogue.userObjects, device);
    catalogue.status = kStarDataNone;
    catalogue.outOfMemory = false;
    if (!catalogue.stars) {
        catalogue.stars.reset(new (std::nothrow) StarRecord[kStarCount]);
        if (!catalogue.stars) {
            catalogue.outOfMemory = true;
            return false;
        }
    }
    // The places may change with the file: their sines and cosines are worked out again.
    catalogue.trig.reset();
    catalogue.shipped = false;
    if (ReadStarCatalogueFile(catalogue, device, kDeviceStarCataloguePath))
        catalogue.status = kStarDataDevice;
    else if (ReadStarCatalogueFile(catalogue, device, kStorageCardStarCataloguePath))
        catalogue.status = kStarDataStorageCard;
    return catalogue.status != kStarDataNone;
}

bool ReleaseStarCatalogue(StarCatalogue& catalogue) {
    const bool hadBlock = catalogue.stars != nullptr;
    catalogue.stars.reset();
    catalogue.trig.reset();
    return hadBlock;
}

void PositionStars(StarCatalogue& catalogue, int level, bool smartStar, const TimeBase& time) {
    if (level < 0 || level > kMaxStarDisplayLevel || !catalogue.stars) return;
    const int count = smartStar ? kStarCount : StarCountForLevel(level);
    if (!WorkOutPlaceTrig(catalogue, ApparentPlaceFrameOf(time), count)) return;
    const SkyTurn turn = SkyTurnOf(time);
    catalogue.turn = turn;
    for (int i = 0; i < count; ++i) {
        StarRecord& star = catalogue.stars[i];
        const FixedPlaceInSky place = FixedDirectionInSkyOf(turn, catalogue.trig[i]);
        star.north = static_cast<float>(place.north);
        star.east = static_cast<float>(place.east);
        star.up = static_cast<float>(place.up);
    }
}

Horizontal StarPlace(const StarCatalogue& catalogue, int index) {
    if (!IsStarIndex(catalogue, index) || !catalogue.trig) return {};
    // A star beyond those positioned is worked out in the same frame, as it would have been.
    const FixedPlaceTrig trig = index < catalogue.trigCount ? catalogue.trig[index]
                                                            : PlaceTrigOf(catalogue, catalogue.trigFrame, index);
    const Horizontal place = FixedPlaceInSkyOf(catalogue.turn, trig).position;
    return {.azimuth = static_cast<float>(place.azimuth), .altitude = static_cast<float>(place.altitude)};
}

double StarAltitude(const StarCatalogue& catalogue, int index) { return StarPlace(catalogue, index).altitude; }

double StarAzimuth(const StarCatalogue& catalogue, int index) { return StarPlace(catalogue, index).azimuth; }

int StarColourClass(const StarCatalogue& catalogue, int index) {
    return IsStarIndex(catalogue, index) ? catalogue.stars[index].colourClass : 0;
}

CataloguePlace StarCataloguePlace(const StarCatalogue& catalogue, int index) {
    if (!IsStarIndex(catalogue, index)) return {};
    const StarRecord& star = catalogue.stars[index];
    CataloguePlace place{star.rightAscension, star.declination};
    if (catalogue.shipped) {
        const StarDetail detail = ShippedStarDetail(index);
        place.properMotionRa = detail.properMotionRa / 1000.0;
        place.properMotionDec = detail.properMotionDec / 1000.0;
    }
    return place;
}

int BrightnessClass(int index) {
    int brightnessClass = 0;
    for (const int start : kBrightnessClassStart)
        if (index >= start) ++brightnessClass;
    return brightnessClass;
}
