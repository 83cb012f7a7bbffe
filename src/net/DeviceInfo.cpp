/*
 * Reads facts about a Linux machine and gathers them into one record. The Real functions go to
 * system files, system calls and the environment, and RealPlatform binds them into a table of
 * functions. The DeviceHelper getters call through the table held by Sources and add fallbacks
 * such as "none" or "UNKNOWN"; app version, resolution and network status come straight from the
 * engine. Build runs the getters once and deviceInfo keeps the result for the run, so an entry of
 * the table replaced after that changes the getters' answers but not the record.
 */
#include "net/DeviceInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "engine/App.h"
#include "engine/Crypto.h"
#include "engine/DeviceLanguage.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/Prefs.h"
#include "engine/Reachability.h"

namespace Framework {
namespace {

// Text made only of blanks has no first non-blank character and returns early, before npos could
// reach substr. For " ab\n", from is 1 and to is 2, so two characters are kept.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    size_t from = text.find_first_not_of(blanks);
    if (from == std::string::npos) return {};
    size_t to = text.find_last_not_of(blanks);
    return text.substr(from, to - from + 1);
}

// A file that cannot be opened gives the same empty text as a blank first line, so callers test
// for empty to move on to their next source.
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

std::string Machine() {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string();
}

// The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
// variable set to the empty string counts as unset.
std::string LocaleFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return value;
    }
    return {};
}

// Hashed with a name of our own, so the id is ours alone and the machine id never leaves the device.
std::string RealDeviceId() {
    // The sources are tried from most to least specific: the system's machine id, the D-Bus copy
    // of it, then the host name. If all three fail, the hash covers the prefix alone.
    std::string id = FirstLine("/etc/machine-id");
    if (id.empty()) id = FirstLine("/var/lib/dbus/machine-id");
    if (id.empty()) {
        // The buffer is zeroed and its last byte is withheld from gethostname, so a cut-off name
        // still ends in a zero.
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) id = host;
    }
    // The prefix is part of the id: changing it gives every device a new one.
    return engine::Crypto::Md5Hex("chipfall-device:" + id);
}

// The product name comes from the DMI tables; a machine without them reports its architecture
// instead, such as "x86_64".
std::string RealModel() {
    std::string model = FirstLine("/sys/class/dmi/id/product_name");
    return model.empty() ? Machine() : model;
}

// Joins kernel name, release, distribution name and word size, for example "Linux 6.1.0 Example OS
// 12 64bit". A part that cannot be read is left out, except that a failed uname still gives
// "Linux".
std::string RealOperatingSystem() {
    utsname u{};
    std::string out = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string name = line.substr(12);
        // The size test keeps a lone quote from matching as both front and back, where size() - 2
        // would wrap around.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        if (!name.empty()) out += " " + name;
        break;
    }
    // The pointer size tells the word size of this build, not that of the kernel.
    if (sizeof(void*) == 8) out += " 64bit";
    return out;
}

// The file repeats "model name" for each logical processor, and the first one is enough. Some
// architectures have no such line, so the machine name stands in.
std::string RealProcessor() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon != std::string::npos) return Trim(line.substr(colon + 1));
    }
    return Machine();
}

int64_t RealMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; the result is then 0 rather than a negative
    // size.
    if (pages <= 0 || pageSize <= 0) return 0;
    // The cast comes before the multiplication so the product is 64-bit even where long is 32-bit:
    // 2097152 pages of 4096 bytes give 8192 MB.
    return static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
}

// Tries the TZ variable, the zone file, the target of the localtime link and finally the C
// library. The first three can name a region such as "Europe/Paris"; the last gives an
// abbreviation such as "CET".
std::string RealTimeZone() {
    // TZ may carry a leading colon, as in ":Europe/Paris", which is not part of the name.
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return tz[0] == ':' ? std::string(tz + 1) : std::string(tz);
    if (std::string name = FirstLine("/etc/timezone"); !name.empty()) return name;
    std::error_code ec;
    auto target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    // 9 is the length of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
    // When localtime is a plain file, read_symlink sets ec and the search moves on.
    if (auto at = target.find("zoneinfo/"); !ec && at != std::string::npos) return target.substr(at + 9);
    // tzname is only filled in once tzset has run.
    tzset();
    if (tzname[0] && *tzname[0]) return tzname[0];
    throw std::runtime_error("no time zone");
}

