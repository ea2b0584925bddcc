# Tests of the eSocial engine.
