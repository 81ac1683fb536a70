#pragma once
#include <array>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/handle.h"
#include "skyview/star_colours.h"

struct SkyView;
struct Settings;
namespace gfx {
struct Surface;
}

// The pen and brush of each cell of the colour table, made when a star first needs
// them and deleted with the frame's star field: a frame of coloured stars makes some
// fifty instead of two for every star. The smallest discs, which cover their boxes,
// are filled as squares. A disc wholly inside an unclipped surface is written
// straight into its pixels, as the runs its size's disc covers (drawn once through
// the same pen and brush path), sparing the handle look-ups of every drawing call;
// the DC must keep its bitmap while these objects live.
class StarColourObjects {
public:
    explicit StarColourObjects(const StarColourTable& table) : table_(table) {}
    ~StarColourObjects();
    StarColourObjects(const StarColourObjects&) = delete;
    StarColourObjects& operator=(const StarColourObjects&) = delete;

    // Draws a star's disc in its colour; false when the class or colour index lies
    // outside the table's cells (the caller makes its own pen and brush). Leaves the
    // pen and brush of the cell selected, or the selection as it was.
    bool Draw(gfx::Handle dc, const gfx::Rect& box, int starClass, int colourIndex);

private:
    static constexpr int kClasses = 8;
    static constexpr int kLargestSquareDisc = 3;  // pixels across
    struct Entry {
        gfx::Handle pen = gfx::kNoHandle;
        gfx::Handle brush = gfx::kNoHandle;
    };
    // Pixels x0 <= x < x1 of row dy, from a disc box's top-left corner.
    struct Run {
        int dy = 0;
        int x0 = 0;
        int x1 = 0;
    };
    struct DiscShape {
        int width = 0;
        int height = 0;
        std::vector<Run> runs;
    };
    Entry& EntryFor(int starClass, int colourIndex);
    static void PaintDisc(gfx::Handle dc, const gfx::Rect& box, const Entry& entry);
    const std::vector<Run>& RunsOfDisc(int width, int height);
    // The surface of dc when logical and device pixels coincide over all of it, else nullptr.
    gfx::Surface* DirectSurface(gfx::Handle dc);

    const StarColourTable& table_;
    std::array<Entry, kClasses * kStarColourColumns> entries_{};
    std::vector<DiscShape> shapes_;
    gfx::Handle directDc_ = gfx::kNoHandle;
    gfx::Surface* directSurface_ = nullptr;
};

// How stars are drawn in this frame.
struct StarStyle {
    bool colourStars = false;   // each star in its table colour
    bool starchart = false;     // discs grow with the magnification
    double magnificationLabel = 0.0;
    const StarColourTable* colours = nullptr;
    // Pens and brushes of the colours kept for the frame; without them each coloured
    // star makes and deletes its own.
    StarColourObjects* objects = nullptr;
};

StarStyle StarStyleFor(const SkyView& view, const Settings& settings);

// Extents of a star disc of a brightness class, in pixels from the star's pixel:
// to the left and top edge (lead) and to the right and bottom edge (trail).
struct StarDiscExtent {
    int lead = 0;
    int trail = 0;
};
StarDiscExtent StarDiscExtentOf(int starClass);

// One star disc at (x, y). Without colour stars it uses the selected pen and brush.
void DrawStar(gfx::Handle dc, const StarStyle& style, int x, int y, int starClass, int colourIndex);

// How many catalogue entries have positions and are drawn for these settings.
int StarsToDraw(const Settings& settings);

// The star field layer.
void DrawStarField(SkyView& view, const Settings& settings, gfx::Handle dc);
