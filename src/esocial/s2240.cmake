# The S-2240 builders, the responsibles and the update sequences.
