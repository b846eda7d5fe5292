// Everything that Java calls: the start hook, and the four callbacks, which it must deliver on the engine's thread.

#include "host/jni/native_hooks.h"

#include <cstdio>
#include <memory>

#include "app/app.h"
#include "engine/base/errors.h"
#include "host/jni/jni_java_side.h"
#include "services/sdk_manager.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace game {
namespace {

std::unique_ptr<App> application;

void logDebug(const char* tag, const char* line) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_DEBUG, tag, line);
#else
    std::fprintf(stderr, "D/%s: %s\n", tag, line);
#endif
}

/// A C++ exception must not unwind into Java, as one would if a callback came before the launch.
void deliver(const char* callback) noexcept {
    try {
        SDKManager::getInstance().deliver(callback);
    } catch (const std::exception& error) {
        reportError(std::string(callback) + ": " + error.what());
    }
}

}  // namespace

engine::Application* loadedApplication() {
    return application.get();
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    logDebug("main", "JNI_OnLoad");
    static JniJavaSide phone(*vm);
    application = std::make_unique<App>(phone);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_velmoranth_ADRewardVideoManager_onRewardVideoClose(JNIEnv*, jobject) {
    deliver("onRewardVideoClose");
}

JNIEXPORT void JNICALL Java_org_velmoranth_ADRewardVideoManager_onRewardVideoCloseComplete(JNIEnv*, jobject) {
    deliver("onRewardVideoCloseComplete");
}

JNIEXPORT void JNICALL Java_org_velmoranth_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jobject) {
    deliver("onRewardVideoSuccess");
}

JNIEXPORT void JNICALL Java_org_velmoranth_ADBannerManager_onBannerSuccess(JNIEnv*, jobject) {
    deliver("onBannerSuccess");
}

}  // extern "C"

}  // namespace game
