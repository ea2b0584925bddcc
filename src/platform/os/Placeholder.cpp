// Replaced by the system-services units.
