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
