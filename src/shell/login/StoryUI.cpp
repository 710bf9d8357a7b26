#include "shell/login/StoryUI.h"

#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
const bool cataloged = BindingCatalog::Register(StoryUI::componentUI.path(), &StoryUIComps::Missing);
}  // namespace

const BindingTable<StoryUIComps>& StoryUIComps::Table() {
    static const BindingTable<StoryUIComps> table{};
    return table;
}

}  // namespace game
