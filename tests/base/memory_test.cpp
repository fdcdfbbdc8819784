// Memory objects: exactly the requested size, 0 bytes granted, every object given back once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/base.h"
#include "pm/base/memory_objects.h"

namespace {

// Exercises DosAllocMem and DosFreeMem together with the count of live objects that
// pm::live_memory_objects keeps for the process. Successful requests are written to or read, then
// freed; refused ones must change neither the caller's pointer nor the count. Because the count is
// shared, a test that leaves an object behind would upset the exact counts expected in the others.
constexpr ULONG kAttributes = PAG_COMMIT | PAG_WRITE | PAG_READ;

TEST(MemoryObjects, SizesFromNothingToTheDocumentLimitAreGranted) {
    for (ULONG size : {0u, 1u, 18u, 65535u, 65536u}) {
        PVOID object = nullptr;
        ASSERT_EQ(DosAllocMem(&object, size, kAttributes), NO_ERROR) << size;
        EXPECT_NE(object, nullptr);
        EXPECT_EQ(pm::live_memory_objects(), 1u);
        // An object of 0 bytes has no last byte, and size - 1 would wrap around to the largest
        // ULONG.
        if (size) {
            std::memset(object, 0x84, size);  // every byte of it may be written
            EXPECT_EQ(static_cast<unsigned char*>(object)[size - 1], 0x84);
        }
        EXPECT_EQ(DosFreeMem(object), NO_ERROR);
        EXPECT_EQ(pm::live_memory_objects(), 0u);
    }
}

TEST(MemoryObjects, EmptyObjectsAreDistinct) {
    PVOID first = nullptr, second = nullptr;
    ASSERT_EQ(DosAllocMem(&first, 0, kAttributes), NO_ERROR);
    ASSERT_EQ(DosAllocMem(&second, 0, kAttributes), NO_ERROR);
    // Compared while both are live, since an address may be used again once its object is freed.
    EXPECT_NE(first, second);
    EXPECT_EQ(DosFreeMem(first), NO_ERROR);
    EXPECT_EQ(DosFreeMem(second), NO_ERROR);
}

TEST(MemoryObjects, FreshObjectsAreZeroed) {
    PVOID object = nullptr;
    ASSERT_EQ(DosAllocMem(&object, 4096, kAttributes), NO_ERROR);
    const auto* bytes = static_cast<const unsigned char*>(object);
    EXPECT_TRUE(std::all_of(bytes, bytes + 4096, [](unsigned char b) { return b == 0; }));
    DosFreeMem(object);
}

TEST(MemoryObjects, RefusedRequestsLeaveThePointerAndTakeNothing) {
    // The two sizes lie at the top of ULONG and one byte past the limit; the two flag sets lack
    // any access or carry an extra bit.
    const struct {
        ULONG size, flags;
        APIRET rc;
    } cases[] = {
        {0xFFFFFFFFu, kAttributes, ERROR_NOT_ENOUGH_MEMORY},
        {pm::kMaxMemoryObject + 1, kAttributes, ERROR_NOT_ENOUGH_MEMORY},
        {16, PAG_COMMIT, ERROR_INVALID_PARAMETER},  // no access at all
        {16, kAttributes | 0x100, ERROR_INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        // The variable's own address serves as a mark: no allocation can return it while the
        // variable lives, so any write to the pointer shows.
        PVOID object = &object;
        EXPECT_EQ(DosAllocMem(&object, c.size, c.flags), c.rc) << c.size;
        EXPECT_EQ(object, &object);
    }
    EXPECT_EQ(DosAllocMem(nullptr, 16, kAttributes), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(pm::live_memory_objects(), 0u);
}

TEST(MemoryObjects, OnlyLiveObjectsCanBeFreed) {
    PVOID object = nullptr;
    ASSERT_EQ(DosAllocMem(&object, 10, kAttributes), NO_ERROR);
    char local = 0;
    EXPECT_EQ(DosFreeMem(&local), ERROR_INVALID_ADDRESS);
    // Only the start of an object names it; an address inside is refused and leaves the object
    // live for the proper call below.
    EXPECT_EQ(DosFreeMem(static_cast<char*>(object) + 1), ERROR_INVALID_ADDRESS);
    EXPECT_EQ(DosFreeMem(object), NO_ERROR);
    // Nothing is allocated between the two calls, so the address cannot have passed to a new
    // object.
    EXPECT_EQ(DosFreeMem(object), ERROR_INVALID_ADDRESS);
    EXPECT_EQ(DosFreeMem(nullptr), ERROR_INVALID_ADDRESS);
}

}  // namespace
