#pragma once

#include "ui/BaseUI.h"

// The notice that the account is in use on another device; it has no behaviour of its own and
// nothing opens it yet.
class LoginOtherDevicePanel final : public BaseUI {};
