#!/bin/sh
# The phone's start code compiled as the NDK would see it (__ANDROID__ defined), against SDL's
# own headers, the JDK's jni.h and our stand-ins of the NDK's asset headers: main.cpp becomes
# SDL_main, the entry SDL's activity calls in libmain.so, and the start code that installs the
# package's asset reader and the internal storage's save compiles.
#   android_start_compiles.sh CXX SOURCE_ROOT INCLUDE_FLAGS...
set -u
cxx="$1"
root="$2"
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
for f in main AndroidStart; do
    "$cxx" -std=c++20 -Wall -Wextra -Werror -D__ANDROID__ -I"$root/src" \
        -I"$root/tests/platform/resources/fake_ndk" "$@" -c "$root/src/app/$f.cpp" \
        -o "$dir/$f.o" || fail "src/app/$f.cpp does not compile for Android"
done
nm "$dir/main.o" | grep -q ' T SDL_main$' || fail "main.cpp does not define SDL_main for Android"
nm "$dir/main.o" | grep -q ' T main$' && fail "main.cpp still defines main on Android"
nm -C "$dir/AndroidStart.o" | grep -q 'T hh::AndroidStart::Prepare' ||
    fail "the Android start code is empty"
nm -C "$dir/AndroidStart.o" | grep -q 'T hh::AndroidStart::ReadSafeInsets' ||
    fail "the Android start code reads no safe insets"
echo "Android start: SDL_main, AndroidStart::Prepare and ReadSafeInsets compile for Android"
