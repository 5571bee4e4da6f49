#pragma once
// A parameterised case's name for the test list, from its `what`: letters and digits kept,
// anything else an underscore.
#include <cctype>
#include <string>

namespace testing_support {

struct NameFromWhat {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string s = info.param.what;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    }
};

}  // namespace testing_support
