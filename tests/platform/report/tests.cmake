# Tests of platform/report (paths relative to tests/platform).
