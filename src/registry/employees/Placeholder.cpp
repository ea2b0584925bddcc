// Replaced by the employee registry's units.
