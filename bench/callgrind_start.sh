# The shared start of the instruction-count scripts, sourced once $bin is set: without valgrind it
# says so and stops the script with success; without the benchmark it stops with an error; else it
# leaves $out, a temporary folder removed at exit.
if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed; nothing counted"
    exit 0
fi
[ -x "$bin" ] || { echo "no $bin: build the benchmarks first" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
