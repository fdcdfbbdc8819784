// Packs the stored resources into the container and writes it as a C++ source.
#include "tools/rc/resource_blob.h"

#include "pm/formats/resource_forms.h"
#include "tools/common/byte_writer.h"

namespace rc {

// Builds the resource container and turns its bytes into a C++ array definition. Packing writes
// the tag and count, one directory entry per resource, and then the data; blob_source spells out
// the finished bytes as text.
std::vector<std::uint8_t> pack_resources(const std::vector<StoredResource>& resources) {
    constexpr std::size_t kHeader = pm::kResourceContainerHeaderSize,
                          kEntry = pm::kResourceContainerEntrySize;
    tools::ByteWriter out;
    out.text(pm::kResourceContainerTag);
    out.u32(static_cast<std::uint32_t>(resources.size()));
    // Data starts behind the whole directory, and offsets count from the container's start. If the
    // first resource has 10 bytes, the second lies 10 further on.
    std::size_t offset = kHeader + kEntry * resources.size();
    for (const StoredResource& r : resources) {
        out.u16(r.type);
        out.u16(r.id);
        out.u32(static_cast<std::uint32_t>(offset));
        out.u32(static_cast<std::uint32_t>(r.bytes.size()));
        offset += r.bytes.size();
    }
    // Must keep the order of the loop above, or the offsets would point at the wrong data.
    for (const StoredResource& r : resources) out.bytes(r.bytes);
    return out.take();
}

std::string blob_source(const std::vector<std::uint8_t>& blob) {
    static const char digits[] = "0123456789abcdef";
    std::string s =
        "// The program's resources in their stored forms; generated from resources/morvex.rc.\n"
        "extern \"C\" {\n"
        "extern const unsigned char pm_resource_blob[];\n"
        "extern const unsigned long pm_resource_blob_size;\n"
        "}\n\n"
        "const unsigned char pm_resource_blob[] = {";
    for (std::size_t i = 0; i < blob.size(); ++i) {
        s += i % 16 == 0 ? "\n    " : " ";
        s += "0x";
        // High half first: 60 becomes 0x3c.
        s += digits[blob[i] >> 4];
        s += digits[blob[i] & 0xF];
        s += ',';
    }
    s += "\n};\n";
    s += "const unsigned long pm_resource_blob_size = sizeof pm_resource_blob;\n";
    return s;
}

}  // namespace rc
