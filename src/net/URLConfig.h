/*
 * Keeps the part of each request address that follows the gateway in one place, so callers share a
 * single spelling. The text is what goes out, not the identifier: Login sends "FindOrReg" and
 * HeartBeat sends "Sync". Renaming a constant therefore changes nothing for the server, while
 * editing its text asks for a different request.
 */
#pragma once

#include <string>

// Names of the server requests; each is posted to the gateway address followed by the name.
class URLConfig final {
public:
    static inline const std::string BundleStart = "BundleStart";
    static inline const std::string Login = "FindOrReg";
    static inline const std::string HeartBeat = "Sync";
    static inline const std::string SyncPlayData = "PushUserData";
    static inline const std::string AppVersion = "AppUpdate";
    static inline const std::string ConstUpdate = "ConstUpdate";
    static inline const std::string PushLog = "CCLog";
    static inline const std::string PushBatchLog = "CCBatchLog";
    static inline const std::string BindUser = "BindUser";
    static inline const std::string GetFriendsLevelRank = "GetFriendsLevelRank";
    static inline const std::string GetActivityInfo = "GetActivityInfo";
    static inline const std::string GetPersonalRaceStarRankInfo = "GetPersonalRaceStarRankInfo";
    static inline const std::string ReceiveActivityReward = "ReceiveActivityReward";
    // From here on the text starts with a Q that the identifier leaves out; it belongs to the name
    // sent.
    static inline const std::string Signin = "QSignIn";
    static inline const std::string ActivitySyncScore = "QActivitySyncScore";
    static inline const std::string ActivityRank = "QActivityRank";
    static inline const std::string DebugSwitch = "QDebugSwitch";
    static inline const std::string MailList = "QMailList";
    static inline const std::string DeleteMails = "QDeleteMails";

    // The names are constants; start-up calls this before the first request.
    static void Init() {}
};
