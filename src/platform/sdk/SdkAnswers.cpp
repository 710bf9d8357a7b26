/*
 * Hands each call the next outcome from its setting's list, either at once through SdkWorker or
 * later, when Answer supplies one. The list positions and the held calls share one mutex, which is
 * released before a completion is submitted. A call waits in the held queue until Answer takes it
 * out or Reset drops it.
 */
#include "platform/sdk/SdkAnswers.h"

#include <deque>
#include <map>
#include <mutex>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkWorker.h"

namespace platform {
namespace {

struct Held {
    SdkAnswers::Prompt prompt;
    SdkAnswers::Complete complete;
};

struct State {
    std::mutex mutex;
    std::map<std::string, size_t, std::less<>> cursors;  // setting key -> calls answered so far
    std::deque<Held> held;
    int nextId = 0;
};

State& TheState() { return ServiceRegistry::FindOrMake<State>(); }

// The result has at least one item, which Ask relies on when it subtracts one from the size: an
// empty list gives one empty item. For the last item the length runs past the end, and substr cuts
// it short.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

void Deliver(SdkAnswers::Complete complete, std::string outcome) {
    SdkWorker::Submit([complete = std::move(complete), outcome = std::move(outcome)] { complete(outcome); });
}

}  // namespace

void SdkAnswers::Ask(std::string_view topic, std::string_view settingKey, std::string_view fallback,
                     Complete complete) {
    const std::vector<std::string> outcomes = SplitList(Settings::Get(settingKey, fallback));
    auto& state = TheState();
    std::unique_lock lock(state.mutex);
    size_t& cursor = state.cursors[std::string(settingKey)];
    // With "skip,watch" the positions 0, 1 and 2 give skip, watch and watch, as the index stops at
    // the last item.
    const std::string& outcome = outcomes[std::min(cursor, outcomes.size() - 1)];
    ++cursor;
    // The position has already moved on, so a held call uses up its "ask" item.
    if (outcome == "ask") {
        state.held.push_back({{++state.nextId, std::string(topic)}, std::move(complete)});
        return;
    }
    lock.unlock();
    Deliver(std::move(complete), outcome);
}

std::vector<SdkAnswers::Prompt> SdkAnswers::Pending() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    std::vector<Prompt> prompts;
    for (const Held& held : state.held) prompts.push_back(held.prompt);
    return prompts;
}

bool SdkAnswers::Answer(std::string_view topic, const std::string& outcome) {
    auto& state = TheState();
    std::unique_lock lock(state.mutex);
    for (auto it = state.held.begin(); it != state.held.end(); ++it) {
        if (it->prompt.topic != topic) continue;
        // Taken out before the erase destroys the entry; the loop must then return, since the
        // erase invalidates its iterator.
        Complete complete = std::move(it->complete);
        state.held.erase(it);
        lock.unlock();
        Deliver(std::move(complete), outcome);
        return true;
    }
    return false;
}

void SdkAnswers::Reset() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.cursors.clear();
    // Dropped calls are never completed. The id counter goes on, so later prompts do not reuse
    // their ids.
    state.held.clear();
}

}  // namespace platform
