#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/java_side.h"

namespace game {

/// A phone that does nothing but note what it is asked, and answer questions from a table.
class RecordingJavaSide : public JavaSide {
public:
    std::optional<std::string> callStatic(const std::string& method, const std::string& /*signature*/) override {
        if (missing.contains(method)) return std::nullopt;
        calls.push_back(method);
        return answers[method];
    }

    std::vector<std::string> calls;
    std::map<std::string, std::string> answers;
    /// Methods that this phone lacks.
    std::set<std::string> missing;
};

}  // namespace game
