#pragma once

#include <span>

#include "data/Table.h"
#include "util/Numbers.h"

class TiXmlDocument;

namespace tarno {

/// An attribute's text as a column's type.
template <class Value>
Value columnValue(std::string_view text) {
    if constexpr (std::is_same_v<Value, int>) {
        return leadingInt(text);
    } else if constexpr (std::is_same_v<Value, float>) {
        return static_cast<float>(leadingDouble(text));
    } else if constexpr (std::is_same_v<Value, bool>) {
        return !text.empty() && text != "0" && text != "false";
    } else {
        return Value(text);
    }
}

/// An attribute's name and what its text does to a record.
struct UntypedColumn {
    std::string_view attribute;
    std::function<void(Ref&, std::string_view)> fill;
};

/// Ties an attribute to a setter of the record, or to a function that is handed the record and the text.
template <class Record>
struct Column : UntypedColumn {
    template <class Base, class Value>
    Column(std::string_view name, void (Base::*setter)(Value))
        : UntypedColumn{name, [setter](Ref& record, std::string_view text) {
                            static_assert(std::is_base_of_v<Base, Record>);
                            (static_cast<Record&>(record).*setter)(columnValue<Value>(text));
                        }} {}
    Column(std::string_view name, std::function<void(Record&, std::string_view)> parse)
        : UntypedColumn{name, [parse = std::move(parse)](Ref& record, std::string_view text) {
                            parse(static_cast<Record&>(record), text);
                        }} {}
};

template <class Record>
using Columns = std::vector<Column<Record>>;

/// Fills one record, which `addRecord` supplies, for each child element of the document's root;
/// false when it has no root.
bool fillRecords(const TiXmlDocument& document, std::span<const UntypedColumn> columns,
                 const std::function<Ref&()>& addRecord);

/// The same for a file. False, with the file and line reported, when it is missing or malformed.
bool fillRecords(const std::string& path, std::span<const UntypedColumn> columns,
                 const std::function<Ref&()>& addRecord);

/// The records of a file or a document, in their order.
template <class Record, class Source>
std::optional<RefVector<Record>> readRows(const Source& source, const Columns<Record>& columns) {
    RefVector<Record> rows;
    const std::vector<UntypedColumn> untyped(columns.begin(), columns.end());
    if (!fillRecords(source, untyped, [&]() -> Ref& { return *rows.emplace_back(makeRef<Record>()); }))
        return std::nullopt;
    return rows;
}

/// The records by key; of two with one key the later stays.
template <class Record, class Source, class KeyOf = int (Record::*)() const>
MaybeTable<Record> readTable(const Source& source, const Columns<Record>& columns,
                             KeyOf keyOf = &Record::getId) {
    auto rows = readRows(source, columns);
    if (!rows) return std::nullopt;
    Table<Record> table;
    for (RefPtr<Record>& row : *rows) {
        const int key = std::invoke(keyOf, *row);
        table.set(key, std::move(row));
    }
    return table;
}

/// Fills in the columns that follow from a record's others.
template <class Record, class Complete>
MaybeTable<Record> derive(MaybeTable<Record> table, Complete complete) {
    if (table) {
        for (const auto& entry : *table) complete(*entry.second);
    }
    return table;
}

}  // namespace tarno
