/*
 * Turns table JSON into typed column values and keeps parsed documents for reuse. ForEachRow and
 * ReadObject get a shared document from ParsedDocument and pass its nodes to a callback; FindCell
 * picks a cell, and the ReadCell overload for the column's type converts it. Conversion is
 * lenient, with unusable numbers becoming 0 and large ones clamped, while broken JSON throws a
 * TableError that names the file. The document store is guarded by a mutex and the complaint
 * counter is atomic.
 */
#include "tables/TableReader.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/TypeName.h"
#include "tables/Table.h"

namespace Framework::Tables {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. The set
// is fixed and does not depend on the locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Gives the shortest text that reads back as the same double, so 0.5 becomes "0.5". to_chars
// writes no terminator, hence the end pointer.
std::string NumberText(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void CheckGate() {
    if (!Table::Inited) throw std::runtime_error(Table::kNotInitialised);
}

// Drops the namespaces: "Framework::Tables::TableGoods" becomes "TableGoods".
std::string ReaderName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// "TableGoods" becomes "Table/Goods"; a name without the prefix is kept whole after the slash.
std::string ReaderFileName(const std::string& readerName) {
    constexpr std::string_view prefix = "Table";
    std::string_view name(readerName);
    if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
    return "Table/" + std::string(name);
}

// Strict, unlike ToInt: after trimming, the whole text must be an optional sign and digits. " -12
// " gives -12, while "1.5", "+" and an empty text give nullopt.
std::optional<int> ParseInt32(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || SkipDigits(text, 0) != text.size()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Lets 2147483648 through because it is the magnitude of the smallest int; the check after
        // the sign rejects it when positive. Stopping inside the loop also keeps a long run of
        // digits from overflowing value.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Accepts a sign, digits with an optional point, and an exponent. ".5" and "5." pass because
// digits are counted on both sides of the point; "." alone does not.
std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t intEnd = SkipDigits(text, i);
    size_t digits = intEnd - i;
    i = intEnd;
    if (i < text.size() && text[i] == '.') {
        size_t fracEnd = SkipDigits(text, i + 1);
        digits += fracEnd - i - 1;
        i = fracEnd;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expEnd = SkipDigits(text, j);
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (expEnd == j) return std::nullopt;
        i = expEnd;
    }
    if (i != text.size()) return std::nullopt;
    // Checked above, so strtod reads exactly this text (no hex, no inf or nan); out of range gives
    // a huge value or 0, which the callers saturate.
    std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

// Drops the fraction toward zero, so -2.9 gives -2. The limits are tested first because casting a
// double outside the int range is undefined.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(value));
}

// Never fails: values beyond int are clamped, text such as "3.7" gives 3, and unreadable text,
// booleans, null, arrays and objects give 0.
int ToInt(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer: {
            auto v = value.get<int64_t>();
            if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
            if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
            return static_cast<int>(v);
        }
        // The JSON parser stores non-negative whole numbers as unsigned, so ordinary ids and
        // counts arrive here.
        case Json::value_t::number_unsigned: {
            auto v = value.get<uint64_t>();
            return v > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(v);
        }
        case Json::value_t::number_float:
            return TruncateToInt(value.get<double>());
        case Json::value_t::string: {
            auto number = ParseNumber(value.get_ref<const std::string&>());
            return number ? TruncateToInt(*number) : 0;
        }
        default:
            return 0;
    }
}

std::string ToText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case Json::value_t::number_float:
            return NumberText(value.get<double>());
        case Json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        default:
            return {};
    }
}

