# Tests of platform/net (paths relative to tests/platform).
