# Tests of platform/grid (paths relative to tests/platform).
