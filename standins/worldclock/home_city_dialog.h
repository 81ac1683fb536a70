#pragma once
#include "platform/system/registry.h"
#include "platform/ui/dialog.h"

// The world clock's home city page: the cities with their place and zone; the one
// chosen when the page is accepted becomes the device's home city.
class HomeCityDialog : public ui::Dialog {
public:
    explicit HomeCityDialog(platform::Registry& registry);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, ui::WindowHandle source) override;
    void OnOK() override;

private:
    void ShowChosenCity();
    platform::Registry& registry_;
};
