# Tests of the admin login screens.
