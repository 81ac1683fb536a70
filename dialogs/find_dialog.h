#pragma once
#include <optional>
#include <vector>

#include "engine/sky_objects.h"
#include "platform/ui/dialog.h"

struct SkyScene;
struct SkyViewState;

// At most this many matches are listed; typing more narrows them.
inline constexpr std::size_t kFindListLimit = 60;

// "Find": an edit box with the objects whose names begin with what is typed listed
// below it, narrowing at each keystroke. Enter or Go! takes the selected entry (the
// first when none is selected); a second tap on an entry takes it too.
class FindDialog : public ui::Dialog {
public:
    explicit FindDialog(ui::Window* owner);
    std::optional<SkyObject> chosen;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    void OnOK() override;

private:
    void ListMatches();
    std::vector<SkyObject> listed_;
};

// Runs the dialog over `owner`; the object chosen, nullopt when cancelled or nothing matched.
std::optional<SkyObject> RunFindDialog(ui::Window* owner);

// Where the object stands now (radians): its apparent place of date turned to the sky.
Horizontal SkyObjectHorizontal(const SkyObject& object, const SkyScene& scene);
// Centres the view on the object and marks the picture stale.
void CentreOnSkyObject(const SkyObject& object, SkyViewState& state, const SkyScene& scene);
