#pragma once
#include <atomic>
#include <cstdint>

namespace platform {

// What one class of component is: for each class it has been asked to be (a component looked up
// or cast as one of its bases or interfaces), whether it is one. Each answer is found once per
// class by a search of the class tree and then read as a bit, so that the UI's per-frame lookups by
// base class (graphics, layout groups, controls) cost two loads instead of a search that compares
// class names.
class ComponentKind {
public:
    // Questions past this many are answered by a search each time.
    static constexpr int kQuestions = 256;

    // The number of the question "is it a T?"; numbers are given in the order classes are first asked for.
    template <typename T>
    static int Question() {
        static const int number = NextQuestion();
        return number;
    }

    // The kept answer to question `number`: 1 yes, 0 no, -1 not asked yet.
    int Answer(int number) const {
        if (number >= kQuestions) return -1;
        const std::uint64_t bit = std::uint64_t{1} << (number % 64);
        if (!(known_[number / 64].load(std::memory_order_acquire) & bit)) return -1;
        return (is_[number / 64].load(std::memory_order_relaxed) & bit) != 0;
    }
    // Keeps `is` as the answer to question `number` (when there is room) and gives it back.
    bool Learn(int number, bool is);

private:
    static int NextQuestion();
    static constexpr int kWords = kQuestions / 64;
    std::atomic<std::uint64_t> known_[kWords]{};
    std::atomic<std::uint64_t> is_[kWords]{};
};

}  // namespace platform
