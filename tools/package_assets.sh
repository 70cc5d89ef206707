#!/bin/bash
# Packs the game's files into one archive laid out like an Android package's: every file of the
# assets folder under "assets/", media (png, ogg, wav) stored uncompressed as an APK keeps it,
# everything else deflated, in name order with fixed dates, so the same folder gives the same
# bytes. The game runs from it with --assets-package FILE.
#
#   tools/package_assets.sh OUT.zip [ASSETS_FOLDER]     # a new archive (default: assets/)
#   tools/package_assets.sh --append PACKAGE.apk [ASSETS_FOLDER]   # added to an existing one
#
# Only regular files are packed; a link or anything else in the folder stops the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=w
if [ "${1:-}" = "--append" ]; then mode=a; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [--append] OUT [ASSETS_FOLDER]" >&2; exit 2; }
exec python3 - "$mode" "$1" "${2:-$root/assets}" <<'PY'
import os
import sys
import zipfile

mode, out, folder = sys.argv[1], sys.argv[2], sys.argv[3]
MEDIA = (".png", ".ogg", ".wav")
files = []
for here, dirs, names in os.walk(folder):
    dirs.sort()
    for name in sorted(names):
        path = os.path.join(here, name)
        if os.path.islink(path) or not os.path.isfile(path):
            sys.exit("package_assets: %s is not a regular file; not packed" % path)
        files.append(path)
with zipfile.ZipFile(out, mode) as z:
    for path in files:
        arc = "assets/" + os.path.relpath(path, folder).replace(os.sep, "/")
        info = zipfile.ZipInfo(arc, date_time=(1980, 1, 1, 0, 0, 0))
        info.external_attr = 0o100644 << 16
        info.compress_type = zipfile.ZIP_STORED if arc.endswith(MEDIA) else zipfile.ZIP_DEFLATED
        with open(path, "rb") as f:
            z.writestr(info, f.read())
print("package_assets: %d files of %s in %s" % (len(files), folder, out))
PY
