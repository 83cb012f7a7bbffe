#pragma once

// A data holder that DataManager creates on first use and then initialises.
class IBaseInfo {
public:
    virtual ~IBaseInfo() = default;
    virtual void Initialize() = 0;
};
