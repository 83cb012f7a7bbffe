/*
 * Implements the side arithmetic, random ordering, JSON writing and node helpers. Sides are
 * handled as numbers in a ring of eight, which lets rotation and mirroring share one wrap-around
 * step. Both ObjectToJson forms end in the same writer, where the declared type of a member, not
 * the type its value holds, decides whether the text is quoted.
 */
#include "board/Utils.h"

#include <cstdio>

#include "assets/Res.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"

namespace Vexmor::GameCore {

namespace {

// The C++ remainder takes the sign of the dividend, so a negative value needs the extra turn: -2 %
// 8 is -2, and adding 8 gives 6.
Side FloorSide(int value) {
    int m = value % 8;
    if (m < 0) m += 8;
    return static_cast<Side>(m);
}

// Gives the bare text without quotes or escapes; ObjectToJson adds them for String members. This
// is also what lets a Json member pass through unchanged.
std::string TextForm(const JsonFieldValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return engine::Format("{0}", v); }
        std::string operator()(double v) const { return engine::Format("{0}", v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

// Depth first, parent before descendants. For children A and B, where A has a child C, the order
// is A, C, B with all set, and A, B without it.
void Collect(engine::Node* node, bool all, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->Children()) {
        out.push_back(child);
        if (all) Collect(child, true, out);
    }
}

}  // namespace

Side Utils::RotateSide(Side side, int steps) {
    // Reducing steps first keeps the sum small, so a huge step count can't overflow the addition.
    // Side value 1 turned by -3 gives -2, which wraps to 6.
    return FloorSide(static_cast<int>(side) + steps % 8);
}

Side Utils::MirrorSide(Side side) { return FloorSide(static_cast<int>(side) + 4); }

// Straight sides have the even values 0 to 7; the range test keeps out even numbers that belong to
// no real side.
bool Utils::IsStraight(Side side) {
    int v = static_cast<int>(side);
    return v >= 0 && v <= 7 && v % 2 == 0;
}

float Utils::ToAngle(Side side) { return side == Side::Null ? 0.0f : static_cast<float>(static_cast<int>(side)) * 45.0f; }

int Utils::X(Side side) { return ToInt2(side).x; }

int Utils::Y(Side side) { return ToInt2(side).y; }

const int2& Utils::ToInt2(Side side) {
    switch (side) {
        case Side::Right: return int2::right;
        case Side::TopRight: return int2::upRight;
        case Side::Top: return int2::up;
        case Side::TopLeft: return int2::upLeft;
        case Side::Left: return int2::left;
        case Side::BottomLeft: return int2::downLeft;
        case Side::Bottom: return int2::down;
        case Side::BottomRight: return int2::downRight;
        default: return int2::zero;
    }
}

std::vector<size_t> Utils::UnsortOrder(size_t count) {
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    // Cyclic Fisher-Yates: j is never k, so the permutation is one single cycle.
    for (size_t k = count > 0 ? count - 1 : 0; k >= 1; --k) {
        // Range leaves out its upper bound, which is why k itself is never drawn. For three items,
        // drawing 0 at k = 2 turns 0,1,2 into 2,1,0; at k = 1 only 0 can be drawn, which gives
        // 1,2,0. The loop's start value avoids the unsigned wrap of count - 1 for an empty list.
        auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)));
        std::swap(order[j], order[k]);
    }
    return order;
}

std::string Utils::QuoteJson(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        // Where char is signed, bytes of 0x80 and above are negative and would pass the control
        // character test below. As unsigned they fail it, and UTF-8 text is copied unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    // Six characters and the terminator fit in the buffer, as c is below 0x20
                    // here.
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

// The three lists run in parallel: types and values need at least as many items as names. Names
// are written without escaping, so they must not contain quotes or backslashes. An integer 5
// declared as String under the name id gives {"id" :"5"}; declared as Int it gives {"id" :5}.
std::string Utils::ObjectToJson(const std::vector<std::string>& names, const std::vector<JsonFieldType>& types,
                                std::vector<JsonFieldValue>& values) {
    std::string out = "{";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        out += names[i];
        out += "\" :";
        if (types[i] == JsonFieldType::String) {
            // Only String members turn null into empty text; under the other types a null is
            // written as the bare word null.
            if (std::holds_alternative<std::monostate>(values[i])) values[i] = std::string();
            out += QuoteJson(TextForm(values[i]));
        } else {
            out += TextForm(values[i]);
        }
    }
    out += '}';
    return out;
}

// Takes the fields by value so their parts can be moved out, and the null replacement of the other
// overload touches only the local list.
std::string Utils::ObjectToJson(std::vector<JsonField> fields) {
    std::vector<std::string> names;
    std::vector<JsonFieldType> types;
    std::vector<JsonFieldValue> values;
    for (auto& f : fields) {
        names.push_back(std::move(f.name));
        types.push_back(f.type);
        values.push_back(std::move(f.value));
    }
    return ObjectToJson(names, types, values);
}

void Utils::DestroyChilds(engine::Node* transform, bool) {
    for (engine::Node* child : transform->Children()) Framework::Asset::Res::Recycle(child);
}

std::vector<engine::Node*> Utils::AllChild(engine::Node* transform, bool all) {
    std::vector<engine::Node*> out;
    Collect(transform, all, out);
    return out;
}

void Utils::Reset(engine::Node* transform) {
    transform->SetLocalPosition(engine::Vec3::Zero());
    transform->SetLocalEulerAngles(engine::Vec3::Zero());
    transform->SetLocalScale(engine::Vec3::One());
}

}  // namespace Vexmor::GameCore
