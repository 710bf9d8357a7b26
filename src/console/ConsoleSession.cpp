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
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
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
// The combat log lines a wait prints before the screen, at most.
constexpr std::size_t kWaitLog = 12;

Result Fail(std::string_view message) { return {Outcome::Failed, std::string(message)}; }

// An element id as the list shows it: E or T and a number ("E12", "t3").
bool IsId(std::string_view text) {
    return text.size() > 1 && (text[0] == 'E' || text[0] == 'e' || text[0] == 'T' || text[0] == 't') &&
           text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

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
std::map<std::string, std::string> ControlStates(const std::vector<platform::ScreenElement>& screen) {
    constexpr float kRaised = 1.01f;
    std::map<std::string, std::string> states;
    for (const auto& e : screen) {
        if (!e.object || !IsControl(e)) continue;
        const platform::SceneObject& object = *e.object;
        if (object.localScale.x > kRaised && object.GetComponent<platform::Selectable>())
            states[e.path] = "highlighted";
        else if (const auto* toggle = object.GetComponent<platform::Toggle>())
            states[e.path] = toggle->isOn() ? "[x]" : "[ ]";
        else if (const auto* slider = object.GetComponent<platform::Slider>())
            states[e.path] = std::to_string(std::lround(slider->normalizedValue() * 100)) + "%";
    }
    return states;
}

// The screen as the answer to a command compares it, with the held prompts (a tap that opens the
// login stand-in's prompt did something).
std::string Settled() {
    const auto screen = platform::ScreenSnapshot::Take();
    return ConsoleAnswer::Settled(screen, static_cast<float>(platform::Screen::Current().width),
                                  static_cast<float>(platform::Screen::Current().height), ControlStates(screen)) +
           ConsoleSession::PromptText();
}

// The combat log lines of a wait, capped: "log: 曜辰 → 史莱姆 60", ..., "log: ... 5 more".
std::string WaitLog(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kWaitLog; ++i) text += "log: " + lines[i] + "\n";
    if (lines.size() > kWaitLog) text += "log: ... " + std::to_string(lines.size() - kWaitLog) + " more\n";
    return text;
}

// The paged strip a finger on the screen would drag: the first one found above a listed element,
// topmost screen first, that snaps to pages across.
platform::ScrollRect* PagedStrip(const ConsoleView& view) {
    for (const auto& group : view.groups)
        for (const auto& item : group.items)
            for (const platform::SceneObject* o = item.element.object; o; o = o->Parent())
                if (auto* strip = o->GetComponent<platform::ScrollRect>();
                    strip && strip->IsActiveAndEnabled() && strip->horizontal && strip->pageSize.x > 0)
                    return strip;
    return nullptr;
}

// One drag of nine tenths of a page across the strip's middle, right to left for the next page.
void Turn(const platform::ScrollRect& strip, int step) {
    const platform::RectTransform* shown =
        strip.viewport.Get() ? strip.viewport.Get() : strip.gameObject()->GetComponent<platform::RectTransform>();
    if (!shown) return;
    const platform::Canvas* root = platform::Canvas::RootOf(strip.gameObject());
    const float half = 0.45f * strip.pageSize.x * (root ? root->scaleFactor : 1) * static_cast<float>(step);
    const platform::Vector2 middle = Centre(platform::UiRaycast::ScreenRect(*shown));
    Events()->DragTo({middle.x + half, middle.y}, {middle.x - half, middle.y});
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

std::string ConsoleSession::HelpText() {
    return "commands: tap ID|LABEL  drag ID ID  swipe 0-4|left|right  page N|next|prev  type TEXT  enter\n"
           "  wait SECONDS  speed X  pause  ad watch|skip|fail  login ok|cancel|fail  shot FILE  help  quit\n"
           "  (a script also has expect TEXT); ids are the E12 and T3 of the element list\n"
           "keys: digits + Enter tap that id; arrows move the highlight and Enter taps it; a click taps\n"
           "  what is under the pointer; ? help and q quit on an empty line\n";
}

namespace {
constexpr std::size_t kLongestCited = 200;

// The bytes of the printable UTF-8 character at `i`: 0 for a control byte or broken UTF-8.
std::size_t PrintableAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size() || (length == 1 && (byte < 0x20 || byte == 0x7f))) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 0;
    return length;
}
}  // namespace

