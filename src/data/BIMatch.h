/*
 * Plain data holder without methods: texts start empty and numbers at zero, so a new object means
 * nothing has been recorded yet. No field is checked or derived from another, so the code that
 * fills it must keep totals and parts in step.
 */
#pragma once

#include <cstdint>
#include <string>

// Play figures of one level session, filled by the level rule; not sent.
class BIMatch final {
public:
    std::string Target1Result;
    std::string Target2Result;
    std::string Target3Result;
    std::string Target4Result;
    std::string LevelTarget1;
    std::string LevelTarget2;
    std::string LevelTarget3;
    std::string LevelTarget4;
    int32_t LevelStartTime = 0;
    int32_t LevelEndTime = 0;
    int32_t LevelId = 0;
    int32_t LevelMove = 0;
    int32_t EnterTime = 0;
    std::string EnterMode;
    int32_t PlayerMove = 0;
    int32_t Coin = 0;
    int32_t Cash = 0;
    // Separate from boostPlayOn below; the names differ only in the first letter's case, so mixing
    // them up still compiles.
    int32_t BoostPlayOn = 0;
    int32_t ShuffleTime = 0;
    std::string LevelResult;
    int32_t boostRocket = 0;
    int32_t boostBomb = 0;
    int32_t bootsDisco = 0;
    int32_t boostHammer = 0;
    int32_t boostCropper = 0;
    int32_t boostWeight = 0;
    int32_t boostTnt = 0;
    int32_t boostPlayOn = 0;
    int32_t totalBoostTarget = 0;
    int32_t totalBoostUsed = 0;
    int32_t MatchRocket = 0;
    int32_t MatchBomb = 0;
    int32_t MatchDisco = 0;
    int32_t TotalBoostEffect = 0;
};
