#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// The kinds of element a UI tag can name.
enum class UIType : int {
    Text = 0,
    Image = 1,
    Button = 2,
    Toggle = 3,
    Slider = 4,
    Scrollbar = 5,
    Dropdown = 6,
    InputField = 7,
    RectTransform = 8,
    Canvas = 9,
    ScrollView = 10,
    UIRoot = 11,
    UIComponent = 12,
    WidgetButton = 13,
    RichText = 14,
    ScrollRect = 15,
    ParticleSystem = 16,
    Transform = 17,
    RichInputField = 18,
};

// A marker for UI tooling; nothing reads it while the game runs.
class UITag : public platform::Component {
public:
    UIType uiType = UIType::Text;
    std::string module;
    bool isHotfix = false;
    bool isCacheUI = false;
    bool isBindValue = false;
    std::string bindValueName;
    platform::Weak<platform::SceneObject> UIComponent;
    bool isList = false;

    // Settings: "uiType" (a number), "module", "isHotfix", "isCacheUI", "isBindValue",
    // "bindValueName", "isList".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
