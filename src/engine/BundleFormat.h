#pragma once

#include <cstdint>
#include <string_view>

namespace engine::bundleformat {

// Layout shared by Bundle and BundleWriter; docs/bundles.md describes it.
inline constexpr std::string_view kMagic = "CFBN";
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderSize = 16;  // magic, version, index size, entry count

}  // namespace engine::bundleformat
