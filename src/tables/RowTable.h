#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/DebugUtil.h"
#include "tables/TableReader.h"
#include "tables/TableTool.h"

namespace Framework::Tables {

struct RowOptions {
    // A missing key leaves the column as it was; otherwise every column is read, so a missing
    // triangle list becomes an empty one.
    bool testsKeys = true;
    // Offers Init(tableStr).
    bool readsText = true;
};

// A table of rows keyed by Id (int or text). Self is the row class: it declares its columns as
// fields, Id first, and lists them in Columns(). The rows live in one set per class, shared with
// whoever keeps one, so a kept row stays valid after Clear.
template <class Self, class Key, RowOptions Options = RowOptions{}>
class RowTable {
    static_assert(std::is_same_v<Key, int> || std::is_same_v<Key, std::string>);

public:
    using RowPtr = std::shared_ptr<Self>;
    // A text key may be null: Get logs that and finds nothing.
    using KeyArg = std::conditional_t<std::is_same_v<Key, int>, int, std::optional<std::string>>;

    static inline std::unordered_map<Key, RowPtr> dic;
    static inline std::vector<RowPtr> Items;
    static inline RowPtr First;
    static inline bool Inited = false;

    // The row read after this one.
    RowPtr Next;

    static const std::string& ClassName() {
        static const std::string name = ReaderName(typeid(Self));
        return name;
    }
    static const std::string& FileName() {
        static const std::string name = ReaderFileName(ClassName());
        return name;
    }

    static void Init() {
        CheckGate();
        if (Inited) return;
        try {
            auto text = TableTool::GetTxt(FileName());
            if (!text) throw TableError(FileName(), FileName() + ": the table file is missing");
            ReadRows(*text);
        } catch (...) {
            Rollback();
            RethrowForFile(FileName());
        }
        Inited = true;
    }

    // Reads rows from a text without the gate and without marking the table loaded.
    static void Init(const std::string& tableStr)
        requires(Options.readsText)
    {
        ReadRows(tableStr);
    }

    static void AddItem(const RowPtr& item) {
        if (!First) First = item;
        const auto& id = item->Id;
        if constexpr (std::is_same_v<Key, int>) {
            Register(id, item, std::to_string(id));
        } else if (!id) {
            DebugUtil::LogError(FileName() + " id missing, the row is left out");
        } else {
            Register(*id, item, *id);
        }
    }

    static void Clear() {
        Inited = false;
        Rollback();
    }

    static RowPtr Head() {
        Load();
        return First;
    }
    static int Count() {
        Load();
        return static_cast<int>(dic.size());
    }
    static RowPtr Get(const KeyArg& _id) {
        Load();
        if constexpr (std::is_same_v<Key, int>) {
            auto it = dic.find(_id);
            return it == dic.end() ? nullptr : it->second;
        } else {
            if (!_id) {
                DebugUtil::LogError("{0} get value with key __{1}__,error:{2}", ClassName(), "",
                                    "Value cannot be null. (Parameter 'key')");
                return nullptr;
            }
            auto it = dic.find(*_id);
            return it == dic.end() ? nullptr : it->second;
        }
    }
    // The table's own list, in file order.
    static const std::vector<RowPtr>& GetAll() {
        Load();
        return Items;
    }
    // match takes a const Self& or a RowPtr.
    template <class Match>
    static std::vector<RowPtr> FindAll(Match&& match) {
        Load();
        std::vector<RowPtr> found;
        for (const auto& row : Items) {
            bool take;
            if constexpr (std::is_invocable_v<Match&, const Self&>)
                take = match(*row);
            else
                take = match(row);
            if (take) found.push_back(row);
        }
        return found;
    }

private:
    static void Load() {
        if (!Inited) Init();
    }

    static void Register(const Key& key, const RowPtr& item, const std::string& keyText) {
        if (dic.count(key)) {
            DebugUtil::LogError(FileName() + " id duplicate :" + keyText);
            return;
        }
        dic.emplace(key, item);
        Items.push_back(item);
    }

    // The rows last read from a document, as read (no Next), so a new engine on the same text copies
    // them instead of reading every cell again. Rows whose cells complained are not kept.
    struct KeptRows {
        std::shared_ptr<const Json> doc;
        std::vector<Self> rows;
    };
    static KeptRows& Kept() {
        static KeptRows kept;
        return kept;
    }

    static void ReadRows(const std::string& text) {
        try {
            auto doc = ParsedDocument(FileName(), text);
            RowPtr previous;
            auto add = [&previous](RowPtr row) {
                AddItem(row);
                if (previous) previous->Next = row;
                previous = std::move(row);
            };
            KeptRows& kept = Kept();
            if (kept.doc == doc) {
                for (const Self& row : kept.rows) add(std::make_shared<Self>(row));
                return;
            }
            kept = {};
            std::vector<Self> read;
            const size_t complaints = CellComplaints();
            ForEachChild(*doc, [&](const Json& child, size_t index) {
                auto row = std::make_shared<Self>();
                std::apply([&](const auto&... column) { (ReadColumn(child, *row, column, index), ...); },
                           Self::Columns());
                read.push_back(*row);
                add(std::move(row));
            });
            if (CellComplaints() == complaints) kept = {std::move(doc), std::move(read)};
        } catch (...) {
            // A half-read file would leave rows that the next attempt reads again as duplicates.
            Rollback();
            RethrowForFile(FileName());
        }
    }

    template <class T>
    static void ReadColumn(const Json& child, Self& row, const Column<Self, T>& column, size_t index) {
        const Json* cell = FindCell(child, column.name);
        if (!cell && Options.testsKeys) return;
        try {
            ReadCell(cell, row.*column.member);
        } catch (const std::exception& e) {
            throw TableError(FileName(), CellErrorText(FileName(), index, column.name, e.what()));
        }
    }

    // Drops the rows. The chain is let go of row by row, so a long table doesn't unwind one nested
    // release per row; a row that someone still holds keeps the rest of its chain.
    static void Rollback() {
        dic.clear();
        Items.clear();
        RowPtr row = std::move(First);
        First = nullptr;
        while (row && row.use_count() == 1) {
            RowPtr next = std::move(row->Next);
            row = std::move(next);
        }
    }
};

}  // namespace Framework::Tables
