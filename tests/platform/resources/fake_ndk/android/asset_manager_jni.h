#pragma once
// A stand-in for the NDK's <android/asset_manager_jni.h>: the native asset manager of a Java
// AssetManager object, as the NDK declares it.

#include <jni.h>

#include "android/asset_manager.h"

extern "C" AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager);