std::vector<DeviceHelper::NetworkInterface> RealInterfaces() {
    std::vector<DeviceHelper::NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface without an address is listed with a null ifa_addr, which must be skipped
        // before the family is read.
        if (!a->ifa_addr || !a->ifa_name) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        char text[INET6_ADDRSTRLEN] = {};
        std::string address;
        DeviceHelper::ADDRESSFAM fam;
        if (family == AF_INET) {
            auto* in4 = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
            if (!inet_ntop(AF_INET, &in4->sin_addr, text, sizeof text)) continue;
            address = text;
            fam = DeviceHelper::ADDRESSFAM::IPv4;
        } else {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(a->ifa_addr);
            if (IN6_IS_ADDR_MULTICAST(&in6->sin6_addr)) continue;
            if (!inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) continue;
            address = text;
            // A link-local IPv6 address is only usable together with its interface, so a nonzero
            // scope is appended: "fe80::1" in scope 2 becomes "fe80::1%2".
            if (in6->sin6_scope_id != 0) address += "%" + std::to_string(in6->sin6_scope_id);
            fam = DeviceHelper::ADDRESSFAM::IPv6;
        }
        // getifaddrs lists by family; group by interface in order of first appearance.
        auto it = std::find_if(out.begin(), out.end(), [&](auto& i) { return i.name == a->ifa_name; });
        // The iterator is taken anew from insert, because growing the vector may invalidate the
        // old one.
        if (it == out.end()) it = out.insert(out.end(), DeviceHelper::NetworkInterface{a->ifa_name, {}});
        it->addresses.emplace_back(fam, address);
    }
    // By now out holds its own copies of the names and addresses, so the system's list can go.
    // Leaving the loop early with a return would skip this call.
    freeifaddrs(list);
    return out;
}

// Opening a datagram socket sends nothing. Success shows that the kernel offers IPv6, not that an
// IPv6 network is reachable.
bool RealSupportsIPv6() {
    int fd = socket(AF_INET6, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

}  // namespace

// Every member gets a function, because the getters call them without a check and an empty
// std::function throws. A new member of Platform needs an entry here too.
DeviceHelper::Platform DeviceHelper::RealPlatform() {
    Platform p;
    p.deviceUniqueIdentifier = RealDeviceId;
    p.deviceModel = RealModel;
    p.operatingSystem = RealOperatingSystem;
    p.processorType = RealProcessor;
    p.systemMemorySize = RealMemoryMB;
    p.systemLanguage = [] { return engine::DeviceLanguage::Get(); };
    // The country is taken from the locale variables while the language comes from the engine, so
    // the two can disagree.
    p.regionCode = [] { return CountryFromLocale(LocaleFromEnvironment()); };
    p.timeZoneName = RealTimeZone;
    p.networkInterfaces = RealInterfaces;
    p.supportsIPv6 = RealSupportsIPv6;
    // The desktop build has no advertising-id service.
    p.advertisingId = []() -> std::optional<std::string> { return std::nullopt; };
    p.engineVersion = [] { return std::string("Chipfall Engine 1.0"); };
    return p;
}

// Returns a reference to the run's own table, so assigning to one member replaces that answer for
// later calls.
DeviceHelper::Platform& DeviceHelper::Sources() {
    static engine::PerRun<Platform> sources;
    return sources.Get(RealPlatform);
}

// A stored test id wins over the real one and is looked up on each call. Trimming only decides
// whether it counts: blank text and "null" do not, while " dev1 " is returned with its blanks.
std::string DeviceHelper::GetDeviceId() {
    std::string stored = engine::Prefs::GetString(TestDeviceKey);
    std::string trimmed = Trim(stored);
    if (!trimmed.empty() && trimmed != "null") return stored;
    return Sources().deviceUniqueIdentifier();
}

// No service, an empty id and an exception all end as "none", so callers need no error handling.
std::string DeviceHelper::GetAdvertisingID() {
    try {
        auto id = Sources().advertisingId();
        if (id && !id->empty()) return *id;
    } catch (...) {
    }
    return "none";
}

std::string DeviceHelper::GetAppVersion() {
    return engine::Engine::HasCurrent() ? engine::App::Version() : std::string();
}

int64_t DeviceHelper::GetTotalMemory() {
    return Sources().systemMemorySize();
}

std::string DeviceHelper::GetDeviceModel() {
    return Sources().deviceModel();
}

std::string DeviceHelper::GetRegion() {
    return GetSystemLanguage();
}

std::string DeviceHelper::GetCountry() {
    std::string code = Sources().regionCode();
    // The invariant locale has no region of its own.
    return code.empty() ? "ZZ" : code;
}

std::string DeviceHelper::GetOSName() {
    return Sources().operatingSystem();
}

std::string DeviceHelper::GetOSVersion() {
    return Sources().operatingSystem();
}

std::string DeviceHelper::GetCPU() {
    return Sources().processorType();
}

// Absorbs the exception that RealTimeZone throws when no source answers, so Build can still finish
// the record.
std::string DeviceHelper::GetTimezone() {
    try {
        std::string name = Sources().timeZoneName();
        if (!name.empty()) return name;
    } catch (...) {
    }
    return "UNKNOWN";
}

// The switch has no default, so a compiler can warn about a new reachability value; until it is
// handled it reports Unknown.
DeviceHelper::NetworkStatus DeviceHelper::GetNetworkStatus() {
    switch (engine::Reachability::Get()) {
        case engine::NetworkReachability::NotReachable:
            return NetworkStatus::NoNetwork;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return NetworkStatus::Cellular;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return NetworkStatus::Wifi;
    }
    return NetworkStatus::Unknown;
}

// Gives text such as "1920 x 1080 @ 60Hz". The rate is the engine's target frame rate, not the
// refresh rate of the display.
std::string DeviceHelper::GetResolution() {
    if (!engine::Engine::HasCurrent()) return {};
    auto& e = engine::Engine::Current();
    return std::to_string(e.ScreenWidth()) + " x " + std::to_string(e.ScreenHeight()) + " @ " +
           std::to_string(e.TargetFrameRate()) + "Hz";
}

std::optional<std::string> DeviceHelper::GetIP(ADDRESSFAM family) {
    if (family == ADDRESSFAM::IPv6 && !Sources().supportsIPv6()) return std::nullopt;
    std::string result;
    if (family != ADDRESSFAM::IPv4 && family != ADDRESSFAM::IPv6) return result;
    // There is no early exit, so a later match overwrites an earlier one: a loopback address
    // listed first gives way to that of a later interface.
    for (auto& item : Sources().networkInterfaces())
        for (auto& [fam, address] : item.addresses)
            if (fam == family) result = address;
    return result;
}

std::string DeviceHelper::GetEngineVersion() {
    return Sources().engineVersion();
}

std::string DeviceHelper::GetSystemLanguage() {
    return Sources().systemLanguage();
}

std::string DeviceHelper::NetworkStatusName(NetworkStatus status) {
    switch (status) {
        case NetworkStatus::NoNetwork:
            return "NoNetwork";
        case NetworkStatus::Cellular:
            return "Cellular";
        case NetworkStatus::Wifi:
            return "Wifi";
        case NetworkStatus::Unknown:
            break;
    }
    return "Unknown";
}

std::string DeviceHelper::CountryFromLocale(const std::string& locale) {
    // Drops the encoding and the modifier first, so "de_DE@euro" becomes "de_DE" and "C.UTF-8"
    // becomes "C", which has no separator and gives an empty result.
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    // The region is the last two-letter piece after the language: "en_US", "zh-Hans-CN".
    std::string found;
    size_t start = base.find_first_of("_-");
    while (start != std::string::npos) {
        // For "zh-Hans-CN", start is 2 and end is 7, so the piece is "Hans", too long for a
        // region. Then start is 7, no separator follows, and the rest, "CN", is taken.
        size_t end = base.find_first_of("_-", start + 1);
        std::string piece =
            base.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        // The casts matter because isalpha and toupper are undefined for negative char values.
        if (piece.size() == 2 && std::isalpha(static_cast<unsigned char>(piece[0])) &&
            std::isalpha(static_cast<unsigned char>(piece[1]))) {
            found = {static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0]))),
                     static_cast<char>(std::toupper(static_cast<unsigned char>(piece[1])))};
        }
        start = end;
    }
    return found;
}

