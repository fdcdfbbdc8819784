// The fixed parts of the stored resources' forms: what the resource compiler writes and the
// window system checks as it reads them. All numbers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pm {

// The container of every stored resource: the tag, a 32-bit entry count, then per entry a 16-bit
// type, a 16-bit id, a 32-bit offset from the container's first byte and a 32-bit length.
inline constexpr char kResourceContainerTag[] = "MXRS";
inline constexpr std::size_t kResourceContainerHeaderSize = 8;
inline constexpr std::size_t kResourceContainerEntrySize = 12;

// The code page of the texts of stored menus, accelerator tables and dialogs.
inline constexpr std::uint16_t kResourceCodePage = 850;

// A menu template's header: its length, the code page, this word and the item count.
inline constexpr std::uint16_t kMenuTemplateHeaderWord = 4;

// A dialog template: the header, then the items; an offset or item number of kDialogNone
// names none.
inline constexpr std::size_t kDialogHeaderSize = 14;
inline constexpr std::size_t kDialogItemSize = 30;
inline constexpr std::uint16_t kDialogNone = 0xFFFF;

// The colour icon of kIconPixels square: two file headers of the tag, each with its 12-byte
// information header and palette, the mask's (32 x 64, 1 bit) at 0 and the picture's (4 bits) at
// kIconImageHeader; then the mask's bits, its XOR half before its AND half, and the picture's,
// rows bottom first.
inline constexpr int kIconPixels = 32;
inline constexpr std::uint16_t kIconTag = 0x4943;  // "CI"
inline constexpr std::size_t kIconImageHeader = 32;
inline constexpr std::size_t kIconMaskBits = 106;
inline constexpr std::size_t kIconImageBits = 362;

// A help table names each subtable by a resource reference: this tag in the high half, the
// subtable's resource id in the low half.
inline constexpr std::uint32_t kResourceReference = 0xFFFF0000;

}  // namespace pm
