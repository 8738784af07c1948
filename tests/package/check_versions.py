#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Fails unless every shipped artifact names the project's version and no
other: the file name, the package's own metadata, and every file inside that
carries a version (DESCRIPTION, PKG-INFO, METADATA, __init__.py, vrx.pc,
vrx-config-version.cmake, the man page's header, the Debian changelog).

  check_versions.py SOURCE_DIR ARTIFACT...

Artifacts: .deb, .rpm, CPack's .tar.gz and .zip, the wheel and the sdist,
the Octave and R tarballs, the npm tarball, and loose man pages, .pc and version files."""

import gzip
import io
import pathlib
import re
import subprocess
import sys
import tarfile
import zipfile

# Where a file states its version, by the file's name.
FIELDS = {
    "DESCRIPTION": re.compile(r"^Version: *(\S+)", re.M),
    "PKG-INFO": re.compile(r"^Version: *(\S+)", re.M),
    "METADATA": re.compile(r"^Version: *(\S+)", re.M),
    "_version.py": re.compile(r'^__version__ = "([^"]+)"', re.M),
    "CMakeLists.txt": re.compile(r"^project\(vrx VERSION (\S+)", re.M),
    "vrx.pc": re.compile(r"^Version: *(\S+)", re.M),
    "vrx-config-version.cmake": re.compile(r'^set\(PACKAGE_VERSION "([^"]+)"\)', re.M),
    "vrx_cdf_rayleigh_Pinv.3": re.compile(r'^\.TH \S+ 3 \S+ "vrx (\S+)"', re.M),
    "changelog": re.compile(r"^vrx \(([^)]+)\)", re.M),
    "package.json": re.compile(r'^  "version": "([^"]+)"', re.M),
}


def members(path):
    """(name, bytes) of every file in the artifact, or of the file itself."""
    name = path.name
    if name.endswith(".deb"):
        data = subprocess.run(["dpkg-deb", "--fsys-tarfile", path], check=True,
                              capture_output=True).stdout
        yield from tar_members(tarfile.open(fileobj=io.BytesIO(data)))
    elif name.endswith(".rpm"):
        cpio = subprocess.run(["rpm2cpio", path], check=True, capture_output=True).stdout
        listing = subprocess.run(["cpio", "-t", "--quiet"], input=cpio, check=True,
                                 capture_output=True).stdout.decode().split()
        for member in listing:
            if any(member.endswith(k) or member.endswith(k + ".gz") for k in FIELDS):
                data = subprocess.run(["cpio", "-i", "--to-stdout", "--quiet", member],
                                      input=cpio, check=True, capture_output=True).stdout
                yield member, data
    elif name.endswith((".tar.gz", ".tgz")):
        yield from tar_members(tarfile.open(path))
    elif name.endswith((".zip", ".whl")):
        archive = zipfile.ZipFile(path)
        for info in archive.infolist():
            yield info.filename, archive.read(info)
    else:
        yield name, path.read_bytes()


def tar_members(archive):
    for info in archive.getmembers():
        if info.isfile():
            yield info.name, archive.extractfile(info).read()


def main():
    source, artifacts = pathlib.Path(sys.argv[1]), [pathlib.Path(a) for a in sys.argv[2:]]
    version = subprocess.run(["cmake", "-P", source / "cmake" / "release.cmake"], check=True,
                             capture_output=True, text=True).stdout.strip()
    failures = []
    for artifact in artifacts:
        found = []
        if version not in artifact.name and artifact.suffix not in (".pc", ".3", ".cmake"):
            failures.append(f"{artifact.name}: the file name lacks {version}")
        if artifact.suffix == ".deb":
            found.append(("dpkg Version", subprocess.run(
                ["dpkg-deb", "-f", artifact, "Version"], check=True, capture_output=True,
                text=True).stdout.strip()))
        if artifact.suffix == ".rpm":
            found.append(("rpm VERSION", subprocess.run(
                ["rpm", "-qp", "--qf", "%{VERSION}", artifact], check=True, capture_output=True,
                text=True).stdout.strip()))
        for name, data in members(artifact):
            base = pathlib.PurePosixPath(name).name
            if base.endswith(".gz"):
                base, data = base[:-3], gzip.decompress(data)
            pattern = FIELDS.get(base)
            if pattern:
                for match in pattern.finditer(data.decode("utf-8", "replace")):
                    found.append((name, match.group(1)))
        if not found:
            failures.append(f"{artifact.name}: no version found in it")
        for where, seen in found:
            if seen != version:
                failures.append(f"{artifact.name}: {where} says {seen}, the project {version}")
        print(f"{artifact.name}: {len(found)} version fields, "
              f"{'all ' + version if all(s == version for _, s in found) else 'MISMATCH'}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
