# The S-2240 screens.
