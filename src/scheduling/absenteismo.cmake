# The absenteeism rules (relative to src/scheduling).
set(ZK_SCHEDULING_ABSENTEISMO_SOURCES
)
