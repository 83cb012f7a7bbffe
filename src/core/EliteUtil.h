#pragma once

#include <string>

namespace EliteUtil {

// The first maxLength characters followed by trimSign, when the source is longer than that.
std::string TrimString(const std::string& source, int maxLength, const std::string& trimSign = "");

}  // namespace EliteUtil
