#!/usr/bin/env python3
"""Exits 0 when two save files hold the same rows in every table (printing both when not).

usage: same_saves.py A.db B.db [--not-empty]   (--not-empty: the saves must hold some row)
"""
import sqlite3
import sys


def rows(path):
    db = sqlite3.connect(path)
    tables = [r[0] for r in db.execute("select name from sqlite_master where type='table'")]
    return {t: sorted(db.execute("select * from " + t).fetchall()) for t in tables}


def main():
    a, b = rows(sys.argv[1]), rows(sys.argv[2])
    if a != b:
        print("save a:", a)
        print("save b:", b)
        return 1
    if "--not-empty" in sys.argv[3:] and not any(a.values()):
        print("both saves are empty")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
