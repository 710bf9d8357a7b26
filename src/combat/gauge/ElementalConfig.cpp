#include "combat/gauge/ElementalConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/assets/AssetManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

const std::map<ElementalType, ElementalType> ElementalConfig::elementalRestraints = {
    {ElementalType::Grass, ElementalType::Water},
    {ElementalType::Water, ElementalType::Fire},
    {ElementalType::Fire, ElementalType::Ice},
};

const std::map<AttachIntensity, std::pair<float, float>> ElementalConfig::initInfoDict = {
    {AttachIntensity::Weak, {0.08f, 9.5f}},
    {AttachIntensity::Strong, {0.13f, 12.0f}},
    {AttachIntensity::Super, {0.19f, 17.0f}},
};

AttachmentDataPtr ElementalConfig::GenerateAttachmentData(AttachType attachType, ElementalType elementalType,
                                                          float attachUnit, bool init) {
    auto data = std::make_shared<AttachmentData>();
    data->id = ++attachmentDataIdTimer;
    data->attachType = attachType;
    data->elementalType = elementalType;
    data->attachUnit = attachUnit;
    data->currentAttachUnit = attachUnit;
    return init ? InitAttachmentData(std::move(data)) : data;
}

AttachmentDataPtr ElementalConfig::InitAttachmentData(AttachmentDataPtr data) {
    auto intensity = static_cast<AttachIntensity>(static_cast<int>(std::trunc(data->attachUnit)));
    auto row = initInfoDict.find(intensity);
    if (row == initInfoDict.end()) {
        GAME_LOG_WARNING("InitAttachmentData unknown intensity: " + std::to_string(ToInt(intensity)) +
                         ", using Weak");
        row = initInfoDict.find(AttachIntensity::Weak);
    }
    data->attenuationUnit = row->second.first;
    data->attachDuration = row->second.second;
    return data;
}

bool ElementalConfig::CheckElementalRestraint(ElementalType restrainer, ElementalType restrained) {
    if (restrainer != restrained && restrained == ElementalType::Wind) return true;
    auto it = elementalRestraints.find(restrainer);
    return it != elementalRestraints.end() && it->second == restrained;
}

float ElementalConfig::GetElementalReactionCostScale(ElementalType first, ElementalType second) const {
    for (const auto& row : elementalReactionCosts) {
        if (row.first == first && row.second == second) return row.costScale;
        if (row.first == second && row.second == first) return 1 / row.costScale;
    }
    return 1;
}

AttachMonitorDataPtr ElementalConfig::GetAttachMonitorDataTemplate(AttachType attachType) const {
    for (const auto& monitor : monitorTemplates)
        if (monitor->attachType == attachType) return monitor;
    return nullptr;
}

void ElementalConfig::Configure(const nlohmann::json& settings) {
    elementalReactionCosts.clear();
    monitorTemplates.clear();
    for (const auto& row : settings.value("elementalReactionCosts", nlohmann::json::array()))
        elementalReactionCosts.push_back({static_cast<ElementalType>(row.at("first").get<int>()),
                                          static_cast<ElementalType>(row.at("second").get<int>()),
                                          row.at("costScale").get<float>()});
    for (const auto& row : settings.value("monitorTemplates", nlohmann::json::array())) {
        auto monitor = std::make_shared<AttachMonitorData>();
        monitor->attachType = static_cast<AttachType>(row.at("attachType").get<int>());
        monitor->timerInterval = row.value("timerInterval", monitor->timerInterval);
        if (row.contains("hitAttachList"))
            monitor->hitAttachList =
                std::make_shared<const std::vector<int>>(row.at("hitAttachList").get<std::vector<int>>());
        monitorTemplates.push_back(std::move(monitor));
    }
}

std::string ElementalConfig::SceneDataPath() {
    return AssetManager::BuildGameResourcesUrl(SceneDataFolder) + "/" + DataFile;
}

bool ElementalConfig::LoadSceneData() {
    // A text asset of the combat configuration bundle, opened at once like the table bundle.
    const std::string path = SceneDataPath();
    std::shared_ptr<platform::TextAsset> text;
    try {
        auto bundle = platform::AssetBundle::Open(
            AssetManager::BuildAssetBundleUrl(platform::AssetPath::ToLower(SceneDataFolder)));
        text = bundle->LoadAsset<platform::TextAsset>(path);
    } catch (const std::exception& error) {
        GAME_LOG_ERROR("ElementalConfig scene data missing: " + path + ": " + error.what());
        return false;
    }
    if (!text) {
        GAME_LOG_ERROR("ElementalConfig scene data missing: " + path);
        return false;
    }
    try {
        Configure(nlohmann::json::parse(text->text));
    } catch (const nlohmann::json::exception& error) {
        GAME_LOG_ERROR("ElementalConfig scene data unreadable: " + path + ": " + error.what());
        return false;
    }
    return true;
}

ElementalConfig* ElementalConfig::Find() {
    for (auto* root : platform::SceneObject::Roots())
        if (auto* config = root->GetComponentInChildren<ElementalConfig>(true)) return config;
    return nullptr;
}

}  // namespace game
