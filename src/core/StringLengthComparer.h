#pragma once

#include <string>

// Orders texts by decreasing length; nullptr is a null text and sorts after every text.
class StringLengthComparer final {
public:
    static int Compare(const std::string* x, const std::string* y) {
        if (!x || !y) return x == y ? 0 : (x ? -1 : 1);
        if (x->size() == y->size()) return 0;
        return x->size() > y->size() ? -1 : 1;
    }
    bool operator()(const std::string* x, const std::string* y) const { return Compare(x, y) < 0; }
};
