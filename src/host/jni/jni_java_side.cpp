/*
 * Passes the game's calls on to static methods of one Java class through JNI. The class and method
 * are looked up by name on each call, and whatever Java throws is cleared before returning, since
 * most JNI functions must not be called with an exception pending.
 */
#include "host/jni/jni_java_side.h"

namespace game {
namespace {

constexpr const char* kBridgeClass = "org/velmoranth/Bridge";

/// Releases a local reference. The frame loop may never return to Java, so nothing else would.
template <class Reference>
struct Local {
    Local(JNIEnv& owner, Reference held) : env(owner), reference(held) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        if (reference) env.DeleteLocalRef(reference);
    }

    JNIEnv& env;
    Reference reference;
};

/// Prints and clears what the Java method threw, if anything.
bool threw(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionDescribe();
    env.ExceptionClear();
    return true;
}

std::string textOf(JNIEnv& env, jstring string) {
    // The two lengths differ: the buffer is sized in bytes, while the region is counted in UTF-16
    // units. "ü" is two bytes but one unit.
    std::string text(static_cast<size_t>(env.GetStringUTFLength(string)), '\0');
    env.GetStringUTFRegion(string, 0, env.GetStringLength(string), text.data());
    return text;
}

}  // namespace

std::optional<std::string> JniJavaSide::callStatic(const std::string& method, const std::string& signature) {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the Java VM; the method then counts as missing.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

    const Local bridge(*env, env->FindClass(kBridgeClass));
    const jmethodID id =
        bridge.reference ? env->GetStaticMethodID(bridge.reference, method.c_str(), signature.c_str()) : nullptr;
    if (!id) {
        // A failed lookup of the class or method leaves a Java exception pending. It is dropped
        // unprinted, as a missing method is an ordinary answer here.
        env->ExceptionClear();
        return std::nullopt;
    }

    // Any signature but the text one is called as void, so callers must pass no other kind.
    if (signature != kAnswersText) {
        env->CallStaticVoidMethod(bridge.reference, id);
        threw(*env);
        return "";
    }
    const Local answer(*env, static_cast<jstring>(env->CallStaticObjectMethod(bridge.reference, id)));
    // The exception check comes first because it also clears the way for the JNI calls in textOf.
    // A throw and a null string both give empty text.
    return threw(*env) || !answer.reference ? "" : textOf(*env, answer.reference);
}

}  // namespace game
