/*
 * Checks how reward text becomes reward entries, how mails survive a trip through the saved
 * profile, and what the server's delete callback does. Text goes through
 * MailData::ParasStr2Triangles, which the MailData constructor's Reward has to agree with. The
 * profile test then adds mails to the shared StorageUserInfo, dumps it to JSON and reads that into
 * a second object. The callback test reuses the same profile, so its final count depends on the
 * two mails added earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/MailData.h"
#include "data/MailLogic.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "support/EngineFixture.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using R = MailRewardData;

namespace {

class MailDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::Inst()->DebugEnable = true;
        StorageManager::Inst()->SetInitedForTest(true);
    }
};

}  // namespace

TEST_F(MailDataTest, RewardTextParsesEntriesAndSkipsBadOnes) {
    struct Case {
        std::string text;
        std::vector<R> rewards;
        bool logsError;
    };
    // Empty pieces are dropped before the fields are counted, so "1001::5" has two fields and
    // reads like "1001:5". Entries with one or four fields vanish silently, while a field that
    // isn't an int, such as x or 99999999999 (above 2147483647), logs an error. Either way the
    // entries after a bad one are still read.
    const std::vector<Case> cases = {
        {"1001:5;1002:1:3", {{1001, 5, 0}, {1002, 1, 3}}, false},
        {";;1001:5;;", {{1001, 5, 0}}, false},
        {"1001:5;", {{1001, 5, 0}}, false},
        {"1001::5", {{1001, 5, 0}}, false},
        {"1001", {}, false},
        {"1:2:3:4", {}, false},
        {"1001:x", {}, true},
        {"1001:x;7:8", {{7, 8, 0}}, true},
        {"99999999999:1;7:8", {{7, 8, 0}}, true},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        log_->Clear();
        EXPECT_EQ(MailData::ParasStr2Triangles(c.text), c.rewards) << c.text;
        EXPECT_EQ(log_->Count(engine::LogLevel::Error) > 0, c.logsError) << c.text;
    }
}

TEST_F(MailDataTest, MailsAreKeptInTheProfileAndReadBack) {
    MailData mail(42, "Hello \"friend\"", "Line one\nline two", "1001:5;1002:1:3", "Team");
    EXPECT_EQ(mail.Id, 0);
    EXPECT_EQ(mail.ServerId, 42);
    EXPECT_EQ(mail.Reward, (std::vector<R>{{1001, 5, 0}, {1002, 1, 3}}));
    mail.Id = 3;
    mail.Photo = "head_2";
    mail.Yours = "you";

    auto* user = StorageManager::Inst()->GetStorage<StorageUserInfo>();
    user->MailData().Add(mail);
    user->MailData().Add(::MailData(4));
    const auto saved = user->ToJson().dump();

    StorageUserInfo copy;
    // The trip goes through text, so the quotes and the line break in the mail above must survive
    // JSON escaping.
    copy.FromJson(nlohmann::ordered_json::parse(saved));
    EXPECT_EQ(copy.MailData().Items(), (std::vector<::MailData>{mail, ::MailData(4)}));

    MailLogic logic;
    logic.Init();
    EXPECT_EQ(logic._storageUserInfo, user);
    log_->Clear();
    // 42 is the ServerId of a stored mail, so a callback that really deleted would bring the count
    // below 2.
    logic.DelServerMailCallback({42, 43});
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{"[I]>  remove server mail call back deletedServerMails.count2",
                                                       "[I]> remove read server mail storage:42",
                                                       "[I]> remove read server mail storage:43"}));
    EXPECT_EQ(user->MailData().Count(), 2u) << "the callback changes nothing";
}
