/*
 * Groups floats into small value types whose members start at zero and are numbered from one, so
 * x1 takes the first constructor argument.
 */
#pragma once

// Plain records of two to seven floats, filled in order.
struct Float2 final {
    float x1 = 0, x2 = 0;
    Float2() = default;
    Float2(float a1, float a2) : x1(a1), x2(a2) {}
};

// Since constructors are declared, braces need none or all of the values: Float3{1, 2} does not
// compile.
struct Float3 final {
    float x1 = 0, x2 = 0, x3 = 0;
    Float3() = default;
    Float3(float a1, float a2, float a3) : x1(a1), x2(a2), x3(a3) {}
};

struct Float4 final {
    float x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    Float4() = default;
    Float4(float a1, float a2, float a3, float a4) : x1(a1), x2(a2), x3(a3), x4(a4) {}
};

struct Float5 final {
    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0;
    Float5() = default;
    Float5(float a1, float a2, float a3, float a4, float a5) : x1(a1), x2(a2), x3(a3), x4(a4), x5(a5) {}
};

struct Float6 final {
    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0;
    Float6() = default;
    Float6(float a1, float a2, float a3, float a4, float a5, float a6)
        : x1(a1), x2(a2), x3(a3), x4(a4), x5(a5), x6(a6) {}
};

// The sizes are unrelated types, so a Float6 does not convert to a Float7.
struct Float7 final {
    float x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0;
    Float7() = default;
    Float7(float a1, float a2, float a3, float a4, float a5, float a6, float a7)
        : x1(a1), x2(a2), x3(a3), x4(a4), x5(a5), x6(a6), x7(a7) {}
};
