#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Writes the message to stderr, once however often it is reported. The game goes on.
void reportError(const std::string& message);

/// The errors reported since the last call. The driver and the tests treat each as a failure.
std::vector<std::string> takeErrors();

/// A layout lacks a node that the code relies on.
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
