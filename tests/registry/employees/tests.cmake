# Tests of the employee registry.
