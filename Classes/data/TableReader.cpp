/*
 * Walks an XML document, taking each child of the root as a record and its attributes as fields;
 * untyped columns let one walk serve every record class.
 */
#include "data/TableReader.h"

#include "engine/core/Xml.h"

namespace tarno {

bool fillRecords(const TiXmlDocument& document, std::span<const UntypedColumn> columns,
                 const std::function<Ref&()>& addRecord) {
    if (!document.RootElement()) return false;
    for (auto* row = document.RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
        // Added before its attributes are read, so an element without attributes still yields a
        // record.
        Ref& record = addRecord();
        for (auto* attribute = row->FirstAttribute(); attribute; attribute = attribute->Next()) {
            const std::string_view name = attribute->Name();
            const auto column = std::find_if(columns.begin(), columns.end(), [&](const UntypedColumn& each) {
                return each.attribute == name;
            });
            // Attributes without a column are skipped.
            if (column != columns.end()) column->fill(record, attribute->Value());
        }
    }
    // A root without children also succeeds, giving an empty table and not a failure.
    return true;
}

bool fillRecords(const std::string& path, std::span<const UntypedColumn> columns,
                 const std::function<Ref&()>& addRecord) {
    const auto document = readXml(path);
    return document && fillRecords(*document, columns, addRecord);
}

}  // namespace tarno
