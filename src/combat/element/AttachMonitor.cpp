/*
 * Decides which elemental hits reach a combatant's aura. BeAttach finds or creates the state of
 * the hit's channel, asks it whether this hit passes, and only then creates or finds the aura and
 * gives it a clone of the gauge. Subscribers of the gate are forwarded to the aura on the first
 * passing hit, and Cleanup undoes this so that a later hit can register again.
 */
#include "combat/element/AttachMonitor.h"

#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/ports/AnimationActionController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

void AttachMonitor::Awake() {
    elementalConfig = platform::Weak<ElementalConfig>(ElementalConfig::Find());
    enchanting = platform::Weak<Enchanting>(gameObject()->GetComponent<Enchanting>());
    // The gauge's channel is read at once, so the Enchanting must already have its data when this
    // runs.
    if (elementalConfig && enchanting) AddAttachMonitorData(enchanting->data);
}

void AttachMonitor::SetElementalConfig(ElementalConfig* config) {
    elementalConfig = platform::Weak<ElementalConfig>(config);
}

AttachMonitorDataPtr AttachMonitor::GetAttachmentMonitorData(AttachType attachType) const {
    for (const auto& monitor : monitors)
        if (monitor->attachType == attachType) return monitor;
    return nullptr;
}

AttachMonitorDataPtr AttachMonitor::AddAttachMonitorData(const AttachmentDataPtr& data) {
    AttachMonitorDataPtr templ;
    if (auto* config = elementalConfig.Get()) templ = config->GetAttachMonitorDataTemplate(data->attachType);
    AttachMonitorDataPtr monitor;
    if (templ) {
        // A clone, so that this combatant's state is separate from the shared template.
        monitor = templ->Clone();
    } else {
        GAME_LOG_WARNING("AttachMonitor no gate template for attachType: " +
                         std::to_string(ToInt(data->attachType)) + ", using the default");
        monitor = std::make_shared<AttachMonitorData>();
        // Lookups go by channel, so without this the next hit would not find the state and would
        // append another.
        monitor->attachType = data->attachType;
    }
    monitors.push_back(monitor);
    return monitor;
}

Attachment* AttachMonitor::FindOrAddAttachment() {
    if (auto* aura = attachment.Get()) return aura;
    auto* aura = gameObject()->GetOrAddComponent<Attachment>();
    attachment = platform::Weak<Attachment>(aura);
    return aura;
}

void AttachMonitor::Register(Attachment& aura) {
    // Weak, so the subscriptions do not keep the aura alive.
    const std::weak_ptr<const void> auraLife = aura.shared_from_this();
    forwardedAdd_ = Forwarded::value_type::AddAll(aura.OnAddAttachmentData, OnAddAttachmentData, auraLife);
    forwardedRemove_ = Forwarded::value_type::AddAll(aura.OnRemoveAttachmentData, OnRemoveAttachmentData, auraLife);
    hasRegister = true;
}

bool AttachMonitor::BeAttach(const AttachmentDataPtr& castAttachmentData, AnimationActionController* caster,
                             bool willAttachLoss) {
    AttachMonitorDataPtr monitor = GetAttachmentMonitorData(castAttachmentData->attachType);
    if (!monitor) monitor = AddAttachMonitorData(castAttachmentData);
    // A refused hit leaves before any aura is created or changed.
    if (!monitor->TryAttach()) return false;
    Attachment* aura = FindOrAddAttachment();
    // Must come before Attach, which raises the add event at its start; otherwise subscribers
    // would miss the first gauge.
    if (!hasRegister) Register(*aura);
    aura->SetElementalConfig(elementalConfig.Get());
    aura->Caster = platform::Weak<AnimationActionController>(caster);
    // The aura changes the units of what it holds, so it gets a clone and the attacker's gauge
    // stays as it was.
    aura->Attach(castAttachmentData->Clone(), willAttachLoss);
    return true;
}

bool AttachMonitor::CheckWillAttach(const AttachmentDataPtr& castAttachmentData) const {
    AttachmentDataPtr data = castAttachmentData;
    if (!data) {
        auto* own = enchanting.Get();
        if (!own) return false;
        data = own->data;
    }
    AttachMonitorDataPtr monitor = GetAttachmentMonitorData(data->attachType);
    // A channel without a state answers false; asking does not create one.
    return monitor && monitor->CheckWillAttach();
}

void AttachMonitor::RemoveAttachmentData(const AttachmentDataPtr& data) {
    if (auto* aura = attachment.Get()) aura->RemoveAttachmentData(data);
}

void AttachMonitor::Cleanup() {
    if (auto* aura = attachment.Get()) {
        aura->Cleanup(true);
        forwardedAdd_.clear();
        forwardedRemove_.clear();
        // Lets the next passing hit forward the subscribers again.
        hasRegister = false;
    }
    for (auto& monitor : monitors) monitor->Cleanup();
    // The next hit on a channel starts from a fresh state.
    monitors.clear();
}

}  // namespace game
