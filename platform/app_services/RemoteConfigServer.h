#pragma once
// The simulated remote-configuration server: the parameter values of remote_config.json,
// a file in the layout of a remote-configuration template.
#include <map>
#include <string>

namespace app_services {

struct ServerValues {
    bool ok = false;
    std::map<std::string, std::string> values;
    std::string error;  // when not ok: what is wrong with the file
};

// A missing file is an empty server. A parameter without a text value is skipped with a warning.
ServerValues ReadServerValues(const std::string& path);
// Sets one parameter's value, keeping the rest of the file; refuses to touch a file it cannot read.
bool WriteServerValue(const std::string& path, const std::string& key, const std::string& value,
                      std::string* error);

}  // namespace app_services
