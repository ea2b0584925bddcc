# Tests of the finance report screens (relative to tests/finance).
