# Tests of the own company, staff and agenda screens.
