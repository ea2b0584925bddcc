# Screen tests of this area (relative to tests/contracts).
