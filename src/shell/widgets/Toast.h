#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class ToastComps : public Comps<ToastComps> {
public:
    platform::Image* Cell0 = nullptr;
    platform::Text* Content0 = nullptr;
    platform::Image* Cell1 = nullptr;
    platform::Text* Content1 = nullptr;
    platform::Image* Cell2 = nullptr;
    platform::Text* Content2 = nullptr;
    platform::Image* Cell3 = nullptr;
    platform::Text* Content3 = nullptr;
    platform::Image* Cell4 = nullptr;
    platform::Text* Content4 = nullptr;

    static const BindingTable<ToastComps>& Table();
};

// The transient message: a text at the centre that waits half a second for every message already
// on screen, then rises and disappears. Five cells are used in turn; the screen closes itself when
// the last showing cell has risen.
class Toast : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"Toast", "Components", false};
    static constexpr int kCellCount = 5;

    static void Show(const std::string& content);

    void Init() override;
    struct Args {
        std::string text;
    };
    void SetData(const Args& args);

    std::unique_ptr<ToastComps> comps;
    std::array<platform::Image*, kCellCount> cells{};
    std::array<platform::Text*, kCellCount> contents{};
    std::vector<platform::Image*> showingCells;

    int currentIndex() const { return currentIndex_; }
    void currentIndex(int value) { currentIndex_ = ((value % kCellCount) + kCellCount) % kCellCount; }

private:
    void Rise(platform::Image* cell);
    void Landed(platform::Image* cell);

    int currentIndex_ = -1;
};

template <>
inline const ComponentUIAttribute* kComponentUI<Toast> = &Toast::componentUI;

}  // namespace game
