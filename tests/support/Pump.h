#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// Runs step and then checks done, with a short sleep between rounds, for at most maxSeconds of real
// time (a ceiling for loaded machines, only reached when a test fails). True when done came true.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      double maxSeconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (true) {
        step();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The same for anything with a Poll() member, such as an HttpClient.
template <class T>
requires requires(T& t) {
    t.Poll();
}
bool PumpUntil(T& pollable, const std::function<bool()>& done, double maxSeconds = 30) {
    return PumpUntil([&] { pollable.Poll(); }, done, maxSeconds);
}

}  // namespace testsupport
