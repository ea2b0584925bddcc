// Replaced by the client registry's units.
