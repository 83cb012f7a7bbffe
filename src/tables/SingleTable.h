#pragma once

#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "tables/TableReader.h"
#include "tables/TableTool.h"

namespace Framework::Tables {

// A table of one JSON object whose keys name the values. Self declares each value with
// CHIPFALL_TABLE_VALUE (a field "_Name" and a property "Name" whose read loads the table first)
// and lists them in Columns(). The values belong to the registry's one instance; a load only
// overwrites the keys its text holds, so Clear keeps them until the next load.
template <class Self>
class SingleTable {
public:
    using ThisTable = Self;

    static inline bool Inited = false;

    static const std::string& FileName() {
        static const std::string name = ReaderFileName(ReaderName(typeid(Self)));
        return name;
    }

    void Init() {
        CheckGate();
        if (Inited) return;
        try {
            auto text = TableTool::GetTxt(FileName());
            if (!text) throw TableError(FileName(), FileName() + ": the table file is missing");
            ReadValues(*text);
        } catch (...) {
            RethrowForFile(FileName());
        }
        Inited = true;
    }

    // Takes the values from a text without the gate and marks the table loaded. Broken JSON
    // changes nothing.
    void Init(const std::string& tableStr) {
        try {
            ReadValues(tableStr);
        } catch (...) {
            RethrowForFile(FileName());
        }
        Inited = true;
    }

    void Clear() { Inited = false; }

protected:
    void Load() {
        if (!Inited) Init();
    }

private:
    void ReadValues(const std::string& text) {
        ReadObject(FileName(), text, [this](const Json& root) {
            std::apply(
                [&](const auto&... column) {
                    auto read = [&](const auto& c) {
                        if (const Json* cell = FindCell(root, c.name)) ReadCell(cell, self().*c.member);
                    };
                    (read(column), ...);
                },
                Self::Columns());
        });
    }
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace Framework::Tables

// A value of a single-object table: the field _name and the property name (read, write).
#define CHIPFALL_TABLE_VALUE(type, name)    \
    type _##name{};                         \
    const type& name() {                    \
        Load();                             \
        return _##name;                     \
    }                                       \
    void name(type value) { _##name = std::move(value); }

// Its entry in Columns().
#define CHIPFALL_TABLE_COLUMN(type, name) ::Framework::Tables::Column{#name, &ThisTable::_##name},
