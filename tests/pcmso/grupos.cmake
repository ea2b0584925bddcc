# Tests of the grupos rules.
