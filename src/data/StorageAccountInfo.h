#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Framework::Storage {

// The stored account record. For now only what the table loader and the request layer read; the
// stored-record machinery (change events, saving) comes with the storage manager's start-up.
class StorageAccountInfo final {
public:
    // Game user id from the login; none before the first one.
    const std::optional<std::string>& Uid() const { return _Uid; }
    void Uid(std::optional<std::string> value) { _Uid = std::move(value); }

    // Advertising channel; none or empty when the account has none.
    const std::optional<std::string>& adChannel() const { return _adChannel; }
    void adChannel(std::optional<std::string> value) { _adChannel = std::move(value); }

private:
    std::optional<std::string> _Uid;
    std::optional<std::string> _adChannel;
};

}  // namespace Framework::Storage
