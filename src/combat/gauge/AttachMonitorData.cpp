/*
 * Decides which hits of a channel pass, by hit number or by a one-time flag that the window timer
 * sets when it fires. TryAttach counts the hit and opens the window; CheckWillAttach previews the
 * answer.
 */
#include "combat/gauge/AttachMonitorData.h"

#include <algorithm>


namespace game {

std::shared_ptr<AttachMonitorData> AttachMonitorData::Clone() const {
    auto copy = std::make_shared<AttachMonitorData>();
    copy->attachType = attachType;
    copy->timerInterval = timerInterval;
    copy->hitAttachList = hitAttachList;
    return copy;
}

void AttachMonitorData::ProcessTimer() {
    if (timer != 0) return;
    // Held weakly, so that a running window does not keep a discarded record alive.
    std::weak_ptr<AttachMonitorData> self = weak_from_this();
    timer = TimerHandle::Once(timerInterval, [self] {
        auto data = self.lock();
        if (!data) return;
        data->timer.Release();
        data->currentHitCount = 0;
        data->willAttach = true;
    });
}

bool AttachMonitorData::CheckHitCount(int count) const {
    return std::find(hitAttachList->begin(), hitAttachList->end(), count) != hitAttachList->end();
}

bool AttachMonitorData::TryAttach() {
    if (attachType == AttachType::NoCd) return true;
    ++currentHitCount;
    ProcessTimer();
    // With the list 1, 4, 7, hits 2 and 3 fail and hit 4 passes. The flag is spent by this hit
    // even when its number would have passed anyway.
    bool passes = CheckHitCount(currentHitCount) || willAttach;
    willAttach = false;
    return passes;
}

bool AttachMonitorData::CheckWillAttach() const {
    return willAttach || CheckHitCount(currentHitCount + 1);
}

void AttachMonitorData::ProcessCounter() {
    if (CheckHitCount(currentHitCount)) willAttach = true;
}

void AttachMonitorData::Cleanup() {
    willAttach = false;
    currentHitCount = 0;
    timer.Remove();
}

}  // namespace game
