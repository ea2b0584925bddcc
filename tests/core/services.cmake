# Tests of the core services units.
