# The absenteeism screens offscreen.
