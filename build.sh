#!/usr/bin/env bash
# Set-up, build, test and run.
#   ./build.sh test   Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, then every test
#   ./build.sh run    Release build, then the game in the terminal on the shipped data folder, saving under
#                     the user's data folder (extra options pass on)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsimdjson-dev zlib1g-dev libncurses-dev libutf8proc-dev tmux)

ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-}" in
    test)
        ensure_packages
        cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
        cmake --build build/debug -j "$jobs"
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            ctest --test-dir build/debug --output-on-failure -j "$jobs"
        ;;
    run)
        shift
        ensure_packages
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
        cmake --build build/release -j "$jobs" --target game
        saves="${XDG_DATA_HOME:-$HOME/.local/share}/hero-rpg"
        mkdir -p "$saves"
        echo "Saves in $saves"
        exec build/release/src/main/game --data "$PWD/data" --set PersistentDataPath="$saves" "$@"
        ;;
    *)
        echo "usage: $0 test|run [runner options]" >&2
        exit 2
        ;;
esac
