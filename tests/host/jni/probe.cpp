// The natives of BridgeTest.java: they stand in for the loader that runs the engine, and look into the game.

#include <jni.h>
#include <jvmti.h>

#include "drive/temporary_folder.h"
#include "engine/platform/engine.h"
#include "frame/layers.h"
#include "host/jni/native_hooks.h"
#include "services/language_manager.h"
#include "services/reward_video_manager.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

// Declared before the engine, so that at exit the engine is destroyed first, while its folder
// still exists.
std::optional<TemporaryFolder> dataFolder;
std::optional<Engine> running;

// Copies the characters before releasing them, since the pointer is not valid afterwards.
std::string textOf(JNIEnv* env, jstring string) {
    const char* characters = env->GetStringUTFChars(string, nullptr);
    const std::string text = characters;
    env->ReleaseStringUTFChars(string, characters);
    return text;
}

// Static, so that the tap and the later question about the lock concern the same node. It belongs
// to no scene and is kept alive by the Ref.
Node& lockedItem() {
    static const Ref<Node> item = create<Node>();
    item->setName("icon_ZhuangShi_shazi_KELVO");
    item->setTag(2);
    return *item;
}

/// Counts the garbage collector's roots of that kind, since not every JVM warns of too many.
int localReferences(JNIEnv* env) {
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    env->GetJavaVM(&vm);
    vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    // FollowReferences() is refused to an environment without this capability.
    capabilities.can_tag_objects = 1;
    tools->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    // Captures nothing, as JVMTI takes a plain function pointer; the counter travels as user data
    // instead.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        // Zero means that the walk does not go on into the object, so just the roots are visited.
        return 0;
    };
    int count = 0;
    // A failed walk would leave zero, which looks like a real count, so it ends the JVM instead.
    if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        env->FatalError("no count");
    tools->DisposeEnvironment();
    return count;
}

}  // namespace

extern "C" {

// The folder is made while the options are being filled in, so it exists before the engine starts.
// An application has to be loaded by then, since the result of loadedApplication() is
// dereferenced.
JNIEXPORT void Java_org_velmoranth_Game_launch(JNIEnv* env, jclass, jstring assets) {
    running.emplace(EngineOptions{.display = Display::Headless,
                                  .assetFolder = textOf(env, assets),
                                  .dataFolder = dataFolder.emplace().path()},
                    *loadedApplication());
}

// The engine goes first, because it works in the folder that is deleted next.
JNIEXPORT void Java_org_velmoranth_Game_end(JNIEnv*, jclass) {
    running.reset();
    dataFolder.reset();
}

// Runs that many frames at once; zero or less runs none.
JNIEXPORT void Java_org_velmoranth_Game_play(JNIEnv*, jclass, jint frames) {
    while (frames-- > 0) director().step();
}

JNIEXPORT jint Java_org_velmoranth_Game_language(JNIEnv*, jclass) {
    return LanguageManager::getInstance().getCurrentLanguage();
}

JNIEXPORT jfloat Java_org_velmoranth_Game_lift(JNIEnv*, jclass) {
    return MainLayer::getInstance().y();
}

JNIEXPORT void Java_org_velmoranth_Game_tapLockedItem(JNIEnv*, jclass) {
    RewardVideoManager::getInstance().onClickNodeLock(lockedItem());
}

JNIEXPORT jboolean Java_org_velmoranth_Game_isItemLocked(JNIEnv*, jclass) {
    return RewardVideoManager::getInstance().getNodeIsLock(lockedItem());
}

JNIEXPORT jboolean Java_org_velmoranth_Game_isWaitingForVideo(JNIEnv*, jclass) {
    return UiLayer::getInstance().find("video_loading") != nullptr;
}

// Null tells the Java side that there was no answer, which differs from an empty one.
JNIEXPORT jstring Java_org_velmoranth_Game_ask(JNIEnv* env, jclass, jstring method) {
    const std::optional<std::string> answer = SDKManager::getInstance().ask(textOf(env, method));
    return answer ? env->NewStringUTF(answer->c_str()) : nullptr;
}

JNIEXPORT void Java_org_velmoranth_Game_tell(JNIEnv* env, jclass, jstring method) {
    SDKManager::getInstance().tell(textOf(env, method));
}

// Local references are freed by the JVM only when a native method returns, so what the calls leave
// behind piles up while this one runs. Zero means that they clean up after themselves, including
// the call that finds no method.
JNIEXPORT jint Java_org_velmoranth_Game_referencesLeftByCalls(JNIEnv* env, jclass, jint rounds) {
    // References such as the class argument exist already, so only the growth counts.
    const int before = localReferences(env);
    while (rounds-- > 0) {
        SDKManager::getInstance().getBannerHeight();
        SDKManager::getInstance().hideBanner();
        SDKManager::getInstance().onMore();  // Which the test's bridge lacks.
    }
    return localReferences(env) - before;
}

}  // extern "C"

}  // namespace game
