#pragma once

namespace game {

// A screen that takes arguments declares them as its plain `Args` struct and receives them in
// SetData(const Args&); a screen without one receives SetData(). A default-made Args is what a
// screen opened by its name alone receives.
struct NoArgs {};

template <typename T>
struct ScreenArgsOf {
    using type = NoArgs;
};
template <typename T>
    requires requires { typename T::Args; }
struct ScreenArgsOf<T> {
    using type = typename T::Args;
};
template <typename T>
using ScreenArgs = typename ScreenArgsOf<T>::type;

// Hands a screen its arguments.
template <typename T>
void HandArgs(T& screen, [[maybe_unused]] const ScreenArgs<T>& args) {
    if constexpr (requires { typename T::Args; }) {
        screen.SetData(args);
    } else {
        screen.SetData();
    }
}

}  // namespace game
