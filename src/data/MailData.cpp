/*
 * Builds a mail from its server fields and turns the reward text into a list, splitting entries at
 * semicolons and their numbers at colons.
 */
#include "data/MailData.h"

#include <charconv>
#include <stdexcept>

#include "core/DebugUtil.h"

namespace {

// Empty pieces are dropped, so ";1:2;;" gives just "1:2", and "1::5" splits at the colon into "1"
// and "5".
std::vector<std::string> SplitNonEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Accepts a whole number with an optional minus sign. Conversion stops at the first other
// character, so the end check is what rejects "12a".
int ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("\"" + text + "\" is out of range");
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}

}  // namespace

MailData::MailData(int serverId, std::string title, std::string content, const std::string& reward,
                   std::string sender)
    : ServerId(serverId),
      Title(std::move(title)),
      Content(std::move(content)),
      Reward(ParasStr2Triangles(reward)),
      Sender(std::move(sender)) {}

std::vector<MailRewardData> MailData::ParasStr2Triangles(const std::string& str) {
    std::vector<MailRewardData> rewards;
    for (const auto& entry : SplitNonEmpty(str, ';')) {
        auto parts = SplitNonEmpty(entry, ':');
        if (parts.size() != 2 && parts.size() != 3) continue;
        // Caught per entry, so a bad number costs only its own reward: "1:20;3:x;4:5:6" gives two.
        // Entries with another count of parts are skipped without a log line.
        try {
            MailRewardData reward;
            reward.V1 = ParseInt(parts[0]);
            reward.V2 = ParseInt(parts[1]);
            if (parts.size() == 3) reward.V3 = ParseInt(parts[2]);
            rewards.push_back(reward);
        } catch (const std::exception& e) {
            DebugUtil::LogError(std::string("mail reward \"") + entry + "\": " + e.what());
        }
    }
    return rewards;
}
