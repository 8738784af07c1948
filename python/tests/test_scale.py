# SPDX-License-Identifier: MIT
"""The ufuncs at scale: dask arrays stay lazy and compute to the ufunc's own
bits with the threaded scheduler and on a real dask.distributed cluster of
worker processes; xarray keeps dims, coords and attrs and stays lazy on dask.
Each test is skipped where its library is not installed.

What does not work: out= with a dask array is refused (dask's own rule: a
dask array has no memory to write into), and a worker must have vrx
installed, since unpickling the ufunc (by reference, vrx._vrx.NAME) imports
it."""

import contextlib
import json
import os
import pickle
import subprocess
import sys
import time

import numpy as np
import pytest
import vrx
from conftest import same_bits

FUNCTIONS = [vrx.cdf_rayleigh_Pinv, vrx.cdf_rayleigh_Qinv]


def inputs(n=100_000):
    """Probabilities uniform and down to 1e-300, the boundaries and NaN among
    them; sigmas of both signs."""
    rng = np.random.default_rng(15)
    p = np.where(rng.random(n) < 0.5, rng.random(n), 10.0 ** rng.uniform(-300, 0, n))
    p[::101] = 0.0
    p[::103] = 1.0
    p[::107] = np.nan
    sigma = np.where(rng.random(n) < 0.3, -1.0, 1.0) * 10.0 ** rng.uniform(-3, 3, n)
    return p, sigma


def test_the_ufuncs_pickle_by_reference():
    for fn in FUNCTIONS:
        data = pickle.dumps(fn)
        assert b"vrx._vrx" in data
        assert pickle.loads(data) is fn


@pytest.mark.parametrize("fn", FUNCTIONS, ids=lambda f: f.__name__)
def test_dask_array_threaded(fn):
    da = pytest.importorskip("dask.array")
    p, sigma = inputs()
    lazy = fn(da.from_array(p, chunks=7_000), 2.0)
    assert isinstance(lazy, da.Array)  # nothing computed yet
    assert same_bits(lazy.compute(scheduler="threads"), fn(p, 2.0))
    # Broadcasting against a dask sigma: a column of probabilities, a row of sigmas.
    column = da.from_array(p[:300, None], chunks=(100, 1))
    row = da.from_array(sigma[None, :50], chunks=(1, 20))
    got = fn(column, row).compute(scheduler="threads")
    assert same_bits(got, fn(p[:300, None], sigma[None, :50]))


def test_dask_refuses_out():
    da = pytest.importorskip("dask.array")
    lazy = da.from_array(np.array([0.25, 0.5]), chunks=1)
    with pytest.raises((TypeError, NotImplementedError, ValueError)):
        vrx.cdf_rayleigh_Pinv(lazy, 2.0, out=np.empty(2))


@contextlib.contextmanager
def local_cluster(tmp_path, workers=2):
    """A dask scheduler and worker processes on 127.0.0.1, started with this
    interpreter (so that they import this vrx) and stopped on the way out,
    also after a failure."""
    pytest.importorskip("distributed")
    scheduler_file = tmp_path / "scheduler.json"
    common = ["--no-dashboard"]
    procs = []
    try:
        procs.append(subprocess.Popen(
            [sys.executable, "-m", "distributed.cli.dask_scheduler", "--host", "127.0.0.1",
             "--port", "0", "--scheduler-file", str(scheduler_file)] + common,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=os.environ.copy()))
        deadline = time.monotonic() + 60
        while not scheduler_file.exists() or not scheduler_file.read_text().strip():
            assert procs[0].poll() is None, "the scheduler exited"
            assert time.monotonic() < deadline, "the scheduler did not start"
            time.sleep(0.1)
        address = json.loads(scheduler_file.read_text())["address"]
        for _ in range(workers):
            procs.append(subprocess.Popen(
                [sys.executable, "-m", "distributed.cli.dask_worker", address, "--host",
                 "127.0.0.1", "--nthreads", "1", "--no-nanny"] + common,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=os.environ.copy()))
        yield address
    finally:
        for proc in reversed(procs):
            proc.terminate()
        for proc in procs:
            try:
                proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


def test_distributed_cluster_of_worker_processes(tmp_path):
    distributed = pytest.importorskip("distributed")
    da = pytest.importorskip("dask.array")
    p, sigma = inputs()
    with local_cluster(tmp_path) as address, distributed.Client(address, timeout=60) as client:
        client.wait_for_workers(2, timeout=60)
        workers = set(client.scheduler_info()["workers"])
        for fn in FUNCTIONS:
            lazy = fn(da.from_array(p, chunks=10_000), da.from_array(sigma, chunks=10_000))
            future = client.compute(lazy)
            got = future.result(timeout=120)
            assert same_bits(got, fn(p, sigma)), fn.__name__
        # Two worker processes, not this one, and each imported vrx to
        # unpickle the ufuncs of its tasks.
        pids = client.run(os.getpid)
        assert set(pids) == workers and os.getpid() not in pids.values()
        assert all(client.run(lambda: "vrx._vrx" in sys.modules).values())


def test_xarray_keeps_dims_coords_attrs():
    xr = pytest.importorskip("xarray")
    p, sigma = inputs(600)
    array = xr.DataArray(p.reshape(20, 30), dims=("time", "range"),
                         coords={"time": np.arange(20), "range": np.linspace(0, 1, 30)},
                         attrs={"units": "1"}, name="p")
    for fn in FUNCTIONS:
        with xr.set_options(keep_attrs=True):
            got = fn(array, 2.0)
        assert isinstance(got, xr.DataArray)
        assert got.dims == array.dims and got.attrs == array.attrs
        assert all(got.coords[c].equals(array.coords[c]) for c in array.coords)
        assert same_bits(got.values, fn(array.values, 2.0))
        dataset = xr.Dataset({"p": array, "q": array / 2})
        with xr.set_options(keep_attrs=True):
            out = fn(dataset, -1.5)
        assert isinstance(out, xr.Dataset) and set(out.data_vars) == {"p", "q"}
        assert same_bits(out["q"].values, fn(array.values / 2, -1.5))


def test_xarray_on_dask_stays_lazy():
    xr = pytest.importorskip("xarray")
    da = pytest.importorskip("dask.array")
    p, sigma = inputs(20_000)
    array = xr.DataArray(da.from_array(p.reshape(100, 200), chunks=(25, 200)), dims=("y", "x"))
    scale = xr.DataArray(sigma[:200], dims=("x",))
    for fn in FUNCTIONS:
        got = fn(array, scale)
        assert isinstance(got.data, da.Array)  # still lazy
        assert same_bits(got.compute().values, fn(p.reshape(100, 200), sigma[:200]))
        applied = xr.apply_ufunc(fn, array, scale, dask="parallelized", output_dtypes=[np.float64])
        assert isinstance(applied.data, da.Array)
        assert same_bits(applied.compute().values, fn(p.reshape(100, 200), sigma[:200]))
