/*
 * Checks the settings object, the names of server requests and the debug log that the settings
 * switch on. GameConfig mixes values from a loaded asset with values kept in engine::Prefs: the
 * server type follows the preference at every read here, while a camera size is cached. DebugUtil
 * writes only while DebugEnable is set, so the log test turns it on halfway.
 */
#include <gtest/gtest.h>

#include "core/DebugUtil.h"
#include "core/GameConfig.h"
#include "engine/Prefs.h"
#include "net/URLConfig.h"
#include "support/EngineFixture.h"

class GameConfigTest : public testsupport::EngineTest {};

TEST_F(GameConfigTest, ShippedAssetLoadsAndServerTypeFollowsThePreference) {
    auto* config = GameConfig::Inst();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->Appid.empty());
    EXPECT_EQ(config->serverType(), 1);
    // Written past the config object, yet the next read returns it. The setter below updates both
    // the preference and the field.
    engine::Prefs::SetInt(GameConfig::ServerTypeKey, 2);
    EXPECT_EQ(config->serverType(), 2);
    engine::Prefs::SetInt(GameConfig::ServerTypeKey, 3);
    EXPECT_EQ(config->serverType(), 3);
    config->setServerType(1);
    EXPECT_EQ(engine::Prefs::GetInt(GameConfig::ServerTypeKey), 1);
    EXPECT_EQ(config->_serverType, 1);
}

TEST_F(GameConfigTest, CameraSizesDefaultUnderTheirOwnKeysAndAreCached) {
    EXPECT_FLOAT_EQ(GameConfig::defaultCameraSize(), 30);
    EXPECT_FLOAT_EQ(GameConfig::aimCameraSize(), 10);
    EXPECT_NE(GameConfig::defaultCameraSizeKey, GameConfig::aimCameraSizeKey);
    // Comes too late, because the size was already read above. The setter changes the cached size
    // and the stored one together.
    engine::Prefs::SetFloat(GameConfig::defaultCameraSizeKey, 12);
    EXPECT_FLOAT_EQ(GameConfig::defaultCameraSize(), 30) << "cached on first read";
    GameConfig::setAimCameraSize(8);
    EXPECT_FLOAT_EQ(GameConfig::aimCameraSize(), 8);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(GameConfig::aimCameraSizeKey), 8);
}

TEST_F(GameConfigTest, MissingAssetFallsBackToDefaultsWithAnError) {
    auto options = Options();
    options.resourcesPath = temp_->Path() + "/no-resources";
    // The resource path is given at engine start, so a new engine is needed before Inst can meet
    // the empty folder.
    StartEngine(options);
    auto* config = GameConfig::Inst();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->DebugEnable);
    EXPECT_TRUE(config->giveContinueWinBonus);
    EXPECT_TRUE(log_->ContainsSubstring("GameConfig"));
}

TEST(URLConfigTest, RequestNames) {
    EXPECT_EQ(URLConfig::Login, "FindOrReg");
    EXPECT_EQ(URLConfig::HeartBeat, "Sync");
    EXPECT_EQ(URLConfig::SyncPlayData, "PushUserData");
    EXPECT_EQ(URLConfig::Signin, "QSignIn");
}

class DebugUtilTest : public testsupport::EngineTest {};

TEST_F(DebugUtilTest, SilentWhenTheSwitchIsOffPrefixedWhenOn) {
    DebugUtil::LogError("nothing {0}", 1);
    DebugUtil::Log("nothing");
    EXPECT_TRUE(log_->Entries().empty());

    GameConfig::Inst()->DebugEnable = true;
    // Log writes its text as it stands, so the placeholder survives, while LogWarning fills its
    // placeholders by index.
    DebugUtil::Log("raw {0}");
    DebugUtil::LogWarning("w {0}/{1}", 1, "two");
    DebugUtil::LogError("e");
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{"[I]> raw {0}", "[W]> w 1/two", "[E]> e"}));
    EXPECT_EQ(log_->Entries()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log_->Entries()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(DebugUtil::GetLogString("{0}-{1}", "a", 2), "a-2");
}
