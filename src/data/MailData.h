#pragma once

#include <string>
#include <vector>

// One reward of a mail.
struct MailRewardData {
    int V1 = 0;
    int V2 = 0;
    int V3 = 0;
    bool operator==(const MailRewardData&) const = default;
};

// A mail as the profile stores it.
struct MailData {
    MailData() = default;
    explicit MailData(int id) : Id(id) {}
    // Id, Photo and Yours stay unset; the reward text is read by ParasStr2Triangles.
    MailData(int serverId, std::string title, std::string content, const std::string& reward, std::string sender);

    // "id:count" or "id:count:extra" entries joined by ";". Empty entries and parts are dropped; an entry
    // of another size is skipped, and one with a part that is not a whole number is logged and skipped.
    static std::vector<MailRewardData> ParasStr2Triangles(const std::string& str);

    int Id = 0;
    int ServerId = 0;
    std::string Photo;
    std::string Title;
    std::string Content;
    std::vector<MailRewardData> Reward;
    std::string Sender;
    std::string Yours;
    bool operator==(const MailData&) const = default;
};
