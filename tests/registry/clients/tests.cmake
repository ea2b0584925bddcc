# Tests of the client registry.
