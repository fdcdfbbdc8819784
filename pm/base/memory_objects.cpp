// Memory objects of the base services: exactly the requested size, 0 bytes included.
#include "pm/base/memory_objects.h"

#include <memory>
#include <new>
#include <unordered_map>

namespace pm {
namespace {

constexpr ULONG kAccessFlags = PAG_READ | PAG_WRITE | PAG_EXECUTE;
constexpr ULONG kKnownFlags = kAccessFlags | PAG_GUARD | PAG_COMMIT;

// Every object handed out, by its address; the object itself is owned here.
std::unordered_map<void*, std::unique_ptr<std::byte[]>>& objects() {
    static std::unordered_map<void*, std::unique_ptr<std::byte[]>> table;
    return table;
}

}  // namespace

std::size_t live_memory_objects() {
    return objects().size();
}

}  // namespace pm

APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flag) {
    if (!ppb || (flag & ~pm::kKnownFlags) || !(flag & pm::kAccessFlags)) return ERROR_INVALID_PARAMETER;
    if (cb > pm::kMaxMemoryObject) return ERROR_NOT_ENOUGH_MEMORY;
    try {
        // Committed and zeroed like fresh pages; a 0-byte object still has an address of its own.
        auto object = std::make_unique<std::byte[]>(cb);
        void* address = object.get();
        pm::objects().emplace(address, std::move(object));
        *ppb = address;
        return NO_ERROR;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

APIRET DosFreeMem(PVOID pb) {
    return pm::objects().erase(pb) ? NO_ERROR : ERROR_INVALID_ADDRESS;
}
