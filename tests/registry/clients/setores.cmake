# Tests of sectors, functions and cost centres.
