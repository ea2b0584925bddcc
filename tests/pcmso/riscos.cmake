# Tests of the riscos rules.
