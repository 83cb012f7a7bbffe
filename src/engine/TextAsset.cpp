/*
 * Drops a leading UTF-8 mark from the returned copy; the stored bytes stay unchanged.
 */
#include "engine/TextAsset.h"

namespace engine {

std::string TextAsset::text() const {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes_.compare(0, kBom.size(), kBom) == 0) return bytes_.substr(kBom.size());
    return bytes_;
}

}  // namespace engine
