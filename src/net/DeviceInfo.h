#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Framework {

// Questions about the device. Every platform answer comes through Sources(), which tests may
// replace piece by piece; the replacements last until the engine's run ends.
class DeviceHelper final {
public:
    enum class NetworkStatus { Unknown = 0, NoNetwork = 1, Cellular = 2, Wifi = 3 };
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    static inline const std::string TestDeviceKey = "TestDevice";

    // One network interface and its unicast addresses, in the platform's order.
    struct NetworkInterface {
        std::string name;
        std::vector<std::pair<ADDRESSFAM, std::string>> addresses;
    };

    // The platform's raw answers.
    struct Platform {
        std::function<std::string()> deviceUniqueIdentifier;
        std::function<std::string()> deviceModel;
        std::function<std::string()> operatingSystem;
        std::function<std::string()> processorType;
        std::function<int64_t()> systemMemorySize;    // MB
        std::function<std::string()> systemLanguage;  // "English", "ChineseSimplified", ...
        std::function<std::string()> regionCode;      // ISO 3166 two letters
        std::function<std::string()> timeZoneName;    // throws or empty when it cannot be read
        std::function<std::vector<NetworkInterface>()> networkInterfaces;
        std::function<bool()> supportsIPv6;
        // The advertising-id service; nullopt when there is none. May throw.
        std::function<std::optional<std::string>()> advertisingId;
        std::function<std::string()> engineVersion;
    };

    static Platform& Sources();
    // The answers of this machine, whatever Sources holds.
    static Platform RealPlatform();

    static std::string GetDeviceId();
    static std::string GetAdvertisingID();
    static std::string GetAppVersion();
    static int GetAppVersionCode() { return 0; }
    static int64_t GetTotalMemory();
    static std::string GetDeviceModel();
    // The system language's name, not a region.
    static std::string GetRegion();
    static std::string GetCountry();
    static std::string GetOSName();
    static std::string GetOSVersion();
    static std::string GetCPU();
    static std::string GetTimezone();
    static std::string GetPlatformString() { return "Google"; }
    static NetworkStatus GetNetworkStatus();
    static std::string GetResolution();
    // The last address of the family over all interfaces; "" for none; nullopt for IPv6 on a device
    // without IPv6.
    static std::optional<std::string> GetIP(ADDRESSFAM family);
    static std::string GetEngineVersion();
    static std::string GetSystemLanguage();

    static std::string NetworkStatusName(NetworkStatus status);
    // "en_US.UTF-8" gives "US"; "" when the locale names no region.
    static std::string CountryFromLocale(const std::string& locale);
};

// The device record that the login and the analytics read, built once per run on first use.
class DeviceInfo final {
public:
    static const DeviceInfo& deviceInfo();

    std::string appname;
    std::string packagename;
    int appvercode = 0;
    std::string appver;
    std::string deviceId;
    std::string devicecountry;
    std::string timestamp;
    std::string netstatus;
    std::string syslanguage;
    std::string sysver;
    std::string devicemodel;
    std::string timezone;
    std::string enginesdkver;
    std::string gaid;

    // The record as JSON, members in field order; "{}" when that fails.
    std::string ToString() const;

private:
    static DeviceInfo Build();
};

}  // namespace Framework
