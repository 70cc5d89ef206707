#pragma once
// Packed files of an Android package, read through the NDK's asset manager (the assets/
// folder of the APK). Built for Android only; the start-up code gets the manager from the
// activity (AAssetManager_fromJava on its getAssets()) and installs the reader with
// AssetReader::SetCurrent. The manager belongs to the activity and outlives the reader.
//
// The desktop tests build this file against a stand-in of the NDK's asset functions
// (HH_FAKE_NDK_ASSETS), so its reading and its errors are checked without a phone.

#if defined(__ANDROID__) || defined(HH_FAKE_NDK_ASSETS)

#include <android/asset_manager.h>

#include "platform/resources/AssetReader.h"

namespace hh {

class AndroidAssetReader : public AssetReader {
public:
    explicit AndroidAssetReader(AAssetManager* manager);

    AssetRead Read(std::string_view name) const override;
    bool Has(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    AAssetManager* manager_;
};

}  // namespace hh

#endif
