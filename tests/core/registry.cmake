# Tests of the core registry units.
