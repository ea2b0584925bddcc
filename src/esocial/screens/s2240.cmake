# The S-2240 screens: responsibles, update sequences, adjustments, the agent editor.
