// Replaced by this folder's units.
