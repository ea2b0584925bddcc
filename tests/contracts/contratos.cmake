# Tests of this area (relative to tests/contracts).
