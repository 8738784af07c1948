#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The release's dates against Python's own calendar, and archives stamped
with the release time.

cmake/release.cmake turns the changelog's date into the epoch of the
packages' time stamps and the RFC 5322 date of the Debian changelog, by
integer arithmetic of its own. Here the same function is run on a table of
dates (leap days, century years, the turn of a year, the release itself) and
each result is compared with calendar.timegm and email.utils, weekday
included. Every member of each archive given must carry the release time.

    check_release.py SOURCE_DIR [ARCHIVE.tar.gz ...]
"""

import calendar
import datetime
import email.utils
import pathlib
import subprocess
import sys
import tarfile
import tempfile

DATES = ["1970-01-01", "1970-03-01", "1999-12-31", "2000-02-28", "2000-02-29", "2000-03-01",
         "2024-02-29", "2026-12-23", "2026-12-24", "2027-01-01", "2100-02-28", "2100-03-01",
         "2400-02-29"]


def cmake_release_times(source, dates):
    """(epoch, rfc) for each date, and the release's (date, epoch, rfc), from release.cmake."""
    script = "\n".join(
        [f'include("{source / "cmake" / "release.cmake"}")',
         'message(NOTICE "release|${VRX_RELEASE_DATE}|${VRX_RELEASE_EPOCH}|${VRX_RELEASE_DATE_RFC}")']
        + [f'vrx_release_time({d} e r)\nmessage(NOTICE "{d}|${{e}}|${{r}}")' for d in dates])
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "dates.cmake"
        path.write_text(script + "\n")
        out = subprocess.run(["cmake", "-P", str(path)], check=True, capture_output=True,
                             text=True).stderr
    rows = [line.split("|") for line in out.splitlines() if "|" in line]
    release = next(r[1:] for r in rows if r[0] == "release")
    return {r[0]: (int(r[1]), r[2]) for r in rows if r[0] != "release"}, release


def expected(date):
    day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
    return calendar.timegm(day.timetuple()), email.utils.format_datetime(day)


def main():
    source = pathlib.Path(sys.argv[1]).resolve()
    failures = 0
    times, (date, epoch, rfc) = cmake_release_times(source, DATES)
    times[date] = (int(epoch), rfc)
    for day, got in sorted(times.items()):
        want = expected(day)
        if got != want:
            print(f"FAIL: {day}: release.cmake gives {got}, the calendar {want}")
            failures += 1
    release_epoch = expected(date)[0]
    for archive in sys.argv[2:]:
        with tarfile.open(archive) as tar:
            stamped = [m.name for m in tar.getmembers() if m.mtime != release_epoch]
        if stamped:
            print(f"FAIL: {archive}: {len(stamped)} members not at {date} 00:00 UTC, "
                  f"such as {stamped[0]}")
            failures += 1
    print(f"release {date}: {len(times)} dates against the calendar, "
          f"{len(sys.argv) - 2} archives at the release time: "
          + ("ok" if failures == 0 else f"{failures} failures"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
