# Tests of the escopo rules.
