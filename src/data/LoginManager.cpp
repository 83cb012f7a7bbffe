#include "data/LoginManager.h"

bool LoginManager::isLoginFinished() const {
    return loginStatus == LoginStatus::LOGINSUCESS || loginStatus == LoginStatus::LOGINFAIL ||
           loginStatus == LoginStatus::TOKEN_EXPIRED;
}
