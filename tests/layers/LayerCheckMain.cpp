#include <iostream>

#include "LayerCheck.h"

// Prints every violation of the layer rules in the tree at the given root (this project by
// default), one "file:line: message" a line; exits 1 when there is any.
int main(int argc, char** argv) {
    const auto violations = layers::CheckTree(argc > 1 ? argv[1] : GAME_SOURCE_DIR);
    std::cout << layers::Describe(violations);
    return violations.empty() ? 0 : 1;
}
