/*
 * Owns the mount link for the whole run and moves its callbacks onto the window loop. Each
 * callback posts a task stamped with the connection generation read at that moment. The task is
 * dropped if Connect or Disconnect has bumped the generation since. On the loop, OnEvent updates
 * the cached pointing and device list and then calls the listeners; a held pointing is what
 * Connected reports.
 */
#include "shell/scope_control.h"

#include "platform/ui/window_system.h"

ScopeControl::ScopeControl(ui::WindowSystem& system)
    : system_(system), link_([this](const field::MountEvent& event) {
          // The generation is read when the link calls back, before posting. An event stamped 3
          // that is still queued when Connect makes it 4 is dropped on arrival.
          system_.PostFromAnyThread([this, event, generation = generation_.load()] {
              if (generation == generation_) OnEvent(event);
          });
      }) {}

void ScopeControl::Connect(const field::MountAddress& address, bool chooseAtOnce) {
    address_ = address;
    pointing_.reset();
    devices_.clear();
    link_.Close();
    ++generation_;
    link_.Open(address, chooseAtOnce);
}

void ScopeControl::Listen(const void* owner, Listener listener) {
    StopListening(owner);
    listeners_.emplace_back(owner, std::move(listener));
}

void ScopeControl::StopListening(const void* owner) {
    std::erase_if(listeners_, [owner](const auto& entry) { return entry.first == owner; });
}

void ScopeControl::Disconnect() {
    link_.Close();
    ++generation_;
    pointing_.reset();
    devices_.clear();
}

// On success the first pointing is cached, so Connected() is true without a pass through the loop.
// On failure the problem is the link's last message, or a fixed text when that message is empty.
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
        // A server connection alone is not passed on; listeners hear only of devices, pointings
        // and losses.
        case field::MountEvent::Kind::ServerConnected: return;
        case field::MountEvent::Kind::Devices: devices_ = event.devices; break;
        case field::MountEvent::Kind::Pointing: pointing_ = event.pointing; break;
        case field::MountEvent::Kind::Lost:
            pointing_.reset();
            break;
    }
    // A listener may open a message box, during which listeners come and go: call a copy.
    const std::vector<std::pair<const void*, Listener>> listeners = listeners_;
    // Because the loop runs over a copy, a listener removed during this pass still gets this
    // event, and one added during it waits for the next.
    for (const auto& [owner, listener] : listeners) listener(event);
}
