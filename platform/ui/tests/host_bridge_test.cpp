// The bridge between a host and the window system: host key events become key
// messages with the modifier state the host reported.
#include "platform/ui/host_bridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/headless_host.h"
#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

// Records key-down and key-up messages whole, and only the key value of character messages. It
// then calls the base handler, so default handling still runs.
class KeyRecorder : public Window {
 public:
  std::vector<Message> keys;
  std::vector<int> chars;
  void HandleMessage(const Message& m) override {
    if (m.kind == MessageKind::KeyDown || m.kind == MessageKind::KeyUp) keys.push_back(m);
    if (m.kind == MessageKind::Char) chars.push_back(m.key);
    Window::HandleMessage(m);
  }
};

// Fields other than these four keep the InputEvent defaults.
host::InputEvent KeyEvent(host::EventKind kind, host::Key key, bool shift, bool control) {
  host::InputEvent e;
  e.kind = kind;
  e.key = key;
  e.shift = shift;
  e.control = control;
  return e;
}

TEST(HostBridgeTest, KeysArriveWithTheShiftAndControlStateTheHostReported) {
  using host::EventKind;
  using host::Key;
  // The same host key serves for Ctrl+N and for plain N, with the Control state reported
  // separately.
  const Key n = host::KeyForCharacter('n');
  struct Case {
    EventKind kind;
    Key key;
    bool shift, control;
  } cases[] = {
      {EventKind::KeyDown, Key::Control, false, true},  // Control held: Ctrl+N
      {EventKind::KeyDown, n, false, true},
      {EventKind::KeyUp, n, false, true},
      {EventKind::KeyUp, Key::Control, false, false},
      {EventKind::KeyDown, n, false, false},            // N alone
      {EventKind::KeyDown, Key::Left, true, false},     // Shift+Left
      {EventKind::KeyDown, Key::Enter, true, true},     // both held
  };
  host::HeadlessHost headless(kHandheldScreen.cx, kHandheldScreen.cy);
  HostBridge bridge(headless);
  WindowSystem system(bridge);
  system.SetHost(&bridge);
  KeyRecorder window;
  window.Create(system, nullptr, Rect{0, 0, kHandheldScreen.cx, kHandheldScreen.cy}, "keys");
  // All events are queued before the loop starts, and the test expects every one to arrive during
  // RunLoop.
  for (const Case& c : cases) headless.PushEvent(KeyEvent(c.kind, c.key, c.shift, c.control));
  system.RunLoop([] { return false; });

  ASSERT_EQ(window.keys.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Message& m = window.keys[i];
    EXPECT_EQ(m.kind, cases[i].kind == EventKind::KeyDown ? MessageKind::KeyDown : MessageKind::KeyUp);
    // Host key codes arrive unchanged as message key ints.
    EXPECT_EQ(m.key, static_cast<int>(cases[i].key));
    EXPECT_EQ(m.shift, cases[i].shift);
    EXPECT_EQ(m.ctrl, cases[i].control);
  }
  // The host's Control key has the same value as key::kControl.
  EXPECT_EQ(window.keys[0].key, key::kControl);
  // Enter types its control character; letters come as text events, not from keys.
  EXPECT_EQ(window.chars, (std::vector<int>{'\r'}));
}

}  // namespace
}  // namespace ui
