/*
 * Shows short messages in five reusable cells, each of which waits its turn, rises and is hidden
 * again. SetData picks the next cell, queues it in showingCells and schedules Rise; Rise starts
 * the move and its end calls Landed, which takes the cell out and closes the screen when the queue
 * is empty. The delayed steps hold the screen weakly, so they do nothing if it has gone by then.
 */
#include "shell/widgets/Toast.h"

#include <algorithm>

#include "framework/utils/ActiveUtils.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using ToastTable = BindingTable<ToastComps>;
GAME_CATALOG_TEMPLATE(Toast::componentUI.path(), &ToastComps::Missing);

// Seconds of delay for each message already in the queue.
constexpr float kWaitPerShowing = 0.5f;
constexpr float kRiseTo = 200;
constexpr float kRiseSeconds = 0.6f;
}  // namespace

const ToastTable& ToastComps::Table() {
    static const ToastTable table{
        ToastTable::Bind("Cell0", "Cell0", &ToastComps::Cell0),
        ToastTable::Bind("Content0", "Cell0/Content0", &ToastComps::Content0),
        ToastTable::Bind("Cell1", "Cell1", &ToastComps::Cell1),
        ToastTable::Bind("Content1", "Cell1/Content1", &ToastComps::Content1),
        ToastTable::Bind("Cell2", "Cell2", &ToastComps::Cell2),
        ToastTable::Bind("Content2", "Cell2/Content2", &ToastComps::Content2),
        ToastTable::Bind("Cell3", "Cell3", &ToastComps::Cell3),
        ToastTable::Bind("Content3", "Cell3/Content3", &ToastComps::Content3),
        ToastTable::Bind("Cell4", "Cell4", &ToastComps::Cell4),
        ToastTable::Bind("Content4", "Cell4/Content4", &ToastComps::Content4),
    };
    return table;
}

void Toast::Show(const std::string& content) { UIManager::Instance().Show<Toast>({content}).Forget(); }

void Toast::Init() {
    comps = std::make_unique<ToastComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    // Both arrays follow the same order, since one index picks a cell and its text.
    cells = {comps->Cell0, comps->Cell1, comps->Cell2, comps->Cell3, comps->Cell4};
    contents = {comps->Content0, comps->Content1, comps->Content2, comps->Content3, comps->Content4};
    showingCells.clear();
    for (auto* cell : cells)
        if (cell) ActiveUtils::SetActive(cell->gameObject(), false);
}

void Toast::SetData(const Args& args) {
    // The index starts at -1, so the first message takes cell 0, and the sixth wraps from 4 back
    // to 0.
    currentIndex(currentIndex_ + 1);
    platform::Image* cell = cells[currentIndex_];
    platform::Text* label = contents[currentIndex_];
    // The index has already moved on, so a missing cell costs this message but not the next.
    if (!cell || !label) return;
    label->text = args.text;
    // The last rise left the cell at its upper end, so it is brought back to the centre.
    cell->gameObject()->localPosition = {0, 0, 0};
    ActiveUtils::SetActive(cell->gameObject(), true);
    // Counted before this cell joins the queue: the first message waits 0 seconds, a second one
    // right after it 0.5 and a third 1.
    const auto waiting = static_cast<float>(showingCells.size());
    showingCells.push_back(cell);
    // Done after the text is set, so that the layout fits the new message and not the previous
    // one.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(cell->rectTransform());
    std::weak_ptr<BaseUI> self = weak_from_this();
    platform::Tweens::DelayedCall(
        waiting * kWaitPerShowing,
        [self, cell] {
            if (auto screen = std::static_pointer_cast<Toast>(self.lock())) screen->Rise(cell);
        },
        true);
}

void Toast::Rise(platform::Image* cell) {
    std::weak_ptr<BaseUI> self = weak_from_this();
    platform::Tweens::LocalMoveY(cell->gameObject(), kRiseTo, kRiseSeconds)->OnComplete([self, cell] {
        if (auto screen = std::static_pointer_cast<Toast>(self.lock())) screen->Landed(cell);
    });
}

void Toast::Landed(platform::Image* cell) {
    ActiveUtils::SetActive(cell->gameObject(), false);
    // Only one entry is taken out, as a cell can be queued twice when more than five messages
    // overlap. The screen thus stays open until each queued message has landed.
    if (auto found = std::find(showingCells.begin(), showingCells.end(), cell); found != showingCells.end())
        showingCells.erase(found);
    if (showingCells.empty()) CloseSelf();
}

}  // namespace game
