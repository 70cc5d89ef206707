#!/usr/bin/env python3
"""Packages the Android project's manifest, resources and the game's assets the way the APK
build does, signs the package with a key made for this run, and checks what a phone would read.

    check_android_package.py REPO_ROOT WORK_DIR

What it proves without the Android SDK and NDK: the manifest and resources compile against the
framework's resources (aapt), the package carries portrait, OpenGL ES 3.0 and exactly the
publisher's permissions, the launcher icons are the generator's, media is stored uncompressed,
the activity names libmain.so, and the signed result verifies (apksigner).
"""

import os
import re
import shutil
import subprocess
import sys
import zipfile

FRAMEWORK = "/usr/share/android-framework-res/framework-res.apk"
PERMISSIONS = {"android.permission.INTERNET", "android.permission.ACCESS_NETWORK_STATE"}
MEDIA = (".png", ".ogg", ".wav")


def run(*cmd, **kw):
    out = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if out.returncode != 0:
        sys.exit("failed: %s\n%s%s" % (" ".join(cmd), out.stdout, out.stderr))
    return out.stdout


def gradle_value(gradle, key):
    m = re.search(r"^\s*%s\s+\"?([^\"\s]+)\"?\s*$" % key, gradle, re.M)
    if not m:
        sys.exit("app/build.gradle has no %s" % key)
    return m.group(1)


def merged_manifest(app, work):
    """What Gradle's manifest merger adds from build.gradle: package, versions and SDK levels."""
    with open(os.path.join(app, "build.gradle"), encoding="utf-8") as f:
        gradle = f.read()
    values = {k: gradle_value(gradle, k)
              for k in ("applicationId", "versionCode", "versionName", "minSdk", "targetSdk")}
    with open(os.path.join(app, "src", "main", "AndroidManifest.xml"), encoding="utf-8") as f:
        text = f.read()
    text = text.replace("<manifest ", '<manifest package="%s" android:versionCode="%s" '
                        'android:versionName="%s" ' % (values["applicationId"],
                                                       values["versionCode"],
                                                       values["versionName"]), 1)
    path = os.path.join(work, "AndroidManifest.xml")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path, values


def check_badging(apk, values):
    badging = run("aapt", "dump", "badging", apk)
    expect = ["package: name='%s'" % values["applicationId"],
              "sdkVersion:'%s'" % values["minSdk"],
              "launchable-activity: name='com.haunthide.game.HauntHideActivity'",
              "application-label:'Haunt & Hide'",
              "uses-gl-es: '0x30000'",
              "uses-feature: name='android.hardware.screen.portrait'"]
    for line in expect:
        if line not in badging:
            sys.exit("the package's badging lacks %r:\n%s" % (line, badging))
    asked = set(re.findall(r"^uses-permission: name='([^']+)'", badging, re.M))
    if asked != PERMISSIONS:
        sys.exit("permissions asked: %s; expected exactly %s" % (sorted(asked), sorted(PERMISSIONS)))
    tree = run("aapt", "dump", "xmltree", apk, "AndroidManifest.xml")
    # screenOrientation 1 is portrait.
    if not re.search(r"screenOrientation\(0x0101001e\)=\(type 0x10\)0x1\b", tree):
        sys.exit("the activity is not portrait:\n" + tree)


def check_icons(root, res, work):
    fresh = os.path.join(work, "res-fresh")
    run(sys.executable, os.path.join(root, "tools", "android_icons.py"), fresh)
    for bucket in sorted(os.listdir(fresh)):
        a = os.path.join(fresh, bucket, "ic_launcher.png")
        b = os.path.join(res, bucket, "ic_launcher.png")
        if not os.path.exists(b) or open(a, "rb").read() != open(b, "rb").read():
            sys.exit("%s differs from what tools/android_icons.py draws: run it" % b)


def check_contents(apk):
    with zipfile.ZipFile(apk) as z:
        names = {i.filename: i for i in z.infolist()}
        for name in ("assets/scenes/game.json", "assets/project.json",
                     "res/mipmap-xxxhdpi-v4/ic_launcher.png"):
            if name not in names:
                sys.exit("%s is not in the package" % name)
        packed = [n for n, i in names.items()
                  if n.startswith("assets/") and n.endswith(MEDIA) and i.compress_type != 0]
        if packed:
            sys.exit("media compressed in the package: %s" % packed[:5])


def check_activity(root, app, work):
    classes = os.path.join(work, "classes")
    stub = os.path.join(root, "tests", "android", "stub")
    run("javac", "-d", classes, "-Xlint:all", "-Werror",
        os.path.join(stub, "org", "libsdl", "app", "SDLActivity.java"),
        os.path.join(stub, "LibrariesOf.java"),
        os.path.join(app, "src", "main", "java", "com", "haunthide", "game",
                     "HauntHideActivity.java"))
    libraries = run("java", "-cp", classes, "LibrariesOf",
                    "com.haunthide.game.HauntHideActivity").split()
    if not libraries or libraries[-1] != "main" or "SDL2" not in libraries:
        sys.exit("the activity loads %s; SDL2 first and libmain.so last expected" % libraries)


def sign_and_verify(unsigned, work):
    aligned = os.path.join(work, "aligned.apk")
    signed = os.path.join(work, "signed.apk")
    keystore = os.path.join(work, "test.jks")
    run("zipalign", "-p", "-f", "4", unsigned, aligned)
    run("keytool", "-genkeypair", "-keystore", keystore, "-storepass", "test-only",
        "-keypass", "test-only", "-alias", "test", "-keyalg", "RSA", "-keysize", "2048",
        "-validity", "1", "-dname", "CN=Haunt and Hide test key")
    run("apksigner", "sign", "--ks", keystore, "--ks-pass", "pass:test-only",
        "--min-sdk-version", "24", "--out", signed, aligned)
    verified = run("apksigner", "verify", "--verbose", signed)
    if "Verified using v2 scheme (APK Signature Scheme v2): true" not in verified:
        sys.exit("the signed package does not verify:\n" + verified)
    run("zipalign", "-c", "-p", "4", signed)


def main():
    root, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    app = os.path.join(root, "android", "app")
    res = os.path.join(app, "src", "main", "res")
    manifest, values = merged_manifest(app, work)
    unsigned = os.path.join(work, "unsigned.apk")
    run("aapt", "package", "-f", "-M", manifest, "-S", res, "-I", FRAMEWORK,
        "--min-sdk-version", values["minSdk"], "--target-sdk-version", values["targetSdk"],
        "-F", unsigned)
    # Gradle's packager adds the assets itself (aapt refuses names that are not ASCII, such
    # as the trampoline sound's); tools/package_assets.sh packs them the same way.
    run(os.path.join(root, "tools", "package_assets.sh"), "--append", unsigned,
        os.path.join(root, "assets"))
    check_badging(unsigned, values)
    check_contents(unsigned)
    check_icons(root, res, work)
    check_activity(root, app, work)
    sign_and_verify(unsigned, work)
    print("android package: manifest, resources and assets packaged, signed and verified")


if __name__ == "__main__":
    main()
