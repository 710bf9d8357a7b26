#pragma once

namespace game {

enum class SelectType : int { Buff = 0, Skill = 1, Other = 2 };

// One picked entry of the pre-battle choice.
struct SelectedStats {
    game::SelectType SelectType = game::SelectType::Buff;
    int Id = 0;
    int Lv = 0;
    int Count = 0;
};

// One offer of the choice: a position in the controller's shuffled buff array.
struct SelectVo {
    game::SelectType SelectType = game::SelectType::Buff;
    int Index = 0;
};

}  // namespace game
