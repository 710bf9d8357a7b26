/*
 * Keeps a table from event name to listeners, where the listeners of one event share one
 * signature. Adding goes through OnListenerAdding, which finds or makes the entry and checks the
 * signature; RemoveListener checks through OnListenerRemoving, erases the registration, then lets
 * OnListenerRemoved drop an entry left empty. Cleanup empties the table except for the names
 * marked permanent.
 */
#include "framework/events/Messenger.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"

namespace game {

// The run's events and listeners, the names that survive a cleanup and the listener counter are
// entries of the service registry.
std::map<std::string, Messenger::Entry, std::less<>>& Messenger::eventTable() {
    struct Table {
        std::map<std::string, Entry, std::less<>> entries;
    };
    return platform::ServiceRegistry::FindOrMake<Table>().entries;
}

std::vector<std::string>& Messenger::permanentMessages() {
    struct Permanent {
        std::vector<std::string> names;
    };
    return platform::ServiceRegistry::FindOrMake<Permanent>().names;
}

uint64_t& Messenger::nextId() {
    struct Counter {
        uint64_t id = 0;
    };
    return platform::ServiceRegistry::FindOrMake<Counter>().id;
}

// The reference returned stays valid while other events are added, as map nodes do not move, but
// ends when this event's entry is erased.
Messenger::Entry& Messenger::OnListenerAdding(std::string_view eventType, const SignatureInfo& signature) {
    auto found = eventTable().find(eventType);
    if (found == eventTable().end())
        found = eventTable().emplace(std::string(eventType), Entry{&signature, {}}).first;
    Entry& entry = found->second;
    // An entry without listeners takes the signature of the next one, so an event can change its
    // type once nobody listens.
    if (entry.listeners.empty()) entry.signature = &signature;
    // Signatures are compared by address, so equal names in two SignatureInfo objects still count
    // as different; the names serve the message only.
    if (entry.signature != &signature)
        throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                                std::string(eventType) + ". Current listeners have type " +
                                entry.signature->name + " and listener being added has type " +
                                signature.name);
    return entry;
}

Messenger::Entry& Messenger::OnListenerRemoving(std::string_view eventType, const Listener& listener) {
    auto found = eventTable().find(eventType);
    if (found == eventTable().end())
        throw ListenerException("Attempting to remove listener for type \"" + std::string(eventType) +
                                "\" but Messenger doesn't know about this event type.");
    Entry& entry = found->second;
    if (entry.listeners.empty())
        throw ListenerException("Attempting to remove listener with for event type \"" + std::string(eventType) +
                                "\" but current listener is null.");
    // A listener with a null signature_ fails here too and is reported as "null".
    if (entry.signature != listener.signature_)
        throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                                std::string(eventType) + ". Current listeners have type " +
                                entry.signature->name + " and listener being removed has type " +
                                (listener.signature_ ? listener.signature_->name : "null"));
    return entry;
}

void Messenger::OnListenerRemoved(std::string_view eventType) {
    auto found = eventTable().find(eventType);
    // Erasing the entry ends every reference to it, including the list RemoveListener holds, so
    // this has to be its last step.
    if (found != eventTable().end() && found->second.listeners.empty()) eventTable().erase(found);
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(std::string_view eventType) {
    return BroadcastException("Broadcasting message \"" + std::string(eventType) +
                              "\" but listeners have a different signature than the broadcaster.");
}

void Messenger::RemoveListener(std::string_view eventType, const Listener& listener) {
    auto& listeners = OnListenerRemoving(eventType, listener).listeners;
    // Searches from the back, so the latest registration with the id is found. An id that is not
    // in the list removes nothing and throws nothing.
    auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                             [&](const Registration& r) { return r.id == listener.id_; });
    // A reverse iterator's base lies one past its element: for a match at index 1 last.base() is
    // index 2, and stepping once more gives index 1, the one to erase.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    OnListenerRemoved(eventType);
}

void Messenger::MarkAsPermanent(std::string_view eventType) {
    // The name needs no entry yet, and marking it twice only stores it twice, which does not
    // change what Cleanup keeps.
    permanentMessages().emplace_back(eventType);
}

void Messenger::Cleanup() {
    const auto& permanent = permanentMessages();
    // Dropped events lose their listeners with the entry, so a later RemoveListener for such a
    // name throws unless it has been added again.
    std::erase_if(eventTable(), [&](const auto& entry) {
        return std::find(permanent.begin(), permanent.end(), entry.first) == permanent.end();
    });
}

void Messenger::PrintEventTable() {
    platform::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, entry] : eventTable())
        GAME_LOG("\t\t\t" + name + "\t\t" + entry.signature->name);
    platform::Log("\n");
}

}  // namespace game
