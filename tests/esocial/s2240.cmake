# The S-2240 builders, responsibles and update sequences.
