/*
 * Simulates keys and the primary mouse button with a queue of events, each stamped with the frame
 * after the one it was queued in. Queries drive everything: each one first applies the events
 * whose frame has come, then compares the recorded frames with the current one. So no update call
 * per frame is needed. Queue and button states live in one Device from the service registry.
 */
#include "platform/input/Input.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {

// Keys and the mouse button share one table; the button sits above every key code.
constexpr int MouseButtonId = 1000;

struct Event {
    int id;
    bool press;
    int64_t frame;  // the frame in which the event takes effect
};

// The value -1 stands for no press or release so far.
struct ButtonState {
    bool held = false;
    int64_t downFrame = -1;
    int64_t upFrame = -1;
};

struct Device {
    std::vector<Event> pending;
    std::unordered_map<int, ButtonState> buttons;
};

Device& TheDevice() { return ServiceRegistry::FindOrMake<Device>(); }

// A press while held, or a release while not held, changes nothing, so downFrame keeps the first
// press. The event's own frame is recorded, not the current one: a press queued in frame 5 but
// first asked about in frame 9 has downFrame 6, so it reads held but not newly down.
void Apply(const Event& event, ButtonState& state) {
    if (event.press && !state.held) {
        state.held = true;
        state.downFrame = event.frame;
    } else if (!event.press && state.held) {
        state.held = false;
        state.upFrame = event.frame;
    }
}

// Applies, in arrival order, every queued event whose frame has begun.
void Sync() {
    auto& device = TheDevice();
    const int64_t now = Time::FrameCount();
    std::vector<Event> later;
    for (const Event& event : device.pending) {
        if (event.frame <= now)
            Apply(event, device.buttons[event.id]);
        else
            later.push_back(event);
    }
    // Events for a later frame stay queued in their order of arrival.
    device.pending = std::move(later);
}

// Uses find rather than operator[], so asking about an untouched key adds no entry.
ButtonState StateOf(int id) {
    Sync();
    auto& buttons = TheDevice().buttons;
    auto it = buttons.find(id);
    return it == buttons.end() ? ButtonState{} : it->second;
}

void Queue(int id, bool press) { TheDevice().pending.push_back({id, press, Time::FrameCount() + 1}); }

bool Down(int id) { return StateOf(id).downFrame == Time::FrameCount(); }
bool Up(int id) { return StateOf(id).upFrame == Time::FrameCount(); }
bool Held(int id) {
    ButtonState state = StateOf(id);
    // The second test covers a press and release that both took effect in this frame: held is
    // false again by now, but downFrame still matches.
    return state.held || state.downFrame == Time::FrameCount();
}

int KeyId(KeyCode key) { return static_cast<int>(key); }
bool IsPrimary(int button) { return button == Input::PrimaryButton; }

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Down(KeyId(key)); }
bool Input::GetKey(KeyCode key) { return Held(KeyId(key)); }
bool Input::GetKeyUp(KeyCode key) { return Up(KeyId(key)); }

bool Input::GetMouseButtonDown(int button) { return IsPrimary(button) && Down(MouseButtonId); }
bool Input::GetMouseButton(int button) { return IsPrimary(button) && Held(MouseButtonId); }
bool Input::GetMouseButtonUp(int button) { return IsPrimary(button) && Up(MouseButtonId); }

void Input::Press(KeyCode key) { Queue(KeyId(key), true); }
void Input::Release(KeyCode key) { Queue(KeyId(key), false); }
void Input::PressMouseButton(int button) {
    if (IsPrimary(button)) Queue(MouseButtonId, true);
}
void Input::ReleaseMouseButton(int button) {
    if (IsPrimary(button)) Queue(MouseButtonId, false);
}

void Input::Reset() { TheDevice() = Device{}; }

}  // namespace platform
