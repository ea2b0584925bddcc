# The absenteeism rules.
