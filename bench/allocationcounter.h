// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIX_BENCH_ALLOCATIONCOUNTER_H
#define ALMANIX_BENCH_ALLOCATIONCOUNTER_H

#include <cstddef>
#include <cstdint>

namespace AlmanixBench {

/**
 * Counts the heap allocations of the process while an instance lives.
 *
 * The benchmark executable replaces malloc and its relatives, so the count
 * covers Qt's containers and operator new alike. Only one counter may be
 * active at a time, on one thread.
 */
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    /** The allocations (malloc, calloc, realloc of a new block) so far. */
    std::uint64_t allocations() const;

private:
    std::uint64_t m_start;
};

/** The bytes of heap in use, as the C library accounts them. */
std::size_t heapInUse();

} // namespace AlmanixBench

#endif // ALMANIX_BENCH_ALLOCATIONCOUNTER_H