// A text quoted in an error: at most 200 characters, quotes and backslashes escaped, bytes that are
// no printable text (control bytes, broken UTF-8) written as \xNN, so a long or binary line never
// floods the terminal.
std::string ConsoleSession::Cited(std::string_view text) {
    std::string cited = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == kLongestCited) return cited + "… (" + std::to_string(text.size()) + " bytes)";
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            cited += '\\';
            cited += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = PrintableAt(text, i)) {
            cited.append(text.substr(i, length));
            i += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            cited += escaped;
            ++i;
        }
    }
    return cited + "\"";
}

std::string ConsoleSession::Echoed(std::string_view line) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
        const std::size_t length = PrintableAt(line, i);
        if (length == 0 || characters == kLongestCited) return Cited(line);
        i += length;
    }
    return std::string(line);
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
    if (++frames_ % kNoteEvery == 0) panel_.Note(platform::ScreenSnapshot::Take([this](const platform::Graphic& graphic) { return panel_.Reads(graphic); }));
    if (!waiting_) answer_.Frame(Settled, panel_.ToastsNoted());
}

const ConsoleView& ConsoleSession::Refresh() {
    const auto screen = platform::ScreenSnapshot::Take();
    panel_.Note(screen);
    view_ = ConsoleView::Of(screen, static_cast<float>(platform::Screen::Current().width),
                            static_cast<float>(platform::Screen::Current().height), ControlStates(screen));
    return view_;
}

std::vector<std::string> ConsoleSession::SideLines() const {
    auto lines = panel_.Lines(view_);
    if (!answer_.Line().empty()) lines.push_back(answer_.Line());
    for (auto& prompt : LinesOf(PromptText())) lines.push_back(std::move(prompt));
    return lines;
}

std::string ConsoleSession::ScreenText() {
    Refresh();
    std::string text = waited_ ? WaitLog(panel_.CombatLog().TakeFresh()) : std::string();
    waited_ = false;
    text += view_.Text();
    for (const auto& line : SideLines()) text += line + "\n";
    return text + "-- " + StatusLine() + (paused_ ? "  paused" : "") + "\n";
}

Result ConsoleSession::Run(std::string_view line, bool script) {
    const auto [command, rest] = Split(line);
    if (command.empty() || command[0] == '#') return {};
    const auto [first, second] = Split(rest);
    // A new tap or drag is answered on its own: the one before is judged on what it did so far.
    if (command == "tap" || command == "drag") answer_.Frame(Settled, panel_.ToastsNoted(), true);
    if (command == "wait" && !answer_.Pending()) answer_.Clear();  // the answer stays until time moves on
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
    if (command == "help" && rest.empty()) return {Outcome::Done, HelpText()};
    if (command == "quit" && rest.empty()) {
        platform::MainLoop::RequestQuit();
        return {Outcome::Quit, {}};
    }
    return Fail("unknown command " + Cited(line) + " (type help)");
}

const ConsoleItem* ConsoleSession::Usable(std::string_view id, std::string& why) const {
    const ConsoleItem* item = view_.Find(id);
    if (!item) why = "no element " + (IsId(id) ? std::string(id) : Cited(id)) + " on screen";
    else if (IsControl(item->element) && !item->element.interactable) why = item->id + " is disabled";
    else return item;
    return nullptr;
}

// `tap E12` taps the element with the id; any other text taps the element it labels.
Result ConsoleSession::Tap(std::string_view what) {
    if (what.empty()) return Fail("tap expects an element id or label");
    if (!IsId(what)) return TapLabel(what);
    std::string why;
    const ConsoleItem* item = Usable(what, why);
    if (!item) return Fail(why);
    const std::string before = Settled();
    Events()->Tap({item->tapX, item->tapY});
    answer_.Start("tap " + item->id, before, panel_.ToastsNoted());
    return {};
}

