#pragma once
#include <functional>
#include <memory>

namespace game {

// What a battle round's stages hand down their chain.
struct CombatContext {};

// One stage of a round's chain.
class IValve {
public:
    virtual ~IValve() = default;
    std::shared_ptr<IValve> NextValve;
    virtual void Process(CombatContext& context) = 0;
};

// Stages run head first; new stages go just before the tail.
class PipeLine {
public:
    const std::shared_ptr<IValve>& HeadValue() const { return head_; }
    std::shared_ptr<IValve> TailValue;

    // With no head the stage becomes the head; otherwise it is linked in front of the tail, and
    // nothing is added when the chain does not reach the tail.
    void AddValve(std::shared_ptr<IValve> valve);
    void Process(CombatContext& context) const;

private:
    std::shared_ptr<IValve> head_;
};

class RoundPrepare : public IValve {
public:
    void Process(CombatContext& context) override {
        if (NextValve) NextValve->Process(context);
    }
};

// The end of the chain.
class RoundSettle : public IValve {
public:
    void Process(CombatContext&) override {}
};

class RoundSwitcher {
public:
    int CurrentRound = 0;
    std::function<void()> OnRoundStart;
    std::function<void()> OnRoundEnd;

    void NextRound();
};

}  // namespace game
