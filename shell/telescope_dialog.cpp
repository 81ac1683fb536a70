/*
 * Implements the modal dialog for choosing an INDI server and mount. It starts from the
 * controller's last address and listens to the controller from initialisation to destruction. It
 * refreshes its device list and status line after every mount event and every button. Connect
 * names only the server, so the user then picks the device from the list, which is sent by name.
 */
#include "shell/telescope_dialog.h"

#include "dialogs/dialog_template_builder.h"
#include "dialogs/typing_shell.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drop_down_list.h"
#include "shell/scope_control.h"
#include "skyview/mount_reticle.h"

namespace {

constexpr int kDialogTelescope = 3200;
constexpr int kTelescopeHost = 3201;
constexpr int kTelescopePort = 3202;
constexpr int kTelescopeConnect = 3203;
constexpr int kTelescopeDisconnect = 3204;
constexpr int kTelescopeDevices = 3205;
constexpr int kTelescopeStatus = 3206;

class TelescopeDialog : public ui::Dialog {
public:
    // The edits start on the address last asked for; the default port holds only until these lines
    // copy the controller's port.
    TelescopeDialog(ui::Window* owner, ScopeControl& scope) : ui::Dialog(Template(), owner), scope_(scope) {
        host_ = scope.Address().host;
        port_ = scope.Address().port;
    }

protected:
    bool OnInitDialog() override {
        ui::Dialog::OnInitDialog();
        ShowTaskbarAndInputPanel(*this);  // the host is typed
        // The devices and the state arrive from the server in the background.
        scope_.Listen(this, [this](const field::MountEvent&) { Refresh(); });
        Refresh();
        return true;
    }

    // The listener captures this dialog, so it is removed before the window is torn down, keeping
    // later events from refreshing a destroyed dialog.
    void OnDestroy() override {
        scope_.StopListening(this);
        ui::Dialog::OnDestroy();
    }

    void DoDataExchange(ui::DataExchange& dx) override {
        dx.Text(kTelescopeHost, host_);
        dx.Int(kTelescopePort, port_);
        // A port outside 1 to 65535 fails the exchange, and the connection is then not attempted.
        dx.Range(port_, 1, 65535);
    }

    bool OnCommand(int id, int code, ui::WindowHandle source) override {
        if (id == kTelescopeConnect && code == ui::notify::kClicked) {
            // No device is chosen at once here. Refresh still runs when the exchange fails.
            if (UpdateData(true)) scope_.Connect({host_, port_, ""}, false);
            Refresh();
            return true;
        }
        if (id == kTelescopeDisconnect && code == ui::notify::kClicked) {
            scope_.Disconnect();
            Refresh();
            return true;
        }
        if (id == kTelescopeDevices && code == ui::notify::kSelectionChange) {
            auto* list = ItemAs<ui::DropDownList>(kTelescopeDevices);
            // A selection of -1, meaning nothing chosen, sends nothing.
            if (list->Selection() >= 0) scope_.Choose(list->ItemText(list->Selection()));
            Refresh();
            return true;
        }
        return ui::Dialog::OnCommand(id, code, source);
    }

private:
    static ui::DialogTemplate Template() {
        DialogTemplateBuilder b(kDialogTelescope, "Telescope", 160, 100);
        b.Label("Host", {4, 8, 30, 8});
        b.Edit(kTelescopeHost, {36, 6, 100, 12});
        b.Label("Port", {4, 24, 30, 8});
        b.Edit(kTelescopePort, {36, 22, 40, 12}, ui::kEditNumber);
        b.PushButton(kTelescopeConnect, "Connect", {4, 40, 60, 13});
        b.PushButton(kTelescopeDisconnect, "Disconnect", {70, 40, 60, 13});
        b.Label("Mount", {4, 60, 30, 8});
        b.DropDownList(kTelescopeDevices, {36, 58, 110, 12});
        b.Text(kTelescopeStatus, "", {4, 78, 152, 10});
        return b.Template();
    }

    void Refresh() {
        auto* list = ItemAs<ui::DropDownList>(kTelescopeDevices);
        // The list is rebuilt only when the device names have changed, so pointing events leave
        // its items and its selection alone.
        if (shownDevices_ != scope_.Devices()) {
            shownDevices_ = scope_.Devices();
            list->ResetContent();
            for (const std::string& device : shownDevices_) list->AddString(device);
        }
        // The status takes a pointing's text first, then a prompt once devices are known, and
        // otherwise says not connected.
        std::string status = "Not connected.";
        if (scope_.Pointing())
            status = ScopeLineText(*scope_.Pointing());
        else if (!shownDevices_.empty())
            status = "Choose the mount.";
        SetItemText(kTelescopeStatus, status);
    }

    ScopeControl& scope_;
    std::string host_;
    int port_ = field::kDefaultIndiPort;
    std::vector<std::string> shownDevices_;
};

}  // namespace

// Blocks until the dialog closes; the connection stays with the controller afterwards.
void RunTelescopeDialog(ui::Window* owner, ScopeControl& scope) {
    TelescopeDialog dialog(owner, scope);
    dialog.DoModal();
}
