// SPDX-License-Identifier: LGPL-2.1-or-later
#include "allocationcounter.h"

#include <atomic>
#include <cerrno>
#include <malloc.h>

// The C library's own entry points, which the replacements below forward to.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocationCount{0};

void countAllocation()
{
    if (counting.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// Symbols of the executable take precedence over the C library's for every
// shared library of the process, Qt included.
extern "C" {

void *malloc(size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}

void *calloc(size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, size_t size)
{
    if (!pointer)
        countAllocation();
    return __libc_realloc(pointer, size);
}

void *memalign(size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(size_t alignment, size_t size)
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **result, size_t alignment, size_t size)
{
    countAllocation();
    void *pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}

void free(void *pointer) { __libc_free(pointer); }

} // extern "C"

namespace AlmanixBench {

AllocationCounter::AllocationCounter()
    : m_start(allocationCount.load())
{
    counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

std::uint64_t AllocationCounter::allocations() const { return allocationCount.load() - m_start; }

std::size_t heapInUse() { return mallinfo2().uordblks; }

} // namespace AlmanixBench
