#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/Body.h"

// "QMailList" and "QDeleteMails": a list of mail ids.
template <class T>
class MailListBody final : public Body {
public:
    MailListBody(std::string name, std::vector<T> ids) : Body(std::move(name)), mail_ids(std::move(ids)) {}

    std::vector<T> mail_ids;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override {
        Put(json, "mail_ids", mail_ids);
        Body::WriteJson(json);
    }
};

// The server's mail: asks for mail the player lacks and deletes mail on the server.
class ServerMailInfo final {
public:
    void RequestMail(const std::vector<int>& existMailids, std::function<void()> callback);
    void DeleteMail(const std::vector<int>& deleteMailIds, std::function<void(const std::vector<int>&)> callback);
};
