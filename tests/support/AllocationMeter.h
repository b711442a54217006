// Counts the bytes that operator new hands out while a meter is alive, so that a test can bound
// what a piece of code allocates (the test binary routes every operator new through it).
#pragma once

#include <cstddef>

class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    // Bytes requested since this meter started, freed or not.
    size_t Bytes() const;
};
