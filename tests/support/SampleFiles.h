#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testsupport {

// A WAV file of 8 kHz, 8-bit mono PCM silence of the given length.
inline std::string Wav(double seconds) {
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return out;
    };
    uint32_t samples = static_cast<uint32_t>(std::lround(seconds * 8000));
    std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2);
    std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(samples, 4) + std::string(samples, '\x80');
    return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

}  // namespace testsupport