// Only "false", in any case and with spaces around it, and empty text are false. Other text is
// true, and numbers are judged by their text, so 0 becomes "0" and counts as true.
bool ToFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    std::string text = ToText(value);
    std::string_view word = Trim(text);
    auto equalsIgnoringCase = [word](std::string_view other) {
        if (word.size() != other.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(word[i])) != other[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return !text.empty();
}

// A JSON null counts as missing. The pointer leads into the row, so it is valid only while the
// document is held.
const Json* FindCell(const Json& row, const char* key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return nullptr;
    return &*it;
}

namespace {
std::optional<std::string> CellText(const Json* cell) {
    if (!cell) return std::nullopt;
    return ToText(*cell);
}
}  // namespace

// A missing cell overwrites the column with 0 instead of leaving its old value.
void ReadCell(const Json* cell, int& column) { column = cell ? ToInt(*cell) : 0; }

void ReadCell(const Json* cell, bool& column) { column = cell ? ToFlag(*cell) : false; }

// Keeps missing apart from empty: no cell gives nullopt, an empty string gives an engaged empty
// text.
void ReadCell(const Json* cell, std::optional<std::string>& column) { column = CellText(cell); }

// The column holds a value after this call even when the cell is missing; the parser is then given
// nullopt.
void ReadCell(const Json* cell, std::optional<Dic_int_int>& column) {
    column.emplace(Table::string2Dic_int_int(CellText(cell)));
}

void ReadCell(const Json* cell, std::optional<List_Triangle_int_int_int>& column) {
    column.emplace(Table::string2List_Triangle_int_int_int(CellText(cell)));
}

void ReadCell(const Json* cell, std::optional<std::vector<int>>& column) {
    column.emplace(Table::string2ArrayInt(CellText(cell)));
}

namespace {
// Table texts read so far, by file name and text: the tables are read again with every engine, and the
// same text gives the same document.
constexpr size_t kMaxKeptDocuments = 256;

struct ParsedDocuments {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Json>> byText;
};

// Built on the first call, which the language makes thread-safe, so use during static
// initialisation works too.
ParsedDocuments& Parsed() {
    static ParsedDocuments parsed;
    return parsed;
}

// Relaxed order is enough because the number stands alone and guards no other data.
std::atomic<size_t> cellComplaints{0};
}  // namespace

size_t CellComplaints() { return cellComplaints.load(std::memory_order_relaxed); }
void CountCellComplaint() { cellComplaints.fetch_add(1, std::memory_order_relaxed); }

std::shared_ptr<const Json> ParsedDocument(const std::string& fileName, const std::string& text) {
    std::string key;
    key.reserve(fileName.size() + 1 + text.size());
    // The zero byte separates name from text, so "a" with "bc" and "ab" with "c" get different
    // keys.
    key.append(fileName).push_back('\0');
    key.append(text);
    auto& parsed = Parsed();
    {
        // The lock is released before parsing so that a long parse does not block other threads.
        // Two threads may then parse the same text; emplace keeps the first document, and each
        // caller still returns its own equal one.
        std::lock_guard lock(parsed.mutex);
        if (auto it = parsed.byText.find(key); it != parsed.byText.end()) return it->second;
    }
    std::shared_ptr<const Json> doc;
    try {
        doc = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::exception& e) {
        throw TableError(fileName, fileName + ": broken JSON: " + e.what());
    }
    std::lock_guard lock(parsed.mutex);
    // The store is emptied as a whole when full. Documents in use survive, because their callers
    // share ownership.
    if (parsed.byText.size() >= kMaxKeptDocuments) parsed.byText.clear();
    parsed.byText.emplace(std::move(key), doc);
    return doc;
}

void ForgetParsedDocuments() {
    auto& parsed = Parsed();
    std::lock_guard lock(parsed.mutex);
    parsed.byText.clear();
}

void ForEachRow(const std::string& fileName, const std::string& text,
                const std::function<void(const Json& child, size_t index)>& each) {
    // This local pointer keeps the document alive during the walk, even if the callback calls
    // ForgetParsedDocuments.
    const auto doc = ParsedDocument(fileName, text);
    ForEachChild(*doc, each);
}

// Walks array elements or object values, counting from 0. A root of another kind has no children,
// so the callback is not called.
void ForEachChild(const Json& root, const std::function<void(const Json& child, size_t index)>& each) {
    if (!root.is_array() && !root.is_object()) return;
    size_t index = 0;
    for (const auto& child : root) each(child, index++);
}

void ReadObject(const std::string& fileName, const std::string& text, const std::function<void(const Json& root)>& read) {
    const auto doc = ParsedDocument(fileName, text);
    // A root that is not an object is skipped without an error, and read is not called.
    if (doc->is_object()) read(*doc);
}

// Call only from inside a catch block: the bare throw raises the current exception again, and with
// none active the program terminates.
void RethrowForFile(const std::string& fileName) {
    try {
        throw;
    } catch (const TableError& e) {
        // An error that already names this file passes unchanged, so the name is not put in front
        // twice. One from another file is wrapped, which shows both.
        if (e.file() == fileName) throw;
        throw TableError(fileName, fileName + ": " + e.what());
    } catch (const std::exception& e) {
        throw TableError(fileName, fileName + ": " + e.what());
    }
}

std::string CellErrorText(const std::string& fileName, size_t rowIndex, const char* column, const char* what) {
    return fileName + ": row index " + std::to_string(rowIndex) + ", column " + column + ": " + what;
}

}  // namespace Framework::Tables
