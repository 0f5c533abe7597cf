/*
 * Writes JSON through one call operator overloaded by type, which calls itself for what objects
 * and arrays hold.
 */
#include "server/core/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server::json {
namespace {

/// Writes values into a text of its own.
struct Output {
    void operator()(int64_t number) { writer.Int64(number); }
    void operator()(const std::string& text) { writer.String(text.data(), text.size()); }

    void operator()(const Object& object) {
        writer.StartObject();
        for (const auto& [name, value] : object) {
            (*this)(name);
            // Visits with this same writer, so a list lands in the same text: the name ids with 1
            // and 2 adds "ids":[1,2].
            std::visit(*this, value);
        }
        writer.EndObject();
    }

    template <class T>
    void operator()(const std::vector<T>& entries) {
        writer.StartArray();
        for (const T& entry : entries) (*this)(entry);
        writer.EndArray();
    }

    // Must stay above the writer, which is built on it: members are initialised in the order of
    // their declaration.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

template <class T>
std::string written(const T& value) {
    Output output;
    output(value);
    return output.buffer.GetString();
}

}  // namespace

std::string text(const Object& object) {
    return written(object);
}

std::string arrayText(const std::vector<Object>& objects) {
    return written(objects);
}

}  // namespace server::json
