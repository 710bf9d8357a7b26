/*
 * Creates element gauges and answers the questions that reactions ask: which element restrains
 * which, what a reaction costs, and which gate template a channel has. Gauge creation and
 * restraints are static and work without a loaded component, while costs and templates are read
 * from the tables that Configure fills. LoadSceneData finds the JSON text in its bundle, parses it
 * and passes it to Configure. The helpers in between read rows strictly and add the key or index
 * to an error as it travels outwards, so that the log can point at the faulty field.
 */
#include "combat/gauge/ElementalConfig.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/assets/AssetManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/JsonInput.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

// The key restrains the value, one way only: Water restrains Fire, but Fire does not restrain
// Water. Wind has no row because CheckElementalRestraint handles it first.
const std::map<ElementalType, ElementalType> ElementalConfig::elementalRestraints = {
    {ElementalType::Grass, ElementalType::Water},
    {ElementalType::Water, ElementalType::Fire},
    {ElementalType::Fire, ElementalType::Ice},
};

// Decay times life gives 0.76, 1.56 and 3.23 units, close to the 0.8, 1.6 and 3.2 that 1, 2 and 4
// units keep after the default attach loss of 0.2.
const std::map<AttachIntensity, std::pair<float, float>> ElementalConfig::initInfoDict = {
    {AttachIntensity::Weak, {0.08f, 9.5f}},
    {AttachIntensity::Strong, {0.13f, 12.0f}},
    {AttachIntensity::Super, {0.19f, 17.0f}},
};

int& ElementalConfig::attachmentDataIdTimer() { return platform::RunValue<ElementalConfig, int>(); }

AttachmentDataPtr ElementalConfig::GenerateAttachmentData(AttachType attachType, ElementalType elementalType,
                                                          float attachUnit, bool init) {
    auto data = MakeRecycled<AttachmentData>();
    // Raised before use, so no two gauges made here share an id until the counter wraps; only
    // Clone repeats one.
    data->id = ++attachmentDataIdTimer();
    data->attachType = attachType;
    data->elementalType = elementalType;
    data->attachUnit = attachUnit;
    data->currentAttachUnit = attachUnit;
    return init ? InitAttachmentData(std::move(data)) : data;
}

AttachmentDataPtr ElementalConfig::InitAttachmentData(AttachmentDataPtr data) {
    // The fraction is cut off before the look-up: 1.5 units use the row for 1. An amount of 3 has
    // no row and falls back to Weak with a warning. The units themselves stay as given.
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
    // Wind against Wind is excluded here and then finds no row in the map, so the answer is false.
    if (restrainer != restrained && restrained == ElementalType::Wind) return true;
    auto it = elementalRestraints.find(restrainer);
    return it != elementalRestraints.end() && it->second == restrained;
}

// A row serves both directions. With a row (A, B, 2), asking for (A, B) gives 2 and asking for (B,
// A) gives 1 / 2 = 0.5. The first row that matches either way wins, and a pair without a row costs
// 1 to 1.
float ElementalConfig::GetElementalReactionCostScale(ElementalType first, ElementalType second) const {
    for (const auto& row : elementalReactionCosts) {
        if (row.first == first && row.second == second) return row.costScale;
        if (row.first == second && row.second == first) return 1 / row.costScale;
    }
    return 1;
}

// Hands out the stored template itself, not a copy. Counting hits on it would change the state
// every other holder sees; Clone gives a record with its own count and timer.
AttachMonitorDataPtr ElementalConfig::GetAttachMonitorDataTemplate(AttachType attachType) const {
    for (const auto& monitor : monitorTemplates)
        if (monitor->attachType == attachType) return monitor;
    return nullptr;
}

