#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "combat/gauge/AttachMonitorData.h"
#include "combat/gauge/AttachmentData.h"
#include "platform/scene/Component.h"

namespace game {

// One row of the reaction cost table: how many units of the first (aura) gauge one unit of the
// second (incoming) gauge consumes.
struct ElementalReactionCost {
    ElementalType first = ElementalType::Physical;
    ElementalType second = ElementalType::Physical;
    float costScale = 1;
};

// The element configuration of a combat scene. The restraints, the intensity table and the gauge
// id counter are fixed for the run; the cost table and the gate templates are scene data
// ("ElementalConfig.json" beside the monster line-up).
class ElementalConfig : public platform::Component {
public:
    static inline const char* SceneDataFolder = "Config/Combat";
    static inline const char* DataFile = "ElementalConfig.json";

    static const std::map<ElementalType, ElementalType> elementalRestraints;
    // Intensity -> (decay per second, nominal life in seconds).
    static const std::map<AttachIntensity, std::pair<float, float>> initInfoDict;
    // The last gauge id handed out in the run.
    static int& attachmentDataIdTimer();

    std::vector<ElementalReactionCost> elementalReactionCosts;
    std::vector<AttachMonitorDataPtr> monitorTemplates;

    // A new gauge with the next id; with `init` its decay and life come from the intensity table.
    static AttachmentDataPtr GenerateAttachmentData(AttachType attachType, ElementalType elementalType,
                                                    float attachUnit, bool init);
    // Decay and life from the intensity table; an intensity outside 1, 2, 4 gets the Weak row.
    static AttachmentDataPtr InitAttachmentData(AttachmentDataPtr data);
    // Every element restrains wind; otherwise the restraint map decides.
    static bool CheckElementalRestraint(ElementalType restrainer, ElementalType restrained);

    float GetElementalReactionCostScale(ElementalType first, ElementalType second) const;
    // The first template of that channel, or nullptr.
    AttachMonitorDataPtr GetAttachMonitorDataTemplate(AttachType attachType) const;

    // Reads {"elementalReactionCosts": [{first, second, costScale}], "monitorTemplates":
    // [{attachType, timerInterval, hitAttachList}]}; missing keys leave the tables empty.
    void Configure(const nlohmann::json& settings) override;
    // Configures from the shipped scene data, the text asset "Config/Combat/ElementalConfig.json" of
    // its bundle; false (logged) when the bundle, the asset or its JSON is missing or unreadable.
    bool LoadSceneData();
    static std::string SceneDataPath();

    // The scene's element configuration, searched over every root and its subtree.
    static ElementalConfig* Find();
};

}  // namespace game
