#include "platform/scene/ComponentKind.h"

namespace platform {

int ComponentKind::NextQuestion() {
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool ComponentKind::Learn(int number, bool is) {
    if (number >= kQuestions) return is;
    const std::uint64_t bit = std::uint64_t{1} << (number % 64);
    // The answer first, then the mark that it is known: a reader that sees the mark sees the answer.
    if (is) is_[number / 64].fetch_or(bit, std::memory_order_relaxed);
    known_[number / 64].fetch_or(bit, std::memory_order_release);
    return is;
}

}  // namespace platform
