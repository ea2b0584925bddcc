# Tests of platform/richtext (paths relative to tests/platform).
