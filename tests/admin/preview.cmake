# Tests of the admin preview screens.
