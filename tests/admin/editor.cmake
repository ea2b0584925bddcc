# Tests of the admin editor screens.
