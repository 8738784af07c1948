# SPDX-License-Identifier: MIT
"""The package as installed: one version everywhere, the typing files beside
the extension, and a typed program that mypy --strict accepts."""

import importlib.metadata
import pathlib
import re
import subprocess
import sys

import pytest
import vrx

HERE = pathlib.Path(__file__).resolve().parent
CMAKE_LISTS = HERE.parent.parent / "CMakeLists.txt"  # in the repository, not in an sdist


def test_one_version():
    if CMAKE_LISTS.exists():
        cmake = re.search(r"project\(vrx VERSION (\S+)", CMAKE_LISTS.read_text()).group(1)
        assert vrx.__version__ == cmake
    try:
        installed = importlib.metadata.version("vrx")
    except importlib.metadata.PackageNotFoundError:
        pytest.skip("vrx is not installed (run from a build tree)")
    assert installed == vrx.__version__


def test_typing_files_beside_the_extension():
    package = pathlib.Path(vrx.__file__).parent
    assert (package / "py.typed").is_file()
    assert (package / "_vrx.pyi").is_file()


def mypy_strict(program):
    return subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", "/dev/null",
         str(program)], capture_output=True, text=True, check=False)


@pytest.mark.parametrize("program", ["uses_vrx.py", "uses_rayleigh.py"])
def test_mypy_strict_accepts_a_typed_program(program):
    pytest.importorskip("mypy")
    done = mypy_strict(HERE / "typing" / program)
    assert done.returncode == 0, done.stdout + done.stderr


def test_mypy_strict_refuses_wrong_calls():
    """Each line of wrong_calls.py that calls vrx is one error: the stubs type
    the arguments and the results, so mypy sees neither as Any."""
    pytest.importorskip("mypy")
    program = HERE / "typing" / "wrong_calls.py"
    done = mypy_strict(program)
    wrong = [n for n, line in enumerate(program.read_text().splitlines(), 1)
             if "vrx." in line and not line.startswith(("import", "#", '"""'))]
    flagged = {int(m.group(1)) for m in re.finditer(r"wrong_calls\.py:(\d+): error", done.stdout)}
    assert done.returncode == 1, done.stdout + done.stderr
    assert flagged == set(wrong), done.stdout
