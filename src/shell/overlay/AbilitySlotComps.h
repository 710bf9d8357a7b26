#pragma once
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// The elements of one ability slot of a template: its filled look with icon, level, name, type
// and up to five lit stars. Its paths are those of Table().
class AbilitySlotComps : public Comps<AbilitySlotComps> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/Components/AbilitySlot";

    platform::RectTransform* Active = nullptr;
    platform::Image* Icon = nullptr;
    std::vector<platform::Image*> Stars;
    platform::SceneObject* Star_Activie0 = nullptr;
    platform::SceneObject* Star_Activie1 = nullptr;
    platform::SceneObject* Star_Activie2 = nullptr;
    platform::SceneObject* Star_Activie3 = nullptr;
    platform::SceneObject* Star_Activie4 = nullptr;
    platform::Text* Text_Lv = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Image* Type = nullptr;
    platform::Image* TypeIcon = nullptr;

    static const BindingTable<AbilitySlotComps>& Table();
};

}  // namespace game
