# SPDX-License-Identifier: MIT
"""Properties of the ufuncs over random shapes, dtypes and memory layouts
(Hypothesis): every element is the result of the ufunc on that element
alone, bit for bit, whatever the broadcasting, the dtypes, the steps of the
operands and of out=, an out= that overlaps an input, and where=. A fixed budget of examples, drawn
deterministically."""

import numpy as np
import pytest
import vrx
from conftest import one_by_one, same_bits

hypothesis = pytest.importorskip("hypothesis")
from hypothesis import given, settings  # noqa: E402
from hypothesis import strategies as st  # noqa: E402
from hypothesis.extra import numpy as hnp  # noqa: E402

FUNCTIONS = {"Pinv": vrx.cdf_rayleigh_Pinv, "Qinv": vrx.cdf_rayleigh_Qinv}
BUDGET = settings(max_examples=150, deadline=None, derandomize=True, database=None)

# Probabilities and scales from everywhere: the boundaries, outside [0, 1],
# subnormal, huge, infinite and NaN.
SPECIAL = [0.0, -0.0, 1.0, 0.5, 1e-300, 5e-324, 1.5, -1.0, np.inf, -np.inf, np.nan, 1.7e308]
values = st.one_of(st.sampled_from(SPECIAL), st.floats(0, 1), st.floats(allow_nan=True))
dtypes = st.sampled_from([np.float64, np.float32, np.int32, np.bool_])


def rounded(a, dtype):
    with np.errstate(all="ignore"):  # huge values become inf in float32
        return a.astype(dtype)


def arrays(dtype, shape):
    """Arrays of DTYPE; float32 ones are float64 values rounded to float32."""
    if dtype is np.float32:
        return hnp.arrays(np.float64, shape, elements=values).map(lambda a: rounded(a, dtype))
    elements = {np.int32: st.integers(-3, 3), np.bool_: st.booleans()}.get(dtype, values)
    return hnp.arrays(dtype, shape, elements=elements)


def element_loop(name, p, sigma, dtype):
    """The reference: the float64 ufunc on each broadcast pair alone, the
    operands cast to the loop's dtype as NumPy casts them (and widened
    exactly), the result rounded to that dtype."""
    p, sigma = (rounded(np.asarray(a), dtype).astype(np.float64) for a in (p, sigma))
    return rounded(one_by_one(name, p, sigma), dtype)


@st.composite
def operands(draw):
    shapes = draw(hnp.mutually_broadcastable_shapes(num_shapes=2, min_dims=0, max_dims=3,
                                                     min_side=0, max_side=5))
    p = draw(arrays(draw(dtypes), shapes.input_shapes[0]))
    sigma = draw(arrays(draw(dtypes), shapes.input_shapes[1]))
    # A step of 2 or -1 along the last axis: each operand seen through a view.
    views = [lambda a: a, lambda a: np.repeat(a, 2, axis=-1)[..., ::2] if a.ndim else a,
             lambda a: a[..., ::-1].copy()[..., ::-1] if a.ndim else a]
    p = draw(st.sampled_from(views))(p)
    sigma = draw(st.sampled_from(views))(sigma)
    return p, sigma, shapes.result_shape


@pytest.mark.parametrize("name", FUNCTIONS)
@BUDGET
@given(case=operands())
def test_every_element_is_its_own_result(name, case):
    p, sigma, shape = case
    with np.errstate(all="ignore"):
        got = FUNCTIONS[name](p, sigma)
    assert np.shape(got) == shape
    assert same_bits(got, element_loop(name, p, sigma, np.asarray(got).dtype))


@st.composite
def out_layouts(draw):
    n = draw(st.integers(0, 40))
    p = draw(hnp.arrays(np.float64, n, elements=values))
    sigma = draw(hnp.arrays(np.float64, n, elements=values))
    layout = draw(st.sampled_from(["contiguous", "strided", "reversed", "p itself",
                                   "overlapping p", "overlapping sigma"]))
    return p, sigma, layout, draw(st.integers(1, 3))


@pytest.mark.parametrize("name", FUNCTIONS)
@BUDGET
@given(case=out_layouts(), masked=st.booleans())
def test_out_in_any_layout_and_where(name, case, masked):
    """out= written through any view, even one sharing memory with an input
    at an offset, holds the results of separate arrays; where= leaves the
    masked elements as they were."""
    p, sigma, layout, shift = case
    n = p.size
    want = element_loop(name, p, sigma, np.float64)
    where = (np.arange(n) % 3 != 1) if masked else True
    if layout in ("overlapping p", "overlapping sigma"):
        buffer = np.zeros(n + shift)
        inputs = [p, sigma]
        k = 0 if layout == "overlapping p" else 1
        buffer[:n] = inputs[k]
        inputs[k] = buffer[:n]
        out = buffer[shift:]
        before = buffer[shift:].copy()
    else:
        inputs = [p.copy(), sigma]
        storage = np.full(2 * n, -7.0)
        out = {"contiguous": storage[:n], "strided": storage[::2], "reversed": storage[:n][::-1],
               "p itself": inputs[0]}[layout]
        before = out.copy()
    with np.errstate(all="ignore"):
        got = FUNCTIONS[name](*inputs, out=out, where=where)
    assert got is out
    assert same_bits(out, np.where(where, want, before))
