#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class StoryUIComps : public Comps<StoryUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Text* Text_Story = nullptr;
    platform::Text* Text_Tips = nullptr;
    platform::Button* Button_Login = nullptr;
    platform::RectTransform* Privacy = nullptr;
    platform::Toggle* CheckPrivacy = nullptr;
    platform::Button* Button_Privacy = nullptr;

    static const BindingTable<StoryUIComps>& Table();
};

// The first screen: it types the story intro, offers the privacy consent and the platform login,
// and runs the whole start-up loading meanwhile. It closes when the age check lets the player in;
// the login then builds the home hall once the loading has finished. A loading that fails shows
// the start-up error screen with the reason instead, and the save is left as it was found.
class StoryUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"StoryUI", "Login", false};
    static inline const std::string story =
        "风起元素大陆，后神魔时代。\n在被挨打500年后，魔物诞生了一个天才空想家，提出\"以魔法打败魔法\"。\n"
        "雇佣3个玄穹大学的大学生，斥资100万花费10年研发出<玄穹演武台v1.0>。\n希望以此吸引各界同好，以培养出对抗英雄的玄穹……";
    static constexpr int kLoadingTotal = 28;

    void Init() override;
    void SetData();
    void OnHide() override {}
    void OnDestroy() override;

    void TryPlatformLogin();
    platform::Task<void> CheckPopLogin();
    bool CheckLoadCompleted() const { return isLoadCompleted; }
    platform::Task<void> CheckLogin();
    void CheckShowLoadingUI();
    platform::Task<void> LoadGameResources();

    float duration = 4.0f;
    std::unique_ptr<StoryUIComps> comps;
    bool isLoadCompleted = false;
    bool isClickedClose = false;
    bool isLoadingUIShowing = false;
    bool isLogin = false;
    bool skipLogin = false;
    // Why the start-up loading failed; empty while it runs or once it has finished.
    std::string loadError;

private:
    std::weak_ptr<StoryUI> Self();
    // The screen while its template instance stands; deferred steps touch nothing of a gone one.
    static std::shared_ptr<StoryUI> Alive(const std::weak_ptr<StoryUI>& self);
    void OnDimedClick();
    void OnLoginClick();
    void OnEnterGame();
    void OnLoginFailed();
    // Asks the age check to let a logged-in player in; taps are blocked until it answers.
    void Next();
    void ShowLoginChoices();
    // The loading from its start, or (after the player chose a new game) from the player on.
    void RunStartUpLoading(bool fromPlayer = false);
    platform::Task<void> LoadPlayer();
    platform::Task<void> ShowLoadError();
    void StartNewGame();

    std::optional<platform::Task<void>> loadingOverlay_;
    // The load failed on a save that cannot be read: the error screen offers a new game.
    bool saveUnreadable_ = false;
};

template <>
inline const ComponentUIAttribute* kComponentUI<StoryUI> = &StoryUI::componentUI;

}  // namespace game
