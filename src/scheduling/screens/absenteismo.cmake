# The absenteeism screens (relative to src/scheduling/screens).
set(ZK_SCHEDULING_SCREENS_ABSENTEISMO_SOURCES
)