DeviceInfo DeviceInfo::Build() {
    DeviceInfo d;
    d.appname = GameConfig::Inst()->Appid;
    d.packagename = GameConfig::Inst()->Appid;
    d.appvercode = DeviceHelper::GetAppVersionCode();
    d.appver = DeviceHelper::GetAppVersion();
    d.deviceId = DeviceHelper::GetDeviceId();
    d.devicecountry = DeviceHelper::GetCountry();
    // The time of building the record, not of reading it; it stays the same for the rest of the
    // run, as does the network status below.
    d.timestamp = std::to_string(SystemClock::Now());
    d.netstatus = DeviceHelper::NetworkStatusName(DeviceHelper::GetNetworkStatus());
    d.syslanguage = DeviceHelper::GetSystemLanguage();
    d.sysver = DeviceHelper::GetOSName();
    d.devicemodel = DeviceHelper::GetDeviceModel();
    d.timezone = DeviceHelper::GetTimezone();
    d.enginesdkver = DeviceHelper::GetEngineVersion();
    d.gaid = DeviceHelper::GetAdvertisingID();
    return d;
}

const DeviceInfo& DeviceInfo::deviceInfo() {
    static engine::PerRun<DeviceInfo> record;
    return record.Get(Build);
}

std::string DeviceInfo::ToString() const {
    try {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["appname"] = appname;
        j["packagename"] = packagename;
        j["appvercode"] = appvercode;
        j["appver"] = appver;
        j["deviceId"] = deviceId;
        j["devicecountry"] = devicecountry;
        j["timestamp"] = timestamp;
        j["netstatus"] = netstatus;
        j["syslanguage"] = syslanguage;
        j["sysver"] = sysver;
        j["devicemodel"] = devicemodel;
        j["timezone"] = timezone;
        j["enginesdkver"] = enginesdkver;
        j["gaid"] = gaid;
        // Bytes that are not valid UTF-8, perhaps from a system file, are replaced instead of
        // making dump throw, so one bad field does not cost the whole record.
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (...) {
        return "{}";
    }
}

}  // namespace Framework
