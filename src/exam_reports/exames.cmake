# Relative to src/exam_reports.
set(ZK_EXAM_REPORTS_EXAMES_SOURCES "")
