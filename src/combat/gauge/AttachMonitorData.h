#pragma once
#include <memory>
#include <vector>

#include "combat/CombatEnums.h"
#include "framework/core/TimerHandle.h"

namespace game {

// The gate state of one channel: within a window of timerInterval seconds, opened by the first
// counted hit, only the hits whose numbers are in hitAttachList pass. The gate templates of the
// element configuration have the same type.
class AttachMonitorData : public std::enable_shared_from_this<AttachMonitorData> {
public:
    AttachType attachType = AttachType::Normal0;
    float timerInterval = 2.5f;
    // Shared between a template and its copies.
    std::shared_ptr<const std::vector<int>> hitAttachList =
        std::make_shared<const std::vector<int>>(std::vector{1, 4, 7});
    int currentHitCount = 0;
    bool willAttach = false;
    TimerHandle timer;


    // Channel, window length and the shared hit list; the count starts at 0.
    std::shared_ptr<AttachMonitorData> Clone() const;
    // Opens a window when none runs: a one-shot timer that, when it fires, zeroes the count and
    // lets the next hit pass once.
    void ProcessTimer();
    // Counts one hit and answers whether it passes (a NoCd channel always passes, uncounted).
    bool TryAttach();
    // Whether the next counted hit would pass; changes nothing.
    bool CheckWillAttach() const;
    bool CheckHitCount(int count) const;
    void ProcessCounter();
    // Ends the window: flag and count cleared, a running window timer removed.
    void Cleanup();
};

using AttachMonitorDataPtr = std::shared_ptr<AttachMonitorData>;

}  // namespace game
