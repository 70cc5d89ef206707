#!/usr/bin/env python3
"""Compares two screenshots of the same moment drawn by different OpenGL flavours: same size,
and near-identical colours (software rasterisers round differently, so never exact).

usage: compare_png.py A.png B.png [MAX_MEAN_DIFF] [MAX_FAR_SHARE]
  MAX_MEAN_DIFF: the mean difference per channel, 0..255 (default 2.0)
  MAX_FAR_SHARE: the share of pixels with a channel more than 24 apart (default 0.01)
"""
import sys

from check_png import read_png


def main():
    a_path, b_path = sys.argv[1], sys.argv[2]
    max_mean = float(sys.argv[3]) if len(sys.argv) > 3 else 2.0
    max_far = float(sys.argv[4]) if len(sys.argv) > 4 else 0.01
    aw, ah, ach, arows = read_png(a_path)
    bw, bh, bch, brows = read_png(b_path)
    if (aw, ah) != (bw, bh):
        print("FAIL: %s is %dx%d, %s is %dx%d" % (a_path, aw, ah, b_path, bw, bh))
        return 1
    total, far, count = 0, 0, 0
    for ra, rb in zip(arows, brows):
        for x in range(aw):
            pa, pb = ra[x * ach:x * ach + 3], rb[x * bch:x * bch + 3]
            d = [abs(pa[i] - pb[i]) for i in range(3)]
            total += sum(d)
            far += 1 if max(d) > 24 else 0
            count += 1
    mean = total / (3.0 * count)
    share = far / float(count)
    print("%s vs %s: %dx%d, mean difference %.3f per channel, %.4f of the pixels far apart"
          % (a_path, b_path, aw, ah, mean, share))
    if mean > max_mean or share > max_far:
        print("FAIL: the pictures differ more than %.2f mean / %.4f far" % (max_mean, max_far))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
