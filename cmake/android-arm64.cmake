# The Android build for 64-bit ARM phones (arm64-v8a) through the NDK's own CMake toolchain.
# The NDK is found through ANDROID_NDK_HOME (or ANDROID_NDK_ROOT, or ANDROID_NDK); without one
# the configure step stops here with a message that says what is missing. docs/android.md
# tells how the APK is built around this.
set(_hh_ndk "")
foreach(_hh_var ANDROID_NDK_HOME ANDROID_NDK_ROOT ANDROID_NDK)
  if(NOT _hh_ndk AND DEFINED ENV{${_hh_var}} AND NOT "$ENV{${_hh_var}}" STREQUAL "")
    set(_hh_ndk "$ENV{${_hh_var}}")
  endif()
endforeach()
if(NOT _hh_ndk)
  message(FATAL_ERROR
    "The android-arm64 preset needs the Android NDK, and none was found: set ANDROID_NDK_HOME "
    "to the NDK's folder (for example $ANDROID_HOME/ndk/26.3.11579264) and configure again. "
    "See docs/android.md.")
endif()
set(_hh_ndk_toolchain "${_hh_ndk}/build/cmake/android.toolchain.cmake")
if(NOT EXISTS "${_hh_ndk_toolchain}")
  message(FATAL_ERROR
    "The android-arm64 preset needs the Android NDK, but '${_hh_ndk}' has no "
    "build/cmake/android.toolchain.cmake: point ANDROID_NDK_HOME at the NDK's own folder. "
    "See docs/android.md.")
endif()

set(ANDROID_ABI arm64-v8a CACHE STRING "")
set(ANDROID_PLATFORM android-24 CACHE STRING "")
set(ANDROID_STL c++_shared CACHE STRING "")
include("${_hh_ndk_toolchain}")
