#pragma once

namespace game::test {

// Heap allocations made through operator new since the program started, on every thread. Only a
// program linked with HeapCount.cpp counts them (it replaces the global operator new).
long HeapAllocations();

}  // namespace game::test
