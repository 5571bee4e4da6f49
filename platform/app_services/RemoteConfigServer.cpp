/*
 * Reads and edits the parameter file that stands in for the server. Both public functions go
 * through ReadTemplate, which either yields an object with an object under "parameters" or
 * explains the fault, so they can index into it without checking again. Reading flattens each
 * parameter to one text, while writing changes one parameter and saves the whole tree.
 */
#include "platform/app_services/RemoteConfigServer.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace app_services {
namespace {

using engine::Json;

// The file's JSON, an empty template when it is missing, or nothing (with `error`) when it
// cannot be read or is not in the template's layout.
std::optional<Json> ReadTemplate(const std::string& path, std::string& error) {
    if (!engine::DataFolder::Exists(path)) return Json{{"parameters", Json::object()}};
    auto text = engine::DataFolder::ReadText(path, &error);
    if (!text) return std::nullopt;
    Json root;
    try {
        root = engine::ParseJson(*text);
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the file is not a JSON object";
        return std::nullopt;
    }
    // Adds the missing member so that callers can rely on it; a file holding only {} is an empty
    // server.
    if (!root.contains("parameters")) root["parameters"] = Json::object();
    if (!root["parameters"].is_object()) {
        error = "\"parameters\" is not a JSON object";
        return std::nullopt;
    }
    return root;
}

}  // namespace

ServerValues ReadServerValues(const std::string& path) {
    ServerValues server;
    auto root = ReadTemplate(path, server.error);
    // ok is still false here, and error holds the reason from ReadTemplate.
    if (!root) return server;
    server.ok = true;
    for (const auto& [key, parameter] : (*root)["parameters"].items()) {
        const Json* defaultValue = parameter.is_object() && parameter.contains("defaultValue")
                                       ? &parameter["defaultValue"]
                                       : nullptr;
        // Tested before the text check so that such a parameter is left out without a warning;
        // with no remote value, a read falls back to the in-app default.
        if (defaultValue && defaultValue->is_object() &&
            defaultValue->value("useInAppDefault", false))
            continue;
        if (!defaultValue || !defaultValue->is_object() || !defaultValue->contains("value") ||
            !(*defaultValue)["value"].is_string()) {
            engine::Log::Warning(path + ": parameter \"" + key +
                                 "\" has no text defaultValue.value; the server leaves it out");
            continue;
        }
        server.values[key] = (*defaultValue)["value"].get<std::string>();
    }
    return server;
}

bool WriteServerValue(const std::string& path, const std::string& key, const std::string& value,
                      std::string* error) {
    std::string why;
    auto root = ReadTemplate(path, why);
    if (!root) {
        if (error) *error = path + " cannot be read (" + why + "); it is left as it is";
        return false;
    }
    // Indexing creates a null entry for a new key, which the next line turns into an object.
    Json& parameter = (*root)["parameters"][key];
    if (!parameter.is_object()) parameter = Json::object();
    // Replaces defaultValue as a whole, so an earlier useInAppDefault goes away and the new value
    // is served; the parameter's other members stay.
    parameter["defaultValue"] = {{"value", value}};
    return engine::DataFolder::WriteTextAtomic(path, engine::PrettyJson(*root) + "\n", error);
}

}  // namespace app_services
