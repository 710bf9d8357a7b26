#include "console/ConsoleSession.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRaycast.h"

namespace game {
namespace {
using Result = ConsoleSession::Result;
using Outcome = ConsoleSession::Outcome;

constexpr float kLongestWait = 3600;
// Toasts and floating texts are noted from every third frame: each shows for far longer.
constexpr long kNoteEvery = 3;

Result Fail(std::string message) { return {Outcome::Failed, std::move(message)}; }

// The first word of `line` and what follows it, both trimmed.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    auto trim = [](std::string_view s) {
        const auto begin = s.find_first_not_of(" \t\r");
        if (begin == std::string_view::npos) return std::string_view();
        return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
    };
    line = trim(line);
    const auto space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), trim(line.substr(space))};
}

std::optional<float> Number(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

platform::Vector2 Centre(const platform::UiRect& r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

platform::InputField* FocusedField() {
    for (platform::Graphic* graphic : platform::UiRaycast::DrawOrder()) {
        auto* field = graphic->gameObject()->GetComponent<platform::InputField>();
        if (field && field->isFocused()) return field;
    }
    return nullptr;
}

// The pointer's way into the UI: the scene's own event system, or one the console adds as a
// device adds its touch input.
platform::EventSystem* Events() {
    if (!platform::EventSystem::Current())
        platform::SceneObject::Create("Console Input")->AddComponent<platform::EventSystem>();
    return platform::EventSystem::Current();
}

// What the toggles and sliders on screen show of their values, and which controls are drawn
// larger than their size (a highlighted button), by element path.
std::map<std::string, std::string> ControlStates() {
    constexpr float kRaised = 1.01f;
    std::map<std::string, std::string> states;
    for (platform::Graphic* graphic : platform::UiRaycast::DrawOrder()) {
        const platform::SceneObject& object = *graphic->gameObject();
        if (object.localScale.x > kRaised && object.GetComponent<platform::Selectable>())
            states[platform::ScreenSnapshot::PathOf(object)] = "highlighted";
        else if (const auto* toggle = object.GetComponent<platform::Toggle>())
            states[platform::ScreenSnapshot::PathOf(object)] = toggle->isOn() ? "[x]" : "[ ]";
        else if (const auto* slider = object.GetComponent<platform::Slider>())
            states[platform::ScreenSnapshot::PathOf(object)] =
                std::to_string(std::lround(slider->normalizedValue() * 100)) + "%";
    }
    return states;
}
}  // namespace

std::string ConsoleSession::PromptText() {
    std::string text;
    for (const auto& prompt : platform::SdkAnswers::Pending()) {
        const std::string answers = prompt.topic == "ad"      ? " (ad watch|skip|fail)"
                                    : prompt.topic == "login" ? " (login ok|cancel|fail)"
                                                              : "";
        text += "waiting: " + prompt.topic + " prompt" + answers + "\n";
    }
    return text;
}

std::string ConsoleSession::StatusLine() {
    char line[96];
    std::snprintf(line, sizeof line, "frame %lld  time %.2fs  scale %g", static_cast<long long>(platform::Time::FrameCount()),
                  platform::Time::TimeSinceStart(), platform::Time::TimeScale());
    return line;
}

void ConsoleSession::Frame(float delta) {
    if (paused_) return;
    platform::MainLoop::Step(delta);
    if (++frames_ % kNoteEvery == 0) panel_.Note(platform::ScreenSnapshot::Take());
}

const ConsoleView& ConsoleSession::Refresh() {
    const auto screen = platform::ScreenSnapshot::Take();
    panel_.Note(screen);
    view_ = ConsoleView::Of(screen, static_cast<float>(platform::Screen::width),
                            static_cast<float>(platform::Screen::height), ControlStates());
    return view_;
}

std::vector<std::string> ConsoleSession::SideLines() const {
    auto lines = panel_.Lines();
    for (auto& prompt : LinesOf(PromptText())) lines.push_back(std::move(prompt));
    return lines;
}

std::string ConsoleSession::ScreenText() {
    Refresh();
    std::string text = view_.Text();
    for (const auto& line : SideLines()) text += line + "\n";
    return text + "-- " + StatusLine() + (paused_ ? "  paused" : "") + "\n";
}

Result ConsoleSession::Run(std::string_view line, bool script) {
    const auto [command, rest] = Split(line);
    if (command.empty() || command[0] == '#') return {};
    const auto [first, second] = Split(rest);
    if (command == "tap") return Tap(rest);
    if (command == "drag") return Drag(first, second);
    if (command == "swipe") return Swipe(rest);
    if (command == "page") return Page(rest);
    if (command == "type") return Type(rest);
    if (command == "enter") return Enter();
    if (command == "wait") return Wait(rest);
    if (command == "speed") return Speed(rest);
    if (command == "pause" && rest.empty()) {
        paused_ = !paused_;
        platform::MainLoop::Pause(paused_);
        return {};
    }
    if (command == "ad") return Answer("ad", rest, "watch|skip|fail");
    if (command == "login") return Answer("login", rest, "ok|cancel|fail");
    if (command == "expect") return script ? Expect(rest) : Fail("expect runs only in a script");
    if (command == "shot") return Shot(rest);
    if (command == "quit" && rest.empty()) {
        platform::MainLoop::RequestQuit();
        return {Outcome::Quit, {}};
    }
    return Fail("unknown command \"" + std::string(line) + "\"");
}

const ConsoleItem* ConsoleSession::Usable(std::string_view id, std::string& why) const {
    const ConsoleItem* item = view_.Find(id);
    if (!item) why = "no element " + std::string(id) + " on screen";
    else if (IsControl(item->element) && !item->element.interactable) why = item->id + " is disabled";
    else return item;
    return nullptr;
}

Result ConsoleSession::Tap(std::string_view id) {
    std::string why;
    const ConsoleItem* item = Usable(id, why);
    if (!item) return Fail(id.empty() ? "tap expects an element id" : why);
    Events()->Tap(Centre(item->element.rect));
    return {};
}

void ConsoleSession::TapAt(float x, float y) { Events()->Tap({x, y}); }

Result ConsoleSession::Drag(std::string_view from, std::string_view to) {
    if (from.empty() || to.empty() || to.find_first_of(" \t") != std::string_view::npos)
        return Fail("drag expects two element ids");
    std::string why;
    const ConsoleItem* source = Usable(from, why);
    if (!source) return Fail(why);
    const ConsoleItem* target = view_.Find(to);
    if (!target) return Fail("no element " + std::string(to) + " on screen");
    Events()->DragTo(Centre(source->element.rect), Centre(target->element.rect), 1);
    return {};
}

// The hall's pages are reached through its bar of page buttons, as a finger does: `swipe 2` taps
// the bar's third button, `swipe left` the one right of the highlighted page (the next page).
Result ConsoleSession::Swipe(std::string_view where) {
    const ConsoleGroup* hall = view_.Paged();
    if (!hall) return Fail("no page bar on screen to swipe");
    const int last = static_cast<int>(hall->bar.size()) - 1;
    int page = -1;
    if (where == "left" || where == "right") {
        if (hall->page < 0) return Fail("no page of " + hall->name + " is highlighted");
        page = hall->page + (where == "left" ? 1 : -1);
        if (page < 0 || page > last) return Fail("no page " + std::to_string(page) + " to swipe to");
    } else if (const auto number = Number(where); number && *number == std::floor(*number) && *number >= 0 && *number <= last) {
        page = static_cast<int>(*number);
    } else {
        return Fail("swipe expects 0-" + std::to_string(last) + ", left or right");
    }
    return Tap(hall->bar[static_cast<std::size_t>(page)]);
}

// A drag across the screen: the next or previous page of a paged strip.
Result ConsoleSession::Page(std::string_view direction) {
    const bool left = direction == "next";
    if (!left && direction != "prev") return Fail("page expects next or prev");
    const float w = static_cast<float>(platform::Screen::width), y = platform::Screen::height / 2.0f;
    const platform::Vector2 from{w * (left ? 0.8f : 0.2f), y}, to{w * (left ? 0.2f : 0.8f), y};
    Events()->DragTo(from, to);
    return {};
}

Result ConsoleSession::Type(std::string_view text) {
    platform::InputField* field = FocusedField();
    if (!field) return Fail("no input field has the focus (tap one first)");
    field->TypeText(text);
    return {};
}

Result ConsoleSession::Enter() {
    platform::InputField* field = FocusedField();
    if (!field) return Fail("no input field has the focus (tap one first)");
    field->Submit();
    return {};
}

Result ConsoleSession::Wait(std::string_view seconds) {
    const auto value = Number(seconds);
    if (!value || *value < 0 || *value > kLongestWait)
        return Fail("wait expects seconds from 0 to 3600, got \"" + std::string(seconds) + "\"");
    const long frames = std::lround(*value / kFrameTime);
    for (long i = 0; i < frames && !platform::MainLoop::QuitRequested(); ++i) Frame();
    return {Outcome::Done, {}, true};
}

Result ConsoleSession::Speed(std::string_view scale) {
    const auto value = Number(scale);
    if (!value || *value < 0 || *value > 100) return Fail("speed expects a time scale from 0 to 100, got \"" + std::string(scale) + "\"");
    platform::Time::SetTimeScale(*value);
    return {};
}

Result ConsoleSession::Answer(std::string_view topic, std::string_view outcome, std::string_view allowed) {
    bool known = false;
    for (std::string_view rest = allowed; !rest.empty();) {
        const auto bar = rest.find('|');
        known = known || rest.substr(0, bar) == outcome;
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    if (!known) return Fail(std::string(topic) + " expects " + std::string(allowed));
    if (!platform::SdkAnswers::Answer(topic, std::string(outcome)))
        return Fail("no " + std::string(topic) + " prompt is waiting");
    return {};
}

Result ConsoleSession::Expect(std::string_view text) {
    if (text.empty()) return Fail("expect needs a text");
    if (ScreenText().find(text) == std::string::npos) return Fail("\"" + std::string(text) + "\" is not on screen");
    return {};
}

Result ConsoleSession::Shot(std::string_view file) {
    if (file.empty()) return Fail("shot expects a file name");
    std::ofstream out{std::string(file)};
    if (!(out << ScreenText()) || !out.flush()) return Fail("cannot write " + std::string(file));
    return {};
}

}  // namespace game