namespace {
using platform::JsonFieldError;
using platform::JsonInput;
constexpr int LastElementCode = static_cast<int>(ElementalType::Freeze);

// Runs `read` on each element of the list under `key`; a failure names the key and the index.
template <typename Read>
void EachOf(const nlohmann::json& settings, const char* key, Read read) {
    auto list = settings.find(key);
    // An absent list is allowed and reads as empty, whereas a value of the wrong kind is an error.
    if (list == settings.end()) return;
    try {
        if (!list->is_array()) throw JsonFieldError("expected a list");
        for (size_t i = 0; i < list->size(); ++i) {
            try {
                const auto& row = (*list)[i];
                if (!row.is_object()) throw JsonFieldError("expected an object");
                read(row);
            } catch (JsonFieldError& e) {
                // The index is added here and the key by the outer handler, so the location grows
                // from the innermost part outwards.
                throw e.Within("[" + std::to_string(i) + "]");
            }
        }
    } catch (JsonFieldError& e) {
        throw e.Within(key);
    }
}

// The field `key` of a row, which every row must have, read by `read`; a failure names the key.
template <typename Read>
auto FieldOf(const nlohmann::json& row, const char* key, Read read) {
    auto found = row.find(key);
    // Thrown outside the try block below, so the key is added once and not a second time by the
    // handler.
    if (found == row.end()) throw JsonFieldError("missing").Within(key);
    try {
        return read(*found);
    } catch (JsonFieldError& e) {
        throw e.Within(key);
    }
}

ElementalType Element(const nlohmann::json& value) {
    // The range is checked before the cast, so a number beyond the last element code becomes a
    // field error instead of an invalid enum value.
    return static_cast<ElementalType>(JsonInput::ToInteger<int>(value, 0, LastElementCode));
}

std::vector<int> Integers(const nlohmann::json& value) {
    if (!value.is_array()) throw JsonFieldError("expected a list");
    std::vector<int> numbers;
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            numbers.push_back(JsonInput::ToInteger<int>(value[i]));
        } catch (JsonFieldError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
    return numbers;
}
}  // namespace

void ElementalConfig::Configure(const nlohmann::json& settings) {
    // Both tables are emptied first, so a second call replaces the rows instead of adding to them.
    // If a row fails, the error leaves this method and the rows read before it stay in the tables.
    elementalReactionCosts.clear();
    monitorTemplates.clear();
    EachOf(settings, "elementalReactionCosts", [&](const nlohmann::json& row) {
        elementalReactionCosts.push_back({FieldOf(row, "first", Element), FieldOf(row, "second", Element),
                                          FieldOf(row, "costScale", JsonInput::ToFloat)});
    });
    EachOf(settings, "monitorTemplates", [&](const nlohmann::json& row) {
        auto monitor = std::make_shared<AttachMonitorData>();
        monitor->attachType = static_cast<AttachType>(
            FieldOf(row, "attachType", [](const nlohmann::json& value) { return JsonInput::ToInteger<int>(value); }));
        monitor->timerInterval = JsonInput::Float(row, "timerInterval", monitor->timerInterval);
        // The key is tested first because FieldOf treats a missing one as an error; without it the
        // monitor keeps the default hits 1, 4, 7.
        if (row.contains("hitAttachList"))
            monitor->hitAttachList = std::make_shared<const std::vector<int>>(FieldOf(row, "hitAttachList", Integers));
        monitorTemplates.push_back(std::move(monitor));
    });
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
        // A failure to open the bundle or load the asset ends here as a logged false; an asset
        // that comes back null is handled separately below.
        GAME_LOG_ERROR("ElementalConfig scene data missing: " + path + ": " + error.what());
        return false;
    }
    if (!text) {
        GAME_LOG_ERROR("ElementalConfig scene data missing: " + path);
        return false;
    }
    try {
        // Parsing finishes before Configure starts, so text that is not valid JSON leaves the
        // present tables untouched.
        Configure(platform::JsonInput::Parse(text->text));
    } catch (const platform::JsonSyntaxError& error) {
        GAME_LOG_ERROR("ElementalConfig scene data unreadable: " + path + ": " + error.what());
        return false;
    } catch (const platform::JsonFieldError& error) {
        GAME_LOG_ERROR("ElementalConfig scene data unreadable: " + path + error.Located());
        return false;
    }
    return true;
}

// Returns the first match in root order, or nullptr when no root has one.
ElementalConfig* ElementalConfig::Find() {
    for (auto* root : platform::SceneObject::Roots())
        if (auto* config = root->GetComponentInChildren<ElementalConfig>(true)) return config;
    return nullptr;
}

}  // namespace game
