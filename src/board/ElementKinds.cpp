#include "board/ElementKinds.h"

#include <algorithm>
#include <array>

namespace {

// Kept in step with "Table/MatchElement" (a test compares them): the coloured chip rows 1-6, the
// special chips 11-13 and the pieces 20-48, among them the plain chip 21 that generators drop and
// row 37 of the bonus score, and the pieces without an element kind of their own: 50 the stone, 51
// the discolour element, 52 the teleport, 53 the same-colour soda crate; the covers 49 (ice) and 55
// (glass).
constexpr auto kIds = [] {
    std::array<std::int32_t, 44> ids{};
    size_t n = 0;
    for (std::int32_t id = 1; id <= 6; ++id) ids[n++] = id;
    for (std::int32_t id = 11; id <= 13; ++id) ids[n++] = id;
    for (std::int32_t id = 20; id <= 48; ++id) ids[n++] = id;
    ids[n++] = 49;
    ids[n++] = 50;
    ids[n++] = 51;
    ids[n++] = 52;
    ids[n++] = 53;
    ids[n++] = 55;
    return ids;
}();

}  // namespace

bool ElementKinds::IsKnown(std::int32_t elementId) { return std::binary_search(kIds.begin(), kIds.end(), elementId); }

std::span<const std::int32_t> ElementKinds::Ids() { return kIds; }
