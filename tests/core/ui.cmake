# Tests of the core ui units.
