#pragma once
// A stand-in for the NDK's <android/asset_manager.h>: the few asset functions that
// AndroidAssetReader calls, with the NDK's names and signatures, served by AssetReaderTest
// from files it keeps in memory.

#include <cstddef>

extern "C" {

struct AAssetManager;
struct AAsset;
struct AAssetDir;

enum {
    AASSET_MODE_UNKNOWN = 0,
    AASSET_MODE_RANDOM = 1,
    AASSET_MODE_STREAMING = 2,
    AASSET_MODE_BUFFER = 3,
};

AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int mode);
int AAsset_read(AAsset* asset, void* buf, size_t count);
void AAsset_close(AAsset* asset);
long long AAsset_getLength64(AAsset* asset);
AAssetDir* AAssetManager_openDir(AAssetManager* mgr, const char* dirName);
const char* AAssetDir_getNextFileName(AAssetDir* assetDir);
void AAssetDir_close(AAssetDir* assetDir);
}
