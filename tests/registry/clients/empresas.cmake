# Tests of the client companies.
