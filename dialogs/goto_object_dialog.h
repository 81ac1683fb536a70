#pragma once
#include <optional>

#include "platform/ui/dialog.h"

struct Settings;
struct SkyScene;
struct SkyViewState;

// What the Goto Object dialog was left showing: an index of each list (0 is the
// list's heading) and the Messier number (0 for none).
struct GotoObjectChoice {
    int solarSystemIndex = 0;    // i >= 1: BodyId i - 1
    int starIndex = 0;           // i >= 1: sky label entry 31 + i
    int constellationIndex = 0;  // i >= 1: sky label entry i - 1
    int messierNumber = 0;       // m >= 1: Messier catalogue entry m - 1
};

enum class GotoTargetKind { None, Body, SkyLabel, Messier };

struct GotoTarget {
    GotoTargetKind kind = GotoTargetKind::None;
    int index = 0;  // BodyId, sky label entry or Messier catalogue entry
    bool operator==(const GotoTarget&) const = default;
};

// The first choice that is set, in the order body, star, constellation, Messier.
GotoTarget ResolveGotoTarget(const GotoObjectChoice& choice);

// Centres the view on the target and marks the picture stale; a Messier object
// first switches the Messier objects on (recomputing the positions) when they are
// off. False for GotoTargetKind::None, which leaves everything alone; the caller
// presents the view after true.
bool CentreOnGotoTarget(const GotoTarget& target, SkyViewState& state, SkyScene& scene, Settings& settings);

// "Goto Object": three lists and a Messier number set by its arrows; opening one
// list puts the other two back on their headings.
class GotoObjectDialog : public ui::Dialog {
public:
    explicit GotoObjectDialog(ui::Window* owner);
    GotoObjectChoice choice;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
};

// Runs the dialog over `owner`; the choice when accepted, nullopt when cancelled.
std::optional<GotoObjectChoice> RunGotoObjectDialog(ui::Window* owner);
