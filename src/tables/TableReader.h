#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/TableCells.h"

// What every reader shares: the gate, value conversions and walking a table file's JSON.
namespace Framework::Tables {

using Json = nlohmann::ordered_json;

// A table file that could not be loaded; the text names the file (and the row when known).
class TableError final : public std::runtime_error {
public:
    TableError(std::string file, const std::string& text) : std::runtime_error(text), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// A column of a reader: its key in the file and the field it fills.
template <class Row, class T>
struct Column {
    const char* name;
    T Row::*member;
};
template <class Row, class T>
Column(const char*, T Row::*) -> Column<Row, T>;

// Throws the registry's gate text while Table::Init has not run.
void CheckGate();

// "TableStarReward" for the reader class, "Table/StarReward" for its file.
std::string ReaderName(const std::type_info& type);
std::string ReaderFileName(const std::string& readerName);

// Number texts. White space around them (tab, line breaks, blank) is allowed.
// A decimal integer with an optional sign; none for anything else or beyond 32 bits.
std::optional<int> ParseInt32(std::string_view text);
// A decimal number: sign, fraction and exponent allowed.
std::optional<double> ParseNumber(std::string_view text);
// Toward zero, saturating at the 32-bit bounds.
int TruncateToInt(double value);

// Column conversions.
int ToInt(const Json& value);
std::string ToText(const Json& value);
bool ToFlag(const Json& value);

// The cell under key, or null when the row is not an object, lacks the key or holds null there.
const Json* FindCell(const Json& row, const char* key);

// Stores a cell into a column. A null cell (read by the readers that don't test for the key) gives
// the initial value, and for a compound column the parse of no text.
void ReadCell(const Json* cell, int& column);
void ReadCell(const Json* cell, bool& column);
void ReadCell(const Json* cell, std::optional<std::string>& column);
void ReadCell(const Json* cell, std::optional<Dic_int_int>& column);
void ReadCell(const Json* cell, std::optional<List_Triangle_int_int_int>& column);
void ReadCell(const Json* cell, std::optional<std::vector<int>>& column);

// The parsed document of a file's text; a text read before under the same file name gives the same
// document. Broken JSON throws.
std::shared_ptr<const Json> ParsedDocument(const std::string& fileName, const std::string& text);

// Counts the bad cell pieces the cell parsers have met (logged or not): a read that adds to it is
// read again next time, so its log lines come again.
size_t CellComplaints();
void CountCellComplaint();

// Parses a file's text and hands over the root's children (array elements or object values) in
// order, with their index. Broken JSON throws before any child is handed over. A text read before
// under the same file name is not parsed again.
void ForEachRow(const std::string& fileName, const std::string& text,
                const std::function<void(const Json& child, size_t index)>& each);
// Hands over a document's children (array elements or object values) in order, with their index.
void ForEachChild(const Json& root, const std::function<void(const Json& child, size_t index)>& each);
// Parses a file's text and hands over its root when that is an object.
void ReadObject(const std::string& fileName, const std::string& text, const std::function<void(const Json& root)>& read);

// Forgets the texts parsed so far, so the next read of each parses it (benchmarks of a first read).
void ForgetParsedDocuments();

// Inside a catch block: rethrows the failure as a TableError naming the file.
[[noreturn]] void RethrowForFile(const std::string& fileName);
std::string CellErrorText(const std::string& fileName, size_t rowIndex, const char* column, const char* what);

}  // namespace Framework::Tables
