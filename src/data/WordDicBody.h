/*
 * Writes its own member, then lets Body write the shared ones.
 */
#pragma once

#include <optional>
#include <string>

#include "net/Body.h"

// A body carrying one word; nothing sends it yet.
class WordDicBody final : public Body {
public:
    WordDicBody(std::string word_, std::string name, std::optional<std::string> url = std::nullopt)
        : Body(std::move(name), std::move(url)), word(std::move(word_)) {}

    std::string word;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override {
        // Goes first because ordered_json keeps insertion order, which puts the word ahead of
        // Body's members.
        Put(json, "word", word);
        Body::WriteJson(json);
    }
};
