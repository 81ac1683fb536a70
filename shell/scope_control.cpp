#include "shell/scope_control.h"

#include "platform/ui/window_system.h"

ScopeControl::ScopeControl(ui::WindowSystem& system)
    : system_(system), link_([this](const field::MountEvent& event) {
          system_.PostFromAnyThread([this, event, generation = generation_.load()] {
              if (generation == generation_) OnEvent(event);
          });
      }) {}

void ScopeControl::Connect(const field::MountAddress& address, bool chooseAtOnce) {
    pointing_.reset();
    devices_.clear();
    link_.Close();
    ++generation_;
    link_.Open(address, chooseAtOnce);
}

void ScopeControl::Disconnect() {
    link_.Close();
    ++generation_;
    pointing_.reset();
    devices_.clear();
}

bool ScopeControl::WaitForMount(int timeoutMs, std::string& problem) {
    const std::optional<field::MountPointing> first = link_.WaitForPointing(timeoutMs);
    if (first) {
        pointing_ = first;
        return true;
    }
    problem = link_.LastMessage();
    if (problem.empty()) problem = "no telescope mount answered in time.";
    return false;
}

void ScopeControl::OnEvent(const field::MountEvent& event) {
    switch (event.kind) {
        case field::MountEvent::Kind::ServerConnected: return;
        case field::MountEvent::Kind::Devices: devices_ = event.devices; break;
        case field::MountEvent::Kind::Pointing: pointing_ = event.pointing; break;
        case field::MountEvent::Kind::Lost:
            pointing_.reset();
            break;
    }
    if (listener_) listener_(event);
}
