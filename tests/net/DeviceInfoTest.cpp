/*
 * Checks how device facts are gathered, cleaned up and frozen into a record. DeviceHelper asks the
 * platform through a shared table of functions, Sources(), and the tests replace entries there to
 * feed in fixed, empty or throwing answers. DeviceInfo takes its values once and keeps them, while
 * direct helper calls ask again. Replaced entries last until the engine is started anew, so they
 * must be set after the fixture's start and before the first read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/Prefs.h"
#include "engine/Reachability.h"
#include "engine/WallClock.h"
#include "net/DeviceInfo.h"
#include "support/EngineFixture.h"

using Framework::DeviceHelper;
using Framework::DeviceInfo;
using Fam = DeviceHelper::ADDRESSFAM;

namespace {

class DeviceInfoTest : public testsupport::EngineTest {
protected:
    // Tests here leave reachability in other states, so it is put back to the local network for
    // whatever runs next.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Fixed answers for every platform query.
    static void FakePlatform() {
        // Takes the table by reference, so the assignments take effect in the helper itself. The
        // advertising id is left alone, and the record test still sees "none" for it.
        auto& p = DeviceHelper::Sources();
        p.deviceUniqueIdentifier = [] { return std::string("platform-id"); };
        p.deviceModel = [] { return std::string("Pixel Test"); };
        p.operatingSystem = [] { return std::string("Android OS 14 / API-34"); };
        p.processorType = [] { return std::string("ARM64"); };
        p.systemMemorySize = [] { return int64_t{7812}; };
        p.systemLanguage = [] { return std::string("ChineseTraditional"); };
        p.regionCode = [] { return std::string("TW"); };
        p.timeZoneName = [] { return std::string("Asia/Taipei"); };
        p.engineVersion = [] { return std::string("engine-9"); };
    }
};

// Blankness and the word null are judged without the surrounding white space, yet an accepted id
// is returned with it: " dev 8 " keeps both outer spaces. Only the whole word counts, so "nullx"
// is a valid id.
TEST_F(DeviceInfoTest, TestDevicePreferenceReplacesTheIdUnlessBlankOrNull) {
    FakePlatform();
    struct Case {
        std::optional<std::string> stored;
        std::string id;
    } cases[] = {
        {std::nullopt, "platform-id"}, {"", "platform-id"}, {"   ", "platform-id"}, {"null", "platform-id"},
        {" \tnull  ", "platform-id"},  {"dev-7", "dev-7"},  {" dev 8 ", " dev 8 "}, {"nullx", "nullx"},
    };
    for (auto& c : cases) {
        if (c.stored)
            engine::Prefs::SetString(DeviceHelper::TestDeviceKey, *c.stored);
        else
            engine::Prefs::DeleteKey(DeviceHelper::TestDeviceKey);
        EXPECT_EQ(DeviceHelper::GetDeviceId(), c.id) << c.stored.value_or("<absent>");
    }
}

TEST_F(DeviceInfoTest, RecordIsBuiltOnceWithTheMomentsValues) {
    FakePlatform();
    engine::WallClock::SetFixed(1712345678.9);
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    // The first call builds the record, so the clock and reachability fakes have to be in place by
    // now. Changing them afterwards alters live queries but not this object.
    const DeviceInfo& info = DeviceInfo::deviceInfo();

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::WallClock::SetFixed(1800000000);
    EXPECT_EQ(&DeviceInfo::deviceInfo(), &info);
    EXPECT_EQ(info.netstatus, "NoNetwork") << "kept for the run";
    EXPECT_EQ(DeviceHelper::GetNetworkStatus(), DeviceHelper::NetworkStatus::Wifi);

    const std::string appid = GameConfig::Inst()->Appid;
    // The whole text is compared, which pins field order and types: appvercode is a number, while
    // timestamp is a string with the fraction cut off, 1712345678.9 giving 1712345678. The app id
    // fills both appname and packagename.
    EXPECT_EQ(info.ToString(),
              R"({"appname":")" + appid + R"(","packagename":")" + appid +
                  R"(","appvercode":0,"appver":"1.0.0","deviceId":"platform-id","devicecountry":"TW",)"
                  R"("timestamp":"1712345678","netstatus":"NoNetwork","syslanguage":"ChineseTraditional",)"
                  R"("sysver":"Android OS 14 / API-34","devicemodel":"Pixel Test","timezone":"Asia/Taipei",)"
                  R"("enginesdkver":"engine-9","gaid":"none"})");
}

TEST_F(DeviceInfoTest, ReachabilityMapsToNetworkStatus) {
    struct Case {
        engine::NetworkReachability reach;
        DeviceHelper::NetworkStatus status;
        std::string name;
    } cases[] = {
        {engine::NetworkReachability::NotReachable, DeviceHelper::NetworkStatus::NoNetwork, "NoNetwork"},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, DeviceHelper::NetworkStatus::Cellular,
         "Cellular"},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, DeviceHelper::NetworkStatus::Wifi,
         "Wifi"},
    };
    for (auto& c : cases) {
        engine::Reachability::Set(c.reach);
        EXPECT_EQ(DeviceHelper::GetNetworkStatus(), c.status);
        EXPECT_EQ(DeviceHelper::NetworkStatusName(c.status), c.name);
    }
    EXPECT_EQ(DeviceHelper::NetworkStatusName(DeviceHelper::NetworkStatus::Unknown), "Unknown");
}

TEST_F(DeviceInfoTest, GetIPTakesTheLastAddressOfTheFamily) {
    auto& p = DeviceHelper::Sources();
    // The scan covers the interfaces in order and the last match wins. For IPv4 the second entry
    // of wlan0 replaces its first and those of lo and eth0, and the trailing tun0 without entries
    // does not clear it.
    p.networkInterfaces = [] {
        return std::vector<DeviceHelper::NetworkInterface>{
            {"lo", {{Fam::IPv4, "127.0.0.1"}, {Fam::IPv6, "::1"}}},
            {"eth0", {{Fam::IPv6, "fe80::1%2"}, {Fam::IPv4, "10.0.0.5"}}},
            {"wlan0", {{Fam::IPv4, "192.168.1.20"}, {Fam::IPv4, "192.168.1.21"}}},
            {"tun0", {}},
        };
    };
    p.supportsIPv6 = [] { return true; };
    EXPECT_EQ(DeviceHelper::GetIP(Fam::IPv4), "192.168.1.21");
    EXPECT_EQ(DeviceHelper::GetIP(Fam::IPv6), "fe80::1%2");
    EXPECT_EQ(DeviceHelper::GetIP(static_cast<Fam>(7)), "");

    // Without IPv6 support the answer is nullopt, although matching entries exist. That differs
    // from the empty string given when the scan ran but found nothing.
    p.supportsIPv6 = [] { return false; };
    EXPECT_EQ(DeviceHelper::GetIP(Fam::IPv6), std::nullopt);
    p.networkInterfaces = [] {
        return std::vector<DeviceHelper::NetworkInterface>{{"lo", {{Fam::IPv6, "::1"}}}};
    };
    EXPECT_EQ(DeviceHelper::GetIP(Fam::IPv4), "");
}

TEST_F(DeviceInfoTest, FailingQueriesFallBack) {
    auto& p = DeviceHelper::Sources();
    struct Case {
        std::function<std::optional<std::string>()> advertising;
        std::function<std::string()> zone;
        std::string gaid, timezone;
    } cases[] = {
        {[]() -> std::optional<std::string> { return std::nullopt; }, [] { return std::string(); }, "none",
         "UNKNOWN"},
        {[]() -> std::optional<std::string> { return std::string(); },
         []() -> std::string { throw std::runtime_error("no tz"); }, "none", "UNKNOWN"},
        {[]() -> std::optional<std::string> { throw std::runtime_error("bridge"); },
         [] { return std::string("UTC"); }, "none", "UTC"},
        {[]() -> std::optional<std::string> { return std::string("ad-id-5150"); },
         [] { return std::string("Europe/Paris"); }, "ad-id-5150", "Europe/Paris"},
    };
    // A missing id, an empty one and a thrown exception end in the same fallback. The third row
    // shows that the two queries fail separately: the advertising query throws and the time zone
    // is still UTC.
    for (auto& c : cases) {
        p.advertisingId = c.advertising;
        p.timeZoneName = c.zone;
        EXPECT_EQ(DeviceHelper::GetAdvertisingID(), c.gaid);
        EXPECT_EQ(DeviceHelper::GetTimezone(), c.timezone);
    }
    EXPECT_EQ(DeviceHelper::GetPlatformString(), "Google");
    EXPECT_EQ(DeviceHelper::GetAppVersionCode(), 0);
}

TEST_F(DeviceInfoTest, CountryIsTheLocalesRegion) {
    struct Case {
        std::string locale, country;
    } cases[] = {
        {"en_US.UTF-8", "US"},
        {"zh-Hans-CN", "CN"},
        {"pt_br@euro", "BR"},
        {"zh_TW", "TW"},
        {"de", ""},
        {"C", ""},
        {"", ""},
        {"sr_RS@latin", "RS"},
    };
    // Encoding and modifier suffixes after a dot or @ are ignored, a script part is skipped and
    // the region is upper-cased: pt_br@euro gives BR and zh-Hans-CN gives CN. A bare language
    // yields nothing.
    for (auto& c : cases) EXPECT_EQ(DeviceHelper::CountryFromLocale(c.locale), c.country) << c.locale;

    DeviceHelper::Sources().regionCode = [] { return std::string(); };
    EXPECT_EQ(DeviceHelper::GetCountry(), "ZZ") << "no region: ISO's unknown code";
}

TEST_F(DeviceInfoTest, OverridesEndWithTheRun) {
    FakePlatform();
    EXPECT_EQ(DeviceHelper::GetCPU(), "ARM64");
    StartEngine(Options());
    EXPECT_NE(DeviceHelper::GetCPU(), "ARM64");
}

TEST_F(DeviceInfoTest, ThisMachineAnswers) {
    // Exact values depend on the machine, so these checks mostly cover size, stability and
    // presence.
    auto real = DeviceHelper::RealPlatform();
    std::string id = real.deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(real.deviceUniqueIdentifier(), id) << "stable";
    EXPECT_GT(real.systemMemorySize(), 0);
    EXPECT_FALSE(real.operatingSystem().empty());
    EXPECT_FALSE(real.processorType().empty());
    EXPECT_FALSE(real.deviceModel().empty());
    bool loopback = false;
    for (auto& item : real.networkInterfaces())
        for (auto& [fam, address] : item.addresses) loopback |= fam == Fam::IPv4 && address == "127.0.0.1";
    EXPECT_TRUE(loopback);
    EXPECT_FALSE(DeviceHelper::GetIP(Fam::IPv4).value_or("").empty());
}

}  // namespace
