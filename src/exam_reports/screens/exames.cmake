# Relative to src/exam_reports/screens.
set(ZK_EXAM_REPORTS_SCREENS_EXAMES_SOURCES "")
