#pragma once

#include <jni.h>

#include "host/java_side.h"

namespace game {

/// A real Java side, reached through JNI. A call leaves behind neither a pending exception nor a local reference.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JavaVM& vm) : vm_(vm) {}

    std::optional<std::string> callStatic(const std::string& method, const std::string& signature) override;

private:
    JavaVM& vm_;
};

}  // namespace game