// The first element in tree order that shows the text ("进入", or in quotes with \" for a quote);
// an error naming them when two on one screen show it.
Result ConsoleSession::TapLabel(std::string_view text) {
    std::string label(text);
    if (label.size() >= 2 && label.front() == '"' && label.back() == '"') {
        label.clear();
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && i + 2 < text.size()) ++i;
            label += text[i];
        }
    }
    if (label.empty()) return Fail("tap expects an element id or label");
    const auto found = view_.Labelled(label);
    if (found.empty()) return Fail("no element labelled " + Cited(label) + " on screen");
    std::vector<const ConsoleGroup*> screens{&view_.alert};
    for (const auto& group : view_.groups) screens.push_back(&group);
    for (const ConsoleGroup* group : screens) {
        std::string named;
        int count = 0;
        for (const ConsoleItem* item : found)
            if (!group->items.empty() && item >= &group->items.front() && item <= &group->items.back()) {
                named += (count++ ? ", " : "") + ItemText(*item);
            }
        if (count > 1)
            return Fail(Cited(label) + " labels " + std::to_string(count) + " elements on " + group->name + ": " +
                        named + "; tap one by its id");
    }
    return Tap(found.front()->id);
}

void ConsoleSession::TapAt(float x, float y) { Events()->Tap({x, y}); }

Result ConsoleSession::Drag(std::string_view from, std::string_view to) {
    if (from.empty() || to.empty() || to.find_first_of(" \t") != std::string_view::npos)
        return Fail("drag expects two element ids");
    std::string why;
    const ConsoleItem* source = Usable(from, why);
    if (!source) return Fail(why);
    const ConsoleItem* target = view_.Find(to);
    if (!target) return Fail("no element " + (IsId(to) ? std::string(to) : Cited(to)) + " on screen");
    const std::string before = Settled(), command = "drag " + source->id + " " + target->id;
    const std::string refusing = ItemText(*target);
    Events()->DragTo(Centre(source->element.rect), Centre(target->element.rect), 1);
    answer_.Start(command, before, panel_.ToastsNoted(), refusing);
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

// `page next|prev` drags the paged strip on screen by one page; `page N` drags it a page at a
// time until it shows its page N (the first is 0), or it stops short.
Result ConsoleSession::Page(std::string_view where) {
    constexpr int kMostTurns = 100;
    const auto number = Number(where);
    const bool numbered = number && *number == std::floor(*number) && *number >= 0 && *number <= kMostTurns;
    if (!numbered && where != "next" && where != "prev") return Fail("page expects a page number, next or prev");
    platform::Weak<platform::ScrollRect> strip(PagedStrip(Refresh()));
    if (!strip) return Fail("no paged strip on screen");
    if (!numbered) {
        Turn(*strip.Get(), where == "next" ? 1 : -1);
        return {};
    }
    const int wanted = static_cast<int>(*number);
    for (int turns = 0; strip && strip->Page().x != wanted && turns < kMostTurns; ++turns) {
        const int before = strip->Page().x;
        Turn(*strip.Get(), wanted > before ? 1 : -1);
        if (strip && strip->Page().x == before)
            return Fail("no page " + std::to_string(wanted) + " on the strip: it stops at page " + std::to_string(before));
    }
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
        return Fail("wait expects seconds from 0 to 3600, got " + Cited(seconds));
    const long frames = std::lround(*value / kFrameTime);
    panel_.CombatLog().TakeFresh();  // what showed before the wait is not its log
    waited_ = waiting_ = true;
    for (long i = 0; i < frames && !platform::MainLoop::QuitRequested(); ++i) Frame();
    waiting_ = false;
    answer_.Frame(Settled, panel_.ToastsNoted(), true);  // a tap's frames are those of the wait after it
    return {Outcome::Done, {}, true};
}

Result ConsoleSession::Speed(std::string_view scale) {
    const auto value = Number(scale);
    if (!value || *value < 0 || *value > 100) return Fail("speed expects a time scale from 0 to 100, got " + Cited(scale));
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
    if (ScreenText().find(text) == std::string::npos) return Fail(Cited(text) + " is not on screen");
    return {};
}

Result ConsoleSession::Shot(std::string_view file) {
    if (file.empty()) return Fail("shot expects a file name");
    std::ofstream out{std::string(file)};
    if (!(out << ScreenText()) || !out.flush()) return Fail("cannot write " + Cited(file));
    return {};
}

}  // namespace game
