#include "app/AppHooks.h"

#include "app/GameController.h"
#include "data/LoginManager.h"

void InstallAppHooks() {
    LoginManager::restartGame = [] { return GameController::Restart(); };
}
