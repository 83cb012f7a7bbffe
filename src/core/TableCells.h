/*
 * Plain value holders for table cells that pack several values, plus the map and list aliases
 * built on them. The maps are vectors of pairs underneath, so a lookup scans linearly and suits
 * short cells.
 */
#pragma once

#include <nlohmann/ordered_map.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The value types of the tables' compound cells.

template <class T1, class T2, class T3>
class Triangle {
public:
    T1 V1{};
    T2 V2{};
    T3 V3{};

    Triangle() = default;
    // Values not given stay value-initialised: Triangle<int, int, int>(5) holds 5, 0, 0. Being
    // explicit, it keeps a bare T1 from turning into a Triangle unnoticed.
    explicit Triangle(T1 v1) : V1(std::move(v1)) {}
    Triangle(T1 v1, T2 v2) : V1(std::move(v1)), V2(std::move(v2)) {}
    Triangle(T1 v1, T2 v2, T3 v3) : V1(std::move(v1)), V2(std::move(v2)), V3(std::move(v3)) {}

    bool operator==(const Triangle&) const = default;
};

struct Int2 {
    // Declaring this constructor removes the default one, so an Int2 cannot exist with unset
    // fields; the larger structs follow the same rule.
    Int2(int f1, int f2) : field1(f1), field2(f2) {}
    int field1;
    int field2;
    bool operator==(const Int2&) const = default;
};

// Unlike Int2, this and the larger structs define no equality, so comparing two of them with ==
// does not compile.
struct Int3 {
    Int3(int f1, int f2, int f3) : field1(f1), field2(f2), field3(f3) {}
    int field1, field2, field3;
};

struct Int4 {
    Int4(int f1, int f2, int f3, int f4) : field1(f1), field2(f2), field3(f3), field4(f4) {}
    int field1, field2, field3, field4;
};

struct Int5 {
    Int5(int f1, int f2, int f3, int f4, int f5) : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5) {}
    int field1, field2, field3, field4, field5;
};

struct Int6 {
    Int6(int f1, int f2, int f3, int f4, int f5, int f6)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6) {}
    int field1, field2, field3, field4, field5, field6;
};

struct Int7 {
    Int7(int f1, int f2, int f3, int f4, int f5, int f6, int f7)
        : field1(f1), field2(f2), field3(f3), field4(f4), field5(f5), field6(f6), field7(f7) {}
    int field1, field2, field3, field4, field5, field6, field7;
};

// Dictionaries keep the order in which their keys were first written, as the cells list them.
using Dic_int_int = nlohmann::ordered_map<int, int>;
using Dic_string_string = nlohmann::ordered_map<std::string, std::string>;
// An empty item of a triangle-list cell is an empty entry.
using List_Triangle_int_int_int = std::vector<std::optional<Triangle<int, int, int>>>;
