/*
 * Connects the app to its Android activity through JNI. Prepare takes the activity's AssetManager,
 * installs a reader over it as the current AssetReader, then points the save path at internal
 * storage, stopping at the first failure with the reason in error. ReadSafeInsets fetches the
 * environment and activity afresh and quietly does nothing when either is null.
 */
#include "app/AndroidStart.h"

#if defined(__ANDROID__)

#include <SDL.h>
#include <SDL_system.h>
#include <android/asset_manager_jni.h>
#include <jni.h>

#include <memory>

#include "platform/java/JavaSafeInsets.h"
#include "platform/resources/AndroidAssetReader.h"
#include "platform/resources/AssetReader.h"

namespace hh {
namespace {

// The activity's AssetManager, held for the life of the process: the native manager taken
// from it is valid only while the Java object lives.
jobject g_assetManager = nullptr;

AAssetManager* ActivityAssets(std::string& error) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env == nullptr || activity == nullptr) {
        error = "SDL gives no Java environment or activity";
        return nullptr;
    }
    jclass type = env->GetObjectClass(activity);
    jmethodID getAssets =
        env->GetMethodID(type, "getAssets", "()Landroid/content/res/AssetManager;");
    // A failed lookup gives a null method ID and leaves a Java exception pending, so the call is
    // skipped and the check below reports it.
    jobject assets = getAssets ? env->CallObjectMethod(activity, getAssets) : nullptr;
    // DeleteLocalRef is one of the few JNI calls allowed while an exception is pending, so the
    // clean-up can come before the check.
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);  // SDL_AndroidGetActivity hands out a local reference
    if (env->ExceptionCheck() || assets == nullptr) {
        env->ExceptionClear();
        error = "the activity gives no asset manager";
        return nullptr;
    }
    // The local reference is released next; this global one keeps the Java object from being
    // collected.
    g_assetManager = env->NewGlobalRef(assets);
    env->DeleteLocalRef(assets);
    return AAssetManager_fromJava(env, g_assetManager);
}

}  // namespace

bool AndroidStart::Prepare(CommandLine& options, std::string& error) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    AAssetManager* manager = ActivityAssets(error);
    if (manager == nullptr)
        return false;
    AssetReader::SetCurrent(std::make_unique<AndroidAssetReader>(manager));
    const char* storage = SDL_AndroidGetInternalStoragePath();
    // On this failure the asset reader stays installed and options is left unchanged.
    if (storage == nullptr || *storage == '\0') {
        error = std::string("the app has no internal storage: ") + SDL_GetError();
        return false;
    }
    options.savePath = std::string(storage) + "/save.db";
    return true;
}

void AndroidStart::ReadSafeInsets() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env == nullptr || activity == nullptr)
        return;
    JavaSafeInsets::Apply(env, activity);
    env->DeleteLocalRef(activity);  // SDL_AndroidGetActivity hands out a local reference
}

}  // namespace hh

#endif
