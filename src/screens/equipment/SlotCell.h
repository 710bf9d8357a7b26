#pragma once
#include <array>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class SwapableTag;

class SlotCellComps : public Comps<SlotCellComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equip/SlotCell";

    platform::Image* Item = nullptr;
    platform::Text* Item_Count = nullptr;
    platform::Text* Item_Lv = nullptr;
    platform::Text* Item_Dressed = nullptr;
    platform::RectTransform* Stars = nullptr;
    platform::RectTransform* Star_Activie0 = nullptr;
    platform::RectTransform* Star_Activie1 = nullptr;
    platform::RectTransform* Star_Activie2 = nullptr;
    platform::RectTransform* Star_Activie3 = nullptr;
    platform::RectTransform* Star_Activie4 = nullptr;
    platform::Image* Lock = nullptr;
    platform::RectTransform* Disabled = nullptr;
    platform::Image* Selected = nullptr;

    static const BindingTable<SlotCellComps>& Table();
};

// The item cell of the equipment and forge grids: draws one owned item (frame, icon, level or
// count, stars, selected, locked and disabled marks) and remembers its home drop cell. What it
// shows and what a tap or drop does is the owning screen's business.
class SlotCell : public platform::Component {
public:
    // Binds a fresh or reused cell under `emptyCell` (none for a drag copy) and clears its marks.
    void Config(platform::SceneObject* emptyCell);
    void ResetEmptyCell(platform::SceneObject* newEmptyCell);

    bool Selected() const { return _selected; }
    void Selected(bool value);
    bool Locked() const { return _locked; }
    void Locked(bool value);
    void Disabled(bool value);
    void UpdateStars(int count);
    int starCount = 0;
    void SetAlpha(float alpha);
    void SetRaycastTarget(bool on);

    SlotCellComps* comps() const { return comps_.get(); }
    platform::SceneObject* emptyCell() const { return emptyCell_.Get(); }
    platform::SceneObject* naturalParent() const { return emptyCell(); }
    platform::Image* colorFrame() const { return colorFrame_; }
    platform::DragHandle* dragHandle() const { return dragHandle_; }
    platform::BringToFront* moveToTop() const { return moveToTop_; }
    SwapableTag* swapableTag() const;

private:
    std::unique_ptr<SlotCellComps> comps_;
    platform::Weak<platform::SceneObject> emptyCell_;
    platform::Image* colorFrame_ = nullptr;
    platform::DragHandle* dragHandle_ = nullptr;
    platform::BringToFront* moveToTop_ = nullptr;
    platform::Weak<SwapableTag> swapableTag_;
    bool _selected = false;
    bool _locked = false;
    std::array<platform::RectTransform*, 5> stars{};
};

}  // namespace game
